-- The collector replenishment in progress (order 2) as recording its lot leaves it: the 50
-- units of lot 1 taken from pallet 030101001 for the dipyrone's picking address, reserved in
-- transit there (03_estoque.sql), attended on its collection row and on its product.
INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES (4, 2, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 3, 50);
UPDATE TbReposicaoColeta SET QtAtendida = 50 WHERE cdReposicao = 2 AND CdLote = 1;
UPDATE tbReposicaoProduto SET qtAtendida = 50 WHERE cdReposicao = 2 AND cdProduto = 100001;
