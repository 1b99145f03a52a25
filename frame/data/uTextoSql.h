// Values handed to statements by the data modules: texts never NULL and LIKE patterns.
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

// A search argument matched as typed: blank matches anything, any other text (trimmed)
// only itself.
inline QString FiltroIgual(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QStringLiteral("%") : SemCuringas(t);
}

// A search argument matched anywhere inside the column (blank matches anything).
inline QString FiltroContem(const QString& texto)
{
    return u'%' + SemCuringas(texto.trimmed()) + u'%';
}
