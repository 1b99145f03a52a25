// The status of a receipt (tbEntradaStatus): open while its lines are being counted, checked
// once it is finished. The value is the stored cdEntradaStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusEntrada : int
{
    Aberta = 1,
    Conferida = 2,
};
