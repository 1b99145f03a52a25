wms_add_test(stock_reposicao_acompanhamento
             SOURCES stock/reposicao_acompanhamento_test.cpp stock/apoio_reposicao_acompanhamento.h
             DATABASES sqlite postgres)
