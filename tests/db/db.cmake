wms_add_test(db_esquema SOURCES db/esquema_test.cpp DATABASES sqlite postgres)
wms_add_test(db_banco SOURCES db/banco_test.cpp DATABASES sqlite postgres)
wms_add_test(db_gerador SOURCES db/gerador_test.cpp DATABASES sqlite postgres)
target_link_libraries(test_db_gerador PRIVATE wms_gerador)
