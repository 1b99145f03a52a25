/*
 * Builds the SQL of the outbound follow-up reports once, in the constructor, and runs it with
 * named values on each call. The anonymous helpers return SQL fragments that several statements
 * share, so that related reports count by the same rules. The check follow-up descends from route
 * to client to order to volume, each level taking a code shown by the level above; the other
 * reports stand alone. The statements only read. TdmPrincipal's main connection must exist before
 * the object is built, because the queries and the dialect come from it.
 */
#include "outbound/uDmSaidaAcompanhamento.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uDialetoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <utility>

using namespace Qt::StringLiterals;

TdmSaidaAcompanhamento* dmSaidaAcompanhamento = nullptr;

namespace {
using TValoresNomeados = std::initializer_list<std::pair<const char16_t*, QVariant>>;

// Runs the query with its markers set by name (a name may stand at several places).
TDataPacket listar(TQuery& pQuery, TValoresNomeados pValores)
{
    // The pairs live in the caller's braces until the full call ends, so passing the list by value
    // copies no data. Each name is read up to its terminating zero and must match a marker without
    // the colon: u"pInicio" fills :pInicio. A marker added to a statement needs its pair in the
    // method that runs it.
    for (const auto& [nome, valor] : pValores)
        pQuery.ParamByName(QString::fromUtf16(nome), valor);
    return pQuery.Listar();
}

// A date or date-time expression as "dd-MM-yyyy" text.
QString diaMesAno(const TDialetoSql& d, const QString& pExpr)
{
    // 5 March 2024 becomes "05-03-2024" on both branches; a backend other than SQLite takes the
    // to_char form. The cast lets a date and a date-time column share one format mask. The result
    // is for display: as text it sorts by day first, so a query must order by the raw date.
    if (d.Backend() == TBackend::SQLite)
        return u"strftime('%d-%m-%Y', "_s + pExpr + u')';
    return u"to_char(CAST("_s + pExpr + u" AS TIMESTAMP), 'DD-MM-YYYY')"_s;
}

// pParte / pTodo × 100 with two decimals, as a floating-point column (0 when pTodo is 0).
QString percentual(const TDialetoSql& d, const QString& pParte, const QString& pTodo)
{
    // Multiplying by 100.0 first makes the division a decimal one: 3 of 8 gives 37.5, where 3 / 8
    // on integers would give 0. A null pTodo also falls to the ELSE and gives 0. Both arguments
    // are pasted in as text without parentheses, and pTodo twice, so pass plain columns rather
    // than sums or subqueries.
    const QString conta =
        u"CASE WHEN "_s + pTodo + u" > 0 THEN 100.0 * "_s + pParte + u" / "_s + pTodo + u" ELSE 0 END"_s;
    // The cast stands outside the rounding, so the column type does not depend on what the
    // dialect's rounding returns.
    return u"CAST("_s + d.Arredondar(conta, 2) + u" AS DOUBLE PRECISION)"_s;
}

// The sector code of a product's picking address as text ("" without address), for LIKE.
QString setorDoProduto(const TDialetoSql& d, const QString& pProduto)
{
    // The COALESCE matters for the filter: '' LIKE '%' is true but NULL LIKE '%' is not, so a
    // product without address passes when any sector is wanted and fails when one is named.
    // pProduto is placed inside the subquery and refers to a table of the outer statement; the
    // aliases zsp and zse are unusual so that they do not capture an outer one.
    return u"COALESCE((SELECT "_s + d.ComoTexto(u"zse.CdEnderecoSetor"_s) +
           u" FROM tbProduto zsp JOIN TbEndereco zse ON zse.CdEndereco = zsp.cdEndereco "
           u"WHERE zsp.cdProduto = "_s +
           pProduto + u"), '')"_s;
}

// The conference follow-up's volume base, per order and per client: the volumes at status 8
// or below of the orders dated in the period that have a lot line of a product of the sector;
// units = requested units of all their lot lines, checked units = the same at 6, 7 or 8, else
// the units counted so far in the running check. pFiltro narrows the orders (s, client c).
QString baseConferencia(const TDialetoSql& d, const QString& pFiltro)
{
    // Four steps: vb has one row per volume, vc keeps those of the sector, so sums per order and
    // cl per client. The sector is a flag tested after grouping, not a WHERE on the lines, so the
    // other sectors' lines still count: lines of 10 units in the sector and 5 outside give 15. One
    // pending volume makes its order pending, and one pending order its client: volumes at 6, 7
    // and 3 give 2 of 3 volumes checked and 0 of 1 orders. pFiltro follows :pFim directly, so it
    // must begin with " AND".
    return u"WITH vb AS (SELECT v.cdVolume, v.cdSaida, s.cdCliente, v.cdVolumeStatus, "
           u"SUM(l.qtSolicitada) AS qtUnidades, "
           u"MAX(CASE WHEN "_s +
           setorDoProduto(d, u"lo.cdProduto"_s) +
           u" LIKE :pSetor THEN 1 ELSE 0 END) AS DoSetor "
           u"FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
           u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <= "_s +
           CodigoSql(StatusVolume::Carregado) +
           u" "
           u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume JOIN tbLote lo ON lo.CdLote = l.cdLote "
           u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim"_s +
           pFiltro +
           u" GROUP BY v.cdVolume, v.cdSaida, s.cdCliente, v.cdVolumeStatus), "
           u"vc AS (SELECT vb.cdVolume, vb.cdSaida, vb.cdCliente, vb.qtUnidades, "
           u"CASE WHEN vb.cdVolumeStatus >= "_s +
           CodigoSql(StatusVolume::Conferido) +
           u" THEN vb.qtUnidades ELSE COALESCE((SELECT SUM(cf.qtConferida) "
           u"FROM tbSaidaVolumeConferencia cf WHERE cf.cdVolume = vb.cdVolume), 0) END AS qtConferidas, "
           u"CASE WHEN vb.cdVolumeStatus >= "_s +
           CodigoSql(StatusVolume::Conferido) +
           u" THEN 0 ELSE 1 END AS Pendente FROM vb WHERE vb.DoSetor = 1), "
           u"so AS (SELECT vc.cdSaida, vc.cdCliente, COUNT(*) AS qtVolumes, SUM(1 - vc.Pendente) AS "
           u"qtVolumesConferidos, SUM(vc.qtUnidades) AS qtUnidades, SUM(vc.qtConferidas) AS "
           u"qtUnidadesConferidas, "
           u"MAX(vc.Pendente) AS Pendente FROM vc GROUP BY vc.cdSaida, vc.cdCliente), "
           u"cl AS (SELECT so.cdCliente, COUNT(*) AS qtSaidas, SUM(1 - so.Pendente) AS qtSaidasConferidas, "
           u"SUM(so.qtVolumes) AS qtVolumes, SUM(so.qtVolumesConferidos) AS qtVolumesConferidos, "
           u"SUM(so.qtUnidades) AS qtUnidades, SUM(so.qtUnidadesConferidas) AS qtUnidadesConferidas, "
           u"MAX(so.Pendente) AS Pendente FROM so GROUP BY so.cdCliente) "_s;
}

// The orders of the service analysis (sa) with their requested units and the attended units
// of their lot lines in volumes at status 7 to 10, each summed through the order's key.
QString saidasAtendimento(const TDialetoSql& d)
{
    // The two sums are separate subqueries because joining both tables would multiply them: 2
    // product lines and 3 lot lines would make 6 rows. MATERIALIZED has sa computed once, so that
    // the percentage, which names its columns repeatedly, does not run the subqueries again. A 0
    // turns off the client, type, status and final route filters. A client without route counts as
    // route 0, so it appears only when the initial route is 0 or less.
    return u"WITH sa AS MATERIALIZED (SELECT s.cdSaida AS CdSaida, s.cdCliente AS CdCliente, c.nmCliente AS NmCliente, "_s +
           diaMesAno(d, u"s.dtSaida"_s) +
           u" AS DtSaida, st.nmSaidaStatus, s.dtSaida AS Ordem, "
           u"COALESCE((SELECT SUM(sp.qtSolicitada) FROM tbSaidaProduto sp WHERE sp.cdSaida = s.cdSaida), 0) "
           u"AS QtSolicitada, "
           u"COALESCE((SELECT SUM(l.qtAtendida) FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l "
           u"ON l.cdVolume = v.cdVolume WHERE v.cdSaida = s.cdSaida AND v.cdVolumeStatus BETWEEN "_s +
           CodigoSql(StatusVolume::EmExpedicao) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
           u"), "
           u"0) "
           u"AS QtAtendida "
           u"FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
           u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus "
           u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim AND (:pCliente = 0 OR s.cdCliente = :pCliente) "
           u"AND (:pTipo = 0 OR s.cdSaidaTipo = :pTipo) AND (:pStatus = 0 OR s.cdSaidaStatus = :pStatus) "
           u"AND COALESCE(c.cdRota, 0) >= :pRotaInicial "
           u"AND (:pRotaFinal = 0 OR COALESCE(c.cdRota, 0) <= :pRotaFinal)) "_s;
}

// The service analysis's columns of sa.
QString colunasAtendimento(const TDialetoSql& d)
{
    // Used by both service statements so that their common columns stay the same. It needs sa in
    // the FROM. Ordem is left out because it serves only the sorting.
    return u"sa.CdSaida, sa.CdCliente, sa.NmCliente, sa.DtSaida, sa.nmSaidaStatus, sa.QtSolicitada, "
           u"sa.QtAtendida, "_s +
           percentual(d, u"sa.QtAtendida"_s, u"sa.QtSolicitada"_s) + u" AS PercAtendimento"_s;
}
} // namespace

