/*
 * Searches suppliers and supplies the separate steps of a minimum shelf-life save, which the
 * caller puts together in one transaction. The supplier table is locked first, then the current
 * value is read, the supplier is updated, and the old value goes to the product update. The old
 * value must be read before the supplier is changed, since afterwards the same read returns the
 * new one.
 */
#include "masterdata/uDmFornecedor.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmFornecedor* dmFornecedor = nullptr;

TdmFornecedor::TdmFornecedor()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryValidadeMinima(TdmPrincipal::Principal(),
                        u"SELECT ValidadeMinima FROM tbFornecedor WHERE cdFornecedor = :pCdFornecedor"_s),
      qryAlterarValidadeMinima(TdmPrincipal::Principal(),
                               u"UPDATE tbFornecedor SET ValidadeMinima = :pValidadeMinima "
                               u"WHERE cdFornecedor = :pCdFornecedor"_s),
      qryAplicarValidadeAosProdutos(
          TdmPrincipal::Principal(),
          u"UPDATE tbProduto SET ValidadeMinimaEntrada = :pValidadeMinima "
          u"WHERE (ValidadeMinimaEntrada IS NULL OR ValidadeMinimaEntrada = :pAnterior) "
          u"AND cdProduto IN (SELECT ep.cdProduto FROM tbEntradaProduto ep "
          u"JOIN tbEntrada e ON e.cdEntrada = ep.cdEntrada WHERE e.cdFornecedor = :pCdFornecedor)"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The code is compared as text, so the pattern 12% finds 12, 120 and 1234.
    qryPesquisar.setSQL(u"SELECT cdFornecedor, nmFornecedor, ValidadeMinima FROM tbFornecedor WHERE "_s +
                        d.ComoTexto(u"cdFornecedor"_s) + u" LIKE :pCodigo ESCAPE '\\' AND nmFornecedor "_s +
                        d.LikeSemCaixa() + u" :pNome ESCAPE '\\' ORDER BY nmFornecedor, cdFornecedor"_s);
}

TDataPacket TdmFornecedor::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome)});
}

void TdmFornecedor::ReservarFornecedores()
{
    TChave::Travar(Conexao(), u"tbFornecedor"_s);
}

QVariant TdmFornecedor::ValidadeMinima(int pCdFornecedor)
{
    return qryValidadeMinima.Valor({pCdFornecedor});
}

int TdmFornecedor::AlterarValidadeMinima(int pCdFornecedor, int pValidadeMinima)
{
    return qryAlterarValidadeMinima.Executar({pValidadeMinima, pCdFornecedor});
}

int TdmFornecedor::AplicarValidadeAosProdutos(int pCdFornecedor, int pValidadeMinima,
                                              const QVariant& pAnterior)
{
    // With an old value of 90 and a new one of 120, products holding NULL or 90 become 120, while
    // one set to 60 keeps its own value. A null pAnterior makes the equality unknown, which leaves
    // just the NULL products.
    return qryAplicarValidadeAosProdutos.Executar({pValidadeMinima, pAnterior, pCdFornecedor});
}
