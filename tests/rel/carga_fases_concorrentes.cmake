# Two workstations finishing the same phase of one load at once, and scanners working one load
# at once (with the end of the loading among them), on both backends.
wms_add_test(rel_carga_fases_concorrentes SOURCES rel/carga_fases_concorrentes_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
