wms_add_test(frame_relatorio GUI SOURCES
  frame/relatorio_motor_test.cpp frame/relatorio_saida_test.cpp frame/relatorio_visualizacao_test.cpp
  frame/relatorio_projeto_test.cpp frame/relatorio_email_test.cpp frame/relatorio_fonte_test.cpp
  frame/relatorio_opcoes_test.cpp frame/relatorio_fluxo_test.cpp frame/relatorio_exportacao_test.cpp
  frame/relatorio_demo.cpp frame/relatorio_demo.h)
target_compile_definitions(test_frame_relatorio PRIVATE
  WMS_PROJETO_RELATORIOS="${CMAKE_SOURCE_DIR}/frame/report/RuvoWMS.rav")
