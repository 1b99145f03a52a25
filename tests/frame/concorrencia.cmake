wms_add_test(frame_concorrencia SOURCES frame/concorrencia_test.cpp DATABASES sqlite postgres)
