// Data module of the manufacturers (read only): the lookup by code and the search by name.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmFabricante;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmFabricante* dmFabricante;

class TdmFabricante : public TDataModule<TdmFabricante, &dmFabricante>
{
public:
    static constexpr char16_t Descricao[] = u"de fabricantes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmFabricante();

    // cdFabricante, nmFabricante of the manufacturer of that code (no row when none).
    TDataPacket PegarFabricante(int pCdFabricante);
    // cdFabricante, nmFabricante of the manufacturers whose name matches the LIKE pattern
    // (escape "\"; without letter case), by name.
    TDataPacket Pesquisar(const QString& pNome);

private:
    TQuery qryPegarFabricante;
    TQuery qryPesquisar;
};
