wms_add_test(reports_acompanhamento_entrada
             SOURCES reports/acompanhamento_entrada_test.cpp reports/apoio_acompanhamento_entrada.h
             DATABASES sqlite postgres)
wms_add_test(reports_janela_acompanhamento_entrada
             SOURCES reports/janela_acompanhamento_entrada_test.cpp reports/apoio_acompanhamento_entrada.h
             GUI DATABASES sqlite postgres)
