# Spoiled files of the program folder at start-up and at printing (no database server needed).
wms_add_test(rel_arquivos SOURCES rel/arquivos_corrompidos_test.cpp CONFIABILIDADE)
