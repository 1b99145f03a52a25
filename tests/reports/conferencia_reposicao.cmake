wms_add_test(reports_acompanhamento_reposicao SOURCES reports/acompanhamento_reposicao_test.cpp
             DATABASES sqlite postgres)
