# Loads saved at once by sixteen workstations ticking the same orders, and a load closed by
# another workstation while it was on screen, on both backends.
wms_add_test(rel_cargas_concorrentes SOURCES rel/cargas_concorrentes_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
