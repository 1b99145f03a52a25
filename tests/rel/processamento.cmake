# Sixteen workstations reserving lots and starting volumes over the same scarce stock, on both
# backends: no unit reserved twice, no volume started twice.
wms_add_test(rel_processamento SOURCES rel/processamento_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
