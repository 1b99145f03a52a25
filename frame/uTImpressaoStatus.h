// A print status of a receipt (tbImpressaoStatus): 0 not printed, 1 waiting, 2 printed.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TImpressaoStatus : public TPadrao
{
public:
    TImpressaoStatus() = default;
    TImpressaoStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Every status: cdImpressaoStatus, nmImpressaoStatus, by code.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};
