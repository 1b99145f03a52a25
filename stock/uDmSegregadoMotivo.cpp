/*
 * Gives the shared reason base this table and its code and name columns, and adds one list
 * narrowed by product.
 */
#include "stock/uDmSegregadoMotivo.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmSegregadoMotivo* dmSegregadoMotivo = nullptr;

TdmSegregadoMotivo::TdmSegregadoMotivo()
    : TConsultasMotivo(u"tbSegregadoMotivo"_s, u"cdSegregadoMotivo"_s, u"nmSegregadoMotivo"_s),
      QryListaMotivoByProd(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT m.cdSegregadoMotivo, m.nmSegregadoMotivo AS NmSegregadoMotivo FROM "
          u"tbSegregadoMotivo m "
          u"WHERE m.cdSegregadoMotivo > 0 AND (CAST(:pCdProduto AS BIGINT) = 0 OR EXISTS (SELECT 1 FROM "
          u"tbEstoqueSegregado s "
          u"JOIN tbLote l ON l.CdLote = s.cdLote WHERE s.cdSegregadoMotivo = m.cdSegregadoMotivo "
          u"AND l.cdProduto = :pCdProduto2)) ORDER BY 2, 1"_s)
{
}

TDataPacket TdmSegregadoMotivo::ListarMotivoByProd(qint64 pCdProduto)
{
    // The code is passed twice, once per marker: with 0 the CAST test lets through every reason
    // above 0, with 57 only the EXISTS on segregated stock can.
    return QryListaMotivoByProd.Listar({pCdProduto, pCdProduto});
}
