// Data module of the user statuses: the list of tbUsuarioStatus.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

class TdmUsuarioStatus
{
public:
    // Needs dmPrincipal: the query runs on its connection.
    TdmUsuarioStatus();
    ~TdmUsuarioStatus();
    TdmUsuarioStatus(const TdmUsuarioStatus&) = delete;
    TdmUsuarioStatus& operator=(const TdmUsuarioStatus&) = delete;

    // The provider over qryListarStatus: all its rows as a data packet.
    TDataPacket dspListarStatus();

    TQuery qryListarStatus;
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuarioStatus* dmUsuarioStatus;
