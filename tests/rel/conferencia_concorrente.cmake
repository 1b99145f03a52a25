# The last units of one receipt line counted at once by twelve workstations, and one receipt
# finished at once by eight, on both backends.
wms_add_test(rel_conferencia_concorrente SOURCES rel/conferencia_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
