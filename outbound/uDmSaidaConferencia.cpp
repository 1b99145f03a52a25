/*
 * Runs the SQL behind the check of an outbound volume. The volume's lot lines are copied into
 * tbSaidaVolumeConferencia, counted there and written back as new lot lines, while other methods
 * move the volume's status, history and box. Methods hand their arguments to queries built once in
 * the constructor. The values go in as a bare list, so their order must follow the placeholders in
 * the SQL, which is often not the order of the method's own parameters. No transaction is opened
 * here: the steps that change data count on the caller's, and TravarVolume holds the volume's row
 * within it.
 */
#include "outbound/uDmSaidaConferencia.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmSaidaConferencia* dmSaidaConferencia = nullptr;

namespace {
// The status of a volume, read from its row.
constexpr char16_t StatusVolumeConferencia[] =
    u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :pCdVolume";

// The products of the volume pParametro whose check falls short.
QString produtosEmFalta(const QString& pParametro)
{
    // The sums run over the whole product, so a surplus in one lot makes up for a shortage in
    // another. With two lots requested 5 and 5 and counted 7 and 3, the sums are 10 and 10 and the
    // product is left out; counted 7 and 2, it is 9 against 10 and the product is listed. The
    // parameter name is passed in because the text is used twice in one statement, each time with
    // its own placeholder.
    return u"(SELECT lf.cdProduto FROM tbSaidaVolumeConferencia cf JOIN tbLote lf ON lf.CdLote = cf.cdLote "
           u"WHERE cf.cdVolume = "_s +
           pParametro + u" GROUP BY lf.cdProduto HAVING SUM(cf.qtConferida) < SUM(cf.qtSolicitada))"_s;
}

// Requested units of the lot lines of volumes still being worked (status 1 to 6) of the lot
// pLote and the condition pOnde on the line "vl".
QString solicitadoEmVolumesAbertos(const QString& pLote, const QString& pOnde)
{
    // COALESCE is needed because SUM over no lines gives NULL, and stock minus NULL would be NULL,
    // which would drop a lot nobody has requested from the list. The lines of the volume being
    // checked count too while its status is in the range.
    return u"COALESCE((SELECT SUM(vl.qtSolicitada) FROM tbSaidaVolumeLote vl JOIN tbSaidaVolume v "
           u"ON v.cdVolume = vl.cdVolume WHERE vl.cdLote = "_s +
           pLote + u" AND "_s + pOnde + u" AND v.cdVolumeStatus BETWEEN "_s +
           CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::Conferido) + u"), 0)"_s;
}

// Builds the list of stock that could cover the shortages: addresses first (Ordem 1), then the
// waiting area (Ordem 2), each lot reduced by what open volumes already request. A lot with 50
// units and 30 requested shows 20; with 50 requested it comes to 0 and the outer WHERE drops it.
QString sqlEstoquePendencia()
{
    // The subtraction is done in the inner SELECT so that the outer one can filter and sort on its
    // result. Waiting-area rows have no address and carry a fixed address name and an empty mask,
    // which keeps both halves of the UNION ALL in the same columns. Within a product and Ordem the
    // earliest expiry comes first, and the CASE sends lots without expiry to the end whatever the
    // database does with NULL when sorting.
    return u"SELECT x.Ordem, x.cdProduto, x.nmEndereco, x.endMascara, x.nmLote, x.dtVencimento, x.qtLote "
           u"FROM (SELECT 1 AS Ordem, l.cdProduto, e.NmEndereco AS nmEndereco, "
           u"CAST(:pMascara AS VARCHAR(50)) AS endMascara, l.nmLote, l.dtVencimento, ep.qtLote - "_s +
           solicitadoEmVolumesAbertos(u"ep.cdLote"_s, u"vl.cdEndereco = ep.cdEndereco"_s) +
           u" AS qtLote FROM tbEstoqueProducao ep JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
           u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE e.CdEnderecoTipo = 2 AND l.cdProduto IN "_s +
           produtosEmFalta(u":pCdVolume"_s) +
           u" UNION ALL SELECT 2 AS Ordem, l.cdProduto, '99.999.999' AS nmEndereco, '' AS endMascara, "
           u"l.nmLote, l.dtVencimento, es.qtLote - "_s +
           solicitadoEmVolumesAbertos(u"es.cdLote"_s,
                                      u"vl.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::Espera)) +
           u" AS qtLote FROM tbEstoqueEspera es JOIN tbLote l ON l.CdLote = es.cdLote "
           u"WHERE :pAreaEspera = 1 AND l.cdProduto IN "_s +
           produtosEmFalta(u":pCdVolumeEspera"_s) +
           u") x WHERE x.qtLote > 0 ORDER BY x.cdProduto, x.Ordem, "
           u"CASE WHEN x.dtVencimento IS NULL THEN 1 ELSE 0 END, x.dtVencimento, x.nmEndereco"_s;
}
} // namespace

