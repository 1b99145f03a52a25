/*
 * Keeps the SQL for outbound volumes in query objects that are bound to the main connection once,
 * at construction, so that the methods only supply values. Values go to the placeholders by
 * position, in the order in which they stand in the text, so a value needed twice is passed twice.
 * The statements load a volume, change its status, undo its effects on cancellation and list its
 * contents. The cancellation steps depend on one another's results: the attended lots must be read
 * before they are zeroed, and the load is released only once the volume itself is stored as
 * cancelled.
 */
#include "outbound/uDmSaidaVolume.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uStatusCaixa.h"

using namespace Qt::StringLiterals;

TdmSaidaVolume* dmSaidaVolume = nullptr;

namespace {
// Common head of the two plain loads. It ends with a space because the constructor appends the
// WHERE clause directly to it.
const QString& colunasVolume()
{
    // A function-local static is built on the first call and then shared, so the returned
    // reference stays valid for the callers.
    static const QString texto = u"SELECT cdVolume, nrVolume, cdVolumeStatus, cdSaida, cdCaixaTipo, "
                                 u"COALESCE(cdCaixa, 0) AS cdCaixa FROM tbSaidaVolume "_s;
    return texto;
}

// The returnable box of the volume :pCdVolume (no row when it has none).
const QString& caixaDoVolume()
{
    // For a volume without a box the subselect yields NULL, and comparing with NULL is never true.
    // The updates built on this condition then change nothing, without a separate check.
    static const QString texto =
        u"cdCaixa = (SELECT v.cdCaixa FROM tbSaidaVolume v WHERE v.cdVolume = :pCdVolume)"_s;
    return texto;
}

// The volume "v" with its status, box type, order and client, and the parameters whose names
// the values :pParametroN give (N from 1 to 3), for the volume window.
const QString& colunasVolumeExibir()
{
    // The lambda runs once, on the first call, because the text needs a loop to be put together.
    static const QString texto = []() -> QString {
        // Columns ending in Cadastro are read from the joined tables and not from the volume, so a
        // null there reveals a code that points to a missing row. The order's key also turns null
        // when its type or status is missing, although dtSaida and the other order columns may
        // still be filled.
        QString sql =
            u"SELECT v.cdVolume, v.nrVolume, v.cdVolumeStatus, v.cdSaida, v.cdCaixaTipo, "
            u"COALESCE(v.cdCaixa, 0) AS cdCaixa, vs.cdVolumeStatus AS cdVolumeStatusCadastro, "
            u"vs.nmVolumeStatus, cts.cdCaixaTipoStatus AS cdCaixaTipoStatusCadastro, ct.nmCaixaTipo, "
            u"ct.Peso, CASE WHEN t.cdSaidaTipo IS NULL OR st.cdSaidaStatus IS NULL THEN NULL "
            u"ELSE s.cdSaida END AS cdSaidaCadastro, s.dtSaida, s.nrDocumento, s.cdCliente, "
            u"c.cdCliente AS cdClienteCadastro, c.nmCliente"_s;
        // Each turn adds two subselects and two placeholders: n = 2 gives qtParametro2 from
        // :pParametro2, then vlParametro2 from :pValor2. LIMIT 1 keeps the value subselect to one
        // row when a name occurs more than once, while the count still shows the duplicates.
        for (int n = 1; n <= 3; ++n) {
            const QString numero = QString::number(n);
            sql += u", (SELECT COUNT(*) FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pParametro"_s +
                   numero + u")) AS qtParametro"_s + numero +
                   u", (SELECT vlParametro FROM tbParametro WHERE LOWER(nmParametro) = LOWER(:pValor"_s +
                   numero + u") LIMIT 1) AS vlParametro"_s + numero;
        }
        // Left joins keep the volume's row even when a related row is missing. A volume without a
        // box type is looked up as type 0.
        return sql + u" FROM tbSaidaVolume v "
                     u"LEFT JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
                     u"LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = COALESCE(v.cdCaixaTipo, 0) "
                     u"LEFT JOIN tbCaixaTipoStatus cts ON cts.cdCaixaTipoStatus = ct.cdCaixaTipoStatus "
                     u"LEFT JOIN tbSaida s ON s.cdSaida = v.cdSaida "
                     u"LEFT JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
                     u"LEFT JOIN tbSaidaStatus st ON st.cdSaidaStatus = s.cdSaidaStatus "
                     u"LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente "_s;
    }();
    return texto;
}

// The values of colunasVolumeExibir's parameter names, each given twice.
QVariantList parametrosExibir(const QStringList& pNomes)
{
    // Names A, B, C become A, A, B, B, C, C, which is the placeholder order built by the loop in
    // colunasVolumeExibir. QStringList::value gives a default string past the end of the list, so
    // a shorter list still fills all six places and a longer one is cut at three.
    QVariantList valores;
    for (int n = 0; n < 3; ++n)
        valores << pNomes.value(n) << pNomes.value(n);
    return valores;
}

// Gives the dialect's SQL expression for the current time. It is pasted into the statement as
// text, so the database evaluates it at each execution and not when the module is constructed.
QString agora()
{
    return TdmPrincipal::Principal().Dialeto().Agora();
}
} // namespace

