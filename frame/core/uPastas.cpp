/*
 * Gives the program folder from the first source that has one: the folder set by the caller, the
 * application's own, or the current one.
 */
#include "frame/core/uPastas.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& pastaDefinida()
{
    static QString pasta;
    return pasta;
}

QString comBarra(const QString& pasta)
{
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}
} // namespace

QString PastaDoPrograma()
{
    if (!pastaDefinida().isEmpty())
        return pastaDefinida();
    if (QCoreApplication::instance())
        return comBarra(QCoreApplication::applicationDirPath());
    return comBarra(QDir::currentPath());
}

// An empty pasta removes the setting, and the default applies again.
void DefinirPastaDoPrograma(const QString& pasta)
{
    pastaDefinida() = pasta.isEmpty() ? QString() : comBarra(QDir(pasta).absolutePath());
}