// The queries share one connection, taken here from TdmPrincipal::Principal(). After the body has
// run the texts stay fixed, and the methods change only the bound values.
TdmSaidaAcompanhamento::TdmSaidaAcompanhamento()
    : qryConferenciaRotas(TdmPrincipal::Principal()), qryConferenciaClientes(TdmPrincipal::Principal()),
      qryConferenciaSaidas(TdmPrincipal::Principal()), qryConferenciaVolumes(TdmPrincipal::Principal()),
      qryAnalisePorCliente(TdmPrincipal::Principal()), qryAnalisePorClienteSaida(TdmPrincipal::Principal()),
      qrySaidaMovimentacao(TdmPrincipal::Principal()), qrySaidasLote(TdmPrincipal::Principal()),
      qrySaidaPorProduto(TdmPrincipal::Principal()), qryVolumeStatus(TdmPrincipal::Principal()),
      qryAtendimentoCrossDocking(TdmPrincipal::Principal())
{
    // One query's dialect serves for the whole constructor because the others are built on the
    // same connection. The fragments that differ between databases are settled here, once, rather
    // than on each call.
    const TDialetoSql& d = qryConferenciaRotas.Conexao().Dialeto();

    // A client without route is counted under route 0.
    qryConferenciaRotas.setSQL(
        baseConferencia(d, {}) +
        u"SELECT COALESCE(c.cdRota, 0) AS cdRota, COALESCE(r.nmRota, '') AS nmRota, COUNT(*) AS qtClientes, "
        u"SUM(1 - cl.Pendente) AS qtClientesConferidos, SUM(cl.qtSaidas) AS qtSaidas, "
        u"SUM(cl.qtSaidasConferidas) AS qtSaidasConferidas, SUM(cl.qtVolumes) AS qtVolumes, "
        u"SUM(cl.qtVolumesConferidos) AS qtVolumesConferidos, SUM(cl.qtUnidades) AS qtUnidades, "
        u"SUM(cl.qtUnidadesConferidas) AS qtUnidadesConferidas "
        u"FROM cl JOIN tbCliente c ON c.cdCliente = cl.cdCliente LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
        u"GROUP BY COALESCE(c.cdRota, 0), COALESCE(r.nmRota, '') ORDER BY 1"_s);

    // The COALESCE repeats the grouping of the route list, so opening its route 0 finds the
    // clients counted there; a plain c.cdRota = 0 would miss those whose route is null. The client
    // code in the ORDER BY fixes the order of clients with the same name.
    qryConferenciaClientes.setSQL(
        baseConferencia(d, u" AND COALESCE(c.cdRota, 0) = :pRota"_s) +
        u"SELECT cl.cdCliente, c.nmCliente, cl.qtSaidas, cl.qtSaidasConferidas, cl.qtVolumes, "
        u"cl.qtVolumesConferidos, cl.qtUnidades, cl.qtUnidadesConferidas "
        u"FROM cl JOIN tbCliente c ON c.cdCliente = cl.cdCliente ORDER BY c.nmCliente, cl.cdCliente"_s);

    // Reads so, the step with one row per order, and joins the order again for its date, document
    // and type. This s is separate from the s inside the first step, which pFiltro narrows to the
    // client.
    qryConferenciaSaidas.setSQL(
        baseConferencia(d, u" AND s.cdCliente = :pCliente"_s) +
        u"SELECT so.cdSaida, s.dtSaida, s.nrDocumento, t.nmSaidaTipo, so.qtVolumes, so.qtVolumesConferidos, "
        u"so.qtUnidades, so.qtUnidadesConferidas FROM so JOIN tbSaida s ON s.cdSaida = so.cdSaida "
        u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo ORDER BY s.dtSaida, so.cdSaida"_s);

    // Works from the order alone, without the shared base: neither period nor sector applies, and
    // a volume without lot lines appears with 0 units. The list can therefore hold more volumes
    // than the order's row counted for one sector. A volume of 12 units at status 3 with 5 counted
    // gives 12, 5 and Pendente 1; at status 6 it gives 12, 12 and 0. MAX picks one sector name,
    // the last alphabetically, when the products come from several; it is null when none has an
    // address.
    qryConferenciaVolumes.setSQL(
        u"SELECT v.cdVolume, v.nrVolume, ct.nmCaixaTipo, vs.nmVolumeStatus, "
        u"(SELECT MAX(es.NmEnderecoSetor) FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = "
        u"vp.cdProduto JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco JOIN TbEnderecoSetor es "
        u"ON es.CdEnderecoSetor = e.CdEnderecoSetor WHERE vp.cdVolume = v.cdVolume) AS nmEnderecoSetor, "
        u"CASE WHEN v.cdVolumeStatus >= "_s +
        CodigoSql(StatusVolume::Conferido) +
        u" THEN 0 ELSE 1 END AS Pendente, "
        u"COALESCE((SELECT SUM(l.qtSolicitada) FROM tbSaidaVolumeLote l WHERE l.cdVolume = v.cdVolume), 0) "
        u"AS qtUnidades, "
        u"CASE WHEN v.cdVolumeStatus >= "_s +
        CodigoSql(StatusVolume::Conferido) +
        u" THEN COALESCE((SELECT SUM(l.qtSolicitada) FROM tbSaidaVolumeLote l "
        u"WHERE l.cdVolume = v.cdVolume), 0) ELSE COALESCE((SELECT SUM(cf.qtConferida) "
        u"FROM tbSaidaVolumeConferencia cf WHERE cf.cdVolume = v.cdVolume), 0) END AS qtUnidadesConferidas "
        u"FROM tbSaidaVolume v JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
        u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
        u"WHERE v.cdSaida = :pSaida AND v.cdVolumeStatus <= "_s +
        CodigoSql(StatusVolume::Carregado) + u" ORDER BY v.nrVolume"_s);

    // The same rows for one order: the order's own key leads instead of the period.
    const QString analise =
        u"SELECT s.cdCliente AS CdCliente, c.nmCliente AS NmCliente, s.cdSaida AS CdSaida, s.dtSaida AS "
        u"DtSaida, "
        u"t.nmSaidaTipo AS NmSaidaTipo, st.nmSaidaStatus AS NmSaidaStatus, s.cdCarga AS CdCarga, "
        u"c.cdRota AS CdRota, r.nmRota AS NmRota, v.cdVolume AS CdVolume, v.nrVolume AS NrVolume, "
        u"ct.nmCaixaTipo AS NmCaixaTipo, v.cdVolumeStatus AS CdVolumeStatus, vs.nmVolumeStatus AS "
        u"NmVolumeStatus "
        u"FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente LEFT JOIN tbRota r ON r.cdRota = "
        u"c.cdRota "
        u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
        u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus "
        u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = "
        u"v.cdCaixaTipo "
        u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
        u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim"_s;
    // Kept apart so that an extra condition can go between the period and these filters. The codes
    // are compared as text with LIKE: "%" takes any, while "1" matches 1 and not 11. Unlike the
    // service analysis, a final route of 0 is not open here: BETWEEN 0 AND 0 leaves only route 0.
    // EXISTS tests the ordered products without adding rows, so the result stays at one row per
    // volume, and an order that passes shows its volumes from other sectors too.
    const QString analiseResto =
        u" AND COALESCE(c.cdRota, 0) BETWEEN :pRotaInicial AND :pRotaFinal "
        u"AND "_s +
        d.ComoTexto(u"s.cdSaidaTipo"_s) + u" LIKE :pTipo AND "_s + d.ComoTexto(u"s.cdSaidaStatus"_s) +
        u" LIKE :pStatus AND "_s + d.ComoTexto(u"s.cdCliente"_s) +
        u" LIKE :pCliente "
        u"AND EXISTS (SELECT 1 FROM tbSaidaProduto sp WHERE sp.cdSaida = s.cdSaida AND "_s +
        setorDoProduto(d, u"sp.cdProduto"_s) +
        u" LIKE :pSetor) "
        u"ORDER BY c.nmCliente, s.dtSaida, s.cdSaida, v.nrVolume"_s;
    qryAnalisePorCliente.setSQL(analise + analiseResto);
    // The order code is added to the other conditions and replaces none: an order dated outside
    // the period, or failing another filter, gives no row.
    qryAnalisePorClienteSaida.setSQL(analise + u" AND s.cdSaida = :pSaida"_s + analiseResto);

    // Sorts by Ordem, the raw date, because DtSaida is text: "02-01-2025" would come before
    // "31-12-2024".
    qrySaidaMovimentacao.setSQL(saidasAtendimento(d) + u"SELECT "_s + colunasAtendimento(d) +
                                u" FROM sa ORDER BY sa.Ordem, sa.CdCliente, sa.CdSaida"_s);

    // One row per lot that the order's volumes at 7 to 10 attended; an order without any keeps
    // one row whose lot columns are empty. The unary plus keeps SQLite from reading the volumes
    // through their status index (most volumes of a year are at 7 to 10): the orders of the
    // period lead, and their volumes are read through the order.
    qrySaidasLote.setSQL(
        saidasAtendimento(d) +
        u", lt AS (SELECT v.cdSaida, lo.cdProduto, lo.nmLote, SUM(l.qtAtendida) AS QtdLote FROM tbSaida ls "
        u"JOIN tbSaidaVolume v ON v.cdSaida = ls.cdSaida AND +v.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::EmExpedicao) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
        u" "
        u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume AND l.qtAtendida > 0 "
        u"JOIN tbLote lo ON lo.CdLote = l.cdLote WHERE ls.dtSaida BETWEEN :pInicio AND :pFim "
        u"GROUP BY v.cdSaida, lo.cdProduto, lo.nmLote) "
        u"SELECT "_s +
        colunasAtendimento(d) +
        u", lt.cdProduto AS CdProduto, p.nmProduto AS NmProduto, "
        u"es.NmEnderecoSetor AS nmEnderecoSetor, lt.nmLote AS NmLote, lt.QtdLote "
        u"FROM sa LEFT JOIN lt ON lt.cdSaida = sa.CdSaida LEFT JOIN tbProduto p ON p.cdProduto = "
        u"lt.cdProduto "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor es ON es.CdEnderecoSetor = e.CdEnderecoSetor "
        u"ORDER BY sa.Ordem, sa.CdCliente, sa.CdSaida, p.nmProduto, lt.nmLote"_s);

    // ps holds the orders with the product, pv their volume lots. The product, period and lot
    // narrow differently: an order without the wanted lot, or a cancelled one, stays in ps with
    // empty volume columns and still counts in ttlSaida and ttlSolicitado. The totals are read
    // from ps and pv rather than from the join, so repeated rows do not inflate them: orders of 10
    // and 4 units, the first in 3 lots, give 4 rows, each with ttlSaida 2 and ttlSolicitado 14.
    // ttlVolume counts the rows of pv, one per volume and lot line.
    qrySaidaPorProduto.setSQL(
        u"WITH ps AS (SELECT s.cdSaida, s.dtSaida, s.cdCliente, c.nmCliente, sp.qtSolicitada, "
        u"s.cdSaidaStatus "
        u"FROM tbSaida s JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida AND sp.cdProduto = :pProduto "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente WHERE s.dtSaida BETWEEN :pInicio AND :pFim), "
        u"pv AS (SELECT v.cdSaida, v.cdVolume, v.nrVolume, vs.nmVolumeStatus, lo.nmLote, lo.dtVencimento, "
        u"l.qtAtendida FROM ps JOIN tbSaidaVolume v ON v.cdSaida = ps.cdSaida AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
        u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume "
        u"JOIN tbLote lo ON lo.CdLote = l.cdLote AND lo.cdProduto = :pProduto "
        u"WHERE ps.cdSaidaStatus <> "_s +
        CodigoSql(StatusSaida::Cancelada) + u" AND "_s + d.ComoTexto(u"lo.CdLote"_s) +
        u" LIKE :pLote) "
        u"SELECT ps.cdSaida, ps.dtSaida, ps.cdCliente, ps.nmCliente, ps.qtSolicitada, pv.cdVolume, "
        u"pv.nrVolume, "
        u"pv.nmVolumeStatus, pv.nmLote, pv.dtVencimento, pv.qtAtendida, "
        u"(SELECT COUNT(*) FROM ps) AS ttlSaida, (SELECT COALESCE(SUM(qtSolicitada), 0) FROM ps) AS "
        u"ttlSolicitado, "
        u"(SELECT COUNT(*) FROM pv) AS ttlVolume, (SELECT COALESCE(SUM(qtAtendida), 0) FROM pv) AS "
        u"ttlAtendido "
        u"FROM ps LEFT JOIN pv ON pv.cdSaida = ps.cdSaida ORDER BY ps.dtSaida, ps.cdSaida, pv.nrVolume, pv.nmLote"_s);

    // Only volumes at 1 to 11 count: reconference (101, 102) stands in no column.
    const auto conta = [](int status) -> QString {
        // Turns one status into a column. Volumes at 1, 1 and 6 give Processados 2, Conferidos 1
        // and 0 in the other status columns. The statement that uses it must name the volume table
        // v and group by order.
        return u"SUM(CASE WHEN v.cdVolumeStatus = "_s + QString::number(status) + u" THEN 1 ELSE 0 END)"_s;
    };
    // The status columns add up to Volumes, because the join admits just the statuses they cover;
    // CxaFechada counts some of the same volumes again by box type. Type 0 is a real value there,
    // so the box filter uses -1 for any, where order, route and sector use 0. The box and sector
    // filters narrow the volumes counted, not just the orders, and an order left with none
    // disappears. ORDER BY 3, 5, 1 means route, client name and order by column position: a column
    // inserted earlier in the SELECT changes the sorting.
    qryVolumeStatus.setSQL(
        u"SELECT s.cdSaida AS Cdsaida, s.dtSaida AS DtSaida, COALESCE(c.cdRota, 0) AS CdRota, "
        u"s.cdCliente AS CdCliente, c.nmCliente AS NmCliente, "_s +
        conta(1) + u" AS Processados, "_s + conta(2) + u" AS Impressos, "_s + conta(3) +
        u" AS EmSeparacao, "_s + conta(4) + u" AS Separados, "_s + conta(5) + u" AS EmConferencia, "_s +
        conta(6) + u" AS Conferidos, "_s + conta(7) + u" AS EmExpedicao, "_s + conta(8) +
        u" AS Carregados, "_s + conta(9) + u" AS EmTransito, "_s + conta(10) + u" AS Entregues, "_s +
        conta(11) +
        u" AS Cancelados, SUM(CASE WHEN v.cdCaixaTipo = 0 THEN 1 ELSE 0 END) AS CxaFechada, "
        u"COUNT(*) AS Volumes "
        u"FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim AND (:pSaida = 0 OR s.cdSaida = :pSaida) "
        u"AND (:pRota = 0 OR c.cdRota = :pRota) AND (:pTipoCaixa = -1 OR v.cdCaixaTipo = :pTipoCaixa) "
        u"AND (:pSetor = 0 OR EXISTS (SELECT 1 FROM tbSaidaVolumeProduto vp JOIN tbProduto p "
        u"ON p.cdProduto = vp.cdProduto JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"WHERE vp.cdVolume = v.cdVolume AND e.CdEnderecoSetor = :pSetor)) "
        u"GROUP BY s.cdSaida, s.dtSaida, COALESCE(c.cdRota, 0), s.cdCliente, c.nmCliente "
        u"ORDER BY 3, 5, 1"_s);

    // Attended: the product's units counted in the running checks of the order's volumes when
    // there are any, else the attended units of its volume lines when the order's highest
    // volume status is 4, 5 or 6, else 0.
    qryAtendimentoCrossDocking.setSQL(
        u"WITH cx AS (SELECT s.cdSaida, s.cdCliente, s.dtSaida, sp.qtSolicitada, "
        u"(SELECT MAX(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida) AS MaiorStatus, "
        u"(SELECT COUNT(*) FROM tbSaidaVolumeConferencia cf JOIN tbSaidaVolume v ON v.cdVolume = cf.cdVolume "
        u"JOIN tbLote lo ON lo.CdLote = cf.cdLote WHERE v.cdSaida = s.cdSaida AND lo.cdProduto = :pProduto) "
        u"AS Conferencias, "
        u"(SELECT COALESCE(SUM(cf.qtConferida), 0) FROM tbSaidaVolumeConferencia cf JOIN tbSaidaVolume v "
        u"ON v.cdVolume = cf.cdVolume JOIN tbLote lo ON lo.CdLote = cf.cdLote WHERE v.cdSaida = s.cdSaida "
        u"AND lo.cdProduto = :pProduto) AS qtConferida, "
        u"(SELECT COALESCE(SUM(vp.qtAtendida), 0) FROM tbSaidaVolumeProduto vp JOIN tbSaidaVolume v "
        u"ON v.cdVolume = vp.cdVolume WHERE v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"AND vp.cdProduto = :pProduto) AS qtLinha "
        u"FROM tbSaida s JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida AND sp.cdProduto = :pProduto "
        u"WHERE s.cdSaidaTipo = 2 AND EXISTS (SELECT 1 FROM tbSaidaVolume v JOIN tbSaidaVolumeProduto vp "
        u"ON vp.cdVolume = v.cdVolume WHERE v.cdSaida = s.cdSaida AND v.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::Conferido) +
        u" "
        u"AND vp.cdProduto = :pProduto)) "
        u"SELECT cx.cdCliente, c.nmCliente, cx.cdSaida, cx.dtSaida, cx.qtSolicitada, "
        u"CASE WHEN cx.Conferencias > 0 THEN cx.qtConferida WHEN cx.MaiorStatus IN (4, 5, 6) THEN cx.qtLinha "
        u"ELSE 0 END AS qtAtendida FROM cx JOIN tbCliente c ON c.cdCliente = cx.cdCliente "
        u"ORDER BY c.nmCliente, cx.cdSaida"_s);
}

