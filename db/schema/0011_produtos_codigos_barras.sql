-- Bar codes are looked up ignoring leading zeros on both sides ("0789..." finds "789..."):
-- the lookups compare ltrim(nmEAN, '0') with the typed code stripped the same way, and this
-- index keeps that comparison from reading the whole table.
CREATE INDEX ixProdutoEANSemZeros ON tbProdutoEAN (ltrim(nmEAN, '0'));

-- A product's bar code is refused twice under the same text (the same digits with more
-- leading zeros are a code of their own), and a product keeps at most one main bar code.
-- The bar-code save checks both; the database holds the same rules, so that two workstations
-- saving at the same moment cannot both store one. A database that already holds such rows
-- is refused by the upgrade, changing nothing, until they are corrected.

-- recusar se: SELECT MIN(nmEAN) FROM tbProdutoEAN GROUP BY cdProduto, nmEAN HAVING COUNT(*) > 1
-- mensagem: Existem códigos de barras repetidos no mesmo produto: %1. Exclua as repetições e atualize o banco novamente.
CREATE UNIQUE INDEX uxProdutoEANProdutoNome ON tbProdutoEAN (cdProduto, nmEAN);

-- recusar se: SELECT MIN(cdProduto) FROM tbProdutoEAN WHERE Principal = 1 GROUP BY cdProduto HAVING COUNT(*) > 1
-- mensagem: Existem produtos com mais de um código de barras principal: %1. Deixe um só principal em cada um e atualize o banco novamente.
CREATE UNIQUE INDEX uxProdutoEANPrincipal ON tbProdutoEAN (cdProduto) WHERE Principal = 1;
