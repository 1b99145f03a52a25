/*
 * Checks the audit history against a real database: how a row is stamped, stored, listed and tied
 * to the caller's transaction. Each case fills a THistorico through Novo, writes it with Salvar
 * and reads it back with Pesquisar or a row count. The fixture keeps a TdmHistorico alive for the
 * whole case and adds the user whose name the listing shows. Times are compared with the server's
 * own clock, never the test machine's, so a difference between the two cannot fail a case.
 */
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmHistorico.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "support/uBancoTeste.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
constexpr int FuncaoEnderecos = CodigoDe(Funcao::CadastroEnderecos);
constexpr qint64 Registro = 5000000001LL; // beyond 32 bits, as record codes may be

class Historico : public BancoTeste
{
protected:
    void SetUp() override
    {
        // The base class goes first because the insert below needs its connection. User 501 must
        // exist before any Salvar: a row for an unknown user is refused by the database.
        BancoTeste::SetUp();
        FDm = std::make_unique<TdmHistorico>();
        TQuery q(Conexao(), u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                            u"VALUES (:c, 1, :n, '', 1)"_s);
        q.SetParams({501, u"Ana Teste"_s});
        q.ExecSQL();
    }
    void TearDown() override
    {
        // The data module is released while the base fixture, and with it the connection, is still
        // up.
        FDm.reset();
        BancoTeste::TearDown();
    }

    // Leaving out the time gives an invalid QDateTime, which Salvar takes as a request for the
    // server's time.
    THistorico Novo(const QString& observacao, const QDateTime& quando = {})
    {
        THistorico h;
        h.setCodigoUsuario(501);
        h.setCodigoFuncao(FuncaoEnderecos);
        h.setCodigoRegistro(Registro);
        h.setDataHora(quando);
        h.setEstacao(u"ESTACAO01"_s);
        h.setModulo(u"Gestor"_s);
        h.setVersao(u"3.0.29.11"_s);
        h.setObservacao(observacao);
        return h;
    }

    int Linhas()
    {
        TQuery q(Conexao(), u"SELECT COUNT(*) FROM tbHistorico"_s);
        q.Open();
        return q.Field(0).toInt();
    }

    // The server's clock to the millisecond, as the history stamps it.
    QDateTime AgoraNoServidor()
    {
        TQuery q(Conexao(), u"SELECT "_s + Conexao().Dialeto().AgoraComMilissegundos());
        q.Open();
        const QVariant v = q.Field(0);
        // Depending on the database, the driver returns a date value or plain text. The text goes
        // through the packet's own parser so that both compare alike.
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : TDataPacket::LerDataHora(v.toString());
    }

private:
    std::unique_ptr<TdmHistorico> FDm;
};

QStringList Notas(const TDataPacket& p)
{
    QStringList notas;
    const int c = p.IndiceDoCampo(u"Observacao"_s);
    for (int i = 0; i < p.RecordCount(); ++i)
        notas << p.Value(i, c).toString();
    return notas;
}
} // namespace

// An empty time is the server's; a given one is kept to the minute.
TEST_F(Historico, EmptyTimeTakesTheServerTimeGivenTimeIsStoredToTheMinute)
{
    // Reading the clock before and after brackets the save, so the stamp is checked without
    // knowing its exact value.
    const QDateTime antes = AgoraNoServidor();
    Novo(u"servidor"_s).Salvar();
    const QDateTime depois = AgoraNoServidor();
    Novo(u"dado"_s, QDateTime(QDate(2023, 7, 14), QTime(9, 41, 37, 250))).Salvar();

    const TDataPacket p = THistorico::Pesquisar(FuncaoEnderecos, Registro);
    ASSERT_EQ(p.RecordCount(), 2);
    const int cData = p.IndiceDoCampo(u"DataHora"_s);
    EXPECT_EQ(p.Field(cData).DataType, ftDateTime);
    EXPECT_EQ(p.Value(0, p.IndiceDoCampo(u"Observacao"_s)).toString(), u"servidor"_s);
    const QDateTime servidor = p.Value(0, cData).toDateTime();
    EXPECT_GE(servidor, antes);
    EXPECT_LE(servidor, depois);
    // The seconds are cut, not rounded: 09:41:37.250 is stored as 09:41. This row comes second
    // because the listing puts the newest first.
    EXPECT_EQ(p.Value(1, cData).toDateTime(), QDateTime(QDate(2023, 7, 14), QTime(9, 41)));
}

