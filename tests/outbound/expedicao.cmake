wms_add_test(outbound_expedicao SOURCES outbound/expedicao_test.cpp DATABASES sqlite postgres)
