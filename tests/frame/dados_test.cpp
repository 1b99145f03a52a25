/*
 * Exercises the data layer against a real test database: transaction guards, SQL dialect
 * fragments, date parameters and field names. The transaction tests write rows to tbLogWMSEntrada
 * and count them on the same connection, so a count shows what survived a commit or rollback. A
 * guard that finds a transaction already open joins it, and only the guard that began the
 * transaction ends it. The dialect test runs each generated fragment through a select, so it
 * checks the backend's result and not the SQL text.
 */
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

using Dados = BancoTeste;

namespace {
// Reads through the connection it is given, so inside an open transaction it also counts that
// transaction's uncommitted rows.
int contar(TConexao& c)
{
    TQuery q(c, u"select count(*) from tbLogWMSEntrada"_s);
    q.Open();
    return q.Field(0).toInt();
}

void inserir(TConexao& c, int usuario)
{
    TQuery q(c, u"insert into tbLogWMSEntrada (descricao, usuario_id) values ('t', :u)"_s);
    q.SetParams({usuario});
    q.ExecSQL();
}

// A nested operation: joins the caller's transaction or begins its own.
void operacaoAninhada(TConexao& c, bool falhar)
{
    // When the throw below skips Commit, this guard's destructor decides: it rolls back if it
    // began the transaction here and leaves a joined one open.
    TTransacao t(c);
    inserir(c, 2);
    if (falhar)
        throw Exception(u"falhou"_s);
    t.Commit();
}
} // namespace

TEST_F(Dados, NestedCallJoinsTheOpenTransactionAndOnlyTheStarterCommits)
{
    TConexao& c = Conexao();
    {
        TTransacao externa(c);
        ASSERT_TRUE(externa.Iniciou());
        inserir(c, 1);
        operacaoAninhada(c, false);
        // The nested commit did not end the caller's transaction.
        EXPECT_TRUE(c.InTransaction());
        // Undoes both rows, 1 and 2, although the nested call had already called Commit; hence the
        // count of 0 below.
        externa.Rollback();
    }
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(contar(c), 0);
}

TEST_F(Dados, NestedFailureLeavesTheRollbackToTheStarter)
{
    TConexao& c = Conexao();
    TTransacao externa(c);
    inserir(c, 1);
    EXPECT_THROW(operacaoAninhada(c, true), Exception);
    // The nested guard did not begin the transaction, so it did not roll it back.
    EXPECT_TRUE(c.InTransaction());
    // Row 2 was inserted before the nested throw and is still pending beside row 1.
    EXPECT_EQ(contar(c), 2);
    externa.Commit();
    EXPECT_EQ(contar(c), 2);
}

TEST_F(Dados, OwnTransactionRollsBackOnError)
{
    TConexao& c = Conexao();
    EXPECT_THROW(operacaoAninhada(c, true), Exception);
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(contar(c), 0);
    // The same connection must accept a new transaction after the failed one.
    operacaoAninhada(c, false);
    EXPECT_EQ(contar(c), 1);
}

// An operation that rolls back whatever is open (a failed stock movement) takes the caller's
// transaction with it: the caller's guard then neither raises nor commits what ran after.
TEST_F(Dados, GuardWhoseTransactionWasRolledBackElsewhereDoesNothing)
{
    TConexao& c = Conexao();
    {
        TTransacao externa(c);
        inserir(c, 1);
        // Ends the transaction behind the guard's back, so row 1 is lost and the next insert runs
        // outside any transaction and stays.
        c.RollbackTrans();
        inserir(c, 2);
        EXPECT_NO_THROW(externa.Commit());
        EXPECT_FALSE(c.InTransaction());
    }
    {
        TTransacao externa(c);
        inserir(c, 3);
        // Row 3 was inserted before this rollback, so it goes too, and the final count of 1 is row
        // 2 alone.
        c.RollbackTrans();
        EXPECT_NO_THROW(externa.Rollback());
    }
    // Only the row written outside any transaction is there.
    EXPECT_EQ(contar(c), 1);
}

TEST_F(Dados, BothConnectionNamesShareOneTransaction)
{
    TTransacao t(Dm().cntPrincipal);
    EXPECT_TRUE(Dm().FDConnection1.InTransaction());
    inserir(Dm().FDConnection1, 9);
    t.Rollback();
    EXPECT_EQ(contar(Dm().FDConnection1), 0);
}

