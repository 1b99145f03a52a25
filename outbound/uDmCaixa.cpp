/*
 * Prepares the statements of the returnable boxes once, in the constructor, and afterwards runs
 * them with bound values. The lookup, the writes and the search stand alone, while the three
 * status reports are put together from shared pieces of text, so that the branches of a union keep
 * the same columns in the same order. A caller's dates and codes reach the two status lists
 * through ValoresFiltros, whose order must follow the markers of Filtros. The methods keep no
 * results between calls and open no transaction, and the writes test no rule about the box's
 * present status: that is left to the caller.
 */
#include "outbound/uDmCaixa.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCaixa.h"

using namespace Qt::StringLiterals;

TdmCaixa* dmCaixa = nullptr;

namespace {
// The box's own columns (c: tbCaixa, t: its type, st: its status, m: its withdrawal reason).
const QString ColunasCaixa =
    u"c.cdCaixa, c.cdCaixaTipo, t.nmCaixaTipo, c.cdCaixaStatus, st.nmCaixaStatus, c.cdCaixaMotivoRetirada, "
    u"m.nmCaixaMotivoRetirada, t.vlUnitario"_s;
// The type and the status are inner joins, the reason a LEFT JOIN, because a box that was not
// withdrawn has no reason and would otherwise vanish from the reports. Livres joins these texts
// while it is itself being initialised, so the pieces must stay above it: constants of one source
// file are set up in the order they are defined.
const QString TabelasCaixa = u"tbCaixa c JOIN tbCaixaTipo t ON t.cdCaixaTipo = c.cdCaixaTipo "
                             u"JOIN tbCaixaStatus st ON st.cdCaixaStatus = c.cdCaixaStatus "
                             u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = "
                             u"c.cdCaixaMotivoRetirada"_s;
// The order a volume v belongs to, its client, the client's route and the volume's status.
const QString ColunasSaida =
    u"v.cdSaida, s.dtSaida, v.nrVolume, cl.cdRota, r.nmRota, s.cdCliente, cl.nmCliente, "
    u"v.cdVolumeStatus, vs.nmVolumeStatus"_s;
// Joins the order, its client and the volume's status to a volume v that the text before it must
// already have joined. pJuncao is "JOIN" where v surely exists and "LEFT JOIN" where v may be
// missing; an inner join there would drop the boxes without volumes again.
QString TabelasSaida(const QString& pJuncao)
{
    // The route is a LEFT JOIN in both forms, so a client without a route keeps its boxes in the
    // list.
    return pJuncao + u" tbSaida s ON s.cdSaida = v.cdSaida "_s + pJuncao +
           u" tbCliente cl ON cl.cdCliente = s.cdCliente LEFT JOIN tbRota r ON r.cdRota = cl.cdRota "_s +
           pJuncao + u" tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus"_s;
}
// The same columns for a box that is not in use.
const QString SemSaida = u"CAST(NULL AS BIGINT) AS cdSaida, CAST(NULL AS TIMESTAMP) AS dtSaida, CAST(NULL AS "
                         u"INTEGER) AS nrVolume, "
                         u"CAST(NULL AS INTEGER) AS cdRota, CAST(NULL AS VARCHAR(255)) AS nmRota, CAST(NULL "
                         u"AS INTEGER) AS cdCliente, "
                         u"CAST(NULL AS VARCHAR(255)) AS nmCliente, CAST(NULL AS INTEGER) AS cdVolumeStatus, "
                         u"CAST(NULL AS VARCHAR(255)) AS nmVolumeStatus"_s;
// ult: each box's latest order (the largest order code among its volumes), one grouped pass;
// a box without a row here was never in a volume.
const QString UltimaSaida = u"ult AS (SELECT cdCaixa, MAX(cdSaida) AS cdSaida FROM tbSaidaVolume "
                            u"WHERE cdCaixa IS NOT NULL GROUP BY cdCaixa)"_s;
// The boxes available or never used, without order data.
const QString Livres = u"SELECT "_s + ColunasCaixa + u", "_s + SemSaida + u" FROM "_s + TabelasCaixa +
                       u" LEFT JOIN ult u ON u.cdCaixa = c.cdCaixa WHERE c.cdCaixaStatus = "_s +
                       CodigoSql(StatusCaixa::Disponivel) + u" OR u.cdCaixa IS NULL"_s;
// The volumes of each box's latest order, of the boxes whose status meets the condition.
QString NaUltimaSaida(const QString& pCondicao)
{
    // Needs the CTE ult in front of it in the same statement. The volume is joined on the box and
    // on the order: a box with volumes in orders 40, 40 and 52 has 52 in ult, so just its volumes
    // of order 52 come out, one row for each. A box that was never in a volume finds no row in ult
    // and is left to Livres.
    return u"SELECT "_s + ColunasCaixa + u", "_s + ColunasSaida + u" FROM "_s + TabelasCaixa +
           u" JOIN ult u ON u.cdCaixa = c.cdCaixa JOIN tbSaidaVolume v ON v.cdCaixa = c.cdCaixa AND "
           u"v.cdSaida = u.cdSaida "_s +
           TabelasSaida(u"JOIN"_s) + u" WHERE "_s + pCondicao;
}
// The filters over x (the rows put together) and the order: dates by whole days (the end as
// the start of the next day), codes of 0 meaning any.
const QString Filtros =
    u" WHERE (CAST(:pDtInicio AS VARCHAR(10)) IS NULL OR x.dtSaida >= :pDtInicioLimite) "
    u"AND (CAST(:pDtFinal AS VARCHAR(10)) IS NULL OR x.dtSaida < :pDtFinalSeguinte) "
    u"AND (:pCdCaixaStatus = 0 OR x.cdCaixaStatus = :pCdCaixaStatusIgual) "
    u"AND (:pCdCliente = 0 OR x.cdCliente = :pCdClienteIgual) AND (:pCdRota = 0 OR x.cdRota = :pCdRotaIgual) "
    u"ORDER BY x.nmCaixaStatus, COALESCE(x.nmCliente, ''), x.cdCaixa, x.cdSaida, x.nrVolume"_s;

// The date moved by pDias as a ten-character text, which is the length the filters cast to, or a
// null value when the date is invalid. That null is what makes the IS NULL half of a date filter
// true and so switches the bound off.
QVariant DataSql(const QDate& pData, int pDias = 0)
{
    // An end date on the 10th with pDias 1 gives the 11th; compared with "<", it lets in an order
    // of the 10th at 23:59 and keeps out one of the 11th at 00:00.
    return pData.isValid() ? QVariant(pData.addDays(pDias).toString(u"yyyy-MM-dd"_s)) : QVariant();
}

// The ten values in the order in which the markers stand in Filtros. Values go in twice because
// one marker tests whether the filter is on and a second one is compared with the column; only the
// end date differs between its two, the second being a day later. A marker added to Filtros needs
// its value at the same place here.
QVariantList ValoresFiltros(const QDate& pInicio, const QDate& pFim, int pCdCaixaStatus, int pCdCliente,
                            int pCdRota)
{
    return {DataSql(pInicio), DataSql(pInicio), DataSql(pFim), DataSql(pFim, 1), pCdCaixaStatus,
            pCdCaixaStatus,   pCdCliente,       pCdCliente,    pCdRota,          pCdRota};
}
} // namespace

