-- Demo receipts as the check workflow on the collectors leaves them: 5201 finished
-- three days ago (counts stored, working rows gone, its lots brought in from outside
-- into the waiting area and the damaged units moved on to the segregated stock, the
-- hand-back row for the ERP and the audit row), 5202 open and being counted by two
-- users (working rows only, each line summing them).

INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5201, @DATAHORA(-3)@, '052010', @DATA(-5)@, @DATAHORA(-3)@, 1, 2, 1, 2, NULL, @DATA(-3)@, '09:40:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5202, @DATAHORA(0)@, '052020', @DATA(-1)@, NULL, 1, 1, 0, 4, NULL, @DATA(0)@, '07:30:00', 1);

-- 5201: SL0401 40 units (36 accepted, 4 damaged), ED0101 30 accepted.
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5201, 100009, 40, 36, 4, NULL, @DATA(-3)@, '10:00:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5201, 100010, 30, 30, NULL, NULL, @DATA(-3)@, '10:20:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5201, 100009, 'SL0401', 40, @DATA(-100)@, @DATA(365)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5201, 100010, 'ED0101', 30, @DATA(-50)@, @DATA(1000)@);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5201, 12, 2, 36, @DATA(-3)@, '10:00:00', @DATA(-3)@, '10:15:00', 0, 0);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5201, 13, 2, 30, @DATA(-3)@, '10:20:00', @DATA(-3)@, '10:30:00', 0, 0);
INSERT INTO tbEntradaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada) VALUES (5201, 12, 2, 1, 4);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 12, NULL, NULL, @DATAHORA(-3)@, 'Entrada n.: 5201', 'Área de Espera', 40, 0, 40, 1, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 13, NULL, NULL, @DATAHORA(-3)@, 'Entrada n.: 5201', 'Área de Espera', 30, 0, 30, 1, 0);
INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) VALUES (2, 12, NULL, NULL, @DATAHORA(-3)@, 'Área de Espera', 'Segregado', 4, 36, 4, 3, 0);
INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (12, 36, @DATAHORA(-3)@);
INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (13, 30, @DATAHORA(-3)@);
INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (12, 1, 4);
INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5201, @DATAHORA(-3)@, @DATAHORA(-3)@);
INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) VALUES (2, 0, 5201, @DATAHORA(-3)@, 'Registro de Entrada', 'COLETOR-02', 'Coletor', '3.0.29.11');

-- 5202: CH0801 counted by users 2 (10 accepted) and 3 (8 accepted, 2 returned);
-- PS1201 by user 3 (6 accepted) and user 2 (1 damaged).
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5202, 100007, 24, 18, NULL, 2, @DATA(0)@, '08:00:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5202, 100008, 12, 6, 1, NULL, @DATA(0)@, '08:10:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5202, 100007, 'CH0801', 24, @DATA(-60)@, @DATA(25)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5202, 100008, 'PS1201', 12, @DATA(-30)@, @DATA(720)@);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5202, 9, 2, 10, @DATA(0)@, '08:00:00', @DATA(0)@, '08:20:00', 0, 0);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5202, 9, 3, 8, @DATA(0)@, '08:05:00', @DATA(0)@, '08:25:00', 0, 0);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5202, 11, 3, 6, @DATA(0)@, '08:10:00', @DATA(0)@, '08:30:00', 0, 0);
INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5202, 9, 3, 2, 2);
INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada) VALUES (5202, 11, 2, 3, 1);