// Both ends of the period are included. pSetor is a LIKE pattern over the sector code as text: "%"
// takes any sector, and also products without address.
TDataPacket TdmSaidaAcompanhamento::ConferenciaRotas(const QString& pInicio, const QString& pFim,
                                                     const QString& pSetor)
{
    return listar(qryConferenciaRotas, {{u"pInicio", pInicio}, {u"pFim", pFim}, {u"pSetor", pSetor}});
}

// pRota is compared exactly: 0 means the clients without route, not all routes. Pass the same
// period and sector as to ConferenciaRotas for the figures to agree with its row.
TDataPacket TdmSaidaAcompanhamento::ConferenciaClientes(const QString& pInicio, const QString& pFim,
                                                        const QString& pSetor, int pRota)
{
    return listar(qryConferenciaClientes,
                  {{u"pInicio", pInicio}, {u"pFim", pFim}, {u"pSetor", pSetor}, {u"pRota", pRota}});
}

// pCliente is an exact code, with no value that stands for any client.
TDataPacket TdmSaidaAcompanhamento::ConferenciaSaidas(const QString& pInicio, const QString& pFim,
                                                      const QString& pSetor, int pCliente)
{
    return listar(qryConferenciaSaidas,
                  {{u"pInicio", pInicio}, {u"pFim", pFim}, {u"pSetor", pSetor}, {u"pCliente", pCliente}});
}

