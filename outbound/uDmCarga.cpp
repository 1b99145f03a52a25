/*
 * Builds and runs the statements of the loads: their search and reports, the window that picks
 * their orders, and the writes of a save, a status change and a delete. The volumes' measures come
 * from one shared piece of text, medidaDosVolumes, so the order lists, the stored totals and the
 * status report count volume and weight alike. An order belongs to a load through tbSaida.cdCarga,
 * and two saves must not both take it: TravarSaidas locks the orders and VincularSaida refuses one
 * that another load holds. The caller runs the steps of a save in its own transaction.
 */
#include "outbound/uDmCarga.h"

#include "frame/core/uCodigoSql.h"
#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TdmCarga* dmCarga = nullptr;

namespace {
// Volume (cm³) and weight (g) of each volume not cancelled that has product rows, among the
// volumes pCondicao (a condition on "v") selects: cdSaida, cdVolume, Volume, Peso. A closed
// case (box type 0) takes its largest product case and the full cases' weight; a returnable
// box its type's volume, and its type's weight plus the attended units' weight.
QString medidaDosVolumes(const QString& pCondicao)
{
    // Product rows are grouped into one row per volume. A closed case of 12 units of 500 cm³ and
    // 300 g measures 6000 cm³ and 3600 g. A returnable box of 40000 cm³ and 1500 g, holding 3
    // units of 200 g and 2 of 450 g, measures 40000 cm³ and 1500 + 600 + 900 = 3000 g. MAX picks
    // the box type's value, which is repeated on each product row, and the casts to BIGINT keep
    // the products from overflowing an integer.
    return u"SELECT v.cdSaida, v.cdVolume, CASE WHEN v.cdCaixaTipo = 0 "
           u"THEN MAX(CAST(p.Embalagem AS BIGINT) * p.Volume) ELSE MAX(COALESCE(ct.Volume, 0)) END AS "
           u"Volume, "
           u"CASE WHEN v.cdCaixaTipo = 0 THEN SUM(CAST(p.Embalagem AS BIGINT) * p.Peso) "
           u"ELSE MAX(COALESCE(ct.Peso, 0)) + SUM(CAST(vp.qtAtendida AS BIGINT) * p.Peso) END AS Peso "
           u"FROM tbSaidaVolume v JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
           u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
           u"LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
           u"WHERE v.cdVolumeStatus <> "_s +
           CodigoSql(StatusVolume::Cancelado) + u" AND "_s + pCondicao +
           u" GROUP BY v.cdSaida, v.cdVolume, v.cdCaixaTipo"_s;
}

// An order's totals of the measured volumes "m": m³ with 6 decimals, kg with 3.
QString totaisDoPedido(const TDialetoSql& d, const QString& pVolume, const QString& pPeso)
{
    // The two volumes of 6000 and 40000 cm³, weighing 3600 and 3000 g, give 0.046 m³ and 6.6 kg.
    // The cast to DOUBLE PRECISION keeps the fraction that a division of whole numbers could lose.
    return d.Arredondar(u"CAST("_s + pVolume + u" AS DOUBLE PRECISION) / 1000000.0"_s, 6) +
           u" AS Volume, "_s + d.Arredondar(u"CAST("_s + pPeso + u" AS DOUBLE PRECISION) / 1000.0"_s, 3) +
           u" AS Peso"_s;
}

// The order list of a load window from pPedidos (cdSaida, Ativo of the orders listed): one
// row per order with a counted volume.
QString listaDePedidos(const TDialetoSql& d, const QString& pPedidos)
{
    // pPedidos must give each order once, since a repeated order would have its volumes counted
    // and summed again. med holds one row per volume, so COUNT(*) is the number of measured
    // volumes. The inner join with med leaves out an order whose volumes are all cancelled or have
    // no product rows.
    return u"WITH sai AS ("_s + pPedidos + u"), med AS ("_s +
           medidaDosVolumes(u"v.cdSaida IN (SELECT cdSaida FROM sai)"_s) +
           u") SELECT sai.Ativo, s.cdSaida, s.dtSaida, s.nrDocumento, s.cdCliente, c.nmCliente, c.cdRota, "
           u"COUNT(*) AS qtVolumes, "_s +
           totaisDoPedido(d, u"SUM(m.Volume)"_s, u"SUM(m.Peso)"_s) +
           u" FROM sai JOIN tbSaida s ON s.cdSaida = sai.cdSaida JOIN tbCliente c ON c.cdCliente = "
           u"s.cdCliente "
           u"JOIN med m ON m.cdSaida = s.cdSaida "
           u"GROUP BY sai.Ativo, s.cdSaida, s.dtSaida, s.nrDocumento, s.cdCliente, c.nmCliente, c.cdRota "
           u"ORDER BY s.dtSaida, s.cdSaida"_s;
}

// " AND pColuna IN (:pMarcador0, :pMarcador1, ...)" with one bound value per code.
QString lista(const QString& pColuna, const QString& pMarcador, const QList<int>& pCodigos,
              QVariantList& pValores)
{
    // Codes 7 and 9 with the marker pCdCliente give "IN (:pCdCliente0, :pCdCliente1)" and append 7
    // and 9 to pValores. The call must therefore come in the same order as its text stands in the
    // statement. No codes would give an empty "IN ()".
    QStringList marcadores;
    for (qsizetype i = 0; i < pCodigos.size(); ++i) {
        marcadores << u':' + pMarcador + QString::number(i);
        pValores << pCodigos.at(i);
    }
    return u" AND "_s + pColuna + u" IN ("_s + marcadores.join(u", "_s) + u')';
}

// The loads that match the filters with the columns they share in the search and the status
// report; the values of its markers are appended to pValores.
QString cargasFiltradas(const TDialetoSql& d, const TFiltroCargas& f, QVariantList& pValores, bool pStatus)
{
    // The stored measures are in cm³ and g; the lists show m³ and kg with 3 decimals.
    const auto m3 = [&d](const QString& c) { return d.Arredondar(u"crg."_s + c + u" / 1000000.0"_s, 3); };
    const auto kg = [&d](const QString& c) { return d.Arredondar(u"crg."_s + c + u" / 1000.0"_s, 3); };
    const QString like = d.LikeSemCaixa();
    // The carrier is reached through the driver, not through the truck. A number typed for the
    // driver, the truck or the carrier is compared with the code and also looked for in the name,
    // and one match is enough.
    QString sql =
        u"SELECT crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.cdCargaStatus, cs.nmCargaStatus, crg.cdRota, "
        u"r.nmRota, crg.cdMotorista, m.nmMotorista, crg.cdCaminhao, k.nmCaminhao, k.Placa, "
        u"t.cdTransportadora, "
        u"t.nmTransportadora, "_s +
        m3(u"VolumeCarga"_s) + u" AS VolumeCarga, "_s + kg(u"PesoCarga"_s) + u" AS PesoCarga, "_s +
        m3(u"VolumeCaminhao"_s) + u" AS VolumeCaminhao, "_s + kg(u"CapacidadeCaminhao"_s) +
        u" AS CapacidadeCaminhao FROM tbCarga crg "
        u"JOIN tbCargaStatus cs ON cs.cdCargaStatus = crg.cdCargaStatus JOIN tbRota r ON r.cdRota = "
        u"crg.cdRota "
        u"JOIN tbTransportadoraMotorista m ON m.cdMotorista = crg.cdMotorista "
        u"JOIN tbTransportadoraCaminhao k ON k.cdCaminhao = crg.cdCaminhao "
        u"JOIN tbTransportadora t ON t.cdTransportadora = m.cdTransportadora WHERE "_s +
        d.ComoTexto(u"crg.cdCarga"_s) + u" LIKE :pCdCarga AND "_s + d.ComoTexto(u"crg.cdRota"_s) +
        u" LIKE :pCdRota AND k.Placa "_s + like + u" :pPlaca AND ("_s + d.ComoTexto(u"m.cdMotorista"_s) +
        u" LIKE :pCdMotorista OR m.nmMotorista "_s + like + u" :pNmMotorista) AND ("_s +
        d.ComoTexto(u"k.cdCaminhao"_s) + u" LIKE :pCdCaminhao OR k.nmCaminhao "_s + like +
        u" :pNmCaminhao) AND ("_s + d.ComoTexto(u"t.cdTransportadora"_s) +
        u" LIKE :pCdTransportadora OR t.nmTransportadora "_s + like + u" :pNmTransportadora)"_s;
    // "silva" becomes "%silva%" for the name, while the code is compared with "silva" as given.
    // The pattern "%", which means any, stays as it is.
    const auto contem = [](const QString& v) { return v == u"%"_s ? v : u'%' + v + u'%'; };
    // One value for each marker of the text above, in its order; the status and date values must
    // follow them, as their conditions do.
    pValores << f.Codigo << f.Rota << f.Placa << f.Motorista << contem(f.Motorista) << f.Caminhao
             << contem(f.Caminhao) << f.Transportadora << contem(f.Transportadora);
    // Just the search asks for the status filter; RelatorioCargaStatus passes false, so there
    // f.Status has no effect. A status of 0 means any.
    if (pStatus && f.Status != 0) {
        sql += u" AND crg.cdCargaStatus = :pCdCargaStatus"_s;
        pValores << f.Status;
    }
    // The date lies within the load's period (dates at midnight).
    if (f.Data.isValid()) {
        // A load from the 10th to the 12th is found for the 12th, because its end at midnight
        // equals that date, and for the 10th, because its start lies before the 11th. For the 9th
        // the start is not before the 10th, and the load is left out.
        sql += u" AND crg.dtInicial < :pDataSeguinte AND crg.dtFinal >= :pDataCarga"_s;
        pValores << f.Data.addDays(1) << f.Data;
    }
    return sql;
}
} // namespace

