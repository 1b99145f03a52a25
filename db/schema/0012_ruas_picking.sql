-- Picking streets are refused twice under one name (blanks around it and letter case
-- ignored) by their window and save; the database holds the same rule, so that two
-- workstations saving at the same moment cannot both store one. A database that already
-- holds such duplicates is refused by the upgrade, changing nothing, until they are renamed.
-- Address codes are unique already (Endereco.localizacao and TbEndereco.NmEndereco).

-- recusar se: SELECT MIN(NmEnderecoRua) FROM TbEnderecoRua GROUP BY UPPER(TRIM(NmEnderecoRua)) HAVING COUNT(*) > 1
-- mensagem: Existem ruas de picking com o mesmo nome: %1. Renomeie-as e atualize o banco novamente.
CREATE UNIQUE INDEX uxEnderecoRuaNome ON TbEnderecoRua (UPPER(TRIM(NmEnderecoRua)));
