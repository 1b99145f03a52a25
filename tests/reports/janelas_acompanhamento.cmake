wms_add_test(reports_janela_saida_status
             SOURCES reports/janela_saida_status_test.cpp frame/relatorio_demo.cpp frame/relatorio_demo.h
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_saida_produto SOURCES reports/janela_saida_produto_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_saida_movimentacao
             SOURCES reports/janela_saida_movimentacao_test.cpp frame/relatorio_demo.cpp frame/relatorio_demo.h
             GUI DATABASES sqlite postgres)
