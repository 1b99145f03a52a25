// Why a load's save was refused before anything was written: the field that must be chosen
// again. The value is the help context the refusal carries, so that the window can put the
// focus back on that field.
#pragma once

enum class RecusaCarga : int
{
    // Not a refusal of route, driver or truck.
    Nenhuma = 0,
    // The route no longer exists or was made inactive.
    Rota = 1,
    // The driver no longer exists or was made inactive.
    Motorista = 2,
    // The truck no longer exists or was made inactive.
    Caminhao = 3,
};
