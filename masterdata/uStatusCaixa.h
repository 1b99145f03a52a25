// The status of a returnable box (tbCaixaStatus). The value is the stored cdCaixaStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusCaixa : int
{
    Disponivel = 1,
    Ocupada = 2,
    EmLoja = 3,
    Retirada = 4,
    EmTransito = 5,
};
