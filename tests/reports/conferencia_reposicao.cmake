wms_add_test(reports_acompanhamento_reposicao SOURCES reports/acompanhamento_reposicao_test.cpp
             DATABASES sqlite postgres)
wms_add_test(reports_janela_conferencia_reposicao SOURCES reports/janela_conferencia_reposicao_test.cpp
             GUI DATABASES sqlite postgres)
wms_add_test(reports_janela_conferencia_reposicao_demo SOURCES reports/janela_conferencia_reposicao_demo_test.cpp
             GUI DATABASES sqlite postgres)
