-- Sector MEDICAMENTOS holds pallet addresses beside its picking addresses (levels 01
-- and 02 of street 01), two of them with stock, so that the sector window's linked
-- addresses show both types with and without stock.
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010101001', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010101002', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010101003', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010102001', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010102002', 2, 1, 1, '00', '00');
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010101001'), 5, 120, @DATAHORA(-15)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010102001'), 15, 80, @DATAHORA(-4)@);
-- A sector created for a new area, still without addresses.
INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (6, 'REFRIGERADOS', 'S');
UPDATE TbEnderecoSetor SET CdProdutoControle = 2, SeparacaoConf = 1 WHERE CdEnderecoSetor = 6;
