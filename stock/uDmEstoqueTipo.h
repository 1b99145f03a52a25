// Data module of the stock kinds (tbEstoqueTipo, never written).
#pragma once

#include "frame/data/uModuloDados.h"

class TdmEstoqueTipo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueTipo* dmEstoqueTipo;

class TdmEstoqueTipo : public TDataModule<TdmEstoqueTipo, &dmEstoqueTipo>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de estoque";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueTipo();

    // cdEstoqueTipo, nmEstoqueTipo of every kind but 0, by code.
    TDataPacket ListarTipos();

private:
    TQuery qryListarTipos;
};