TDataPacket TdmSaidaAcompanhamento::ConferenciaVolumes(qint64 pSaida)
{
    return listar(qryConferenciaVolumes, {{u"pSaida", pSaida}});
}

// Type, status, sector and client are LIKE patterns, so "%" leaves one open and an empty string
// matches no code. The routes are a closed range with both ends included.
TDataPacket TdmSaidaAcompanhamento::AnalisePorCliente(const QString& pInicio, const QString& pFim,
                                                      const QString& pTipo, const QString& pStatus,
                                                      const QString& pSetor, const QString& pCliente,
                                                      int pRotaInicial, int pRotaFinal, qint64 pSaida)
{
    // A reference, so that the values are bound on the member query that is then run.
    TQuery& qry = pSaida == 0 ? qryAnalisePorCliente : qryAnalisePorClienteSaida;
    // Only the statement for one order has the :pSaida marker, so it is bound apart from the list
    // that both statements share.
    if (pSaida != 0)
        qry.ParamByName(u"pSaida"_s, pSaida);
    return listar(qry, {{u"pInicio", pInicio},
                        {u"pFim", pFim},
                        {u"pTipo", pTipo},
                        {u"pStatus", pStatus},
                        {u"pSetor", pSetor},
                        {u"pCliente", pCliente},
                        {u"pRotaInicial", pRotaInicial},
                        {u"pRotaFinal", pRotaFinal}});
}

