// The list whose choice a route's save refused: the help context of the refusal, so that the
// window refills that list and puts the focus on it.
#pragma once

#include "frame/core/uCodigo.h"

enum class RecusaRota : int
{
    TipoCaixa = 1,
    Motorista = 2,
    Caminhao = 3,
};
