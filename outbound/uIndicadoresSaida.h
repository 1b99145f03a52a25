// What the outbound indicator queries share with their callers: the typed filters of the
// separator statistics and the worked-time text they show.
#pragma once

#include <QString>

// Filters of the separator statistics, each 0 for any: the sector of the product's picking
// address, the route of the order's client and the order type.
struct TFiltroSeparacao
{
    int CodigoSetor = 0;
    int CodigoRota = 0;
    int CodigoSaidaTipo = 0;
};

// Worked time as days + "d " + hh:mm:ss, two digits each ("0d 02:05:09", "3d 00:00:00").
QString HorasTrabalhadas(qint64 pSegundos);
