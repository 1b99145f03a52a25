// A transaction guard with the system's rule built in: it begins a transaction only when
// none is open on the connection, commits or rolls back only what it began, and rolls
// back in its destructor unless committed. When what it began is no longer open (a failed
// stock movement rolls back whatever transaction is open, its caller's too), its commit and
// rollback do nothing: they neither raise nor commit statements run after the rollback.
#pragma once

#include "frame/data/uConexao.h"

#include <functional>

class TTransacao
{
public:
    explicit TTransacao(TConexao conexao);
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    // Whether this guard began the transaction (false when it joined an open one).
    bool Iniciou() const { return FIniciou; }
    void Commit();
    void Rollback();

    // How many times Repetir runs a transaction that lost a lock conflict.
    static constexpr int TentativasEmConflito = 5;

    // Runs pTrabalho inside a transaction and commits it. When the server gives up on a lock
    // conflict (TConexao::ConflitoDeBloqueio: a deadlock, a serialisation failure, a database
    // busy past its time-out) the transaction is rolled back whole and run again, a short
    // random pause later, up to TentativasEmConflito times; the last conflict, or any other
    // failure, is raised. Inside a caller's transaction nothing can be run again (the
    // caller's own statements went with the rollback): the failure is raised at once.
    static void Repetir(const TConexao& pConexao, const std::function<void()>& pTrabalho);

private:
    TConexao FConexao;
    bool FIniciou = false;
};
