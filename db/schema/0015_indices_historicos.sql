-- The movement histories and dashboards read receipts, finished orders, the movement log and
-- the older movement table by status and period, and by user and period.
CREATE INDEX ixEntradaStatusData ON tbEntrada (cdEntradaStatus, dtEntrada);
CREATE INDEX ixSaidaStatusData ON tbSaida (cdSaidaStatus, dtSaida);
CREATE INDEX ixMovimentacaoUsuarioData ON tbMovimentacao (cdUsuario, DataHora);
CREATE INDEX ixMovimentacaoEstoqueUsuario ON MovimentacaoEstoque (Usuario, DataHora);
