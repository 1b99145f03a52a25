// The statuses of a load (tbCargaStatus), value = cdCargaStatus. Loaded, in transit and
// delivered close the load for editing; in transit and delivered forbid deleting it.
#pragma once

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
