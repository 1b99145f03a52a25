# Fuzzed search texts through the real searches, on both backends (WMS_FUZZ_ITERACOES and
# WMS_FUZZ_SEMENTE for longer or other runs).
wms_add_test(rel_fuzz_pesquisas SOURCES rel/fuzz_pesquisas_test.cpp CONFIABILIDADE DATABASES sqlite postgres)
