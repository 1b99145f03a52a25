#include "db/uEsquema.h"
#include "db/uOpcaoConexao.h"
#include "frame/uDmPrincipal.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "support/uBancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
int contar(TConexao& c, const QString& sql)
{
    TQuery q(c, sql);
    q.Open();
    return q.Field(0).toInt();
}
} // namespace

TEST(Esquema, EmptyDatabaseBuiltToLastRevisionAndUpgradeAgainIsHarmless)
{
    BancoVazio banco;
    TConexao c = banco.Abrir();
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 0);
    const int aplicadas = TEsquema::Atualizar(c);
    EXPECT_EQ(aplicadas, TEsquema::Revisoes().size());
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), TEsquema::UltimaRevisao());
    EXPECT_EQ(TEsquema::Atualizar(c), 0);
    EXPECT_EQ(contar(c, u"select count(*) from tbEsquemaVersao"_s), aplicadas);
    EXPECT_EQ(contar(c, u"select count(*) from tbLogWMSEntrada"_s), 0);
}

// Asking the revision only reads: an empty database gets no table, and a database that does
// not exist is not created (gestor-db --versao on a new server or file).
TEST(Esquema, ReadingTheRevisionCreatesNothing)
{
    BancoVazio banco;
    {
        TConexao c = banco.Abrir();
        EXPECT_EQ(TEsquema::VersaoDoBanco(c), 0);
        EXPECT_TRUE(c.Banco().tables().isEmpty()) << c.Banco().tables().join(u' ').toStdString();
        c.Close();
    }
    EXPECT_TRUE(TEsquema::ExisteBanco(banco.Parametros()));
    EXPECT_EQ(TEsquema::VersaoSemCriar(banco.Parametros()), 0);

    QTemporaryDir pasta;
    TParametrosConexao ausente = banco.Parametros();
    if (ausente.Backend == TBackend::SQLite)
        ausente.Servidor = pasta.filePath(u"nao-existe.db"_s);
    else
        ausente.Banco = banco.Parametros().Banco + u"_ausente"_s;
    EXPECT_FALSE(TEsquema::ExisteBanco(ausente));
    EXPECT_EQ(TEsquema::VersaoSemCriar(ausente), 0);
    EXPECT_FALSE(TEsquema::ExisteBanco(ausente)) << "still not created";
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"nao-existe.db"_s)));

    {
        TConexao c = banco.Abrir();
        TEsquema::Atualizar(c);
        c.Close();
    }
    EXPECT_EQ(TEsquema::VersaoSemCriar(banco.Parametros()), TEsquema::UltimaRevisao());
}

// The connection given to gestor-db --escrever-udl: a password with "/" is kept whole; a
// value the data-link file would give back changed is refused, naming the part.
TEST(Esquema, DataLinkOptionKeepsThePasswordWholeOrRefusesIt)
{
    const struct
    {
        QString opcao;
        QString servidor, banco, usuario, senha;
        QString recusa; // part named by the refusal; empty: accepted
    } casos[] = {
        {u"PostgreSQL:db.local:5432/wms/wms_user/secret"_s,
         u"db.local:5432"_s,
         u"wms"_s,
         u"wms_user"_s,
         u"secret"_s,
         {}},
        {u"PostgreSQL:db.local/wms/wms_user/a/b//c"_s,
         u"db.local"_s,
         u"wms"_s,
         u"wms_user"_s,
         u"a/b//c"_s,
         {}},
        {u"PostgreSQL:db.local/wms/wms_user/p;w=d"_s, u"db.local"_s, u"wms"_s, u"wms_user"_s, u"p;w=d"_s, {}},
        {u"PostgreSQL:db.local/wms/wms_user/"_s, u"db.local"_s, u"wms"_s, u"wms_user"_s, {}, {}},
        {u"PostgreSQL:db.local/wms/wms_user/x;Persist Security Info=1"_s, {}, {}, {}, {}, u"senha"_s},
        {u"PostgreSQL:db.local/wms/Initial Catalog=x/s"_s, {}, {}, {}, {}, u"usuário"_s},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcao.toStdString());
        if (!caso.recusa.isEmpty()) {
            try {
                TOpcaoConexao::TextoDataLink(caso.opcao);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains(u"valor de "_s + caso.recusa)) << e.Message().toStdString();
            }
            continue;
        }
        const QString texto = TOpcaoConexao::TextoDataLink(caso.opcao);
        const TParametrosFD lido =
            TdmPrincipal::CortarLinhaDataLink(texto.section(u"Provider="_s, 1).trimmed());
        EXPECT_EQ(lido.Server, caso.servidor);
        EXPECT_EQ(lido.Database, caso.banco);
        EXPECT_EQ(lido.User, caso.usuario);
        EXPECT_EQ(lido.Password, caso.senha);
    }
    EXPECT_THROW(TOpcaoConexao::TextoDataLink(u"SqlServer:x"_s), Exception);
    EXPECT_TRUE(TOpcaoConexao::TextoDataLink(u"SQLite:wms.db"_s).contains(u"Data Source=wms.db"_s));
}

