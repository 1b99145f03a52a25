// A handle on the one physical database connection. Several handles share it (the
// main connection, which logs every command at DEBUG, and the second connection name,
// which does not), and with it the transaction state: a transaction begun through one
// handle is open for all.
//
// A connection lost while the program runs (the server stopped or restarted, the network
// gone) makes the failing statement raise "Erro de conexão com Banco de Dados." with the
// cause; the next statement outside a transaction opens the connection again, once. Inside
// a transaction nothing reconnects: the transaction is gone with the connection, so its
// remaining statements fail the same way until the guard rolls it back.
//
// SQLite: a write transaction begins IMMEDIATE, holding the whole database, so a workstation
// meets another's writes there; it waits up to TempoLimiteConexao seconds (the session's busy
// time-out), the workstations that have waited longest being the likeliest to come next, and
// past that is told MensagemOcupado. Every failure of a statement, begin, commit and rollback
// included, reaches the caller through Falha, with the library's code.
#pragma once

#include "frame/data/uDialetoSql.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

class Exception;
class QSqlError;

struct TParametrosConexao
{
    TBackend Backend = TBackend::SQLite;
    // SQLite: the database file. PostgreSQL: host[:port] (a folder for a local socket).
    QString Servidor;
    // PostgreSQL database name (unused by SQLite).
    QString Banco;
    QString Usuario;
    QString Senha;
    // Seconds to wait for the server before giving up.
    int TempoLimiteConexao = 15;
};

class TConexao
{
public:
    TConexao() = default;

    // Opens a new physical connection; raises an Exception with the driver's message on failure.
    // A SQLite file must already exist unless criarArquivo is set.
    static TConexao Abrir(const TParametrosConexao& parametros, bool criarArquivo = false);

    // Another handle on the same physical connection, with or without command logging.
    TConexao ComLog(bool logar) const;

    bool Connected() const;
    bool LogarComandos() const { return FLogar; }
    TBackend Backend() const;
    const TDialetoSql& Dialeto() const;
    const TParametrosConexao& Parametros() const;
    QSqlDatabase Banco() const;
    // The server and database names as the status bar and audit texts show them.
    QString NomeServidor() const;
    QString NomeBanco() const;

    bool InTransaction() const;
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // Closes the physical connection for every handle (it is not reopened by itself).
    void Close();

    // Before each statement: when the connection was lost, reopens it (outside a
    // transaction, one attempt) or raises the connection error (inside one).
    void VerificarConexao();
    // Just before a statement (pSql) runs: the failure seam of the tests (uFalhaInjetada.h)
    // counts it and, when it is the one armed, fails it here. Nothing when disarmed.
    void AntesDoComando(const QString& pSql) const;
    // Whether the connection went away under the program (not closed by it).
    bool Perdida() const;
    // The Exception for a failed statement: the connection error when the connection is
    // lost (the connection is then closed, so that the next statement reopens it), else
    // the database's message and native code; never an empty text.
    Exception Falha(const QSqlError& erro) const;

    // The declared size of a text column (VARCHAR(n), CHAR(n)) read from the database's
    // catalogue once per table and kept for the life of the connection; 0 when the column
    // has no size or is not known.
    int TamanhoDaColuna(const QString& tabela, const QString& coluna) const;
    // Forgets the sizes read (after the schema changed).
    void EsquecerTamanhos() const;

    static constexpr const char16_t* MensagemErroConexao = u"Erro de conexão com Banco de Dados.";
    // The code of every connection error raised here, whatever the backend.
    static constexpr const char16_t* CodigoConexaoPerdida = u"08006";
    // "Erro de conexão com Banco de Dados." and, on the next line, the cause.
    static Exception ErroDeConexao(const QString& causa);
    // Whether the error is the connection error.
    static bool ErroDeConexao(const Exception& erro);

    // A lock conflict the server gave up on: a deadlock, a serialisation failure or a lock
    // wait that ran out (PostgreSQL), a database busy or locked past the busy time-out
    // (SQLite). The statement's transaction is lost as a whole; run again, it may pass.
    static bool CodigoDeConflito(TBackend backend, const QString& codigo);
    // The Exception for such a conflict: a Portuguese text (the server's own goes to the log
    // only) with the server's code kept, so that a caller can tell it apart and retry.
    static Exception ErroDeConflito(TBackend backend, const QString& codigo);
    // Whether the error is a lock conflict: by its code, or by its text when it was passed
    // on inside another message (a stock movement's wraps the cause in its own).
    static bool ConflitoDeBloqueio(const Exception& erro);
    static constexpr const char16_t* MensagemConflito =
        u"Outra estação gravava os mesmos dados ao mesmo tempo (conflito de bloqueio); nada foi gravado. "
        u"Tente novamente.";
    static constexpr const char16_t* MensagemOcupado =
        u"O banco de dados ficou ocupado por outra estação além do tempo de espera; nada foi gravado. "
        u"Tente novamente.";

private:
    struct TFisica;
    std::shared_ptr<TFisica> FFisica;
    bool FLogar = false;
};
