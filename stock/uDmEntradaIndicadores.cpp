/*
 * Runs the read-only reports on goods receipts and on the order volumes served, and hands back
 * their rows as data packets. The constructor writes all the SQL once, joining shared text
 * fragments with the date expressions of the connection's dialect. The public methods afterwards
 * only bind parameters and run the query. Each method must set every parameter its SQL names
 * before the query runs, which is why the small helpers that bind the last bounds also execute it.
 * A finished receipt is one with cdEntradaStatus 2, and its dtConferencia places it in a period.
 */
#include "stock/uDmEntradaIndicadores.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uDialetoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

using namespace Qt::StringLiterals;

TdmEntradaIndicadores* dmEntradaIndicadores = nullptr;

namespace {
// The volumes of a number of units: units ÷ the product's (p) Embalagem rounded up, 0 when
// the product has no positive Embalagem (both backends alike: no division by zero).
QString volumes(const QString& pUnidades)
{
    // The argument is pasted in twice and put in parentheses, so a sum can be passed as well as a
    // column. The rounding relies on integer division: 25 units with an Embalagem of 10 give 2,
    // the remainder 5 adds 1, so 3 volumes; 20 units give 2 with nothing added. The surrounding
    // query must name tbProduto p.
    return u"CASE WHEN COALESCE(p.Embalagem, 0) <= 0 THEN 0 ELSE ("_s + pUnidades +
           u") / p.Embalagem + "
           u"CASE WHEN ("_s +
           pUnidades + u") % p.Embalagem > 0 THEN 1 ELSE 0 END END"_s;
}

// The receipts finished in the period.
const QString Finalizadas = u"r AS (SELECT cdEntrada FROM tbEntrada WHERE cdEntradaStatus = 2 "
                            u"AND dtConferencia BETWEEN :pInicio AND :pFim)"_s;

// The stored accepted, segregated and returned units per receipt, user and product of the
// receipts finished in the period (needs r).
const QString Contagens =
    u"c AS (SELECT a.cdEntrada, a.cdUsuario, lo.cdProduto, a.qtEntrada, 0 AS qtSegregada, 0 AS qtDevolvida "
    u"FROM tbEntradaLote a JOIN r ON r.cdEntrada = a.cdEntrada JOIN tbLote lo ON lo.CdLote = a.cdLote "
    u"UNION ALL SELECT b.cdEntrada, b.cdUsuario, lo.cdProduto, 0, b.qtSegregada, 0 "
    u"FROM tbEntradaSegregado b JOIN r ON r.cdEntrada = b.cdEntrada JOIN tbLote lo ON lo.CdLote = b.cdLote "
    u"UNION ALL SELECT d.cdEntrada, d.cdUsuario, lo.cdProduto, 0, 0, d.qtDevolvida "
    u"FROM tbEntradaDevolucao d JOIN r ON r.cdEntrada = d.cdEntrada JOIN tbLote lo ON lo.CdLote = d.cdLote), "
    u"s AS (SELECT cdEntrada, cdUsuario, cdProduto, SUM(qtEntrada) AS qtEntrada, "
    u"SUM(qtSegregada) AS qtSegregada, SUM(qtDevolvida) AS qtDevolvida FROM c "
    u"GROUP BY cdEntrada, cdUsuario, cdProduto)"_s;
} // namespace

