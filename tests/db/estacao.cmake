wms_add_test(db_estacao_esquema SOURCES db/estacao_esquema_test.cpp DATABASES sqlite postgres)
