// Data module of the segregation reasons (tbSegregadoMotivo): why units were set apart in the
// segregated stock. Codes up to 1000 are the system's own.
#pragma once

#include "frame/data/uModuloDados.h"
#include "stock/uDmMotivo.h"

class TdmSegregadoMotivo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSegregadoMotivo* dmSegregadoMotivo;

class TdmSegregadoMotivo : public TDataModule<TdmSegregadoMotivo, &dmSegregadoMotivo>, public TConsultasMotivo
{
public:
    static constexpr char16_t Descricao[] = u"de motivos de segregação";

    TdmSegregadoMotivo();

    // cdSegregadoMotivo, NmSegregadoMotivo (distinct, by name): every reason above 0 for
    // product 0, else the reasons under which the product has segregated stock.
    TDataPacket ListarMotivoByProd(qint64 pCdProduto);

private:
    TQuery QryListaMotivoByProd;
};
