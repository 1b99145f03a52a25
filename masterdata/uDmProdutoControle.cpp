/*
 * Both statements are fixed at construction, where each query is bound to its connection; the
 * methods then only run them through Listar and hand the packet back, the lookup putting the given
 * code in its single placeholder.
 */
#include "masterdata/uDmProdutoControle.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmProdutoControle* dmProdutoControle = nullptr;

TdmProdutoControle::TdmProdutoControle()
    : qryListarControles(TdmPrincipal::Principal(),
                         u"SELECT cdProdutoControle, nmProdutoControle FROM tbProdutoControle "
                         u"ORDER BY cdProdutoControle"_s),
      qryPegarProdutoControle(
          TdmPrincipal::Secundaria(),
          u"SELECT * FROM tbProdutoControle WHERE cdProdutoControle = :pCdProdutoControle"_s)
{
}

TDataPacket TdmProdutoControle::ListarControles()
{
    return qryListarControles.Listar();
}

TDataPacket TdmProdutoControle::PegarProdutoControle(int pCdProdutoControle)
{
    return qryPegarProdutoControle.Listar({pCdProdutoControle});
}