// Needs the main data module: its connection serves the queries, and its dialect is asked for the
// casts, the row locks and the returned key while the texts are put together. qryFiltrarSaidas,
// qryPesquisar and qryRelatorioCargaStatus start without a text, because theirs depends on the
// filters of each run. Where a load's code is needed more than once in a statement, the markers
// have different names and the methods pass the code once for each.
TdmCarga::TdmCarga()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCarga, c.cdCargaStatus, cs.nmCargaStatus, c.cdRota, c.cdMotorista, c.cdCaminhao, "
               u"c.dtInicial, c.dtFinal, c.dtExpedicao, COALESCE(c.VolumeCaminhao, 0) AS VolumeCaminhao, "
               u"COALESCE(c.CapacidadeCaminhao, 0) AS CapacidadeCaminhao, "
               u"COALESCE(c.VolumeCarga, 0) AS VolumeCarga, COALESCE(c.PesoCarga, 0) AS PesoCarga "
               u"FROM tbCarga c JOIN tbCargaStatus cs ON cs.cdCargaStatus = c.cdCargaStatus "
               u"WHERE c.cdCarga = :pCdCarga"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdCargaStatus, nmCargaStatus FROM tbCargaStatus ORDER BY cdCargaStatus"_s),
      qryLerStatus(
          TdmPrincipal::Principal(),
          u"SELECT c.cdCargaStatus, cs.nmCargaStatus FROM tbCarga c "
          u"JOIN tbCargaStatus cs ON cs.cdCargaStatus = c.cdCargaStatus WHERE c.cdCarga = :pCdCarga"_s),
      qryTravarCarga(TdmPrincipal::Principal(),
                     u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = :pCdCarga"_s +
                         TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryFiltrarSaidas(TdmPrincipal::Principal()),
      qryListarSaidas(
          TdmPrincipal::Principal(),
          listaDePedidos(TdmPrincipal::Principal().Dialeto(),
                         u"SELECT s.cdSaida, 1 AS Ativo FROM tbSaida s WHERE s.cdCarga = :pCdCarga"_s)),
      qrySaidasDaCarga(TdmPrincipal::Principal(),
                       u"SELECT cdSaida FROM tbSaida WHERE cdCarga = :pCdCarga ORDER BY cdSaida"_s),
      qryListarClientes(
          TdmPrincipal::Principal(),
          u"SELECT CAST(SUM(x.Ativo) AS INTEGER) AS Ativo, x.cdCliente, x.nmCliente, x.cdRota, x.OrdemRota, "
          u"CAST(SUM(x.qtVolumes) AS INTEGER) AS qtVolumes FROM ("
          u"SELECT 0 AS Ativo, c.cdCliente, c.nmCliente, c.cdRota, c.OrdemRota, 0 AS qtVolumes FROM "
          u"tbCliente c "
          u"WHERE c.cdRota = :pCdRota UNION ALL "
          u"SELECT 1, c.cdCliente, c.nmCliente, c.cdRota, c.OrdemRota, COUNT(v.cdVolume) FROM tbSaida s "
          u"JOIN tbCliente c ON c.cdCliente = s.cdCliente "
          u"LEFT JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
              CodigoSql(StatusVolume::Cancelado) +
              u" "
              u"WHERE s.cdCarga = :pCdCarga GROUP BY c.cdCliente, c.nmCliente, c.cdRota, c.OrdemRota) x WHERE "_s +
              TdmPrincipal::Principal().Dialeto().ComoTexto(u"x.Ativo"_s) +
              u" LIKE :pAtivo GROUP BY x.cdCliente, x.nmCliente, x.cdRota, x.OrdemRota "
              u"ORDER BY x.OrdemRota, x.nmCliente, x.cdCliente"_s),
      qryListarSetores(TdmPrincipal::Principal(),
                       u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCargaSetor cs WHERE cs.cdCarga = :pCdCarga "
                       u"AND cs.cdEnderecoSetor = s.CdEnderecoSetor) THEN 1 ELSE 0 END AS Ativo, "
                       u"s.CdEnderecoSetor AS cdEnderecoSetor, s.NmEnderecoSetor AS nmEnderecoSetor "
                       u"FROM TbEnderecoSetor s WHERE EXISTS (SELECT 1 FROM TbEndereco e "
                       u"WHERE e.CdEnderecoSetor = s.CdEnderecoSetor AND e.CdEnderecoTipo = 1) "
                       u"ORDER BY s.NmEnderecoSetor, s.CdEnderecoSetor"_s),
      qryListarTiposSaida(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCargaSaidaTipo ct WHERE ct.cdCarga = :pCdCarga "
          u"AND ct.cdSaidaTipo = t.cdSaidaTipo) THEN 1 ELSE 0 END AS Ativo, t.cdSaidaTipo, "
          u"t.nmSaidaTipo FROM tbSaidaTipo t ORDER BY t.cdSaidaTipo"_s),
      qryInserir(TdmPrincipal::Principal(),
                 u"INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, "
                 u"dtFinal) "
                 u"VALUES ((SELECT COALESCE(MAX(cdCarga), 0) + 1 FROM tbCarga), 1, :pCdRota, :pCdMotorista, "
                 u":pCdCaminhao, :pDtInicial, :pDtFinal)"_s +
                     TdmPrincipal::Principal().Dialeto().Retornando(u"cdCarga"_s)),
      qryAlterar(
          TdmPrincipal::Principal(),
          u"UPDATE tbCarga SET cdRota = :pCdRota, cdMotorista = :pCdMotorista, cdCaminhao = :pCdCaminhao, "
          u"dtInicial = :pDtInicial, dtFinal = :pDtFinal WHERE cdCarga = :pCdCarga"_s),
      qryExcluirTipos(TdmPrincipal::Principal(), u"DELETE FROM tbCargaSaidaTipo WHERE cdCarga = :pCdCarga"_s),
      qryInserirTipo(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (:pCdCarga, :pCdSaidaTipo)"_s),
      qryExcluirSetores(TdmPrincipal::Principal(), u"DELETE FROM tbCargaSetor WHERE cdCarga = :pCdCarga"_s),
      qryInserirSetor(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (:pCdCarga, :pCdEnderecoSetor)"_s),
      qryExcluirClientes(TdmPrincipal::Principal(),
                         u"DELETE FROM tbCargaCliente WHERE cdCarga = :pCdCarga"_s),
      qryInserirCliente(TdmPrincipal::Principal(),
                        u"INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (:pCdCarga, :pCdCliente)"_s),
      qryExcluirConferencia(TdmPrincipal::Principal(),
                            u"DELETE FROM tbCargaConferencia WHERE cdCarga = :pCdCarga"_s),
      qryDesvincularSaidas(TdmPrincipal::Principal(),
                           u"UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = :pCdCarga"_s),
      qryTravarSaida(TdmPrincipal::Principal(),
                     u"SELECT COALESCE(cdCarga, 0) AS cdCarga FROM tbSaida WHERE cdSaida = :pCdSaida"_s +
                         TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryVincularSaida(TdmPrincipal::Principal(),
                       u"UPDATE tbSaida SET cdCarga = :pCdCarga WHERE cdSaida = :pCdSaida "
                       u"AND (cdCarga IS NULL OR cdCarga = :pCdCargaPropria)"_s),
      qryTomarSaida(TdmPrincipal::Principal(),
                    u"UPDATE tbSaida SET cdCarga = :pCdCarga WHERE cdSaida = :pCdSaida"_s),
      qryCargaDaSaida(TdmPrincipal::Principal(),
                      u"SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :pCdSaida"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbCarga WHERE cdCarga = :pCdCarga"_s),
      qryAlterarStatus(TdmPrincipal::Principal(),
                       u"UPDATE tbCarga SET cdCargaStatus = :pCdCargaStatus, dtExpedicao = CASE WHEN "
                       u"CAST(:pStatusExpedicao AS INTEGER) = "_s +
                           CodigoSql(StatusCarga::EmTransito) + u" THEN "_s +
                           TdmPrincipal::Principal().Dialeto().Agora() +
                           u" ELSE dtExpedicao END WHERE cdCarga = :pCdCarga"_s),
      qryRegistrarVolumePeso(
          TdmPrincipal::Principal(),
          u"UPDATE tbCarga SET VolumeCaminhao = (SELECT k.Volume * k.Aproveitamento / 100 "
          u"FROM tbTransportadoraCaminhao k WHERE k.cdCaminhao = tbCarga.cdCaminhao), "
          u"CapacidadeCaminhao = (SELECT k.Capacidade FROM tbTransportadoraCaminhao k "
          u"WHERE k.cdCaminhao = tbCarga.cdCaminhao), "
          u"VolumeCarga = (SELECT COALESCE(SUM(m.Volume), 0) FROM ("_s +
              medidaDosVolumes(
                  u"v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s WHERE s.cdCarga = :pCdCargaVolume)"_s) +
              u") m), PesoCarga = (SELECT COALESCE(SUM(m.Peso), 0) FROM ("_s +
              medidaDosVolumes(
                  u"v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s WHERE s.cdCarga = :pCdCargaPeso)"_s) +
              u") m) WHERE cdCarga = :pCdCarga"_s),
      qryPesquisar(TdmPrincipal::Principal()), qryRelatorioCargaStatus(TdmPrincipal::Principal()),
      qryRelatorioProdutividade(TdmPrincipal::Principal())
{
    const TDialetoSql& d = Conexao().Dialeto();
    const QString dia = d.Data(u"crg.dtExpedicao"_s);
    // The join with the product rows repeats a volume for each of its products, so orders and
    // volumes are counted with DISTINCT: one volume with three products is three rows but counts
    // once, while the units are summed over all three. The LEFT JOIN still counts a volume without
    // products, with 0 units. The day's expression must be the same in SELECT and GROUP BY.
    qryRelatorioProdutividade.setSQL(
        u"SELECT "_s + dia +
        u" AS dtExpedicao, crg.cdRota, r.nmRota, s.cdCliente, c.nmCliente, COUNT(DISTINCT s.cdSaida) AS "
        u"qtSaidas, "
        u"COUNT(DISTINCT v.cdVolume) AS qtVolumes, COALESCE(SUM(vp.qtAtendida), 0) AS qtUnidades "
        u"FROM tbCarga crg JOIN tbRota r ON r.cdRota = crg.cdRota JOIN tbSaida s ON s.cdCarga = crg.cdCarga "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"LEFT JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
        u"WHERE crg.dtExpedicao BETWEEN :pDtInicial AND :pDtFinal AND s.cdSaidaStatus <> 6 "
        u"GROUP BY "_s +
        dia +
        u", crg.cdRota, r.nmRota, s.cdCliente, c.nmCliente ORDER BY 1, crg.cdRota, c.nmCliente, s.cdCliente"_s);
}

// The measures come as stored, in cm³ and g, with 0 where none were recorded yet.
TDataPacket TdmCarga::PegarCarga(int pCdCarga)
{
    return qryPegar.Listar({pCdCarga});
}

TDataPacket TdmCarga::ListarStatus()
{
    return qryListarStatus.Listar();
}

// A plain read that holds nothing: the status may change right after it. Where a decision hangs on
// the status, use TravarCarga.
TDataPacket TdmCarga::LerStatus(int pCdCarga)
{
    return qryLerStatus.Listar({pCdCarga});
}

// Reads the status with the dialect's clause for a read before an update. Such a hold ends with
// the transaction, so call it inside one and act on the status it returns before the commit. An
// empty packet means that there is no such load.
TDataPacket TdmCarga::TravarCarga(int pCdCarga)
{
    return qryTravarCarga.Listar({pCdCarga});
}

// The orders that the load may take: in one of the two accepted statuses, within the period, and
// free or already on this load. An order of another load is not offered. The values are collected
// in the order of their markers: first the four fixed ones, then clients, types and sectors.
TDataPacket TdmCarga::FiltrarSaidas(int pCdCarga, const QList<int>& pClientes, const QList<int>& pTipos,
                                    const QList<int>& pSetores, const QDate& pDtInicial,
                                    const QDate& pDtFinal)
{
    // The period runs over whole days: up to the end of the final date.
    QVariantList valores{pCdCarga, pDtInicial, pDtFinal.addDays(1), pCdCarga};
    // Ativo is 1 for an order already on this load and 0 for a free one. A code of 0, for a load
    // not saved yet, matches no order, as Inserir gives codes from 1 up.
    QString pedidos =
        u"SELECT s.cdSaida, CASE WHEN s.cdCarga = :pCdCarga THEN 1 ELSE 0 END AS Ativo FROM tbSaida s "
        u"WHERE s.cdSaidaStatus IN ("_s +
        CodigoSql(StatusSaida::EmExpedicao) + u", "_s + CodigoSql(StatusSaida::Finalizada) +
        u") AND s.dtSaida >= :pDtInicial AND s.dtSaida < :pDtFinalSeguinte "
        u"AND (s.cdCarga IS NULL OR s.cdCarga = :pCdCargaPropria)"_s;
    // This condition is added whatever the list holds, so an empty client list does not mean any
    // client, unlike the types and sectors below.
    pedidos += lista(u"s.cdCliente"_s, u"pCdCliente"_s, pClientes, valores);
    if (!pTipos.isEmpty())
        pedidos += lista(u"s.cdSaidaTipo"_s, u"pCdSaidaTipo"_s, pTipos, valores);
    // An order passes the sectors when any of its product lines lies in one of them.
    pedidos +=
        u" AND EXISTS (SELECT 1 FROM tbSaidaProduto sp JOIN tbProduto p ON p.cdProduto = sp.cdProduto"_s;
    // With sectors the product's own address decides. EXISTS, and not a join, keeps an order with
    // several matching lines to a single row, which listaDePedidos relies on. Without sectors the
    // order still needs at least one product line.
    if (!pSetores.isEmpty())
        pedidos += u" JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE sp.cdSaida = s.cdSaida"_s +
                   lista(u"e.CdEnderecoSetor"_s, u"pCdEnderecoSetor"_s, pSetores, valores) + u')';
    else
        pedidos += u" WHERE sp.cdSaida = s.cdSaida)"_s;
    const QString sql = listaDePedidos(qryFiltrarSaidas.Conexao().Dialeto(), pedidos);
    // The codes are bound, so the text changes only with the number of codes in each list. Two
    // runs with 3 clients and 2 types use the same text, and the query is left as it was set.
    if (qryFiltrarSaidas.SQL() != sql)
        qryFiltrarSaidas.setSQL(sql);
    return qryFiltrarSaidas.Listar(valores);
}

// Lists the orders already on the load, whatever their status or date, so an order that the
// filters of FiltrarSaidas would leave out still shows here.
TDataPacket TdmCarga::ListarSaidas(int pCdCarga)
{
    return qryListarSaidas.Listar({pCdCarga});
}

TDataPacket TdmCarga::SaidasDaCarga(int pCdCarga)
{
    return qrySaidasDaCarga.Listar({pCdCarga});
}

// Puts the clients of the route (Ativo 0, no volumes) together with those that have orders on the
// load (Ativo 1) and sums per client. A client of the route with 4 volumes on the load gives 0 + 1
// = 1 and 0 + 4 = 4; a client of another route appears too when the load has its orders. The
// pattern "1" keeps the clients on the load and "%" takes both halves. Cancelled volumes are left
// out in the join, so a client with no others still shows, with 0.
TDataPacket TdmCarga::ListarClientes(int pCdCarga, int pCdRota, const QString& pAtivo)
{
    return qryListarClientes.Listar({pCdRota, pCdCarga, pAtivo});
}

// Ativo marks the sectors saved for the load. A sector is listed when one of its addresses has
// type 1, so a saved sector without such an address does not appear.
TDataPacket TdmCarga::ListarSetores(int pCdCarga)
{
    return qryListarSetores.Listar({pCdCarga});
}

TDataPacket TdmCarga::ListarTiposSaida(int pCdCarga)
{
    return qryListarTiposSaida.Listar({pCdCarga});
}

// The code is the largest one plus one, worked out inside the insert and handed back by the
// dialect's returning clause. NovaChave is given the insert as a function and runs it for the
// table's key. The load starts with status 1 and without measures or expedition date.
int TdmCarga::Inserir(int pCdRota, int pCdMotorista, int pCdCaminhao, const QDate& pDtInicial,
                      const QDate& pDtFinal)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbCarga"_s, [&] {
        return qryInserir.Valor({pCdRota, pCdMotorista, pCdCaminhao, pDtInicial, pDtFinal}).toLongLong();
    }));
}

// Changes the route, driver, truck and period only. The truck's measures stored on the load stay
// as they were until RegistrarVolumePeso runs again.
int TdmCarga::Alterar(int pCdCarga, int pCdRota, int pCdMotorista, int pCdCaminhao, const QDate& pDtInicial,
                      const QDate& pDtFinal)
{
    return qryAlterar.Executar({pCdRota, pCdMotorista, pCdCaminhao, pDtInicial, pDtFinal, pCdCarga});
}

// The types, sectors and clients of a load have no update of their own: a changed choice is
// deleted whole and inserted row by row, in the caller's transaction, so that a failure between
// the two does not leave the load without them.
void TdmCarga::ExcluirTipos(int pCdCarga)
{
    qryExcluirTipos.Executar({pCdCarga});
}

void TdmCarga::InserirTipo(int pCdCarga, int pCdSaidaTipo)
{
    qryInserirTipo.Executar({pCdCarga, pCdSaidaTipo});
}

void TdmCarga::ExcluirSetores(int pCdCarga)
{
    qryExcluirSetores.Executar({pCdCarga});
}

void TdmCarga::InserirSetor(int pCdCarga, int pCdEnderecoSetor)
{
    qryInserirSetor.Executar({pCdCarga, pCdEnderecoSetor});
}

void TdmCarga::ExcluirClientes(int pCdCarga)
{
    qryExcluirClientes.Executar({pCdCarga});
}

void TdmCarga::InserirCliente(int pCdCarga, int pCdCliente)
{
    qryInserirCliente.Executar({pCdCarga, pCdCliente});
}

void TdmCarga::ExcluirConferencia(int pCdCarga)
{
    qryExcluirConferencia.Executar({pCdCarga});
}

// Sets the orders free, so that FiltrarSaidas offers them to other loads again. In a save it must
// come before VincularSaida, or the new links would be cleared as well.
void TdmCarga::DesvincularSaidas(int pCdCarga)
{
    qryDesvincularSaidas.Executar({pCdCarga});
}

// Holds the orders that a save may touch: those chosen and those now on the load, which the save
// may release. Returns each order found with the load it is on, 0 for none, so the caller can see
// which ones another load has. With {9, 4} chosen and 4 and 7 on the load, it locks 4, 7 and 9.
QList<std::pair<qint64, int>> TdmCarga::TravarSaidas(int pCdCarga, QList<qint64> pSaidas)
{
    // Outside a transaction the row locks would end with each statement and protect nothing, so
    // the call is refused before a row is read.
    if (!Conexao().InTransaction())
        throw Exception(u"As saídas só podem ser travadas dentro de uma transação."_s);
    QList<std::pair<qint64, int>> saidas;
    // Without the protocol (the failure seam's plain mode, for the tests that prove it is
    // needed) nothing is held and nothing is read.
    if (TFalhaInjetada::ModoSimples())
        return saidas;
    const TDataPacket daCarga = qrySaidasDaCarga.Listar({pCdCarga});
    for (int i = 0; i < daCarga.RecordCount(); ++i)
        pSaidas << daCarga.AsLargeInt(i, u"cdSaida"_s);
    // Locking in ascending order keeps two saves that share orders from deadlocking: both ask for
    // order 4 before order 9, so one waits for the other instead of each holding what the other
    // needs. The sort also puts equal codes side by side, which std::unique needs to drop the
    // repeated ones.
    std::sort(pSaidas.begin(), pSaidas.end());
    pSaidas.erase(std::unique(pSaidas.begin(), pSaidas.end()), pSaidas.end());
    for (const qint64 saida : std::as_const(pSaidas)) {
        // An order that no longer exists gives no row and is left out of the result, so the caller
        // can tell it from an order without a load.
        const TDataPacket linha = qryTravarSaida.Listar({saida});
        if (!linha.IsEmpty())
            saidas.append({saida, linha.AsInteger(0, u"cdCarga"_s)});
    }
    return saidas;
}

// Returns 1 when the order is now on the load and 0 when it was not linked. The caller must look
// at the result, because a refusal raises nothing.
int TdmCarga::VincularSaida(qint64 pCdSaida, int pCdCarga)
{
    // Without the protocol (tests only, as above) the order is taken from whatever load
    // holds it.
    if (TFalhaInjetada::ModoSimples())
        return qryTomarSaida.Executar({pCdCarga, pCdSaida});
    // The condition on the load is tested by the update itself: an order that is free or already
    // on this load is taken, and one on another load is left alone with 0 rows changed. Without it
    // the later of two saves would take the order from the earlier one. The code goes in twice,
    // for the new value and for the test.
    return qryVincularSaida.Executar({pCdCarga, pCdSaida, pCdCarga});
}

// Gives 0 for an order that is on no load. It holds nothing, so the answer can be out of date by
// the time it is used.
QVariant TdmCarga::CargaDaSaida(qint64 pCdSaida)
{
    return qryCargaDaSaida.Valor({pCdSaida});
}

int TdmCarga::Excluir(int pCdCarga)
{
    return qryExcluir.Executar({pCdCarga});
}

// The status goes in twice: once to be stored and once to decide on the expedition date. Changing
// to EmTransito stamps the current time, again on a repeated change, and another status keeps the
// date there is. No check is made that the step from the old status is allowed.
int TdmCarga::AlterarStatus(int pCdCarga, int pCdCargaStatus)
{
    return qryAlterarStatus.Executar({pCdCargaStatus, pCdCargaStatus, pCdCarga});
}

// Copies the truck's figures and the load's totals into the load, so a later change of the truck
// does not alter them. The usable volume is the truck's volume times its percentage: 30000000 cm³
// at 80 gives 24000000, shown by the search as 24 m³. Run it after the orders are linked, since
// the totals are read through tbSaida.cdCarga; a load without measured volumes gets 0.
void TdmCarga::RegistrarVolumePeso(int pCdCarga)
{
    qryRegistrarVolumePeso.Executar({pCdCarga, pCdCarga, pCdCarga});
}

// The counts are subqueries on each load found, not joins, so that orders and volumes do not
// multiply each other's rows; a load without orders stays in the list with 0 and 0.
TDataPacket TdmCarga::Pesquisar(const TFiltroCargas& pFiltro)
{
    QVariantList valores;
    const QString sql =
        u"WITH crg AS ("_s + cargasFiltradas(qryPesquisar.Conexao().Dialeto(), pFiltro, valores, true) +
        u") SELECT crg.*, (SELECT COUNT(*) FROM tbSaida s WHERE s.cdCarga = crg.cdCarga) AS qtSaidas, "
        u"(SELECT COUNT(*) FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
        u"WHERE s.cdCarga = crg.cdCarga AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) + u") AS qtVolumes FROM crg ORDER BY crg.cdCarga"_s;
    // The text varies only with the presence of the status and date filters, since the patterns
    // are bound; otherwise the query keeps the text it has.
    if (qryPesquisar.SQL() != sql)
        qryPesquisar.setSQL(sql);
    return qryPesquisar.Listar(valores);
}

