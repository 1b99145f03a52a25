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
    if (!FIniciou)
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
