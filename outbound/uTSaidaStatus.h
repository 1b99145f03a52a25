// The status of an outbound order (tbSaidaStatus, 1 to 6), recomputed from its volumes.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "masterdata/uStatusSaida.h"

#include <QString>

class TSaidaStatus : public TPadrao
{
public:
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Every row of tbSaidaStatus: cdSaidaStatus, nmSaidaStatus, by code.
    static TDataPacket Listar();

private:
    int FCodigo = 0;
    QString FNome;
};