// Each query is bound to the main connection here, so TdmPrincipal must already be able to supply
// it. Nothing is executed in the constructor; it sets the SQL texts that the methods below run.
TdmEntradaIndicadores::TdmEntradaIndicadores()
    : qryRelatorioEficiencia(TdmPrincipal::Principal()),
      qryRelatorioProdutividadeGeral(TdmPrincipal::Principal()),
      qryRelatorioProdutividadeIndividual(TdmPrincipal::Principal()), qryProduto(TdmPrincipal::Principal()),
      qryEntradasDoPeriodo(TdmPrincipal::Principal()), qrySemEmbalagemDoPeriodo(TdmPrincipal::Principal()),
      qryRelatorioProdutividadeIndividualDiario(TdmPrincipal::Principal()),
      qryRelatorioProdutividadeIndividualMensal(TdmPrincipal::Principal()),
      QryDhsEntradaAnual(TdmPrincipal::Principal()), QryDhsEntrada01(TdmPrincipal::Principal()),
      QryDhsEntrPorUsuario(TdmPrincipal::Principal()), QryDshEntraMesSetor(TdmPrincipal::Principal()),
      QryDshDevolucaoMesSetor(TdmPrincipal::Principal()), QryDshSegregadoMesSetor(TdmPrincipal::Principal()),
      QryRelatorioProducao(TdmPrincipal::Principal()), QryRelatorioProducaoExcl(TdmPrincipal::Principal()),
      QryRelatorioProducaoVolume(TdmPrincipal::Principal()),
      QryRelatorioProducaoTempo(TdmPrincipal::Principal())
{
    // The dialect is taken from one query but serves them all, because they share the same
    // connection.
    const TDialetoSql& d = qryRelatorioEficiencia.Conexao().Dialeto();

    // The days of the period (bounded by the caller), the lines taken with their receipt and
    // check days, and per day the lines that count on it.
    qryRelatorioEficiencia.setSQL(
        u"WITH RECURSIVE dias (Dia) AS (SELECT "_s + d.Data(u":pInicio"_s) + u" UNION ALL SELECT "_s +
        d.Data(d.SomarDias(u"Dia"_s, u"1"_s)) + u" FROM dias WHERE Dia < "_s + d.Data(u":pFim"_s) +
        u"), "
        u"l AS (SELECT ep.cdEntrada, "_s +
        d.Data(u"e.dtEntrada"_s) + u" AS DiaEntrada, CASE WHEN e.cdEntradaStatus = 2 THEN "_s +
        d.Data(u"e.dtConferencia"_s) + u" END AS DiaConferencia, ep.qtNotaFiscal AS Unidades, "_s +
        volumes(u"ep.qtNotaFiscal"_s) +
        u" AS Volumes "
        u"FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
        u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
        u"WHERE (e.cdEntradaStatus = 1 AND e.dtEntrada <= :pFim) "
        u"OR (e.cdEntradaStatus = 2 AND e.dtConferencia BETWEEN :pInicio AND :pFim)) "
        u"SELECT x.Dia AS Data, COUNT(DISTINCT l.cdEntrada) AS qtNotas, "
        u"COUNT(DISTINCT CASE WHEN l.DiaConferencia = x.Dia THEN l.cdEntrada END) AS qtNotasConferidas, "
        u"SUM(l.Volumes) AS qtVolumes, "
        u"SUM(CASE WHEN l.DiaConferencia = x.Dia THEN l.Volumes ELSE 0 END) AS qtVolumesConferidos, "
        u"SUM(l.Unidades) AS qtUnidades, "
        u"SUM(CASE WHEN l.DiaConferencia = x.Dia THEN l.Unidades ELSE 0 END) AS qtUnidadesConferidas "
        u"FROM dias x JOIN l ON l.DiaEntrada <= x.Dia AND (l.DiaConferencia IS NULL OR x.Dia <= "
        u"l.DiaConferencia) "
        u"GROUP BY x.Dia ORDER BY x.Dia"_s);

    // One row per finished receipt. Volumes are rounded up line by line and then added: lines of
    // 25 and 5 units with an Embalagem of 10 give 3 + 1 = 4, not the 3 that rounding the total
    // would give. cdProdutoSemEmbalagem is the lowest product code whose volumes had to be taken
    // as 0, or NULL when there is none. The LEFT JOINs keep a receipt whose type or supplier is
    // not found.
    qryRelatorioProdutividadeGeral.setSQL(
        u"SELECT e.dtConferencia, e.cdEntrada, e.nrNotaFiscal, t.nmEntradaTipo, f.nmFornecedor, 1 AS "
        u"qtNotas, "
        u"COUNT(*) AS qtItens, SUM(ep.qtNotaFiscal) AS qtUnidades, SUM("_s +
        volumes(u"ep.qtNotaFiscal"_s) +
        u") AS qtVolumes, "
        u"SUM(COALESCE(ep.qtEntrada, 0)) AS qtEntrada, SUM(COALESCE(ep.qtSegregada, 0)) AS qtSegregada, "
        u"SUM(COALESCE(ep.qtDevolvida, 0)) AS qtDevolvida, "
        u"MIN(CASE WHEN COALESCE(p.Embalagem, 0) <= 0 THEN p.cdProduto END) AS cdProdutoSemEmbalagem "
        u"FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
        u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
        u"LEFT JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"LEFT JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor "
        u"WHERE e.cdEntradaStatus = 2 AND e.dtConferencia BETWEEN :pInicio AND :pFim "
        u"GROUP BY e.dtConferencia, e.cdEntrada, e.nrNotaFiscal, t.nmEntradaTipo, f.nmFornecedor "
        u"ORDER BY e.dtConferencia, e.cdEntrada"_s);

    // Finalizadas must come before Contagens, which reads r. Contagens stacks the three count
    // tables, with zeros in the columns a table does not supply, instead of joining them, since a
    // join would multiply rows. UNION ALL matters: two lots of one product with equal counts by
    // the same user look identical there, and UNION would drop one. Volumes are rounded after the
    // three counts are added: 8 + 1 + 3 = 12 units with an Embalagem of 10 make 2 volumes.
    qryRelatorioProdutividadeIndividual.setSQL(
        u"WITH "_s + Finalizadas + u", "_s + Contagens +
        u" SELECT e.dtConferencia, e.cdEntrada, e.nrNotaFiscal, t.nmEntradaTipo, f.nmFornecedor, "
        u"u.nmUsuario, "
        u"s.cdProduto, p.nmProduto, "_s +
        volumes(u"s.qtEntrada + s.qtSegregada + s.qtDevolvida"_s) +
        u" AS qtVolumes, s.qtEntrada + s.qtSegregada + s.qtDevolvida AS qtUnidades, "
        u"s.qtEntrada, s.qtSegregada, s.qtDevolvida, "
        u"CASE WHEN COALESCE(p.Embalagem, 0) <= 0 THEN p.cdProduto END AS cdProdutoSemEmbalagem "
        u"FROM s JOIN tbEntrada e ON e.cdEntrada = s.cdEntrada JOIN tbProduto p ON p.cdProduto = s.cdProduto "
        u"LEFT JOIN tbUsuario u ON u.cdUsuario = s.cdUsuario "
        u"LEFT JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"LEFT JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor "
        u"ORDER BY e.dtConferencia, e.cdEntrada, u.nmUsuario, p.nmProduto"_s);

    qryProduto.setSQL(u"SELECT cdProduto, nmProduto FROM tbProduto WHERE cdProduto = :pCdProduto"_s);

    // Received within, or finished within, the period.
    const QString doPeriodo = u"(e.dtEntrada BETWEEN :pInicio AND :pFim OR (e.cdEntradaStatus = 2 "
                              u"AND e.dtConferencia BETWEEN :pInicio AND :pFim))"_s;
    // Boxes are rounded down for each line here, unlike the volumes of the other reports: 25 units
    // with an Embalagem of 10 count as 2 boxes. A product without a positive Embalagem adds units
    // but no boxes. DiaConferencia stays NULL until the receipt has status 2.
    qryEntradasDoPeriodo.setSQL(
        u"SELECT e.cdEntrada, "_s + d.DataComoTexto(u"e.dtEntrada"_s) +
        u" AS DiaEntrada, CASE WHEN e.cdEntradaStatus = 2 THEN "_s + d.DataComoTexto(u"e.dtConferencia"_s) +
        u" END AS DiaConferencia, SUM(ep.qtNotaFiscal) AS qtUnidades, "
        u"SUM(CASE WHEN COALESCE(p.Embalagem, 0) <= 0 THEN 0 ELSE ep.qtNotaFiscal / p.Embalagem END) AS "
        u"qtCaixas "
        u"FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
        u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto WHERE "_s +
        doPeriodo +
        u" GROUP BY e.cdEntrada, e.dtEntrada, e.cdEntradaStatus, e.dtConferencia ORDER BY e.cdEntrada"_s);
    // Looks at the same lines as the query above and returns the lowest product code that counted
    // as 0 boxes there; no row means every line had a positive Embalagem. The outer parentheses in
    // doPeriodo are needed here, or the appended AND would bind to the second half of its OR
    // alone.
    qrySemEmbalagemDoPeriodo.setSQL(u"SELECT p.cdProduto, p.nmProduto FROM tbEntrada e JOIN tbEntradaProduto "
                                    u"ep ON ep.cdEntrada = e.cdEntrada "
                                    u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto WHERE "_s +
                                    doPeriodo +
                                    u" AND COALESCE(p.Embalagem, 0) <= 0 ORDER BY p.cdProduto LIMIT 1"_s);

    // Builds the per-user query for a given date part. Both variants name their columns and
    // parameters alike, so ConferidoPorUsuario can run either in the same way.
    const auto conferido = [&](TParteData parte) -> QString {
        // Rows are grouped on the date part alone. A period that covers 5 March and 5 April
        // therefore adds both days into one row of the daily variant, and the monthly variant
        // merges equal months of different years.
        return u"WITH "_s + Finalizadas + u", "_s + Contagens + u" SELECT "_s +
               d.ParteData(parte, u"e.dtConferencia"_s) +
               u" AS Parte, SUM(s.qtEntrada + s.qtSegregada + s.qtDevolvida) AS qtConferida "
               u"FROM s JOIN tbEntrada e ON e.cdEntrada = s.cdEntrada WHERE s.cdUsuario = :pCdUsuario "
               u"GROUP BY "_s +
               d.ParteData(parte, u"e.dtConferencia"_s) + u" ORDER BY 1"_s;
    };
    qryRelatorioProdutividadeIndividualDiario.setSQL(conferido(TParteData::Dia));
    qryRelatorioProdutividadeIndividualMensal.setSQL(conferido(TParteData::Mes));

    // Receipt code 0 switches the receipt filter off, while the receipt-date and check-date bounds
    // apply in every case. GROUP BY and ORDER BY use column positions, so the first two columns
    // must remain the year and the month.
    QryDhsEntradaAnual.setSQL(
        u"SELECT "_s + d.ParteData(TParteData::Ano, u"e.dtConferencia"_s) + u" AS AnoBase, "_s +
        d.ParteData(TParteData::Mes, u"e.dtConferencia"_s) +
        u" AS MesBase, SUM(COALESCE(ep.qtEntrada, 0)) AS QtEntrada "
        u"FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
        u"WHERE e.cdEntradaStatus = 2 AND (:pCdEntrada = 0 OR e.cdEntrada = :pCdEntrada) "
        u"AND e.dtEntrada BETWEEN :pReceboInicio AND :pReceboFim "
        u"AND (COALESCE(:pNrFiscal, '') = '' OR e.nrNotaFiscal = :pNrFiscal) "
        u"AND e.dtConferencia BETWEEN :pCheckInicio AND :pCheckFim "
        u"GROUP BY 1, 2 ORDER BY 1, 2"_s);

    // The totals in l are aggregates without GROUP BY, so there is exactly one row, with zeros
    // when no receipt matches. QtEspera tests lots with IN rather than a join: a lot accepted on
    // two of the receipts has its waiting stock counted once. That sum takes all waiting stock of
    // the lot, whichever receipt brought it. With either date bound on, receipts without a
    // dtConferencia drop out, because a comparison with NULL is not true.
    QryDhsEntrada01.setSQL(
        u"WITH r AS (SELECT cdEntrada FROM tbEntrada WHERE (:pCdEntrada = 0 OR cdEntrada = :pCdEntrada) "
        u"AND (:pComInicio = 0 OR dtConferencia >= :pInicio) AND (:pComFim = 0 OR dtConferencia <= :pFim)), "
        u"l AS (SELECT COALESCE(SUM(ep.qtNotaFiscal), 0) AS QtNotaFiscal, "
        u"COALESCE(SUM(ep.qtEntrada), 0) AS QtEntrada, COALESCE(SUM(ep.qtSegregada), 0) AS QtSegregado, "
        u"COALESCE(SUM(ep.qtDevolvida), 0) AS QtDevolvida "
        u"FROM tbEntradaProduto ep JOIN r ON r.cdEntrada = ep.cdEntrada) "
        u"SELECT l.QtNotaFiscal, l.QtEntrada, l.QtSegregado, l.QtDevolvida, "
        u"(SELECT COALESCE(SUM(w.qtLote), 0) FROM tbEstoqueEspera w WHERE w.cdLote IN "
        u"(SELECT a.cdLote FROM tbEntradaLote a JOIN r ON r.cdEntrada = a.cdEntrada)) AS QtEspera FROM l"_s);

    // The two halves exclude each other for a given receipt: with status 2 its stored rows are
    // read, with another status its working rows. With receipt code 0 the second half yields
    // nothing and the stored rows of all receipts are taken. The period also works differently: a
    // stored row must start and end within it, whereas a working row needs only its start there. A
    // count whose user is not found keeps its row with a NULL name.
    QryDhsEntrPorUsuario.setSQL(
        u"WITH c AS (SELECT a.cdUsuario, a.qtEntrada FROM tbEntradaLote a "
        u"JOIN tbEntrada e ON e.cdEntrada = a.cdEntrada "
        u"WHERE (:pCdEntrada = 0 OR (a.cdEntrada = :pCdEntrada AND e.cdEntradaStatus = 2)) "
        u"AND a.DtConfIni >= :pInicio AND a.DtConfFin <= :pFim "
        u"UNION ALL SELECT a.cdUsuario, a.qtEntrada FROM tbEntradaConferenciaLote a "
        u"JOIN tbEntrada e ON e.cdEntrada = a.cdEntrada "
        u"WHERE :pCdEntrada <> 0 AND a.cdEntrada = :pCdEntrada AND e.cdEntradaStatus <> 2 "
        u"AND a.DtConfIni BETWEEN :pInicio AND :pFim) "
        u"SELECT c.cdUsuario AS CdUsuario, u.nmUsuario AS NmUsuario, SUM(c.qtEntrada) AS Entrada "
        u"FROM c LEFT JOIN tbUsuario u ON u.cdUsuario = c.cdUsuario "
        u"GROUP BY c.cdUsuario, u.nmUsuario ORDER BY u.nmUsuario"_s);

    // The sector of the product's picking address, "Não endereçado" without one.
    const auto porSetor = [](const QString& coluna, const QString& nome, const QString& filtros) -> QString {
        // The column, the result name and the extra filters become part of the SQL text, since
        // identifiers cannot be bound as parameters; the callers below pass fixed literals. Extra
        // filters must begin with AND because they continue the WHERE clause. The sector name is
        // settled inside x, so that products without an address, without a sector or with a blank
        // sector name all fall into one group outside. Grouping goes by name, so two sectors of
        // the same name share a row.
        return u"WITH x AS (SELECT CASE WHEN COALESCE(e2.CdEnderecoSetor, 0) = 0 OR st.NmEnderecoSetor IS "
               u"NULL "
               u"OR TRIM(st.NmEnderecoSetor) = '' THEN 'Não endereçado' ELSE st.NmEnderecoSetor END "
               u"AS nmEnderecoSetor, COALESCE(ep."_s +
               coluna +
               u", 0) AS Quantidade "
               u"FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
               u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
               u"LEFT JOIN TbEndereco e2 ON e2.CdEndereco = p.cdEndereco "
               u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = e2.CdEnderecoSetor "
               u"WHERE e.cdEntradaStatus = 2 AND e.dtConferencia BETWEEN :pCheckInicio AND :pCheckFim"_s +
               filtros + u") SELECT nmEnderecoSetor, SUM(Quantidade) AS "_s + nome +
               u" FROM x GROUP BY nmEnderecoSetor ORDER BY nmEnderecoSetor"_s;
    };
    // These filters bring in the parameters beyond the check dates that filtrosDoPainel sets, so
    // the two must be changed together.
    QryDshEntraMesSetor.setSQL(
        porSetor(u"qtEntrada"_s, u"QtEntrada"_s,
                 u" AND (:pCdEntrada = 0 OR e.cdEntrada = :pCdEntrada) "
                 u"AND e.dtEntrada BETWEEN :pReceboInicio AND :pReceboFim "
                 u"AND (COALESCE(:pNrFiscal, '') = '' OR e.nrNotaFiscal = :pNrFiscal)"_s));
    // Without extra filters the SQL has just the two check-date parameters, which is what
    // conferidasEntre binds. The same holds for the segregated query below.
    QryDshDevolucaoMesSetor.setSQL(porSetor(u"qtDevolvida"_s, u"QtDevolvida"_s, {}));
    QryDshSegregadoMesSetor.setSQL(porSetor(u"qtSegregada"_s, u"QtSegregada"_s, {}));

    // The sector of a product (p) by its picking address; 0 without one.
    const QString setor = u"COALESCE((SELECT se.CdEnderecoSetor FROM TbEndereco se "
                          u"WHERE se.CdEndereco = p.cdEndereco), 0)"_s;
    // Shared by the order reports: each place that uses it must name tbSaida s, and the bounds are
    // the pInicio and pFim that periodo sets.
    const QString doDia = u"s.dtSaida BETWEEN :pInicio AND :pFim"_s;
    // Requested and served units are each summed per order and sector before they are joined.
    // Otherwise a line of 10 served from two lots, 6 and 4, would count as 20 requested. The LEFT
    // JOIN keeps a sector with nothing served, shown as 0. Cancelado is excluded by name because
    // its code, 11, also passes the lower bound on the volume status. Products without a sector
    // get code 0, which ends up as 'SEM SETOR' when no sector has that code.
    QryRelatorioProducao.setSQL(
        u"WITH sol AS (SELECT sp.cdSaida, "_s + setor +
        u" AS CdEnderecoSetor, SUM(sp.qtSolicitada) AS QtSolicitada "
        u"FROM tbSaidaProduto sp JOIN tbSaida s ON s.cdSaida = sp.cdSaida "
        u"JOIN tbProduto p ON p.cdProduto = sp.cdProduto WHERE "_s +
        doDia + u" AND s.cdSaidaStatus <> "_s + CodigoSql(StatusSaida::Cancelada) +
        u" GROUP BY sp.cdSaida, "_s + setor +
        u" HAVING SUM(sp.qtSolicitada) > 0), "
        u"ate AS (SELECT v.cdSaida, "_s +
        setor +
        u" AS CdEnderecoSetor, SUM(l.qtAtendida) AS qtAtendida "
        u"FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume JOIN tbLote lo ON lo.CdLote = l.cdLote "
        u"JOIN tbProduto p ON p.cdProduto = lo.cdProduto WHERE "_s +
        doDia + u" AND s.cdSaidaStatus <> "_s + CodigoSql(StatusSaida::Cancelada) +
        u" AND v.cdVolumeStatus >= "_s + CodigoSql(StatusVolume::Conferido) + u" AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"GROUP BY v.cdSaida, "_s +
        setor +
        u") "
        u"SELECT sol.CdEnderecoSetor, COALESCE(st.NmEnderecoSetor, 'SEM SETOR') AS nmEnderecoSetor, "
        u"SUM(sol.QtSolicitada) AS QtSolicitada, COALESCE(SUM(ate.qtAtendida), 0) AS qtAtendida "
        u"FROM sol LEFT JOIN ate ON ate.cdSaida = sol.cdSaida AND ate.CdEnderecoSetor = sol.CdEnderecoSetor "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = sol.CdEnderecoSetor "
        u"GROUP BY sol.CdEnderecoSetor, st.NmEnderecoSetor ORDER BY 2"_s);

    // Per order line: the volume-lot figures of its product in the order's volumes (a
    // cancelled volume, 11, counts as fully conferred), whether it has a volume line at all,
    // and what volumes past status 5 served.
    QryRelatorioProducaoExcl.setSQL(
        u"WITH pd AS (SELECT sp.cdSaida, sp.cdProduto, sp.qtSolicitada FROM tbSaidaProduto sp "
        u"JOIN tbSaida s ON s.cdSaida = sp.cdSaida WHERE "_s +
        doDia +
        u"), "
        u"lt AS (SELECT v.cdSaida, lo.cdProduto, SUM(l.qtSolicitada) AS qtSolicitada, "
        u"SUM(CASE WHEN v.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" THEN l.qtSolicitada ELSE l.qtAtendida END) AS qtConferida, "
        u"SUM(CASE WHEN v.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" THEN l.qtSolicitada ELSE 0 END) AS qtCancelada, "
        u"SUM(CASE WHEN v.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::EmConferencia) +
        u" THEN l.qtSolicitada ELSE 0 END) AS qtPendente, "
        u"SUM(CASE WHEN v.cdVolumeStatus > "_s +
        CodigoSql(StatusVolume::EmConferencia) + u" AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" THEN l.qtAtendida ELSE 0 END) "
        u"AS qtServida "
        u"FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume JOIN tbLote lo ON lo.CdLote = l.cdLote "
        u"WHERE "_s +
        doDia +
        u" GROUP BY v.cdSaida, lo.cdProduto), "
        u"f AS (SELECT pd.cdProduto, "
        u"CASE WHEN EXISTS (SELECT 1 FROM tbSaidaVolume vv JOIN tbSaidaVolumeProduto vp "
        u"ON vp.cdVolume = vv.cdVolume WHERE vv.cdSaida = pd.cdSaida AND vp.cdProduto = pd.cdProduto) "
        u"THEN 0 ELSE pd.qtSolicitada END AS qtNaoImpressa, "
        u"pd.qtSolicitada - COALESCE(lt.qtSolicitada, 0) AS qtFaltaAutomatica, "
        u"COALESCE(lt.qtSolicitada, 0) - COALESCE(lt.qtConferida, 0) AS qtFaltaConferencia, "
        u"COALESCE(lt.qtPendente, 0) AS qtPendente, COALESCE(lt.qtCancelada, 0) AS qtCancelada "
        u"FROM pd LEFT JOIN lt ON lt.cdSaida = pd.cdSaida AND lt.cdProduto = pd.cdProduto "
        u"WHERE pd.qtSolicitada > COALESCE(lt.qtServida, 0)) "
        u"SELECT "_s +
        setor +
        u" AS CdEnderecoSetor, COALESCE(st.NmEnderecoSetor, 'SEM SETOR') AS nmEnderecoSetor, "
        u"SUM(f.qtNaoImpressa) AS qtNaoImpressa, SUM(f.qtFaltaAutomatica) AS qtFaltaAutomatica, "
        u"SUM(f.qtFaltaConferencia) AS qtFaltaConferencia, SUM(f.qtPendente) AS qtPendente, "
        u"SUM(f.qtCancelada) AS qtCancelada, "
        u"SUM(f.qtFaltaAutomatica + f.qtFaltaConferencia + f.qtCancelada) AS QtFaltaTotal "
        u"FROM f JOIN tbProduto p ON p.cdProduto = f.cdProduto "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = "_s +
        setor + u" GROUP BY "_s + setor + u", st.NmEnderecoSetor ORDER BY 2"_s);

    QString porStatus;
    // The position is the volume status code minus 1, and the texts become the result's column
    // names. Moving an entry would put counts under the wrong heading, and a new status needs both
    // an entry here and a higher loop limit.
    const char16_t* const nomesStatus[] = {u"Processados",   u"Impressos",  u"EmSeparacao", u"Separados",
                                           u"EmConferencia", u"Conferidos", u"EmExpedicao", u"Carregados",
                                           u"EmTransito",    u"Entregues",  u"Cancelados"};
    // Adds one counting subselect per status; status 5, for example, takes nomesStatus[4] and
    // becomes the column EmConferencia. Each piece starts with a comma because it is appended
    // after the PedNaoProc column.
    for (int status = 1; status <= 11; ++status)
        porStatus +=
            u", (SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE "_s +
            doDia + u" AND v.cdVolumeStatus = "_s + QString::number(status) + u") AS "_s +
            QString::fromUtf16(nomesStatus[status - 1]);
    // Always one row: each figure is its own subselect, so no count multiplies another and an
    // empty period gives zeros. The status columns show where the volumes stand now, so a volume
    // already loaded is no longer among Conferidos. VolExtra goes by the moment of the history
    // entry instead of the order date. It counts entries into EmConferencia for volumes whose
    // history has neither Processado nor Impresso, so a volume with two such entries counts twice.
    QryRelatorioProducaoVolume.setSQL(
        u"SELECT "_s + d.Data(u":pInicio"_s) + u" AS dtSaida, (SELECT COUNT(*) FROM tbSaida s WHERE "_s +
        doDia +
        u") AS NSaida, "
        u"(SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE "_s +
        doDia +
        u") AS Volumes, "
        u"(SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE "_s +
        doDia +
        u" AND v.cdCaixaTipo = 0) AS CxaFechada, "
        u"(SELECT COUNT(*) FROM tbSaida s WHERE "_s +
        doDia + u" AND s.cdSaidaStatus = "_s + CodigoSql(StatusSaida::Aberta) + u") AS PedNaoProc"_s +
        porStatus + u", (SELECT COUNT(*) FROM tbSaidaVolumeHistorico h WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::EmConferencia) +
        u" "
        u"AND h.DataHora BETWEEN :pInicio AND :pFim AND NOT EXISTS (SELECT 1 FROM tbSaidaVolumeHistorico x "
        u"WHERE x.cdVolume = h.cdVolume AND x.cdVolumeStatus IN ("_s +
        CodigoSql(StatusVolume::Processado) + u", "_s + CodigoSql(StatusVolume::Impresso) +
        u"))) AS VolExtra"_s);

    // h holds the history entries into Conferido up to the given moment, for orders whose dtSaida
    // falls on the same weekday as that moment. The weekday test is on the order's date, so the
    // check day in x may be another weekday. Tempo runs from the first to the last check of a day,
    // idle time included. VolProd needs DISTINCT because a volume can enter Conferido more than
    // once. PrdAtendida and PrdPend instead take the orders whose dtSaida is that day, whatever
    // day they were checked.
    QryRelatorioProducaoTempo.setSQL(
        u"WITH h AS (SELECT h.cdVolume, h.DataHora, "_s + d.Data(u"h.DataHora"_s) +
        u" AS Dia FROM tbSaidaVolumeHistorico h JOIN tbSaidaVolume v ON v.cdVolume = h.cdVolume "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Conferido) + u" AND h.DataHora <= :pMomento AND "_s +
        d.ParteData(TParteData::DiaSemana, u"s.dtSaida"_s) + u" = "_s +
        d.ParteData(TParteData::DiaSemana, u":pMomento"_s) +
        u"), "
        u"x AS (SELECT Dia, MIN(DataHora) AS Inicio, MAX(DataHora) AS Fim FROM h GROUP BY Dia "
        u"ORDER BY Dia DESC LIMIT 45) "
        u"SELECT x.Dia AS Data, "_s +
        d.DiferencaSegundos(u"x.Inicio"_s, u"x.Fim"_s) +
        u" AS Tempo, "
        u"(SELECT COUNT(DISTINCT h2.cdVolume) FROM h h2 JOIN tbSaidaVolume v2 ON v2.cdVolume = h2.cdVolume "
        u"WHERE h2.Dia = x.Dia AND v2.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::EmExpedicao) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
        u") AS VolProd, "
        u"(SELECT COALESCE(SUM(l.qtAtendida), 0) FROM tbSaidaVolumeLote l "
        u"JOIN tbSaidaVolume v3 ON v3.cdVolume = l.cdVolume JOIN tbSaida s3 ON s3.cdSaida = v3.cdSaida "
        u"WHERE "_s +
        d.Data(u"s3.dtSaida"_s) + u" = x.Dia AND v3.cdVolumeStatus BETWEEN "_s +
        CodigoSql(StatusVolume::Conferido) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
        u") AS PrdAtendida, "
        u"(SELECT COALESCE(SUM(l.qtAtendida), 0) FROM tbSaidaVolumeLote l "
        u"JOIN tbSaidaVolume v4 ON v4.cdVolume = l.cdVolume JOIN tbSaida s4 ON s4.cdSaida = v4.cdSaida "
        u"WHERE "_s +
        d.Data(u"s4.dtSaida"_s) + u" = x.Dia AND v4.cdVolumeStatus < "_s +
        CodigoSql(StatusVolume::Conferido) +
        u") AS PrdPend, x.Fim AS FinalProd "
        u"FROM x ORDER BY x.Dia DESC LIMIT 5"_s);
}

