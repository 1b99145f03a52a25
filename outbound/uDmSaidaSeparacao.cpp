/*
 * Runs the SQL that tracks the picking of one outbound volume: row locks, a working copy for the
 * collector, separated and cut quantities, lot lines with their stock reservations, and the
 * volume's box and seals. The constructor builds the statements once and the methods bind values
 * to them, so the object itself keeps no state about a volume. No transaction is opened here: a
 * caller first locks the volume, then combines several methods in its own transaction.
 * PreencherSeparacao copies the product lines into TbSeparacaoVolumePrd, while the Salvar methods
 * write to tbSaidaVolumeProduto and leave that copy as it is. Lot lines and reservations are
 * separate tables that the caller keeps in step.
 */
#include "outbound/uDmSaidaSeparacao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uDmSaidaFolhas.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

using namespace Qt::StringLiterals;

TdmSaidaSeparacao* dmSaidaSeparacao = nullptr;

namespace {
// The constructor asks this for the row-lock suffix and the server-time expression, so the main
// data module must exist before this one is created.
const TDialetoSql& dialetoSeparacao()
{
    return TdmPrincipal::Principal().Dialeto();
}

// A value or NULL of that type when it is 0 or less (no user, no address).
QVariant ouNulo(int pValor)
{
    // The null carries the integer type, so the parameter still has a type when there is no value.
    // Negative codes become NULL as well, not only 0.
    return pValor > 0 ? QVariant(pValor) : QVariant(QMetaType(QMetaType::Int));
}

// The lots of the product line "vp" among the volume's lot lines "vl".
const QString& lotesDaLinha()
{
    // The text starts at FROM and ends in an open WHERE, so a caller puts its own SELECT in front
    // and may append further AND conditions. It works only inside a query that has the product
    // line under the alias vp.
    static const QString texto = u"FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
                                 u"WHERE vl.cdVolume = vp.cdVolume AND l.cdProduto = vp.cdProduto"_s;
    return texto;
}

// The working copy of a volume: one row per product line with attended units or a recorded
// separator, columns in the table's order. The quantity text comes from the units of the
// line's lots (the line's own attended units when it has no lot line): "n Un" for a package
// of one, else whole packages and " Cx(package)". The pallet mask when one of the line's lots
// lies on a pallet address (type 2), else the picking mask. Checked units from the running
// check of the product's lots; units of the volume: Σ package × attended over the lines with
// attended units; the SNGPC flags of the product's sector.
QString sqlPreencherSeparacao()
{
    // The inner query x names the computed columns so that the quantity text can use them by name.
    // SUM over no rows is NULL, which is what lets COALESCE fall back to the line's own units; lot
    // lines that add up to 0 stay 0. A package of 0 or NULL is read as 1. The masks are cast
    // because a bare parameter in a CASE has no column to take its type from. A product without an
    // address keeps its row through the LEFT JOIN and sorts first, but one absent from vwProduto
    // gets no row.
    return u"INSERT INTO TbSeparacaoVolumePrd (CdVolume, NmEndereco, CdEndereco, Mascara, CdProduto, "
           u"NmProduto, "
           u"NmEAN, QtSolicitadaTexto, QtEmbalagem, QtSeparada, DataHora, QtConferida, QtVolume, Status, "
           u"QtBipada, QtAjustada, Divergente, QtCorte, ControlSNGPC, BeepLoteSNGPC) "
           u"SELECT x.cdVolume, x.NmEndereco, x.CdEndereco, x.Mascara, x.cdProduto, x.nmProduto, x.nmEAN, "_s +
           TdmSaidaFolhas::TextoQuantidade(u"x.qtUnidades"_s, u"x.qtEmbalagem"_s) +
           u", x.qtEmbalagem, 0, NULL, x.qtConferida, x.qtVolume, 0, 0, 0, 0, x.QtCorte, x.ControlSNGPC, "
           u"x.BeepLoteSNGPC FROM (SELECT vp.cdVolume, e.NmEndereco, p.cdEndereco AS CdEndereco, "
           u"CASE WHEN EXISTS (SELECT 1 "_s +
           lotesDaLinha() +
           u" AND vl.cdEndereco IN (SELECT t.CdEndereco FROM TbEndereco t WHERE t.CdEnderecoTipo = 2)) "
           u"THEN CAST(:pMascaraPallet AS VARCHAR(50)) ELSE CAST(:pMascaraPicking AS VARCHAR(50)) END AS "
           u"Mascara, "
           u"vp.cdProduto, p.nmProduto, p.nmEAN, "
           u"COALESCE((SELECT SUM(vl.qtAtendida) "_s +
           lotesDaLinha() +
           u"), vp.qtAtendida) AS qtUnidades, "
           u"CASE WHEN vp.qtEmbalagem > 0 THEN vp.qtEmbalagem ELSE 1 END AS qtEmbalagem, "
           u"COALESCE((SELECT SUM(c.qtConferida) FROM tbSaidaVolumeConferencia c JOIN tbLote cl "
           u"ON cl.CdLote = c.cdLote WHERE c.cdVolume = vp.cdVolume AND cl.cdProduto = vp.cdProduto), 0) "
           u"AS qtConferida, "
           u"(SELECT COALESCE(SUM(o.qtEmbalagem * o.qtAtendida), 0) FROM tbSaidaVolumeProduto o "
           u"WHERE o.cdVolume = vp.cdVolume AND o.qtAtendida > 0) AS qtVolume, "
           u"vp.QtCorte, p.ControlSNGPC, p.BeepLoteSNGPC "
           u"FROM tbSaidaVolumeProduto vp JOIN vwProduto p ON p.cdProduto = vp.cdProduto "
           u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
           u"WHERE vp.cdVolume = :pCdVolume AND (vp.qtAtendida > 0 OR vp.CdUsuario IS NOT NULL)) x "
           u"ORDER BY COALESCE(x.NmEndereco, ''), x.cdProduto"_s;
}

// The statuses at which a volume's seals are its own for good: checked, in expedition,
// loaded, in transit.
QString statusComLacre()
{
    // A bare comma list: the seal query supplies the parentheses of its IN.
    return CodigoSql(StatusVolume::Conferido) + u", "_s + CodigoSql(StatusVolume::EmExpedicao) + u", "_s +
           CodigoSql(StatusVolume::Carregado) + u", "_s + CodigoSql(StatusVolume::EmTransito);
}
} // namespace

