/*
 * Holds stock back for outbound volumes and other reasons, and lets it go again. The three
 * operations that rebuild a volume share SubstituirVolume and differ in the insert they pass to it
 * and in how they raise an error. InserirReservaLote checks its codes and then writes one
 * reservation, MoveByPicking consumes one; both count on the caller's transaction. An instance is
 * a plain record whose address and lot are loaded when first asked for.
 */
#include "stock/uTEstoqueReserva.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTUsuario.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTLote.h"
#include "stock/uDmEstoqueReserva.h"

#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {
// Milliseconds, one value for the whole process; atomic because a thread may set it while another
// reads it before its wait.
std::atomic<int> esperaAposFalha{1000};

// Replaces the volume's reason-1 reservations with those pInserir makes from its lot rows, in a
// transaction of its own when none is open (run again whole when it loses a lock conflict), the
// volume held first.
void SubstituirVolume(qint64 pCodigoVolume, void (TdmEstoqueReserva::*pInserir)(qint64))
{
    TdmEstoqueReserva& dm = TdmEstoqueReserva::Modulo();
    TTransacao::Repetir(dm.Conexao(), [&] {
        // Held before the delete, so that two workstations rebuilding the same volume take turns
        // instead of both inserting their rows.
        dm.TravarVolume(pCodigoVolume);
        // Deleting first makes the operation repeatable: a second call for the same volume
        // replaces its reservations instead of adding to them.
        dm.ExcluirVolume(pCodigoVolume);
        (dm.*pInserir)(pCodigoVolume);
    });
}
} // namespace

// ---------------------------------------------------------------- reasons

TDataPacket TEstoqueReservaMotivo::Listar()
{
    return TdmEstoqueReserva::Modulo().ListarMotivos();
}

// ---------------------------------------------------------------- reservation

TEstoqueReserva::TEstoqueReserva()
    : FEstoque(std::make_unique<TEstoqueTipo>()), FMotivo(std::make_unique<TEstoqueReservaMotivo>()),
      FUsuario(std::make_unique<TUsuario>())
{
}

// Defined here because the header only declares TEndereco, TLote and TUsuario, and unique_ptr
// needs the complete types to delete them.
TEstoqueReserva::~TEstoqueReserva() = default;

void TEstoqueReserva::setCodigoEndereco(int valor)
{
    FCodigoEndereco = valor;
    // Setting the code already held keeps the loaded object; after another code, the next
    // Endereco() loads the new address. Pointers handed out before the reset are then dangling.
    if (FEndereco && FEndereco->Codigo() != valor)
        FEndereco.reset();
}

TEndereco* TEstoqueReserva::Endereco()
{
    // The record keeps ownership, so the caller must not delete the result. A load that gives
    // nothing is tried again at the next read.
    if (!FEndereco && FCodigoEndereco > 0)
        FEndereco = TEndereco::PegarEndereco(FCodigoEndereco);
    return FEndereco.get();
}

void TEstoqueReserva::setEndereco(std::unique_ptr<TEndereco> valor)
{
    FEndereco = std::move(valor);
    FCodigoEndereco = FEndereco ? FEndereco->Codigo() : 0;
}

void TEstoqueReserva::setCodigoLote(int valor)
{
    FCodigoLote = valor;
    // Same rule as for the address: code and held lot never disagree, so Lote() cannot return the
    // lot of an earlier code.
    if (FLote && FLote->Codigo() != valor)
        FLote.reset();
}

TLote* TEstoqueReserva::Lote()
{
    if (!FLote && FCodigoLote > 0)
        FLote = TLote::PegarLote(FCodigoLote);
    return FLote.get();
}

void TEstoqueReserva::setLote(std::unique_ptr<TLote> valor)
{
    FLote = std::move(valor);
    FCodigoLote = FLote ? FLote->Codigo() : 0;
}

