/*
 * Keeps one quantity per lot for the dispatch area and feeds the dispatch monitor. The stock side
 * adds or lowers a lot's row and removes it at 0. The monitor side consists of six queries built
 * around the same order filter, so that status totals, loads, clients, volumes, products and
 * orders all describe the same selection. The filter text and its value list are written
 * separately and must stay in step.
 */
#include "stock/uDmEstoqueExpedicao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;

TdmEstoqueExpedicao* dmEstoqueExpedicao = nullptr;

namespace {
// The orders of the monitor, with their client "c", and further joins.
QString pedidos(const QString& juncoes = {})
{
    // Each limit has two placeholders, one to test for 0 (no limit) and one to compare, which
    // makes 12 values with the two dates. The route is the client's: once a route limit is set,
    // clients whose cdRota is NULL drop out. Extra joins go before the WHERE, and because the text
    // ends inside the WHERE, callers can append further AND conditions, a GROUP BY or an ORDER BY.
    return u" FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "_s + juncoes +
           u" WHERE s.dtSaida >= :pDtInicio AND s.dtSaida < :pDtFimSeguinte "
           u"AND (:pCdCliente = 0 OR s.cdCliente = :pCdCliente2) "
           u"AND (:pCdCargaIni = 0 OR s.cdCarga >= :pCdCargaIni2) "
           u"AND (:pCdCargaFin = 0 OR s.cdCarga <= :pCdCargaFin2) "
           u"AND (:pCdRotaIni = 0 OR c.cdRota >= :pCdRotaIni2) "
           u"AND (:pCdRotaFin = 0 OR c.cdRota <= :pCdRotaFin2)"_s;
}

// The values of one pedidos() filter; the day after the end, so that the whole last day counts.
QVariantList valores(const TFiltroMonitor& f)
{
    // The order must match the placeholders in pedidos(), with each limit given twice. For 1 to 31
    // March the dates sent are 1 March and 1 April, and since the end is compared with "<", an
    // order at 18:00 on the 31st is included.
    return {f.Inicio,     f.Fim.addDays(1), f.Cliente,     f.Cliente,     f.CargaInicial, f.CargaInicial,
            f.CargaFinal, f.CargaFinal,     f.RotaInicial, f.RotaInicial, f.RotaFinal,    f.RotaFinal};
}

// Sum over the volume's product lines of an expression of "vp" and product "p".
QString somaLinhas(const QString& expr)
{
    // Correlated on v.cdVolume, so the surrounding query must name the volume table "v". A volume
    // without product lines gives 0 instead of NULL, which would otherwise blank the whole weight
    // or volume it is added to.
    return u"COALESCE((SELECT SUM("_s + expr +
           u") FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
           u"WHERE vp.cdVolume = v.cdVolume), 0)"_s;
}
} // namespace