// The server's stamp keeps its milliseconds and is the time of the insert, also inside a
// transaction that began earlier.
TEST_F(Historico, ServerTimeIsTakenAtTheInsertToTheMillisecond)
{
    TTransacao t(Conexao());
    // The pause separates the start of the transaction from the first clock reading. A stamp
    // frozen at the transaction's start would fall before "antes" and fail.
    QThread::msleep(50);
    const QDateTime antes = AgoraNoServidor();
    ASSERT_TRUE(antes.isValid());
    // A stamp falls on a whole second once in a thousand; ten in a row never do.
    for (int i = 0; i < 10; ++i)
        Novo(u"servidor %1"_s.arg(i)).Salvar();
    const QDateTime depois = AgoraNoServidor();
    t.Commit();

    const TDataPacket p = THistorico::Pesquisar(FuncaoEnderecos, Registro);
    ASSERT_EQ(p.RecordCount(), 10);
    const int cData = p.IndiceDoCampo(u"DataHora"_s);
    bool comMilissegundos = false;
    for (int i = 0; i < p.RecordCount(); ++i) {
        const QDateTime quando = p.Value(i, cData).toDateTime();
        EXPECT_GE(quando, antes) << quando.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_LE(quando, depois) << quando.toString(Qt::ISODateWithMs).toStdString();
        comMilissegundos = comMilissegundos || quando.time().msec() != 0;
    }
    EXPECT_TRUE(comMilissegundos);
}

TEST_F(Historico, PesquisarListsOneRecordNewestFirstWithTheUserName)
{
    // These are saved out of time order, so a listing by order of insertion would not pass.
    Novo(u"primeiro"_s, QDateTime(QDate(2024, 1, 10), QTime(8, 0))).Salvar();
    Novo(u"terceiro"_s, QDateTime(QDate(2024, 1, 10), QTime(10, 0))).Salvar();
    Novo(u"segundo"_s, QDateTime(QDate(2024, 1, 10), QTime(9, 0))).Salvar();
    // Two saves in the same second: the later one is the newer.
    Novo(u"quarto"_s).Salvar();
    Novo(u"quinto"_s).Salvar();
    // The next two rows differ from the others in just one key each, the record or the function.
    // If Pesquisar ignored either key, a sixth note would appear.
    THistorico outroRegistro = Novo(u"outro registro"_s);
    outroRegistro.setCodigoRegistro(Registro + 1);
    outroRegistro.Salvar();
    THistorico outraFuncao = Novo(u"outra função"_s);
    outraFuncao.setCodigoFuncao(FuncaoEnderecos + 1);
    outraFuncao.Salvar();

    const TDataPacket p = THistorico::Pesquisar(FuncaoEnderecos, Registro);
    EXPECT_EQ(Notas(p), (QStringList{u"quinto"_s, u"quarto"_s, u"terceiro"_s, u"segundo"_s, u"primeiro"_s}));
    QStringList campos;
    // The names and their order are both fixed here, so adding or moving a column in the query
    // fails the case.
    for (const TFieldDef& f : p.Fields())
        campos << f.Name;
    EXPECT_EQ(campos, (QStringList{u"DataHora"_s, u"nmUsuario"_s, u"Observacao"_s, u"Estacao"_s, u"Modulo"_s,
                                   u"Versao"_s}));
    EXPECT_EQ(p.Value(0, p.IndiceDoCampo(u"nmUsuario"_s)).toString(), u"Ana Teste"_s);
    EXPECT_EQ(p.Value(0, p.IndiceDoCampo(u"Estacao"_s)).toString(), u"ESTACAO01"_s);
    EXPECT_EQ(p.Value(0, p.IndiceDoCampo(u"Modulo"_s)).toString(), u"Gestor"_s);
    EXPECT_EQ(p.Value(0, p.IndiceDoCampo(u"Versao"_s)).toString(), u"3.0.29.11"_s);
}

