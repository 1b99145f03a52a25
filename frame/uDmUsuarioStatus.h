// Data module of the user statuses: the list of tbUsuarioStatus.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmUsuarioStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuarioStatus* dmUsuarioStatus;

class TdmUsuarioStatus : public TDataModule<TdmUsuarioStatus, &dmUsuarioStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de usuário";

    // Needs dmPrincipal: the query runs on its connection.
    TdmUsuarioStatus();

    // The provider over qryListarStatus: all its rows as a data packet.
    TDataPacket dspListarStatus();

private:
    TQuery qryListarStatus;
};