// All texts are completed here, with the fixed status codes written in through CodigoSql, so only
// values that change from call to call remain placeholders. When a placeholder is added or moved
// in a text, the value list in the matching method must follow, since nothing but position ties
// them together.
TdmSaidaVolume::TdmSaidaVolume()
    : qryPegar(TdmPrincipal::Principal(), colunasVolume() + u"WHERE cdVolume = :pCdVolume"_s),
      qryPegarNumero(TdmPrincipal::Principal(),
                     colunasVolume() + u"WHERE cdSaida = :pCdSaida AND nrVolume = :pNrVolume"_s),
      qryPegarExibir(TdmPrincipal::Principal(), colunasVolumeExibir() + u"WHERE v.cdVolume = :pCdVolume"_s),
      qryPegarNumeroExibir(TdmPrincipal::Principal(),
                           colunasVolumeExibir() +
                               u"WHERE v.cdSaida = :pCdSaida AND v.nrVolume = :pNrVolume"_s),
      qryGetVolumeStatus(TdmPrincipal::Principal(),
                         u"SELECT v.cdVolumeStatus, s.nmVolumeStatus FROM tbSaidaVolume v "
                         u"JOIN tbSaidaVolumeStatus s ON s.cdVolumeStatus = v.cdVolumeStatus "
                         u"WHERE v.cdVolume = :pCdVolume"_s),
      qryGravarStatus(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolume SET cdVolumeStatus = :pCdVolumeStatus WHERE cdVolume = :pCdVolume "
          u"AND cdVolumeStatus <> :pCdVolumeStatusAtual"_s),
      qryAtualizarHistorico(TdmPrincipal::Principal(),
                            u"UPDATE tbSaidaVolumeHistorico SET DataHora = COALESCE(:pDataHora, "_s +
                                agora() +
                                u") WHERE cdVolume = :pCdVolume AND cdVolumeStatus = :pCdVolumeStatus "
                                u"AND cdUsuario = :pCdUsuario"_s),
      qryInserirHistorico(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
          u"VALUES (:pCdVolume, :pCdVolumeStatus, :pCdUsuario, COALESCE(:pDataHora, "_s +
              agora() + u"))"_s),
      qryAlterarStatusCaixa(TdmPrincipal::Principal(),
                            u"UPDATE tbCaixa SET cdCaixaStatus = :pCdCaixaStatus WHERE "_s + caixaDoVolume()),
      qryAlcancouExpedicao(TdmPrincipal::Principal(),
                           u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :pCdVolume "
                           u"AND cdVolumeStatus = "_s +
                               CodigoSql(StatusVolume::EmExpedicao)),
      qryLotesAtendidos(TdmPrincipal::Principal(),
                        u"SELECT vl.cdLote, COALESCE(MIN(vl.cdEndereco), 0) AS cdEndereco, "
                        u"SUM(vl.qtAtendida) AS qtAtendida, COALESCE(MAX(ex.qtLote), 0) AS qtExpedicao "
                        u"FROM tbSaidaVolumeLote vl LEFT JOIN tbEstoqueExpedicao ex ON ex.cdLote = vl.cdLote "
                        u"WHERE vl.cdVolume = :pCdVolume AND vl.qtAtendida > 0 GROUP BY vl.cdLote "
                        u"ORDER BY vl.cdLote"_s),
      qryZerarLotes(TdmPrincipal::Principal(),
                    u"UPDATE tbSaidaVolumeLote SET qtAtendida = 0 WHERE cdVolume = :pCdVolume"_s),
      qryEnderecoEspera(TdmPrincipal::Principal(),
                        u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'"_s),
      qryDesvincularCaixa(TdmPrincipal::Principal(),
                          u"UPDATE tbCaixa SET cdCaixaStatus = "_s + CodigoSql(StatusCaixa::Disponivel) +
                              u", cdCaixaMotivoRetirada = NULL WHERE "_s + caixaDoVolume()),
      qryDesvincularCarga(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaida SET cdCarga = NULL WHERE cdSaida = (SELECT v.cdSaida FROM tbSaidaVolume v "
          u"WHERE v.cdVolume = :pCdVolume) AND cdCarga IS NOT NULL AND NOT EXISTS (SELECT 1 "
          u"FROM tbSaidaVolume o WHERE o.cdSaida = tbSaida.cdSaida AND o.cdVolumeStatus <> "_s +
              CodigoSql(StatusVolume::Cancelado) + u")"_s),
      qryExcluirConferencia(TdmPrincipal::Principal(),
                            u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"_s),
      qryAtualizarQuantidadesAtendidas(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeProduto SET qtAtendida = COALESCE((SELECT SUM(vl.qtAtendida) "
          u"FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
          u"WHERE vl.cdVolume = tbSaidaVolumeProduto.cdVolume AND l.cdProduto = "
          u"tbSaidaVolumeProduto.cdProduto), 0) "
          u"WHERE cdVolume = :pCdVolume"_s),
      qryListarItens(
          TdmPrincipal::Principal(),
          u"SELECT vp.cdProduto, p.nmProduto, COALESCE(pe.NmEndereco, '') AS nmEnderecoProduto, "
          u"CAST(:pMascaraPicking AS VARCHAR(50)) AS endMascaraPicking, x.cdLote, x.nmLote, x.dtVencimento, "
          u"x.cdEstoqueTipo, et.nmEstoqueTipo, COALESCE(x.cdEndereco, 0) AS cdEndereco, "
          u"COALESCE(e.NmEndereco, '') AS nmEndereco, CASE e.CdEnderecoTipo "
          u"WHEN 1 THEN CAST(:pMascaraPickingEndereco AS VARCHAR(50)) "
          u"WHEN 2 THEN CAST(:pMascaraPallet AS VARCHAR(50)) ELSE '' END AS endMascara, "
          u"COALESCE(x.qtSolicitada, vp.qtSolicitada) AS qtSolicitada, "
          u"COALESCE(x.qtAtendida, vp.qtAtendida) AS qtAtendida, "
          u"CAST(COALESCE(x.qtAtendida, vp.qtAtendida) AS BIGINT) * p.Peso AS Peso, u.nmUsuario AS NmUsuario "
          u"FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
          u"LEFT JOIN TbEndereco pe ON pe.CdEndereco = p.cdEndereco "
          u"LEFT JOIN (SELECT vl.cdLote, l.cdProduto, l.nmLote, l.dtVencimento, vl.cdEstoqueTipo, "
          u"vl.cdEndereco, "
          u"vl.qtSolicitada, vl.qtAtendida FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
          u"WHERE vl.cdVolume = :pCdVolumeLotes) x ON x.cdProduto = vp.cdProduto "
          u"LEFT JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = x.cdEstoqueTipo "
          u"LEFT JOIN TbEndereco e ON e.CdEndereco = x.cdEndereco "
          u"LEFT JOIN tbUsuario u ON u.cdUsuario = vp.CdUsuario "
          u"WHERE vp.cdVolume = :pCdVolume ORDER BY p.nmProduto, vp.cdProduto, x.nmLote, x.cdLote"_s),
      qryListarLacres(
          TdmPrincipal::Principal(),
          u"SELECT nrLacre FROM tbSaidaVolumeLacre WHERE cdVolume = :pCdVolume ORDER BY nrLacre"_s)
{
}

TDataPacket TdmSaidaVolume::PegarVolume(qint64 pCdVolume)
{
    return qryPegar.Listar({pCdVolume});
}

TDataPacket TdmSaidaVolume::PegarVolumeNumero(qint64 pCdSaida, int pNrVolume)
{
    return qryPegarNumero.Listar({pCdSaida, pNrVolume});
}

// The six parameter values come first because their subselects stand in the select list, ahead of
// the WHERE clause that takes the volume.
TDataPacket TdmSaidaVolume::PegarVolumeExibir(qint64 pCdVolume, const QStringList& pParametros)
{
    return qryPegarExibir.Listar(parametrosExibir(pParametros) << pCdVolume);
}

// Uses the same order of values as PegarVolumeExibir, followed by the order and then the number,
// as the WHERE clause names them.
TDataPacket TdmSaidaVolume::PegarVolumeNumeroExibir(qint64 pCdSaida, int pNrVolume,
                                                    const QStringList& pParametros)
{
    return qryPegarNumeroExibir.Listar(parametrosExibir(pParametros) << pCdSaida << pNrVolume);
}

// The inner join gives no row when the volume's status code is not registered, whereas
// PegarVolumeExibir still returns the volume with null status columns.
TDataPacket TdmSaidaVolume::GetVolumeStatus(qint64 pCdVolume)
{
    return qryGetVolumeStatus.Listar({pCdVolume});
}

// The status is passed a second time for the "<>" condition, so a volume that already has that
// status is left untouched. No history is written here; that is the task of RegistrarHistorico.
void TdmSaidaVolume::GravarStatus(qint64 pCdVolume, int pCdVolumeStatus)
{
    qryGravarStatus.Executar({pCdVolumeStatus, pCdVolume, pCdVolumeStatus});
}

// Tries the update first and inserts only when it reports no row, so recording the same volume,
// status and user again renews the time of the existing row. The time is the first value of the
// update but the last of the insert. A null time falls through COALESCE to the database's clock.
void TdmSaidaVolume::RegistrarHistorico(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario,
                                        const QVariant& pDataHora)
{
    if (qryAtualizarHistorico.Executar({pDataHora, pCdVolume, pCdVolumeStatus, pCdUsuario}) == 0)
        qryInserirHistorico.Executar({pCdVolume, pCdVolumeStatus, pCdUsuario, pDataHora});
}

// The box is found through the volume's cdCaixa, so the caller does not need to know the box or
// whether there is one.
void TdmSaidaVolume::AlterarStatusCaixa(qint64 pCdVolume, int pCdCaixaStatus)
{
    qryAlterarStatusCaixa.Executar({pCdCaixaStatus, pCdVolume});
}

// Looks at the history and not at the current status, so a volume that was moved back from
// expedition still counts as having reached it.
bool TdmSaidaVolume::AlcancouExpedicao(qint64 pCdVolume)
{
    return qryAlcancouExpedicao.Valor({pCdVolume}).toInt() > 0;
}

// Call it before ZerarLotes, since it only sees lines with attended units and would return nothing
// afterwards. Several lines of one lot are merged: 3 units at address 20 and 2 at address 10 come
// back as 5 units with address 10, the lowest.
TDataPacket TdmSaidaVolume::LotesAtendidos(qint64 pCdVolume)
{
    return qryLotesAtendidos.Listar({pCdVolume});
}

// Only the attended units go to 0; the lines and their requested units stay. The product lines do
// not follow until AtualizarQuantidadesAtendidas is run.
void TdmSaidaVolume::ZerarLotes(qint64 pCdVolume)
{
    qryZerarLotes.Executar({pCdVolume});
}

int TdmSaidaVolume::EnderecoEspera()
{
    return qryEnderecoEspera.Valor().toInt();
}

// Frees the box for use by setting its status and clearing the reason in one statement. The
// volume's own cdCaixa is not cleared, so the volume still names the box.
void TdmSaidaVolume::DesvincularCaixa(qint64 pCdVolume)
{
    qryDesvincularCaixa.Executar({pCdVolume});
}

// The NOT EXISTS test includes the volume itself, so its cancelled status must be stored before
// this call or the order keeps its load. With volumes 1 cancelled and 2 still open the load stays;
// once 2 is cancelled too, cdCarga becomes null.
void TdmSaidaVolume::DesvincularCarga(qint64 pCdVolume)
{
    qryDesvincularCarga.Executar({pCdVolume});
}

void TdmSaidaVolume::ExcluirConferencia(qint64 pCdVolume)
{
    qryExcluirConferencia.Executar({pCdVolume});
}

// Lot lines carry no product, so they are matched to the product lines through tbLote. It sums
// what is stored at that moment and therefore has to follow every change to the lot lines, such as
// ZerarLotes.
void TdmSaidaVolume::AtualizarQuantidadesAtendidas(qint64 pCdVolume)
{
    qryAtualizarQuantidadesAtendidas.Executar({pCdVolume});
}

// Returns one row per lot line, or a single row with the product line's own quantities when the
// product has no lots. The picking mask is passed twice, for the product's address and for a lot
// address of type 1; the pallet mask serves type 2. The volume is also passed twice, for the lot
// subselect and for the outer query. The units are cast to BIGINT before the weight is applied:
// 50000 units of weight 50000 make 2500000000, more than a 32-bit integer holds.
TDataPacket TdmSaidaVolume::ListarItens(qint64 pCdVolume, const QString& pMascaraPicking,
                                        const QString& pMascaraPallet)
{
    return qryListarItens.Listar({pMascaraPicking, pMascaraPicking, pMascaraPallet, pCdVolume, pCdVolume});
}

TDataPacket TdmSaidaVolume::ListarLacres(qint64 pCdVolume)
{
    return qryListarLacres.Listar({pCdVolume});
}