// In the monitor, orders below EmExpedicao are counted together as status 0, while the second
// SELECT adds a row coded 99 with the units attended in finished orders, 0 when there are none.
// The client query joins down to the product lines, so an order with 2 volumes of 3 lines each
// gives 6 rows. COUNT(DISTINCT) still counts 1 order and 2 volumes, and the sums stay right
// because each line appears once. The product query groups by qtEmbalagem as well, giving one row
// per pack size; a pack size of 0 yields NULL instead of a division error.
TdmEstoqueExpedicao::TdmEstoqueExpedicao()
    : qrySomar(TdmPrincipal::Principal(),
               u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + :pQtLote WHERE cdLote = :pCdLote"_s),
      qryAcrescentar(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (:pCdLote, :pQtLote) "
          u"ON CONFLICT (cdLote) DO UPDATE SET qtLote = tbEstoqueExpedicao.qtLote + excluded.qtLote"_s),
      qryExcluirZerado(TdmPrincipal::Principal(),
                       u"DELETE FROM tbEstoqueExpedicao WHERE cdLote = :pCdLote AND qtLote = 0"_s),
      qryListarEstoque(TdmPrincipal::Principal(),
                       [](bool exato) {
                           // No extra columns or joins are passed here, unlike the waiting area's
                           // list.
                           return sqlestoque::ListaArea(TdmPrincipal::Principal().Dialeto(),
                                                        u"tbEstoqueExpedicao"_s,
                                                        CodigoDe(TipoEstoque::Expedicao), {}, {}, exato);
                       }),
      qryMonitor(TdmPrincipal::Principal(),
                 u"SELECT CASE WHEN s.cdSaidaStatus < "_s + CodigoSql(StatusSaida::EmExpedicao) +
                     u" THEN 0 ELSE s.cdSaidaStatus END AS Status, "
                     u"COUNT(*) AS Total"_s +
                     pedidos() + u" GROUP BY CASE WHEN s.cdSaidaStatus < "_s +
                     CodigoSql(StatusSaida::EmExpedicao) +
                     u" THEN 0 ELSE s.cdSaidaStatus END "
                     u"UNION ALL SELECT 99, COALESCE(SUM(vp.qtAtendida), 0)"_s +
                     pedidos(u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                             u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume"_s) +
                     u" AND s.cdSaidaStatus = "_s + CodigoSql(StatusSaida::Finalizada) + u" ORDER BY 1"_s),
      qryMonitorCargas(TdmPrincipal::Principal()),
      qryMonitorClientes(
          TdmPrincipal::Principal(),
          u"SELECT c.cdCliente AS CdCliente, c.nmCliente AS NmCliente, r.nmRota AS NmRota, "
          u"COUNT(DISTINCT s.cdSaida) AS TotPed, COALESCE(SUM(vp.qtSolicitada), 0) AS QtSolicitada, "
          u"COALESCE(SUM(vp.qtAtendida), 0) AS QtAtendida, "
          u"COALESCE(SUM(vp.qtSolicitada), 0) - COALESCE(SUM(vp.qtAtendida), 0) AS Corte, "
          u"COUNT(DISTINCT v.cdVolume) AS Volumes"_s +
              pedidos(u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
                      u"LEFT JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                      u"LEFT JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume"_s) +
              u" GROUP BY c.cdCliente, c.nmCliente, r.nmRota ORDER BY c.nmCliente"_s),
      qryMonitorVolumes(TdmPrincipal::Principal()),
      qryMonitorProdutos(
          TdmPrincipal::Principal(),
          u"SELECT p.cdProduto AS CdProduto, p.nmProduto AS NmProduto, pk.NmEndereco, p.Embalagem, "
          u"vp.qtEmbalagem, SUM(vp.qtSolicitada) / NULLIF(vp.qtEmbalagem, 0) AS QtSolicitada, "
          u"SUM(vp.qtAtendida) / NULLIF(vp.qtEmbalagem, 0) AS QtAtendida, "
          u"(SUM(vp.qtSolicitada) - SUM(vp.qtAtendida)) / NULLIF(vp.qtEmbalagem, 0) AS Corte"_s +
              pedidos(u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                      u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
                      u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
                      u"LEFT JOIN TbEndereco pk ON pk.CdEndereco = p.cdEndereco"_s) +
              u" GROUP BY p.cdProduto, p.nmProduto, pk.NmEndereco, p.Embalagem, vp.qtEmbalagem "
              u"ORDER BY p.nmProduto, vp.qtEmbalagem"_s),
      qryMonitorSaidas(TdmPrincipal::Principal(),
                       u"SELECT s.cdSaida AS CdSaida, s.dtSaida AS DtSaida, st.nmSaidaTipo, "
                       u"s.cdSaidaStatus AS CdSaidaStatus, ss.nmSaidaStatus, r.nmRota AS NmRota, "
                       u"s.cdCliente AS CdCliente, c.nmCliente AS NmCliente, s.cdCarga"_s +
                           pedidos(u"JOIN tbSaidaTipo st ON st.cdSaidaTipo = s.cdSaidaTipo "
                                   u"JOIN tbSaidaStatus ss ON ss.cdSaidaStatus = s.cdSaidaStatus "
                                   u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota"_s) +
                           u" ORDER BY s.dtSaida, s.cdSaida"_s)
{
    // The divisors are written with decimals so that integer columns do not lose their fraction:
    // 12345 g becomes 12.345 kg, not 12. The factor 1.0 does the same for a partly used package.
    // DISTINCT reduces a load carrying several of the selected orders to one row. The box type is
    // an inner join even for closed cases, so type 0 needs its own row in tbCaixaTipo or those
    // volumes vanish from the list.
    const TDialetoSql d = TdmPrincipal::Principal().Dialeto();
    // Weights in g and volumes in cm³ become kg and m³.
    qryMonitorCargas.setSQL(
        u"SELECT DISTINCT ca.cdCarga AS CdCarga, ca.cdCargaStatus AS CdCargaStatus, ca.dtExpedicao, "
        u"r.nmRota, tc.nmCaminhao, tc.Placa, m.nmMotorista, "_s +
        d.Arredondar(u"COALESCE(ca.PesoCarga, 0) / 1000.0"_s, 3) + u" AS PesoCarga, "_s +
        d.Arredondar(u"COALESCE(ca.VolumeCarga, 0) / 1000000.0"_s, 6) + u" AS VolumeCarga"_s +
        pedidos(u"JOIN tbCarga ca ON ca.cdCarga = s.cdCarga LEFT JOIN tbRota r ON r.cdRota = ca.cdRota "
                u"LEFT JOIN tbTransportadoraCaminhao tc ON tc.cdCaminhao = ca.cdCaminhao "
                u"LEFT JOIN tbTransportadoraMotorista m ON m.cdMotorista = ca.cdMotorista"_s) +
        u" ORDER BY ca.dtExpedicao, ca.cdCarga"_s);
    // A closed case (box type 0) weighs its packaging of products; any other box its own weight
    // plus the attended packages.
    qryMonitorVolumes.setSQL(
        u"SELECT v.*, vs.nmVolumeStatus AS NmVolumeStatus, ct.nmCaixaTipo AS NmCaixaTipo, "
        u"CASE WHEN v.cdCaixaTipo = 0 THEN "_s +
        somaLinhas(u"p.Embalagem * p.Peso"_s) + u" / 1000.0 ELSE (ct.Peso + "_s +
        somaLinhas(u"vp.qtAtendida * 1.0 / NULLIF(p.Embalagem, 0) * p.Peso"_s) +
        u") / 1000.0 END AS PesoVlm, CASE WHEN v.cdCaixaTipo = 0 THEN "_s +
        somaLinhas(u"p.Embalagem * p.Volume"_s) + u" / 1000000.0 ELSE ct.Volume / 1000000.0 END AS Volume"_s +
        pedidos(u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
                u"JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo"_s) +
        u" ORDER BY v.cdSaida, v.nrVolume"_s);
}

// Returns false without committing when a loss finds no row. A change of 0 with no row is not a
// failure: the update touches nothing and the call still returns true.
bool TdmEstoqueExpedicao::Salvar(int pCodigoLote, int pQuantidade)
{
    TTransacao transacao(Conexao());
    // A gain adds to the row or creates it in one statement (see TdmEstoqueEspera::Salvar).
    if (pQuantidade > 0)
        qryAcrescentar.Executar({pCodigoLote, pQuantidade});
    else if (qrySomar.Executar({pQuantidade, pCodigoLote}) == 0 && pQuantidade < 0)
        return false;
    // Comes after the change, since only then can the row stand at 0: 8 lowered by 8 is deleted
    // here.
    qryExcluirZerado.Executar({pCodigoLote});
    transacao.Commit();
    return true;
}

TDataPacket TdmEstoqueExpedicao::ListarEstoque(const QString& pProduto, const QString& pLote)
{
    return qryListarEstoque.Listar(pProduto, {sqlestoque::PadraoLote(pLote)});
}

// The filter occurs in both halves of the UNION ALL, so its 12 values are passed twice, 24 in all.
TDataPacket TdmEstoqueExpedicao::Monitor(const TFiltroMonitor& f)
{
    return qryMonitor.Listar(valores(f) + valores(f));
}

// Orders without a load do not count here, because tbCarga is an inner join. The route shown is
// the load's, while the filter tests the client's, so a load may appear with a route outside the
// chosen range.
TDataPacket TdmEstoqueExpedicao::MonitorCargas(const TFiltroMonitor& f)
{
    return qryMonitorCargas.Listar(valores(f));
}

// Volumes and lines are left joins, so a client whose orders have no volumes yet is still listed,
// with 0 volumes and 0 units.
TDataPacket TdmEstoqueExpedicao::MonitorClientes(const TFiltroMonitor& f)
{
    return qryMonitorClientes.Listar(valores(f));
}

TDataPacket TdmEstoqueExpedicao::MonitorVolumes(const TFiltroMonitor& f)
{
    return qryMonitorVolumes.Listar(valores(f));
}

// Volumes and lines are inner joins here, so orders without volumes add nothing to the product
// totals.
TDataPacket TdmEstoqueExpedicao::MonitorProdutos(const TFiltroMonitor& f)
{
    return qryMonitorProdutos.Listar(valores(f));
}

// One row per order, by date and then code; a client without a route stays in the list with NmRota
// NULL as long as no route limit is set.
TDataPacket TdmEstoqueExpedicao::MonitorSaidas(const TFiltroMonitor& f)
{
    return qryMonitorSaidas.Listar(valores(f));
}
