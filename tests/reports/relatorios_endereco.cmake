wms_add_test(reports_janela_relatorio_endereco_ocupacao
             SOURCES reports/janela_relatorio_endereco_ocupacao_test.cpp reports/apoio_relatorios_endereco.h
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorio_enderecamento_picking
             SOURCES reports/janela_relatorio_enderecamento_picking_test.cpp reports/apoio_relatorios_endereco.h
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorio_endereco_geral
             SOURCES reports/janela_relatorio_endereco_geral_test.cpp reports/apoio_relatorios_endereco.h
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorio_produto_cadastro
             SOURCES reports/janela_relatorio_produto_cadastro_test.cpp reports/apoio_relatorios_endereco.h
             GUI DATABASES sqlite postgres)
