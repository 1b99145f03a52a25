// Data module of the print statuses: the list of tbImpressaoStatus.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmImpressaoStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmImpressaoStatus* dmImpressaoStatus;

class TdmImpressaoStatus : public TDataModule<TdmImpressaoStatus, &dmImpressaoStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de impressão";

    // Needs dmPrincipal: the query runs on its connection.
    TdmImpressaoStatus();

    // The provider over qryListarStatus: all its rows as a data packet.
    TDataPacket dspListarStatus();

private:
    TQuery qryListarStatus;
};
