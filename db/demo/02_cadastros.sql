-- Demo master data: users, manufacturers, suppliers, products, bar codes,
-- lots, carriers, drivers, trucks, box types, boxes, routes, clients and
-- separation stations.

-- Users with the default password (copied from the administrator's row).
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) SELECT 3, 2, 'Maria Oliveira', Senha, 1 FROM tbUsuario WHERE cdUsuario = 1;
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) SELECT 4, 2, 'José Santos', Senha, 2 FROM tbUsuario WHERE cdUsuario = 1;
INSERT INTO tbUsuarioModulo (cdUsuario, cdModulo) VALUES (3, 2);
INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (3, 44);
INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (3, 64);

INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'EMS PHARMA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (2, 'EUROFARMA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (3, 'CRISTÁLIA');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (4, 'NATURA COSMÉTICOS');
INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (5, 'COLGATE-PALMOLIVE');

INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (1, 'DISTRIBUIDORA SANTA CRUZ', 6);
INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (2, 'PROFARMA DISTRIBUIDORA', NULL);
INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (3, 'PANPHARMA', 3);
INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (4, 'COSMÉTICOS BRASIL LTDA', NULL);

INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100001, 'DIPIRONA 500MG 10 COMPRIMIDOS', 50, 10, 5, 12, 600, 25, 0, 40, 120, 6, 3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 1, 1);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100002, 'PARACETAMOL 750MG 20 COMPRIMIDOS', 40, 11, 6, 12, 792, 30, 0, 50, 150, 6, 3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 1, 1);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100003, 'AMOXICILINA 500MG 21 CÁPSULAS', 30, 9, 6, 13, 702, 35, 0, 20, 60, 6, 3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 1, 2);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100004, 'IBUPROFENO 400MG 10 CÁPSULAS', 50, 8, 5, 11, 440, 20, 0, 30, 90, NULL, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 1, 2);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100005, 'CLONAZEPAM 2MG 30 COMPRIMIDOS', 20, 8, 5, 10, 400, 22, 0, 10, 30, 12, 6, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100005'), 1, 3);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100006, 'SHAMPOO ANTICASPA 200ML', 12, 18, 6, 4, 432, 230, 1, 12, 48, NULL, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100001'), 2, 4);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100007, 'CREME HIDRATANTE CORPORAL 400ML', 12, 20, 8, 5, 800, 450, 1, 6, 36, NULL, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100002'), 2, 4);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100008, 'PROTETOR SOLAR FPS50 120ML', 24, 15, 5, 3, 225, 140, 1, 12, 48, 6, 3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100003'), 2, 4);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100009, 'SABONETE LÍQUIDO ERVA-DOCE 250ML', 24, 17, 6, 4, 408, 270, 1, 0, 0, NULL, NULL, NULL, 2, 5);
INSERT INTO tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)
VALUES (100010, 'ESCOVA DENTAL MACIA', 72, 20, 3, 2, 120, 18, 0, 36, 144, NULL, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100004'), 4, 5);

INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (1, 100001, '7896004700014', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (2, 100001, '17896004700011', 0, 50);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (3, 100002, '7896004700021', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (4, 100003, '7896004700038', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (5, 100004, '7896004700045', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (6, 100005, '7896004700052', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (7, 100006, '7891350030016', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (8, 100007, '7891350030023', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (9, 100008, '7891350030030', 1, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (10, 100008, '17891350030037', 0, 24);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (11, 100009, '7891024130010', 0, 1);
INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES (12, 100010, '7891024130027', 1, 1);

-- Lots: some near expiry, some expired.
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (1, 100001, 'DP2301', @DATA(-300)@, @DATA(400)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (2, 100001, 'DP2302', @DATA(-200)@, @DATA(20)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (3, 100002, 'PC1101', @DATA(-250)@, @DATA(500)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (4, 100003, 'AM0901', @DATA(-400)@, @DATA(-10)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (5, 100003, 'AM1001', @DATA(-100)@, @DATA(600)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (6, 100004, 'IB0501', @DATA(-150)@, @DATA(45)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (7, 100005, 'CZ0301', @DATA(-200)@, @DATA(300)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (8, 100006, 'SH0701', @DATA(-90)@, @DATA(700)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (9, 100007, 'CH0801', @DATA(-60)@, @DATA(25)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (10, 100008, 'PS0901', @DATA(-500)@, @DATA(-30)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (11, 100008, 'PS1201', @DATA(-30)@, @DATA(720)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (12, 100009, 'SL0401', @DATA(-100)@, @DATA(365)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (13, 100010, 'ED0101', @DATA(-50)@, @DATA(1000)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (14, 100002, 'PC1201', @DATA(-20)@, @DATA(700)@);
INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES (15, 100004, 'IB0601', @DATA(-10)@, @DATA(500)@);

INSERT INTO tbErroExcecao (cdErroExcecao, cdProduto, dtInicial, dtFinal, Motivo) VALUES (1, 100003, @DATA(-5)@, @DATA(25)@, 'Embalagem nova parecida com a antiga');

-- Carriers, drivers and trucks.
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (1, 'TRANSLOG TRANSPORTES', 1);
INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) VALUES (2, 'RÁPIDO SUL LOGÍSTICA', 1);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (1, 'JOÃO DA SILVA', '123.456.789-09', 1, 1);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (2, 'CARLOS SOUZA', '987.654.321-00', 1, 1);
INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, cdTransportadora) VALUES (3, 'PEDRO LIMA', '000.000.000-00', 2, 2);
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES (1, '(11) 98765-4321', 'Celular');
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES (1, '(11) 3456-7890', 'Residencial');
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES (2, '(11) 91234-5678', NULL);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (1, 'VW DELIVERY 9.170 BAÚ', 'ABC-1234', 220, 230, 600, 30360000, 85, 5000000, 1, 1);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (2, 'IVECO DAILY 35S14 BAÚ', 'DEF-5A78', 180, 190, 350, 11970000, 90, 1500000, 1, 1);
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora)
VALUES (3, 'MB ACCELO 815', 'GHI-9012', 230, 240, 650, 35880000, 80, 4500000, 2, 2);

-- Box types, withdrawal reasons and boxes.
INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear)
VALUES (1, 1, 'CAIXA PLÁSTICA RETORNÁVEL', 30, 40, 60, 72000, 90, 1500, 20, 2, 45.90, 1);
INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear)
VALUES (2, 1, 'CAIXA PAPELÃO GRANDE', 40, 50, 60, 120000, 85, 600, 25, 0, 3.50, 0);
INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear)
VALUES (3, 2, 'CAIXA PAPELÃO PEQUENA', 20, 30, 40, 24000, 85, 250, 10, 0, 1.80, 0);
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (1, 'CAIXA QUEBRADA');
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (2, 'CAIXA EXTRAVIADA');
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900001, 1, 1, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900002, 1, 1, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900003, 1, 3, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900004, 1, 2, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900005, 1, 4, 1);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900006, 1, 5, NULL);

INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) VALUES (1, 'CARRINHO 12 CAIXAS', 12, 1);
INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) VALUES (3, 'GAIOLA 24 CAIXAS', 24, 1);

-- Routes and clients.
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (1, 'ROTA CENTRO', 1, 1, 1, 1);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (2, 'ROTA ZONA SUL', 1, 1, 2, 2);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (3, 'ROTA INTERIOR', 2, 2, 3, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (1, 'FARMÁCIA CENTRAL', 1, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (2, 'DROGARIA SÃO JOSÉ', 1, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (3, 'FARMÁCIA POPULAR DO CENTRO', 1, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (4, 'DROGARIA VIDA', 2, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (5, 'FARMÁCIA BOA SAÚDE', 2, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (6, 'DROGARIA BEM ESTAR', 2, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (7, 'FARMÁCIA DO POVO', 0, 0);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (8, 'DROGARIA MODELO', NULL, 0);

-- Separation stations and their clients.
INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTAÇÃO 01');
INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (2, '02', '192.168.0.52');
INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (1, 1, 65280);
INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (1, 2, 16711680);
INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (2, 4, 16777215);
