wms_add_test(pivot_cubo SOURCES pivot/cubo_test.cpp GUI)