// PostgreSQL refuses text longer than the column instead of cutting it.
TEST_F(Historico, TextsLongerThan255CharactersAreCut)
{
    // The text has 250 + 5 + 15 = 270 characters and the accented ones sit at 251 to 255. A cut
    // counted in bytes would lose some of them.
    const QString longo = QString(250, u'a') + u"çãéíõ"_s + u"resto que sobra"_s;
    THistorico h = Novo(longo);
    h.setEstacao(longo);
    h.setModulo(longo);
    h.setVersao(longo);
    h.Salvar();

    const TDataPacket p = THistorico::Pesquisar(FuncaoEnderecos, Registro);
    ASSERT_EQ(p.RecordCount(), 1);
    const QString esperado = QString(250, u'a') + u"çãéíõ"_s;
    for (const QString& campo : {u"Observacao"_s, u"Estacao"_s, u"Modulo"_s, u"Versao"_s})
        EXPECT_EQ(p.Value(0, p.IndiceDoCampo(campo)).toString(), esperado) << campo.toStdString();
}

// The history row must share the fate of the change it describes.
TEST_F(Historico, SalvarJoinsTheCallersTransaction)
{
    {
        TTransacao t(Conexao());
        Novo(u"desfeito"_s).Salvar();
        // Salvar must neither commit nor roll back the transaction it found open, or the caller
        // could no longer undo the row.
        EXPECT_TRUE(Conexao().InTransaction());
        t.Rollback();
    }
    EXPECT_EQ(Linhas(), 0);

    {
        TTransacao t(Conexao());
        Novo(u"confirmado"_s).Salvar();
        EXPECT_TRUE(Conexao().InTransaction());
        t.Commit();
    }
    EXPECT_EQ(Linhas(), 1);

    // Without a transaction of the caller it does not leave one open.
    Novo(u"sozinho"_s).Salvar();
    EXPECT_FALSE(Conexao().InTransaction());
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(Historico, AFailedInsertRaisesAndTheCallerRollsBack)
{
    // The valid row comes first so that the rollback has something to undo. The rollback must also
    // precede the count, since PostgreSQL refuses further statements in a transaction after an
    // error.
    TTransacao t(Conexao());
    Novo(u"válido"_s).Salvar();
    THistorico semUsuario = Novo(u"usuário inexistente"_s);
    semUsuario.setCodigoUsuario(999999);
    EXPECT_THROW(semUsuario.Salvar(), Exception);
    t.Rollback();
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(Historico, ListarFuncoesGivesTheFunctionsWithHistoryByName)
{
    TQuery q(Conexao(), u"INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (:c, :n, :h)"_s);
    // The two functions differ in the Historico flag. The "AAA" prefix sorts them ahead of the
    // seeded names, so 901 must be first in the list and 902 absent.
    q.SetParams({901, u"AAA Com histórico"_s, 1});
    q.ExecSQL();
    q.SetParams({902, u"AAA Sem histórico"_s, 0});
    q.ExecSQL();

    const TDataPacket p = THistorico::ListarFuncoes();
    ASSERT_EQ(p.FieldCount(), 2);
    EXPECT_EQ(p.Field(0).Name, u"cdFuncao"_s);
    EXPECT_EQ(p.Field(1).Name, u"nmFuncao"_s);
    QList<int> codigos;
    for (int i = 0; i < p.RecordCount(); ++i)
        codigos << p.Value(i, 0).toInt();
    ASSERT_FALSE(codigos.isEmpty());
    EXPECT_EQ(codigos.first(), 901);
    EXPECT_TRUE(codigos.contains(64));
    EXPECT_FALSE(codigos.contains(902));
    EXPECT_FALSE(codigos.contains(11)); // workstation settings keep no history

    // The total is compared with the table itself, so the case still holds when the seed gains
    // functions.
    TQuery total(Conexao(), u"SELECT COUNT(*) FROM tbFuncao WHERE Historico = 1"_s);
    total.Open();
    EXPECT_EQ(p.RecordCount(), total.Field(0).toInt());
}
