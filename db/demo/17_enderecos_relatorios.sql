-- A product that has not moved for months: alcohol gel on its own picking address 010100007
-- of sector GERAL with one lot received three months ago and no receipt or order since, so
-- the reports of products without movement and of unused picking addresses list it.
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100007', 2, 1, 1, '00', '00');
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100011, 'ÁLCOOL EM GEL 70% 500ML', 12, 19, 7, 7, 931, 520, 1, 6, 24, NULL, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100007'), 1, 4);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (18, 100011, 'AG0801', @DATA(-120)@, @DATA(600)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100007'), 18, 24, @DATAHORA(-90)@);
