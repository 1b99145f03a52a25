-- A receipt finished today for the inbound reports that open on today's
-- date: CZ0301 arrived two units short of its invoice (a divergent lot) and
-- SL0401 was accepted by the supervisor although it expires before the
-- product's minimum shelf life.

INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor, cdSegregadoMotivo, DtChegadaCarga, HrChegadaCarga, TpMarcacao)
VALUES (5105, @DATAHORA(0)@, '055605', @DATA(-1)@, @DATAHORA(0)@, 1, 2, 1, 2, NULL, @DATA(0)@, '07:40:00', 1);

INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5105, 100005, 50, 48, NULL, NULL, @DATA(0)@, '08:00:00');
INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida, DtConfIni, HrInicio) VALUES (5105, 100009, 30, 30, NULL, NULL, @DATA(0)@, '08:20:00');
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5105, 100005, 'CZ0301', 50, @DATA(-200)@, @DATA(300)@);
INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, dtFabricacao, dtVencimento) VALUES (5105, 100009, 'SL0401', 30, @DATA(-100)@, @DATA(365)@);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5105, 7, 2, 48, @DATA(0)@, '08:00:00', @DATA(0)@, '08:15:00', 0, 0);
INSERT INTO tbEntradaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (5105, 12, 3, 30, @DATA(0)@, '08:20:00', @DATA(0)@, '08:35:00', 2, 0);
INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, dtVencimento, dtValidadeMinima) VALUES (5105, 12, 2, @DATA(365)@, @DATA(400)@);

INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) VALUES (5105, @DATAHORA(0)@, @DATAHORA(0)@);
