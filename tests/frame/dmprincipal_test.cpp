/*
 * Tests the main data module: its static query helpers, parameter binding, query logging, event
 * log rows, clock hook and behaviour when the connection fails. The helpers work through the
 * connected module, so the BancoTeste tests call them directly, while the failure tests build
 * their own module over a temporary folder with a data-link file. Logger, program folder and clock
 * hook are shared by the whole process, so a test that changes one has to set it back before its
 * locals go away.
 */
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uDmPrincipal.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTLogWMS.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "support/uRespostas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// A program folder holding the given data-link file text (nothing when empty).
struct PastaComUdl
{
    // The test is for a null text, not an empty one: QString() leaves the folder without a file,
    // while u""_s would write an empty one.
    explicit PastaComUdl(const QString& textoUdl,
                         TIniFile::TCodificacao cod = TIniFile::TCodificacao::Utf16LE)
    {
        if (!textoUdl.isNull())
            TIniFile::Gravar(dir.path() + u"/cntPrincipal.udl"_s, textoUdl, cod);
    }
    QString Caminho() const { return dir.path(); }
    // Removes the folder when destroyed, so this object has to outlive the module that reads from
    // it.
    QTemporaryDir dir;
};
} // namespace

using DmPrincipal = BancoTeste;

TEST_F(DmPrincipal, ScalarGivesDefaultOnNoRowAndOnNull)
{
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select 5 as n"_s, -1).toInt(), 5);
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select usuario_id from tbLogWMSEntrada where usuario_id = :p"_s,
                                          -1, {123})
                  .toInt(),
              -1);
    // max() over an empty table still returns one row, holding NULL, so this reaches the default
    // by a different route than the missing row above.
    EXPECT_EQ(
        TdmPrincipal::ExecuteScalar(u"select max(usuario_id) from tbLogWMSEntrada"_s, u"vazio"_s).toString(),
        u"vazio"_s);
}

TEST_F(DmPrincipal, ParametersArePositionalOnePerMarker)
{
    // The marker :d appears twice and takes two values, in order: "um" goes to descricao, "dois"
    // to dados_adicionais and 7 to usuario_id. A repeated name does not reuse its value.
    TdmPrincipal::ExecuteSql(u"insert into tbLogWMSEntrada (descricao, dados_adicionais, usuario_id) values "
                             "(:d, :d, :u)"_s,
                             {u"um"_s, u"dois"_s, 7});
    auto ds = TdmPrincipal::GetDataSet(
        u"select descricao, dados_adicionais, usuario_id from tbLogWMSEntrada where usuario_id = :u"_s, {7});
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(u"DESCRICAO"_s).toString(), u"um"_s);
    EXPECT_EQ(ds->FieldByName(u"dados_adicionais"_s).toString(), u"dois"_s);
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    // Too few or too many values is a clear error, and nothing runs.
    EXPECT_THROW(TdmPrincipal::ExecuteSql(u"delete from tbLogWMSEntrada where usuario_id = :u"_s, {}),
                 Exception);
    // One marker with two values is refused just as one marker with none is.
    EXPECT_THROW(TdmPrincipal::ExecuteScalar(u"select :a"_s, 0, {1, 2}), Exception);
    // Still 1: the refused delete did not touch the row inserted above.
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select count(*) from tbLogWMSEntrada"_s, 0).toInt(), 1);
}

TEST_F(DmPrincipal, UserTextTravelsAsValueNeverAsSql)
{
    // Pasted into the insert, this text would close the literal and the value list, then start a
    // delete. Bound as a value it must come back unchanged, with both rows still counted.
    const QString perigoso = u"x'); delete from tbLogWMSEntrada; --"_s;
    TdmPrincipal::ExecuteSql(u"insert into tbLogWMSEntrada (descricao, usuario_id) values (:d, 1)"_s,
                             {perigoso});
    TdmPrincipal::ExecuteSql(u"insert into tbLogWMSEntrada (descricao, usuario_id) values (:d, 2)"_s,
                             {u"100%"_s});
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select descricao from tbLogWMSEntrada where usuario_id = 1"_s, {})
                  .toString(),
              perigoso);
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select count(*) from tbLogWMSEntrada"_s, 0).toInt(), 2);
}

