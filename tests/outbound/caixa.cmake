wms_add_test(outbound_caixa SOURCES outbound/caixa_test.cpp DATABASES sqlite postgres)
wms_add_test(outbound_janela_caixa SOURCES outbound/janela_caixa_test.cpp GUI DATABASES sqlite postgres)
