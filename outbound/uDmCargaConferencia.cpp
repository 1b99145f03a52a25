/*
 * Records which volumes are scanned into a load, counts what is still open and lists the orders
 * and clients a delivery works on. The constructor builds the SQL texts once; each method then
 * only binds its values and runs its own query. The open-order count and the list for one client
 * wrap the same per-order subquery, so both agree on what counts as scanned. When an insert
 * returns 0, SituacaoDaConferencia supplies the facts that tell the reason.
 */
#include "outbound/uDmCargaConferencia.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"

using namespace Qt::StringLiterals;

TdmCargaConferencia* dmCargaConferencia = nullptr;

namespace {
// Per order of the load (pCdCarga): cdSaida, cdCliente, qtVolumes (not cancelled) and
// qtConferida (of those, the ones scanned into the load).
QString contagemPorSaida()
{
    // The cancelled test and the load test stand in the ON clauses, not in WHERE, so an order
    // without live volumes stays in the result with 0 and 0. With 5 volumes, 1 of them cancelled
    // and 3 scanned into this load, the row reads 4 and 3.
    return u"SELECT s.cdSaida, s.cdCliente, COUNT(v.cdVolume) AS qtVolumes, COUNT(cc.cdVolume) AS "
           u"qtConferida "
           u"FROM tbSaida s LEFT JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
           CodigoSql(StatusVolume::Cancelado) +
           u" LEFT JOIN tbCargaConferencia cc ON cc.cdVolume = v.cdVolume AND cc.cdCarga = s.cdCarga "
           u"WHERE s.cdCarga = :pCdCarga GROUP BY s.cdSaida, s.cdCliente"_s;
}
} // namespace

// The methods pass their values in the order the markers appear in these texts, so moving a marker
// means reordering the list in its method. A value needed twice has two markers.
TdmCargaConferencia::TdmCargaConferencia()
    : qryInserirConferencia(
          TdmPrincipal::Principal(),
          // The WHERE clause also keeps SQLite from reading ON CONFLICT as a join condition.
          u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) SELECT s.cdCarga, v.cdVolume "
          u"FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
          u"WHERE v.cdVolume = :pCdVolume AND s.cdCarga = :pCdCarga AND v.cdVolumeStatus <> "_s +
              CodigoSql(StatusVolume::Cancelado) + u" ON CONFLICT (cdVolume) DO NOTHING"_s),
      qrySituacaoDaConferencia(
          TdmPrincipal::Principal(),
          u"SELECT (SELECT COUNT(*) FROM tbCarga c WHERE c.cdCarga = :pCdCarga) AS qtCarga, "
          u"(SELECT MAX(cc.cdCarga) FROM tbCargaConferencia cc WHERE cc.cdVolume = :pCdVolumeConferido) AS "
          u"cdCargaConferida, "
          u"(SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdVolume = :pCdVolume) AS qtVolume, "
          u"(SELECT MAX(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdVolume = :pCdVolumeStatus) AS "
          u"cdVolumeStatus, "
          u"(SELECT MAX(COALESCE(s.cdCarga, 0)) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
          u"WHERE v.cdVolume = :pCdVolumeCarga) AS cdCargaSaida"_s),
      qrySaidasNaoConferidas(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCarga c WHERE c.cdCarga = :pCdCargaExiste) "
          u"THEN (SELECT COUNT(*) FROM ("_s +
              contagemPorSaida() + u") x WHERE x.qtVolumes <> x.qtConferida) ELSE -1 END"_s),
      qryListarSaidasConferencia(TdmPrincipal::Principal(),
                                 u"SELECT x.cdSaida, x.qtVolumes, x.qtConferida FROM ("_s +
                                     contagemPorSaida() +
                                     u") x WHERE x.cdCliente = :pCdCliente ORDER BY x.cdSaida"_s),
      qrySaidasComCliente(TdmPrincipal::Principal(),
                          u"SELECT s.cdSaida, COALESCE(s.cdCliente, 0) AS cdCliente, c.nmCliente "
                          u"FROM tbSaida s LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                          u"WHERE s.cdCarga = :pCdCarga ORDER BY s.cdSaida"_s),
      qryListarClientesRegistroEntrega(
          TdmPrincipal::Principal(),
          // Every client of the load's orders, also one whose volumes are all cancelled: the
          // delivery needs a time for each of them.
          u"SELECT COALESCE(s.cdCliente, 0) AS cdCliente, c.nmCliente, COUNT(DISTINCT s.cdSaida) AS "
          u"qtSaidas, "
          u"COUNT(DISTINCT v.cdVolume) AS qtVolumes, MAX(h.DataHora) AS DtSaida, "_s +
              TdmPrincipal::Principal().Dialeto().Agora() +
              u" AS DtEntrega FROM tbSaida s LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente "
              u"LEFT JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
              CodigoSql(StatusVolume::Cancelado) +
              u" LEFT JOIN tbSaidaVolumeHistorico h ON h.cdVolume = v.cdVolume "
              u"AND h.cdVolumeStatus = v.cdVolumeStatus "
              u"WHERE s.cdCarga = :pCdCarga GROUP BY s.cdCliente, c.nmCliente ORDER BY c.nmCliente, 1"_s)
{
}

int TdmCargaConferencia::InserirConferencia(int pCdCarga, qint64 pCdVolume)
{
    // The volume comes first because its marker precedes the load's in the WHERE clause.
    return qryInserirConferencia.Executar({pCdVolume, pCdCarga});
}

TDataPacket TdmCargaConferencia::SituacaoDaConferencia(int pCdCarga, qint64 pCdVolume)
{
    // The load is bound once, then the volume four times, once for each subquery. As every column
    // is its own scalar subquery, one row comes back even when neither load nor volume exists.
    return qrySituacaoDaConferencia.Listar({pCdCarga, pCdVolume, pCdVolume, pCdVolume, pCdVolume});
}

int TdmCargaConferencia::SaidasNaoConferidas(int pCdCarga)
{
    // An order without live volumes compares 0 with 0 and is not counted, so an existing load
    // without orders gives 0, not -1.
    return qrySaidasNaoConferidas.Valor({pCdCarga, pCdCarga}).toInt();
}

TDataPacket TdmCargaConferencia::ListarSaidasConferencia(int pCdCarga, int pCdCliente)
{
    // The load's marker sits in the inner count, ahead of the client's. Orders stored without a
    // client match no value here, not even 0.
    return qryListarSaidasConferencia.Listar({pCdCarga, pCdCliente});
}

TDataPacket TdmCargaConferencia::SaidasComCliente(int pCdCarga)
{
    // The left join keeps an order whose client is not registered; its nmCliente is then null.
    return qrySaidasComCliente.Listar({pCdCarga});
}

TDataPacket TdmCargaConferencia::ListarClientesRegistroEntrega(int pCdCarga)
{
    // The counts are DISTINCT because the history join can repeat a volume: 2 volumes, one with
    // two history rows for its status, make 3 joined rows but count as 2.
    return qryListarClientesRegistroEntrega.Listar({pCdCarga});
}
