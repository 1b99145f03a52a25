-- Separation stations: a station's number and its name (or workstation address) are each
-- refused twice, letter case and surrounding blanks ignored. The database holds the same rule,
-- so that two workstations saving at the same moment cannot both store one. A database that
-- already holds such repeats is refused by the upgrade, changing nothing, until they are
-- renamed.
-- The last separation of a station may hold several orders: its table is keyed by station and
-- order (the backend companions of this revision change the key).

-- recusar se: SELECT MIN(nrEstacao) FROM tbEstacao GROUP BY UPPER(TRIM(nrEstacao)) HAVING COUNT(*) > 1
-- mensagem: Existem estações de separação com o mesmo número: %1. Renumere-as e atualize o banco novamente.
CREATE UNIQUE INDEX uxEstacaoNumero ON tbEstacao (UPPER(TRIM(nrEstacao)));

-- recusar se: SELECT MIN(nmEstacao) FROM tbEstacao GROUP BY UPPER(TRIM(nmEstacao)) HAVING COUNT(*) > 1
-- mensagem: Existem estações de separação com o mesmo nome ou endereço IP: %1. Renomeie-as e atualize o banco novamente.
CREATE UNIQUE INDEX uxEstacaoNome ON tbEstacao (UPPER(TRIM(nmEstacao)));
