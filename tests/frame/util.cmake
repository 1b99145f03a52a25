wms_add_test(frame_funcoes SOURCES frame/funcoes_test.cpp GUI)
wms_add_test(frame_historico SOURCES frame/historico_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_cadastrogeral SOURCES frame/cadastrogeral_test.cpp DATABASES sqlite postgres)
