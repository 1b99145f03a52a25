wms_add_test(stock_reposicao SOURCES stock/reposicao_test.cpp DATABASES sqlite postgres)
