wms_add_test(reports_janela_saida
             SOURCES reports/janela_saida_test.cpp
             GUI DATABASES sqlite postgres)
