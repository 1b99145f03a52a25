/*
 * Builds the SQL of the receipt reports and hands back the rows the database returns. Six queries
 * keep the text put together in the constructor and take only values per call, while three get a
 * new text on each call because their optional filters change it. Two levels of the check
 * follow-up share one definition of the lines they look at and of the sums over them, and the
 * movement report takes its month columns from a single table of names. Values meet their
 * placeholders by position, so wherever a filter is optional its text and its value are added
 * together and in the order of the final statement.
 */
#include "stock/uDmEntradaRelatorio.h"

#include "frame/uDmPrincipal.h"
#include "stock/uSqlEntrada.h"

#include <array>

using namespace Qt::StringLiterals;

TdmEntradaRelatorio* dmEntradaRelatorio = nullptr;

namespace {
// Read from dmPrincipal on every call instead of being kept, and already needed while the
// constructor assembles its texts, so dmPrincipal has to exist before this module is created.
const TDialetoSql& dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// The receipt lines the follow-up looks at: those of the open receipts and of the receipts
// finished today (the server's date). A line counts as checked once its receipt is finished,
// or while open when its invoice units are all accounted for; its checked units are those
// accounted for while open and the invoice units once finished.
QString linhasAcompanhadas(const QString& pColunas)
{
    // COALESCE is needed on each term because one null would turn the whole sum null, and the
    // comparison with the invoice units would then never hold. Accepted 10, segregated null and
    // returned 2 give 12.
    const QString contadas = u"(COALESCE(ep.qtEntrada, 0) + COALESCE(ep.qtSegregada, 0) + "
                             u"COALESCE(ep.qtDevolvida, 0))"_s;
    // With 12 invoice units, an open line counted to 10 gives Conferido 0 and qtConferida 10, one
    // counted to 12 gives 1 and 12, and a line of a finished receipt gives 1 and 12 whatever was
    // counted. The text ends inside its WHERE, with the status test in parentheses, so a caller
    // can append a further AND condition that applies to the open and the finished receipts alike.
    return u"SELECT "_s + pColunas +
           u", ep.qtNotaFiscal, CASE WHEN e.cdEntradaStatus = 2 OR ep.qtNotaFiscal = "_s + contadas +
           u" THEN 1 ELSE 0 END AS Conferido, CASE WHEN e.cdEntradaStatus = 2 THEN ep.qtNotaFiscal ELSE "_s +
           contadas +
           u" END AS qtConferida FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
           u"WHERE (e.cdEntradaStatus = 1 OR (e.cdEntradaStatus = 2 AND e.dtConferencia >= "_s +
           dialeto().Hoje() + u"))"_s;
}

// The sums read from the alias x, so a query using them has to give that name to its subquery of
// followed lines. SUM(x.Conferido) works as a count because the flag is 1 or 0.
const QString& somasAcompanhadas()
{
    static const QString texto =
        u"COUNT(*) AS qtItens, SUM(x.Conferido) AS qtItensConferidos, "
        u"SUM(x.qtNotaFiscal) AS qtUnidades, SUM(x.qtConferida) AS qtUnidadesConferidas"_s;
    return texto;
}

// The monthly columns of the in/out movement, per month its inbound (E) and outbound (S) one.
struct TColunasMes
{
    // Column alias in the pivot and in the final result, filled from the inbound units qe.
    QString Entrada;
    // The same for the outbound units qs.
    QString Saida;
};
// The position is the month number less one: colunasPorMes pairs month m with entry m - 1, so
// reordering the entries would put units under the wrong month.
const std::array<TColunasMes, 12>& colunasMes()
{
    static const std::array<TColunasMes, 12> colunas = {{{u"EJaneiro"_s, u"SJaneiro"_s},
                                                         {u"EFevereiro"_s, u"SFevereiro"_s},
                                                         {u"EMarco"_s, u"SMarco"_s},
                                                         {u"EAbril"_s, u"SAbril"_s},
                                                         {u"EMaio"_s, u"SMaio"_s},
                                                         {u"EJunho"_s, u"SJunho"_s},
                                                         {u"EJulho"_s, u"SJulho"_s},
                                                         {u"EAgosto"_s, u"SAgosto"_s},
                                                         {u"ESetembro"_s, u"SSetembro"_s},
                                                         {u"EOutubro"_s, u"SOutubro"_s},
                                                         {u"ENovembro"_s, u"SNovembro"_s},
                                                         {u"EDezembro"_s, u"SDezembro"_s}}};
    return colunas;
}

// The 24 monthly columns of the in/out movement from rows "m" of (cdProduto, mes, qe, qs):
// EJaneiro, SJaneiro ... EDezembro, SDezembro.
QString colunasPorMes()
{
    QString texto;
    for (int m = 1; m <= 12; ++m) {
        // The opening part shared by both columns of the month. For month 3 the pair becomes
        // SUM(CASE WHEN m.mes = 3 THEN m.qe ELSE 0 END) AS EMarco and the same over m.qs AS
        // SMarco.
        const QString quando = u"SUM(CASE WHEN m.mes = "_s + QString::number(m) + u" THEN m."_s;
        const TColunasMes& mes = colunasMes().at(size_t(m - 1));
        // Every column starts with a comma, so the list can only follow a column already written.
        // ELSE 0 makes a month without movement show 0 instead of null.
        texto += u", "_s + quando + u"qe ELSE 0 END) AS "_s + mes.Entrada + u", "_s + quando +
                 u"qs ELSE 0 END) AS "_s + mes.Saida;
    }
    return texto;
}

// The same 24 columns read from the pivot "x".
QString nomesPorMes()
{
    // Walks the same table as colunasPorMes, so the outer names cannot drift from the aliases of
    // the pivot. Here too the text starts with a comma.
    QString texto;
    for (const TColunasMes& mes : colunasMes())
        texto += u", x."_s + mes.Entrada + u", x."_s + mes.Saida;
    return texto;
}
} // namespace

