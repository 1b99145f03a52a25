// The status of a load (tbCargaStatus). Carregada, EmTransito and Entregue close the load for
// editing; EmTransito and Entregue forbid deleting it. The value is the stored cdCargaStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusCarga : int
{
    Aguardando = 1,
    Conferindo = 2,
    Conferida = 3,
    Carregando = 4,
    Carregada = 5,
    EmTransito = 6,
    Entregue = 7,
};
