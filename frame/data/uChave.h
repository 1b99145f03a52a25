// New keys and name checks when many workstations write the same table at once.
//
// Registry keys are the largest key plus one, computed inside the insert. Two writers that
// compute it at the same moment would get the same key; so would two that check a name is
// free at the same moment. Both are made safe the same way: the check or the insert runs
// inside a transaction that holds the table against the other writers until it ends.
// - PostgreSQL: the table is locked in a mode that lets readers through but makes every
//   other writer wait (SHARE ROW EXCLUSIVE).
// - SQLite: every write transaction begins IMMEDIATE (TConexao::BeginTrans), so the whole
//   database is held by one writer at a time and holding a table needs nothing more.
// A program that does not follow this protocol can still take the key first; the insert is
// then retried a few times before the user is told.
#pragma once

#include "frame/data/uConexao.h"

#include <QString>

#include <functional>

class Exception;

class TChave
{
public:
    // How many times an insert is tried when the key it computed was taken meanwhile.
    static constexpr int Tentativas = 5;

    // Holds the table against other writers until the transaction open on the connection
    // ends. Raises when no transaction is open.
    static void Travar(const TConexao& pConexao, const QString& pTabela);

    // Runs pInserir, whose statement inserts a row keyed by the largest key plus one and
    // hands the key back, with the table held (inside the caller's transaction, or one of
    // its own), and returns the key. A unique violation undoes that insert alone and runs it
    // again, up to Tentativas times; then MensagemConcorrencia is raised.
    static qint64 NovaChave(const TConexao& pConexao, const QString& pTabela,
                            const std::function<qint64()>& pInserir);

    // Whether a statement failed because a row with the same unique key already exists,
    // read from the error code whatever the language of the server's messages.
    static bool ViolacaoDeUnicidade(const Exception& pErro);

    static QString MensagemConcorrencia();
};