namespace {
// Binds the bounds and runs the query at once, so any further parameter has to be set before this
// call. BETWEEN includes both ends and the texts are passed on unchanged: for a column that
// carries a time, the end needs its own time of day if the last day is to count in full.
TDataPacket periodo(TQuery& pQuery, const QString& pInicio, const QString& pFim)
{
    pQuery.ParamByName(u"pInicio"_s, pInicio);
    pQuery.ParamByName(u"pFim"_s, pFim);
    return pQuery.Listar();
}

// The filters of the receipt dashboards: receipt code, receipt-date and check-date bounds and
// invoice number.
TDataPacket filtrosDoPainel(TQuery& pQuery, int pCdEntrada, const QString& pReceboInicio,
                            const QString& pReceboFim, const QString& pNrFiscal, const QString& pCheckInicio,
                            const QString& pCheckFim)
{
    // Suits only SQL that names all six parameters, which are the yearly totals and the accepted
    // units per sector.
    pQuery.ParamByName(u"pCdEntrada"_s, pCdEntrada);
    pQuery.ParamByName(u"pReceboInicio"_s, pReceboInicio);
    pQuery.ParamByName(u"pReceboFim"_s, pReceboFim);
    pQuery.ParamByName(u"pNrFiscal"_s, pNrFiscal);
    pQuery.ParamByName(u"pCheckInicio"_s, pCheckInicio);
    pQuery.ParamByName(u"pCheckFim"_s, pCheckFim);
    return pQuery.Listar();
}
} // namespace