// The supplier level counts distinct receipts because the join repeats a receipt per line; its
// CASE has no ELSE, so open receipts give null and are skipped by the finished count. The supplier
// condition of the second level is appended inside the subquery, before grouping. The third level
// reads the given receipt whatever its status, and its checked units stay the counted ones. The
// divergent-lot filters compare texts with LIKE, and COALESCE turns a null invoice number or date
// into '' so that "%" still matches it. The last three queries receive only the connection here.
TdmEntradaRelatorio::TdmEntradaRelatorio()
    : qryAcompanharConferencia(
          TdmPrincipal::Principal(),
          u"SELECT f.cdFornecedor, f.nmFornecedor, COUNT(DISTINCT x.cdEntrada) AS qtEntradas, "
          u"COUNT(DISTINCT CASE WHEN x.cdEntradaStatus = 2 THEN x.cdEntrada END) AS qtEntradasConferidas, "_s +
              somasAcompanhadas() + u" FROM ("_s +
              linhasAcompanhadas(u"e.cdEntrada, e.cdFornecedor, e.cdEntradaStatus"_s) +
              u") x JOIN tbFornecedor f ON f.cdFornecedor = x.cdFornecedor "
              u"GROUP BY f.cdFornecedor, f.nmFornecedor ORDER BY f.nmFornecedor, f.cdFornecedor"_s),
      qryAcompanharConferenciaFornecedor(
          TdmPrincipal::Principal(),
          u"SELECT x.cdEntrada, x.dtEntrada, x.nrNotaFiscal, x.cdEntradaTipo, t.nmEntradaTipo, "
          u"x.cdEntradaStatus, "
          u"s.nmEntradaStatus, "_s +
              somasAcompanhadas() + u" FROM ("_s +
              linhasAcompanhadas(
                  u"e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.cdEntradaTipo, e.cdEntradaStatus"_s) +
              u" AND e.cdFornecedor = :pCdFornecedor) x JOIN tbEntradaTipo t ON t.cdEntradaTipo = "
              u"x.cdEntradaTipo "
              u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = x.cdEntradaStatus "
              u"GROUP BY x.cdEntrada, x.dtEntrada, x.nrNotaFiscal, x.cdEntradaTipo, t.nmEntradaTipo, "
              u"x.cdEntradaStatus, s.nmEntradaStatus ORDER BY x.dtEntrada, x.cdEntrada"_s),
      qryAcompanharConferenciaPedido(
          TdmPrincipal::Principal(),
          u"SELECT ep.cdProduto, p.nmProduto, ep.qtNotaFiscal AS qtUnidades, (COALESCE(ep.qtEntrada, 0) + "
          u"COALESCE(ep.qtSegregada, 0) + COALESCE(ep.qtDevolvida, 0)) AS qtUnidadesConferidas "
          u"FROM tbEntradaProduto ep JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
          u"WHERE ep.cdEntrada = :pCdEntrada ORDER BY p.nmProduto, ep.cdProduto"_s),
      qryRelatorioLotesDivergentes(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, nmEntradaTipo, nmFornecedor "
          u"FROM vwEntradaLotesDivergentes WHERE "_s +
              dialeto().ComoTexto(u"cdEntrada"_s) + u" LIKE :pCdEntrada AND "_s +
              dialeto().ComoTexto(u"cdEntradaTipo"_s) + u" LIKE :pCdEntradaTipo AND "_s +
              dialeto().ComoTexto(u"cdFornecedor"_s) + u" LIKE :pCdFornecedor AND "_s +
              dialeto().ComoTexto(u"cdProduto"_s) +
              u" LIKE :pCdProduto AND COALESCE(nrNotaFiscal, '') LIKE :pNrNotaFiscal AND COALESCE("_s +
              dialeto().DataComoTexto(u"dtEntrada"_s) + u", '') LIKE :pDtEntrada AND COALESCE("_s +
              dialeto().DataComoTexto(u"dtNotaFiscal"_s) +
              u", '') LIKE :pDtNotaFiscal ORDER BY dtEntrada DESC, cdEntrada DESC"_s),
      qryRelatorioLotesDivergentesProdutos(TdmPrincipal::Principal(),
                                           u"SELECT DISTINCT cdProduto, nmProduto, nmEndereco "
                                           u"FROM vwEntradaLotesDivergentes WHERE cdEntrada = :pCdEntrada "
                                           u"ORDER BY nmProduto, cdProduto"_s),
      qryRelatorioLotesDivergentesLotes(TdmPrincipal::Principal(),
                                        u"SELECT DISTINCT cdProduto, nmLote, qtNotaFiscal, qtRecebida "
                                        u"FROM vwEntradaLotesDivergentes WHERE cdEntrada = :pCdEntrada "
                                        u"ORDER BY cdProduto, nmLote"_s),
      qryRelatorioEntradaPorProduto(TdmPrincipal::Principal()), qryValidadeMinima(TdmPrincipal::Principal()),
      QryAnaliseMovEntradaSaida(TdmPrincipal::Principal())
{
}

