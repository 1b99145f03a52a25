// Stock reservations (tbEstoqueReserva): a quantity of one lot in one stock area, on one address
// for stock on addresses, held back for an outbound volume (reason 1, record = the volume) or a
// transfer to picking (reason 2, record 0). Reservations do not change the area quantities; the
// lists and the outbound lot reservation subtract them. Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "stock/uMotivoReserva.h"
#include "stock/uTEstoqueTipo.h"

#include <QString>

#include <memory>

class TEndereco;
class TLote;
class TUsuario;

// A reason of reservation (tbEstoqueReservaMotivo, never written here).
class TEstoqueReservaMotivo : public TPadrao
{
public:
    TEstoqueReservaMotivo() = default;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Whether the outbound lot reservation subtracts the reservations of this reason.
    bool BloqueiaEstoque() const { return FBloqueiaEstoque; }
    void setBloqueiaEstoque(bool valor) { FBloqueiaEstoque = valor; }

    // cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque of every reason, by code.
    static TDataPacket Listar();

private:
    int FCodigo = 0;
    QString FNome;
    bool FBloqueiaEstoque = false;
};

class TEstoqueReserva : public TPadrao
{
public:
    TEstoqueReserva();
    ~TEstoqueReserva() override;
    TEstoqueReserva(const TEstoqueReserva&) = delete;
    TEstoqueReserva& operator=(const TEstoqueReserva&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void setCodigoRegistro(qint64 valor) { FCodigoRegistro = valor; }
    int QtdReservada() const { return FQtdReservada; }
    void setQtdReservada(int valor) { FQtdReservada = valor; }
    TEstoqueTipo& Estoque() { return *FEstoque; }
    TEstoqueReservaMotivo& Motivo() { return *FMotivo; }
    TUsuario& Usuario() { return *FUsuario; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void setCodigoUsuario(int valor) { FCodigoUsuario = valor; }

    int CodigoEndereco() const { return FCodigoEndereco; }
    // Changing the code lets go of a held address of another code.
    void setCodigoEndereco(int valor);
    // The address: loaded by its code on first read when the code is above 0 (null otherwise).
    TEndereco* Endereco();
    // Keeps the new address (the one before goes) and takes its code (0 when cleared).
    void setEndereco(std::unique_ptr<TEndereco> valor);
    int CodigoLote() const { return FCodigoLote; }
    void setCodigoLote(int valor);
    // The lot: loaded by its code on first read when the code is above 0 (null otherwise).
    TLote* Lote();
    void setLote(std::unique_ptr<TLote> valor);

    // Adds pQtReservada to the reservation of that kind, address (0: none), lot, reason and
    // record, or inserts it (user 0 and address 0 stored as NULL). Runs inside the caller's
    // transaction and opens none. A quantity of 0 or below and unknown lot, kind, address or
    // reason codes are refused before anything is written; any failure of the statements is
    // logged and raised as "Ocorreu um erro ao reserva o Lote".
    static void InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                                   int pQtReservada, int pCdReservaMotivo, qint64 pCdRegistro);
    // Replaces the volume's reason-1 reservations by one per lot row of the volume with the
    // requested quantity. A transaction of its own when none is open; an error is raised as
    // message + " Volume: " + volume code.
    static void InserirVolume(qint64 pCodigoVolume);
    // As InserirVolume, with the attended quantities of the lot rows that have one (rows with
    // nothing attended leave no reservation); an error is raised unchanged.
    static void InserirVolumeConferido(qint64 pCodigoVolume);
    // Replaces the volume's reason-1 reservations by expedition reservations (kind 5, no address),
    // one per lot with the sum attended of it in the volume. An error is raised unchanged one
    // second after the rollback.
    static void MoverVolumeParaExpedicao(qint64 pCodigoVolume);
    // Deletes the reason-1 reservations of the volume; reason-2 ones are never touched.
    static void ExcluirVolume(qint64 pCodigoVolume);
    // Deletes the reason-1 reservations of every volume of the outbound order.
    static void ExcluirSaida(qint64 pCodigoSaida);
    // Consumes pQtdLote of the kind-7 reservation of the lot without address (pCdEnderecoOrigem 0)
    // or at that address, whatever its reason and record: a larger reservation is reduced, one
    // of that quantity or less is deleted (a reservation never goes below zero), none found
    // changes nothing. More than one matching reservation raises, changing nothing.
    static void MoveByPicking(int pCdLote, int pQtdLote, int pCdEnderecoOrigem);

    // The wait after a failed MoverVolumeParaExpedicao, in milliseconds (1000).
    static int EsperaAposFalha();
    static void setEsperaAposFalha(int pMilissegundos);

private:
    int FCodigo = 0;
    qint64 FCodigoRegistro = 0;
    int FQtdReservada = 0;
    std::unique_ptr<TEstoqueTipo> FEstoque;
    std::unique_ptr<TEndereco> FEndereco;
    std::unique_ptr<TLote> FLote;
    std::unique_ptr<TEstoqueReservaMotivo> FMotivo;
    std::unique_ptr<TUsuario> FUsuario;
    int FCodigoEndereco = 0;
    int FCodigoLote = 0;
    int FCodigoUsuario = 0;
};
