/*
 * Keeps the quantities of a lot held back for a reason and a record. InserirReservaLote adds to a
 * single reservation or creates it, while those of an outbound volume are replaced as a set:
 * TravarVolume, ExcluirVolume, then one of the InserirVolume methods, which insert without looking
 * for existing rows. Replenishment reservations are listed first, then reduced or deleted by key.
 * No transaction is opened here, so the caller must hold one around such a sequence.
 */
#include "stock/uDmEstoqueReserva.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

using namespace Qt::StringLiterals;

TdmEstoqueReserva* dmEstoqueReserva = nullptr;

namespace {
// The columns every insert of this module writes.
constexpr char16_t Colunas[] =
    u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
    u"cdReservaMotivo, cdRegistro) ";
// The replenishment reservations (TipoEstoque::ReposicaoFlowRack) of a lot, with the address condition
// appended.
const QString Reposicao = u"SELECT cdReserva, qtReservada FROM tbEstoqueReserva "
                          u"WHERE cdLote = :pCdLote AND cdEstoqueTipo = "_s +
                          CodigoSql(TipoEstoque::ReposicaoFlowRack) + u" AND "_s;
// The volume's reservations (MotivoReserva::VolumeSaida).
const QString DoVolume = u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = "_s +
                         CodigoSql(MotivoReserva::VolumeSaida) + u" AND "_s;
} // namespace

