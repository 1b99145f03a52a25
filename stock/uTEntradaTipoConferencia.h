// The check kinds of receipts (tbEntradaTipoConferencia, rows delivered with the database).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEntradaTipoConferencia : public TPadrao
{
public:
    TEntradaTipoConferencia() = default;
    TEntradaTipoConferencia(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdEntradaTipoConferencia, nmEntradaTipoConferencia, by code.
    static TDataPacket ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
