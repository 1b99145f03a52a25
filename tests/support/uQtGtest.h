// Lets GoogleTest print Qt values readably in failure messages (included in every test).
#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QVariant& valor, std::ostream* os)
{
    *os << "QVariant(" << valor.typeName() << ", " << valor.toString().toStdString() << ')';
}