// The inserts all start with Colunas, so each VALUES or SELECT must give its seven columns in that
// order. The copies that keep the lot row's address turn 0 into NULL through NULLIF, the form that
// the IS NULL conditions look for.
TdmEstoqueReserva::TdmEstoqueReserva()
    : qryListarMotivos(
          TdmPrincipal::Principal(),
          u"SELECT cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque FROM tbEstoqueReservaMotivo "
          u"ORDER BY cdReservaMotivo"_s),
      qryConferir(TdmPrincipal::Principal(),
                  u"SELECT (SELECT COUNT(*) FROM tbLote WHERE CdLote = :pCdLote) AS Lote, "
                  u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = :pCdEstoqueTipo) AS Tipo, "
                  u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = :pCdEndereco) AS Endereco, "
                  u"(SELECT COUNT(*) FROM tbEstoqueReservaMotivo WHERE cdReservaMotivo = :pCdReservaMotivo) "
                  u"AS Motivo"_s),
      qrySomarNoEndereco(TdmPrincipal::Principal(),
                         u"UPDATE tbEstoqueReserva SET qtReservada = qtReservada + :pQtReservada "
                         u"WHERE cdEstoqueTipo = :pCdEstoqueTipo AND cdEndereco = :pCdEndereco "
                         u"AND cdLote = :pCdLote AND cdReservaMotivo = :pCdReservaMotivo "
                         u"AND cdRegistro = :pCdRegistro"_s),
      qrySomarSemEndereco(TdmPrincipal::Principal(),
                          u"UPDATE tbEstoqueReserva SET qtReservada = qtReservada + :pQtReservada "
                          u"WHERE cdEstoqueTipo = :pCdEstoqueTipo AND cdEndereco IS NULL "
                          u"AND cdLote = :pCdLote AND cdReservaMotivo = :pCdReservaMotivo "
                          u"AND cdRegistro = :pCdRegistro"_s),
      qryInserir(TdmPrincipal::Principal(),
                 QString::fromUtf16(Colunas) +
                     u"VALUES (:pCdUsuario, :pCdEstoqueTipo, :pCdEndereco, :pCdLote, :pQtReservada, "
                     u":pCdReservaMotivo, :pCdRegistro)"_s),
      qryTravarVolume(TdmPrincipal::Principal(),
                      u"SELECT cdVolume FROM tbSaidaVolume WHERE cdVolume = :pCodigoVolume"_s +
                          TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryInserirVolume(TdmPrincipal::Principal(),
                       QString::fromUtf16(Colunas) +
                           u"SELECT CAST(NULL AS INTEGER), cdEstoqueTipo, NULLIF(cdEndereco, 0), cdLote, "
                           u"qtSolicitada, "_s +
                           CodigoSql(MotivoReserva::VolumeSaida) +
                           u", cdVolume "
                           u"FROM tbSaidaVolumeLote WHERE cdVolume = :pCodigoVolume"_s),
      qryInserirVolumeConferido(
          TdmPrincipal::Principal(),
          QString::fromUtf16(Colunas) +
              u"SELECT CAST(NULL AS INTEGER), cdEstoqueTipo, NULLIF(cdEndereco, 0), cdLote, qtAtendida, "_s +
              CodigoSql(MotivoReserva::VolumeSaida) +
              u", "
              u"cdVolume FROM tbSaidaVolumeLote "
              u"WHERE cdVolume = :pCodigoVolume AND qtAtendida > 0"_s),
      qryInserirVolumeExpedicao(TdmPrincipal::Principal(),
                                QString::fromUtf16(Colunas) + u"SELECT CAST(NULL AS INTEGER), "_s +
                                    CodigoSql(TipoEstoque::Expedicao) +
                                    u", CAST(NULL AS INTEGER), cdLote, SUM(qtAtendida), "_s +
                                    CodigoSql(MotivoReserva::VolumeSaida) +
                                    u", cdVolume "
                                    u"FROM tbSaidaVolumeLote WHERE cdVolume = :pCodigoVolume "
                                    u"AND qtAtendida > 0 GROUP BY cdVolume, cdLote"_s),
      qryExcluirVolume(TdmPrincipal::Principal(), DoVolume + u"cdRegistro = :pCodigoVolume"_s),
      qryExcluirSaida(
          TdmPrincipal::Principal(),
          DoVolume + u"cdRegistro IN (SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = :pCodigoSaida)"_s),
      qryReservasReposicaoNoEndereco(TdmPrincipal::Principal(), Reposicao + u"cdEndereco = :pCdEndereco"_s),
      qryReservasReposicaoSemEndereco(TdmPrincipal::Principal(), Reposicao + u"cdEndereco IS NULL"_s),
      qryReduzir(TdmPrincipal::Principal(),
                 u"UPDATE tbEstoqueReserva SET qtReservada = qtReservada - :pQuantidade "
                 u"WHERE cdReserva = :pCdReserva"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbEstoqueReserva WHERE cdReserva = :pCdReserva"_s)
{
}

TDataPacket TdmEstoqueReserva::ListarMotivos()
{
    return qryListarMotivos.Listar();
}

// Answers four checks in one round trip. An address of 0, which InserirReservaLote takes as none,
// is counted like any other code, so the caller must tell that case from an unknown address.
TDataPacket TdmEstoqueReserva::Conferir(int pCdLote, int pCdEstoqueTipo, int pCdEndereco,
                                        int pCdReservaMotivo)
{
    return qryConferir.Listar({pCdLote, pCdEstoqueTipo, pCdEndereco, pCdReservaMotivo});
}

void TdmEstoqueReserva::InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                                           int pQtReservada, int pCdReservaMotivo, qint64 pCdRegistro)
{
    // Equality with NULL is never true in SQL, so the reservation without address needs a
    // statement of its own. When a row matches, 5 held plus 3 becomes 8 in that row, and its
    // cdUsuario stays that of the insert.
    const int somadas = pCdEndereco > 0
                            ? qrySomarNoEndereco.Executar({pQtReservada, pCdEstoqueTipo, pCdEndereco, pCdLote,
                                                           pCdReservaMotivo, pCdRegistro})
                            : qrySomarSemEndereco.Executar(
                                  {pQtReservada, pCdEstoqueTipo, pCdLote, pCdReservaMotivo, pCdRegistro});
    if (somadas > 0)
        return;
    // Reached only when no row matched. Address 0 must go in as NULL: stored as 0, it would be
    // missed by the next IS NULL update and inserted again.
    qryInserir.Executar({pCdUsuario > 0 ? QVariant(pCdUsuario) : QVariant(), pCdEstoqueTipo,
                         pCdEndereco > 0 ? QVariant(pCdEndereco) : QVariant(), pCdLote, pQtReservada,
                         pCdReservaMotivo, pCdRegistro});
}

void TdmEstoqueReserva::TravarVolume(qint64 pCodigoVolume)
{
    // The plain mode of the failure seam (tests only) holds nothing.
    if (TFalhaInjetada::ModoSimples())
        return;
    // The result is dropped: the read is made for the row lock, which lasts only as long as the
    // caller's transaction.
    qryTravarVolume.Listar({pCodigoVolume});
}

// Makes one reservation per lot row. Calling it again without ExcluirVolume in between reserves
// the quantities twice.
void TdmEstoqueReserva::InserirVolume(qint64 pCodigoVolume)
{
    qryInserirVolume.Executar({pCodigoVolume});
}

void TdmEstoqueReserva::InserirVolumeConferido(qint64 pCodigoVolume)
{
    qryInserirVolumeConferido.Executar({pCodigoVolume});
}

// Rows are merged per lot because the address is dropped: 4 and 6 attended of one lot from two
// addresses become a single reservation of 10.
void TdmEstoqueReserva::InserirVolumeExpedicao(qint64 pCodigoVolume)
{
    qryInserirVolumeExpedicao.Executar({pCodigoVolume});
}

// Limited to the volume reason: a reservation with the same cdRegistro under another reason stays.
void TdmEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    qryExcluirVolume.Executar({pCodigoVolume});
}

// Finds the volumes through tbSaidaVolume, so it has to run while their rows still exist there
// under this cdSaida.
void TdmEstoqueReserva::ExcluirSaida(qint64 pCodigoSaida)
{
    qryExcluirSaida.Executar({pCodigoSaida});
}

// As in InserirReservaLote, 0 selects the reservations whose address is NULL. The rows come in no
// set order.
TDataPacket TdmEstoqueReserva::ReservasReposicao(int pCdLote, int pCdEndereco)
{
    return pCdEndereco > 0 ? qryReservasReposicaoNoEndereco.Listar({pCdLote, pCdEndereco})
                           : qryReservasReposicaoSemEndereco.Listar({pCdLote});
}

// The quantity is bound before the key, the reverse of the signature. A row brought to 0 remains:
// taking 4 of 10 is a case for Reduzir, taking all 10 one for Excluir, so the caller first
// compares with the qtReservada given by ReservasReposicao.
void TdmEstoqueReserva::Reduzir(int pCdReserva, int pQuantidade)
{
    qryReduzir.Executar({pQuantidade, pCdReserva});
}

void TdmEstoqueReserva::Excluir(int pCdReserva)
{
    qryExcluir.Executar({pCdReserva});
}
