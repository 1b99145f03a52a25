#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

using Pacote = BancoTeste;

namespace {
void criarTabelaDeTipos(TConexao& c)
{
    TQuery(c, u"create table tmpTipos (i INTEGER, g BIGINT, f DOUBLE PRECISION, n NUMERIC(19,2), b BOOLEAN, "
              u"t VARCHAR(50), d DATE, h TIME, dh TIMESTAMP)"_s)
        .ExecSQL();
    TQuery(c, u"insert into tmpTipos values (7, 5000000000, 1.5, 1234.56, true, 'A&B', '2021-04-20', "
              u"'14:03:07', '2021-04-20 14:03:07.250')"_s)
        .ExecSQL();
    TQuery(c, u"insert into tmpTipos values (null, null, null, null, null, null, null, null, null)"_s)
        .ExecSQL();
}

// Adds the rows k = de..ate to tmpCrescer: a text of 0 to 40 bytes (some empty, some null,
// some with accents), a date as text (the last row of all not one), an integer and a real.
void acrescentarLinhas(TConexao& c, int de, int ate, int ultima)
{
    TQuery(c, u"insert into tmpCrescer (k, t, d, n, r) "
              u"with recursive s(i) as (select "_s +
                  QString::number(de) + u" union all select i + 1 from s where i < "_s +
                  QString::number(ate) +
                  u") select i, "
                  u"case when i % 11 = 0 then null "
                  u"else substr('ação-0123456789-abcdefghij-klmnopqrstu-vwxyz', 1, i % 41) || '' end, "
                  u"case when i = "_s +
                  QString::number(ultima) +
                  u" then 'fim' when i % 28 < 9 then '2021-01-0' || (1 + i % 28) "
                  u"else '2021-01-' || (1 + i % 28) end, "
                  u"case when i % 13 = 0 then null else i * 3 end, i * 0.5 from s"_s)
        .ExecSQL();
}

// The values acrescentarLinhas gave row k (a null text: nullopt).
std::optional<QString> textoDaLinha(int k)
{
    if (k % 11 == 0)
        return std::nullopt;
    return u"ação-0123456789-abcdefghij-klmnopqrstu-vwxyz"_s.left(k % 41);
}

QString dataDaLinha(int k, int ultima)
{
    return k == ultima ? u"fim"_s : u"2021-01-%1"_s.arg(1 + k % 28, 2, 10, QChar(u'0'));
}

// Every row of the packet read from tmpCrescer holds what acrescentarLinhas wrote.
void conferirLinhas(const TDataPacket& p, int linhas, int ultima)
{
    ASSERT_EQ(p.RecordCount(), linhas);
    for (int r = 0; r < linhas; ++r) {
        SCOPED_TRACE(r);
        const int k = p.AsInteger(r, u"k"_s);
        ASSERT_EQ(k, r + 1);
        const std::optional<QString> t = textoDaLinha(k);
        if (!t) {
            ASSERT_TRUE(p.IsNull(r, u"t"_s));
        } else {
            ASSERT_FALSE(p.IsNull(r, u"t"_s));
            ASSERT_EQ(p.AsString(r, u"t"_s), *t);
        }
        const QVariant d = p.Value(r, u"d"_s);
        if (d.typeId() == QMetaType::QDate)
            ASSERT_EQ(d.toDate().toString(Qt::ISODate), dataDaLinha(k, ultima));
        else
            ASSERT_EQ(d.toString(), dataDaLinha(k, ultima));
        if (k % 13 == 0)
            ASSERT_TRUE(p.IsNull(r, u"n"_s));
        else
            ASSERT_EQ(p.AsInteger(r, u"n"_s), k * 3);
        ASSERT_EQ(p.AsFloat(r, u"r"_s), k * 0.5);
    }
}
} // namespace

// Every type comes back normalised, whatever the backend handed out (SQLite gives dates as text).
TEST_F(Pacote, EveryFieldTypeComesBackNormalisedFromTheBackend)
{
    criarTabelaDeTipos(Conexao());
    auto q = TdmPrincipal::GetDataSet(u"select i, g, f, n, b, t, d, h, dh from tmpTipos order by i desc"_s);
    const TDataPacket p = TDataPacket::DaConsulta(*q);
    ASSERT_EQ(p.RecordCount(), 2);
    // A row with values first on both backends (PostgreSQL sorts nulls first when descending).
    const int cheia = p.Value(0, 0).isNull() ? 1 : 0;
    struct Caso
    {
        const char16_t* Campo;
        TFieldType Tipo;
        QVariant Valor;
    } casos[] = {
        {u"i", ftInteger, 7},
        {u"g", ftLargeint, qlonglong(5000000000)},
        {u"f", ftFloat, 1.5},
        {u"n", ftFloat, 1234.56},
        // SQLite keeps a declared BOOLEAN as such; its value is 1.
        {u"b", ftBoolean, true},
        {u"t", ftString, u"A&B"_s},
        {u"d", ftDate, QDate(2021, 4, 20)},
        {u"h", ftTime, QTime(14, 3, 7)},
        {u"dh", ftDateTime, QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7, 250))},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf16(c.Campo);
        SCOPED_TRACE(nome.toStdString());
        const int i = p.IndiceDoCampo(nome.toUpper());
        EXPECT_EQ(p.Field(i).DataType, c.Tipo);
        EXPECT_EQ(p.Value(cheia, i), c.Valor);
        EXPECT_EQ(p.Value(cheia, i).typeId(), c.Valor.typeId());
        EXPECT_TRUE(p.Value(1 - cheia, i).isNull());
        EXPECT_FALSE(p.Value(1 - cheia, i).isValid()) << "a null is a QVariant of no type";
    }

    // Round trip through a client dataset: the packet comes back unchanged.
    TClientDataSet cds;
    cds.SetData(p);
    const TDataPacket volta = cds.Data();
    ASSERT_EQ(volta.FieldCount(), p.FieldCount());
    for (int r = 0; r < p.RecordCount(); ++r)
        for (int c = 0; c < p.FieldCount(); ++c)
            EXPECT_EQ(volta.Value(r, c), p.Value(r, c));
    cds.SetRecNo(cheia + 1);
    EXPECT_EQ(cds.FieldByName(u"DH"_s).AsDateTime(), QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7, 250)));
}

