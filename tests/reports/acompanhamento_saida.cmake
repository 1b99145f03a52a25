wms_add_test(reports_janela_acompanhamento_saida
             SOURCES reports/janela_acompanhamento_saida_test.cpp
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_acompanhamento_saida_demo
             SOURCES reports/janela_acompanhamento_saida_demo_test.cpp
             GUI DATABASES sqlite postgres)
