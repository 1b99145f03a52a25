# Two workstations finishing the same phase of one load at once, on both backends.
wms_add_test(rel_carga_fases_concorrentes SOURCES rel/carga_fases_concorrentes_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
