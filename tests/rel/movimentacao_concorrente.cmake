# Sixteen workstations moving one lot at once, and mixing user saves, movements and address
# ranges, on both backends.
wms_add_test(rel_movimentacao_concorrente SOURCES rel/movimentacao_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