TDataPacket TdmEntradaRelatorio::RelatorioLotesDivergentes(const TFiltroDivergentes& f)
{
    // The values follow the placeholders of the statement, not the field order of the filter: both
    // dates come last. The added % matches the end of the invoice number, so 123 also finds
    // 000123, and a filter of "%" still matches everything.
    return qryRelatorioLotesDivergentes.Listar({f.Codigo, f.Tipo, f.Fornecedor, f.Produto,
                                                QString(u'%' + f.NotaFiscal), f.DataEntrada,
                                                f.DataNotaFiscal});
}

// Runs in two stages, lin for the receipt lines and res for their lots, so that figures per line
// are settled before a line is repeated for its lots.
TDataPacket TdmEntradaRelatorio::RelatorioEntradaPorProduto(const TFiltroPorProduto& f)
{
    // lin: the lines of the period's receipts of the product filter, with the product's line
    // count and invoice units. Each line meets the lots of its product (one name per lot) that
    // the receipt stored with units above 0 as accepted, segregated or returned, and that
    // match the lot filter; a line meeting none stands once with no lot.
    QVariantList valores{f.DataInicial, f.DataFinal.addDays(1)};
    // The period ends before the day after DataFinal, so receipts at any hour of the last day are
    // included: up to 31 January means before 1 February. The two window totals are computed here,
    // ahead of the lot join, because afterwards a line with three lots would be counted three
    // times.
    QString linhas =
        u"SELECT e.cdEntrada, e.dtEntrada, t.nmEntradaTipo, s.nmEntradaStatus, e.nrNotaFiscal, "
        u"fo.nmFornecedor, ep.cdProduto, p.nmProduto, ep.qtNotaFiscal, "
        u"COUNT(*) OVER (PARTITION BY ep.cdProduto) AS ttlEntradas, "
        u"SUM(ep.qtNotaFiscal) OVER (PARTITION BY ep.cdProduto) AS ttlNotaFiscal FROM tbEntrada e "
        u"JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
        u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = e.cdEntradaStatus "
        u"JOIN tbFornecedor fo ON fo.cdFornecedor = e.cdFornecedor "
        u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
        u"WHERE e.dtEntrada >= :pDataInicial AND e.dtEntrada < :pDataFinalSeguinte"_s;
    // Comes before the lot filter because lin stands first in the final statement and the values
    // go by position.
    sqlentrada::FiltrarCodigo(linhas, valores, u"ep.cdProduto"_s, f.Produto, u"pCdProduto"_s);
    // The units of one stored table for the line's receipt and the lot.
    const auto armazenadas = [](const QString& tabela, const QString& quantidade) -> QString {
        // Starts at FROM so that the same text serves both the EXISTS tests and the SUM
        // subqueries. It relies on the aliases lin and l of the surrounding query; for a line
        // without a lot l.CdLote is null, nothing matches and the sum is null, which the final
        // SELECT turns into 0.
        return u"FROM "_s + tabela +
               u" a WHERE a.cdEntrada = lin.cdEntrada AND a.cdLote = l.CdLote AND a."_s + quantidade +
               u" > 0"_s;
    };
    // The lot conditions are all added to the ON of this LEFT JOIN. In a WHERE they would remove
    // the lines that meet no lot.
    QString lotes = u"LEFT JOIN tbLote l ON l.cdProduto = lin.cdProduto"_s;
    sqlentrada::FiltrarCodigo(lotes, valores, u"l.CdLote"_s, f.Lote, u"pCdLote"_s);
    lotes += u" AND (EXISTS (SELECT 1 "_s + armazenadas(u"tbEntradaLote"_s, u"qtEntrada"_s) +
             u") OR EXISTS (SELECT 1 "_s + armazenadas(u"tbEntradaSegregado"_s, u"qtSegregada"_s) +
             u") OR EXISTS (SELECT 1 "_s + armazenadas(u"tbEntradaDevolucao"_s, u"qtDevolvida"_s) + u"))"_s;
    // Take a product with two lines of 10 and 20 invoice units, the first stored as lots of 6 and
    // 4 accepted units, the second with none. Three rows come out, all with ttlEntradas 2,
    // ttlNotaFiscal 30 and ttlEntrada 10. qtNotaFiscal is repeated on each lot row, so adding it
    // up over the rows would give 40. A lot filter narrows the accepted, segregated and returned
    // totals, but not the invoice totals taken from lin.
    const QString sql =
        u"WITH lin AS ("_s + linhas + u"), res AS (SELECT lin.*, l.nmLote, (SELECT SUM(a.qtEntrada) "_s +
        armazenadas(u"tbEntradaLote"_s, u"qtEntrada"_s) + u") AS qtE, (SELECT SUM(a.qtSegregada) "_s +
        armazenadas(u"tbEntradaSegregado"_s, u"qtSegregada"_s) + u") AS qtS, (SELECT SUM(a.qtDevolvida) "_s +
        armazenadas(u"tbEntradaDevolucao"_s, u"qtDevolvida"_s) + u") AS qtD FROM lin "_s + lotes +
        u") SELECT cdEntrada, dtEntrada, nmEntradaTipo, nmEntradaStatus, nrNotaFiscal, nmFornecedor, "
        u"cdProduto, "
        u"nmProduto, qtNotaFiscal, ttlEntradas, ttlNotaFiscal, COALESCE(nmLote, '') AS nmLote, "
        u"COALESCE(qtE, 0) AS qtEntrada, COALESCE(qtS, 0) AS qtSegregada, COALESCE(qtD, 0) AS qtDevolvida, "
        u"SUM(COALESCE(qtE, 0)) OVER (PARTITION BY cdProduto) AS ttlEntrada, "
        u"SUM(COALESCE(qtS, 0)) OVER (PARTITION BY cdProduto) AS ttlSegregado, "
        u"SUM(COALESCE(qtD, 0)) OVER (PARTITION BY cdProduto) AS ttlDevolvido FROM res "
        u"ORDER BY cdProduto, dtEntrada, cdEntrada, COALESCE(nmLote, '')"_s;
    qryRelatorioEntradaPorProduto.setSQL(sql);
    return qryRelatorioEntradaPorProduto.Listar(valores);
}

