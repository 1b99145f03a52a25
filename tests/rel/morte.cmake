# A workstation killed with SIGKILL in the middle of its saves, on both backends
# (WMS_MORTE_CICLOS for more kills than the default 8).
wms_add_test(rel_morte SOURCES rel/morte_test.cpp CONFIABILIDADE DATABASES sqlite postgres)
