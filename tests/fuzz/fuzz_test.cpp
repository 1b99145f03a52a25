// Bounded fuzzing of the readers of outside input: the data-link line, INI files, client
// filter expressions, report layouts, Format and the date and number routines. Each test
// feeds random and mutated inputs from a fixed seed, so a run is repeatable; a reader may
// refuse an input only with an Exception, never crash, hang or touch memory it does not own
// (the sanitizer build checks that).
//
// CI runs a few thousand inputs per reader. For a longer hunt:
//   WMS_FUZZ_ITERACOES=<inputs per reader, multiplied by the reader's weight>
//   WMS_FUZZ_SEMENTE=<seed>   (any number; a failure names the seed and the input number)
#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uLinhaDataLink.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uFiltroDataSet.h"
#include "frame/report/uTLeitorLayout.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTCaminhao.h"
#include "support/uGeradorFuzz.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using wmstest::Gerador;
using wmstest::Iteracoes;
using wmstest::Semente;

// Keeps at most the first 400 UTF-16 units and writes control characters as a backslash, an x and
// their hexadecimal value, so a failure message stays on one line. A tab becomes \x9 and U+001D
// becomes \x1d; printable text passes through unchanged.
QString Imprimivel(const QString& texto)
{
    QString s;
    for (const QChar c : texto.left(400))
        s += c.unicode() < 0x20 || c.unicode() == 0x7F ? u"\\x"_s + QString::number(c.unicode(), 16)
                                                       : QString(c);
    return s;
}

// Runs the reader on the input; anything but an Exception fails the test.
void SoExcecao(const QString& entrada, int i, const std::function<void()>& ler)
{
    // The Exception handler must stay ahead of the std::exception one: were Exception derived from
    // it, the order decides whether a refusal counts as normal or as a failure.
    try {
        ler();
    } catch (const Exception& e) {
        // A refusal counts as proper only if it carries a message that is not blank.
        EXPECT_FALSE(e.Message().trimmed().isEmpty()) << "input " << i;
    } catch (const std::exception& e) {
        // ADD_FAILURE records the failure without leaving the test, so the caller's loop goes on
        // to the next input.
        ADD_FAILURE() << "seed " << Semente() << ", input " << i << ": " << e.what() << " for \""
                      << Imprimivel(entrada).toStdString() << '"';
    }
}

// QByteArray(p) reads up to the first zero byte, so a word with an embedded NUL would be cut
// there. Other bytes, even ones that are not valid UTF-8, are kept as they are.
QList<QByteArray> Palavras(std::initializer_list<const char*> palavras)
{
    QList<QByteArray> l;
    for (const char* p : palavras)
        l << QByteArray(p);
    return l;
}
} // namespace

// ---------------------------------------------------------------- data-link line

TEST(FuzzDataLink, AnyValuesReadBackAsWritten)
{
    Gerador g(1);
    // The pieces are mostly what has a meaning in the line itself: separators, both quote
    // characters, spaces and key names. A value such as ;Password=" must come back as data and not
    // start a new key. The emoji takes two UTF-16 units, so it also shows up any splitting of a
    // pair.
    const QList<QString> pedacos = {u"a"_s,  u"Z"_s,  u" "_s,         u"\t"_s,      u";"_s,
                                    u"="_s,  u"\""_s, u"'"_s,         u"Persist"_s, u"Data Source"_s,
                                    u"ç"_s,  u"😀"_s,  u"Password="_s, u"User ID"_s, u"Initial Catalog="_s,
                                    u"\\"_s, u"["_s,  u"(local)"_s,   u"\x1D"_s,    u"0"_s};
    // Joins from 0 to 11 random pieces; zero pieces gives an empty value, which has to survive the
    // round trip too.
    const auto valor = [&] {
        QString v;
        const int n = g.Ate(12);
        for (int k = 0; k < n; ++k)
            v += g.Um(pedacos);
        return v;
    };
    const int n = Iteracoes(3000);
    for (int i = 0; i < n; ++i) {
        // The provider stays fixed and is not compared below; the other four values are random.
        // When the data source comes out as exactly (local), it is turned into (local)x so that
        // the comparison still holds.
        TLinhaDataLink::TValores v{u"PostgreSQL"_s, valor(), valor(), valor(), valor()};
        // The one value the program changes on reading.
        if (v.DataSource == u"(local)"_s)
            v.DataSource += u'x';
        // Montar writes the line and Cortar splits it again, so the two are checked against each
        // other: a change to the quoting in one needs the matching change in the other.
        const TLinhaDataLink::TValores lido = TLinhaDataLink::Cortar(TLinhaDataLink::Montar(v));
        ASSERT_EQ(lido.Password, v.Password) << "input " << i;
        ASSERT_EQ(lido.UserId, v.UserId) << "input " << i;
        ASSERT_EQ(lido.InitialCatalog, v.InitialCatalog) << "input " << i;
        ASSERT_EQ(lido.DataSource, v.DataSource) << "input " << i;
    }
}

