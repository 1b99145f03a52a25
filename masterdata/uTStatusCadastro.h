// What every status of a registry record is: a code and its name, rows of a lookup table
// that the program never writes. Each status class adds the list of its own table.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TStatusCadastro : public TPadrao
{
public:
    TStatusCadastro() = default;
    TStatusCadastro(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};
