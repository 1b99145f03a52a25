// Proof that a write is all-or-nothing, with the failure seam of the query layer
// (frame/data/uFalhaInjetada.h): the write runs once per statement it makes, the k-th
// statement failing each time (k = 1, 2, ...), and after every failed run each table of the
// database must read exactly as before; when k passes its last statement the write must
// succeed. A later write's test copies this:
//
//   TEST_F(MinhaTabela, SaveIsAllOrNothing)
//   {
//       for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
//           const int comandos = wmstest::ProvarTudoOuNada(Conexao(), tipo, [&] {
//               TMinhaClasse objeto;          // built anew for each run, through the public API
//               objeto.setNome(u"Novo"_s);
//               objeto.Salvar(historico);
//           });
//           EXPECT_GE(comandos, 3);           // the write was really cut at each of them
//       }
//   }
//
// The write is given as a function that does the whole write from the start, so that
// each run begins from the same state; it must raise an Exception when a statement fails.
// The options (TOpcoesTudoOuNada) add checks: the audit rows of the successful run, no
// transaction left open on the server and the next operation on the connection working
// after each failed run, and a failure that comes back for a write that tries again.
#pragma once

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace wmstest {

// The tables of the database, by name.
inline QStringList TabelasDoBanco(TConexao conexao)
{
    TQuery tabelas(conexao,
                   conexao.Backend() == TBackend::SQLite
                       ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' ORDER BY name")
                       : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                        "table_schema = current_schema() AND table_type = 'BASE TABLE' "
                                        "ORDER BY table_name"));
    QStringList nomes;
    for (tabelas.Open(); !tabelas.Eof(); tabelas.Next()) {
        const QString nome = tabelas.Field(0).toString();
        // The method trace (TLogWMS) records what was tried, failures included, outside the
        // transactions on purpose: it is not part of what a write keeps or undoes.
        if (nome.compare(QStringLiteral("tbLogWMSEntrada"), Qt::CaseInsensitive) != 0)
            nomes.append(nome);
    }
    tabelas.Close();
    return nomes;
}

// Every row of the given tables, as text, in an order that does not depend on how the rows
// are stored.
inline QString FotografiaDoBanco(TConexao conexao, const QStringList& nomes)
{
    QString foto;
    if (conexao.Backend() == TBackend::PostgreSQL && !nomes.isEmpty()) {
        // One statement for the whole picture (a round trip per table would make the loop
        // below slow on a server): each row as the server writes a record in text, which
        // tells a NULL from an empty text.
        QStringList partes;
        for (const QString& nome : nomes)
            partes.append(QStringLiteral("SELECT '%1' AS tabela, t::text AS linha FROM %1 t").arg(nome));
        TQuery todas(conexao, partes.join(QStringLiteral(" UNION ALL ")));
        QHash<QString, QStringList> linhas;
        for (todas.Open(); !todas.Eof(); todas.Next())
            linhas[todas.Field(0).toString()].append(todas.Field(1).toString());
        todas.Close();
        for (const QString& nome : nomes) {
            QStringList texto = linhas.value(nome);
            std::sort(texto.begin(), texto.end());
            foto += QStringLiteral("== ") + nome + u'\n' + texto.join(u'\n') + u'\n';
        }
        return foto;
    }
    for (const QString& nome : nomes) {
        TQuery linhas(conexao, QStringLiteral("SELECT * FROM ") + nome);
        QStringList texto;
        for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
            QStringList campos;
            for (int i = 0; i < linhas.FieldCount(); ++i) {
                const QVariant v = linhas.Field(i);
                campos.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            texto.append(campos.join(u'|'));
        }
        linhas.Close();
        std::sort(texto.begin(), texto.end());
        foto += QStringLiteral("== ") + nome + u'\n' + texto.join(u'\n') + u'\n';
    }
    return foto;
}

// Every row of every table of the database.
inline QString FotografiaDoBanco(TConexao conexao)
{
    return FotografiaDoBanco(conexao, TabelasDoBanco(conexao));
}

// Rows of the audit table (tbHistorico).
inline int ContarHistoricos(TConexao conexao)
{
    return TQuery(conexao, QStringLiteral("SELECT COUNT(*) FROM tbHistorico")).Valor().toInt();
}

// Whether the server still holds a transaction open on the connection, whatever the frame
// believes: on PostgreSQL a statement outside a transaction is the first of its own, so its
// start is the transaction's start; on SQLite a BEGIN is refused inside a transaction (the
// one it opens here is rolled back at once).
inline bool TransacaoAbertaNoServidor(TConexao conexao)
{
    if (conexao.Backend() == TBackend::PostgreSQL) {
        return TQuery(conexao, QStringLiteral("SELECT CASE WHEN transaction_timestamp() = "
                                              "statement_timestamp() THEN 0 ELSE 1 END"))
                   .Valor()
                   .toInt() != 0;
    }
    try {
        TQuery(conexao, QStringLiteral("BEGIN")).ExecSQL();
    } catch (const Exception&) {
        return true;
    }
    TQuery(conexao, QStringLiteral("ROLLBACK")).ExecSQL();
    return false;
}

