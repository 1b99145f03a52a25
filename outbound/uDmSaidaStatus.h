// Data module of the lookup tbSaidaStatus.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmSaidaStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaStatus* dmSaidaStatus;

class TdmSaidaStatus : public TDataModule<TdmSaidaStatus, &dmSaidaStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de saída";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaStatus();

    // Every row of tbSaidaStatus by code.
    TDataPacket Listar() { return qryListar.Listar(); }

private:
    TQuery qryListar;
};
