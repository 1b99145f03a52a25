// What the tests of registry saves fill in as a window would: the audit record of a save
// and the rights lists (Ativo plus a code field) that the user and profile windows edit.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"

#include <QList>
#include <QString>

namespace wmstest {

// The audit record of user 1 at "ESTACAO01" in the program of version 3.0.29.11.
inline THistorico HistoricoDeTeste(int funcao)
{
    THistorico h;
    h.setCodigoUsuario(1);
    h.setCodigoFuncao(funcao);
    h.setEstacao(QStringLiteral("ESTACAO01"));
    h.setModulo(QStringLiteral("Gestor"));
    h.setVersao(QStringLiteral("3.0.29.11"));
    return h;
}
inline THistorico HistoricoDeTeste(Funcao funcao)
{
    return HistoricoDeTeste(CodigoDe(funcao));
}

// A rights list with the given codes marked (Ativo = 1) and unmarked (Ativo = 0).
inline TDataPacket Direitos(const QString& campo, const QList<int>& marcados,
                            const QList<int>& desmarcados = {})
{
    TDataPacket p({{QStringLiteral("Ativo"), ftInteger}, {campo, ftInteger}});
    for (int c : marcados)
        p.AppendRow({1, c});
    for (int c : desmarcados)
        p.AppendRow({0, c});
    return p;
}

} // namespace wmstest