// Member order in the header decides the order of construction, so a new query should take the
// same place in both. qryTravarVolume reuses the text of qryStatusDoVolume and adds the dialect's
// locking clause, so both read the same column. Status codes that come from constants are written
// into the SQL text, and only values that change per call are placeholders.
TdmSaidaConferencia::TdmSaidaConferencia()
    : qryStatusDoVolume(TdmPrincipal::Principal(), QString::fromUtf16(StatusVolumeConferencia)),
      qryTravarVolume(TdmPrincipal::Principal(), QString::fromUtf16(StatusVolumeConferencia) +
                                                     TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryCaixaDoVolume(TdmPrincipal::Principal(),
                       u"SELECT COALESCE(cdCaixa, 0) FROM tbSaidaVolume WHERE cdVolume = :pCdVolume"_s),
      qryTipoDaSaida(TdmPrincipal::Principal(),
                     u"SELECT s.cdSaidaTipo FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
                     u"WHERE v.cdVolume = :pCdVolume"_s),
      qryProdutoDoLote(TdmPrincipal::Principal(), u"SELECT cdProduto FROM tbLote WHERE CdLote = :pCdLote"_s),
      qryLinhasDaConferencia(TdmPrincipal::Principal(),
                             u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"_s),
      qryCopiarLotes(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtConferida) SELECT cdVolume, cdLote, cdEstoqueTipo, cdEndereco, CASE WHEN :pAtendida = 1 THEN "
          u"qtAtendida ELSE qtSolicitada END, 0 FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolume AND "
          u"CASE WHEN :pAtendidaFiltro = 1 THEN qtAtendida ELSE qtSolicitada END <> 0"_s),
      qryConferirLote(TdmPrincipal::Principal(),
                      u"UPDATE tbSaidaVolumeConferencia SET qtConferida = :pQuantidade "
                      u"WHERE cdVolume = :pCdVolume AND cdLote = :pCdLote"_s),
      qryExcluirConferenciaProduto(TdmPrincipal::Principal(),
                                   u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume AND "
                                   u"cdLote IN (SELECT CdLote FROM tbLote WHERE cdProduto = :pCdProduto)"_s),
      qryInserirConferencia(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtConferida) VALUES (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, "
          u":pQtConferida)"_s),
      qryExcluirLotes(TdmPrincipal::Principal(),
                      u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolume"_s),
      qryLotesDaConferencia(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtAtendida) SELECT cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida "
          u"FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"_s),
      qryExcluirHistoricoStatus(TdmPrincipal::Principal(),
                                u"DELETE FROM tbSaidaVolumeHistorico WHERE cdVolume = :pCdVolume AND "
                                u"cdVolumeStatus = :pCdVolumeStatus"_s),
      qryExcluirHistoricoUsuario(TdmPrincipal::Principal(),
                                 u"DELETE FROM tbSaidaVolumeHistorico WHERE cdVolume = :pCdVolume AND "
                                 u"cdVolumeStatus = :pCdVolumeStatus AND cdUsuario = :pCdUsuario"_s),
      qryMaiorStatusDeOutros(
          TdmPrincipal::Principal(),
          u"SELECT MAX(cdVolumeStatus) FROM tbSaidaVolumeHistorico WHERE cdVolume = "
          u":pCdVolume AND cdVolumeStatus <> :pCdVolumeStatus AND cdUsuario <> :pCdUsuario"_s),
      qryDefinirStatus(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolume SET cdVolumeStatus = :pCdVolumeStatus WHERE cdVolume = :pCdVolume"_s),
      qryLiberarCaixa(TdmPrincipal::Principal(),
                      u"UPDATE tbCaixa SET cdCaixaStatus = "_s + CodigoSql(StatusCaixa::Disponivel) +
                          u" WHERE cdCaixa = (SELECT v.cdCaixa FROM tbSaidaVolume v WHERE v.cdVolume = "
                          u":pCdVolume)"_s),
      qryTirarCaixa(TdmPrincipal::Principal(),
                    u"UPDATE tbSaidaVolume SET cdVolumeStatus = :pCdVolumeStatus, cdCaixa = NULL "
                    u"WHERE cdVolume = :pCdVolume"_s),
      qryUsuarioConferiu(TdmPrincipal::Principal(),
                         u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :pCdVolume AND "
                         u"cdUsuario = :pCdUsuario AND cdVolumeStatus IN ("_s +
                             CodigoSql(StatusVolume::Conferido) + u", "_s +
                             CodigoSql(StatusVolume::Reconferido) + u")"_s),
      qryListarConferenciaLotes(TdmPrincipal::Principal(),
                                u"SELECT l.cdProduto, c.cdLote, l.nmLote, l.dtVencimento, c.cdEstoqueTipo, "
                                u"COALESCE(c.cdEndereco, 0) AS cdEndereco, c.qtSolicitada, c.qtConferida "
                                u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote WHERE "
                                u"c.cdVolume = :pCdVolume "
                                u"ORDER BY l.cdProduto, CASE WHEN l.dtVencimento IS NULL THEN 1 ELSE 0 END, "
                                u"l.dtVencimento, c.cdLote, "
                                u"c.cdEstoqueTipo, COALESCE(c.cdEndereco, 0)"_s),
      qryListarConferenciaProdutos(
          TdmPrincipal::Principal(),
          u"SELECT l.cdProduto, p.nmProduto, COALESCE((SELECT MIN(pe.nmEAN) FROM tbProdutoEAN pe WHERE "
          u"pe.cdProduto = l.cdProduto AND pe.Principal = 1), (SELECT MIN(po.nmEAN) FROM tbProdutoEAN po "
          u"WHERE po.cdProduto = l.cdProduto), '') AS nmEAN, COALESCE(e.NmEndereco, '') AS nmEndereco, "
          u"COALESCE(f.nmFabricante, '') AS nmFabricante, c.cdEstoqueTipo, COALESCE(c.cdEndereco, 0) AS "
          u"cdEndereco, COALESCE(vp.qtEmbalagem, p.Embalagem) AS qtEmbalagem, SUM(c.qtSolicitada) AS "
          u"qtSolicitada, SUM(c.qtConferida) AS qtConferida "
          u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote "
          u"JOIN tbProduto p ON p.cdProduto = l.cdProduto "
          u"LEFT JOIN tbFabricante f ON f.cdFabricante = p.cdFabricante "
          u"LEFT JOIN TbEndereco e ON e.CdEndereco = c.cdEndereco "
          u"LEFT JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = c.cdVolume AND vp.cdProduto = l.cdProduto "
          u"WHERE c.cdVolume = :pCdVolume "
          u"GROUP BY l.cdProduto, p.nmProduto, e.NmEndereco, f.nmFabricante, c.cdEstoqueTipo, c.cdEndereco, "
          u"vp.qtEmbalagem, p.Embalagem "
          u"ORDER BY COALESCE(e.NmEndereco, ''), l.cdProduto, c.cdEstoqueTipo, COALESCE(c.cdEndereco, 0)"_s),
      qryListarEstoquePendencia(TdmPrincipal::Principal(), sqlEstoquePendencia())
{
}

int TdmSaidaConferencia::StatusDoVolume(qint64 pCdVolume)
{
    // A null value must be tested before toInt, which would turn it into 0 and make a missing
    // volume look like one with status 0.
    const QVariant status = qryStatusDoVolume.Valor({pCdVolume});
    return status.isNull() ? -1 : status.toInt();
}

// Call it before deciding anything from the status: a value read by StatusDoVolume may be changed
// by another workstation before this transaction writes.
int TdmSaidaConferencia::TravarVolume(qint64 pCdVolume)
{
    // The plain mode of the failure seam (tests only) reads the status without holding it.
    if (TFalhaInjetada::ModoSimples()) {
        const int status = StatusDoVolume(pCdVolume);
        // The wait comes after the read, so another session can change the volume between this
        // read and the caller's next step.
        TFalhaInjetada::EsperarNoModoSimples(u"tbSaidaVolume"_s);
        return status;
    }
    // The lock lasts only as long as the surrounding transaction, so the caller must have one open
    // before this read.
    const QVariant status = qryTravarVolume.Valor({pCdVolume});
    return status.isNull() ? -1 : status.toInt();
}

qint64 TdmSaidaConferencia::CaixaDoVolume(qint64 pCdVolume)
{
    // The COALESCE covers a volume without box and toLongLong covers a missing volume, so both
    // come out as 0 and the caller can't tell them apart here.
    return qryCaixaDoVolume.Valor({pCdVolume}).toLongLong();
}

int TdmSaidaConferencia::LinhasDaConferencia(qint64 pCdVolume)
{
    // COUNT gives 0 both for a volume whose check has no rows and for a volume that doesn't exist.
    return qryLinhasDaConferencia.Valor({pCdVolume}).toInt();
}

int TdmSaidaConferencia::TipoDaSaida(qint64 pCdVolume)
{
    return qryTipoDaSaida.Valor({pCdVolume}).toInt();
}

qint64 TdmSaidaConferencia::ProdutoDoLote(int pCdLote)
{
    return qryProdutoDoLote.Valor({pCdLote}).toLongLong();
}

void TdmSaidaConferencia::CopiarLotes(qint64 pCdVolume, bool pAtendida)
{
    const int atendida = pAtendida ? 1 : 0;
    // The flag goes in twice because the same choice is made for the copied quantity and for the
    // filter that skips zeros. A line requested 10 and attended 7 becomes a check row of 7 with
    // the flag and 10 without it; attended 0, it is skipped with the flag and still copied as 10
    // without it. Check rows already there are not removed, so a second call would add to them.
    qryCopiarLotes.Executar({atendida, pCdVolume, atendida});
}

int TdmSaidaConferencia::ConferirLote(qint64 pCdVolume, int pCdLote, int pQuantidade)
{
    // The new count replaces the old one and is not added to it, so the caller passes the total: 4
    // and then 6 leaves 6, not 10.
    return qryConferirLote.Executar({pQuantidade, pCdVolume, pCdLote});
}

void TdmSaidaConferencia::ExcluirConferenciaProduto(qint64 pCdVolume, qint64 pCdProduto)
{
    // The check holds lots and not products, so the rows are found through tbLote. Rows of the
    // product go whatever their stock kind or address, including what was already counted on them.
    qryExcluirConferenciaProduto.Executar({pCdVolume, pCdProduto});
}

void TdmSaidaConferencia::InserirConferencia(qint64 pCdVolume, int pCdLote, int pCdEstoqueTipo,
                                             int pCdEndereco, int pQtSolicitada, int pQtConferida)
{
    // An address of 0 or below is sent as a null of integer type, so the column holds NULL and the
    // LEFT JOIN on the address finds nothing. The list queries turn that NULL back into 0.
    qryInserirConferencia.Executar(
        {pCdVolume, pCdLote, pCdEstoqueTipo,
         pCdEndereco > 0 ? QVariant(pCdEndereco) : QVariant(QMetaType(QMetaType::Int)), pQtSolicitada,
         pQtConferida});
}

void TdmSaidaConferencia::ExcluirLotes(qint64 pCdVolume)
{
    // Must run before LotesDaConferencia: the delete takes every lot line of the volume, so run
    // afterwards it would remove the rebuilt ones as well.
    qryExcluirLotes.Executar({pCdVolume});
}

void TdmSaidaConferencia::LotesDaConferencia(qint64 pCdVolume)
{
    // Reads the check rows, so they must still exist at this point. A row requested 10 and counted
    // 8 becomes a lot line with 10 requested and 8 attended; a row counted 0 is kept, with 0
    // attended.
    qryLotesDaConferencia.Executar({pCdVolume});
}

void TdmSaidaConferencia::ExcluirHistoricoStatus(qint64 pCdVolume, int pCdVolumeStatus)
{
    qryExcluirHistoricoStatus.Executar({pCdVolume, pCdVolumeStatus});
}

void TdmSaidaConferencia::ExcluirHistoricoUsuario(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario)
{
    // Rows of other users at the same status stay, which is the difference from
    // ExcluirHistoricoStatus.
    qryExcluirHistoricoUsuario.Executar({pCdVolume, pCdVolumeStatus, pCdUsuario});
}

QVariant TdmSaidaConferencia::MaiorStatusDeOutros(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario)
{
    // A row must differ in both status and user to count. If user 5 has rows at 6 and 101 and user
    // 9 one at 3, asking with 101 and user 5 gives 3. MAX over no rows is NULL, so the result must
    // be tested for null before it is converted.
    return qryMaiorStatusDeOutros.Valor({pCdVolume, pCdVolumeStatus, pCdUsuario});
}

void TdmSaidaConferencia::DefinirStatus(qint64 pCdVolume, int pCdVolumeStatus)
{
    // The status goes first because it is the first placeholder, in the SET clause; swapped, the
    // two numbers would still be accepted and the wrong row could be updated.
    qryDefinirStatus.Executar({pCdVolumeStatus, pCdVolume});
}

void TdmSaidaConferencia::LiberarCaixa(qint64 pCdVolume, int pCdVolumeStatus)
{
    // The box must be freed first, since this query finds it through the volume's cdCaixa, which
    // the next one sets to NULL. For a volume without box the comparison with NULL matches
    // nothing, and only the volume is updated.
    qryLiberarCaixa.Executar({pCdVolume});
    qryTirarCaixa.Executar({pCdVolumeStatus, pCdVolume});
}

bool TdmSaidaConferencia::UsuarioConferiu(qint64 pCdVolume, int pCdUsuario)
{
    // Either status is enough, and several rows of the same user still give a plain true.
    return qryUsuarioConferiu.Valor({pCdVolume, pCdUsuario}).toInt() > 0;
}

TDataPacket TdmSaidaConferencia::ListarConferenciaLotes(qint64 pCdVolume)
{
    return qryListarConferenciaLotes.Listar({pCdVolume});
}

TDataPacket TdmSaidaConferencia::ListarConferenciaProdutos(qint64 pCdVolume)
{
    // Lots are merged: two lots of a product with the same kind and address, requested 6 and 4 and
    // counted 6 and 1, give one row with 10 and 7. The same product at two addresses stays as two
    // rows. The bar code falls back from the main one to the lowest of the product's others, and
    // the pack size from the volume's line to the product's.
    return qryListarConferenciaProdutos.Listar({pCdVolume});
}

TDataPacket TdmSaidaConferencia::ListarEstoquePendenciaConferencia(qint64 pCdVolume,
                                                                   const QString& pMascaraPallet,
                                                                   bool pAreaEspera)
{
    // The volume is passed twice, once for each half of the union. With the waiting-area flag at 0
    // the second half gives no rows and only stock at addresses is listed.
    return qryListarEstoquePendencia.Listar({pMascaraPallet, pCdVolume, pAreaEspera ? 1 : 0, pCdVolume});
}
