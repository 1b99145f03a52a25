wms_add_test(reports_usuario_funcao SOURCES reports/relatorio_usuario_funcao_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_containers SOURCES reports/containers_test.cpp frame/relatorio_demo.cpp frame/relatorio_demo.h
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_estoque SOURCES reports/janela_estoque_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorios_estoque SOURCES reports/janela_relatorios_estoque_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorio_produto SOURCES reports/janela_relatorio_produto_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_relatorio_ean SOURCES reports/janela_relatorio_ean_test.cpp GUI DATABASES sqlite postgres)
wms_add_test(reports_indicadores_cubo SOURCES reports/indicadores_cubo_test.cpp)
wms_add_test(reports_janela_indicadores_saida SOURCES reports/janela_indicadores_saida_test.cpp
             GUI DATABASES sqlite postgres)
wms_add_test(reports_pagina_reconferencia SOURCES reports/pagina_reconferencia_navegador_test.cpp GUI)
wms_add_test(reports_janela_indicadores_entrada SOURCES reports/janela_indicadores_entrada_test.cpp GUI DATABASES sqlite postgres)
