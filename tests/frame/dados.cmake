wms_add_test(frame_dados_pacote SOURCES frame/dados_pacote_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_dados_cds SOURCES frame/dados_cds_test.cpp)
wms_add_test(frame_dados_grade SOURCES frame/dados_grade_test.cpp GUI)
wms_add_test(frame_dados_colunas SOURCES frame/dados_colunas_test.cpp DATABASES sqlite postgres)
