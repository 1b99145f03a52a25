// Data module of the stock reservations (tbEstoqueReserva) and their reasons.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmEstoqueReserva;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueReserva* dmEstoqueReserva;

class TdmEstoqueReserva : public TDataModule<TdmEstoqueReserva, &dmEstoqueReserva>
{
public:
    static constexpr char16_t Descricao[] = u"de reservas de estoque";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueReserva();

    TDataPacket ListarMotivos();
    // One row: Lote, Tipo, Endereco, Motivo, each 1 when a row of that code exists, else 0.
    TDataPacket Conferir(int pCdLote, int pCdEstoqueTipo, int pCdEndereco, int pCdReservaMotivo);
    // Adds the quantity to the reservation of kind, address (0: the one without address), lot,
    // reason and record, or inserts it (user and address 0 as NULL). Inside the open
    // transaction, if any.
    void InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                            int pQtReservada, int pCdReservaMotivo, qint64 pCdRegistro);
    // Holds the outbound volume's row until the transaction ends, so that one workstation at a
    // time replaces its reservations (none is doubled by two replacing them at once).
    void TravarVolume(qint64 pCodigoVolume);
    // The volume's lot rows as reservations of reason 1: requested quantities, attended
    // quantities (rows with something attended), or the attended sum per lot in the expedition.
    void InserirVolume(qint64 pCodigoVolume);
    void InserirVolumeConferido(qint64 pCodigoVolume);
    void InserirVolumeExpedicao(qint64 pCodigoVolume);
    void ExcluirVolume(qint64 pCodigoVolume);
    void ExcluirSaida(qint64 pCodigoSaida);
    // The kind-7 reservations of the lot without address (pCdEndereco 0) or at the address:
    // cdReserva, qtReservada.
    TDataPacket ReservasReposicao(int pCdLote, int pCdEndereco);
    void Reduzir(int pCdReserva, int pQuantidade);
    void Excluir(int pCdReserva);

private:
    TQuery qryListarMotivos;
    TQuery qryConferir;
    TQuery qrySomarNoEndereco;
    TQuery qrySomarSemEndereco;
    TQuery qryInserir;
    TQuery qryTravarVolume;
    TQuery qryInserirVolume;
    TQuery qryInserirVolumeConferido;
    TQuery qryInserirVolumeExpedicao;
    TQuery qryExcluirVolume;
    TQuery qryExcluirSaida;
    TQuery qryReservasReposicaoNoEndereco;
    TQuery qryReservasReposicaoSemEndereco;
    TQuery qryReduzir;
    TQuery qryExcluir;
};
