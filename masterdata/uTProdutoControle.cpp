/*
 * Serves the lot-control types read by the data module: the full list as it comes, a filtered copy
 * sorted by name, or one type as an object.
 */
#include "masterdata/uTProdutoControle.h"

#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uTipoControle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TDataPacket TProdutoControle::ListarControles()
{
    return TdmProdutoControle::Modulo().ListarControles();
}

TDataPacket TProdutoControle::ListarControlesDeProduto()
{
    const TDataPacket todos = ListarControles();
    QList<int> linhas;
    for (int i = 0; i < todos.RecordCount(); ++i)
        if (todos.AsInteger(i, u"cdProdutoControle"_s) != CodigoDe(TipoControle::Produto))
            linhas.append(i);
    // Row indexes are sorted instead of the rows. QString compares by character code, so an
    // accented capital comes after Z.
    std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
        return todos.AsString(a, u"nmProdutoControle"_s) < todos.AsString(b, u"nmProdutoControle"_s);
    });
    TDataPacket controles(todos.Fields());
    for (const int i : linhas)
        controles.AppendRow(todos.Row(i));
    return controles;
}

std::unique_ptr<TProdutoControle> TProdutoControle::PegarProdutoControle(int pCodigo)
{
    const TDataPacket linhas = TdmProdutoControle::Modulo().PegarProdutoControle(pCodigo);
    // The result is not null even when nothing is found, so a caller tells a missing type by its
    // code 0.
    if (linhas.IsEmpty())
        return std::make_unique<TProdutoControle>();
    return std::make_unique<TProdutoControle>(linhas.AsInteger(0, u"cdProdutoControle"_s),
                                              linhas.AsString(0, u"nmProdutoControle"_s));
}