TDataPacket TdmEntradaRelatorio::RelatorioValidadeMinima(const TFiltroValidade& f)
{
    const TDialetoSql& d = dialeto();
    // The parentheses keep the subtraction whole when the year difference is multiplied by 12. An
    // expiry in January 2025 against a minimum in November 2024 gives 1 * 12 + (1 - 11) = 2
    // months; an expiry before the minimum gives a negative number. Days are ignored, so 31
    // January to 1 February counts as one month.
    const auto diferenca = [&](TParteData parte) -> QString {
        return u"("_s + d.ParteData(parte, u"vm.dtVencimento"_s) + u" - "_s +
               d.ParteData(parte, u"vm.dtValidadeMinima"_s) + u')';
    };
    QVariantList valores{f.DataInicial, f.DataFinal.addDays(1)};
    // Conferente is the user of the stored lot row and Responsavel the user of the
    // minimum-shelf-life row. Since tbEntradaLote is joined by receipt and lot only, a lot stored
    // under two users gives two rows. The inner joins leave out a lot that has no stored row.
    QString sql =
        u"SELECT e.cdEntrada, e.dtEntrada, t.nmEntradaTipo, e.nrNotaFiscal, fo.nmFornecedor, l.cdProduto, "
        u"p.nmProduto, l.nmLote, vm.dtVencimento, vm.dtValidadeMinima, "_s +
        diferenca(TParteData::Ano) + u" * 12 + "_s + diferenca(TParteData::Mes) +
        u" AS Meses, uc.nmUsuario AS Conferente, ur.nmUsuario AS Responsavel "
        u"FROM tbEntradaLoteValidadeMinima vm JOIN tbEntrada e ON e.cdEntrada = vm.cdEntrada "
        u"JOIN tbEntradaLote el ON el.cdEntrada = vm.cdEntrada AND el.cdLote = vm.cdLote "
        u"JOIN tbLote l ON l.CdLote = vm.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
        u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"JOIN tbFornecedor fo ON fo.cdFornecedor = e.cdFornecedor "
        u"JOIN tbUsuario uc ON uc.cdUsuario = el.cdUsuario JOIN tbUsuario ur ON ur.cdUsuario = vm.cdUsuario "
        u"WHERE e.cdEntradaStatus = 2 AND e.dtEntrada >= :pDataInicial "
        u"AND e.dtEntrada < :pDataFinalSeguinte"_s;
    // The filters are added in the order their conditions appear in the text, which keeps the
    // values aligned with the placeholders.
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdEntrada"_s, f.Codigo, u"pCdEntrada"_s);
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdEntradaTipo"_s, f.Tipo, u"pCdEntradaTipo"_s);
    // The condition is left out for "%" because LIKE is never true for a null, so even that
    // pattern would drop receipts without an invoice number.
    if (f.NotaFiscal != u"%"_s) {
        sql += u" AND e.nrNotaFiscal LIKE :pNrNotaFiscal"_s;
        valores << f.NotaFiscal;
    }
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdFornecedor"_s, f.Fornecedor, u"pCdFornecedor"_s);
    sqlentrada::FiltrarCodigo(sql, valores, u"l.cdProduto"_s, f.Produto, u"pCdProduto"_s);
    sql += u" ORDER BY e.dtEntrada, e.cdEntrada, l.nmLote, uc.nmUsuario"_s;
    qryValidadeMinima.setSQL(sql);
    return qryValidadeMinima.Listar(valores);
}

