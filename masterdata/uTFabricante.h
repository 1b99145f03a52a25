// A manufacturer of products (registered by the ERP; read only here). A product owns one.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TFabricante : public TPadrao
{
public:
    TFabricante() = default;
    TFabricante(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};
