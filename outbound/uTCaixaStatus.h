// The status of a returnable box (tbCaixaStatus): 1 available, 2 in use, 3 at the store,
// 4 withdrawn, 5 in transit with its volume.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TCaixaStatus : public TPadrao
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
