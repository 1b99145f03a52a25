// Data module of the loads.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmCarga;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCarga* dmCarga;

class TdmCarga : public TDataModule<TdmCarga, &dmCarga>
{
public:
    static constexpr char16_t Descricao[] = u"de cargas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCarga();

    // The load row with nmCargaStatus; NULL snapshot columns read as 0 (no row when none).
    TDataPacket PegarCarga(int pCdCarga);

private:
    TQuery qryPegar;
};
