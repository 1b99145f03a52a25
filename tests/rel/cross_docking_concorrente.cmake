# The last cross-docking units of one lot counted at once by twelve stations, on both backends:
# no unit given twice.
wms_add_test(rel_cross_docking_concorrente SOURCES rel/cross_docking_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