// A SQLite text column is a date only when every value reads as one; the schema's
// timestamp columns (written by the database itself) come back as date-times.
TEST_F(Pacote, TextColumnIsADateOnlyWhenEveryValueIsOne)
{
    TQuery(Conexao(), u"create table tmpTextos (a VARCHAR(20), b VARCHAR(20))"_s).ExecSQL();
    TQuery(Conexao(), u"insert into tmpTextos values ('2021-04-20', '2021-04-20')"_s).ExecSQL();
    TQuery(Conexao(), u"insert into tmpTextos values ('2021-05-01', 'lote 2021')"_s).ExecSQL();
    auto q = TdmPrincipal::GetDataSet(u"select a, b from tmpTextos"_s);
    const TDataPacket p = TDataPacket::DaConsulta(*q);
    const TFieldType esperado = BackendDoTeste() == TBackend::SQLite ? ftDate : ftString;
    EXPECT_EQ(p.Field(0).DataType, esperado);
    EXPECT_EQ(p.Field(1).DataType, ftString);
    EXPECT_EQ(p.Value(1, 1), u"lote 2021"_s);

    TQuery(Conexao(), u"insert into tbLogWMSEntrada (descricao, usuario_id) values ('x', 1)"_s).ExecSQL();
    auto log = TdmPrincipal::GetDataSet(u"select data_hora, descricao from tbLogWMSEntrada"_s);
    const TDataPacket pl = TDataPacket::DaConsulta(*log);
    EXPECT_EQ(pl.Field(0).Name, u"data_hora"_s);
    EXPECT_EQ(pl.Field(0).DataType, ftDateTime);
    EXPECT_EQ(pl.Value(0, 0).typeId(), QMetaType::QDateTime);
}

TEST_F(Pacote, EmptyResultKeepsItsFields)
{
    auto q = TdmPrincipal::GetDataSet(u"select cdProduto, nmProduto from tbProduto where 1 = 0"_s);
    const TDataPacket p = TDataPacket::DaConsulta(*q);
    EXPECT_EQ(p.RecordCount(), 0);
    ASSERT_EQ(p.FieldCount(), 2);
    EXPECT_EQ(p.Field(0).Name, u"cdProduto"_s);
    EXPECT_EQ(p.FieldIndex(u"NMPRODUTO"_s), 1);
    EXPECT_EQ(p.FieldIndex(u"nada"_s), -1);
    try {
        p.IndiceDoCampo(u"nada"_s);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"nada"_s));
    }
}

// A statement run again is read into arrays sized from its last run: a run with far more
// rows than the last one, with far fewer and with none read every value as a first run does,
// texts empty, null and of every length included, and a date column that turns out to be text
// at its last row.
TEST_F(Pacote, StatementRunAgainWithMoreOrFewerRowsReadsEveryValue)
{
    TQuery(Conexao(), u"create table tmpCrescer (k INTEGER, t VARCHAR(60), d VARCHAR(20), n INTEGER, "
                      u"r DOUBLE PRECISION)"_s)
        .ExecSQL();
    const QString sql = u"select k, t, d, n, r from tmpCrescer order by k"_s;
    TQuery q(Conexao(), sql);

    acrescentarLinhas(Conexao(), 1, 100, 100);
    q.Open();
    conferirLinhas(TDataPacket::DaConsulta(q), 100, 100);
    q.Close();
    const TFieldType data = BackendDoTeste() == TBackend::SQLite ? ftDate : ftString;

    // Fifty times the rows of the last run: the arrays grow past the room they were given.
    // Row 100 was the last row; now a date as the others.
    TQuery(Conexao(), u"update tmpCrescer set d = '"_s + dataDaLinha(100, 0) + u"' where k = 100"_s)
        .ExecSQL();
    acrescentarLinhas(Conexao(), 101, 5000, 5000);
    q.Open();
    {
        const TDataPacket p = TDataPacket::DaConsulta(q);
        conferirLinhas(p, 5000, 5000);
        EXPECT_EQ(p.Field(2).DataType, ftString);
    }
    q.Close();

    // The same again: room for all of them at once.
    q.Open();
    conferirLinhas(TDataPacket::DaConsulta(q), 5000, 5000);
    q.Close();

    // Far fewer rows than the room given: the packet holds them and little more.
    TQuery(Conexao(), u"delete from tmpCrescer where k > 30"_s).ExecSQL();
    q.Open();
    {
        const TDataPacket p = TDataPacket::DaConsulta(q);
        conferirLinhas(p, 30, 0);
        EXPECT_EQ(p.Field(2).DataType, data);
        EXPECT_LT(p.Bytes(), 128 * 1024) << "room for 5000 rows left in a packet of 30";
    }
    q.Close();

    // None at all, then the rows back.
    TQuery(Conexao(), u"delete from tmpCrescer"_s).ExecSQL();
    q.Open();
    {
        const TDataPacket p = TDataPacket::DaConsulta(q);
        EXPECT_EQ(p.RecordCount(), 0);
        EXPECT_EQ(p.FieldCount(), 5);
    }
    q.Close();
    acrescentarLinhas(Conexao(), 1, 700, 700);
    q.Open();
    conferirLinhas(TDataPacket::DaConsulta(q), 700, 700);
}
