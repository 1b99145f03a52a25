wms_add_test(frame_usuario SOURCES frame/usuario_test.cpp DATABASES sqlite postgres)
