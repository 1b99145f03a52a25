# One user ending a volume's reconference while seven cancel theirs, on both backends: the
# volume ends at the status its history says.
wms_add_test(rel_reconferencia_concorrente SOURCES rel/reconferencia_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