// The next operation on a connection after a failed write: a transaction that reads and
// writes (every parameter rewritten with its own value, so nothing changes) and commits.
// Returns the error it met, empty when it worked.
inline QString ProximaOperacao(TConexao conexao)
{
    try {
        TTransacao transacao(conexao);
        TQuery(conexao, QStringLiteral("SELECT COUNT(*) FROM tbHistorico")).Valor();
        TQuery(conexao, QStringLiteral("UPDATE tbParametro SET vlParametro = vlParametro")).ExecSQL();
        transacao.Commit();
    } catch (const Exception& e) {
        return e.Message().isEmpty() ? QStringLiteral("?") : e.Message();
    }
    if (conexao.InTransaction())
        return QStringLiteral("the transaction stayed open after its commit");
    return {};
}

// What a proof checks besides the picture of the tables (see ProvarTudoOuNada below).
struct TOpcoesTudoOuNada
{
    // Audit rows (tbHistorico) the successful run must add; below 0, not checked.
    int Historicos = -1;
    // Where a lost connection's text must be: at the start of the message, or anywhere in it
    // (a write that puts its own words before the database's error).
    bool ConexaoNoInicio = true;
    // Whether a lost connection's text is looked for at all (not for a write that reports
    // every failure in words of its own).
    bool ConferirMensagemDeConexao = true;
    // After each failed run: no transaction left open on the server either, and the next
    // operation on the same connection (ProximaOperacao) works.
    bool ConferirConexao = false;
    // Times the failure comes back, for a write that tries again (TFalhaInjetada::Armar).
    int Vezes = 1;
};

// Runs the write failing at each of its statements in turn (see above); returns how many
// statements the write makes. Failures of the proof are reported as test failures.
inline int ProvarTudoOuNada(TConexao conexao, TFalhaInjetada::TTipo tipo,
                            const std::function<void()>& escrever, const TOpcoesTudoOuNada& opcoes)
{
    // The writes create no table: the list is read once.
    const QStringList tabelas = TabelasDoBanco(conexao);
    const QString antes = FotografiaDoBanco(conexao, tabelas);
    const int historicos = opcoes.Historicos >= 0 ? ContarHistoricos(conexao) : 0;
    // A bound, far above any write of the system, so that a write that never ends its
    // statements cannot hang the test.
    constexpr int limite = 500;
    for (int k = 1; k <= limite; ++k) {
        TFalhaInjetada::Armar(k, tipo, opcoes.Vezes);
        QString erro;
        bool falhou = false;
        try {
            escrever();
        } catch (const Exception& e) {
            falhou = true;
            erro = e.Message();
        }
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        if (!disparou) {
            EXPECT_FALSE(falhou) << "the write fails on its own: " << erro.toStdString();
            EXPECT_NE(FotografiaDoBanco(conexao, tabelas), antes) << "the write changed nothing";
            if (opcoes.Historicos >= 0) {
                EXPECT_EQ(ContarHistoricos(conexao) - historicos, opcoes.Historicos)
                    << "audit rows written by the write";
            }
            return k - 1;
        }
        EXPECT_TRUE(falhou) << "statement " << k << " failed and the write reported success";
        EXPECT_FALSE(erro.trimmed().isEmpty()) << "statement " << k;
        if (tipo == TFalhaInjetada::TTipo::QuedaDeConexao && opcoes.ConferirMensagemDeConexao) {
            const QString conexaoPerdida = QString::fromUtf16(TConexao::MensagemErroConexao);
            EXPECT_TRUE(opcoes.ConexaoNoInicio ? erro.startsWith(conexaoPerdida)
                                               : erro.contains(conexaoPerdida))
                << "statement " << k << ": " << erro.toStdString();
        }
        EXPECT_FALSE(conexao.InTransaction()) << "statement " << k << ": a transaction was left open";
        const QString depois = FotografiaDoBanco(conexao, tabelas);
        EXPECT_EQ(depois, antes) << "statement " << k << " failed (" << erro.toStdString()
                                 << ") and part of the write was kept";
        if (opcoes.ConferirConexao) {
            EXPECT_FALSE(TransacaoAbertaNoServidor(conexao))
                << "statement " << k << ": the server holds a transaction open";
            const QString proxima = ProximaOperacao(conexao);
            EXPECT_TRUE(proxima.isEmpty())
                << "statement " << k << ": the next operation failed: " << proxima.toStdString();
        }
        if (depois != antes)
            return k;
    }
    ADD_FAILURE() << "the write made more than " << limite << " statements";
    return limite;
}

inline int ProvarTudoOuNada(TConexao conexao, TFalhaInjetada::TTipo tipo,
                            const std::function<void()>& escrever)
{
    return ProvarTudoOuNada(conexao, tipo, escrever, TOpcoesTudoOuNada{});
}

} // namespace wmstest
