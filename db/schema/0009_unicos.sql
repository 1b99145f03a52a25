-- Names that the program refuses twice are unique in the database too, so that two
-- workstations saving at the same moment cannot both store one. A database that already
-- holds such duplicates is refused by the upgrade, changing nothing, until they are renamed.

-- recusar se: SELECT nmPerfil FROM tbUsuarioPerfil GROUP BY nmPerfil HAVING COUNT(*) > 1
-- mensagem: Existem perfis de usuário com o mesmo nome: %1. Renomeie-os e atualize o banco novamente.
DROP INDEX ixUsuarioPerfilNome;
CREATE UNIQUE INDEX uxUsuarioPerfilNome ON tbUsuarioPerfil (nmPerfil);
