-- Views read by the application and the reports.

-- One row per product with its manufacturer, control type, picking address,
-- that address's sector and flags, and its main bar code. The two
-- dtValidadeMinima* columns are today plus the product's minimum shelf life
-- in months. cdEnderecoRua (street of the picking address) is read by the
-- order processing beside the listed columns.
CREATE VIEW vwProduto AS
SELECT
    p.cdProduto AS cdProduto,
    p.nmProduto AS nmProduto,
    p.Embalagem AS Embalagem,
    p.Altura AS Altura,
    p.Largura AS Largura,
    p.Comprimento AS Comprimento,
    p.Volume AS Volume,
    p.Peso AS Peso,
    p.Liquido AS Liquido,
    p.EstoqueMinimo AS EstoqueMinimo,
    p.EstoqueMaximo AS EstoqueMaximo,
    p.ValidadeMinimaEntrada AS ValidadeMinimaEntrada,
    date('now', 'localtime', '+' || COALESCE(p.ValidadeMinimaEntrada, 0) || ' months') AS dtValidadeMinimaEntrada,
    p.ValidadeMinimaSaida AS ValidadeMinimaSaida,
    date('now', 'localtime', '+' || COALESCE(p.ValidadeMinimaSaida, 0) || ' months') AS dtValidadeMinimaSaida,
    p.cdFabricante AS cdFabricante,
    f.nmFabricante AS nmFabricante,
    p.cdProdutoControle AS cdProdutoControle,
    c.nmProdutoControle AS nmProdutoControle,
    p.cdEndereco AS cdEndereco,
    COALESCE(e.NmEndereco, '') AS nmEndereco,
    e.CdEnderecoSetor AS cdEnderecoSetor,
    s.NmEnderecoSetor AS nmEnderecoSetor,
    COALESCE(s.ControlSNGPC, 0) AS ControlSNGPC,
    COALESCE(s.BeepLoteSNGPC, 0) AS BeepLoteSNGPC,
    (SELECT MIN(b.nmEAN) FROM tbProdutoEAN b
      WHERE b.cdProduto = p.cdProduto AND b.Principal = 1) AS nmEAN,
    e.CdEnderecoRua AS cdEnderecoRua
FROM tbProduto p
LEFT JOIN tbFabricante f ON f.cdFabricante = p.cdFabricante
LEFT JOIN tbProdutoControle c ON c.cdProdutoControle = p.cdProdutoControle
LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco
LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor;

-- One row per address with its street, sector, the sector's control type and
-- the address type (outer joins: an address in no sector is still listed).
CREATE VIEW vEndereco AS
SELECT
    e.CdEndereco AS cdEndereco,
    e.NmEndereco AS nmEndereco,
    e.CdEnderecoRua AS cdEnderecoRua,
    r.NmEnderecoRua AS nmEnderecoRua,
    e.CdEnderecoSetor AS cdEnderecoSetor,
    s.NmEnderecoSetor AS nmEnderecoSetor,
    s.CdProdutoControle AS cdProdutoControle,
    c.nmProdutoControle AS nmProdutoControle,
    e.CdEnderecoTipo AS cdEnderecoTipo,
    t.NmEnderecoTipo AS nmEnderecoTipo,
    e.Status AS Status
FROM TbEndereco e
LEFT JOIN TbEnderecoRua r ON r.CdEnderecoRua = e.CdEnderecoRua
LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor
LEFT JOIN tbProdutoControle c ON c.cdProdutoControle = s.CdProdutoControle
LEFT JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo;

-- Stock per product and lot for the ERP export: the sum over every area the
-- warehouse physically holds (waiting area, cross docking, segregated,
-- addresses and expedition); lots whose total is 0 are left out.
CREATE VIEW vEstoqueExporta AS
SELECT
    p.cdProduto AS cdProduto,
    p.nmProduto AS nmProduto,
    l.nmLote AS nmLote,
    l.dtFabricacao AS dtFabricacao,
    l.dtVencimento AS dtVencimento,
    SUM(x.qtLote) AS Estoque
