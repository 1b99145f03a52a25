#include "db/uEsquema.h"
#include "db/uOpcaoConexao.h"
#include "frame/uDmPrincipal.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
int contar(TConexao& c, const QString& sql)
{
    TQuery q(c, sql);
    q.Open();
    return q.Field(0).toInt();
}

// A folder of revision files of the test's own, read instead of the program's while it lives.
class PastaDeRevisoes
{
public:
    PastaDeRevisoes()
    {
        QDir(FPasta.path()).mkpath(u"schema"_s);
        QDir(FPasta.path()).mkpath(u"demo"_s);
        TEsquema::DefinirPastas(FPasta.path() + u"/schema"_s, FPasta.path() + u"/demo"_s);
    }
    ~PastaDeRevisoes() { TEsquema::DefinirPastas({}, {}); }
    PastaDeRevisoes(const PastaDeRevisoes&) = delete;
    PastaDeRevisoes& operator=(const PastaDeRevisoes&) = delete;

    void Gravar(const QString& nome, const QByteArray& texto) const
    {
        QFile f(FPasta.path() + u"/schema/"_s + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    void Remover(const QString& nome) const { QFile::remove(FPasta.path() + u"/schema/"_s + nome); }

private:
    QTemporaryDir FPasta;
};

QString nomes(const QList<TEsquema::TRevisao>& revisoes)
{
    QStringList n;
    for (const TEsquema::TRevisao& r : revisoes)
        n << u"%1_%2"_s.arg(r.Numero, 4, 10, QChar(u'0')).arg(r.Nome);
    return n.join(u' ');
}

QString aplicadas(TConexao& c)
{
    TQuery q(c, u"select nrRevisao, nmRevisao from tbEsquemaRevisao order by nrRevisao"_s);
    QStringList n;
    for (q.Open(); !q.Eof(); q.Next())
        n << u"%1_%2"_s.arg(q.Field(0).toInt(), 4, 10, QChar(u'0')).arg(q.Field(1).toString());
    return n.join(u' ');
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

// Which files make one revision: NNNN_name.sql and its .sqlite/.postgres variants are one;
// two names under one number are refused naming both files, as is a file whose name is no
// revision's, before anything is written.
TEST(EsquemaRevisoes, TwoRevisionsWithOneNumberAreRefusedAndVariantsAreOne)
{
    const struct
    {
        const char* Caso;
        QStringList Arquivos;
        QStringList Recusa; // texts the refusal names; empty: accepted
        QString Revisoes;   // when accepted
    } casos[] = {
        {"the variants of one revision",
         {u"0001_base.sql"_s, u"0002_dif.sql"_s, u"0002_dif.sqlite.sql"_s, u"0002_dif.postgres.sql"_s},
         {},
         u"0001_base 0002_dif"_s},
        {"variants only",
         {u"0001_base.sql"_s, u"0002_dif.sqlite.sql"_s, u"0002_dif.postgres.sql"_s},
         {},
         u"0001_base 0002_dif"_s},
        {"gaps between the numbers",
         {u"0001_base.sql"_s, u"0004_dif.sql"_s, u"0009_mais.sql"_s},
         {},
         u"0001_base 0004_dif 0009_mais"_s},
        {"two shared files",
         {u"0001_base.sql"_s, u"0002_dif.sql"_s, u"0002_outra.sql"_s},
         {u"0002_dif.sql"_s, u"0002_outra.sql"_s, u"0002"_s},
         {}},
        {"two variants of different names",
         {u"0001_base.sql"_s, u"0002_dif.sqlite.sql"_s, u"0002_outra.postgres.sql"_s},
         {u"0002_dif.sqlite.sql"_s, u"0002_outra.postgres.sql"_s},
         {}},
        {"a shared file and a variant of another name",
         {u"0001_base.sql"_s, u"0002_dif.postgres.sql"_s, u"0002_outra.sql"_s},
         {u"0002_dif.postgres.sql"_s, u"0002_outra.sql"_s},
         {}},
        {"a name that is no revision's", {u"0001_base.sql"_s, u"0002-dif.sql"_s}, {u"0002-dif.sql"_s}, {}},
        {"a number of five digits", {u"0001_base.sql"_s, u"00002_dif.sql"_s}, {u"00002_dif.sql"_s}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        PastaDeRevisoes pasta;
        for (const QString& arquivo : caso.Arquivos)
            pasta.Gravar(arquivo, arquivo.startsWith(u"0001"_s) ? "CREATE TABLE tbA (x INTEGER);\n"
                                                                : "INSERT INTO tbA VALUES (1);\n");
        BancoVazio banco;
        TConexao c = banco.Abrir();
        const QString recusa = Erro([&] { TEsquema::Atualizar(c); });
        if (caso.Recusa.isEmpty()) {
            EXPECT_EQ(recusa, QString());
            EXPECT_EQ(nomes(TEsquema::Revisoes()), caso.Revisoes);
            EXPECT_EQ(aplicadas(c), caso.Revisoes);
            // One row per revision: the shared file and this backend's variant, each once.
            const int esperadas = static_cast<int>(
                std::count_if(caso.Arquivos.cbegin(), caso.Arquivos.cend(), [&](const QString& a) {
                    return !a.startsWith(u"0001"_s) &&
                           !a.endsWith(c.Backend() == TBackend::SQLite ? u".postgres.sql"_s
                                                                       : u".sqlite.sql"_s);
                }));
            EXPECT_EQ(contar(c, u"select count(*) from tbA"_s), esperadas);
        } else {
            for (const QString& nome : caso.Recusa)
                EXPECT_TRUE(recusa.contains(nome)) << recusa.toStdString();
            EXPECT_TRUE(recusa.endsWith(u"Nada foi alterado."_s)) << recusa.toStdString();
            EXPECT_TRUE(c.Banco().tables().isEmpty()) << c.Banco().tables().join(u' ').toStdString();
            EXPECT_THROW(TEsquema::Revisoes(), Exception);
        }
        c.Close();
    }
}

// A revision added under a number below the database's revision (another developer's, merged
// later) is applied by the next upgrade, once, in number order; until then it is pending.
TEST(EsquemaRevisoes, RevisionAddedBelowTheCurrentNumberIsAppliedOnUpgrade)
{
    PastaDeRevisoes pasta;
    pasta.Gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    pasta.Gravar(u"0003_c.sql"_s, "INSERT INTO tbA VALUES (3);\n");
    pasta.Gravar(u"0005_e.sql"_s, "INSERT INTO tbA VALUES (5);\n");
    pasta.Gravar(u"0008_h.sql"_s, "INSERT INTO tbA VALUES (8);\n");
    BancoVazio banco;
    TConexao c = banco.Abrir();
    EXPECT_EQ(TEsquema::Atualizar(c), 4);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 8);

    pasta.Gravar(u"0002_b.sql"_s, "CREATE TABLE tbB (x INTEGER);\nINSERT INTO tbA VALUES (2);\n");
    pasta.Gravar(u"0009_i.sql"_s, "INSERT INTO tbA VALUES (9);\n");
    EXPECT_EQ(nomes(TEsquema::Pendentes(c)), u"0002_b 0009_i"_s);
    QStringList passos;
    TEsquema::TPreparo r = TEsquema::Preparar(c, false, [&](const QString& m) { passos << m; });
    EXPECT_EQ(r.Aplicadas, 2);
    EXPECT_EQ(passos, (QStringList{u"Aplicando revisão 0002 (b)..."_s, u"Aplicando revisão 0009 (i)..."_s,
                                   u"Banco de dados atualizado da revisão 8 para a 9."_s}));
    EXPECT_EQ(contar(c, u"select count(*) from tbB"_s), 0);
    EXPECT_EQ(contar(c, u"select count(*) from tbA where x = 2"_s), 1);
    EXPECT_EQ(aplicadas(c), u"0001_base 0002_b 0003_c 0005_e 0008_h 0009_i"_s);
    EXPECT_EQ(contar(c, u"select count(*) from tbEsquemaVersao"_s), 6);
    EXPECT_TRUE(TEsquema::Pendentes(c).isEmpty());
    EXPECT_EQ(TEsquema::Atualizar(c), 0);
    EXPECT_EQ(contar(c, u"select count(*) from tbA"_s), 5) << "each applied once";

    // Below the revision and nothing above it: the revision stays, the gaps are filled in order.
    pasta.Gravar(u"0006_f.sql"_s, "CREATE TABLE tbF (x INTEGER);\n");
    pasta.Gravar(u"0004_d.sql"_s, "INSERT INTO tbA VALUES (4);\n");
    passos.clear();
    r = TEsquema::Preparar(c, false, [&](const QString& m) { passos << m; });
    EXPECT_EQ(r.Aplicadas, 2);
    EXPECT_EQ(passos, (QStringList{u"Aplicando revisão 0004 (d)..."_s, u"Aplicando revisão 0006 (f)..."_s,
                                   u"Banco de dados na revisão 9; revisões que faltavam aplicadas: 2."_s}));
    EXPECT_EQ(contar(c, u"select count(*) from tbF"_s), 0);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 9);

    // One that cannot be applied is named, rolled back whole and stays pending.
    pasta.Gravar(u"0007_quebrada.sql"_s,
                 "CREATE TABLE tbX (x INTEGER);\nINSERT INTO tbNaoExiste VALUES (1);\n");
    const QString falha = Erro([&] { TEsquema::Atualizar(c); });
    EXPECT_TRUE(falha.startsWith(u"0007_quebrada.sql: "_s)) << falha.toStdString();
    EXPECT_THROW(TQuery(c, u"select count(*) from tbX"_s).Valor(), Exception);
    EXPECT_EQ(nomes(TEsquema::Pendentes(c)), u"0007_quebrada"_s);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 9);
    c.Close();
}

// A database upgraded by the earlier tool, which kept only the revision number, counts every
// revision file up to that number as applied (gaps in the numbers are no revisions), is
// recorded by name and upgraded without applying any of them again.
TEST(EsquemaRevisoes, DatabaseOfTheEarlierRecordUpgradesWithoutApplyingAgain)
{
    PastaDeRevisoes pasta;
    pasta.Gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    pasta.Gravar(u"0003_c.sql"_s, "CREATE TABLE tbC (x INTEGER);\n");
    pasta.Gravar(u"0003_c.postgres.sql"_s, "CREATE TABLE tbCp (x INTEGER);\n");
    BancoVazio banco;
    TConexao c = banco.Abrir();
    // As the earlier tool left it: the revisions' tables and the record of revision 3 alone.
    for (const QString& sql : {u"CREATE TABLE tbA (x INTEGER)"_s, u"CREATE TABLE tbC (x INTEGER)"_s,
                               u"CREATE TABLE tbEsquemaVersao (nrVersao INTEGER NOT NULL PRIMARY KEY, "
                               u"nmRevisao VARCHAR(255) NOT NULL, dtAplicacao TIMESTAMP NOT NULL)"_s,
                               u"INSERT INTO tbEsquemaVersao VALUES (3, 'c', '2024-05-01 10:00:00')"_s})
        TQuery(c, sql).ExecSQL();
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 3);
    EXPECT_TRUE(TEsquema::Pendentes(c).isEmpty());
    EXPECT_EQ(TEsquema::Atualizar(c), 0) << "nothing applied again";
    EXPECT_EQ(aplicadas(c), u"0001_base 0003_c"_s);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 3);

    // From then on a revision below the number is applied too.
    pasta.Gravar(u"0002_b.sql"_s, "CREATE TABLE tbB (x INTEGER);\n");
    pasta.Gravar(u"0004_d.sql"_s, "CREATE TABLE tbD (x INTEGER);\n");
    EXPECT_EQ(TEsquema::Atualizar(c), 2);
    EXPECT_EQ(aplicadas(c), u"0001_base 0002_b 0003_c 0004_d"_s);
    EXPECT_EQ(contar(c, u"select count(*) from tbB"_s), 0);
    EXPECT_EQ(contar(c, u"select count(*) from tbEsquemaVersao"_s), 3);
    c.Close();
}

