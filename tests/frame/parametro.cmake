wms_add_test(frame_parametro SOURCES frame/parametro_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_etiqueta SOURCES frame/etiqueta_test.cpp)
wms_add_test(frame_janela_parametro SOURCES frame/janela_parametro_test.cpp GUI DATABASES sqlite postgres)
