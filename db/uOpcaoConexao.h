// The connection the schema tool is told to write into the data-link file:
// "SQLite:arquivo" or "PostgreSQL:host[:porta]/banco/usuario/senha". The password is all
// that follows the third "/" (it may hold "/" itself); a value the data-link file cannot
// carry and give back unchanged is refused, naming the part.
#pragma once

#include <QString>

class TOpcaoConexao
{
public:
    // The text of the data-link file; raises on an unknown provider or a value that would
    // not read back as given.
    static QString TextoDataLink(const QString& valor);
};
