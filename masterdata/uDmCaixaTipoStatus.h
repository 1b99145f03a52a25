// Data module of the box type statuses: their list.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmCaixaTipoStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaixaTipoStatus* dmCaixaTipoStatus;

class TdmCaixaTipoStatus : public TDataModule<TdmCaixaTipoStatus, &dmCaixaTipoStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de tipos de caixa";

    // Needs dmPrincipal: the query runs on its main connection.
    TdmCaixaTipoStatus();

    // cdCaixaTipoStatus, nmCaixaTipoStatus of every status, by code.
    TDataPacket ListarStatus();

private:
    TQuery qryListarStatus;
};
