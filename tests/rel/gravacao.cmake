# Saves against a log file that cannot be written and names longer than their columns, on both
# backends.
wms_add_test(rel_gravacao SOURCES rel/log_gravacao_test.cpp rel/textos_longos_test.cpp CONFIABILIDADE
             DATABASES sqlite postgres)
