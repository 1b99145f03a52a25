wms_add_test(frame_parametro SOURCES frame/parametro_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_etiqueta SOURCES frame/etiqueta_test.cpp)
wms_add_test(frame_janela_parametro SOURCES frame/janela_parametro_test.cpp GUI DATABASES sqlite postgres)
# The golden files beside the test sources, whatever the compiler cache does to __FILE__.
target_compile_definitions(test_frame_etiqueta PRIVATE WMS_TESTES_FONTES="${CMAKE_CURRENT_SOURCE_DIR}")
