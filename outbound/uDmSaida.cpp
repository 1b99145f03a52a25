/*
 * Reads, searches and updates outbound orders together with their volumes, items and status. Fixed
 * queries get their text in the constructor, while Pesquisar and ListarSaidasProcessar assemble
 * theirs from the filters on each call. The helpers in the unnamed namespace append a condition
 * and its value together, because values are matched to markers by their order. An order's status
 * can be written directly with GravarStatus or derived from its volumes with AtualizarStatus. Only
 * IntegrarComERP opens a transaction here; the other writes leave that to the caller.
 */
#include "outbound/uDmSaida.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <functional>

using namespace Qt::StringLiterals;

TdmSaida* dmSaida = nullptr;

namespace {
// The lowest and highest status of the order's volumes (0 when it has none), for the
// order row "tbSaida".
const QString& menorStatus()
{
    // Built once, on the first call. The subquery refers to the order row as tbSaida, so it fits
    // only a statement that uses that table without an alias, as the update in QryPesquisa does.
    static const QString texto = u"COALESCE((SELECT MIN(v.cdVolumeStatus) FROM tbSaidaVolume v "
                                 u"WHERE v.cdSaida = tbSaida.cdSaida), 0)"_s;
    return texto;
}

const QString& maiorStatus()
{
    // Same rule for the outer row as in menorStatus. QryPesquisa compares both ends to see whether
    // all volumes share one status.
    static const QString texto = u"COALESCE((SELECT MAX(v.cdVolumeStatus) FROM tbSaidaVolume v "
                                 u"WHERE v.cdSaida = tbSaida.cdSaida), 0)"_s;
    return texto;
}

// One filter of the search on a column: nothing for "%", equality for a whole number, LIKE on
// the column as text otherwise.
void filtrar(QString& pSql, QVariantList& pValores, const TDialetoSql& pDialeto, const QString& pColuna,
             const QString& pValor, const QString& pMarcador)
{
    // Neither text nor value is added here, which keeps the two in step.
    if (pValor == u"%"_s)
        return;
    bool numero = false;
    // The whole text must be a number: "12" gives an equality, while "12%" fails the conversion
    // and becomes a LIKE pattern.
    const qint64 codigo = pValor.toLongLong(&numero);
    if (numero) {
        // Marker and value are added in the same branch. The number or pattern choice changes the
        // SQL text, which is why the callers compare the finished text before they reuse a query.
        pSql += u" AND "_s + pColuna + u" = :"_s + pMarcador;
        pValores << codigo;
    } else {
        // The column is turned into text first because it may hold a number, which LIKE cannot
        // match in every database.
        pSql += u" AND "_s + pDialeto.ComoTexto(pColuna) + u" LIKE :"_s + pMarcador;
        pValores << pValor;
    }
}

// The order code and a part of its document, on the order row "s".
void filtrarCodigoEDocumento(QString& pSql, QVariantList& pValores, const TDialetoSql& pDialeto,
                             const QString& pCodigo, const QString& pDocumento)
{
    // Code first, then document: the values must enter the list in the order of their markers.
    filtrar(pSql, pValores, pDialeto, u"s.cdSaida"_s, pCodigo, u"pCdSaida"_s);
    // Unlike the other filters, a document made of digits is not compared for equality. "123" is
    // searched as "%123%" and so finds "A-1234" too.
    if (pDocumento != u"%"_s) {
        pSql += u" AND s.nrDocumento LIKE :pNrDocumento"_s;
        pValores << QString(u'%' + pDocumento + u'%');
    }
}

// The search's measures in m³ and kg of the sums of cm³ and g "volFrac", "pesoFrac",
// "volFech" and "pesoFech", each read through pColuna.
QString medidas(const TDialetoSql& d, const std::function<QString(const QString&)>& pColuna,
                const QString& sufixo)
{
    // The divisor has a decimal point so that whole sums are not cut by integer division: 2500000
    // cm³ becomes 2.5 m³, not 2. Six decimals of a m³ still show one cm³.
    auto m3 = [&](const QString& expr) { return d.Arredondar(expr + u" / 1000000.0"_s, 6); };
    // Three decimals of a kg keep single grams: 1250 g gives 1.25.
    auto kg = [&](const QString& expr) { return d.Arredondar(expr + u" / 1000.0"_s, 3); };
    const QString volFrac = pColuna(u"volFrac"_s);
    const QString pesoFrac = pColuna(u"pesoFrac"_s);
    const QString volFech = pColuna(u"volFech"_s);
    const QString pesoFech = pColuna(u"pesoFech"_s);
    // Volume and Peso add the raw sums before rounding, so they carry no rounding error from their
    // two parts. The suffix keeps the order's columns and the client's apart in one result, as in
    // VolFrac and VolFracCli.
    return m3(volFrac) + u" AS VolFrac"_s + sufixo + u", "_s + kg(pesoFrac) + u" AS PesoFrac"_s + sufixo +
           u", "_s + m3(volFech) + u" AS VolFech"_s + sufixo + u", "_s + kg(pesoFech) + u" AS PesoFech"_s +
           sufixo + u", "_s + m3(u'(' + volFrac + u" + "_s + volFech + u')') + u" AS Volume"_s + sufixo +
           u", "_s + kg(u'(' + pesoFrac + u" + "_s + pesoFech + u')') + u" AS Peso"_s + sufixo;
}
} // namespace

