#include "frame/uFuncoes.h"

#include <QSysInfo>

QString Versao()
{
    return QStringLiteral(WMS_VERSAO);
}

QString NomeDoComputador()
{
    return QSysInfo::machineHostName();
}