TDataPacket TdmEntradaRelatorio::AnaliseMovimentacaoEntrSaida(int pAno, qint64 pProduto, int pSetor,
                                                              int pFabricante)
{
    // m: inbound units per product and month of the check, and outbound units per product and
    // month of the order (the month read once per receipt and per order); pivoted per product,
    // then the product's data.
    const TDialetoSql& d = dialeto();
    const QDate inicio(pAno, 1, 1);
    // The year is a half-open range: 2024 runs from 1 January 2024 to before 1 January 2025, so
    // the hours of 31 December are kept.
    QVariantList valores{inicio, inicio.addYears(1)};
    // A receipt not yet checked has no dtConferencia and fails the range test. The constant 0 AS
    // qs gives both halves of the union the same four columns.
    QString entradas =
        u"SELECT ep.cdProduto, o.mes, SUM(COALESCE(ep.qtEntrada, 0)) AS qe, 0 AS qs FROM "
        u"(SELECT e.cdEntrada, "_s +
        d.ParteData(TParteData::Mes, u"e.dtConferencia"_s) +
        u" AS mes FROM tbEntrada e WHERE e.dtConferencia >= :pInicioEntrada "
        u"AND e.dtConferencia < :pFimEntrada) o JOIN tbEntradaProduto ep ON ep.cdEntrada = o.cdEntrada"_s;
    // The period test sits inside the subquery o, so this condition opens the WHERE of the outer
    // SELECT instead of continuing one.
    if (pProduto != 0) {
        entradas += u" WHERE ep.cdProduto = :pCdProdutoEntrada"_s;
        valores << pProduto;
    }
    entradas += u" GROUP BY ep.cdProduto, o.mes"_s;
    // The outbound half has placeholders of its own and its values follow those of the inbound
    // half. For product 7 the list is start, end, 7, start, end, 7, then the sector and the
    // manufacturer when given.
    valores << inicio << inicio.addYears(1);
    QString saidas =
        u"SELECT vp.cdProduto, o.mes, 0 AS qe, SUM(vp.QtAtendida) AS qs FROM (SELECT s.cdSaida, "_s +
        d.ParteData(TParteData::Mes, u"s.dtSaida"_s) +
        u" AS mes FROM tbSaida s WHERE s.dtSaida >= :pInicioSaida AND s.dtSaida < :pFimSaida) o "
        u"JOIN tbSaidaVolume v ON v.cdSaida = o.cdSaida "
        u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume"_s;
    if (pProduto != 0) {
        saidas += u" WHERE vp.cdProduto = :pCdProdutoSaida"_s;
        valores << pProduto;
    }
    saidas += u" GROUP BY vp.cdProduto, o.mes"_s;
    // Inbound 50 and outbound 20 of one product in March arrive as two rows of m, (3, 50, 0) and
    // (3, 0, 20), and fold into one row with EMarco 50 and SMarco 20. A product without movement
    // in the year has no row in m and is absent from the result. WHERE 1 = 1 lets either optional
    // filter start with AND.
    QString sql =
        u"SELECT x.CdProduto, p.nmProduto AS NmProduto, p.Embalagem, p.Altura, p.Largura, "
        u"p.Comprimento, p.Volume, p.Peso AS \"Peso(g)\", p.nmFabricante, p.nmEnderecoSetor AS Setor"_s +
        nomesPorMes() + u" FROM (SELECT m.cdProduto AS CdProduto"_s + colunasPorMes() + u" FROM ("_s +
        entradas + u" UNION ALL "_s + saidas +
        u") m GROUP BY m.cdProduto) x JOIN vwProduto p ON p.cdProduto = x.CdProduto WHERE 1 = 1"_s;
    // Sector and manufacturer are columns of vwProduto, so they are filtered after the pivot,
    // unlike the product, which already limits both halves of the union.
    if (pSetor != 0) {
        sql += u" AND p.cdEnderecoSetor = :pCdEnderecoSetor"_s;
        valores << pSetor;
    }
    if (pFabricante != 0) {
        sql += u" AND p.cdFabricante = :pCdFabricante"_s;
        valores << pFabricante;
    }
    sql += u" ORDER BY p.nmProduto, x.CdProduto"_s;
    QryAnaliseMovEntradaSaida.setSQL(sql);
    return QryAnaliseMovEntradaSaida.Listar(valores);
}
