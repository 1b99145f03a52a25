/*
 * Keeps the bar codes of products in tbProdutoEAN: queries set up once at construction serve the
 * reads, the lock and the writes. Values are bound by position, in the order of the placeholders
 * in the SQL text. Within a save, DesmarcarPrincipal has to run before the main code is written by
 * Inserir or Alterar, because it clears the flag on all the product's codes, a newly written one
 * included.
 */
#include "masterdata/uDmProdutoEAN.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmProdutoEAN* dmProdutoEAN = nullptr;

TdmProdutoEAN::TdmProdutoEAN()
    : qryListarEANs(
          TdmPrincipal::Principal(),
          u"SELECT cdEAN, nmEAN, Principal, qtEAN FROM tbProdutoEAN WHERE cdProduto = :pCodigoProduto "
          u"ORDER BY cdEAN"_s),
      qryCodigoDoEAN(TdmPrincipal::Principal(),
                     u"SELECT cdEAN FROM tbProdutoEAN WHERE cdProduto = :pCodigoProduto AND nmEAN = :pEAN"_s),
      qryDesmarcarPrincipal(TdmPrincipal::Principal(),
                            u"UPDATE tbProdutoEAN SET Principal = 0 WHERE cdProduto = :pCodigoProduto "
                            u"AND Principal <> 0"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbProdutoEAN SET nmEAN = :pEAN, Principal = :pPrincipal, qtEAN = :pQuantidade "
                 u"WHERE cdEAN = :pCodigo"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbProdutoEAN WHERE cdEAN = :pCodigo"_s)
{
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES ("
                      u"(SELECT COALESCE(MAX(cdEAN), 0) + 1 FROM tbProdutoEAN), :pCodigoProduto, :pEAN, "
                      u":pPrincipal, :pQuantidade)"_s +
                      Conexao().Dialeto().Retornando(u"cdEAN"_s));
}

TDataPacket TdmProdutoEAN::ListarEANs(qint64 pCodigoProduto)
{
    return qryListarEANs.Listar({pCodigoProduto});
}

int TdmProdutoEAN::CodigoDoEAN(qint64 pCodigoProduto, const QString& pEAN)
{
    // The 0 of a missing code cannot be mistaken for a key given by Inserir, which numbers from 1
    // on an empty table.
    return qryCodigoDoEAN.Valor({pCodigoProduto, TextoSql(pEAN)}).toInt();
}

void TdmProdutoEAN::ReservarEANs()
{
    TChave::Travar(Conexao(), u"tbProdutoEAN"_s);
}

void TdmProdutoEAN::DesmarcarPrincipal(qint64 pCodigoProduto)
{
    qryDesmarcarPrincipal.Executar({pCodigoProduto});
}

int TdmProdutoEAN::Inserir(qint64 pCodigoProduto, const QString& pEAN, bool pPrincipal, int pQuantidade)
{
    // The insert picks the key and returns it through Retornando: with 41 as the largest cdEAN the
    // new row gets 42. Deleting the row with the largest key therefore frees its number for the
    // next insert.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbProdutoEAN"_s, [&] {
        return qryInserir.Valor({pCodigoProduto, TextoSql(pEAN), pPrincipal ? 1 : 0, pQuantidade})
            .toLongLong();
    }));
}

int TdmProdutoEAN::Alterar(int pCodigo, const QString& pEAN, bool pPrincipal, int pQuantidade)
{
    return qryAlterar.Executar({TextoSql(pEAN), pPrincipal ? 1 : 0, pQuantidade, pCodigo});
}

int TdmProdutoEAN::Excluir(int pCodigo)
{
    return qryExcluir.Executar({pCodigo});
}
