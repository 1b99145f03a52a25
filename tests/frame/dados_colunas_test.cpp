// What typed column storage can get wrong: nulls of every type (also past the first word of
// the null bitmap and after rows move), date-times on the days the clock changes, texts that
// are not UTF-8, integers past 2^53, edits of packets that share their columns, and filters
// tested a column at a time.
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uFiltroDataSet.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <ctime>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace wmstest;

using Colunas = BancoTeste;

namespace {
TDataPacket lerConsulta(const QString& sql)
{
    auto q = TdmPrincipal::GetDataSet(sql);
    return TDataPacket::DaConsulta(*q);
}

// The local zone of the process for the life of the object.
class TFusoDoTeste
{
public:
    explicit TFusoDoTeste(const char* zona) : FAnterior(qgetenv("TZ"))
    {
        qputenv("TZ", zona);
        ::tzset();
    }
    ~TFusoDoTeste()
    {
        if (FAnterior.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", FAnterior);
        ::tzset();
    }

private:
    QByteArray FAnterior;
};
} // namespace

// Nulls in every type, on rows on both sides of the 64-row words of the bitmap, from the
// database and after rows are inserted and removed in memory.
TEST_F(Colunas, NullsOfEveryTypeStayOnTheirRows)
{
    TQuery(Conexao(),
           u"create table tmpNulos (k INTEGER, i INTEGER, g BIGINT, f DOUBLE PRECISION, b BOOLEAN, "
           u"t VARCHAR(20), d DATE, h TIME, dh TIMESTAMP)"_s)
        .ExecSQL();
    TQuery ins(Conexao(), u"insert into tmpNulos values (:k, :i, :g, :f, (:b = 1), :t, :d, :h, :dh)"_s);
    const int linhas = 150;
    auto nulo = [](int k, int c) { return (k + c) % 3 == 0 || k == 64 || k == 127; };
    auto valor = [](int k, int c) -> QVariant {
        switch (c) {
        case 0:
            return k;
        case 1:
            return qlonglong(5000000000) + k;
        case 2:
            return k + 0.5;
        case 3:
            return k % 2 == 0;
        case 4:
            return u"t%1"_s.arg(k);
        case 5:
            return QDate(2021, 1, 1).addDays(k);
        case 6:
            return QTime(10, 0).addSecs(k);
        default:
            return QDateTime(QDate(2021, 1, 1), QTime(8, 0)).addSecs(k * 61);
        }
    };
    for (int k = 0; k < linhas; ++k) {
        QVariantList v{k};
        for (int c = 0; c < 8; ++c)
            v << (nulo(k, c) ? QVariant() : valor(k, c));
        ins.SetParams(v);
        ins.ExecSQL();
    }
    TDataPacket p = lerConsulta(u"select k, i, g, f, b, t, d, h, dh from tmpNulos order by k"_s);
    ASSERT_EQ(p.RecordCount(), linhas);
    const TFieldType tipos[] = {ftInteger, ftLargeint, ftFloat, ftBoolean,
                                ftString,  ftDate,     ftTime,  ftDateTime};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(p.Field(c + 1).DataType, tipos[c]) << p.Field(c + 1).Name.toStdString();
    auto conferir = [&](const TDataPacket& x, const QList<int>& chaves) {
        ASSERT_EQ(x.RecordCount(), chaves.size());
        for (int r = 0; r < x.RecordCount(); ++r) {
            const int k = chaves[r];
            ASSERT_EQ(x.Value(r, 0).toInt(), k);
            for (int c = 0; c < 8; ++c) {
                SCOPED_TRACE(u"linha %1 campo %2"_s.arg(k).arg(c).toStdString());
                if (nulo(k, c)) {
                    EXPECT_FALSE(x.Value(r, c + 1).isValid());
                } else {
                    EXPECT_EQ(x.Value(r, c + 1), valor(k, c));
                }
            }
        }
    };
    QList<int> chaves;
    for (int k = 0; k < linhas; ++k)
        chaves << k;
    conferir(p, chaves);

    // Rows moved across the words of the bitmap keep their nulls.
    const QVariantList ultima = p.Row(linhas - 1);
    p.RemoveRow(linhas - 1);
    p.InsertRow(0, ultima);
    p.RemoveRow(65);
    chaves.removeLast();
    chaves.prepend(linhas - 1);
    chaves.removeAt(65);
    conferir(p, chaves);
    p.SetValue(10, 5, QVariant());
    EXPECT_TRUE(p.IsNull(10, u"t"_s));
    p.SetValue(10, 5, u"de novo"_s);
    EXPECT_EQ(p.AsString(10, u"t"_s), u"de novo"_s);
}

// A date-time keeps its instant on the days the clock jumps forward and back, and sorts
// as the instants do.
TEST_F(Colunas, DateTimesAcrossADaylightSavingChange)
{
    TFusoDoTeste fuso("Europe/Berlin");
    const QList<QDateTime> horas = {
        QDateTime(QDate(2021, 3, 28), QTime(1, 30)),        QDateTime(QDate(2021, 3, 28), QTime(3, 30)),
        QDateTime(QDate(2021, 3, 27), QTime(23, 59, 59)),   QDateTime(QDate(2021, 10, 31), QTime(2, 30)),
        QDateTime(QDate(2021, 10, 31), QTime(1, 59, 59)),   QDateTime(QDate(2021, 10, 31), QTime(3, 0)),
        QDateTime(QDate(2021, 7, 1), QTime(12, 0, 0, 500)),
    };
    ASSERT_NE(horas[0].offsetFromUtc(), horas[1].offsetFromUtc()) << "a zona do teste não muda de horário";
    TQuery(Conexao(), u"create table tmpHoras (k INTEGER, dh TIMESTAMP)"_s).ExecSQL();
    TQuery ins(Conexao(), u"insert into tmpHoras values (:k, :dh)"_s);
    for (int k = 0; k < horas.size(); ++k) {
        ins.SetParams({k, horas[k]});
        ins.ExecSQL();
    }
    const TDataPacket p = lerConsulta(u"select k, dh from tmpHoras order by k"_s);
    ASSERT_EQ(p.Field(1).DataType, ftDateTime);
    for (int k = 0; k < horas.size(); ++k) {
        EXPECT_EQ(p.AsDateTime(k, u"dh"_s), horas[k]) << k;
        EXPECT_EQ(p.AsDateTime(k, u"dh"_s).toString(u"yyyy-MM-dd HH:mm:ss"_s),
                  horas[k].toString(u"yyyy-MM-dd HH:mm:ss"_s));
    }

    TClientDataSet cds;
    cds.SetData(p);
    cds.setIndexFieldNames(u"dh"_s);
    QList<QDateTime> ordenadas = horas;
    std::stable_sort(ordenadas.begin(), ordenadas.end());
    QList<QDateTime> lidas;
    for (cds.First(); !cds.Eof(); cds.Next())
        lidas << cds.FieldByName(u"dh"_s).AsDateTime();
    EXPECT_EQ(lidas, ordenadas);
}

// SQLite stores whatever bytes it is given; a text that is not UTF-8 comes back with
// replacement characters and sorts and filters like any other.
TEST_F(Colunas, TextThatIsNotUtf8FromSQLite)
{
    if (BackendDoTeste() != TBackend::SQLite)
        GTEST_SKIP() << "PostgreSQL recusa bytes inválidos na codificação do banco";
    TQuery(Conexao(), u"create table tmpBytes (k INTEGER, t VARCHAR(20))"_s).ExecSQL();
    TQuery(Conexao(), u"insert into tmpBytes values (1, cast(X'41FF42' as text)), (2, 'abc'), "
                      u"(3, cast(X'C3' as text)), (4, cast(X'E282' as text) || 'z')"_s)
        .ExecSQL();
    const TDataPacket p = lerConsulta(u"select k, t from tmpBytes order by k"_s);
    ASSERT_EQ(p.Field(1).DataType, ftString);
    EXPECT_EQ(p.AsString(0, u"t"_s), u"A\uFFFDB"_s);
    EXPECT_EQ(p.AsString(1, u"t"_s), u"abc"_s);
    EXPECT_EQ(p.AsString(2, u"t"_s), u"\uFFFD"_s);
    EXPECT_TRUE(p.AsString(3, u"t"_s).endsWith(u'z'));
    EXPECT_TRUE(p.AsString(3, u"t"_s).startsWith(u'\uFFFD'));

    TClientDataSet cds;
    cds.SetData(p);
    cds.setIndexFieldNames(u"t"_s);
    cds.setFilter(u"t like '%B'"_s);
    cds.setFiltered(true);
    ASSERT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(cds.FieldByName(u"k"_s).AsInteger(), 1);
}

// 64-bit integers keep every digit (a double would not) and sort by their exact value.
TEST_F(Colunas, LargeIntegersPastTwoToTheFiftyThird)
{
    TQuery(Conexao(), u"create table tmpGrandes (k INTEGER, g BIGINT)"_s).ExecSQL();
    const qlonglong base = qlonglong(1) << 53;
    TQuery ins(Conexao(), u"insert into tmpGrandes values (:k, :g)"_s);
    const QList<qlonglong> valores = {base + 1, base, std::numeric_limits<qlonglong>::max(),
                                      std::numeric_limits<qlonglong>::min(), base + 3};
    for (int k = 0; k < valores.size(); ++k) {
        ins.SetParams({k, valores[k]});
        ins.ExecSQL();
    }
    const TDataPacket p = lerConsulta(u"select k, g from tmpGrandes order by k"_s);
    ASSERT_EQ(p.Field(1).DataType, ftLargeint);
    for (int k = 0; k < valores.size(); ++k) {
        EXPECT_EQ(p.AsLargeInt(k, u"g"_s), valores[k]);
        EXPECT_EQ(p.Value(k, 1).typeId(), QMetaType::LongLong);
    }
    TClientDataSet cds;
    cds.SetData(p);
    cds.setIndexFieldNames(u"g"_s);
    QList<qlonglong> lidos;
    for (cds.First(); !cds.Eof(); cds.Next())
        lidos << cds.FieldByName(u"g"_s).AsLargeInt();
    QList<qlonglong> ordenados = valores;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(lidos, ordenados);
    cds.setFilter(u"g = 9007199254740993"_s);
    cds.setFiltered(true);
    ASSERT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(cds.FieldByName(u"k"_s).AsInteger(), 0);
}

namespace {
TDataPacket pacoteDeTipos()
{
    TDataPacket p({{u"i"_s, ftInteger},
                   {u"t"_s, ftString},
                   {u"f"_s, ftFloat},
                   {u"d"_s, ftDate},
                   {u"dh"_s, ftDateTime}});
    for (int k = 0; k < 100; ++k)
        p.AppendRow({k, u"nome %1"_s.arg(k), k * 1.5, QDate(2024, 1, 1).addDays(k),
                     QDateTime(QDate(2024, 1, 1), QTime(9, 0)).addSecs(k)});
    return p;
}
} // namespace

// An edit of a packet that shares its columns leaves the other copy as it was, whether the
// edit goes through the packet or a client dataset.
TEST(ColunasCompartilhadas, EditOfASharedPacketLeavesTheOtherCopyUnchanged)
{
    const TDataPacket original = pacoteDeTipos();
    const TDataPacket intacto = pacoteDeTipos();
    auto igual = [](const TDataPacket& a, const TDataPacket& b) {
        for (int r = 0; r < a.RecordCount(); ++r)
            for (int c = 0; c < a.FieldCount(); ++c)
                if (a.Value(r, c) != b.Value(r, c))
                    return false;
        return a.RecordCount() == b.RecordCount();
    };

    TDataPacket copia = original;
    copia.SetValue(5, u"t"_s, u"trocado"_s);
    copia.SetValue(6, u"dh"_s, QVariant());
    copia.RemoveRow(0);
    EXPECT_TRUE(igual(original, intacto));
    EXPECT_EQ(copia.AsString(4, u"t"_s), u"trocado"_s);
    EXPECT_TRUE(copia.IsNull(5, u"dh"_s));

    TClientDataSet cds;
    cds.SetData(original);
    cds.SetRecNo(3);
    cds.Edit();
    cds.FieldByName(u"f"_s).setAsFloat(-1);
    cds.FieldByName(u"t"_s).setAsString(u"editado"_s);
    cds.Post();
    cds.Append();
    cds.FieldByName(u"i"_s).setAsInteger(500);
    cds.Post();
    EXPECT_TRUE(igual(original, intacto));
    const TDataPacket dados = cds.Data();
    EXPECT_DOUBLE_EQ(dados.AsFloat(2, u"f"_s), -1);
    EXPECT_EQ(dados.AsString(2, u"t"_s), u"editado"_s);
    EXPECT_EQ(dados.RecordCount(), 101);

    // The dataset's packet handed out is itself a copy: editing it leaves the dataset alone.
    TDataPacket fora = cds.Data();
    fora.SetValue(2, u"i"_s, 999);
    EXPECT_EQ(cds.Data().AsInteger(2, u"i"_s), 2);
}

// Hostile texts and values: long fractions, huge numbers and out-of-range doubles are
// refused or read without overflow.
TEST(ColunasLeitura, HostileTextsAndNumbers)
{
    EXPECT_EQ(TDataPacket::LerHora(u"12:00:00.99999999999999999999999"_s), QTime(12, 0, 0, 999));
    EXPECT_FALSE(TDataPacket::LerHora(u"12:00:00.12x4567890123"_s).isValid());
    EXPECT_FALSE(TDataPacket::LerHora(u"99:99:99"_s).isValid());
    EXPECT_FALSE(TDataPacket::LerData(u"2021-02-30"_s).isValid());
    EXPECT_FALSE(TDataPacket::LerDataHora(u"2021-01-01 10:00:00.5Z"_s).isValid());
    EXPECT_EQ(TDataPacket::LerDataHora(u"2021-01-01T10:00:00.5"_s),
              QDateTime(QDate(2021, 1, 1), QTime(10, 0, 0, 500)));
    const TFieldDef inteiro(u"n"_s, ftInteger), largo(u"g"_s, ftLargeint);
    for (const QVariant& v : {QVariant(1e300), QVariant(-1e300), QVariant(std::nan("")), QVariant(1.5),
                              QVariant(u"99999999999999999999999"_s), QVariant(qlonglong(1) << 40)}) {
        EXPECT_THROW(TDataPacket::Converter(inteiro, v), Exception) << v.toString().toStdString();
    }
    EXPECT_THROW(TDataPacket::Converter(largo, 9.3e18), Exception);
    EXPECT_EQ(TDataPacket::Converter(largo, 9.2e18).toLongLong(), qlonglong(9.2e18));
}

// The filter tested on a whole packet at once (typed loops) keeps exactly the rows it
// accepts one by one, for each kind of comparison, with nulls and without case.
TEST(ColunasFiltro, WholePacketAgreesWithRowByRow)
{
    TDataPacket p(
        {{u"i"_s, ftInteger}, {u"t"_s, ftString}, {u"f"_s, ftFloat}, {u"d"_s, ftDate}, {u"b"_s, ftBoolean}});
    const QStringList nomes = {u"Ágata"_s, u"abc"_s, u"ABC Ltda"_s, u"xabcx"_s, u"O'Brien"_s, u"zé"_s};
    for (int k = 0; k < 200; ++k)
        p.AppendRow({k % 7 == 0 ? QVariant() : QVariant(k % 10),
                     k % 11 == 0 ? QVariant() : QVariant(nomes[k % 6]),
                     k % 13 == 0 ? QVariant() : QVariant(k * 0.5 - 20), QDate(2024, 1, 1).addDays(k % 30),
                     k % 3 == 0});
    const QStringList expressoes = {
        u"i <> 2 and (t like '%bc%' or f > 10)"_s,
        u"i = 3 or i = 4 or i >= 8"_s,
        u"not (i < 5) and t = 'abc'"_s,
        u"t like 'AB%' or t like '%x'"_s,
        u"t <> 'zé' and f <= 0"_s,
        u"i in (1, 2, 9) and not (b = true)"_s,
        u"d >= '2024-01-10' and d < '2024-01-20'"_s,
        u"i is null or t is not null and f is null"_s,
        u"t > 'abc'"_s,
        u"t like '%' and i = null"_s,
        u"f in (0, 1.5, -20) or t not like '%a%'"_s,
    };
    for (const bool semCaixa : {false, true}) {
        for (const QString& e : expressoes) {
            SCOPED_TRACE(e.toStdString() + (semCaixa ? " (sem caixa)" : ""));
            const TFiltroDataSet f(e, p, semCaixa);
            std::vector<int> linhas(size_t(p.RecordCount()));
            std::iota(linhas.begin(), linhas.end(), 0);
            f.Filtrar(p, linhas);
            std::vector<int> uma;
            for (int r = 0; r < p.RecordCount(); ++r)
                if (f.Aceita(p, r))
                    uma.push_back(r);
            EXPECT_EQ(linhas, uma);
        }
    }
    // Without case, a pattern in capitals finds the text in small letters.
    const TFiltroDataSet f(u"t like '%ABC%'"_s, p, true);
    EXPECT_TRUE(f.Aceita(p, 1));
    EXPECT_TRUE(f.Aceita(p, 3));
}

// Nesting deep enough to exhaust the stack is refused with a message; long chains of
// and/or are not nesting and are read.
TEST(ColunasFiltro, DeepNestingIsRefusedLongChainsAreNot)
{
    const TDataPacket p({{u"i"_s, ftInteger}});
    const QStringList aninhadas = {QString(QString(100000, u'(') + u"i = 1"_s + QString(100000, u')')),
                                   QString(QString(201, u'(') + u"i = 1"_s + QString(201, u')')),
                                   QString(u"not "_s.repeated(50000) + u"i = 1"_s)};
    for (const QString& aninhada : aninhadas) {
        try {
            TFiltroDataSet f(aninhada, p);
            FAIL() << "aceitou " << aninhada.left(20).toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(u"aninhamento excessivo"_s)) << e.Message().toStdString();
        }
    }
    EXPECT_NO_THROW(TFiltroDataSet(QString(QString(200, u'(') + u"i = 1"_s + QString(200, u')')), p));
    QStringList termos;
    for (int k = 0; k < 100000; ++k)
        termos << u"i = %1"_s.arg(k);
    TDataPacket q = p;
    q.AppendRow({99999});
    q.AppendRow({-1});
    const TFiltroDataSet cadeia(termos.join(u" or "_s), q);
    EXPECT_TRUE(cadeia.Aceita(q, 0));
    EXPECT_FALSE(cadeia.Aceita(q, 1));
}