// Values are bound by position, in the order the parameters appear in the text, so moving a
// parameter here means reordering the list in the method that runs the query. A value needed twice
// therefore has two names, as with :pQtde and :pQtdeCorte. Reservations belong to a volume through
// the reason and cdRegistro together; a statement that dropped the reason could reach rows that
// are not this volume's.
TdmSaidaSeparacao::TdmSaidaSeparacao()
    : qryTravarVolume(TdmPrincipal::Principal(),
                      u"SELECT cdVolumeStatus, COALESCE(cdCaixa, 0) AS cdCaixa FROM tbSaidaVolume "
                      u"WHERE cdVolume = :pCdVolume"_s +
                          dialetoSeparacao().ParaAtualizar()),
      qryTravarCaixa(TdmPrincipal::Principal(),
                     u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :pCdCaixa"_s +
                         dialetoSeparacao().ParaAtualizar()),
      qryLinhasDeSeparacao(TdmPrincipal::Principal(),
                           u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = :pCdVolume"_s),
      qryPreencherSeparacao(TdmPrincipal::Principal(), sqlPreencherSeparacao()),
      qryListarSeparacao(
          TdmPrincipal::Principal(),
          u"SELECT s.CdVolume, s.NmEndereco, s.CdEndereco, s.Mascara, s.CdProduto, s.NmProduto, s.NmEAN, "
          u"s.QtSolicitadaTexto, s.QtEmbalagem, s.QtSeparada, s.DataHora, s.QtConferida, s.QtVolume, "
          u"s.Status, "
          u"s.QtBipada, s.QtAjustada, s.Divergente, s.QtCorte, s.ControlSNGPC, s.BeepLoteSNGPC, "
          u"COALESCE(st.SeparacaoConf, 0) AS SeparacaoConf FROM TbSeparacaoVolumePrd s "
          u"LEFT JOIN TbEndereco e ON e.CdEndereco = s.CdEndereco "
          u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = e.CdEnderecoSetor "
          u"WHERE s.CdVolume = :pCdVolume ORDER BY COALESCE(s.NmEndereco, ''), s.CdProduto"_s),
      qryExcluirSeparacao(TdmPrincipal::Principal(),
                          u"DELETE FROM TbSeparacaoVolumePrd WHERE CdVolume = :pCdVolume"_s),
      qrySalvarItem(TdmPrincipal::Principal(),
                    u"UPDATE tbSaidaVolumeProduto SET Separado = :pQtde, QtCorte = qtAtendida - :pQtdeCorte, "
                    u"CdUsuario = :pCdUsuario, DataHora = "_s +
                        dialetoSeparacao().Agora() +
                        u" WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qrySalvarItemConferencia(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeProduto SET Separado = :pQtde, CdUsuario = :pCdUsuario, DataHora = "_s +
              dialetoSeparacao().Agora() +
              u", QtCorte = qtAtendida - :pQtdeCorte * qtEmbalagem, qtAtendida = :pQtdeAtendida * "
              u"qtEmbalagem "
              u"WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qryFaltaDoItem(TdmPrincipal::Principal(), u"SELECT qtSolicitada - qtAtendida FROM tbSaidaVolumeProduto "
                                                u"WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qryProdutoDoLote(TdmPrincipal::Principal(), u"SELECT cdProduto FROM tbLote WHERE CdLote = :pCdLote"_s),
      qryExcluirReservasDoProduto(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = "_s + CodigoSql(MotivoReserva::VolumeSaida) +
              u" AND cdRegistro = :pCdVolume AND cdLote IN (SELECT l.CdLote FROM tbLote l "
              u"WHERE l.cdProduto = :pCdProduto)"_s),
      qryExcluirLotesDoProduto(TdmPrincipal::Principal(),
                               u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolume AND cdLote IN "
                               u"(SELECT l.CdLote FROM tbLote l WHERE l.cdProduto = :pCdProduto)"_s),
      qryInserirLote(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtAtendida) VALUES (:pCdVolume, :pCdLote, "_s +
              CodigoSql(TipoEstoque::Endereco) + u", :pCdEndereco, :pQtSolicitada, :pQtAtendida)"_s),
      qryInserirReserva(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
          u"cdReservaMotivo, cdRegistro) VALUES (:pCdUsuario, :pCdEstoqueTipo, :pCdEndereco, "
          u":pCdLote, :pQtReservada, "_s +
              CodigoSql(MotivoReserva::VolumeSaida) + u", :pCdVolume)"_s),
      qryListarSeparacaoCaixa(TdmPrincipal::Principal(),
                              u"SELECT CdCaixa, COALESCE(CdUsuario, 0) AS CdUsuario FROM TbSeparacaoCaixa "
                              u"WHERE CdVolume = :pCdVolume ORDER BY CdCaixa"_s),
      qryExcluirSeparacaoCaixa(TdmPrincipal::Principal(),
                               u"DELETE FROM TbSeparacaoCaixa WHERE CdVolume = :pCdVolume"_s),
      qryVoltarParaSeparacao(TdmPrincipal::Principal(), u"UPDATE tbSaidaVolume SET cdVolumeStatus = "_s +
                                                            CodigoSql(StatusVolume::EmSeparacao) +
                                                            u" WHERE cdVolume = :pCdVolume"_s),
      qryRestaurarProdutos(TdmPrincipal::Principal(),
                           u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada, Separado = 0, "
                           u"CdUsuario = NULL, DataHora = NULL, QtCorte = 0 WHERE cdVolume = :pCdVolume"_s),
      qryRestaurarLotes(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeLote SET qtAtendida = qtSolicitada WHERE cdVolume = :pCdVolume"_s),
      qryExcluirReservas(TdmPrincipal::Principal(),
                         u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = "_s +
                             CodigoSql(MotivoReserva::VolumeSaida) + u" AND cdRegistro = :pCdVolume"_s),
      qryInserirReservas(TdmPrincipal::Principal(),
                         u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                         u"qtReservada, cdReservaMotivo, cdRegistro) SELECT CAST(:pCdUsuario AS INTEGER), "
                         u"vl.cdEstoqueTipo, vl.cdEndereco, vl.cdLote, vl.qtSolicitada, "_s +
                             CodigoSql(MotivoReserva::VolumeSaida) +
                             u", vl.cdVolume FROM tbSaidaVolumeLote vl WHERE vl.cdVolume = :pCdVolume "
                             u"AND vl.qtSolicitada > 0"_s),
      qryListarLotes(
          TdmPrincipal::Principal(),
          u"SELECT l.cdProduto, vl.cdVolume, vl.cdLote, vl.cdEstoqueTipo, vl.cdEndereco, vl.qtSolicitada, "
          u"vl.qtAtendida, l.nmLote, l.dtFabricacao, l.dtVencimento FROM tbSaidaVolumeLote vl "
          u"JOIN tbLote l ON l.CdLote = vl.cdLote WHERE vl.cdVolume = :pCdVolume "
          u"AND (:pTodos = 0 OR l.cdProduto = :pCdProduto) "
          u"ORDER BY CASE WHEN l.dtVencimento IS NULL THEN 1 ELSE 0 END, l.dtVencimento, l.cdProduto, "
          u"vl.cdLote, COALESCE(vl.cdEndereco, 0)"_s),
      qryAlterarStatusCaixa(TdmPrincipal::Principal(),
                            u"UPDATE tbCaixa SET cdCaixaStatus = :pCdStatus, cdCaixaMotivoRetirada = NULL "
                            u"WHERE cdCaixa = :pCdCaixa"_s),
      qryDefinirCaixaDoVolume(TdmPrincipal::Principal(),
                              u"UPDATE tbSaidaVolume SET cdCaixa = :pCdCaixa WHERE cdVolume = :pCdVolume"_s),
      qryExcluirLacres(TdmPrincipal::Principal(),
                       u"DELETE FROM tbSaidaVolumeLacre WHERE cdVolume = :pCdVolume"_s),
      qryInserirLacre(TdmPrincipal::Principal(),
                      u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (:pCdVolume, :pNrLacre)"_s),
      qryLacreEmUso(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbSaidaVolumeLacre l JOIN tbSaidaVolume v ON v.cdVolume = l.cdVolume "
          u"WHERE l.nrLacre = :pNrLacre AND l.cdVolume <> :pCdVolume AND v.cdVolumeStatus IN ("_s +
              statusComLacre() + u")"_s)
{
}

TDataPacket TdmSaidaSeparacao::TravarVolume(qint64 pCdVolume)
{
    // The lock lasts only as long as the transaction, so status and box must be read and acted on
    // within the same one.
    return qryTravarVolume.Listar({pCdVolume});
}

int TdmSaidaSeparacao::TravarCaixa(qint64 pCdCaixa)
{
    const QVariant status = qryTravarCaixa.Valor({pCdCaixa});
    // The null test keeps a missing box apart from a box whose status is 0, since toInt would turn
    // both into 0.
    return status.isNull() ? -1 : status.toInt();
}

int TdmSaidaSeparacao::LinhasDeSeparacao(qint64 pCdVolume)
{
    // A result of 0 means that the volume has no working copy yet, or that ExcluirSeparacao has
    // removed it.
    return qryLinhasDeSeparacao.Valor({pCdVolume}).toInt();
}

int TdmSaidaSeparacao::PreencherSeparacao(qint64 pCdVolume, const QString& pMascaraPicking,
                                          const QString& pMascaraPallet)
{
    // The pallet mask goes first because its parameter comes first in the SQL, the reverse of this
    // method's own arguments. Both are strings, so swapping them would raise no error and would
    // only show as wrong masks. The insert does not look for rows already there; the caller has to
    // start from a volume without any.
    return qryPreencherSeparacao.Executar({pMascaraPallet, pMascaraPicking, pCdVolume});
}

TDataPacket TdmSaidaSeparacao::ListarSeparacao(qint64 pCdVolume)
{
    // The SeparacaoConf flag is read from the sector at each call, unlike the product data, which
    // stay as they were when the copy was filled. It is 0 when the row has no address or the
    // address has no sector.
    return qryListarSeparacao.Listar({pCdVolume});
}

void TdmSaidaSeparacao::ExcluirSeparacao(qint64 pCdVolume)
{
    qryExcluirSeparacao.Executar({pCdVolume});
}

int TdmSaidaSeparacao::SalvarItem(qint64 pCdVolume, qint64 pCdProduto, int pQtde, int pCdUsuario)
{
    // The quantity is bound twice, as Separado and as the amount taken from the attended units.
    // With 10 attended and 7 separated, Separado becomes 7 and QtCorte 3, while qtAtendida stays
    // 10; saving 10 afterwards brings the cut back to 0.
    return qrySalvarItem.Executar({pQtde, pQtde, ouNulo(pCdUsuario), pCdVolume, pCdProduto});
}

int TdmSaidaSeparacao::SalvarItemConferencia(qint64 pCdVolume, qint64 pCdProduto, int pQtde, int pCdUsuario)
{
    // The quantity is bound three times and counts packages. In SQL the right-hand sides of an
    // UPDATE read the row as it was, so the cut is measured against the attended units before this
    // call. With 24 attended, a package of 12 and quantity 1, Separado becomes 1, QtCorte 12 and
    // qtAtendida 12.
    return qrySalvarItemConferencia.Executar(
        {pQtde, ouNulo(pCdUsuario), pQtde, pQtde, pCdVolume, pCdProduto});
}

int TdmSaidaSeparacao::FaltaDoItem(qint64 pCdVolume, qint64 pCdProduto)
{
    // SalvarItemConferencia changes this result because it rewrites qtAtendida: 24 requested and
    // 12 left attended give 12. SalvarItem does not change it. A line that does not exist also
    // gives 0, so 0 alone does not prove that the line is complete.
    return qryFaltaDoItem.Valor({pCdVolume, pCdProduto}).toInt();
}

qint64 TdmSaidaSeparacao::ProdutoDoLote(int pCdLote)
{
    return qryProdutoDoLote.Valor({pCdLote}).toLongLong();
}

void TdmSaidaSeparacao::ExcluirLotesDoProduto(qint64 pCdVolume, qint64 pCdProduto)
{
    // Neither table holds the product, so both deletes find their rows through the product's lots
    // in tbLote. They belong in one transaction: a reservation left without its lot line would go
    // on holding stock for the volume.
    qryExcluirReservasDoProduto.Executar({pCdVolume, pCdProduto});
    qryExcluirLotesDoProduto.Executar({pCdVolume, pCdProduto});
}

void TdmSaidaSeparacao::InserirLote(qint64 pCdVolume, int pCdLote, int pCdEndereco, int pQuantidade)
{
    // This always adds a row and never sums into an existing one, so the lines being replaced must
    // be deleted first. It reserves nothing; the matching InserirReserva is a separate call.
    qryInserirLote.Executar({pCdVolume, pCdLote, ouNulo(pCdEndereco), pQuantidade, pQuantidade});
}

void TdmSaidaSeparacao::InserirReserva(qint64 pCdVolume, int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco,
                                       int pCdLote, int pQuantidade)
{
    // The stock kind comes from the caller here, whereas InserirLote fixes it, so a reservation
    // meant for such a line must be given that same kind.
    qryInserirReserva.Executar(
        {ouNulo(pCdUsuario), pCdEstoqueTipo, ouNulo(pCdEndereco), pCdLote, pQuantidade, pCdVolume});
}

TDataPacket TdmSaidaSeparacao::ListarSeparacaoCaixa(qint64 pCdVolume)
{
    return qryListarSeparacaoCaixa.Listar({pCdVolume});
}

void TdmSaidaSeparacao::ExcluirSeparacaoCaixa(qint64 pCdVolume)
{
    qryExcluirSeparacaoCaixa.Executar({pCdVolume});
}

void TdmSaidaSeparacao::VoltarParaSeparacao(qint64 pCdVolume)
{
    // Only the status changes. Quantities, reservations and the working copy are put back by
    // RestaurarLinhas, RefazerReservas and ExcluirSeparacao.
    qryVoltarParaSeparacao.Executar({pCdVolume});
}

void TdmSaidaSeparacao::RestaurarLinhas(qint64 pCdVolume)
{
    // The undo relies on qtSolicitada, which none of the updates in this class change. Clearing
    // CdUsuario matters to PreencherSeparacao, which also takes lines with nothing attended when a
    // separator is recorded. Lot lines deleted earlier do not come back, and those added by
    // InserirLote already have both quantities equal.
    qryRestaurarProdutos.Executar({pCdVolume});
    qryRestaurarLotes.Executar({pCdVolume});
}

void TdmSaidaSeparacao::RefazerReservas(qint64 pCdVolume, int pCdUsuario)
{
    // The delete must come first: after the insert it would remove the new rows too, and without
    // it the volume would reserve its stock twice. The new rows take requested, not attended,
    // units from the lot lines as they stand, so changes to those lines must be made before this
    // call.
    qryExcluirReservas.Executar({pCdVolume});
    qryInserirReservas.Executar({ouNulo(pCdUsuario), pCdVolume});
}

TDataPacket TdmSaidaSeparacao::ListarLotes(qint64 pCdVolume, qint64 pCdProduto)
{
    // The middle value switches the product filter: product 0 binds 0 and lists every lot line of
    // the volume, any other product binds 1 and restricts the list. Lots without an expiry date
    // come last by an explicit sort key, since databases differ on where NULL sorts.
    return qryListarLotes.Listar({pCdVolume, pCdProduto == 0 ? 0 : 1, pCdProduto});
}

void TdmSaidaSeparacao::AlterarStatusCaixa(qint64 pCdCaixa, int pCdStatus)
{
    qryAlterarStatusCaixa.Executar({pCdStatus, pCdCaixa});
}

void TdmSaidaSeparacao::DefinirCaixaDoVolume(qint64 pCdVolume, qint64 pCdCaixa)
{
    // The box is bound first, following the SQL. The code is stored as given, without the change
    // from 0 to NULL made for users and addresses; TravarVolume reports both as 0.
    qryDefinirCaixaDoVolume.Executar({pCdCaixa, pCdVolume});
}

void TdmSaidaSeparacao::ExcluirLacres(qint64 pCdVolume)
{
    qryExcluirLacres.Executar({pCdVolume});
}

void TdmSaidaSeparacao::InserirLacre(qint64 pCdVolume, const QString& pNrLacre)
{
    // No check is made here that the seal is free: LacreEmUso answers that beforehand. To replace
    // a volume's seals, ExcluirLacres has to run before the new ones are inserted.
    qryInserirLacre.Executar({pCdVolume, pNrLacre});
}

bool TdmSaidaSeparacao::LacreEmUso(qint64 pCdVolume, const QString& pNrLacre)
{
    // The volume itself is left out of the count, so entering its own seal again is not reported
    // as in use. A seal recorded on another volume that is still in separation does not count
    // either.
    return qryLacreEmUso.Valor({pNrLacre, pCdVolume}).toInt() > 0;
}
