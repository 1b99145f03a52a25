// Data module of the receipt statuses (tbEntradaStatus, never written).
#pragma once

#include "frame/data/uModuloDados.h"

class TdmEntradaStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaStatus* dmEntradaStatus;

class TdmEntradaStatus : public TDataModule<TdmEntradaStatus, &dmEntradaStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de entrada";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaStatus();

    TDataPacket ListarStatus() { return qryListar.Listar(); }

private:
    TQuery qryListar;
};
