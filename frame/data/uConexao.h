// A handle on the one physical database connection. Several handles share it (the
// main connection, which logs every command at DEBUG, and the second connection name,
// which does not), and with it the transaction state: a transaction begun through one
// handle is open for all.
#pragma once

#include "frame/data/uDialetoSql.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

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

    // Closes the physical connection for every handle.
    void Close();

private:
    struct TFisica;
    std::shared_ptr<TFisica> FFisica;
    bool FLogar = false;
};