namespace {
// One list of values serves both statements because their filters come from saidasAtendimento, and
// the lot step only repeats the two period markers. A new marker in that fragment needs its value
// here.
TDataPacket listarAtendimento(TQuery& pQuery, const TFiltroAtendimento& f)
{
    return listar(pQuery, {{u"pInicio", f.Inicio},
                           {u"pFim", f.Fim},
                           {u"pCliente", f.Cliente},
                           {u"pTipo", f.Tipo},
                           {u"pStatus", f.Status},
                           {u"pRotaInicial", f.RotaInicial},
                           {u"pRotaFinal", f.RotaFinal}});
}
} // namespace

// One row per order, including orders with nothing attended, which show 0 units and 0 percent.
TDataPacket TdmSaidaAcompanhamento::SaidaMovimentacao(const TFiltroAtendimento& pFiltro)
{
    return listarAtendimento(qrySaidaMovimentacao, pFiltro);
}

// Takes the same orders as SaidaMovimentacao but repeats an order's row for each lot. The
// requested and attended units and the percentage belong to the order, so adding them up over the
// rows counts them more than once: an order of 10 units in 3 lots shows 10 three times. QtdLote is
// the quantity of the row itself.
TDataPacket TdmSaidaAcompanhamento::SaidasLote(const TFiltroAtendimento& pFiltro)
{
    return listarAtendimento(qrySaidasLote, pFiltro);
}

