/*
 * Asks Qt for the host name on each call, caching nothing.
 */
#include "frame/core/uComputador.h"

#include <QSysInfo>

QString NomeDoComputador()
{
    return QSysInfo::machineHostName();
}