// Starts from a well-formed line and damages it, so most of the structure tends to remain and the
// readers get past their first checks. There is no expected value here, only the demand that a
// refusal be an Exception with a message.
TEST(FuzzDataLink, MutatedLinesAreReadOrRefused)
{
    Gerador g(2);
    // The password holds a semicolon inside quotes, so damage to a quote changes where the values
    // end.
    const QByteArray boa = "SQLOLEDB.1;Password=\"p;w\";Persist Security Info=True;User ID=sa;Initial "
                           "Catalog=WMS;Data Source=(local)";
    const QList<QByteArray> dicionario = Palavras(
        {";", "=", "\"", "'", "Password=", "Data Source=", "Persist", "\"\"", "''", " ", ";;", "=="});
    const int n = Iteracoes(3000);
    for (int i = 0; i < n; ++i) {
        // Mutation works on bytes and may break a multi-byte character; fromUtf8 turns invalid
        // sequences into the replacement character, so the reader still gets a proper QString.
        const QString linha = QString::fromUtf8(g.Mutar(boa, dicionario));
        SoExcecao(linha, i, [&] {
            (void)TLinhaDataLink::Ler(linha);
            (void)TLinhaDataLink::Cortar(linha);
        });
    }
}

// ---------------------------------------------------------------- INI files

TEST(FuzzIniFile, MutatedFilesAreReadAndAWrittenKeyReadsBack)
{
    Gerador g(3);
    // The directory and the file in it are removed when this object goes out of scope, so it must
    // outlive the loop.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"RuvoWMS.ini"_s);
    const QByteArray utf8 = "[Log]\r\nLevel=DEBUG\r\n\r\n[ESTACAO]\r\nImpressora=2\r\nPorta=LPT1\r\n";
    // Builds the UTF-16 sample by hand: the byte order mark FF FE, then for each character the low
    // byte before the high one. The bracket [ (0x5B) is stored as 5B 00.
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : u"[oledb]\r\n; comment\r\nProvider=SQLite;Password=;Data Source=wms.db\r\n"_s) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    const QList<QByteArray> dicionario =
        Palavras({"[", "]", "=", "\r\n", "\n", "\r", "[ESTACAO]", "Porta=", "\xEF\xBB\xBF", "\xFF\xFE",
                  "\xFE\xFF", "Level", ";", " "});
    const int n = Iteracoes(1500);
    for (int i = 0; i < n; ++i) {
        const QByteArray dados = g.Mutar(g.Chance(50) ? utf8 : utf16, dicionario);
        {
            // The inner block closes the file, and so flushes it, before TIniFile opens the same
            // path. Truncate drops the previous round's content; without it a shorter input would
            // keep the tail of a longer one.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(dados);
        }
        TIniFile ini(arquivo);
        // Unlike the other mutation tests, this one does not go through SoExcecao: a damaged file
        // has to load, and an exception from any of these calls fails the test.
        ASSERT_TRUE(ini.Carregado());
        (void)ini.ReadString(u"Log"_s, u"Level"_s, u"INFO"_s);
        (void)ini.ReadInteger(u"ESTACAO"_s, u"Impressora"_s, 0);
        (void)ini.ValueExists(u"oledb"_s, u"Provider"_s);
        // The round number makes the value differ from the one written before, so a stale read
        // cannot pass. In round 7 it is COM7 or, with the suffix, COM7 =; [x], which puts the
        // file's own separators inside a value.
        const QString valor = u"COM"_s + QString::number(i) + (g.Chance(30) ? u" =; [x]"_s : QString());
        ASSERT_TRUE(ini.WriteString(u"ESTACAO"_s, u"Porta"_s, valor));
        // A second TIniFile reads the file afresh, so the value must have reached the disk and not
        // just the memory of ini. The lower-case section and key also check that names match
        // without regard to case, even after the damage.
        EXPECT_EQ(TIniFile(arquivo).ReadString(u"estacao"_s, u"porta"_s), valor)
            << "seed " << Semente() << ", input " << i;
    }
}

