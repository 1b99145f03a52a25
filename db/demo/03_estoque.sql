-- Demo stock in every area, the older stock tables the floor programs
-- still write, reservations, replenishment orders and stock movements.
-- Address stock (picking and pallet); the older table Estoque follows it.
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 1, 40, @DATAHORA(-20)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 2, 15, @DATAHORA(-40)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 3, 60, @DATAHORA(-5)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 5, 30, @DATAHORA(-8)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 6, 25, @DATAHORA(-12)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100005'), 7, 12, @DATAHORA(-30)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100001'), 8, 20, @DATAHORA(-6)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100002'), 9, 18, @DATAHORA(-15)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100003'), 11, 24, @DATAHORA(-3)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100004'), 13, 50, @DATAHORA(-25)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), 1, 200, @DATAHORA(-20)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101002'), 3, 300, @DATAHORA(-60)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101003'), 6, 150, @DATAHORA(-30)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101004'), 12, 120, @DATAHORA(-45)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), 8, 100, @DATAHORA(-6)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102002'), 11, 96, @DATAHORA(-3)@);
INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) VALUES ((SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102003'), 4, 30, @DATAHORA(-90)@);
-- Waiting area, cross docking, segregated and expedition stock.
INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (14, 120, @DATAHORA(-10)@);
INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (7, 24, @DATAHORA(-10)@);
INSERT INTO tbEstoqueCrossDocking (cdLote, qtLote) VALUES (3, 48);
INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (10, 2, 12);
INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (4, 1, 6);
INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (3, 24);
-- Older tables: a move into segregation, a write-off of segregated stock,
-- stock-count adjustments and a lot adjustment.
INSERT INTO MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem, EnderecoDestino, DataHora, Usuario) VALUES (100008, 'PS0901', @DATA(-500)@, @DATA(-30)@, 12, '99999999', '88888888', @DATAHORA(-29)@, 'Administrador');
INSERT INTO MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem, EnderecoDestino, DataHora, Usuario) VALUES (100003, 'AM0901', @DATA(-400)@, @DATA(-10)@, 10, '030102003', '88888888', @DATAHORA(-8)@, 'Maria Oliveira');
INSERT INTO EstoqueSegregadoBaixa (DataHora, CodMotivo, CodProduto, Lote, DtFabricacao, DtVencimento, Quantidade, NumeroNotaFiscal, Usuario) VALUES (@DATAHORA(-4)@, 1, 100003, 'AM0901', @DATA(-400)@, @DATA(-10)@, 4, 'ND-000457', 'Administrador');
UPDATE EstoqueSegregado SET Quantidade = Quantidade - 4 WHERE CodProduto = 100003 AND Lote = 'AM0901' AND CodMotivo = 1;
INSERT INTO Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste) VALUES (1, @DATAHORA(-40)@, 100001, 'DP2301', @DATA(400)@, -5);
INSERT INTO Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste) VALUES (1, @DATAHORA(-40)@, 100006, 'SH0701', @DATA(700)@, 3);
INSERT INTO AjusteLote (DataHora, Usuario, Localizacao, Cod_Prod, LoteAnterior, DtFabAnterior, DtVenctoAnterior, LoteNovo, DtFabNova, DtVenctoNovo, Integrado) VALUES (@DATAHORA(-15)@, 'Administrador', '020100002', 100007, 'CH0801', @DATA(-60)@, @DATA(30)@, 'CH0801', @DATA(-60)@, @DATA(25)@, 0);
INSERT INTO tbEvento (dtEvento, tpEvento, Origem, Dados) VALUES (@DATAHORA(-1)@, 'ESTOQUE', 'WMSRuvo', '<?xml version="1.0" encoding="UTF-8"?><estoque><produto codigo="100002" lote="PC1201" quantidade="120"/></estoque>');
-- Replenishment orders: finished, in progress on a collector, waiting, cancelled.
INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES (1, 3, 1, @DATAHORA(-1)@, 0, @DATA(-1)@, 0, 0, 0);
INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES (2, 2, 2, @DATAHORA(0)@, 1, @DATA(0)@, 3, 100001, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'));
INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES (3, 1, 1, @DATAHORA(0)@, 1, @DATA(0)@, 0, 0, 0);
INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES (4, 4, 2, @DATAHORA(-3)@, 0, @DATA(-3)@, 0, 0, 0);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (1, 100002, 60, 60);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (2, 100001, 50, 0);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (3, 100006, 30, 0);
INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES (4, 100007, 12, 0);
INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES (1, 1, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101002'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 2, 60);
INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, QtAtendida) VALUES (2, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), 100001, 1, 200, 50, 0);
INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, QtAtendida) VALUES (3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), 100006, 8, 100, 30, 0);
INSERT INTO TbReposicaoEndColeta (CdProduto, QtSolicitada, CdEndereco, NmEndereco, CdLote, QtLote, DtVencimento, DtEntrada, QtRepo, StatusColeta) VALUES (100006, 30, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), '030102001', 8, 100, @DATA(700)@, @DATAHORA(-6)@, 30, 1);
INSERT INTO TbReposicaoEndColeta (CdProduto, QtSolicitada, CdEndereco, NmEndereco, CdLote, QtLote, DtVencimento, DtEntrada, QtRepo, StatusColeta) VALUES (100005, 10, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'), '99999999', 7, 24, @DATA(300)@, @DATAHORA(-10)@, 10, 0);
-- Reservation of the replenishment in progress (kind 7, reason 2).
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (3, 7, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), 1, 50, 2, 0);
-- Movement log: receipts, replenishment, expedition.
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 14, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'), @DATAHORA(-10)@, 'Entrada n.: 5001', 'Área de Espera', 120, 0, 120, 1, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 7, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'), @DATAHORA(-10)@, 'Entrada n.: 5001', 'Área de Espera', 24, 0, 24, 1, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 10, NULL, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'), @DATAHORA(-30)@, 'Entrada n.: 5004', 'Área de Espera', 12, 0, 12, 1, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 10, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'), NULL, @DATAHORA(-29)@, 'Área de Espera', 'Segregado', 12, 0, 12, 2, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 3, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101002'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), @DATAHORA(-1)@, 'Endereço nº: 03.01.01.002', 'Área Reposição FlowRack. Endereço nº: 01.01.00.002', 60, 300, 60, 2, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 1, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), NULL, @DATAHORA(-2)@, 'Endereço nº 010100001 Vol:          1', 'Expedição', 20, 40, 20, 2, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 1, NULL, NULL, @DATAHORA(-1)@, 'Expedição', 'Saída n.: 700001', 20, 0, 20, 3, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 3, NULL, NULL, @DATAHORA(-1)@, 'Cross Docking', 'Expedição', 24, 48, 24, 2, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (3, 1, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030101001'), (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), @DATAHORA(0)@, 'Reposição: Movimentação para Picking', 'Picking', 0, 200, 40, 2, -2);
