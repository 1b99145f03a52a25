# Eight stations ending the same cross-docking separation at once, on both backends: one ends
# it, the others are refused whole, lots and reservations written once.
wms_add_test(rel_estacao_separacao_concorrente SOURCES rel/estacao_separacao_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
