wms_add_test(frame_core SOURCES frame/core_test.cpp)
wms_add_test(frame_log SOURCES frame/log_test.cpp)
wms_add_test(frame_dmprincipal SOURCES frame/dmprincipal_test.cpp DATABASES sqlite postgres)
wms_add_test(frame_dados SOURCES frame/dados_test.cpp DATABASES sqlite postgres)