// Queries run on the main connection, except QryPesquisa, which takes the secondary one.
// qryPesquisar and qryListarSaidasProcessar start without a text because their filters decide it.
// Marker order in each text fixes the order of the value list in the matching method. Products of
// quantity and weight or volume are cast to BIGINT before multiplying: 50000 pieces of 100000 g
// make 5000000000, more than a 32-bit integer holds.
TdmSaida::TdmSaida()
    : qryPegar(
          TdmPrincipal::Principal(),
          u"SELECT s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaTipo, t.nmSaidaTipo, s.cdSaidaStatus, "
          u"st.nmSaidaStatus, s.cdCliente, COALESCE(s.cdCarga, 0) AS cdCarga, "
          u"COALESCE((SELECT MIN(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida), 0) "
          u"AS MenorStatus FROM tbSaida s JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
          u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus WHERE s.cdSaida = :pCdSaida"_s),
      qryPegarExibir(
          TdmPrincipal::Principal(),
          u"SELECT s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaTipo, t.nmSaidaTipo, s.cdSaidaStatus, "
          u"st.nmSaidaStatus, s.cdCliente, COALESCE(s.cdCarga, 0) AS cdCarga, c.cdCliente AS "
          u"cdClienteCadastro, "
          u"c.nmCliente, COALESCE(c.cdRota, 0) AS cdRota, r.cdRota AS cdRotaCadastro, "
          u"rs.cdRotaStatus AS cdRotaStatusCadastro, COALESCE(r.cdCaixaTipo, 0) AS cdCaixaTipo, "
          u"ct.cdCaixaTipo AS cdCaixaTipoCadastro, cts.cdCaixaTipoStatus AS cdCaixaTipoStatusCadastro, "
          u"ct.Volume, ct.Aproveitamento, "
          u"(SELECT COUNT(*) FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pOcultar)) "
          u"AS qtParametroOcultar, "
          u"(SELECT vlParametro FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pOcultarValor) "
          u"LIMIT 1) AS vlParametroOcultar, "
          u"(SELECT COUNT(*) FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pMascara)) "
          u"AS qtParametroMascara, "
          u"(SELECT vlParametro FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pMascaraValor) "
          u"LIMIT 1) AS vlParametroMascara "
          u"FROM tbSaida s JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
          u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus "
          u"LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente "
          u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
          u"LEFT JOIN tbRotaStatus rs ON rs.cdRotaStatus = r.cdRotaStatus "
          u"LEFT JOIN tbCaixaTipo ct ON r.cdRota IS NOT NULL AND ct.cdCaixaTipo = COALESCE(r.cdCaixaTipo, 0) "
          u"LEFT JOIN tbCaixaTipoStatus cts ON cts.cdCaixaTipoStatus = ct.cdCaixaTipoStatus "
          u"WHERE s.cdSaida = :pCdSaida"_s),
      qryStatusDosVolumes(
          TdmPrincipal::Principal(),
          u"SELECT s.cdSaidaTipo, s.cdSaidaStatus, COALESCE(MIN(v.cdVolumeStatus), 0) AS Menor, "
          u"COALESCE(MAX(v.cdVolumeStatus), 0) AS Maior, "
          u"COALESCE(SUM(CASE WHEN v.cdVolumeStatus IN ("_s +
              CodigoSql(StatusVolume::EmReconferencia) + u", "_s + CodigoSql(StatusVolume::Reconferido) +
              u") THEN 1 ELSE 0 END), 0) AS Reconferencia "
              u"FROM tbSaida s LEFT JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida WHERE s.cdSaida = "
              u":pCdSaida "
              u"GROUP BY s.cdSaidaTipo, s.cdSaidaStatus"_s),
      qryGravarStatus(TdmPrincipal::Principal(),
                      u"UPDATE tbSaida SET cdSaidaStatus = :pCdSaidaStatus WHERE cdSaida = :pCdSaida "
                      u"AND cdSaidaStatus <> :pCdSaidaStatusAtual"_s),
      qryLerStatus(
          TdmPrincipal::Principal(),
          u"SELECT s.cdSaidaStatus, st.nmSaidaStatus FROM tbSaida s "
          u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus WHERE s.cdSaida = :pCdSaida"_s),
      QryPesquisa(TdmPrincipal::Secundaria(),
                  u"UPDATE tbSaida SET cdSaidaStatus = CASE "_s + menorStatus() +
                      u" WHEN 0 THEN 1 WHEN 1 THEN CASE cdSaidaTipo WHEN 2 THEN 2 ELSE 1 END "
                      u"WHEN 2 THEN CASE WHEN "_s +
                      maiorStatus() +
                      u" = 2 THEN 2 ELSE 3 END WHEN 3 THEN 3 WHEN 4 THEN 3 WHEN 5 THEN 3 WHEN 6 THEN 3 "
                      u"WHEN 7 THEN 4 WHEN 8 THEN 5 WHEN 9 THEN 5 WHEN 10 THEN 5 WHEN 11 THEN 6 "
                      u"ELSE cdSaidaStatus END WHERE cdSaida = :pCdSaida"_s),
      qryPesquisar(TdmPrincipal::Principal()), qryListarSaidasProcessar(TdmPrincipal::Principal()),
      qryListarVolumes(
          TdmPrincipal::Principal(),
          u"SELECT v.cdVolume, v.nrVolume, v.cdCaixaTipo, ct.nmCaixaTipo, v.cdCaixa, v.cdVolumeStatus, "
          u"vs.nmVolumeStatus, COUNT(vp.cdProduto) AS qtItens, COALESCE(SUM(vp.qtSolicitada), 0) AS "
          u"qtSolicitada, "
          u"COALESCE(SUM(vp.qtAtendida), 0) AS qtAtendida, "
          u"(COALESCE(SUM(CAST(vp.qtAtendida AS BIGINT) * p.Peso), 0) + "
          u"CASE WHEN v.cdCaixaTipo = 0 THEN 0 ELSE COALESCE(ct.Peso, 0) END) / 1000.0 AS Peso "
          u"FROM tbSaidaVolume v JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
          u"LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
          u"LEFT JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
          u"LEFT JOIN tbProduto p ON p.cdProduto = vp.cdProduto WHERE v.cdSaida = :pCdSaida "
          u"GROUP BY v.cdVolume, v.nrVolume, v.cdCaixaTipo, ct.nmCaixaTipo, v.cdCaixa, v.cdVolumeStatus, "
          u"vs.nmVolumeStatus, ct.Peso ORDER BY v.nrVolume, v.cdVolume"_s),
      qryListarItens(
          TdmPrincipal::Principal(),
          u"SELECT sp.cdProduto, p.nmProduto, COALESCE(p.cdEndereco, 0) AS cdEndereco, "
          u"COALESCE(e.NmEndereco, '') AS nmEndereco, CAST(:pMascara AS VARCHAR(50)) AS endMascaraPicking, "
          u"COALESCE(a.qt, 0) * CAST(p.Volume AS BIGINT) AS Volume, "_s +
              TdmPrincipal::Principal().Dialeto().Arredondar(
                  u"COALESCE(a.qt, 0) * CAST(p.Peso AS BIGINT) / 1000.0"_s, 3) +
              u" AS Peso, sp.qtSolicitada, COALESCE(a.qt, 0) AS qtAtendida, sp.qtEmbalagem "
              u"FROM tbSaidaProduto sp JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
              u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
              u"LEFT JOIN (SELECT vp.cdProduto, SUM(vp.qtAtendida) AS qt FROM tbSaidaVolume v "
              u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume WHERE v.cdSaida = :pCdSaidaVolumes "
              u"GROUP BY vp.cdProduto) a ON a.cdProduto = sp.cdProduto "
              u"WHERE sp.cdSaida = :pCdSaida ORDER BY p.nmProduto, sp.cdProduto"_s),
      qryListarSaidasCliente(
          TdmPrincipal::Principal(),
          u"SELECT t.nmSaidaTipo AS NmSaidaTipo, s.cdSaida AS CdSaida, COALESCE(s.cdCarga, 0) AS CdCarga, "_s +
              TdmPrincipal::Principal().Dialeto().Data(u"s.dtSaida"_s) +
              u" AS DtSaida, s.cdSaidaStatus AS CdSaidaStatus, st.nmSaidaStatus AS NmSaidaStatus, "
              u"COALESCE(cs.nmCargaStatus, '') AS nmCargaStatus FROM tbSaida s "
              u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
              u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus "
              u"LEFT JOIN tbCarga ca ON ca.cdCarga = s.cdCarga "
              u"LEFT JOIN tbCargaStatus cs ON cs.cdCargaStatus = ca.cdCargaStatus "
              u"WHERE s.cdCliente = :pCdCliente ORDER BY s.dtSaida DESC, s.cdSaida DESC"_s),
      qryListarSaidasProdutoCliente(
          TdmPrincipal::Principal(),
          u"SELECT l.cdProduto, p.nmProduto AS NmProduto, l.nmLote AS NmLote, l.dtVencimento, "
          u"vl.qtSolicitada, "
          u"vl.qtAtendida, et.nmEstoqueTipo, e.NmEndereco, ty.NmEnderecoTipo FROM tbSaidaVolumeLote vl "
          u"JOIN tbLote l ON l.CdLote = vl.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
          u"JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = vl.cdEstoqueTipo "
          u"JOIN TbEndereco e ON e.CdEndereco = vl.cdEndereco "
          u"JOIN TbEnderecoTipo ty ON ty.CdEnderecoTipo = e.CdEnderecoTipo "
          u"WHERE vl.cdVolume = :pCdVolume ORDER BY p.nmProduto, l.nmLote, e.NmEndereco"_s),
      qryContarVolumes(TdmPrincipal::Principal(),
                       u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdSaida = :pCdSaida"_s),
      qryCrossDockingPendentes(TdmPrincipal::Principal(),
                               u"SELECT COUNT(DISTINCT s.cdSaida) FROM tbSaida s JOIN tbSaidaVolume v "
                               u"ON v.cdSaida = s.cdSaida WHERE s.cdSaidaTipo = 2 AND v.cdVolumeStatus = "_s +
                                   CodigoSql(StatusVolume::EmSeparacao)),
      qryProdutoSemPicking(TdmPrincipal::Principal(),
                           u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbSaidaVolume v "
                           u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
                           u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
                           u"WHERE v.cdSaida = :pCdSaida AND COALESCE(p.cdEndereco, 0) = 0 "
                           u"AND EXISTS (SELECT 1 FROM Estoque e WHERE e.COD_PROD = p.cdProduto)) "
                           u"THEN 1 ELSE 0 END"_s),
      qryVolumesProcessados(TdmPrincipal::Principal(),
                            u"SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = :pCdSaida "
                            u"AND cdVolumeStatus = "_s +
                                CodigoSql(StatusVolume::Processado) + u" ORDER BY nrVolume, cdVolume"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbSaida WHERE cdSaida = :pCdSaida"_s),
      qryExcluirRessuprimento(TdmPrincipal::Principal(),
                              u"DELETE FROM tbSaida WHERE cdSaida = :pCdSaida AND cdSaidaStatus = "_s +
                                  CodigoSql(StatusSaida::Aberta)),
      qryExcluirVolumes(TdmPrincipal::Principal(), u"DELETE FROM tbSaidaVolume WHERE cdSaida = :pCdSaida"_s),
      qryAtualizarDataProcessamento(TdmPrincipal::Principal(),
                                    u"UPDATE tbSaida SET DataHoraProcessamento = "_s +
                                        TdmPrincipal::Principal().Dialeto().Agora() +
                                        u" WHERE cdSaida = :pCdSaida"_s),
      qryIntegrarComERP(
          TdmPrincipal::Principal(),
          u"insert into tbIntegracaoSaidaERP (cdSaida, cdSaidaStatus, dtCadastro) values (:pCdSaida, "
          "(select s.cdSaidaStatus from tbSaida s where s.cdSaida = :pCdSaidaStatus), "_s +
              TdmPrincipal::Principal().Dialeto().Agora() + u')')
{
}

TDataPacket TdmSaida::PegarSaida(qint64 pCdSaida)
{
    // The type and status tables are inner joins, so an order whose type or status row is missing
    // yields no row, just like an unknown order. MenorStatus is 0 for an order without volumes.
    return qryPegar.Listar({pCdSaida});
}

// The client, route, route status and box type are left joins, so a gap in the master data does
// not hide the order. The columns ending in Cadastro come from the joined record itself: a code
// that is set beside a null Cadastro column means the record is missing. Box type 0 is looked up
// only when the route exists, otherwise an order without a route would seem to have that box type.
TDataPacket TdmSaida::PegarSaidaExibir(qint64 pCdSaida, const QString& pParametroOcultar,
                                       const QString& pParametroMascara)
{
    // Each parameter name is passed twice, once for the count and once for the value. The count
    // separates a parameter that does not exist from one whose value is null; names are compared
    // without regard to case.
    return qryPegarExibir.Listar(
        {pParametroOcultar, pParametroOcultar, pParametroMascara, pParametroMascara, pCdSaida});
}

TDataPacket TdmSaida::StatusDosVolumes(qint64 pCdSaida)
{
    // The left join returns a row with zeros for an order without volumes, while an unknown order
    // returns no row. Reconferencia is the number of volumes in one of the two re-check statuses.
    return qryStatusDosVolumes.Listar({pCdSaida});
}

int TdmSaida::GravarStatus(qint64 pCdSaida, int pCdSaidaStatus)
{
    // The status is passed again for the WHERE clause, so an order that already has it is not
    // written. A result of 0 therefore means either no change or no such order.
    return qryGravarStatus.Executar({pCdSaidaStatus, pCdSaida, pCdSaidaStatus});
}

TDataPacket TdmSaida::LerStatus(qint64 pCdSaida)
{
    // No row comes back when the order does not exist.
    return qryLerStatus.Listar({pCdSaida});
}

// Derives the order's status from its volumes. The lowest volume status decides: 0 (no volumes)
// gives 1, 3 to 6 give 3, 7 gives 4, 8 to 10 give 5, 11 gives 6, and a value outside the list
// leaves the status as it is. Lowest status 1 gives 2 for orders of type 2 and 1 for others.
// Lowest status 2 gives 2 only if the highest is 2 as well. Volumes at 2 and 7 thus give 3, and
// volumes at 7 and 11 give 4.
TDataPacket TdmSaida::AtualizarStatus(qint64 pCdSaida)
{
    try {
        // The update goes through the secondary connection and must come before the read, which
        // goes through the main one.
        QryPesquisa.Executar({pCdSaida});
        return qryLerStatus.Listar({pCdSaida});
    } catch (const Exception&) {
        // A failure of either statement ends here and does not reach the caller. The empty packet
        // can also mean that the order does not exist, or that the update worked and only the read
        // failed.
        return {};
    }
}

// Builds one statement in stages: the filters choose the orders, then their volumes are measured,
// summed per order and totalled per client. A cancelled volume (status 11) measures 0 but still
// counts in qtVolumes. With box type 0 the measures come from the product lines; otherwise the
// volume is the box's own and the weight is box plus contents. A box of 40000 cm³ and 500 g
// holding 1500 g gives 0.04 m³ and 2 kg.
TDataPacket TdmSaida::Pesquisar(const TFiltroSaidas& f)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The end is the day after DataFinal, compared with "<", so orders at any time of the last day
    // are included. For a range up to the 10th, the 10th at 23:59 matches and the 11th at 00:00
    // does not.
    QVariantList valores{f.DataInicial, f.DataFinal.addDays(1), f.RotaInicial, f.RotaFinal};
    // The inner join leaves out orders without a registered client. A client without a route
    // counts as route 0 and appears only if the route range includes 0.
    QString pedidos = u"SELECT s.cdSaida, s.dtSaida, s.cdSaidaTipo, s.cdSaidaStatus, s.cdCliente, s.cdCarga, "
                      u"c.nmCliente, COALESCE(c.cdRota, 0) AS cdRota FROM tbSaida s "
                      u"JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                      u"WHERE s.dtSaida >= :pDtSaidaInicial AND s.dtSaida < :pDtSaidaFinalSeguinte "
                      u"AND COALESCE(c.cdRota, 0) BETWEEN :pCdRotaInicial AND :pCdRotaFinal"_s;
    // From here each filter extends both the text and the values, so the calls may be reordered
    // but never split from their values.
    filtrarCodigoEDocumento(pedidos, valores, d, f.Codigo, f.Documento);
    filtrar(pedidos, valores, d, u"s.cdSaidaTipo"_s, f.Tipo, u"pCdSaidaTipo"_s);
    filtrar(pedidos, valores, d, u"s.cdSaidaStatus"_s, f.Status, u"pCdSaidaStatus"_s);
    filtrar(pedidos, valores, d, u"s.cdCliente"_s, f.Cliente, u"pCdCliente"_s);
    // The whole EXISTS is skipped for "%", because even without a sector condition it would drop
    // orders that have no product with an address.
    if (f.Setor != u"%"_s) {
        pedidos +=
            u" AND EXISTS (SELECT 1 FROM tbSaidaProduto sp JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
            u"JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE sp.cdSaida = s.cdSaida"_s;
        // This condition must be added before the closing bracket, since the alias e exists only
        // inside the subquery.
        filtrar(pedidos, valores, d, u"e.CdEnderecoSetor"_s, f.Setor, u"pCdEnderecoSetor"_s);
        pedidos += u')';
    }
    // The seal is matched as given, without added wildcards, so a partial search needs them in the
    // filter itself.
    if (f.Lacre != u"%"_s) {
        pedidos +=
            u" AND EXISTS (SELECT 1 FROM tbSaidaVolume lv JOIN tbSaidaVolumeLacre la "
            u"ON la.cdVolume = lv.cdVolume WHERE lv.cdSaida = s.cdSaida AND la.nrLacre LIKE :pNrLacre)"_s;
        valores << f.Lacre;
    }
    // Added after all order filters because the volumes' part follows the orders' part in the
    // statement. The first value switches the box filter off when it is 0, the second is compared
    // with the volume's box. With a box set, counts, measures and client totals cover only the
    // volumes in that box.
    valores << f.Caixa << f.Caixa;

    // The fixed text replaces the name in the result column only; the client's code is still
    // returned.
    const QString nome = f.ClienteOculto ? u"'DADOS DO CLIENTE OCULTOS'"_s : u"sai.nmCliente"_s;
    // sai: the orders; vol: their volumes in the box; lin: the volumes' line sums, grouped on
    // the volume side so that the lines are read per volume found, not the whole table; med:
    // each volume's measures; ped: one grouped pass per order, and the client's totals over the
    // orders listed as sums over the client's window of them.
    const QString sql =
        u"WITH sai AS MATERIALIZED ("_s + pedidos +
        u"), vol AS MATERIALIZED (SELECT v.cdSaida, v.cdVolume, v.cdVolumeStatus AS st, v.cdCaixaTipo AS ct, "
        u"COALESCE(cx.Volume, 0) AS volCaixa, COALESCE(cx.Peso, 0) AS pesoCaixa FROM sai "
        u"JOIN tbSaidaVolume v ON v.cdSaida = sai.cdSaida LEFT JOIN tbCaixaTipo cx ON cx.cdCaixaTipo = "
        u"v.cdCaixaTipo "
        u"WHERE (:pCdCaixa = 0 OR v.cdCaixa = :pCdCaixaVolume)), "
        u"lin AS (SELECT vol.cdVolume, SUM(CAST(p.Embalagem AS BIGINT) * p.Volume) AS volEmb, "
        u"SUM(CAST(vp.qtAtendida AS BIGINT) * p.Peso) AS peso FROM vol "
        u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = vol.cdVolume "
        u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto GROUP BY vol.cdVolume), "
        u"med AS (SELECT vol.cdSaida, vol.st, vol.ct, "
        u"CASE WHEN vol.st <> 11 AND lin.cdVolume IS NOT NULL THEN 1 ELSE 0 END AS comLinhas, "
        u"CASE WHEN vol.st = 11 THEN 0 WHEN vol.ct = 0 THEN COALESCE(lin.volEmb, 0) ELSE vol.volCaixa END AS "
        u"vol, "
        u"CASE WHEN vol.st = 11 THEN 0 WHEN vol.ct = 0 THEN COALESCE(lin.peso, 0) "
        u"ELSE vol.pesoCaixa + COALESCE(lin.peso, 0) END AS peso "
        u"FROM vol LEFT JOIN lin ON lin.cdVolume = vol.cdVolume), "
        u"ped AS (SELECT cdSaida, COUNT(*) AS qtVolumes, "
        u"SUM(CASE WHEN st = 7 THEN 1 ELSE 0 END) AS qtExpedicao, "
        u"SUM(CASE WHEN st BETWEEN 8 AND 10 THEN 1 ELSE 0 END) AS qtFinalizado, "
        u"SUM(CASE WHEN st = 11 THEN 1 ELSE 0 END) AS qtCancelado, "
        u"SUM(CASE WHEN ct = 0 THEN 1 ELSE 0 END) AS CxaFec, SUM(CASE WHEN ct <> 0 THEN 1 ELSE 0 END) AS "
        u"CxaPla, "
        u"SUM(CASE WHEN ct <> 0 THEN vol ELSE 0 END) AS volFrac, SUM(CASE WHEN ct <> 0 THEN peso ELSE 0 END) "
        u"AS pesoFrac, "
        u"SUM(CASE WHEN ct = 0 THEN vol ELSE 0 END) AS volFech, SUM(CASE WHEN ct = 0 THEN peso ELSE 0 END) "
        u"AS pesoFech "
        u"FROM med GROUP BY cdSaida HAVING MAX(comLinhas) = 1) "
        u"SELECT sai.cdSaida AS CdSaida, sai.dtSaida AS DtSaida, sai.cdSaidaTipo AS CdSaidaTipo, "
        u"t.nmSaidaTipo AS NmSaidaTipo, sai.cdCliente AS CdCliente, "_s +
        nome +
        u" AS NmCliente, sai.cdRota AS CdRota, r.nmRota AS NmRota, COALESCE(sai.cdCarga, 0) AS CdCarga, "
        u"sai.cdSaidaStatus AS CdSaidaStatus, st.nmSaidaStatus AS NmSaidaStatus, ped.qtVolumes, "
        u"ped.qtExpedicao, "
        u"ped.qtFinalizado, ped.qtCancelado, ped.CxaFec, ped.CxaPla, SUM(ped.qtVolumes) OVER w AS TotVolCli, "
        u"SUM(ped.qtExpedicao) OVER w AS VolExpCli, SUM(ped.qtFinalizado) OVER w AS VolFinCli, "
        u"SUM(ped.qtCancelado) OVER w AS VolCanCli, SUM(ped.CxaFec) OVER w AS CxaFecCli, "
        u"SUM(ped.CxaPla) OVER w AS CxaPlaCli, COUNT(*) OVER w AS TotSaidaCli, "_s +
        medidas(
            d, [](const QString& c) -> QString { return u"ped."_s + c; }, QString()) +
        u", "_s +
        medidas(
            d, [](const QString& c) -> QString { return u"SUM(ped."_s + c + u") OVER w"_s; }, u"Cli"_s) +
        u" FROM ped JOIN sai ON sai.cdSaida = ped.cdSaida "
        u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = sai.cdSaidaTipo "
        u"JOIN tbSaidaStatus st ON st.cdSaidaStatus = sai.cdSaidaStatus "
        u"LEFT JOIN tbRota r ON r.cdRota = sai.cdRota WINDOW w AS (PARTITION BY sai.cdCliente) ORDER BY sai.cdSaida"_s;
    // The text depends on which filters are set and on their form, not on dates or codes, so a
    // repeated search of the same shape keeps its statement and only binds new values.
    if (qryPesquisar.SQL() != sql)
        qryPesquisar.setSQL(sql);
    // Orders need at least one volume that is not cancelled and has product lines, or HAVING drops
    // them. Client totals are computed after that: two listed orders with 3 and 5 volumes both
    // show TotVolCli 8 and TotSaidaCli 2.
    return qryPesquisar.Listar(valores);
}

// Appends the conditions for the processing list. The first one has no leading AND, so the text
// passed in must end in WHERE, and it must define the aliases s (order), c (client) and e (address
// of the line's product).
void CondicoesProcessar(QString& pSql, QVariantList& pValores, const TDialetoSql& pDialeto,
                        const TFiltroProcessar& f)
{
    pSql += u"s.cdSaidaTipo = :pCdSaidaTipo AND s.dtSaida >= :pDtSaidaInicial "
            u"AND s.dtSaida < :pDtSaidaFinalSeguinte "
            u"AND COALESCE(c.cdRota, 0) BETWEEN :pCdRotaInicial AND :pCdRotaFinal"_s;
    // Five values for five markers, in the same order; the end date is again the following day,
    // compared with "<".
    pValores << f.Tipo << f.DataInicial << f.DataFinal.addDays(1) << f.RotaInicial << f.RotaFinal;
    filtrarCodigoEDocumento(pSql, pValores, pDialeto, f.Codigo, f.Documento);
    // Here the sector narrows the joined lines themselves, not just the orders as the EXISTS in
    // Pesquisar does. Lines whose product has no address record drop out once a sector is given.
    filtrar(pSql, pValores, pDialeto, u"e.CdEnderecoSetor"_s, f.Setor, u"pCdEnderecoSetor"_s);
    filtrar(pSql, pValores, pDialeto, u"s.cdSaidaStatus"_s, f.Status, u"pCdSaidaStatus"_s);
    filtrar(pSql, pValores, pDialeto, u"s.cdCliente"_s, f.Cliente, u"pCdCliente"_s);
}

// Lists orders for processing with their route's box data and the lowest and highest volume
// status. Orders without product lines or without a registered client do not appear, because those
// joins are inner.
TDataPacket TdmSaida::ListarSaidasProcessar(const TFiltroProcessar& f)
{
    const TDialetoSql& d = qryListarSaidasProcessar.Conexao().Dialeto();
    QVariantList valores;
    // The ordered lines are joined so that the sector filter and the blocking test read the
    // same lines: every line without a sector filter, the lines of that sector with one.
    QString sql =
        u"SELECT s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaStatus, COALESCE(c.cdRota, 0) AS cdRota, "
        u"c.nmCliente, COALESCE(r.cdCaixaTipo, 0) AS cdCaixaTipo, COALESCE(ct.Volume, 0) AS Volume, "
        u"COALESCE(ct.Capacidade, 0) AS Capacidade, COALESCE(ct.Aproveitamento, 0) AS Aproveitamento, "
        u"COALESCE((SELECT MIN(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida), 0) "
        u"AS cdStatusMinimo, "
        u"COALESCE((SELECT MAX(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida), 0) "
        u"AS cdStatusMaximo, "
        u"MAX(CASE WHEN COALESCE(p.cdEndereco, 0) = 0 AND EXISTS (SELECT 1 FROM Estoque es "
        u"WHERE es.COD_PROD = p.cdProduto) THEN 1 ELSE 0 END) AS Bloqueada "
        u"FROM tbSaida s JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = "
        u"r.cdCaixaTipo "
        u"WHERE "_s;
    // Must directly follow the text ending in WHERE and precede the optional conditions below,
    // which begin with AND.
    CondicoesProcessar(sql, valores, d, f);
    // ComVolumes wins when both flags are set, and with neither flag no condition is added. For
    // NaoProcessados, an order stamped by AtualizarDataProcessamento stays out even if it has no
    // volumes.
    if (f.ComVolumes)
        sql += u" AND EXISTS (SELECT 1 FROM tbSaidaVolume vc WHERE vc.cdSaida = s.cdSaida)"_s;
    else if (f.NaoProcessados)
        sql += u" AND s.DataHoraProcessamento IS NULL "
               u"AND NOT EXISTS (SELECT 1 FROM tbSaidaVolume vc WHERE vc.cdSaida = s.cdSaida)"_s;
    // Grouping folds the joined lines into one row per order, and MAX makes a single blocking line
    // enough: 0, 0, 1 gives Bloqueada 1. A line blocks when its product has stock but no address.
    // A plain column added to the select list must be added here too.
    sql += u" GROUP BY s.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaStatus, c.cdRota, c.nmCliente, "
           u"r.cdCaixaTipo, ct.Volume, ct.Capacidade, ct.Aproveitamento ORDER BY s.cdSaida"_s;
    // As in Pesquisar, the text is replaced only when the shape of the filters has changed.
    if (qryListarSaidasProcessar.SQL() != sql)
        qryListarSaidasProcessar.setSQL(sql);
    return qryListarSaidasProcessar.Listar(valores);
}

TDataPacket TdmSaida::ListarVolumes(qint64 pCdSaida)
{
    // Volumes without product lines are kept, with 0 items and quantities. The weight is picked
    // quantity times product weight plus the box, divided by 1000; box type 0 adds no box weight.
    return qryListarVolumes.Listar({pCdSaida});
}

TDataPacket TdmSaida::ListarItens(qint64 pCdSaida, const QString& pMascaraPicking)
{
    // The mask comes first because its marker is in the select list; it is returned unchanged in
    // every row. Picked quantities are summed per product in a subquery before the join, so a
    // product spread over 3 volumes does not repeat its ordered line.
    return qryListarItens.Listar({pMascaraPicking, pCdSaida, pCdSaida});
}

TDataPacket TdmSaida::ListarSaidasCliente(int pCdCliente)
{
    // Newest first. Sorting uses the full stored date and time although DtSaida shows only the
    // date; an order without a load gets load 0 and an empty load status.
    return qryListarSaidasCliente.Listar({pCdCliente});
}

TDataPacket TdmSaida::ListarSaidasProdutoCliente(qint64 pCdVolume)
{
    // Takes a volume, not an order or a client, and gives one row per lot entry, so a product
    // picked from two lots or addresses appears twice.
    return qryListarSaidasProdutoCliente.Listar({pCdVolume});
}

int TdmSaida::ContarVolumes(qint64 pCdSaida)
{
    // Counts volumes in every status, cancelled ones included.
    return qryContarVolumes.Valor({pCdSaida}).toInt();
}

int TdmSaida::ContarCrossDockingPendentes()
{
    // Counts orders, not volumes: an order of type 2 with three volumes in picking counts once.
    return qryCrossDockingPendentes.Valor().toInt();
}

// Applies the same test as Bloqueada in ListarSaidasProcessar, stock without an address, but to
// the products in the order's volumes instead of its ordered lines. An order without volumes
// therefore gives false.
bool TdmSaida::TemProdutoSemPicking(qint64 pCdSaida)
{
    return qryProdutoSemPicking.Valor({pCdSaida}).toInt() == 1;
}

TDataPacket TdmSaida::VolumesProcessados(qint64 pCdSaida)
{
    // Sorted by volume number, with the key as tie-break so that the sequence is stable.
    return qryVolumesProcessados.Listar({pCdSaida});
}

int TdmSaida::Excluir(qint64 pCdSaida)
{
    // Has no status condition, so the caller must decide beforehand whether the order may go. The
    // statement names only the order's row; volumes have their own delete in ExcluirVolumes.
    return qryExcluir.Executar({pCdSaida});
}

int TdmSaida::ExcluirRessuprimento(qint64 pCdSaida)
{
    // The status test is part of the DELETE, so no check beforehand can go stale. A result of 0
    // means that the order is missing or no longer open.
    return qryExcluirRessuprimento.Executar({pCdSaida});
}

int TdmSaida::ExcluirVolumes(qint64 pCdSaida)
{
    // Removes the volumes whatever their status and leaves the order's row and its processing date
    // untouched.
    return qryExcluirVolumes.Executar({pCdSaida});
}

void TdmSaida::AtualizarDataProcessamento(qint64 pCdSaida)
{
    // The time comes from the database when the statement runs, not from the workstation. A set
    // date takes the order off the NaoProcessados list.
    qryAtualizarDataProcessamento.Executar({pCdSaida});
}

void TdmSaida::IntegrarComERP(qint64 pCdSaida)
{
    // Opens its own transaction, so the queued row is committed by this method and not by the
    // caller.
    TTransacao transacao(Conexao());
    // The key is bound twice: for the new row and for the subquery that copies the order's status
    // at this moment. A status change must be written before this call to be included.
    qryIntegrarComERP.Executar({pCdSaida, pCdSaida});
    transacao.Commit();
}
