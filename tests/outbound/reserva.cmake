wms_add_test(outbound_reserva_lotes SOURCES outbound/reserva_lotes_test.cpp DATABASES sqlite postgres)
wms_add_test(outbound_planos SOURCES outbound/planos_test.cpp DATABASES sqlite postgres)
