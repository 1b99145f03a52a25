// The status of a load (tbCargaStatus, rows the program never writes): 1 waiting, 2 in
// conference, 3 checked, 4 loading, 5 loaded, 6 in transit, 7 delivered. 5 to 7 close the
// load for editing; 6 and 7 forbid deleting it.
#pragma once

#include "frame/data/uDataPacket.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uTStatusCadastro.h"

class TCargaStatus : public TStatusCadastro
{
public:
    using TStatusCadastro::TStatusCadastro;

    // cdCargaStatus, nmCargaStatus of every status, by code.
    static TDataPacket ListarStatus();
};
