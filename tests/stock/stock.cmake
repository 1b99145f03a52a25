wms_add_test(stock_areas SOURCES stock/areas_test.cpp DATABASES sqlite postgres)
wms_add_test(stock_listas SOURCES stock/listas_test.cpp DATABASES sqlite postgres)
