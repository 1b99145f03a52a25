wms_add_test(outbound_carga SOURCES outbound/carga_test.cpp DATABASES sqlite postgres)