// ---------------------------------------------------------------- filter expressions

namespace {
// Three rows shared by the filter tests: one with all fields filled, one mostly null, and one with
// awkward values. The field names and types must stay in step with the expressions that
// ExpressaoValida writes, or well-formed text would be refused.
TDataPacket PacoteDoFiltro()
{
    TDataPacket p({{u"cdStatus"_s, ftInteger},
                   {u"nmCliente"_s, ftString, 60},
                   {u"Ativo"_s, ftInteger},
                   {u"vlTotal"_s, ftFloat},
                   {u"dtEntrada"_s, ftDateTime},
                   {u"Nome Longo"_s, ftString, 20},
                   {u"Rastrear"_s, ftBoolean}});
    p.AppendRow({1, u"ABC Ltda"_s, 1, 10.5, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), u"x"_s, true});
    p.AppendRow({2, QVariant(), 0, QVariant(), QVariant(), QVariant(), false});
    // The name holds a quote and the two LIKE wildcards as plain data. The last two fields set an
    // empty string beside a null, which are different values.
    p.AppendRow({3, u"O'Brien %_"_s, 1, -1e300, QDateTime(QDate(1900, 1, 1), QTime()), u""_s, QVariant()});
    return p;
}

// A well-typed expression of the documented grammar, up to the given depth.
QString ExpressaoValida(Gerador& g, int profundidade)
{
    // The depth falls by one at each level and reaches zero, which ends the recursion. Starting
    // from 4, an expression has at most 16 simple comparisons, as each level can double them.
    if (profundidade > 0 && g.Chance(45)) {
        const QString a = ExpressaoValida(g, profundidade - 1);
        switch (g.Ate(3)) {
        case 0:
            return u"("_s + a + u") and ("_s + ExpressaoValida(g, profundidade - 1) + u')';
        case 1:
            // OR is the one connective written without parentheses around its operands, so text
            // such as (x) and (y) OR z also exercises the precedence between the operators.
            return a + u" OR "_s + ExpressaoValida(g, profundidade - 1);
        default:
            return u"not ("_s + a + u')';
        }
    }
    static const QList<QString> ops = {u"="_s, u"<>"_s, u"!="_s, u"<"_s, u">"_s, u"<="_s, u">="_s};
    switch (g.Ate(7)) {
    case 0:
        // The remainder is 0 to 1999, giving values from -1000 to 999. The cast comes before the
        // subtraction so that the result can be negative whatever type Bruto returns.
        return u"cdStatus "_s + g.Um(ops) + u' ' + QString::number(static_cast<int>(g.Bruto() % 2000) - 1000);
    case 1:
        // The doubled quote stands for a single one inside the literal, so the text compared is
        // A'B.
        return u"nmCliente "_s + g.Um(ops) + u" 'A''B'"_s;
    case 2:
        // Nome Longo needs the brackets because of its space. The pattern's middle may be a
        // wildcard, an escaped quote or nothing, so %% and %%% occur as well.
        return (g.Chance(50) ? u"nmCliente"_s : u"[Nome Longo]"_s) +
               (g.Chance(50) ? u" like "_s : u" NOT LIKE "_s) + u"'%"_s +
               g.Um(QList<QString>{u"a"_s, u"_"_s, u"%"_s, u"''"_s, QString()}) + u"%'"_s;
    case 3:
        return g.Um(QList<QString>{u"vlTotal"_s, u"dtEntrada"_s, u"nmCliente"_s, u"Rastrear"_s}) +
               (g.Chance(50) ? u" is null"_s : u" IS NOT NULL"_s);
    case 4:
        // The last item is 0 to 8 and may repeat the 0 or 1 already in the list; duplicates must
        // be accepted.
        return u"Ativo in (0, 1, "_s + QString::number(g.Ate(9)) + u')';
    case 5:
        return u"vlTotal "_s + g.Um(ops) + u" 10.25"_s;
    default:
        return u"Rastrear = "_s + (g.Chance(50) ? u"true"_s : u"false"_s);
    }
}
} // namespace

