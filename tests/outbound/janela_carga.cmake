wms_add_test(outbound_janela_carga SOURCES outbound/janela_carga_test.cpp GUI DATABASES sqlite postgres)
target_compile_definitions(test_outbound_janela_carga PRIVATE
  WMS_PROJETO_RELATORIOS="${CMAKE_SOURCE_DIR}/frame/report/RuvoWMS.rav")
