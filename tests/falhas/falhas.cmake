wms_add_test(falhas_conexao SOURCES falhas/conexao_test.cpp DATABASES sqlite postgres)
wms_add_test(falhas_atomicidade SOURCES falhas/atomicidade_test.cpp DATABASES sqlite postgres)
wms_add_test(falhas_entradas SOURCES falhas/entradas_test.cpp DATABASES sqlite postgres)
wms_add_test(falhas_leitores SOURCES falhas/leitores_test.cpp)
