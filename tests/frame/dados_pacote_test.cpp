#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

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
