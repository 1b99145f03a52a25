wms_add_test(frame_traducoes_qt SOURCES frame/traducoes_qt_test.cpp GUI)
