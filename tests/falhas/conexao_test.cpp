// A connection lost under the program: the statement that meets the loss raises
// "Erro de conexão com Banco de Dados." with the cause; the next statement outside a
// transaction opens the connection again (one attempt); inside a transaction nothing
// reconnects and nothing of it is kept. The loss comes from the failure seam on both
// backends and, on PostgreSQL, from the server ending the session.
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "support/uBancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class ConexaoPerdida : public BancoTeste
{
protected:
    void TearDown() override
    {
        TFalhaInjetada::Desarmar();
        BancoTeste::TearDown();
    }

    int Contar()
    {
        TQuery q(Conexao(), u"SELECT COUNT(*) FROM tbLogWMSEntrada"_s);
        return q.Valor({}).toInt();
    }
    void Inserir()
    {
        TQuery q(Conexao(), u"INSERT INTO tbLogWMSEntrada (descricao, usuario_id) VALUES (:d, 1)"_s);
        q.SetParams({u"linha"_s});
        q.ExecSQL();
    }

    // The seam drops the connection just before the next statement.
    void QuedaPelaCostura() { TFalhaInjetada::Armar(1, TFalhaInjetada::TTipo::QuedaDeConexao); }
    // The server ends the session (PostgreSQL), as when it is restarted; waits until it is gone.
    void QuedaPeloServidor()
    {
        TQuery pid(Conexao(), u"SELECT pg_backend_pid()"_s);
        const int id = pid.Valor({}).toInt();
        TConexao outra = TConexao::Abrir(Parametros(u"postgres"_s));
        TQuery terminar(outra, u"SELECT pg_terminate_backend(:p, 10000)"_s);
        ASSERT_TRUE(terminar.Valor({id}).toBool());
        outra.Close();
    }

    struct TQueda
    {
        const char* Nome;
        std::function<void(ConexaoPerdida&)> Provocar;
    };
    std::vector<TQueda> Quedas()
    {
        std::vector<TQueda> q{{"seam", [](ConexaoPerdida& t) { t.QuedaPelaCostura(); }}};
        if (BackendDoTeste() == TBackend::PostgreSQL)
            q.push_back({"server", [](ConexaoPerdida& t) { t.QuedaPeloServidor(); }});
        return q;
    }

    // The statement must fail with the connection error and a cause on the next line.
    static void EsperarErroDeConexao(const std::function<void()>& comando)
    {
        try {
            comando();
            ADD_FAILURE() << "the statement did not fail";
        } catch (const Exception& e) {
            EXPECT_TRUE(TConexao::ErroDeConexao(e)) << e.Message().toStdString();
            const QString esperado = QString::fromUtf16(TConexao::MensagemErroConexao) + u'\r';
            ASSERT_TRUE(e.Message().startsWith(esperado)) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().mid(esperado.size()).trimmed().isEmpty()) << "no cause given";
        }
    }
};
} // namespace

TEST_F(ConexaoPerdida, StatementRaisesTheConnectionMessageAndTheNextOneReconnects)
{
    for (const TQueda& queda : Quedas()) {
        SCOPED_TRACE(queda.Nome);
        Inserir();
        const int linhas = Contar();
        queda.Provocar(*this);
        EsperarErroDeConexao([&] { Contar(); });
        EXPECT_FALSE(Conexao().InTransaction());
        // Reopened by the next statement: reads and writes work again, nothing was lost.
        EXPECT_EQ(Contar(), linhas);
        Inserir();
        EXPECT_EQ(Contar(), linhas + 1);
    }
}

TEST_F(ConexaoPerdida, ServerTextIsTheCause)
{
    if (BackendDoTeste() != TBackend::PostgreSQL)
        GTEST_SKIP() << "only a server ends sessions";
    QuedaPeloServidor();
    try {
        Contar();
        FAIL() << "the statement did not fail";
    } catch (const Exception& e) {
        // "terminating connection due to administrator command" in the server's language.
        EXPECT_GT(e.Message().size(), QString::fromUtf16(TConexao::MensagemErroConexao).size() + 10)
            << e.Message().toStdString();
    }
}

TEST_F(ConexaoPerdida, InsideATransactionNothingReconnectsAndNothingIsKept)
{
    for (const TQueda& queda : Quedas()) {
        SCOPED_TRACE(queda.Nome);
        const int linhas = Contar();
        {
            TTransacao t(Conexao());
            Inserir();
            queda.Provocar(*this);
            EsperarErroDeConexao([&] { Inserir(); });
            // The transaction went with the connection: its later statements fail alike
            // instead of running, committed one by one, on a new session.
            EXPECT_TRUE(Conexao().InTransaction());
            EsperarErroDeConexao([&] { Inserir(); });
            EsperarErroDeConexao([&] { t.Commit(); });
        }
        EXPECT_FALSE(Conexao().InTransaction());
        EXPECT_EQ(Contar(), linhas);
    }
}

TEST_F(ConexaoPerdida, FailedReopeningSaysWhyAndIsTriedAgainByTheNextStatement)
{
    const TParametrosConexao p = Conexao().Parametros();
    TConexao manutencao;
    const auto trocarNome = [&](const QString& de, const QString& para) {
        if (p.Backend == TBackend::SQLite) {
            ASSERT_TRUE(QFile::rename(de, para));
        } else {
            TQuery q(manutencao, u"ALTER DATABASE "_s + de + u" RENAME TO "_s + para);
            q.ExecSQL();
        }
    };
    const QString nome = p.Backend == TBackend::SQLite ? p.Servidor : p.Banco;
    const QString escondido = nome + u"_fora"_s;
    if (p.Backend == TBackend::PostgreSQL)
        manutencao = TConexao::Abrir(Parametros(u"postgres"_s));

    p.Backend == TBackend::SQLite ? QuedaPelaCostura() : QuedaPeloServidor();
    EsperarErroDeConexao([&] { Contar(); });
    trocarNome(nome, escondido);
    // The database is gone: each statement tries once and fails with the reason.
    EsperarErroDeConexao([&] { Contar(); });
    EsperarErroDeConexao([&] { Inserir(); });
    // A SQLite file is never created anew, empty, by the reconnection.
    if (p.Backend == TBackend::SQLite) {
        EXPECT_FALSE(QFile::exists(nome));
    }
    trocarNome(escondido, nome);
    EXPECT_EQ(Contar(), 0);
    Inserir();
    EXPECT_EQ(Contar(), 1);
    if (manutencao.Connected())
        manutencao.Close();
}

TEST_F(ConexaoPerdida, ConnectionClosedByTheProgramStaysClosedAndSaysSo)
{
    TConexao c = Conexao();
    c.Close();
    TQuery q(c, u"SELECT 1"_s);
    try {
        q.Open();
        FAIL() << "a closed connection ran a statement";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco de dados não conectado."_s);
    }
    EXPECT_FALSE(c.Connected());
}
