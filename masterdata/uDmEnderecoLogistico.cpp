/*
 * Searches and maintains the logistic records in TbEnderecoDadosLogistico. The search and the
 * insert get their text in the constructor body, since the case-insensitive LIKE and the returning
 * of the new code depend on the database dialect. The update and the delete are fixed texts that
 * find their record by Codigo.
 */
#include "masterdata/uDmEnderecoLogistico.h"

#include "frame/data/uChave.h"
#include "frame/data/uTextoSql.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TDmEnderecoLogistico* dmEnderecoLogistico = nullptr;

TDmEnderecoLogistico::TDmEnderecoLogistico()
    : qryPesquisar(TdmPrincipal::Principal()), qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE TbEnderecoDadosLogistico SET Sequencia = :pSequencia, Descricao = :pDescricao, "
                 u"Peso = :pPeso, ValidaPeso = :pValidaPeso, Altura = :pAltura, Largura = :pLargura, "
                 u"Comprimento = :pComprimento, Status = :pStatus WHERE Codigo = :pCodigo"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM TbEnderecoDadosLogistico WHERE Codigo = :pCodigo"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(
        u"SELECT Codigo, Sequencia, Descricao, Peso, ValidaPeso, Altura, Largura, Comprimento, "
        u"Status FROM TbEnderecoDadosLogistico "
        u"WHERE (:pTodos = 1 OR Codigo = :pCodigo) "
        u"AND (:pTodasDescricoes = 1 OR Descricao "_s +
        d.LikeSemCaixa() + u" :pDescricao ESCAPE '\\') ORDER BY Codigo"_s);
    // The key is computed inside the insert, within the save's transaction: the largest code
    // plus two, 1 for the first record. A new record is always active.
    qryInserir.setSQL(
        u"INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, "
        u"Altura, Largura, Comprimento, Status) "
        u"VALUES ((SELECT COALESCE(MAX(Codigo), -1) + 2 FROM TbEnderecoDadosLogistico), "
        u":pSequencia, :pDescricao, :pPeso, :pValidaPeso, :pAltura, :pLargura, :pComprimento, 1)"_s +
        d.Retornando(u"Codigo"_s));
}

TDataPacket TDmEnderecoLogistico::Pesquisar(int pCodigo, const QString& pDescricao)
{
    // Each criterion has a flag that switches it off: code 0 with the description "abc%" binds 1,
    // 0, 0, "abc%", so any code passes and only the description filters.
    return qryPesquisar.Listar(
        {pCodigo == 0 ? 1 : 0, pCodigo, pDescricao.isEmpty() ? 1 : 0, TextoSql(pDescricao)});
}

int TDmEnderecoLogistico::Inserir(int pSequencia, const QString& pDescricao, int pPeso, bool pValidaPeso,
                                  int pAltura, int pLargura, int pComprimento)
{
    // The insert runs inside the function given to NovaChave and hands back the code the statement
    // itself computed. With 5 as the largest code the new one is 7; in an empty table -1 + 2 gives
    // 1.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"TbEnderecoDadosLogistico"_s, [&] {
        return qryInserir
            .Valor({pSequencia, TextoSql(pDescricao), pPeso, pValidaPeso ? 1 : 0, pAltura, pLargura,
                    pComprimento})
            .toLongLong();
    }));
}

int TDmEnderecoLogistico::Alterar(int pCodigo, int pSequencia, const QString& pDescricao, int pPeso,
                                  bool pValidaPeso, int pAltura, int pLargura, int pComprimento, bool pStatus)
{
    // The code is bound last because its marker stands in the WHERE. Unlike the insert, which
    // fixes the status at 1, this can also make a record inactive.
    return qryAlterar.Executar({pSequencia, TextoSql(pDescricao), pPeso, pValidaPeso ? 1 : 0, pAltura,
                                pLargura, pComprimento, pStatus ? 1 : 0, pCodigo});
}

int TDmEnderecoLogistico::Excluir(int pCodigo)
{
    return qryExcluir.Executar({pCodigo});
}
