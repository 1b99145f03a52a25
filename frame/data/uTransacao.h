// A transaction guard with the system's rule built in: it begins a transaction only when
// none is open on the connection, commits or rolls back only what it began, and rolls
// back in its destructor unless committed. When what it began is no longer open (a failed
// stock movement rolls back whatever transaction is open, its caller's too), its commit and
// rollback do nothing: they neither raise nor commit statements run after the rollback.
#pragma once

#include "frame/data/uConexao.h"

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

private:
    TConexao FConexao;
    bool FIniciou = false;
};