TEST(Esquema, NewerDatabaseIsRefusedAndLeftUnchanged)
{
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    const int futura = TEsquema::UltimaRevisao() + 1;
    TQuery q(c, u"insert into tbEsquemaVersao (nrVersao, nmRevisao, dtAplicacao) values (:n, 'futura', "_s +
                    c.Dialeto().Agora() + u')');
    q.SetParams({futura});
    q.ExecSQL();
    try {
        TEsquema::Atualizar(c);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"mais nova"_s)) << e.Message().toStdString();
    }
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), futura);
}

TEST(Esquema, StatementsSplitAtLineEndsButNotInsideTriggerOrDollarBodies)
{
    const QString texto =
        u"-- comentário\nCREATE TABLE a (x INTEGER);\n\nCREATE TRIGGER t AFTER INSERT ON a\n"
        "BEGIN\n  INSERT INTO b VALUES (1);\n  DELETE FROM c;\nEND;\n"
        "CREATE FUNCTION f() RETURNS trigger AS $$\nBEGIN\n  RETURN NEW;\nEND;\n$$ LANGUAGE "
        "plpgsql;\nINSERT INTO a VALUES (@DATA(1)@);\n"_s;
    const QStringList sqlite = TEsquema::Comandos(texto, TBackend::SQLite, QDate(2024, 12, 31));
    ASSERT_EQ(sqlite.size(), 4);
    EXPECT_TRUE(sqlite[1].endsWith(u"END;"_s));
    EXPECT_EQ(sqlite[3], u"INSERT INTO a VALUES ('2025-01-01')"_s);
    const QStringList postgres = TEsquema::Comandos(texto, TBackend::PostgreSQL, QDate(2024, 12, 31));
    EXPECT_TRUE(postgres[postgres.size() - 2].endsWith(u"$$ LANGUAGE plpgsql"_s));
    EXPECT_EQ(TEsquema::Comandos(u"x @IDENTIDADE@;"_s, TBackend::PostgreSQL).value(0),
              u"x BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s);
}

// The demo goes into a database built from empty, and later demo files into a database that
// already holds the demo; a database in use without it is upgraded and left alone.
TEST(EsquemaDemo, DemoLoadsOnlyIntoANewDatabaseOrOneThatAlreadyHoldsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"schema"_s));
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"demo"_s));
    const auto gravar = [&](const QString& nome, const QByteArray& texto) {
        QFile f(dir.path() + u'/' + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    gravar(u"schema/0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    gravar(u"demo/01_a.sql"_s, "INSERT INTO tbA VALUES (1);\n");
    struct Pastas
    {
        ~Pastas() { TEsquema::DefinirPastas({}, {}); }
    } restaurar;
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);

    BancoVazio novo;
    TConexao c = novo.Abrir();
    TEsquema::TPreparo r = TEsquema::Preparar(c, true);
    EXPECT_EQ(r.VersaoAnterior, 0);
    EXPECT_EQ(r.Aplicadas, 1);
    EXPECT_EQ(r.DemoCarregados, 1);
    EXPECT_FALSE(r.DemoRecusada);
    r = TEsquema::Preparar(c, true);
    EXPECT_EQ(r.DemoCarregados, 0);
    EXPECT_FALSE(r.DemoRecusada);

    BancoVazio emUso;
    TConexao u = emUso.Abrir();
    r = TEsquema::Preparar(u, false);
    EXPECT_EQ(r.Aplicadas, 1);
    EXPECT_EQ(r.DemoCarregados, 0);
    EXPECT_FALSE(r.DemoRecusada);
    EXPECT_EQ(contar(u, u"select count(*) from tbA"_s), 0);

    // A later program version: one more revision and one more demo file.
    gravar(u"schema/0002_mais.sql"_s, "CREATE TABLE tbB (x INTEGER);\n");
    gravar(u"demo/02_b.sql"_s, "INSERT INTO tbA VALUES (2);\n");
    QStringList mensagens;
    r = TEsquema::Preparar(u, true, [&](const QString& m) { mensagens.append(m); });
    EXPECT_EQ(mensagens.constLast(),
              u"Dados de demonstração não carregados: o banco de dados já existia sem eles."_s);
    EXPECT_EQ(r.VersaoAnterior, 1);
    EXPECT_EQ(r.Aplicadas, 1);
    EXPECT_EQ(r.DemoCarregados, 0);
    EXPECT_TRUE(r.DemoRecusada);
    EXPECT_EQ(contar(u, u"select count(*) from tbA"_s), 0);
    EXPECT_EQ(contar(u, u"select count(*) from tbEsquemaDemo"_s), 0);

    r = TEsquema::Preparar(c, true);
    EXPECT_EQ(r.Aplicadas, 1);
    EXPECT_EQ(r.DemoCarregados, 1);
    EXPECT_FALSE(r.DemoRecusada);
    EXPECT_EQ(contar(c, u"select count(*) from tbA"_s), 2);
    c.Close();
    u.Close();
}