TEST_F(Dados, DialectFragmentsRunOnTheBackend)
{
    const TDialetoSql& d = Conexao().Dialeto();
    const QString dia = u"'2024-02-28 10:30:15'"_s;
    struct Caso
    {
        QString expr;
        QVariant esperado;
    };
    // Worked values: 28 February 2024 is a Wednesday, expected as 3; two days later is 1 March
    // because of the leap day; 1 January to 28 February is 31 + 27 = 58 days; 23:59:50 to 10:30:15
    // is 10 + 37815 = 37825 seconds. The last seconds case is really only -0.1 s apart, yet must
    // give -1 because a whole-second boundary is crossed.
    const Caso casos[] = {
        {d.ParteData(TParteData::Ano, dia), 2024},
        {d.ParteData(TParteData::Mes, dia), 2},
        {d.ParteData(TParteData::Dia, dia), 28},
        {d.ParteData(TParteData::Hora, dia), 10},
        {d.ParteData(TParteData::Minuto, dia), 30},
        {d.ParteData(TParteData::DiaSemana, dia), 3},
        {d.DataComoTexto(d.SomarDias(dia, u"2"_s)), u"2024-03-01"_s},
        {d.DataComoTexto(d.SomarDias(dia, u"-28"_s)), u"2024-01-31"_s},
        {d.DataHoraComoTexto(d.SomarMeses(dia, u"1"_s)), u"2024-03-28 10:30:15"_s},
        {d.DiferencaDias(u"'2024-01-01'"_s, dia), 58},
        {d.DiferencaSegundos(u"'2024-02-27 23:59:50'"_s, dia), 37825},
        {d.DiferencaSegundos(dia, u"'2024-02-28 10:30:14.900'"_s), -1},
        {d.DataComoTexto(d.Data(dia)), u"2024-02-28"_s},
        {u"case when 'ABC' "_s + d.LikeSemCaixa() + u" '%b%' then 1 else 0 end"_s, 1},
        {d.ComoTexto(u"123"_s) + u" || 'x'"_s, u"123x"_s},
        {d.Arredondar(u"2.345"_s, 2), 2.35},
    };
    for (const Caso& c : casos) {
        TQuery q(Conexao(), u"select "_s + c.expr + u" as v"_s);
        q.Open();
        // Only doubles are compared as numbers; the rest go through text, so the integer type a
        // backend returns does not matter.
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(q.Field(0).toDouble(), c.esperado.toDouble()) << c.expr.toStdString();
        else
            EXPECT_EQ(q.Field(0).toString(), c.esperado.toString()) << c.expr.toStdString();
    }
    // The server's clock, to the second.
    TQuery agora(Conexao(), u"select "_s + d.DataHoraComoTexto(d.Agora()) + u" as a, "_s +
                                d.DataComoTexto(d.Hoje()) + u" as h"_s);
    agora.Open();
    const QDateTime servidor = QDateTime::fromString(agora.Field(0).toString(), u"yyyy-MM-dd HH:mm:ss"_s);
    EXPECT_LT(qAbs(servidor.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(agora.Field(1).toString(), QDate::currentDate().toString(u"yyyy-MM-dd"_s));
}

TEST_F(Dados, DatesTravelAsIsoTextAndComeBackComparable)
{
    TQuery ins(Conexao(), u"insert into tbLogWMSEntrada (data_hora, descricao) values (:d, 'x')"_s);
    ins.SetParams({QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))});
    ins.ExecSQL();
    TQuery q(Conexao(), u"select count(*) from tbLogWMSEntrada where data_hora between :a and :b"_s);
    // The lower bound is a bare date and the upper one plain text; both must compare correctly
    // with the stored 07:08:09.
    q.SetParams({QDate(2024, 5, 6), u"2024-05-06 23:59:59"_s});
    q.Open();
    EXPECT_EQ(q.Field(0).toInt(), 1);
}

TEST_F(Dados, FieldNamesComeBackSpelledAsWritten)
{
    TQuery q(Conexao(),
             u"select usuario_id as cdUsuario, descricao as NmDescricao, 1 as Ativo from tbLogWMSEntrada"_s);
    // The table is empty here, so names must be available without any row. PostgreSQL folds
    // unquoted aliases to lower case, which makes the mixed-case spelling worth checking.
    q.Open();
    EXPECT_EQ(q.FieldName(0), u"cdUsuario"_s);
    EXPECT_EQ(q.FieldName(1), u"NmDescricao"_s);
    EXPECT_EQ(q.FieldName(2), u"Ativo"_s);
    EXPECT_EQ(q.FieldIndex(u"CDUSUARIO"_s), 0);
    EXPECT_THROW(q.FieldByName(u"naoExiste"_s), Exception);
}
