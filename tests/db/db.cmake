wms_add_test(db_esquema SOURCES db/esquema_test.cpp DATABASES sqlite postgres)
