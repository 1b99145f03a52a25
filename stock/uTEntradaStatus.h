// The statuses of receipts (tbEntradaStatus, rows delivered with the database: 1 open,
// 2 checked).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEntradaStatus : public TPadrao
{
public:
    TEntradaStatus() = default;
    TEntradaStatus(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdEntradaStatus, nmEntradaStatus, by code.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};
