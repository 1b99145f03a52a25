// A manufacturer of products (registered by the ERP; read only here). A product owns one.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TFabricante : public TPadrao
{
public:
    TFabricante() = default;
    TFabricante(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // The manufacturer whose code is the text: "Código do Fabricante inválido!" when the text
    // is no integer, "Fabricante não encontrado!" when there is none.
    static std::unique_ptr<TFabricante> PegarFabricante(const QString& pCodigo);
    // cdFabricante, nmFabricante of the manufacturers whose name contains the text (blank:
    // all; letter case ignored; "%", "_" and "\" are plain characters), by name.
    static TDataPacket Pesquisar(const QString& pNome);

private:
    int FCodigo = 0;
    QString FNome;
};