// A receipt counts on every day of the period from its receipt day to its check day. Received on
// the 1st and finished on the 3rd, it is in qtNotas on days 1, 2 and 3 but in qtNotasConferidas on
// day 3 alone. An open receipt goes on counting to the end of the period. The open figures of
// several days must therefore not be added up. A day with no receipt to count has no row.
TDataPacket TdmEntradaIndicadores::Eficiencia(const QString& pInicio, const QString& pFim)
{
    return periodo(qryRelatorioEficiencia, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::ProdutividadeGeral(const QString& pInicio, const QString& pFim)
{
    return periodo(qryRelatorioProdutividadeGeral, pInicio, pFim);
}

// One row per receipt, user and product. Volumes are rounded up for each user, so two users who
// counted 5 units each of a product with an Embalagem of 10 show 1 volume each, although together
// they filled one.
TDataPacket TdmEntradaIndicadores::ProdutividadeIndividual(const QString& pInicio, const QString& pFim)
{
    return periodo(qryRelatorioProdutividadeIndividual, pInicio, pFim);
}

// The packet has no row when the product code does not exist.
TDataPacket TdmEntradaIndicadores::Produto(qint64 pCdProduto)
{
    qryProduto.ParamByName(u"pCdProduto"_s, pCdProduto);
    return qryProduto.Listar();
}

TDataPacket TdmEntradaIndicadores::EntradasDoPeriodo(const QString& pInicio, const QString& pFim)
{
    return periodo(qryEntradasDoPeriodo, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::SemEmbalagemDoPeriodo(const QString& pInicio, const QString& pFim)
{
    return periodo(qrySemEmbalagemDoPeriodo, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::ConferidoPorUsuario(const QString& pInicio, const QString& pFim,
                                                       int pCdUsuario, bool pPorMes)
{
    // A reference, so the parameters reach the member query itself and not a copy of it.
    TQuery& q =
        pPorMes ? qryRelatorioProdutividadeIndividualMensal : qryRelatorioProdutividadeIndividualDiario;
    // Must come before periodo, which runs the query as soon as the bounds are set.
    q.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    return periodo(q, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::EntradaAnual(int pCdEntrada, const QString& pReceboInicio,
                                                const QString& pReceboFim, const QString& pNrFiscal,
                                                const QString& pCheckInicio, const QString& pCheckFim)
{
    return filtrosDoPainel(QryDhsEntradaAnual, pCdEntrada, pReceboInicio, pReceboFim, pNrFiscal, pCheckInicio,
                           pCheckFim);
}

// Either bound may be left empty to leave that side of the check date open.
TDataPacket TdmEntradaIndicadores::Dsh01(int pCdEntrada, const QString& pInicio, const QString& pFim)
{
    // An unbounded side is switched off by its flag (the bound itself then never compared).
    QryDhsEntrada01.ParamByName(u"pCdEntrada"_s, pCdEntrada);
    // With an empty start the flag is 0, which makes the condition ":pComInicio = 0 OR
    // dtConferencia >= :pInicio" true for every receipt, including those that have no
    // dtConferencia yet.
    QryDhsEntrada01.ParamByName(u"pComInicio"_s, pInicio.isEmpty() ? 0 : 1);
    QryDhsEntrada01.ParamByName(u"pComFim"_s, pFim.isEmpty() ? 0 : 1);
    // The parameters of an open side still need a value, so a far-off date that reads as a valid
    // moment is bound in its place.
    return periodo(QryDhsEntrada01, pInicio.isEmpty() ? u"1900-01-01 00:00:00"_s : pInicio,
                   pFim.isEmpty() ? u"2099-12-31 23:59:59"_s : pFim);
}

// For a single receipt the source follows its status: the working counts until it is finished, the
// stored ones afterwards. Code 0 covers all receipts from the stored counts.
TDataPacket TdmEntradaIndicadores::PorUsuario(int pCdEntrada, const QString& pInicio, const QString& pFim)
{
    QryDhsEntrPorUsuario.ParamByName(u"pCdEntrada"_s, pCdEntrada);
    return periodo(QryDhsEntrPorUsuario, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::EntradaPorSetor(int pCdEntrada, const QString& pReceboInicio,
                                                   const QString& pReceboFim, const QString& pNrFiscal,
                                                   const QString& pCheckInicio, const QString& pCheckFim)
{
    return filtrosDoPainel(QryDshEntraMesSetor, pCdEntrada, pReceboInicio, pReceboFim, pNrFiscal,
                           pCheckInicio, pCheckFim);
}

namespace {
// Counterpart of periodo for the sector queries, whose bounds carry other parameter names.
TDataPacket conferidasEntre(TQuery& pQuery, const QString& pCheckInicio, const QString& pCheckFim)
{
    pQuery.ParamByName(u"pCheckInicio"_s, pCheckInicio);
    pQuery.ParamByName(u"pCheckFim"_s, pCheckFim);
    return pQuery.Listar();
}
} // namespace

TDataPacket TdmEntradaIndicadores::DevolucaoPorSetor(const QString& pCheckInicio, const QString& pCheckFim)
{
    return conferidasEntre(QryDshDevolucaoMesSetor, pCheckInicio, pCheckFim);
}

TDataPacket TdmEntradaIndicadores::SegregadoPorSetor(const QString& pCheckInicio, const QString& pCheckFim)
{
    return conferidasEntre(QryDshSegregadoMesSetor, pCheckInicio, pCheckFim);
}

TDataPacket TdmEntradaIndicadores::Producao(const QString& pInicio, const QString& pFim)
{
    return periodo(QryRelatorioProducao, pInicio, pFim);
}

// Lists the shortfall of order lines not yet fully served. For a line of 10 with 8 allotted to
// lots and 5 of those served in a checked volume, qtFaltaAutomatica is 10 - 8 = 2,
// qtFaltaConferencia is 8 - 5 = 3 and QtFaltaTotal is 5. Units of a cancelled volume count as
// conferred, so they enter the total once, through qtCancelada. qtNaoImpressa and qtPendente
// overlap the other shortages and stay out of the total.
TDataPacket TdmEntradaIndicadores::ProducaoExcl(const QString& pInicio, const QString& pFim)
{
    return periodo(QryRelatorioProducaoExcl, pInicio, pFim);
}

TDataPacket TdmEntradaIndicadores::ProducaoVolume(const QString& pInicio, const QString& pFim)
{
    return periodo(QryRelatorioProducaoVolume, pInicio, pFim);
}

// The moment serves twice: it is the latest check taken into account and it supplies the weekday
// to compare. The result has at most five days, newest first.
TDataPacket TdmEntradaIndicadores::ProducaoTempo(const QString& pMomento)
{
    QryRelatorioProducaoTempo.ParamByName(u"pMomento"_s, pMomento);
    return QryRelatorioProducaoTempo.Listar();
}
