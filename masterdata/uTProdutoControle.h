// The lot-control type of a product or of a sector (TipoControle, masterdata/uTipoControle.h):
// 1 "Lote", 2 "Vencimento", 3 "Entrada", 4 "Produto".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TProdutoControle : public TPadrao
{
public:
    TProdutoControle() = default;
    TProdutoControle(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdProdutoControle, nmProdutoControle of every type, by code (item i of a list filled
    // from it is the type i + 1).
    static TDataPacket ListarControles();
    // cdProdutoControle, nmProdutoControle of the types a product may be given (every type but
    // TipoControle::Produto, which only a sector takes), by name.
    static TDataPacket ListarControlesDeProduto();
    // The type of that code; a code without a type gives code 0 and an empty name.
    static std::unique_ptr<TProdutoControle> PegarProdutoControle(int pCodigo);

private:
    int FCodigo = 0;
    QString FNome;
};
