-- Address sectors and address types are refused twice under one name (letter case
-- ignored) by their windows and saves; the database holds the same rule, so that two
-- workstations saving at the same moment cannot both store one. A database that already
-- holds such duplicates is refused by the upgrade, changing nothing, until they are renamed.

-- recusar se: SELECT MIN(NmEnderecoSetor) FROM TbEnderecoSetor GROUP BY UPPER(NmEnderecoSetor) HAVING COUNT(*) > 1
-- mensagem: Existem setores de endereço com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
CREATE UNIQUE INDEX uxEnderecoSetorNome ON TbEnderecoSetor (UPPER(NmEnderecoSetor));

-- recusar se: SELECT MIN(NmEnderecoTipo) FROM TbEnderecoTipo GROUP BY UPPER(NmEnderecoTipo) HAVING COUNT(*) > 1
-- mensagem: Existem tipos de endereço com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
CREATE UNIQUE INDEX uxEnderecoTipoNome ON TbEnderecoTipo (UPPER(NmEnderecoTipo));
