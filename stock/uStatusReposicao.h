// The statuses of a replenishment order (tbReposicaoStatus). The value is the stored
// cdReposicaoStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusReposicao : int
{
    // Set by the insert.
    Aguardando = 1,
    // Set when the first lot is recorded.
    EmAndamento = 2,
    Finalizada = 3,
    Cancelada = 4,
};
