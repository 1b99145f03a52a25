// Values handed to statements by the data modules of this folder.
#pragma once

#include <QString>

// A text parameter that is never NULL: a null text binds as the empty text.
inline QString TextoSql(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// A LIKE pattern (escape character "\") that matches the text itself: its "%", "_" and
// "\" count as plain characters.
inline QString SemCuringas(const QString& texto)
{
    QString t = texto;
    t.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return t;
}
