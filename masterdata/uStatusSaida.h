// The status of an outbound order (tbSaidaStatus), recomputed from its volumes. The value is
// the stored cdSaidaStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusSaida : int
{
    Aberta = 1,
    Impressa = 2,
    EmSeparacao = 3,
    EmExpedicao = 4,
    Finalizada = 5,
    Cancelada = 6,
};
