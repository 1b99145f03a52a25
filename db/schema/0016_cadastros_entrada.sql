-- Receipt types are refused twice under exactly the same name; return and segregation
-- reasons under one name with letter case ignored. The database holds the same rules, so that
-- two workstations saving at the same moment cannot both store one. A database that already
-- holds such duplicates is refused by the upgrade, changing nothing, until they are renamed.

-- recusar se: SELECT nmEntradaTipo FROM tbEntradaTipo GROUP BY nmEntradaTipo HAVING COUNT(*) > 1
-- mensagem: Existem tipos de entrada com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
DROP INDEX ixEntradaTipoNome;
CREATE UNIQUE INDEX uxEntradaTipoNome ON tbEntradaTipo (nmEntradaTipo);

-- recusar se: SELECT MIN(nmDevolucaoMotivo) FROM tbDevolucaoMotivo GROUP BY UPPER(TRIM(nmDevolucaoMotivo)) HAVING COUNT(*) > 1
-- mensagem: Existem motivos de devolução com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
CREATE UNIQUE INDEX uxDevolucaoMotivoNome ON tbDevolucaoMotivo (UPPER(TRIM(nmDevolucaoMotivo)));

-- recusar se: SELECT MIN(nmSegregadoMotivo) FROM tbSegregadoMotivo GROUP BY UPPER(TRIM(nmSegregadoMotivo)) HAVING COUNT(*) > 1
-- mensagem: Existem motivos de segregação com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
CREATE UNIQUE INDEX uxSegregadoMotivoNome ON tbSegregadoMotivo (UPPER(TRIM(nmSegregadoMotivo)));
