// Data module of expedition, loading, transit and delivery of outbound volumes and orders:
// the lot lines a volume takes to expedition, the steps of the expedition batch that are not
// stock movements, the lots an order takes out of the warehouse and the two lists of loading.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmSaidaExpedicao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaExpedicao* dmSaidaExpedicao;

class TdmSaidaExpedicao : public TDataModule<TdmSaidaExpedicao, &dmSaidaExpedicao>
{
public:
    static constexpr char16_t Descricao[] = u"de expedição de volumes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaExpedicao();

    // The server's current time, as the database gives it (to be written back as it is).
    QVariant Agora();

    // ---- the expedition batch, inside the caller's transaction
    // The volume's lot lines: cdLote, cdEstoqueTipo, cdEndereco (0 when none), nmEndereco
    // ('' when none), qtAtendida; by lot, kind and address.
    TDataPacket LinhasDoVolume(qint64 pCdVolume);
    // Every reservation whose record is the volume becomes an expedition reservation (kind 5)
    // without address.
    void ReservasParaExpedicao(qint64 pCdVolume);
    // The order to status 4 when the lowest status of its volumes is 7 and none is in
    // reconference (101) or reconferred (102).
    void SaidaEmExpedicao(qint64 pCdSaida);
    // Deletes every row holding 0 from the waiting area, cross docking, address and
    // expedition stock.
    void ExcluirEstoquesZerados();

    // ---- the volume steps after expedition
    // cdVolumeStatus and cdCaixa (0 when none) of the volume; no row when there is none.
    TDataPacket SituacaoDoVolume(qint64 pCdVolume);
    // Deletes the volume's running check under a savepoint of the open transaction, so that a
    // failure of it leaves the transaction usable; false (and the failure undone) on error.
    bool ExcluirConferenciaSemFalha(qint64 pCdVolume);

    // ---- one order
    // Per lot of the order's volumes that are not cancelled whose summed attended units are
    // above 0: cdLote, qtAtendida.
    TDataPacket LotesDaSaida(qint64 pCdSaida);

    // ---- lists of loading
    // Per order with volumes at 1 to 7: cdRota (0 when the client has none), nmCliente
    // (pNomeOculto when given), cdSaida, dtSaida, qtVolumes (1 to 7), qtConferidos (6 or 7),
    // qtExpedicao (7).
    TDataPacket ListarVolumesEmExpedicao(const QString& pNomeOculto);
    // The order's volumes at 7 or 8: cdVolume, nrVolume, nmCaixaTipo, nmEnderecoSetor (the
    // highest sector name among its products), Conferido (the volume code when the volume is
    // checked onto a load, else 0).
    TDataPacket ListarVolumesConferenciaCarga(qint64 pCdSaida);

private:
    TQuery qryAgora;
    TQuery qryLinhasDoVolume;
    TQuery qryReservasParaExpedicao;
    TQuery qrySaidaEmExpedicao;
    TQuery qryExcluirEsperaZerada;
    TQuery qryExcluirCrossDockingZerado;
    TQuery qryExcluirProducaoZerada;
    TQuery qryExcluirExpedicaoZerada;
    TQuery qrySituacaoDoVolume;
    TQuery qrySalvarPonto;
    TQuery qryExcluirConferencia;
    TQuery qryLiberarPonto;
    TQuery qryVoltarAoPonto;
    TQuery qryLotesDaSaida;
    TQuery qryListarVolumesEmExpedicao;
    TQuery qryListarVolumesConferenciaCarga;
};