FROM (
    SELECT cdLote, qtLote FROM tbEstoqueEspera
    UNION ALL SELECT cdLote, qtLote FROM tbEstoqueCrossDocking
    UNION ALL SELECT cdLote, qtLote FROM tbEstoqueSegregado
    UNION ALL SELECT cdLote, qtLote FROM tbEstoqueProducao
    UNION ALL SELECT cdLote, qtLote FROM tbEstoqueExpedicao
) x
JOIN tbLote l ON l.CdLote = x.cdLote
JOIN tbProduto p ON p.cdProduto = l.cdProduto
GROUP BY p.cdProduto, p.nmProduto, l.CdLote, l.nmLote, l.dtFabricacao, l.dtVencimento
HAVING SUM(x.qtLote) <> 0;

-- Lots in stock of products that have no stock on any storage (pallet)
-- address: their picking-address stock (TpEnd "flowrack") and their
-- waiting-area stock (address "99999999", TpEnd "espera").
CREATE VIEW VEstoqueSemEndereco AS
SELECT
    p.cdProduto AS cdProduto,
    p.nmProduto AS nmProduto,
    l.nmLote AS nmLote,
    e.NmEndereco AS nmEndereco,
    ep.qtLote AS qtLote,
    l.dtVencimento AS dtVencimento,
    CAST('flowrack' AS VARCHAR(8)) AS TpEnd
FROM tbEstoqueProducao ep
JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco
JOIN tbLote l ON l.CdLote = ep.cdLote
JOIN tbProduto p ON p.cdProduto = l.cdProduto
WHERE e.CdEnderecoTipo = 1
  AND ep.qtLote > 0
  AND NOT EXISTS (
      SELECT 1 FROM tbEstoqueProducao xp
      JOIN tbLote xl ON xl.CdLote = xp.cdLote
      JOIN TbEndereco xe ON xe.CdEndereco = xp.cdEndereco
      WHERE xl.cdProduto = p.cdProduto AND xe.CdEnderecoTipo = 2
        AND xe.NmEndereco <> '99999999' AND xp.qtLote > 0)
UNION ALL
SELECT
    p.cdProduto AS cdProduto,
    p.nmProduto AS nmProduto,
    l.nmLote AS nmLote,
    CAST('99999999' AS VARCHAR(20)) AS nmEndereco,
    es.qtLote AS qtLote,
    l.dtVencimento AS dtVencimento,
    CAST('espera' AS VARCHAR(8)) AS TpEnd
FROM tbEstoqueEspera es
JOIN tbLote l ON l.CdLote = es.cdLote
JOIN tbProduto p ON p.cdProduto = l.cdProduto
WHERE es.qtLote > 0
  AND NOT EXISTS (
      SELECT 1 FROM tbEstoqueProducao xp
      JOIN tbLote xl ON xl.CdLote = xp.cdLote
      JOIN TbEndereco xe ON xe.CdEndereco = xp.cdEndereco
      WHERE xl.cdProduto = p.cdProduto AND xe.CdEnderecoTipo = 2
        AND xe.NmEndereco <> '99999999' AND xp.qtLote > 0);

-- Receipt lots whose invoiced and received quantities differ. Received =
-- accepted + segregated + returned units counted for the lot (the stored
-- counts of a checked receipt, the working counts of an open one), matched
-- to the invoice lot by product and lot name. Lots counted but not invoiced
-- appear with qtNotaFiscal 0. Open receipts appear once counting began.
CREATE VIEW vwEntradaLotesDivergentes AS
SELECT
    en.cdEntrada AS cdEntrada,
    en.dtEntrada AS dtEntrada,
    en.nrNotaFiscal AS nrNotaFiscal,
    en.dtNotaFiscal AS dtNotaFiscal,
    en.cdEntradaTipo AS cdEntradaTipo,
    ti.nmEntradaTipo AS nmEntradaTipo,
    en.cdFornecedor AS cdFornecedor,
    fo.nmFornecedor AS nmFornecedor,
    d.cdProduto AS cdProduto,
    p.nmProduto AS nmProduto,
    COALESCE(ed.NmEndereco, '') AS nmEndereco,
    d.nmLote AS nmLote,
    d.qtNotaFiscal AS qtNotaFiscal,
    d.qtRecebida AS qtRecebida
