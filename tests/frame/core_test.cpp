/*
 * Pins text rules shared with files and queries outside the process: cutting a data-link line into
 * connection parameters, reading and writing link and ini files, turning named markers into
 * positional ones, and filling format strings. The file tests follow one path: write to a
 * temporary directory, read back through the class under test, and compare. The other tests call
 * static or free functions on literal strings, so each can run alone and in any order.
 */
#include "frame/core/uFormat.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The second connection's parameters are cut out of the data-link line by fixed positions;
// other programs of the suite write these files, so the cutting must stay exactly as it is.
TEST(CortarLinhaDataLink, CutsEachValueFromItsFixedPlace)
{
    struct Caso
    {
        QString linha;
        QString server, database, user, password;
    };
    // "(local)" comes out as "Localhost", while the other servers are copied as written. In the
    // last case, QString() accepts an empty value, because Qt's == treats null and empty strings
    // as equal.
    const Caso casos[] = {
        {u"SQLOLEDB.1;Password=segredo;Persist Security Info=True;User ID=sa;Initial Catalog=WMS;Data Source=(local)"_s,
         u"Localhost"_s, u"WMS"_s, u"sa"_s, u"segredo"_s},
        // A named instance keeps everything after "Data Source=".
        {u"SQLOLEDB.1;Password=x;Persist Security Info=True;User ID=wms;Initial Catalog=Ruvo;Data Source=SRV01\\SQLEXPRESS"_s,
         u"SRV01\\SQLEXPRESS"_s, u"Ruvo"_s, u"wms"_s, u"x"_s},
        // The password runs to the ";" before "Persist", the user to the ";" before "Initial Catalog".
        {u"PostgreSQL;Password=a=b c;Persist Security Info=False;User ID=João Silva;Initial Catalog=wms;Data Source=db.local:5433"_s,
         u"db.local:5433"_s, u"wms"_s, u"João Silva"_s, u"a=b c"_s},
        {u"SQLite;Password=;Persist Security Info=True;User ID=;Initial Catalog=;Data Source=wms.db"_s,
         u"wms.db"_s, QString(), QString(), QString()},
    };
    for (const Caso& c : casos) {
        const TParametrosFD p = TdmPrincipal::CortarLinhaDataLink(c.linha);
        EXPECT_EQ(p.Server, c.server) << c.linha.toStdString();
        EXPECT_EQ(p.Database, c.database) << c.linha.toStdString();
        EXPECT_EQ(p.User, c.user) << c.linha.toStdString();
        EXPECT_EQ(p.Password, c.password) << c.linha.toStdString();
    }
}

// Keys out of the dialog's order, missing or unknown: the line is refused (the connection
// then fails with its one message), never read as wrong values.
TEST(CortarLinhaDataLink, KeysOutOfOrderOrMissingAreRefused)
{
    // In the third line an extra key sits between the user and "Initial Catalog"; a lenient cut
    // would return ";Workstation ID=x" as the user name.
    for (
        const QString& linha :
        {u"SQLite;Data Source=wms.db;Password=;Persist Security Info=True;User ID=;Initial Catalog="_s,
         u"SQLite;Password=;Persist Security Info=True;User ID=;Initial Catalog="_s,
         u"SQLite;Password=;Persist Security Info=True;User ID=;Workstation ID=x;Initial Catalog=;Data Source=a"_s,
         QString()})
        EXPECT_THROW(TdmPrincipal::CortarLinhaDataLink(linha), Exception) << linha.toStdString();
}

