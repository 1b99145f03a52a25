-- A daily replenishment finished today, for the replenishment follow-up: the shampoo fell
-- short (48 requested, 36 moved), the liquid soap has no picking address, so no sector, and
-- nothing of it was moved; the dipyrone was moved in full. It is listed by today's date and
-- by its code 5.
INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES (5, 3, 1, @DATAHORA(0)@, 0, @DATA(0)@, 0, 0, 0);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (5, 100006, 48, 36);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (5, 100009, 12, 0);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (5, 100001, 30, 30);
INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES (2, 5, 8, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100001'), 3, 36);
INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES (3, 5, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 3, 30);
