// Which drill-down group printings are open: every one follows the default except those
// the user toggled (group printings are numbered in report order).
#pragma once

#include <QSet>

struct TEstadoDrillDown
{
    bool ExpandidoPorPadrao = false;
    QSet<int> Alternados;

    bool Expandido(int instancia) const { return ExpandidoPorPadrao != Alternados.contains(instancia); }
    void Alternar(int instancia)
    {
        if (!Alternados.remove(instancia))
            Alternados.insert(instancia);
    }
    void Todos(bool expandido)
    {
        ExpandidoPorPadrao = expandido;
        Alternados.clear();
    }
};
