// The expedition stock (tbEstoqueExpedicao, kind 5), per lot, and the outbound expedition
// monitor. Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEstoqueExpedicao : public TPadrao
{
public:
    // Applies a signed quantity to the lot inside the caller's transaction: added to the row,
    // the row deleted at exactly 0; a missing row is inserted for a positive change. A negative
    // change to a lot without a row raises, so that the caller's movement rolls back.
    static void Salvar(int pCodigoLote, int pQtdLote);
    // cdProduto, nmProduto, cdLote, nmLote, dtFabricacao, dtVencimento, qtLote, qtReservada
    // (kind-5 reservations); blank filters match everything, the lot anywhere in the name.
    static TDataPacket ListarEstoque(QString pProduto, QString pLote);

    // The monitor covers the orders dated from pDtSaidaIni to pDtSaidaFin ("dd/mm/yyyy"; the
    // empty mask "  /  /    " is today), of the client, with the load and the client's route
    // within their bounds; 0 leaves a filter out.
    // Status, Total: orders per status group (0 below 4, else 4, 5, 6) and Status 99 with the
    // units attended of the orders in status 5.
    static TDataPacket Monitor(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString& pDtSaidaIni,
                               const QString& pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    // The loads of the orders: CdCarga, CdCargaStatus, dtExpedicao, nmRota, nmCaminhao, Placa,
    // nmMotorista, PesoCarga (kg), VolumeCarga (m³).
    static TDataPacket MonitorCargas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                     const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                     int pCdRotaFin);
    // Per client: CdCliente, NmCliente, NmRota, TotPed, QtSolicitada, QtAtendida, Corte, Volumes.
    static TDataPacket MonitorClientes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                       const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                       int pCdRotaFin);
    // The orders' volumes with NmVolumeStatus, NmCaixaTipo, PesoVlm (kg) and Volume (m³).
    static TDataPacket MonitorVolumes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                      const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                      int pCdRotaFin);
    // Per product: CdProduto, NmProduto, NmEndereco, Embalagem, qtEmbalagem, QtSolicitada,
    // QtAtendida (in packages), Corte.
    static TDataPacket MonitorProdutos(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                       const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                       int pCdRotaFin);
    // Per order: CdSaida, DtSaida, nmSaidaTipo, CdSaidaStatus, nmSaidaStatus, NmRota, CdCliente,
    // NmCliente, cdCarga.
    static TDataPacket MonitorSaidas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                     const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                     int pCdRotaFin);

private:
    // Class operations only: never instantiated.
    TEstoqueExpedicao() = default;
};
