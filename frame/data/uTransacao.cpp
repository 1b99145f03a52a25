#include "frame/data/uTransacao.h"

#include "frame/core/uLog.h"
#include "frame/core/uException.h"

TTransacao::TTransacao(TConexao conexao) : FConexao(std::move(conexao))
{
    if (!FConexao.InTransaction()) {
        FConexao.BeginTrans();
        FIniciou = true;
    }
}

TTransacao::~TTransacao()
{
    if (!FIniciou || !FConexao.InTransaction())
        return;
    try {
        FConexao.RollbackTrans();
    } catch (const Exception& e) {
        LogError(e.Message());
    }
}

void TTransacao::Commit()
{
    if (!FIniciou)
        return;
    if (!FConexao.InTransaction()) {
        // An operation that rolls back whatever is open (a failed stock movement) took this
        // guard's transaction with it: nothing is left to commit, and nothing is begun again.
        FIniciou = false;
        LogWarn(QStringLiteral("Commit sem transação aberta: a transação já tinha sido desfeita."));
        return;
    }
    FConexao.CommitTrans();
    FIniciou = false;
}

void TTransacao::Rollback()
{
    if (!FIniciou)
        return;
    FIniciou = false;
    FConexao.RollbackTrans();
}