TEST_F(DmPrincipal, DatabaseErrorPropagatesWithItsMessage)
{
    try {
        TdmPrincipal::ExecuteSql(u"insert into tabela_que_nao_existe values (1)"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The message has to name the missing table; case is ignored because a backend may report
        // the name in another case.
        EXPECT_TRUE(e.Message().contains(u"tabela_que_nao_existe"_s, Qt::CaseInsensitive))
            << e.Message().toStdString();
    }
}

TEST_F(DmPrincipal, LoggedQueryShowsParametersAndNull)
{
    const QString pastaAnterior = PastaDoPrograma();
    QTemporaryDir dir;
    TIniFile::Gravar(dir.path() + u"/RuvoWMS.ini"_s, u"[Log]\r\nLevel=DEBUG\r\n"_s,
                     TIniFile::TCodificacao::Utf8);
    DefinirPastaDoPrograma(dir.path());
    // The logger reads its level when it starts, so it is restarted only after the ini file is
    // written and the program folder points to it. At a higher level the DEBUG lines expected
    // below would not appear.
    TLoggerSingleton::Reiniciar();

    // Despite the trailing blank in this text, the expected log line has a single space before the
    // bar.
    TQuery q(Conexao(), u"select :pA as a, :pB as b "_s);
    q.SetParams({12, QVariant()});
    TdmPrincipal::LogADOQuery(q);
    TQuery semParametros(Conexao(), u"select 1"_s);
    // Without parameters the line ends right after the SQL, with no bar and no brackets.
    TdmPrincipal::LogADOQuery(semParametros);
    // Commands through the main connection are logged before they run; the second name is not.
    TQuery logada(Conexao(), u"select 2 as dois"_s);
    logada.Open();
    TQuery naoLogada(Dm().FDConnection1, u"select 3 as tres"_s);
    naoLogada.Open();

    QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(log.contains(u"[DEBUG] select :pA as a, :pB as b | [pA=12, pB=NULL]\r\n"_s))
        << log.toStdString();
    EXPECT_TRUE(log.contains(u"[DEBUG] select 1\r\n"_s));
    EXPECT_TRUE(log.contains(u"[DEBUG] select 2 as dois\r\n"_s));
    EXPECT_FALSE(log.contains(u"select 3 as tres"_s));

    // Restarts the logger so that later tests do not go on with this temporary folder's log file
    // and level.
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
}

TEST_F(DmPrincipal, EventLogRowsCarryTheirPrefixes)
{
    TLogWMS::RegistrarLogInicioMetodo(u"Finalizar"_s, u"entrada 5"_s, 3);
    TLogWMS::RegistrarLogFimMetodo(u"Finalizar"_s, QString(), 3);
    TLogWMS::RegistrarLogExcecao(u"Finalizar"_s, u"erro"_s, 3);
    // Ordering by the key gives the rows in the order they were registered, which the list
    // comparison below depends on.
    auto ds = TdmPrincipal::GetDataSet(
        u"select descricao, nome_aplicativo, data_hora from tbLogWMSEntrada where usuario_id = :u "
        "order by cdLogWMSEntrada"_s,
        {3});
    QStringList descricoes;
    for (; !ds->Eof(); ds->Next()) {
        descricoes.append(ds->FieldByName(u"descricao"_s).toString());
        EXPECT_FALSE(ds->FieldByName(u"nome_aplicativo"_s).toString().isEmpty());
        EXPECT_FALSE(ds->FieldByName(u"data_hora"_s).isNull());
    }
    EXPECT_EQ(descricoes,
              (QStringList{u"Inicio - Finalizar"_s, u"Fim - Finalizar"_s, u"Exception - Finalizar"_s}));
    // The rows were written moments ago, so the purge must leave all three, as the count after it
    // checks.
    EXPECT_NO_THROW(TLogWMS::RemoverLogsComMaisDe2Meses());
    EXPECT_EQ(TdmPrincipal::ExecuteScalar(u"select count(*) from tbLogWMSEntrada"_s, 0).toInt(), 3);
}

TEST_F(DmPrincipal, ClockIsSetFromTheServerTime)
{
    QDateTime recebido;
    // The hook receives the server time in place of a real clock change. It captures a local by
    // reference, so it must be replaced before this test returns.
    TdmPrincipal::DefinirAjusteRelogio([&](const QDateTime& dt) { recebido = dt; });
    {
        // Connecting a second module is what triggers the hook; the fixture's own module connected
        // before the hook was set.
        TdmPrincipal outro(Pasta());
        ASSERT_TRUE(outro.Conectado());
    }
    TdmPrincipal::DefinirAjusteRelogio([](const QDateTime&) {});
    ASSERT_TRUE(recebido.isValid());
    EXPECT_LT(qAbs(recebido.secsTo(QDateTime::currentDateTime())), 120);
}

// Every broken data-link file ends in the one connection message, never a crash or a hang.
TEST(DmPrincipalFalhas, BrokenDataLinkShowsConnectionErrorAndStaysDisconnected)
{
    BancoVazio banco;
    const QString linhaBoa = LinhaDataLink(banco.Parametros());
    const TParametrosConexao p = banco.Parametros();
    const QString ds = p.Backend == TBackend::SQLite ? p.Servidor : p.Servidor;
    struct Caso
    {
        const char* nome;
        QString texto;
    };
    // Each text breaks one thing: no file at all, no [oledb] section, the line cut just before
    // Data Source, the same keys in another order, and an unknown provider followed by an
    // otherwise good line. The reordered one shows that key order matters to the reader.
    QList<Caso> casos = {
        {"ausente", QString()},
        {"sem secao", u"Provider="_s + linhaBoa + u"\r\n"_s},
        {"truncado",
         u"[oledb]\r\nProvider="_s + linhaBoa.left(linhaBoa.indexOf(u"Data Source"_s)) + u"\r\n"_s},
        {"reordenado", u"[oledb]\r\nProvider="_s + linhaBoa.section(u';', 0, 0) + u";Data Source="_s + ds +
                           u";Password=;Persist Security Info=True;User ID=postgres;Initial Catalog="_s +
                           p.Banco + u"\r\n"_s},
        {"provedor desconhecido",
         u"[oledb]\r\nProvider=SQLOLEDB.1"_s + linhaBoa.mid(linhaBoa.indexOf(u';')) + u"\r\n"_s},
    };
    // A missing database and a server that does not answer exist only with PostgreSQL; for SQLite
    // the matching failure is a database file that is not there.
    if (p.Backend == TBackend::PostgreSQL) {
        casos.append(
            {"banco inexistente",
             TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, u"banco_que_nao_existe"_s, p.Usuario)});
        casos.append({"servidor que nao responde",
                      TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, u"127.0.0.1:1"_s, p.Banco, p.Usuario)});
    } else {
        casos.append({"arquivo inexistente", TdmPrincipal::TextoDataLink(u"SQLite"_s, u"nao-existe.db"_s)});
    }
    for (const Caso& c : casos) {
        PastaComUdl pasta(c.texto);
        // A new collector for each case keeps the count at one message per failure. It is created
        // before the module because the constructor itself shows the message.
        TRespostas respostas;
        TdmPrincipal dm(pasta.Caminho());
        EXPECT_FALSE(dm.Conectado()) << c.nome;
        ASSERT_EQ(respostas.Mensagens().size(), 1) << c.nome;
        EXPECT_EQ(respostas.Mensagens()[0].Texto, u"Erro de conexão com Banco de Dados."_s) << c.nome;
        EXPECT_EQ(respostas.Mensagens()[0].Titulo, u"Erro"_s) << c.nome;
        EXPECT_EQ(respostas.Mensagens()[0].Icone, TIcone::Erro) << c.nome;
        // The cause comes with the message, as the log has it.
        const QString causa = respostas.Mensagens()[0].Detalhe;
        // The detail must not be empty, otherwise the log search below would match on the fixed
        // message alone.
        EXPECT_FALSE(causa.isEmpty()) << c.nome;
        EXPECT_TRUE(TextoDoLog().contains(u"Erro de conexão com Banco de Dados. "_s + causa)) << c.nome;
        EXPECT_EQ(dmPrincipal, nullptr) << c.nome;
        // With no connected module the static helpers must throw an Exception instead of using a
        // null dmPrincipal.
        EXPECT_THROW(TdmPrincipal::ExecuteSql(u"select 1"_s), Exception) << c.nome;
    }
}

TEST(DmPrincipalFalhas, WrongPasswordIsRefusedOnTheServer)
{
    if (BackendDoTeste() != TBackend::PostgreSQL)
        GTEST_SKIP() << "SQLite has no password";
    BancoVazio banco;
    const TParametrosConexao p = banco.Parametros();
    // The test server trusts local sockets, so refuse through a role that does not exist.
    PastaComUdl pasta(TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco,
                                                  u"usuario_inexistente"_s, u"errada"_s));
    TRespostas respostas;
    TdmPrincipal dm(pasta.Caminho());
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(respostas.Mensagens().size(), 1);
}
