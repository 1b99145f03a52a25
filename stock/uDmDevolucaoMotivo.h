// Data module of the return reasons (tbDevolucaoMotivo): why units of an invoice went back to
// the supplier. Codes up to 1000 are the system's own.
#pragma once

#include "frame/data/uModuloDados.h"
#include "stock/uDmMotivo.h"

class TdmDevolucaoMotivo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmDevolucaoMotivo* dmDevolucaoMotivo;

class TdmDevolucaoMotivo : public TDataModule<TdmDevolucaoMotivo, &dmDevolucaoMotivo>, public TConsultasMotivo
{
public:
    static constexpr char16_t Descricao[] = u"de motivos de devolução";

    TdmDevolucaoMotivo();
};
