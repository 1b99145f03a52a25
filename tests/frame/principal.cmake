wms_add_test(frame_principal SOURCES frame/principal_test.cpp GUI DATABASES sqlite postgres)
