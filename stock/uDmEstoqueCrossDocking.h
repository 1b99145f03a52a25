// Data module of the cross-docking stock (tbEstoqueCrossDocking, kind 2).
#pragma once

#include "frame/data/uModuloDados.h"

#include "stock/uSqlEstoque.h"

class TdmEstoqueCrossDocking;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueCrossDocking* dmEstoqueCrossDocking;

class TdmEstoqueCrossDocking : public TDataModule<TdmEstoqueCrossDocking, &dmEstoqueCrossDocking>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque de cross docking";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueCrossDocking();

    // Adds pQuantidade to the lot's row (inserted with the change itself when missing), then
    // deletes the lot's rows at 0. Inside the open transaction, if any.
    void Salvar(int pCodigoLote, int pQuantidade);
    // The stock list; pLote (blank already made "%") is matched anywhere in the lot name.
    TDataPacket ListarEstoque(const QString& pProduto, const QString& pLote);

private:
    TQuery qrySomar;
    TQuery qryExcluirZerados;
    sqlestoque::TListaPorProduto qryListarEstoque;
};
