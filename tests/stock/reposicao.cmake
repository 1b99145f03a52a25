wms_add_test(stock_reposicao SOURCES stock/reposicao_test.cpp DATABASES sqlite postgres)
wms_add_test(stock_reposicao_coleta SOURCES stock/reposicao_coleta_test.cpp DATABASES sqlite postgres)
