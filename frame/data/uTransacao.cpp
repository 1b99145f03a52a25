#include "frame/data/uTransacao.h"

#include "frame/core/uLog.h"
#include "frame/core/uException.h"

#include <QRandomGenerator>
#include <QThread>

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

void TTransacao::Repetir(const TConexao& pConexao, const std::function<void()>& pTrabalho)
{
    for (int tentativa = 1;; ++tentativa) {
        const bool propria = !pConexao.InTransaction();
        try {
            TTransacao transacao(pConexao);
            pTrabalho();
            transacao.Commit();
            return;
        } catch (const Exception& e) {
            if (!propria || tentativa >= TentativasEmConflito || !TConexao::ConflitoDeBloqueio(e))
                throw;
            LogWarn(QStringLiteral("Conflito de bloqueio; a transação é refeita (tentativa %1 de %2).")
                        .arg(tentativa + 1)
                        .arg(TentativasEmConflito));
            // The workstations that met in the conflict do not all come back at once.
            QThread::msleep(
                static_cast<unsigned long>(QRandomGenerator::global()->bounded(5, 25) * tentativa));
        }
    }
}
