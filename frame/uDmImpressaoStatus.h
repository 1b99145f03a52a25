// Data module of the print statuses: the list of tbImpressaoStatus.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

class TdmImpressaoStatus
{
public:
    // Needs dmPrincipal: the query runs on its connection.
    TdmImpressaoStatus();
    ~TdmImpressaoStatus();
    TdmImpressaoStatus(const TdmImpressaoStatus&) = delete;
    TdmImpressaoStatus& operator=(const TdmImpressaoStatus&) = delete;

    // The provider over qryListarStatus: all its rows as a data packet.
    TDataPacket dspListarStatus();

    TQuery qryListarStatus;
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TdmImpressaoStatus* dmImpressaoStatus;
