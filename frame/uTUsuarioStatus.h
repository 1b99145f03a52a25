// A user status (tbUsuarioStatus); status 2 is inactive and refuses the login.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TUsuarioStatus : public TPadrao
{
public:
    TUsuarioStatus() = default;
    TUsuarioStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    // The status that refuses the login.
    static constexpr int Inativo = 2;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Every status: cdUsuarioStatus, nmUsuarioStatus, by name.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};
