wms_add_test(masterdata_registro SOURCES masterdata/registro_test.cpp GUI)
