-- Demo picking-error exceptions and more conference and separation errors: one product
-- with two exceptions (one past, one overlapping the current one), separation errors of
-- several sectors (one of them excused by an exception) and conference errors of two
-- checkers.
INSERT INTO tbErroExcecao (cdErroExcecao, cdProduto, dtInicial, dtFinal, Motivo) VALUES (2, 100002, @DATA(-40)@, @DATA(-30)@, 'Troca de fornecedor');
INSERT INTO tbErroExcecao (cdErroExcecao, cdProduto, dtInicial, dtFinal, Motivo) VALUES (3, 100002, @DATA(-3)@, @DATA(2)@, 'Caixa de embarque com novo layout');
INSERT INTO tbErroExcecao (cdErroExcecao, cdProduto, dtInicial, dtFinal, Motivo) VALUES (4, 100001, @DATA(-10)@, @DATA(-8)@, 'Blister parecido com outro produto');
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdEndereco, cdErroTipo) VALUES (2, @DATA(-2)@, 3, 100004, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 1);
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdEndereco, cdErroTipo) VALUES (3, @DATA(0)@, 5, 100008, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100003'), 1);
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdEndereco, cdErroTipo) VALUES (4, @DATA(-2)@, 2, 100006, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), 3);
INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, cdProduto, cdEndereco, cdErroTipo) VALUES (5, @DATA(-1)@, 9, 100002, 0, 1);
INSERT INTO tbSaidaVolumeErroConferencia (cdErroConferencia, dtErroConferencia, cdVolume, cdProduto, cdErroTipo, cdUsuario) VALUES (3, @DATA(-2)@, 2, 100006, 3, 3);
INSERT INTO tbSaidaVolumeErroConferencia (cdErroConferencia, dtErroConferencia, cdVolume, cdProduto, cdErroTipo, cdUsuario) VALUES (4, @DATA(0)@, 5, 100008, 4, 2);
