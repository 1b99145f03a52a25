#include "stock/uTEstoqueProducao.h"

#include "stock/uDmEstoqueProducao.h"

int TEstoqueProducao::PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco)
{
    return TdmEstoqueProducao::Modulo().PegarEstoqueProduto(pCodigoProduto, pEndereco);
}