TEST(DataLink, Utf16FileWithBomIsReadBySectionAndKey)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + u"/cntPrincipal.udl"_s;
    ASSERT_TRUE(TIniFile::Gravar(arquivo, TdmPrincipal::TextoDataLink(u"SQLite"_s, u"wms.db"_s),
                                 TIniFile::TCodificacao::Utf16LE));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw mark is checked first, because a writer and a reader that both ignored it would
    // still agree with each other.
    EXPECT_TRUE(f.read(2) == QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(TdmPrincipal::LerLinhaDataLink(arquivo),
              u"SQLite;Password=;Persist Security Info=True;User ID=;Initial Catalog=;Data Source=wms.db"_s);
    EXPECT_THROW(TdmPrincipal::LerLinhaDataLink(dir.path() + u"/nao-existe.udl"_s), Exception);
}

TEST(IniFile, WritingAKeyKeepsTheOtherLinesAndReadsBackWithoutCase)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + u"/RuvoWMS.ini"_s;
    ASSERT_TRUE(TIniFile::Gravar(arquivo, u"[ESTACAO]\r\nImpressora=1\r\n\r\n[LOG]\r\nLevel=WARN\r\n"_s,
                                 TIniFile::TCodificacao::Utf8));
    TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString(u"Log"_s, u"level"_s), u"WARN"_s);
    // "Log" has to find the existing [LOG] section; the read of "LOG" below would still give WARN
    // if a second section were added.
    ASSERT_TRUE(ini.WriteString(u"Log"_s, u"Level"_s, u"DEBUG"_s));
    ASSERT_TRUE(ini.WriteString(u"ESTACAO"_s, u"Porta"_s, u"/dev/usb/lp0"_s));
    // A second object reads the file while the first is still alive, so the changes must already
    // be on disk and cannot depend on a destructor saving them.
    const TIniFile relido(arquivo);
    EXPECT_EQ(relido.ReadInteger(u"estacao"_s, u"Impressora"_s, 0), 1);
    EXPECT_EQ(relido.ReadString(u"ESTACAO"_s, u"Porta"_s), u"/dev/usb/lp0"_s);
    EXPECT_EQ(relido.ReadString(u"LOG"_s, u"Level"_s), u"DEBUG"_s);
    EXPECT_EQ(relido.ReadString(u"LOG"_s, u"Ausente"_s, u"padrão"_s), u"padrão"_s);
}

TEST(Marcadores, EachMarkerIsOneParameterInOrderAndLiteralsAreLeftAlone)
{
    QStringList nomes;
    const QString sql = TQuery::TraduzirMarcadores(
        u"select ':nao', x::text from t -- :comentario\nwhere a = :pA and b = :pB or c = :pA"_s, &nomes);
    // pA is listed twice because values are bound by position: three "?" need three names, in the
    // order they stand in the text.
    EXPECT_EQ(nomes, (QStringList{u"pA"_s, u"pB"_s, u"pA"_s}));
    EXPECT_EQ(sql, u"select ':nao', x::text from t -- :comentario\nwhere a = ? and b = ? or c = ?"_s);
}

TEST(Format, DelphiStylePlaceholdersWithBrazilianSeparators)
{
    EXPECT_EQ(Format(u"Carga %d salva com sucesso."_s, {42}), u"Carga 42 salva com sucesso."_s);
    EXPECT_EQ(Format(u"%.2d:%.2d"_s, {5, 7}), u"05:07"_s);
    EXPECT_EQ(Format(u"%s - %s"_s, {u"a"_s, u"b"_s}), u"a - b"_s);
    // "%.2f" gives only the decimal comma, while "%n" also groups thousands and takes two decimals
    // by default. The last case has two placeholders and one value, which must raise.
    EXPECT_EQ(Format(u"%.2f"_s, {1234.5}), u"1234,50"_s);
    EXPECT_EQ(Format(u"%n"_s, {1234.5}), u"1.234,50"_s);
    EXPECT_EQ(Format(u"100%%"_s, {}), u"100%"_s);
    EXPECT_EQ(Format(u"%5s|%-5s|"_s, {u"ab"_s, u"cd"_s}), u"   ab|cd   |"_s);
    EXPECT_THROW(Format(u"%d %d"_s, {1}), Exception);
}
