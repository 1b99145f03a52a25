// Data module of the address stock (tbEstoqueProducao). Holds, for now, the query the product
// save asks: the product's stock on one named address.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmEstoqueProducao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueProducao* dmEstoqueProducao;

class TdmEstoqueProducao : public TDataModule<TdmEstoqueProducao, &dmEstoqueProducao>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque nos endereços";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueProducao();

    // The sum of qtLote of the product's lots on the address of that code text (0 when none).
    int PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco);

private:
    TQuery qryPegarEstoqueProduto;
};
