# Two workstations generating the replenishment collection proposal at once, on both backends.
wms_add_test(rel_reposicao_concorrente SOURCES rel/reposicao_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
