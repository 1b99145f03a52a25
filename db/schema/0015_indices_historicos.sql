-- The movement histories and dashboards read receipts, finished orders, the movement log and
-- the older movement table by status and period, and by user and period.
CREATE INDEX ixEntradaStatusData ON tbEntrada (cdEntradaStatus, dtEntrada);
CREATE INDEX ixSaidaStatusData ON tbSaida (cdSaidaStatus, dtSaida);
CREATE INDEX ixMovimentacaoUsuarioData ON tbMovimentacao (cdUsuario, DataHora);
CREATE INDEX ixMovimentacaoEstoqueUsuario ON MovimentacaoEstoque (Usuario, DataHora);
-- The internal movements of the log that the internal-movement history and the dashboards
-- list, by time: a small part of the log's type-2 rows (the conditions are those of their
-- statements, so that the planners can use it).
CREATE INDEX ixMovimentacaoInterna ON tbMovimentacao (DataHora)
    WHERE cdMovimentacaoTipo = 2 AND (Origem IN ('Área de Espera', 'Cross Docking') OR Origem LIKE 'Endereço nº: %');