void TEstoqueReserva::InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                                         int pQtReservada, int pCdReservaMotivo, qint64 pCdRegistro)
{
    const TEstoqueReserva log;
    const QString falha = u"Ocorreu um erro ao reserva o Lote"_s;
    if (pQtReservada <= 0)
        log.LogExceptionSemPrefixo(u"A quantidade a reservar do lote "_s + QString::number(pCdLote) +
                                   u" deve ser maior que zero."_s);
    TDataPacket existe;
    try {
        // One query answers for all four codes: each column read below is 0 when its code is
        // unknown. A failed query is raised with the general text.
        existe = TdmEstoqueReserva::Modulo().Conferir(pCdLote, pCdEstoqueTipo, pCdEndereco, pCdReservaMotivo);
    } catch (const Exception&) {
        log.LogExceptionSemPrefixo(falha);
    }
    // The refusals stand outside both try blocks, so their own messages reach the caller instead
    // of being replaced by the general one.
    if (existe.AsInteger(0, u"Lote"_s) == 0)
        log.LogExceptionSemPrefixo(u"Lote "_s + QString::number(pCdLote) + u" não encontrado."_s);
    if (pCdEstoqueTipo <= CodigoDe(TipoEstoque::Fora) || existe.AsInteger(0, u"Tipo"_s) == 0)
        log.LogExceptionSemPrefixo(u"Tipo de estoque "_s + QString::number(pCdEstoqueTipo) +
                                   u" inválido para uma reserva."_s);
    // Address 0 means none and passes; a negative code is refused, and one above 0 must exist.
    if (pCdEndereco < 0 || (pCdEndereco > 0 && existe.AsInteger(0, u"Endereco"_s) == 0))
        log.LogExceptionSemPrefixo(u"Endereço "_s + QString::number(pCdEndereco) + u" não encontrado."_s);
    if (existe.AsInteger(0, u"Motivo"_s) == 0)
        log.LogExceptionSemPrefixo(u"Motivo de reserva "_s + QString::number(pCdReservaMotivo) +
                                   u" não encontrado."_s);
    try {
        TdmEstoqueReserva::Modulo().InserirReservaLote(pCdUsuario, pCdEstoqueTipo, pCdEndereco, pCdLote,
                                                       pQtReservada, pCdReservaMotivo, pCdRegistro);
    } catch (const Exception&) {
        log.LogExceptionSemPrefixo(falha);
    }
}

void TEstoqueReserva::InserirVolume(qint64 pCodigoVolume)
{
    try {
        SubstituirVolume(pCodigoVolume, &TdmEstoqueReserva::InserirVolume);
    } catch (const Exception& e) {
        // Raises a new message: "X" for volume 55 becomes "X Volume: 55". The two operations below
        // log and rethrow the caught exception itself.
        TEstoqueReserva().LogExceptionSemPrefixo(e.Message() + u" Volume: "_s +
                                                 QString::number(pCodigoVolume));
    }
}

void TEstoqueReserva::InserirVolumeConferido(qint64 pCodigoVolume)
{
    try {
        SubstituirVolume(pCodigoVolume, &TdmEstoqueReserva::InserirVolumeConferido);
    } catch (const Exception& e) {
        TEstoqueReserva().LogError(e.Message());
        throw;
    }
}

void TEstoqueReserva::MoverVolumeParaExpedicao(qint64 pCodigoVolume)
{
    try {
        SubstituirVolume(pCodigoVolume, &TdmEstoqueReserva::InserirVolumeExpedicao);
    } catch (const Exception& e) {
        // The wait blocks the calling thread. It stands outside Repetir, so a transaction begun
        // there has ended and holds nothing meanwhile.
        QThread::msleep(static_cast<unsigned long>(esperaAposFalha.load()));
        TEstoqueReserva().LogError(e.Message());
        throw;
    }
}

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    TdmEstoqueReserva::Modulo().ExcluirVolume(pCodigoVolume);
}

void TEstoqueReserva::ExcluirSaida(qint64 pCodigoSaida)
{
    TdmEstoqueReserva::Modulo().ExcluirSaida(pCodigoSaida);
}

void TEstoqueReserva::MoveByPicking(int pCdLote, int pQtdLote, int pCdEnderecoOrigem)
{
    TdmEstoqueReserva& dm = TdmEstoqueReserva::Modulo();
    const TDataPacket reservas = dm.ReservasReposicao(pCdLote, pCdEnderecoOrigem);
    // Checked before anything is written, as the parameters do not tell which of several
    // reservations the quantity belongs to.
    if (reservas.RecordCount() > 1)
        TEstoqueReserva().LogExceptionSemPrefixo(u"O lote "_s + QString::number(pCdLote) +
                                                 u" tem mais de uma reserva em trânsito para o picking "_s +
                                                 (pCdEnderecoOrigem > 0
                                                      ? u"no endereço "_s + QString::number(pCdEnderecoOrigem)
                                                      : u"sem endereço"_s) +
                                                 u"; não se sabe qual baixar."_s);
    if (reservas.IsEmpty())
        return;
    const int codigo = reservas.AsInteger(0, u"cdReserva"_s);
    // With 10 reserved and 4 moved, 4 are taken off and 6 stay; with 4 reserved and 4 or 10 moved,
    // the reservation is deleted.
    if (reservas.AsInteger(0, u"qtReservada"_s) > pQtdLote)
        dm.Reduzir(codigo, pQtdLote);
    else
        dm.Excluir(codigo);
}

int TEstoqueReserva::EsperaAposFalha()
{
    return esperaAposFalha.load();
}

void TEstoqueReserva::setEsperaAposFalha(int pMilissegundos)
{
    // Expects 0 or more, since the wait converts the value to unsigned.
    esperaAposFalha.store(pMilissegundos);
}
