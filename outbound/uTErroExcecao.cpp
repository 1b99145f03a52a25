/*
 * Keeps the exceptions that excuse a product from the separation-error statistics, each change
 * written together with its audit row. Salvar checks and tidies the fields first, then inserts or
 * updates by FCodigo; Excluir works from a code alone. Both reach the database through the
 * TdmErroExcecao module and open the transaction on its connection. The caller supplies the
 * THistorico, and these methods fill in its record code and note before saving it.
 */
#include "outbound/uTErroExcecao.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "outbound/uDmErroExcecao.h"
#include "frame/uPeriodo.h"

using namespace Qt::StringLiterals;

namespace {
const QString naoEncontrada = u"Exceção de Erro da Separação não encontrada!"_s;
} // namespace

TDataPacket TErroExcecao::ListarExcecoes(qint64 pCodigoProduto)
{
    return TdmErroExcecao::Modulo().ListarExcecoes(pCodigoProduto);
}

void TErroExcecao::Salvar(qint64 pCodigoProduto, THistorico& pHistorico)
{
    // The days are compared: the times are replaced by the whole-day bounds anyway.
    if (!FDataInicial.isValid() || !FDataFinal.isValid() || FDataFinal.date() < FDataInicial.date())
        LogException(MensagemDatasInvertidas());
    // Trimming comes before the test, so a reason made only of spaces is refused like an empty
    // one.
    FMotivo = FMotivo.trimmed();
    if (FMotivo.isEmpty())
        LogException(u"Informe o Motivo da Exceção!"_s);

    TdmErroExcecao& dm = TdmErroExcecao::Modulo();
    const QString inicio = InicioDoDia(FDataInicial.date());
    const QString fim = FimDoDia(FDataFinal.date());
    try {
        TTransacao transacao(dm.Conexao());
        int codigo = FCodigo;
        if (codigo == 0) {
            codigo = dm.Inserir(pCodigoProduto, inicio, fim, FMotivo);
            pHistorico.setObservacao(u"Cadastro de Nova Exceção de Erro da Separação: "_s + FMotivo);
        } else {
            // An exception deleted meanwhile is not saved again as if it were there.
            if (dm.Alterar(codigo, inicio, fim, FMotivo) == 0)
                throw Exception(naoEncontrada);
            pHistorico.setObservacao(u"Alteração do cadastro de Exceção de Erro da Separação: "_s + FMotivo);
        }
        pHistorico.setCodigoRegistro(pCodigoProduto);
        pHistorico.Salvar();
        transacao.Commit();
        // The new code is kept only after the commit. If the insert or the audit row fails,
        // FCodigo stays 0 and saving again inserts rather than updating a row that was undone.
        FCodigo = codigo;
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

void TErroExcecao::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmErroExcecao& dm = TdmErroExcecao::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // Read before the delete, because the audit row needs the product and the reason, which
        // are gone afterwards.
        const TDataPacket linha = dm.Pegar(pCodigo);
        // A code that is not there: no audit row and no success.
        if (linha.IsEmpty() || dm.Excluir(pCodigo) == 0)
            throw Exception(naoEncontrada);
        pHistorico.setCodigoRegistro(linha.AsLargeInt(0, u"cdProduto"_s));
        pHistorico.setObservacao(u"Exclusão da Exceção de Erro da Separação: "_s +
                                 linha.AsString(0, u"Motivo"_s));
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        TErroExcecao().LogExceptionSemPrefixo(e.Message());
    }
}
