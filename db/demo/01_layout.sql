-- Demo warehouse layout: sectors, streets, prefix map, picking and pallet
-- addresses. Sectors and addresses are written to the older tables first,
-- as the application does; the database creates the newer rows.

INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (2, 'MEDICAMENTOS', 'S');
INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (3, 'PERFUMARIA', 'S');
INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (4, 'CONTROLADOS', 'S');
INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (5, 'PULMÃO', 'N');
UPDATE TbEnderecoSetor SET CdProdutoControle = 1, ExigirLote = 1, SeparacaoConf = 0 WHERE CdEnderecoSetor = 2;
UPDATE TbEnderecoSetor SET CdProdutoControle = 2, SeparacaoConf = 1 WHERE CdEnderecoSetor = 3;
UPDATE TbEnderecoSetor SET CdProdutoControle = 1, ExigirLote = 1, ControlSNGPC = 1, BeepLoteSNGPC = 1 WHERE CdEnderecoSetor = 4;
UPDATE TbEnderecoSetor SET CdProdutoControle = 2 WHERE CdEnderecoSetor = 5;

INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (1, 'RUA 01 - MEDICAMENTOS');
INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (2, 'RUA 02 - PERFUMARIA');
INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (3, 'RUA 03 - PULMÃO');

INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0101', '1');
INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0201', '2');

-- Picking addresses (level 00), street 01 and 02.
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100001', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100002', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100003', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100004', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100005', 4, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('010100006', 2, 1, 1, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('020100001', 3, 1, 2, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('020100002', 3, 1, 2, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('020100003', 3, 1, 2, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('020100004', 3, 1, 2, '00', '00');
-- Pallet addresses (levels 01 and 02), street 03.
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030101001', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030101002', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030101003', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030101004', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030102001', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030102002', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030102003', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030102004', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030103001', 5, 1, 0, '00', '00');
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('030103002', 5, 1, 0, '00', '00');
-- One pallet address blocked, one out of every sector.
UPDATE TbEndereco SET Status = 1 WHERE NmEndereco = '030102004';
UPDATE Endereco SET Cod_Tipo = 0 WHERE localizacao = '030103002';
UPDATE TbEndereco SET CdEnderecoSetor = 0 WHERE NmEndereco = '030103002';

-- Address logistic data and transit equipment.
INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, Altura, Largura, Comprimento, Status) VALUES (1, 1, 'PALETE PBR', 1200000, 1, 150, 100, 120, 1);
INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, Altura, Largura, Comprimento, Status) VALUES (3, 2, 'FLOW RACK GAVETA', 15000, 0, 30, 40, 60, 1);