// One row per order of the loads found, with the load's columns repeated; a load without orders
// gives no row. The window sums over the load: two orders of 3 and 5 volumes both show qtSaidas 2
// and qtVolumes 8. An order's Volume and Peso stay in cm³ and g, while the load's own measures
// come in m³ and kg. A volume without product rows is counted but adds nothing to the measures.
TDataPacket TdmCarga::RelatorioCargaStatus(const TFiltroCargas& pFiltro)
{
    QVariantList valores;
    const QString sql =
        u"WITH crg AS ("_s +
        cargasFiltradas(qryRelatorioCargaStatus.Conexao().Dialeto(), pFiltro, valores, false) +
        // The volumes' measures summed once per order and joined: a search of the measures
        // per order would read every measured volume of the period again for each order.
        u"), med AS ("_s +
        medidaDosVolumes(
            u"v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s JOIN crg ON crg.cdCarga = s.cdCarga)"_s) +
        u"), ped AS (SELECT crg.*, s.cdSaida AS CdSaida, s.dtSaida AS DtSaida, s.cdCliente AS CdCliente, "
        u"c.nmCliente, (SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida "
        u"AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u") AS QtVolSaida, "
        u"COALESCE(mp.Volume, 0) AS Volume, COALESCE(mp.Peso, 0) AS Peso "
        u"FROM crg JOIN tbSaida s ON s.cdCarga = crg.cdCarga JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"LEFT JOIN (SELECT m.cdSaida, SUM(m.Volume) AS Volume, SUM(m.Peso) AS Peso FROM med m "
        u"GROUP BY m.cdSaida) mp ON mp.cdSaida = s.cdSaida) "
        u"SELECT ped.*, COUNT(*) OVER w AS qtSaidas, SUM(ped.QtVolSaida) OVER w AS qtVolumes FROM ped "
        u"WINDOW w AS (PARTITION BY ped.cdCarga) ORDER BY ped.cdCarga, ped.CdSaida"_s;
    // Recompiled on each run: the filters change its text.
    qryRelatorioCargaStatus.setSQL(sql);
    return qryRelatorioCargaStatus.Listar(valores);
}

// Both moments are included, to the time of day, so the caller sets the end of the last day
// itself. A load without an expedition date does not match, and neither does an order whose
// volumes are all cancelled.
TDataPacket TdmCarga::RelatorioProdutividade(const QDateTime& pInicio, const QDateTime& pFim)
{
    return qryRelatorioProdutividade.Listar({pInicio, pFim});
}
