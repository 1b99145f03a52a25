wms_add_test(stock_areas SOURCES stock/areas_test.cpp DATABASES sqlite postgres)
wms_add_test(stock_listas SOURCES stock/listas_test.cpp DATABASES sqlite postgres)
wms_add_test(stock_cadastros_entrada SOURCES stock/cadastros_entrada_test.cpp DATABASES sqlite postgres)
wms_add_test(stock_janela_cadastros_entrada SOURCES stock/janela_cadastros_entrada_test.cpp GUI DATABASES sqlite postgres)
