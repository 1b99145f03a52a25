#include "reports/uDmImpressaoEstoque.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmImpressaoEstoque* dmImpressaoEstoque = nullptr;

TdmImpressaoEstoque::TdmImpressaoEstoque()
    : qryListarOcupacao(
          TdmPrincipal::Principal(),
          u"SELECT e.NmEndereco, s.NmEnderecoSetor AS nmEnderecoSetor, t.NmEnderecoTipo AS NmEnderecoTIpo, "
          u"es.COD_PROD AS CdProduto, p.nmProduto AS NmProduto, SUM(es.Quantidade) AS Estoque "
          u"FROM TbEndereco e "
          u"JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
          u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
          u"LEFT JOIN Estoque es ON es.LOCALIZACAO = e.NmEndereco "
          u"LEFT JOIN tbProduto p ON p.cdProduto = es.COD_PROD "
          u"WHERE (COALESCE(:pSetores1, '') = '' OR (',' || :pSetores2 || ',') LIKE "
          u"('%,' || CAST(e.CdEnderecoSetor AS VARCHAR(12)) || ',%')) "
          u"AND (COALESCE(:pInicial1, '') = '' OR e.NmEndereco >= :pInicial2) "
          u"AND (COALESCE(:pFinal1, '') = '' OR e.NmEndereco <= :pFinal2) "
          u"AND (:pSituacao1 = 'T' OR (:pSituacao2 = 'O' AND p.nmProduto IS NOT NULL) "
          u"OR (:pSituacao3 = 'D' AND p.nmProduto IS NULL)) "
          u"GROUP BY e.NmEndereco, s.NmEnderecoSetor, t.NmEnderecoTipo, es.COD_PROD, p.nmProduto "
          u"ORDER BY e.NmEndereco, es.COD_PROD"_s),
      qryListarEstoqueSemEndereco(TdmPrincipal::Principal(), u"Select * from VEstoqueSemEndereco"_s)
{
}

TDataPacket TdmImpressaoEstoque::ListarOcupacao(const QString& pSetores, const QString& pEnderecoInicial,
                                                const QString& pEnderecoFinal, const QString& pSituacao)
{
    return qryListarOcupacao.Listar({pSetores, pSetores, pEnderecoInicial, pEnderecoInicial, pEnderecoFinal,
                                     pEnderecoFinal, pSituacao, pSituacao, pSituacao});
}

TDataPacket TdmImpressaoEstoque::ListarEstoqueSemEndereco()
{
    return qryListarEstoqueSemEndereco.Listar();
}