FROM (
    SELECT nf.cdEntrada AS cdEntrada, nf.cdProduto AS cdProduto, nf.nmLote AS nmLote,
           nf.qtNotaFiscal AS qtNotaFiscal, COALESCE(ct.qt, 0) AS qtRecebida
    FROM tbEntradaProdutoLote nf
    LEFT JOIN (
        SELECT c.cdEntrada AS cdEntrada, l.cdProduto AS cdProduto, l.nmLote AS nmLote, SUM(c.qt) AS qt
        FROM (
            SELECT a.cdEntrada, a.cdLote, a.qtEntrada AS qt FROM tbEntradaLote a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
            UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtSegregada FROM tbEntradaSegregado a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
            UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtDevolvida FROM tbEntradaDevolucao a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
            UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtEntrada FROM tbEntradaConferenciaLote a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
            UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtSegregada FROM tbEntradaConferenciaSegregado a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
            UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtDevolvida FROM tbEntradaConferenciaDevolucao a
              JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
        ) c
        JOIN tbLote l ON l.CdLote = c.cdLote
        GROUP BY c.cdEntrada, l.cdProduto, l.nmLote
    ) ct ON ct.cdEntrada = nf.cdEntrada AND ct.cdProduto = nf.cdProduto AND ct.nmLote = nf.nmLote
    UNION ALL
    SELECT c.cdEntrada, l.cdProduto, l.nmLote, 0, SUM(c.qt)
    FROM (
        SELECT a.cdEntrada, a.cdLote, a.qtEntrada AS qt FROM tbEntradaLote a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
        UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtSegregada FROM tbEntradaSegregado a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
        UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtDevolvida FROM tbEntradaDevolucao a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus = 2
        UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtEntrada FROM tbEntradaConferenciaLote a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
        UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtSegregada FROM tbEntradaConferenciaSegregado a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
        UNION ALL SELECT a.cdEntrada, a.cdLote, a.qtDevolvida FROM tbEntradaConferenciaDevolucao a
          JOIN tbEntrada h ON h.cdEntrada = a.cdEntrada WHERE h.cdEntradaStatus <> 2
    ) c
    JOIN tbLote l ON l.CdLote = c.cdLote
    WHERE NOT EXISTS (
        SELECT 1 FROM tbEntradaProdutoLote nf
        WHERE nf.cdEntrada = c.cdEntrada AND nf.cdProduto = l.cdProduto AND nf.nmLote = l.nmLote)
    GROUP BY c.cdEntrada, l.cdProduto, l.nmLote
) d
JOIN tbEntrada en ON en.cdEntrada = d.cdEntrada
JOIN tbEntradaTipo ti ON ti.cdEntradaTipo = en.cdEntradaTipo
JOIN tbFornecedor fo ON fo.cdFornecedor = en.cdFornecedor
JOIN tbProduto p ON p.cdProduto = d.cdProduto
LEFT JOIN TbEndereco ed ON ed.CdEndereco = p.cdEndereco
WHERE d.qtNotaFiscal <> d.qtRecebida
  AND (en.cdEntradaStatus = 2
       OR EXISTS (SELECT 1 FROM tbEntradaConferenciaLote w WHERE w.cdEntrada = en.cdEntrada)
       OR EXISTS (SELECT 1 FROM tbEntradaConferenciaSegregado w WHERE w.cdEntrada = en.cdEntrada)
       OR EXISTS (SELECT 1 FROM tbEntradaConferenciaDevolucao w WHERE w.cdEntrada = en.cdEntrada));
