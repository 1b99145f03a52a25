// printf-like formatting in the manner of the workstation's format routine:
// "%" [index ":"] ["-"] [width] ["." precision] type, with the types d, u, x, s, f, n, e, g, m
// and "%%". Numbers use the default locale's separators (Brazilian: decimal comma).
#pragma once

#include <QString>
#include <QVariantList>

QString Format(const QString& formato, const QVariantList& argumentos);
