# Eight collector stations opening the same volumes and binding the same box, on both backends:
# each working copy filled once, the box bound to one volume.
wms_add_test(rel_separacao_coletor SOURCES rel/separacao_concorrente_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