// The report texts are complete after this, and later runs change just the values. Both status
// lists gather their branches in x and filter afterwards, so one set of filters serves boxes with
// and without orders. The unions match columns by position: ColunasSaida and SemSaida must
// therefore change together. In the tracking list Qtd is worked out before the filters and does
// not shrink with them, and ", x.Qtd" can be appended because Filtros ends in its ORDER BY list.
TdmCaixa::TdmCaixa()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCaixa, c.cdCaixaTipo, c.cdCaixaStatus, s.nmCaixaStatus, "
               u"COALESCE(c.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
               u"COALESCE(m.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada FROM tbCaixa c "
               u"JOIN tbCaixaStatus s ON s.cdCaixaStatus = c.cdCaixaStatus "
               u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = c.cdCaixaMotivoRetirada "
               u"WHERE c.cdCaixa = :pCdCaixa"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdCaixaStatus, nmCaixaStatus FROM tbCaixaStatus ORDER BY cdCaixaStatus"_s),
      qryAlterarStatus(
          TdmPrincipal::Principal(),
          u"UPDATE tbCaixa SET cdCaixaStatus = :pCdCaixaStatus, "
          u"cdCaixaMotivoRetirada = NULLIF(:pCdCaixaMotivoRetirada, 0) WHERE cdCaixa = :pCdCaixa"_s),
      // One statement on both backends: the box's code is the key the conflict is read on.
      qryInserir(TdmPrincipal::Principal(),
                 u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                 u"VALUES (:pCdCaixa, :pCdCaixaTipo, 1, NULL) ON CONFLICT (cdCaixa) DO UPDATE SET "
                 u"cdCaixaTipo = excluded.cdCaixaTipo, cdCaixaStatus = "_s +
                     CodigoSql(StatusCaixa::Disponivel) + u", cdCaixaMotivoRetirada = NULL"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbCaixa WHERE cdCaixa = :pCdCaixa"_s),
      qryPesquisar(TdmPrincipal::Principal(),
                   u"SELECT c.cdCaixa, c.cdCaixaTipo, t.nmCaixaTipo, c.cdCaixaStatus, s.nmCaixaStatus, "
                   u"COALESCE(c.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                   u"COALESCE(m.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada FROM tbCaixa c "
                   u"JOIN tbCaixaTipo t ON t.cdCaixaTipo = c.cdCaixaTipo "
                   u"JOIN tbCaixaStatus s ON s.cdCaixaStatus = c.cdCaixaStatus "
                   u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = c.cdCaixaMotivoRetirada "
                   u"WHERE c.cdCaixa BETWEEN :pInicial AND :pFinal ORDER BY c.cdCaixa"_s),
      // rec: of each box at the store, the volume whose history row of the volume's current
      // status is the newest (the larger volume code on a tie).
      qryRelatorioStatus(
          TdmPrincipal::Principal(),
          u"WITH "_s + UltimaSaida +
              u", rec AS (SELECT cdCaixa, cdVolume FROM (SELECT v.cdCaixa, v.cdVolume, ROW_NUMBER() OVER "
              u"(PARTITION BY v.cdCaixa ORDER BY MAX(h.DataHora) DESC, v.cdVolume DESC) AS n FROM tbCaixa c "
              u"JOIN tbSaidaVolume v ON v.cdCaixa = c.cdCaixa JOIN tbSaidaVolumeHistorico h ON h.cdVolume = "
              u"v.cdVolume AND h.cdVolumeStatus = v.cdVolumeStatus WHERE c.cdCaixaStatus = "_s +
              CodigoSql(StatusCaixa::EmLoja) + u" GROUP BY v.cdCaixa, v.cdVolume) y WHERE n = 1), x AS ("_s +
              Livres + u" UNION "_s +
              NaUltimaSaida(u"c.cdCaixaStatus IN ("_s + CodigoSql(StatusCaixa::Ocupada) + u", "_s +
                            CodigoSql(StatusCaixa::EmTransito) + u')') +
              u" UNION SELECT "_s + ColunasCaixa + u", "_s + ColunasSaida + u" FROM "_s + TabelasCaixa +
              u" JOIN rec ON rec.cdCaixa = c.cdCaixa JOIN tbSaidaVolume v ON v.cdVolume = rec.cdVolume "_s +
              TabelasSaida(u"JOIN"_s) + u") SELECT x.* FROM x"_s + Filtros),
      // Four groups, each row with its group's size: the available boxes counted (the unused
      // ones of other statuses listed with them); the occupied ones with or without volumes; the
      // boxes at the store and in transit counted per status.
      qryRelRastreamentoStatus(
          TdmPrincipal::Principal(),
          u"WITH "_s + UltimaSaida + u", g1 AS ("_s + Livres + u"), g2 AS (SELECT "_s + ColunasCaixa +
              u", "_s + ColunasSaida + u" FROM "_s + TabelasCaixa +
              u" LEFT JOIN ult u ON u.cdCaixa = c.cdCaixa LEFT JOIN tbSaidaVolume v ON v.cdCaixa = c.cdCaixa "
              u"AND v.cdSaida = u.cdSaida "_s +
              TabelasSaida(u"LEFT JOIN"_s) + u" WHERE c.cdCaixaStatus = "_s +
              CodigoSql(StatusCaixa::Ocupada) + u"), g3 AS ("_s +
              NaUltimaSaida(u"c.cdCaixaStatus IN ("_s + CodigoSql(StatusCaixa::EmLoja) + u", "_s +
                            CodigoSql(StatusCaixa::EmTransito) + u')') +
              u"), x AS (SELECT (SELECT COUNT(*) FROM tbCaixa WHERE cdCaixaStatus = "_s +
              CodigoSql(StatusCaixa::Disponivel) +
              u") AS Qtd, g1.* FROM g1 UNION SELECT (SELECT COUNT(*) FROM g2) AS Qtd, g2.* FROM g2 "
              u"UNION SELECT COUNT(*) OVER (PARTITION BY g3.cdCaixaStatus) AS Qtd, g3.* FROM g3) "
              u"SELECT x.* FROM x"_s +
              Filtros + u", x.Qtd"_s),
      // The client's total is summed over the groups before the filters.
      qryRelCaixaSitRotaCli(
          TdmPrincipal::Principal(),
          u"WITH "_s + UltimaSaida +
              u", g AS (SELECT cl.cdRota, r.nmRota, s.cdCliente, cl.nmCliente, s.dtSaida, c.cdCaixaStatus, "
              u"st.nmCaixaStatus, COUNT(*) AS QtdCxa, SUM(COUNT(*)) OVER (PARTITION BY s.cdCliente) AS TCxa "
              u"FROM "_s +
              TabelasCaixa +
              u" JOIN ult u ON u.cdCaixa = c.cdCaixa JOIN tbSaidaVolume v ON v.cdCaixa = c.cdCaixa AND "
              u"v.cdSaida = u.cdSaida "_s +
              TabelasSaida(u"JOIN"_s) + u" WHERE c.cdCaixaStatus IN ("_s + CodigoSql(StatusCaixa::EmLoja) +
              u", "_s + CodigoSql(StatusCaixa::EmTransito) +
              u") GROUP BY cl.cdRota, r.nmRota, s.cdCliente, cl.nmCliente, s.dtSaida, c.cdCaixaStatus, "
              u"st.nmCaixaStatus) "
              u"SELECT CAST(g.TCxa AS BIGINT) AS TCxa, g.cdRota AS CdRota, g.nmRota AS NmRota, g.cdCliente "
              u"AS "
              u"CdCliente, g.nmCliente AS NmCliente, g.dtSaida AS DtSaida, g.nmCaixaStatus AS NmCaixaStatus, "
              u"g.QtdCxa FROM g WHERE (:pCdRota = 0 OR g.cdRota = :pCdRotaIgual) AND (:pCdCliente = 0 OR "
              u"g.cdCliente = :pCdClienteIgual) AND (CAST(:pDataInicial AS VARCHAR(10)) IS NULL OR g.dtSaida "
              u">= "
              u":pDataInicialLimite) AND (CAST(:pDataFinal AS VARCHAR(10)) IS NULL OR g.dtSaida < "
              u":pDataFinalSeguinte) ORDER BY COALESCE(g.nmRota, ''), g.nmCliente, g.dtSaida, g.nmCaixaStatus"_s)
{
}

// At most one row comes back, since cdCaixa is the unique key that the insert's conflict clause
// relies on.
TDataPacket TdmCaixa::PegarCaixa(qint64 pCdCaixa)
{
    return qryPegar.Listar({pCdCaixa});
}

TDataPacket TdmCaixa::ListarStatus()
{
    return qryListarStatus.Listar();
}

// A reason of 0 is stored as NULL through NULLIF, and PegarCaixa turns it back into 0. The reason
// is overwritten in each call, so a change that passes 0 also clears the reason of an earlier
// withdrawal. A result of 0 means that no box has that code.
int TdmCaixa::AlterarStatus(qint64 pCdCaixa, int pCdCaixaStatus, int pCdCaixaMotivoRetirada)
{
    return qryAlterarStatus.Executar({pCdCaixaStatus, pCdCaixaMotivoRetirada, pCdCaixa});
}

// Registering a known code is not an error: the conflict turns the insert into an update. A box
// withdrawn with reason 3 comes back available, with the new type and no reason. An occupied box
// is reset in the same way, because the statement sets no condition on the status.
void TdmCaixa::Inserir(qint64 pCdCaixa, int pCdCaixaTipo)
{
    qryInserir.Executar({pCdCaixa, pCdCaixaTipo});
}

// Returns 0 for an unknown code. The statement itself does not look at volumes that name the box.
int TdmCaixa::Excluir(qint64 pCdCaixa)
{
    return qryExcluir.Executar({pCdCaixa});
}

// Both ends are included: 100 to 102 gives at most three boxes, equal ends give one, and a start
// above the end gives none.
TDataPacket TdmCaixa::Pesquisar(qint64 pInicial, qint64 pFinal)
{
    return qryPesquisar.Listar({pInicial, pFinal});
}

// Boxes without order data have a null date, client and route, and a comparison with null is not
// true. So as soon as a date, a client or a route is given, the available and unused boxes drop
// out and just those with an order remain; the status filter alone keeps them.
TDataPacket TdmCaixa::RelatorioStatus(const QDate& pInicio, const QDate& pFim, int pCdCaixaStatus,
                                      int pCdCliente, int pCdRota)
{
    return qryRelatorioStatus.Listar(ValoresFiltros(pInicio, pFim, pCdCaixaStatus, pCdCliente, pCdRota));
}

// Takes the same ten values as RelatorioStatus, because both texts end in Filtros. For boxes at
// the store it differs: this list shows the volumes of the latest order, the analysis the one
// volume with the newest history row.
TDataPacket TdmCaixa::RelRastreamentoStatus(const QDate& pInicio, const QDate& pFim, int pCdCaixaStatus,
                                            int pCdCliente, int pCdRota)
{
    return qryRelRastreamentoStatus.Listar(
        ValoresFiltros(pInicio, pFim, pCdCaixaStatus, pCdCliente, pCdRota));
}

// TCxa adds up the counts of a client's groups before the filters act. A client with 3 boxes at
// the store and 2 in transit shows TCxa 5 on both rows, and still 5 when a date leaves one of
// them.
TDataPacket TdmCaixa::RelCaixaSitRotaCli(int pCdRota, int pCdCliente, const QDate& pInicio, const QDate& pFim)
{
    // This report has its own markers, with route and client first and the dates last, so
    // ValoresFiltros does not fit here.
    return qryRelCaixaSitRotaCli.Listar({pCdRota, pCdRota, pCdCliente, pCdCliente, DataSql(pInicio),
                                         DataSql(pInicio), DataSql(pFim), DataSql(pFim, 1)});
}
