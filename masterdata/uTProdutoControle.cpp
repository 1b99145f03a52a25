#include "masterdata/uTProdutoControle.h"

#include "masterdata/uDmProdutoControle.h"

using namespace Qt::StringLiterals;

TDataPacket TProdutoControle::ListarControles()
{
    return TdmProdutoControle::Modulo().ListarControles();
}

std::unique_ptr<TProdutoControle> TProdutoControle::PegarProdutoControle(int pCodigo)
{
    const TDataPacket linhas = TdmProdutoControle::Modulo().PegarProdutoControle(pCodigo);
    if (linhas.IsEmpty())
        return std::make_unique<TProdutoControle>();
    return std::make_unique<TProdutoControle>(linhas.AsInteger(0, u"cdProdutoControle"_s),
                                              linhas.AsString(0, u"nmProdutoControle"_s));
}
