wms_add_test(frame_janela_padrao SOURCES frame/janela_padrao_test.cpp GUI)
wms_add_test(frame_janela_pesquisar SOURCES frame/janela_pesquisar_test.cpp GUI)
wms_add_test(frame_janela_usuario SOURCES frame/janela_usuario_test.cpp GUI DATABASES sqlite postgres)
