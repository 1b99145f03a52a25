#include "stock/uDmEstoqueProducao.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEstoqueProducao* dmEstoqueProducao = nullptr;

TdmEstoqueProducao::TdmEstoqueProducao()
    : qryPegarEstoqueProduto(TdmPrincipal::Principal(),
                             u"SELECT COALESCE(SUM(ep.qtLote), 0) AS qtEstoque FROM tbEstoqueProducao ep "
                             u"JOIN tbLote l ON l.CdLote = ep.cdLote "
                             u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
                             u"WHERE l.cdProduto = :pCodigoProduto AND e.NmEndereco = :pEndereco"_s)
{
}

int TdmEstoqueProducao::PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco)
{
    return qryPegarEstoqueProduto.Valor({pCodigoProduto, pEndereco.isNull() ? u""_s : pEndereco}).toInt();
}
