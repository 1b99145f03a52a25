// A failure seam of the query layer, for tests: armed with k, the k-th statement counted
// from then on fails before it reaches the database. Statements are every TQuery::Open and
// ExecSQL and the begin and commit of a transaction (a rollback never fails here: it is the
// way out of a failure). Disarmed, which it always is outside tests, it costs one load of
// a flag per statement.
//
// The kinds of failure:
//   Erro            the statement is refused as the server refuses one: an Exception from
//                   the database (code "XX000" on PostgreSQL, "1" on SQLite) naming the
//                   statement;
//   QuedaDeConexao  the connection goes away just before the statement, which then fails
//                   as on a real lost connection ("Erro de conexão com Banco de Dados.");
//                   the next statement outside a transaction reconnects;
//   Ocupado         the statement loses a lock conflict as the server reports one and the
//                   query layer hands it on (TConexao::ErroDeConflito): on PostgreSQL a
//                   deadlock (code "40P01"), on SQLite a busy database (code "5").
//   Unicidade       the statement breaks a unique key as the server reports it: on
//                   PostgreSQL code "23505" ("duplicate key value violates unique
//                   constraint"), on SQLite the extended code "2067" ("UNIQUE constraint
//                   failed"), as a key taken meanwhile by another workstation would.
//
// Armed with a count of times above 1, the failure comes back: after it fires, statements are
// counted again from zero and the k-th fails again, until it has failed that many times (a
// write that retries meets the same failure at the same statement of each try).
//
// A test proves a write all-or-nothing by failing each of its statements in turn, until
// the count passes its last statement (tests/support/uTudoOuNada.h has the loop, with a
// picture of every table to compare):
//
//   for (int k = 1;; ++k) {
//       const QString antes = FotografiaDoBanco(conexao);
//       TFalhaInjetada::Armar(k);                 // or Armar(k, TTipo::QuedaDeConexao)
//       bool falhou = false;
//       try { escrever(); } catch (const Exception&) { falhou = true; }
//       const bool disparou = TFalhaInjetada::Disparou();
//       TFalhaInjetada::Desarmar();
//       if (!disparou) { EXPECT_FALSE(falhou); break; }   // k past the end: the write succeeds
//       EXPECT_TRUE(falhou);
//       EXPECT_EQ(FotografiaDoBanco(conexao), antes);      // nothing of it is left
//   }
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class TFalhaInjetada
{
public:
    enum class TTipo
    {
        Erro,
        QuedaDeConexao,
        Ocupado,
        Unicidade
    };

    // Counts statements from zero and fails the k-th one (k >= 1), pVezes times (see above).
    static void Armar(int pComando, TTipo pTipo = TTipo::Erro, int pVezes = 1);
    static void Desarmar();
    // Whether the armed failure happened (at least once).
    static bool Disparou();
    // How many times it happened since Armar.
    static int Disparos();
    // The statements counted since Armar, up to the one that failed.
    static int Contados();

    // Recording of the statement texts sent, for tests that prove an input never becomes
    // part of a statement: on, every statement's text is kept (begin and commit included)
    // until it is turned off; Gravados gives them in order.
    static void Gravar(bool pLigado);
    static QStringList Gravados();

    // Plain key allocation, for tests that prove the key protocol is needed: while set,
    // transactions begin as a program without the protocol would begin them (deferred on
    // SQLite; on PostgreSQL reading one picture of the data for the whole transaction, so
    // that a key computed from it is the key read before the insert), tables are not held,
    // a key taken meanwhile is not tried again, and each new key reads its table, then calls
    // pEspera (the test holds the writer there) before inserting. The same goes for a write
    // that reads before it writes (the free stock of a lot reservation): the rows it would
    // hold (a volume, its lots) are not held, and it calls pEspera between its read and its
    // writes. An empty function leaves the mode. Unset, which it always is outside such tests,
    // it costs one load of a flag per transaction, per key and per hold.
    static void DefinirModoSimples(std::function<void(const QString& pTabela)> pEspera);
    static bool ModoSimples() { return FSimples.load(std::memory_order_relaxed); }
    // In the plain mode, between reading the table and inserting the new key (or writing
    // what the read decided).
    static void EsperarNoModoSimples(const QString& pTabela);

    // The failure that hits a statement: its kind and the statement's number since Armar.
    struct TDisparo
    {
        TTipo Tipo;
        int Comando;
    };
    // Called by the query layer just before a statement runs on the connection: the failure
    // to simulate on it, if it is the one counted to; the connection acts it out
    // (TConexao::AntesDoComando), so that the seam needs nothing of the connection.
    static std::optional<TDisparo> AntesDoComando(const QString& pSql)
    {
        if (FGravando.load(std::memory_order_relaxed))
            Guardar(pSql);
        if (FArmada.load(std::memory_order_relaxed))
            return Contar();
        return std::nullopt;
    }

private:
    static std::optional<TDisparo> Contar();
    static void Guardar(const QString& pSql);
    static inline std::atomic<bool> FArmada{false};
    static inline std::atomic<bool> FGravando{false};
    static inline std::atomic<bool> FSimples{false};
};
