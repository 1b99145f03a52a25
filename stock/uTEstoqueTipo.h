// A stock kind (tbEstoqueTipo) as a record: its code and name (the codes are in
// masterdata/uTipoEstoque.h).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "masterdata/uTipoEstoque.h"

#include <QString>

class TEstoqueTipo : public TPadrao
{
public:
    TEstoqueTipo() = default;
    TEstoqueTipo(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdEstoqueTipo, nmEstoqueTipo of every kind but 0, by code.
    static TDataPacket ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
