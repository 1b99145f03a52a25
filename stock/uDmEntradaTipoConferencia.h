// Data module of the receipt check kinds (tbEntradaTipoConferencia, never written).
#pragma once

#include "frame/data/uModuloDados.h"

class TdmEntradaTipoConferencia;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaTipoConferencia* dmEntradaTipoConferencia;

class TdmEntradaTipoConferencia : public TDataModule<TdmEntradaTipoConferencia, &dmEntradaTipoConferencia>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de conferência de entrada";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaTipoConferencia();

    TDataPacket ListarTipos() { return qryListar.Listar(); }

private:
    TQuery qryListar;
};
