/*
 * Reads and writes the dated error exceptions of a product, one prepared query per method. The
 * write methods open no transaction themselves and report the new key or the number of rows
 * touched.
 */
#include "outbound/uDmErroExcecao.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmErroExcecao* dmErroExcecao = nullptr;

// qryInserir gets its text in the body because the clause that returns the new key comes from the
// dialect of the query's own connection. On an empty table COALESCE turns the missing maximum into
// 0, so the first key is 1.
TdmErroExcecao::TdmErroExcecao()
    : qryListar(TdmPrincipal::Principal(),
                u"SELECT cdErroExcecao, dtInicial, dtFinal, Motivo FROM tbErroExcecao "
                u"WHERE cdProduto = :pCdProduto ORDER BY dtInicial, cdErroExcecao"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbErroExcecao SET dtInicial = :pDtInicial, dtFinal = :pDtFinal, Motivo = :pMotivo "
                 u"WHERE cdErroExcecao = :pCdErroExcecao"_s),
      qryPegar(TdmPrincipal::Principal(),
               u"SELECT cdProduto, Motivo FROM tbErroExcecao WHERE cdErroExcecao = :pCdErroExcecao"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM tbErroExcecao WHERE cdErroExcecao = :pCdErroExcecao"_s)
{
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbErroExcecao (cdErroExcecao, cdProduto, dtInicial, dtFinal, Motivo) "
                      u"VALUES ((SELECT COALESCE(MAX(cdErroExcecao), 0) + 1 FROM tbErroExcecao), "
                      u":pCdProduto, :pDtInicial, :pDtFinal, :pMotivo)"_s +
                      qryInserir.Conexao().Dialeto().Retornando(u"cdErroExcecao"_s));
}

TDataPacket TdmErroExcecao::ListarExcecoes(qint64 pCdProduto)
{
    // Sorted by start, with the key deciding between exceptions that start at the same time.
    return qryListar.Listar({pCdProduto});
}

int TdmErroExcecao::Inserir(qint64 pCdProduto, const QString& pDtInicial, const QString& pDtFinal,
                            const QString& pMotivo)
{
    // NovaChave is given the insert as a callback; Valor reads the key that the statement returns.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbErroExcecao"_s, [&] {
        return qryInserir.Valor({pCdProduto, pDtInicial, pDtFinal, pMotivo}).toLongLong();
    }));
}

int TdmErroExcecao::Alterar(int pCdErroExcecao, const QString& pDtInicial, const QString& pDtFinal,
                            const QString& pMotivo)
{
    // The key goes last because its marker stands in the WHERE clause, after the three SET values.
    return qryAlterar.Executar({pDtInicial, pDtFinal, pMotivo, pCdErroExcecao});
}

TDataPacket TdmErroExcecao::Pegar(int pCdErroExcecao)
{
    return qryPegar.Listar({pCdErroExcecao});
}

int TdmErroExcecao::Excluir(int pCdErroExcecao)
{
    return qryExcluir.Executar({pCdErroExcecao});
}
