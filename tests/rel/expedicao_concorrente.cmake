# Eight workstations registering the same volume in the expedition at once, on both backends:
# the stock moved once, the others refused.
wms_add_test(rel_expedicao_concorrente SOURCES rel/expedicao_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
