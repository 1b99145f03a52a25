// Data module of the lot-control types of products and sectors (1 Lote, 2 Vencimento,
// 3 Entrada, 4 Produto): the list and the lookup by code.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmProdutoControle;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmProdutoControle* dmProdutoControle;

class TdmProdutoControle : public TDataModule<TdmProdutoControle, &dmProdutoControle>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de controle de produto";

    // Needs dmPrincipal: the list runs on its main connection, the lookup on the second.
    TdmProdutoControle();

    // cdProdutoControle, nmProdutoControle of every type, by code.
    TDataPacket ListarControles();
    // Every column of the type of that code (no row when there is none).
    TDataPacket PegarProdutoControle(int pCdProdutoControle);

private:
    TQuery qryListarControles;
    TQuery qryPegarProdutoControle;
};