TEST(FuzzFiltro, WellFormedExpressionsAlwaysParse)
{
    Gerador g(4);
    const TDataPacket pacote = PacoteDoFiltro();
    const int n = Iteracoes(2000);
    for (int i = 0; i < n; ++i) {
        const QString expressao = ExpressaoValida(g, 4);
        // SoExcecao does not fit here, since it accepts a refusal: these expressions are valid, so
        // an Exception is itself the failure.
        try {
            // Building the filter parses the text; the loop then evaluates it on all three rows,
            // so nulls and extreme values are met as well as the syntax.
            TFiltroDataSet filtro(expressao, pacote, g.Chance(50));
            for (int linha = 0; linha < pacote.RecordCount(); ++linha)
                (void)filtro.Aceita(pacote, linha);
        } catch (const Exception& e) {
            ADD_FAILURE() << "seed " << Semente() << ", input " << i << ": \"" << expressao.toStdString()
                          << "\" refused: " << e.Message().toStdString();
        }
    }
}

TEST(FuzzFiltro, MutatedExpressionsAreParsedOrRefused)
{
    Gerador g(5);
    const TDataPacket pacote = PacoteDoFiltro();
    // Besides the grammar's own words, the list has numbers at the edge: 1e308 is close to the
    // largest double, and the twenty nines do not fit in 64 bits.
    const QList<QByteArray> dicionario =
        Palavras({"(",         ")",         "'",           "[",      "]",
                  " and ",     " or ",      " not ",       " like ", " is ",
                  " null",     " in (",     ",",           "=",      "<>",
                  "<=",        "1e308",     "-",           ".",      "99999999999999999999",
                  "nmCliente", "dtEntrada", "'2024-01-02'"});
    const int n = Iteracoes(3000);
    for (int i = 0; i < n; ++i) {
        // Mutating a freshly generated valid expression, rather than one fixed text, spreads the
        // damage over the different forms of the grammar.
        const QString expressao = QString::fromUtf8(g.Mutar(ExpressaoValida(g, 3).toUtf8(), dicionario));
        SoExcecao(expressao, i, [&] {
            TFiltroDataSet filtro(expressao, pacote);
            for (int linha = 0; linha < pacote.RecordCount(); ++linha)
                (void)filtro.Aceita(pacote, linha);
        });
    }
}

