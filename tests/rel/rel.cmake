wms_add_test(rel_chaves SOURCES rel/chaves_test.cpp CONFIABILIDADE DATABASES sqlite postgres)
