wms_add_test(frame_dados_pacote SOURCES frame/dados_pacote_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_dados_cds SOURCES frame/dados_cds_test.cpp)
wms_add_test(frame_dados_grade SOURCES frame/dados_grade_test.cpp GUI)
wms_add_test(frame_dados_colunas SOURCES frame/dados_colunas_test.cpp DATABASES sqlite postgres)
# The reference files beside the test sources: a compiler cache with a base directory makes
# __FILE__ relative, so the folder is given whole.
target_compile_definitions(test_frame_dados_grade PRIVATE WMS_TESTES_FONTES="${CMAKE_CURRENT_SOURCE_DIR}")
wms_add_test(frame_comandos_preparados SOURCES frame/comandos_preparados_test.cpp DATABASES sqlite postgres)
