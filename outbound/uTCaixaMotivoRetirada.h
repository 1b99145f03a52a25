// The reason a returnable box was withdrawn (tbCaixaMotivoRetirada).
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TCaixaMotivoRetirada : public TPadrao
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
