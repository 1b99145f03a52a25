wms_add_test(outbound_caixa_tipo SOURCES outbound/caixa_tipo_test.cpp DATABASES sqlite postgres)
