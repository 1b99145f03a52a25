// Data module of the lookup tbSaidaVolumeStatus.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmSaidaVolumeStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaVolumeStatus* dmSaidaVolumeStatus;

class TdmSaidaVolumeStatus : public TDataModule<TdmSaidaVolumeStatus, &dmSaidaVolumeStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de volume";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaVolumeStatus();

    // cdVolumeStatus, nmVolumeStatus of the code (no row when none).
    TDataPacket PegarStatus(int pCdVolumeStatus) { return qryPegarStatus.Listar({pCdVolumeStatus}); }

private:
    TQuery qryPegarStatus;
};