// pLote is a LIKE pattern over the lot's code, not its name; "%" takes any lot. The totals come as
// columns of the rows, so an empty result carries no totals either.
TDataPacket TdmSaidaAcompanhamento::SaidaPorProduto(qint64 pProduto, const QString& pLote,
                                                    const QString& pInicio, const QString& pFim)
{
    return listar(qrySaidaPorProduto,
                  {{u"pProduto", pProduto}, {u"pLote", pLote}, {u"pInicio", pInicio}, {u"pFim", pFim}});
}

// 0 leaves pSaida, pRota and pSetor open, and -1 leaves pTipoCaixa open. With a route given,
// clients without route drop out, since a null route equals no number.
TDataPacket TdmSaidaAcompanhamento::VolumeStatus(const QString& pInicio, const QString& pFim, qint64 pSaida,
                                                 int pRota, int pSetor, int pTipoCaixa)
{
    return listar(qryVolumeStatus, {{u"pInicio", pInicio},
                                    {u"pFim", pFim},
                                    {u"pSaida", pSaida},
                                    {u"pRota", pRota},
                                    {u"pSetor", pSetor},
                                    {u"pTipoCaixa", pTipoCaixa}});
}

// No period applies: the orders are the cross-docking ones that have a volume with the product at
// status 1 to 6. With 10 units on the volume lines, 4 counted units give 4; no count and a highest
// status of 5 give 10; no count and a highest status of 3 give 0. Count rows decide, not their
// units, so a count row of 0 units gives 0 and not the 10.
TDataPacket TdmSaidaAcompanhamento::AtendimentoCrossDocking(qint64 pProduto)
{
    return listar(qryAtendimentoCrossDocking, {{u"pProduto", pProduto}});
}
