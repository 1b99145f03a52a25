// PostgreSQL hands back unquoted identifiers in lower case. This restores the spelling
// a column has in the statement that produced it, or else in the schema files, so that
// every result carries its fields spelled as the system names them.
#pragma once

#include <QString>

class TGrafia
{
public:
    // The spelling of the column `nome` as written in `sql` (after AS when aliased),
    // else as the schema writes it, else `nome` unchanged.
    static QString Restaurar(const QString& nome, const QString& sql);
    // The spelling the schema files give an identifier, or an empty text.
    static QString DoEsquema(const QString& nome);
};
