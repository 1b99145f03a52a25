-- A driver's CPF is refused when another driver has it, by the driver save; the database
-- holds the same rule, so that two workstations saving at the same moment cannot both store
-- one. "000.000.000-00" is no CPF and may repeat. A database that already holds such
-- duplicates is refused by the upgrade, changing nothing, until they are corrected.

-- recusar se: SELECT MIN(CPF) FROM tbTransportadoraMotorista WHERE CPF <> '000.000.000-00' GROUP BY CPF HAVING COUNT(*) > 1
-- mensagem: Existem motoristas com o mesmo CPF: %1. Corrija-os e atualize o banco novamente.
CREATE UNIQUE INDEX uxMotoristaCPF ON tbTransportadoraMotorista (CPF) WHERE CPF <> '000.000.000-00';
