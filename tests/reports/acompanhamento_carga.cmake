wms_add_test(reports_janela_acompanhamento_carga
             SOURCES reports/janela_acompanhamento_carga_test.cpp
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_acompanhamento_carga_demo
             SOURCES reports/janela_acompanhamento_carga_demo_test.cpp
             GUI DATABASES sqlite postgres)
