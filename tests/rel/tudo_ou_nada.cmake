# Every write operation of the system failed at each of its statements in turn, on both
# backends: nothing of a failed write is kept and the connection stays usable.
wms_add_test(rel_tudo_ou_nada SOURCES rel/tudo_ou_nada_test.cpp CONFIABILIDADE DATABASES sqlite postgres)
