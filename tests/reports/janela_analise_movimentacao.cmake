wms_add_test(reports_janela_analise_movimentacao
             SOURCES reports/janela_analise_movimentacao_test.cpp
             GUI DATABASES sqlite postgres)
