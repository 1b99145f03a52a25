// The status of a registry record that is switched on and off: routes, carriers, drivers,
// trucks and box types (tbRotaStatus, tbTransportadoraStatus, tbTransportadoraMotoristaStatus,
// tbTransportadoraCaminhaoStatus, tbCaixaTipoStatus hold the same two codes).
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusAtivo : int
{
    Ativo = 1,
    Inativo = 2,
};
