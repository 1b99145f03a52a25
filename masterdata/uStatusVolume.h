// The status of an outbound volume (tbSaidaVolumeStatus). A volume goes from Processado to
// Entregue in this order; Cancelado ends it anywhere; EmReconferencia and Reconferido (above 100)
// are the second check of a volume that a conference found wrong. The value is the stored
// cdVolumeStatus.
#pragma once

#include "frame/core/uCodigo.h"

enum class StatusVolume : int
{
    Processado = 1,
    Impresso = 2,
    EmSeparacao = 3,
    Separado = 4,
    EmConferencia = 5,
    Conferido = 6,
    EmExpedicao = 7,
    Carregado = 8,
    EmTransito = 9,
    Entregue = 10,
    Cancelado = 11,
    EmReconferencia = 101,
    Reconferido = 102,
};
