-- A volume's number is unique within its order: the number is the largest of the order plus
-- one, and two workstations adding volumes to one order at the same moment must not both store
-- the same number. A database that already holds such repeats is refused by the upgrade,
-- changing nothing, until they are renumbered.

-- recusar se: SELECT cdSaida FROM tbSaidaVolume GROUP BY cdSaida, nrVolume HAVING COUNT(*) > 1
-- mensagem: Existem volumes com o mesmo número no mesmo pedido (pedidos %1). Renumere-os e atualize o banco novamente.
DROP INDEX ixSaidaVolumeSaida;
CREATE UNIQUE INDEX uxSaidaVolumeSaida ON tbSaidaVolume (cdSaida, nrVolume);
