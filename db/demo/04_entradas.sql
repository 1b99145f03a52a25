-- Demo receipts written by the ERP: two checked (one with a divergent lot and
-- returned units, one segregated), one being counted on the collectors, one
-- not started.

INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5001, @DATAHORA(-10)@, '000123', @DATA(-12)@, @DATAHORA(-10)@, 1, 2, 1, 1, NULL, @DATA(-10)@, '08:30:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5002, @DATAHORA(0)@, '004567', @DATA(-2)@, NULL, 1, 1, 0, 2, NULL, @DATA(0)@, '07:45:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5003, @DATAHORA(0)@, '078901', @DATA(-1)@, NULL, 2, 1, 0, 3, NULL, NULL, NULL, NULL);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5004, @DATAHORA(-30)@, '000099', @DATA(-31)@, @DATAHORA(-30)@, 1, 2, 1, 4, 2, @DATA(-30)@, '14:10:00', 1);

-- Lines and invoice lots.
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5001, 100002, 120, 120, NULL, 6, @DATA(-10)@, '09:00:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5001, 100005, 30, 24, NULL, 4, @DATA(-10)@, '09:20:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5001, 100002, 'PC1201', 120, @DATA(-20)@, @DATA(700)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5001, 100005, 'CZ0301', 30, @DATA(-200)@, @DATA(300)@);
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5002, 100004, 100, 80, NULL, 5, @DATA(0)@, '08:05:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5002, 100003, 60, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5002, 100004, 'IB0601', 100, @DATA(-10)@, @DATA(500)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5002, 100003, 'AM1101', 60, @DATA(-15)@, @DATA(715)@);
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5003, 100006, 48, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5003, 100006, 'SH0801', 48, @DATA(-20)@, @DATA(800)@);
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5004, 100008, 12, NULL, 12, NULL, @DATA(-30)@, '14:30:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5004, 100008, 'PS0901', 12, @DATA(-500)@, @DATA(-30)@);

-- Counts: working rows (kept after finishing) and the stored rows of the
-- checked receipts; receipt 5002 is being counted by Maria (user 3).
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5001, 14, 2, 120, @DATA(-10)@, '09:00:00', @DATA(-10)@, '09:15:00', 0, 0);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5001, 7, 2, 24, @DATA(-10)@, '09:20:00', @DATA(-10)@, '09:25:00', 1, 1);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5001, 14, 2, 120, @DATA(-10)@, '09:00:00', @DATA(-10)@, '09:15:00', 0, 0);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5001, 7, 2, 24, @DATA(-10)@, '09:20:00', @DATA(-10)@, '09:25:00', 1, 1);
INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, dtVencimento, dtValidadeMinima) VALUES (5001, 7, 2, @DATA(300)@, @DATA(355)@);
-- Receipt 5001 sent back 4 damaged units of CZ0301 (2 more never arrived) and
-- 6 units of PC1201 beyond the invoice.
INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5001, 7, 2, 1, 4);
INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5001, 14, 2, 4, 6);
INSERT INTO tbEntradaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5001, 7, 2, 1, 4);
INSERT INTO tbEntradaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5001, 14, 2, 4, 6);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5002, 15, 3, 80, @DATA(0)@, '08:05:00', @DATA(0)@, '08:40:00', 0, 0);
INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5002, 15, 3, 1, 5);
INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada) VALUES (5004, 10, 2, 2, 12);
INSERT INTO tbEntradaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada) VALUES (5004, 10, 2, 2, 12);

-- Hand-back of the finished receipts.
INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5004, @DATAHORA(-30)@, @DATAHORA(-30)@);
INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5001, @DATAHORA(-10)@, @DATAHORA(-10)@);