// The program's own revisions, with the gaps in their numbers: a database whose record by
// name is missing (the earlier tool's) is recorded again and not changed otherwise.
TEST(EsquemaRevisoes, ProgramRevisionsRecordedAgainForADatabaseOfTheEarlierTool)
{
    BancoVazio banco;
    TConexao c = banco.Abrir();
    const int aplicadasAgora = TEsquema::Atualizar(c);
    ASSERT_EQ(aplicadasAgora, TEsquema::Revisoes().size());
    const QString todas = aplicadas(c);
    TQuery(c, u"DROP TABLE tbEsquemaRevisao"_s).ExecSQL();
    EXPECT_TRUE(TEsquema::Pendentes(c).isEmpty());
    EXPECT_EQ(TEsquema::Atualizar(c), 0);
    EXPECT_EQ(aplicadas(c), todas);
    EXPECT_EQ(nomes(TEsquema::Revisoes()), todas);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), TEsquema::UltimaRevisao());
    c.Close();
}

// A revision the database applied that this program does not know (renumbered since, or of
// another branch) is refused by name before anything is written.
TEST(EsquemaRevisoes, AppliedRevisionUnknownToTheProgramIsRefused)
{
    PastaDeRevisoes pasta;
    pasta.Gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    pasta.Gravar(u"0002_b.sql"_s, "CREATE TABLE tbB (x INTEGER);\n");
    pasta.Gravar(u"0003_c.sql"_s, "CREATE TABLE tbC (x INTEGER);\n");
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    // Revision 2 renamed; a new revision 4.
    pasta.Remover(u"0002_b.sql"_s);
    pasta.Gravar(u"0002_outra.sql"_s, "CREATE TABLE tbB2 (x INTEGER);\n");
    pasta.Gravar(u"0004_d.sql"_s, "CREATE TABLE tbD (x INTEGER);\n");
    EXPECT_EQ(
        Erro([&] { TEsquema::Atualizar(c); }),
        u"O banco de dados tem a revisão 0002 (b), que este programa não conhece.\rNada foi alterado."_s);
    EXPECT_THROW(TQuery(c, u"select count(*) from tbD"_s).Valor(), Exception);
    EXPECT_EQ(aplicadas(c), u"0001_base 0002_b 0003_c"_s);
    c.Close();
}
