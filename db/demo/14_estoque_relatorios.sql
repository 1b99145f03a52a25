-- Receipt master data created by the users (codes above 1000), so that the receipt type and
-- reason windows have rows they can open for editing.
INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) VALUES (1001, 'Transferência entre CDs', 1, 2);
INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (1001, 'EMBALAGEM VIOLADA');
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (1002, 'AGUARDANDO ANÁLISE');
