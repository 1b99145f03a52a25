// The generation rules of a replenishment order (tbReposicaoTipo). The value is the stored
// cdReposicaoTipo.
#pragma once

#include "frame/core/uCodigo.h"

enum class TipoReposicao : int
{
    // What the day's outbound orders need from picking beyond what picking holds.
    Diaria = 1,
    // Picking addresses at or below their minimum refilled up to their maximum.
    Capacidade = 2,
};
