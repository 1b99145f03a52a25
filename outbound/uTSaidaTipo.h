// The type of an outbound order (tbSaidaTipo): 1 normal order, 2 cross-docking order.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TSaidaTipo : public TPadrao
{
public:
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Every row of tbSaidaTipo: cdSaidaTipo, nmSaidaTipo, by code.
    static TDataPacket ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
