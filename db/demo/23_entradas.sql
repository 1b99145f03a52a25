-- More demo receipts for the inbound follow-up and reports: two open (one
-- being counted, one not started) and two finished (one today, one five days
-- ago), with lines, invoice lots, counted lots, a divergent lot and a lot
-- accepted under the minimum shelf life counted by two users.

INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5101, @DATAHORA(-1)@, '011201', @DATA(-3)@, NULL, 1, 1, 0, 1, NULL, @DATA(-1)@, '09:10:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5102, @DATAHORA(-1)@, '022302', @DATA(-2)@, @DATAHORA(0)@, 1, 2, 1, 2, NULL, @DATA(-1)@, '10:20:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5103, @DATAHORA(-6)@, '033403', @DATA(-8)@, @DATAHORA(-5)@, 1, 2, 1, 3, NULL, @DATA(-6)@, '08:00:00', 1);
INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5104, @DATAHORA(0)@, '044504', @DATA(-1)@, NULL, 1, 1, 0, 1, NULL, NULL, NULL, NULL);

-- 5101: 100001 half counted; 100003 fully accounted for (10 accepted, 5
-- segregated, 5 returned).
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5101, 100001, 50, 30, NULL, NULL, @DATA(-1)@, '09:30:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5101, 100003, 20, 10, 5, 5, @DATA(-1)@, '09:45:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5101, 100001, 'DP2301', 50, @DATA(-300)@, @DATA(400)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5101, 100003, 'AM1001', 20, @DATA(-100)@, @DATA(600)@);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5101, 1, 3, 30, @DATA(-1)@, '09:30:00', @DATA(-1)@, '09:40:00', 0, 0);
INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5101, 5, 3, 10, @DATA(-1)@, '09:45:00', @DATA(-1)@, '09:55:00', 0, 0);
INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada) VALUES (5101, 5, 3, 3, 5);
INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5101, 5, 3, 1, 5);

-- 5102, finished today: IB0601 counted by two users and accepted under the
-- minimum shelf life by the operator.
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5102, 100004, 40, 40, NULL, NULL, @DATA(-1)@, '10:30:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5102, 100004, 'IB0601', 40, @DATA(-10)@, @DATA(500)@);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5102, 15, 2, 25, @DATA(-1)@, '10:30:00', @DATA(-1)@, '10:50:00', 0, 0);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5102, 15, 3, 15, @DATA(-1)@, '10:35:00', @DATA(-1)@, '11:05:00', 0, 0);
INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, dtVencimento, dtValidadeMinima) VALUES (5102, 15, 2, @DATA(500)@, @DATA(550)@);

-- 5103, finished five days ago: PC1201 short by 2 units (55 accepted, 3
-- returned) against the invoice's 60.
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5103, 100002, 60, 55, NULL, 3, @DATA(-6)@, '08:15:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5103, 100002, 'PC1201', 60, @DATA(-20)@, @DATA(700)@);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5103, 14, 2, 55, @DATA(-6)@, '08:15:00', @DATA(-6)@, '08:45:00', 0, 0);
INSERT INTO tbEntradaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) VALUES (5103, 14, 2, 1, 3);

-- 5104: just arrived, nothing counted.
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5104, 100006, 24, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5104, 100006, 'SH0801', 24, @DATA(-20)@, @DATA(800)@);

INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5103, @DATAHORA(-5)@, @DATAHORA(-5)@);
INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5102, @DATAHORA(0)@, @DATAHORA(0)@);
