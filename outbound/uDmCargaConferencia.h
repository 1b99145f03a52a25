// Data module of a load's conference, loading and delivery: the scan rows of a load, why a
// volume could not be scanned, the per-order counts of scanned volumes, the orders a delivery
// moves with their stored clients and the list a delivery screen starts from.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmCargaConferencia;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCargaConferencia* dmCargaConferencia;

class TdmCargaConferencia : public TDataModule<TdmCargaConferencia, &dmCargaConferencia>
{
public:
    static constexpr char16_t Descricao[] = u"de conferência de cargas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCargaConferencia();

    // Scans the volume into the load when it lies on one of the load's orders, is not
    // cancelled and is scanned into no load; one statement that skips a duplicate instead of
    // failing (the unique volume of the scan rows decides). Returns the rows inserted (0 or 1).
    int InserirConferencia(int pCdCarga, qint64 pCdVolume);
    // Why a volume was not scanned, one row: qtCarga (1 when the load exists), cdCargaConferida
    // (the load whose scan holds the volume; null when none), qtVolume (1 when the volume
    // exists), cdVolumeStatus and cdCargaSaida (the load of its order, 0 when none).
    TDataPacket SituacaoDaConferencia(int pCdCarga, qint64 pCdVolume);
    // The orders of the load whose volumes not cancelled are not all scanned into it; -1 when
    // there is no such load.
    int SaidasNaoConferidas(int pCdCarga);
    // Per order of the load and the client: cdSaida, qtVolumes, qtConferida.
    TDataPacket ListarSaidasConferencia(int pCdCarga, int pCdCliente);
    // Every order of the load with the client stored on it: cdSaida, cdCliente, nmCliente.
    TDataPacket SaidasComCliente(int pCdCarga);
    // Per client of the load's orders: cdCliente, nmCliente, qtSaidas, qtVolumes, DtSaida (the
    // latest history time of the volumes' current status, to the second), DtEntrega (now).
    TDataPacket ListarClientesRegistroEntrega(int pCdCarga);

private:
    TQuery qryInserirConferencia;
    TQuery qrySituacaoDaConferencia;
    TQuery qrySaidasNaoConferidas;
    TQuery qryListarSaidasConferencia;
    TQuery qrySaidasComCliente;
    TQuery qryListarClientesRegistroEntrega;
};
