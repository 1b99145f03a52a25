// The reasons of a stock reservation (tbEstoqueReservaMotivo). The value is the stored
// cdReservaMotivo.
#pragma once

#include "frame/core/uCodigo.h"

enum class MotivoReserva : int
{
    // The reservations of an outbound volume (cdRegistro = tbSaidaVolume.cdVolume).
    VolumeSaida = 1,
    // Replenishment: stock on its way to a picking address (cdRegistro 0).
    TransferenciaPicking = 2,
};
