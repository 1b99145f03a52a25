# Fuzzed text pasted into the windows' code and range fields (WMS_FUZZ_ITERACOES for more).
wms_add_test(rel_fuzz_janelas SOURCES rel/fuzz_janelas_test.cpp GUI CONFIABILIDADE DATABASES sqlite postgres)
