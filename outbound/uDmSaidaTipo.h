// Data module of the lookup tbSaidaTipo.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmSaidaTipo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaTipo* dmSaidaTipo;

class TdmSaidaTipo : public TDataModule<TdmSaidaTipo, &dmSaidaTipo>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de saída";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaTipo();

    // Every row of tbSaidaTipo by code.
    TDataPacket ListarTipos() { return qryListarTipos.Listar(); }

private:
    TQuery qryListarTipos;
};
