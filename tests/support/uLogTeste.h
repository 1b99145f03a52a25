// What a test reads back from the program's log file.
#pragma once

#include "frame/uLoggerSingleton.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace wmstest {

// The last line the log file holds ("" when there is none).
inline QString UltimaLinhaDoLog()
{
    QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    linhas.removeAll(QString());
    return linhas.isEmpty() ? QString() : linhas.last();
}

} // namespace wmstest
