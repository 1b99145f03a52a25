// The database the program works on, as the main window shows it and stamps it with the
// running version.
#pragma once

#include <QString>

class TBancoDados
{
public:
    // "server / database" of the main connection (empty when there is none).
    static QString ServidorBanco();
    // Writes the running version into the module's row of TbModulo; raises the failure,
    // or the connection message when there is no connection.
    static void AtualizarVersaoModulo(int pCdModulo, const QString& pVersao);
};
