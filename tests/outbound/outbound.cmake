wms_add_test(outbound_saida SOURCES outbound/saida_test.cpp DATABASES sqlite postgres)
wms_add_test(outbound_volume SOURCES outbound/volume_test.cpp DATABASES sqlite postgres)
wms_add_test(outbound_janela_cliente_saidas SOURCES outbound/janela_cliente_saidas_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(outbound_cancelamento SOURCES outbound/cancelamento_test.cpp DATABASES sqlite postgres)
