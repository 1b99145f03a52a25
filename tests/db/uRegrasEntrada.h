// What a receipt looks like as the check workflow leaves it: a finished one (status 2) holds
// its stored counts and no working rows, a type-1 movement from outside the warehouse per
// stored lot, the hand-back row for the ERP; an open one (status 1) holds working rows only,
// its lines summing them. Each rule is a query counting the receipts, lines, lots or
// movements that break it; "%1" is a condition on the receipt "e" (which receipts to check).
#pragma once

#include <QString>

#include <vector>

namespace wmstest {

// Builds a list of named SQL checks over the receipt tables without running them. The text pieces
// for stored counts, working counts, a movement's receipt code and sums per product are put
// together first, then joined into the rules that share them, so a change to one piece reaches
// several queries. The rules tie together the receipt's status, its counts, its lines and its
// movements. They only read and don't depend on one another, so they can run in any order, once
// the receipt condition has been filled in.
struct TRegraEntrada
{
    // Points at a string literal, which lives as long as the program, so copies of the rule can
    // share it and nothing has to free it.
    const char* Nome;
    // Gives one row with one number, and 0 means the rule holds. The placeholder stands inside
    // parentheses, so a condition with OR keeps its meaning next to the AND parts, and "1 = 1"
    // checks all receipts. QString::arg replaces a percent sign followed by a digit, so the bare
    // one ending a LIKE pattern survives; a pattern with a digit right after it would not.
    QString Consulta;
};

// Returns a new list by value on each call. A rule added here has to name the receipt table "e"
// and hold the placeholder, since the condition refers to that alias. The movement code is cut
// from position 13 because "Entrada n.: " is 12 characters long and SUBSTR counts from 1, so
// "Entrada n.: 57" gives 57. A change in that prefix's length would need both the position and the
// LIKE patterns changed.
inline std::vector<TRegraEntrada> RegrasEntrada()
{
    using namespace Qt::StringLiterals;
    // Counts of the three stored and the three working tables, per receipt and lot.
    const QString guardadas = u"(SELECT cdEntrada, cdLote, qtEntrada AS qt FROM tbEntradaLote UNION ALL "
                              u"SELECT cdEntrada, cdLote, qtSegregada FROM tbEntradaSegregado UNION ALL "
                              u"SELECT cdEntrada, cdLote, qtDevolvida FROM tbEntradaDevolucao)"_s;
    // The column name qt comes from the first SELECT and the other two line up by position, so the
    // column order must stay the same in all three. UNION ALL keeps equal rows, which matters in
    // the stored twin above: a lot with 5 accepted and 5 segregated sums to 10, where a plain
    // UNION would leave 5. The working rows are only tested for being there, so a row with
    // quantity 0 still breaks the first rule.
    const QString trabalho =
        u"(SELECT cdEntrada, cdLote, qtEntrada AS qt FROM tbEntradaConferenciaLote UNION ALL "
        u"SELECT cdEntrada, cdLote, qtSegregada FROM tbEntradaConferenciaSegregado UNION ALL "
        u"SELECT cdEntrada, cdLote, qtDevolvida FROM tbEntradaConferenciaDevolucao)"_s;
    // The receipt a movement's origin text "Entrada n.: <code>" names.
    const QString entradaDoMovimento = u"CAST(SUBSTR(m.Origem, 13) AS INTEGER)"_s;
    // Sums per receipt and product of one count table.
    const auto soma = [](const char* tabela, const char* coluna) {
        // Both placeholders are filled here, table and column, so the piece carries none into the
        // rule and the receipt condition can't land in it. The product is found through the lot:
        // lots of 10 and 5 of one product give a single row with 15. Grouping before the join
        // keeps one row per line; joined raw, two accepted and two segregated lots would multiply
        // into four rows and double the sums. A product without counts gives no row, which is why
        // the line rule uses LEFT JOIN and reads null as 0.
        return u"(SELECT x.cdEntrada, l.cdProduto, SUM(x.%2) AS qt FROM %1 x JOIN tbLote l "
               u"ON l.CdLote = x.cdLote GROUP BY x.cdEntrada, l.cdProduto)"_s.arg(
                   QString::fromLatin1(tabela), QString::fromLatin1(coluna));
    };
    // A lot with 8 accepted and 2 segregated needs exactly one entry movement of 10; none, two of
    // 5, or one of 8 breaks the rule. Movements out of the area are summed per lot and
    // destination, not per receipt, so only a shortfall counts: 6 segregated with 9 moved passes,
    // with 4 it doesn't. Check type 3 is exempt from the divergence rule, but with stock type 3
    // the last rule compares each note lot with its segregated units, a missing sum being 0.
    // Destination texts must match the stored ones exactly, accents included.
    return {
        {"a finished receipt keeps no working rows",
         u"SELECT COUNT(*) FROM tbEntrada e WHERE e.cdEntradaStatus = 2 AND (%1) AND EXISTS "
         u"(SELECT 1 FROM "_s +
             trabalho + u" w WHERE w.cdEntrada = e.cdEntrada)"_s},
        {"an open receipt has no stored counts",
         u"SELECT COUNT(*) FROM tbEntrada e WHERE e.cdEntradaStatus = 1 AND (%1) AND EXISTS "
         u"(SELECT 1 FROM "_s +
             guardadas + u" g WHERE g.cdEntrada = e.cdEntrada)"_s},
        {"stored counts are above zero",
         u"SELECT COUNT(*) FROM "_s + guardadas +
             u" g JOIN tbEntrada e ON e.cdEntrada = g.cdEntrada WHERE (%1) AND g.qt <= 0"_s},
        {"counted lots belong to products of the receipt's lines",
         u"SELECT COUNT(*) FROM (SELECT cdEntrada, cdLote FROM "_s + guardadas +
             u" g UNION ALL SELECT cdEntrada, cdLote FROM "_s + trabalho +
             u" w) c JOIN tbEntrada e ON e.cdEntrada = c.cdEntrada JOIN tbLote l ON l.CdLote = c.cdLote "
             u"WHERE (%1) AND NOT EXISTS (SELECT 1 FROM tbEntradaProduto p WHERE p.cdEntrada = c.cdEntrada "
             u"AND p.cdProduto = l.cdProduto)"_s},
        {"a finished receipt has its check date and a print status, an open one neither",
         u"SELECT COUNT(*) FROM tbEntrada e WHERE (%1) AND ((e.cdEntradaStatus = 2 AND (e.dtConferencia IS "
         u"NULL OR e.cdImpressaoStatus = 0 OR e.cdSegregadoMotivo = 0)) OR (e.cdEntradaStatus = 1 AND "
         u"e.dtConferencia IS NOT NULL))"_s},
        {"one hand-back row per finished receipt, none for an open one",
         u"SELECT COUNT(*) FROM tbEntrada e LEFT JOIN (SELECT cdEntrada, COUNT(*) AS n FROM "
         u"tbIntegracaoEntradaRetorno GROUP BY cdEntrada) r ON r.cdEntrada = e.cdEntrada WHERE (%1) AND "
         u"((e.cdEntradaStatus = 2 AND COALESCE(r.n, 0) <> 1) OR (e.cdEntradaStatus = 1 AND r.n IS NOT "
         u"NULL))"_s},
        {"each stored lot came in once from outside with all its counted units",
         u"SELECT COUNT(*) FROM (SELECT cdEntrada, cdLote, SUM(qt) AS qt FROM "_s + guardadas +
             u" g GROUP BY cdEntrada, cdLote) t JOIN tbEntrada e ON e.cdEntrada = t.cdEntrada "
             u"LEFT JOIN (SELECT "_s +
             entradaDoMovimento +
             u" AS cdEntrada, m.cdLote, COUNT(*) AS n, SUM(m.qtMovimentada) AS qt FROM tbMovimentacao m "
             u"WHERE m.cdMovimentacaoTipo = 1 AND m.Origem LIKE 'Entrada n.: %' GROUP BY "_s +
             entradaDoMovimento +
             u", m.cdLote) m ON m.cdEntrada = t.cdEntrada AND m.cdLote = t.cdLote WHERE (%1) AND "
             u"e.cdEntradaStatus = 2 AND t.qt > 0 AND (m.n IS NULL OR m.n <> 1 OR m.qt <> t.qt)"_s},
        {"a receipt's entry movements are of its stored lots, from outside, to its type's area",
         u"SELECT COUNT(*) FROM tbMovimentacao m JOIN tbEntrada e ON e.cdEntrada = "_s + entradaDoMovimento +
             u" JOIN tbEntradaTipo tp ON tp.cdEntradaTipo = e.cdEntradaTipo JOIN tbLote l ON l.CdLote = "
             u"m.cdLote LEFT JOIN tbProduto p ON p.cdProduto = l.cdProduto WHERE (%1) AND "
             u"m.cdMovimentacaoTipo = 1 AND m.Origem LIKE 'Entrada n.: %' AND (e.cdEntradaStatus <> 2 OR "
             u"m.cdEnderecoOrigem IS NOT NULL OR NOT EXISTS (SELECT 1 FROM "_s +
             guardadas +
             u" g WHERE g.cdEntrada = e.cdEntrada AND g.cdLote = m.cdLote) OR NOT ("
             u"(tp.cdEstoqueTipo IN (1, 3) AND m.Destino = 'Área de Espera' AND m.cdEnderecoDestino IS NULL) "
             u"OR (tp.cdEstoqueTipo = 2 AND m.Destino = 'Cross Docking' AND m.cdEnderecoDestino IS NULL) "
             u"OR (tp.cdEstoqueTipo = 6 AND m.Destino LIKE 'Picking(Dev Loja) %' AND m.cdEnderecoDestino = "
             u"p.cdEndereco)))"_s},
        {"segregated and returned units of a finished receipt left its area",
         u"SELECT COUNT(*) FROM (SELECT cdEntrada, cdLote, SUM(qtSegregada) AS qt, 'Segregado' AS destino "
         u"FROM tbEntradaSegregado GROUP BY cdEntrada, cdLote UNION ALL SELECT cdEntrada, cdLote, "
         u"SUM(qtDevolvida), 'Devolução' FROM tbEntradaDevolucao GROUP BY cdEntrada, cdLote) s "
         u"JOIN tbEntrada e ON e.cdEntrada = s.cdEntrada WHERE (%1) AND e.cdEntradaStatus = 2 AND s.qt > "
         u"(SELECT COALESCE(SUM(m.qtMovimentada), 0) FROM tbMovimentacao m WHERE m.cdLote = s.cdLote AND "
         u"m.cdMovimentacaoTipo = 3 AND m.Destino = s.destino)"_s},
        {"line sums are the stored counts when finished, the working counts when open",
         u"SELECT COUNT(*) FROM tbEntradaProduto p JOIN tbEntrada e ON e.cdEntrada = p.cdEntrada "
         u"LEFT JOIN "_s +
             soma("tbEntradaLote", "qtEntrada") +
             u" sa ON sa.cdEntrada = p.cdEntrada AND sa.cdProduto = p.cdProduto LEFT JOIN "_s +
             soma("tbEntradaSegregado", "qtSegregada") +
             u" ss ON ss.cdEntrada = p.cdEntrada AND ss.cdProduto = p.cdProduto LEFT JOIN "_s +
             soma("tbEntradaDevolucao", "qtDevolvida") +
             u" sd ON sd.cdEntrada = p.cdEntrada AND sd.cdProduto = p.cdProduto LEFT JOIN "_s +
             soma("tbEntradaConferenciaLote", "qtEntrada") +
             u" wa ON wa.cdEntrada = p.cdEntrada AND wa.cdProduto = p.cdProduto LEFT JOIN "_s +
             soma("tbEntradaConferenciaSegregado", "qtSegregada") +
             u" ws ON ws.cdEntrada = p.cdEntrada AND ws.cdProduto = p.cdProduto LEFT JOIN "_s +
             soma("tbEntradaConferenciaDevolucao", "qtDevolvida") +
             u" wd ON wd.cdEntrada = p.cdEntrada AND wd.cdProduto = p.cdProduto WHERE (%1) AND ("
             u"COALESCE(p.qtEntrada, 0) <> COALESCE(CASE WHEN e.cdEntradaStatus = 2 THEN sa.qt ELSE wa.qt "
             u"END, 0) OR COALESCE(p.qtSegregada, 0) <> COALESCE(CASE WHEN e.cdEntradaStatus = 2 THEN "
             u"ss.qt ELSE ws.qt END, 0) OR COALESCE(p.qtDevolvida, 0) <> COALESCE(CASE WHEN "
             u"e.cdEntradaStatus = 2 THEN sd.qt ELSE wd.qt END, 0))"_s},
        {"a finished receipt of a type without divergence has none",
         u"SELECT COUNT(*) FROM tbEntradaProduto p JOIN tbEntrada e ON e.cdEntrada = p.cdEntrada "
         u"JOIN tbEntradaTipo tp ON tp.cdEntradaTipo = e.cdEntradaTipo WHERE (%1) AND e.cdEntradaStatus = 2 "
         u"AND tp.cdEntradaTipoConferencia <> 3 AND p.qtNotaFiscal <> COALESCE(p.qtEntrada, 0) + "
         u"COALESCE(p.qtSegregada, 0) + COALESCE(p.qtDevolvida, 0)"_s},
        {"a finished receipt to picking holds only products with a picking address",
         u"SELECT COUNT(*) FROM tbEntradaProduto p JOIN tbEntrada e ON e.cdEntrada = p.cdEntrada "
         u"JOIN tbEntradaTipo tp ON tp.cdEntradaTipo = e.cdEntradaTipo JOIN tbProduto pr ON pr.cdProduto = "
         u"p.cdProduto WHERE (%1) AND e.cdEntradaStatus = 2 AND tp.cdEstoqueTipo = 6 AND "
         u"COALESCE(pr.cdEndereco, 0) = 0"_s},
        {"a finished receipt keeps minimum shelf-life rows only of lots it stored as accepted",
         u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima v JOIN tbEntrada e ON e.cdEntrada = v.cdEntrada "
         u"WHERE (%1) AND e.cdEntradaStatus = 2 AND NOT EXISTS (SELECT 1 FROM tbEntradaLote x WHERE "
         u"x.cdEntrada = v.cdEntrada AND x.cdLote = v.cdLote AND x.qtEntrada > 0)"_s},
        {"a finished damage receipt stored its lots as segregated under its own reason",
         u"SELECT COUNT(*) FROM tbEntrada e JOIN tbEntradaTipo tp ON tp.cdEntradaTipo = e.cdEntradaTipo "
         u"WHERE (%1) AND e.cdEntradaStatus = 2 AND tp.cdEntradaTipoConferencia = 3 AND tp.cdEstoqueTipo = 3 "
         u"AND (e.cdSegregadoMotivo IS NULL OR EXISTS (SELECT 1 FROM tbEntradaSegregado s WHERE "
         u"s.cdEntrada = e.cdEntrada AND s.cdSegregadoMotivo <> e.cdSegregadoMotivo) OR EXISTS (SELECT 1 "
         u"FROM tbEntradaProdutoLote n JOIN tbLote l ON l.cdProduto = n.cdProduto AND l.nmLote = n.nmLote "
         u"WHERE n.cdEntrada = e.cdEntrada AND n.qtNotaFiscal <> (SELECT COALESCE(SUM(s.qtSegregada), 0) "
         u"FROM tbEntradaSegregado s WHERE s.cdEntrada = e.cdEntrada AND s.cdLote = l.CdLote)))"_s},
    };
}

} // namespace wmstest
