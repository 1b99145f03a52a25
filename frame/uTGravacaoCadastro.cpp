/*
 * Runs the caller's steps and the audit row inside one TTransacao. Commit comes last, so an
 * exception from an earlier step leaves the method before anything is committed.
 */
#include "frame/uTGravacaoCadastro.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"

int TGravacaoCadastro::Salvar(const TConexao& pConexao, int pCodigo, const TPassos& pPassos,
                              THistorico& pHistorico, const QString& pNaoEncontrado)
{
    TTransacao transacao(pConexao);
    if (pPassos.Conferir)
        pPassos.Conferir();
    int codigo = pCodigo;
    if (codigo == 0) {
        // Code 0 with Inserir returning 57 makes the link rows, the audit row and the return value
        // all use 57.
        codigo = pPassos.Inserir();
    } else if (pPassos.Alterar(codigo) == 0) {
        throw Exception(pNaoEncontrado);
    }
    if (pPassos.Vinculos)
        pPassos.Vinculos(codigo);
    // Set only now because a new record has no key before Inserir; this overwrites any code the
    // caller put in pHistorico.
    pHistorico.setCodigoRegistro(codigo);
    pHistorico.Salvar();
    transacao.Commit();
    return codigo;
}

void TGravacaoCadastro::Excluir(const TConexao& pConexao, int pCodigo,
                                const std::function<int(int pCodigo)>& pExcluir, THistorico& pHistorico,
                                const QString& pObservacao, const QString& pNaoEncontrado)
{
    TTransacao transacao(pConexao);
    // A code that is not there deleted nothing: no audit row and no success.
    if (pExcluir(pCodigo) == 0)
        throw Exception(pNaoEncontrado);
    pHistorico.setCodigoRegistro(pCodigo);
    pHistorico.setObservacao(pObservacao);
    pHistorico.Salvar();
    transacao.Commit();
}