// Nesting as deep as a hostile text can make it: refused with a message, never a stack overflow.
TEST(FuzzFiltro, DeepNestingIsRefusedWithoutCrashing)
{
    const TDataPacket pacote = PacoteDoFiltro();
    // At this depth a parser that recursed once per level without a limit would risk exhausting
    // the stack. The limit has to apply to parentheses and to not alike, as the cases below use
    // both, with and without closing parentheses.
    const int profundidade = 200000;
    const QString casos[] = {
        QString(profundidade, u'(') + u"Ativo = 1"_s + QString(profundidade, u')'),
        u"not "_s.repeated(profundidade) + u"Ativo = 1"_s,
        u"Ativo in ("_s.repeated(1) + QString(profundidade, u'('),
        QString(profundidade, u'('),
    };
    // Only the label is cut to 60 characters; the lambda captures the whole expression and hands
    // that to the filter.
    for (const QString& expressao : casos)
        SoExcecao(expressao.left(60), 0, [&] { TFiltroDataSet filtro(expressao, pacote); });
}

// ---------------------------------------------------------------- report layouts

TEST(FuzzLeitorLayout, MutatedProjectsAreReadOrRefused)
{
    QFile f(QStringLiteral(WMS_PROJETO_RELATORIOS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray projeto = f.readAll();
    // The untouched project has to load first. If it did not, the damaged copies could all be
    // refused for the same reason and the loop would show nothing.
    ASSERT_NO_THROW(TLeitorLayout::Ler(projeto, u"RuvoWMS.rav"_s));
    Gerador g(6);
    // Mixes JSON punctuation with whole members holding odd values, such as a negative height or a
    // list where the reader may want an object, so a mutation can leave valid JSON with bad
    // content.
    const QList<QByteArray> dicionario = Palavras({"{",
                                                   "}",
                                                   "[",
                                                   "]",
                                                   ",",
                                                   ":",
                                                   "\"",
                                                   "null",
                                                   "true",
                                                   "-1",
                                                   "1e308",
                                                   "-1e308",
                                                   "0",
                                                   "\"\"",
                                                   "\"altura\": -5",
                                                   "\"largura\": 1e300",
                                                   "\"tamanho\": 0",
                                                   "\"elementos\": {}",
                                                   "\"bandas\": []",
                                                   "\"cor\": \"#zzz\"",
                                                   "\"agregado\": \"x\"",
                                                   "\"tipo\": \"imagem\"",
                                                   "\"grupos\": [{}]"});
    const int n = Iteracoes(300);
    for (int i = 0; i < n; ++i) {
        const QByteArray texto = g.Mutar(projeto, dicionario);
        SoExcecao(QString::fromUtf8(texto.left(200)), i,
                  [&] { (void)TLeitorLayout::Ler(texto, u"fuzz.rav"_s); });
    }
}

namespace {
// The layout with some of its values replaced by values of another kind or out of range, and
// some keys and list items dropped or repeated: still JSON, so the reader's checks of each
// field are what is exercised.
QJsonValue MutarJson(Gerador& g, const QJsonValue& v)
{
    // Covers wrong kinds as well as wrong sizes: 2147483648 is one more than a signed 32-bit
    // integer can hold, and the long string has 5000 characters.
    static const QList<QJsonValue> estranhos = {QJsonValue(),
                                                QJsonValue(-1),
                                                QJsonValue(0),
                                                QJsonValue(1e308),
                                                QJsonValue(-1e308),
                                                QJsonValue(2147483648.0),
                                                QJsonValue(u""_s),
                                                QJsonValue(u"#zzzzzz"_s),
                                                QJsonValue(true),
                                                QJsonValue(QJsonArray()),
                                                QJsonValue(QJsonObject()),
                                                QJsonValue(QString(5000, u'x')),
                                                QJsonValue(u"soma"_s),
                                                QJsonValue(u"imagem"_s),
                                                QJsonValue(u"direita"_s),
                                                QJsonValue(u"\u0000"_s)};
    // Tested before going down, so an object or list can be replaced whole, along with everything
    // inside it.
    if (g.Chance(3))
        return g.Um(estranhos);
    if (v.isObject()) {
        QJsonObject o = v.toObject();
        // The keys are copied before the loop because the loop removes entries from the object it
        // walks.
        const QStringList chaves = o.keys();
        for (const QString& k : chaves) {
            if (g.Chance(2))
                o.remove(k);
            else
                o[k] = MutarJson(g, o[k]);
        }
        return o;
    }
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        QJsonArray saida;
        for (const QJsonValue& item : std::as_const(a)) {
            if (g.Chance(2))
                continue;
            saida.append(MutarJson(g, item));
            // The repeated item is mutated again from the original, so the two copies may differ.
            if (g.Chance(2))
                saida.append(MutarJson(g, item));
        }
        return saida;
    }
    return v;
}
} // namespace

// Complements the byte mutations above: the text is written by QJsonDocument, so it parses as JSON
// and the damage lies in the values and the structure.
TEST(FuzzLeitorLayout, LayoutsWithOddValuesAreReadOrRefused)
{
    QFile f(QStringLiteral(WMS_PROJETO_RELATORIOS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonDocument projeto = QJsonDocument::fromJson(f.readAll());
    ASSERT_TRUE(projeto.isObject());
    Gerador g(10);
    const int n = Iteracoes(300);
    for (int i = 0; i < n; ++i) {
        // The root may itself be replaced by a value that is not an object; toObject then gives an
        // empty object, and the reader receives {}.
        const QByteArray texto = QJsonDocument(MutarJson(g, projeto.object()).toObject()).toJson();
        SoExcecao(QString::fromUtf8(texto.left(200)), i,
                  [&] { (void)TLeitorLayout::Ler(texto, u"fuzz.rav"_s); });
    }
}

// ---------------------------------------------------------------- Format, dates and numbers

TEST(FuzzFormat, RandomFormatsGiveBoundedTextOrRefuse)
{
    Gerador g(7);
    // Pieces are joined without regard to sense, so both valid and broken items arise. 1024 and
    // 1025 lie on the two sides of the width limit, and 99999999999 does not fit in 32 bits.
    const QList<QString> pedacos = {u"%"_s,    u"%%"_s,   u"d"_s,           u"u"_s,      u"x"_s, u"s"_s,
                                    u"f"_s,    u"n"_s,    u"e"_s,           u"g"_s,      u"m"_s, u"-"_s,
                                    u"."_s,    u":"_s,    u"0"_s,           u"9"_s,      u"1"_s, u"20"_s,
                                    u"1024"_s, u"1025"_s, u"99999999999"_s, u"texto "_s, u"D"_s, u"S"_s};
    // The extremes of each numeric kind, with negative zero, infinity and NaN, a null, and a
    // 3000-character text. Since the type is picked without looking at the format, arguments often
    // do not match their item.
    const QVariantList argumentos = {QVariant(),
                                     QVariant(std::numeric_limits<qlonglong>::min()),
                                     QVariant(std::numeric_limits<qlonglong>::max()),
                                     QVariant(std::numeric_limits<qulonglong>::max()),
                                     QVariant(-1),
                                     QVariant(0.0),
                                     QVariant(-0.0),
                                     QVariant(1e308),
                                     QVariant(-1e-308),
                                     QVariant(std::numeric_limits<double>::infinity()),
                                     QVariant(std::numeric_limits<double>::quiet_NaN()),
                                     QVariant(u"texto"_s),
                                     QVariant(QString(3000, u'x')),
                                     QVariant(QDate(2024, 2, 29)),
                                     QVariant(true)};
    const int n = Iteracoes(5000);
    for (int i = 0; i < n; ++i) {
        QString formato;
        const int partes = 1 + g.Ate(10);
        for (int k = 0; k < partes; ++k)
            formato += g.Um(pedacos);
        QVariantList args;
        // Gives 0 to 3 arguments for a format of up to ten pieces, so an item without an argument
        // is a regular case.
        const int quantos = g.Ate(4);
        for (int k = 0; k < quantos; ++k)
            args << argumentos[g.Ate(static_cast<int>(argumentos.size()))];
        SoExcecao(formato, i, [&] {
            // The bound below leaves room for the longest argument: for %s it is 2 + 2 * 4500 =
            // 9002 characters, well over the 3000 of the long text. A longer argument in the list
            // would need a larger factor.
            const QString texto = Format(formato, args);
            // Each item is at most a width of 1024 or its argument's own text.
            EXPECT_LE(texto.size(), formato.size() + (formato.count(u'%') + 1) * 4500)
                << formato.toStdString();
        });
    }
}

namespace {
// Shared by both date and number tests: several date and time forms, the years 1 and 9999 as
// limits, a fraction of ten digits, and a number with a decimal comma.
const QList<QByteArray> SementesDeDatas =
    Palavras({"2024-02-29", "2024-02-29 23:59:59.999", "2024-02-29T23:59:59", "23:59:59.999", "29/02/2024",
              "0001-01-01 00:00:00", "9999-12-31 23:59:59.9999999999", "12345678901", "1.234,56"});
// 24, 60, 13 and 32 are each one past the last valid hour, minute, month and day; the long digit
// runs go beyond 64 bits.
const QList<QByteArray> DicionarioDeDatas =
    Palavras({"-", ":", ".", "T", " ", "/", "9999999999999999999999", "-0", "+", "e308", "999", "00", "24",
              "60", "13", "32", ".9999999999999999999"});
} // namespace

// The data packet's readers of dates, times and numbers (texts that come from the database
// and from files): hostile fractions and huge numbers never overflow.
TEST(FuzzDatasENumeros, PacketReadersNeverOverflow)
{
    Gerador g(8);
    const QList<TFieldType> tipos = {ftInteger, ftLargeint, ftFloat,    ftCurrency, ftBoolean,
                                     ftDate,    ftTime,     ftDateTime, ftString};
    const int n = Iteracoes(4000);
    for (int i = 0; i < n; ++i) {
        const QString texto = QString::fromUtf8(g.Mutar(g.Um(SementesDeDatas), DicionarioDeDatas));
        // The five calls share one lambda, so the first to throw ends the round. A call that may
        // refuse its input is best placed after those that do not.
        SoExcecao(texto, i, [&] {
            (void)TDataPacket::LerData(texto);
            (void)TDataPacket::LerDataHora(texto);
            (void)TDataPacket::LerHora(texto);
            (void)TDataPacket::EhDataHora(texto);
            (void)TDataPacket::Converter(TFieldDef(u"c"_s, g.Um(tipos), 10), texto);
        });
    }
}

// The frame's routines of typed dates, money, CPF and elapsed times.
TEST(FuzzDatasENumeros, FrameRoutinesNeverCrash)
{
    Gerador g(9);
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0));
    const int n = Iteracoes(4000);
    for (int i = 0; i < n; ++i) {
        const QString texto = QString::fromUtf8(g.Mutar(g.Um(SementesDeDatas), DicionarioDeDatas));
        SoExcecao(texto, i, [&] {
            (void)Moeda(texto);
            (void)GetStrNumber(texto);
            (void)ValidarCPF(texto);
            (void)RemoverCaracteresEspeciais(texto);
            (void)ValidarData(texto, u"Data"_s);
        });
        // Gives offsets from -200000000000 to 199999999999 seconds, over 6000 years either way
        // from the base date. The cast to a signed type comes before the subtraction, so the lower
        // half is truly negative.
        const qint64 segundos = static_cast<qint64>(g.Bruto() % 400000000000ULL) - 200000000000LL;
        // Run apart from the text routines, so a refused text does not skip the elapsed times. The
        // second call starts from an invalid QDateTime.
        SoExcecao(QString::number(segundos), i, [&] {
            (void)Calculatempo(base, base.addSecs(segundos), g.Chance(50));
            (void)Calculatempo(QDateTime(), base.addSecs(segundos), true);
        });
    }
}

// ---------------------------------------------------------------- typed codes

// Address codes as typed and as stored, through every kind of mask the layout may hold: a
// conversion error or a text, never a crash, and a translated code never longer than what
// was typed allows (two digits per letter).
TEST(FuzzCodigos, AddressCodesThroughEveryMask)
{
    Gerador g(12);
    const QList<QByteArray> sementes = {"01.02.03.004", "A.02.03.004", "010203004", "Z9.99.99.999", "", "99"};
    const QList<QByteArray> dicionario = Palavras({".", ";", "_", "A", "Z", "@", "99", "00", "\xC3\xA7",
                                                   "\xEF\xBB\xBF", "\xCC\x81", "\xE2\x80\xAE", "%", "'"});
    // Covers masks with all their semicolon parts, with some missing, a lone semicolon and the
    // empty mask, so the splitting has to cope with absent parts.
    const QStringList mascaras = {
        u"99.99.99.999;0;_"_s, u"LL.99.99.999;1;_"_s, u"A9.99.99.999;0; "_s, u"99.99.99.999"_s, u";"_s, u""_s,
        u"!99/99/99;1;_"_s,    u"\\A99;0;_"_s,        u"99.99.99.999;0;"_s};
    const int n = Iteracoes(3000);
    for (int i = 0; i < n; ++i) {
        QString texto = QString::fromUtf8(g.Mutar(g.Um(sementes), dicionario));
        // The first input is replaced by 40000 digits, a length that mutating the short seeds is
        // unlikely to reach. Mutar has already run, so the random sequence stays the same for what
        // follows.
        if (i == 0)
            texto = QString(40000, u'1');
        const QString mascara =
            g.Chance(20) ? QString::fromUtf8(g.Mutar(g.Um(mascaras).toUtf8(), dicionario)) : g.Um(mascaras);
        // The label joins code and mask because a failure may depend on the pair.
        SoExcecao(texto + u" | "_s + mascara, i, [&] {
            // Both the translated code and the raw text go through the mask, as stored and typed
            // codes do. For a typed AB the translation may have at most 4 characters.
            const QString codigo = TraduzirEndereco(texto);
            EXPECT_LE(codigo.size(), 2 * texto.size()) << "input " << i;
            (void)LimparEnderecoDigitado(texto);
            (void)AplicarMascara(codigo, mascara);
            (void)AplicarMascara(texto, mascara);
        });
    }
}

// Typed dates with two-digit years, empty masks and 29/02, and truck plates as typed: a date,
// a plate or a refusal with a message.
TEST(FuzzCodigos, TypedDatesAndPlates)
{
    Gerador g(13);
    const QList<QByteArray> datas = {"29/02/24", "29/02/23", "29/02/2024", "  /  /  ", "__/__/____",
                                     "31/12/99", "01/01/00", "1/1/1",      "",         "00/00/0000"};
    const QList<QByteArray> placas = {"ABC-1234", "ABC1D23", "abc 1234", "", "AB-12", "ÇÃO-0000"};
    const QList<QByteArray> dicionario = Palavras(
        {"/", "_", " ", "-", "29", "02", "99", "0", "\xEF\xBB\xBF", "\xCC\x81", "\xE2\x80\xAE", "%", "'"});
    const int n = Iteracoes(3000);
    for (int i = 0; i < n; ++i) {
        const QString data = QString::fromUtf8(g.Mutar(g.Um(datas), dicionario));
        // Date and plate run in separate calls, so a refused date does not keep the plate from
        // being tried.
        SoExcecao(data, i, [&] { (void)ValidarData(data, u"Data"_s); });
        const QString placa = QString::fromUtf8(g.Mutar(g.Um(placas), dicionario));
        SoExcecao(placa, i, [&] { (void)TCaminhao::PlacaNormalizada(placa); });
    }
    // Two-digit years and the leap day read as the program reads them.
    EXPECT_EQ(ValidarData(u"29/02/2024"_s, u"Data"_s), QDate(2024, 2, 29));
    // 2023 is not a leap year, so 29/02 must be refused and not moved to 1 March. These two fixed
    // cases check the result itself, which the random loop does not.
    EXPECT_THROW(ValidarData(u"29/02/2023"_s, u"Data"_s), Exception);
}
