wms_add_test(masterdata_estacao SOURCES masterdata/estacao_test.cpp DATABASES sqlite postgres)
wms_add_test(masterdata_janela_estacao SOURCES masterdata/janela_estacao_test.cpp GUI DATABASES sqlite postgres)
