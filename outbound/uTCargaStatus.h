// The status of a load (tbCargaStatus): 1 waiting, 2 in conference, 3 checked, 4 loading,
// 5 loaded, 6 in transit, 7 delivered.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TCargaStatus : public TPadrao
{
public:
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};
