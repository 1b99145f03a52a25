// Files of the program folder that hold garbage: bytes at random, NULs, UTF-16 cut in the
// middle of a character or holding lone surrogates, one enormous line, a folder where the file
// should be. A data-link file so spoiled stops the start-up with the connection message and its
// cause; a workstation settings file so spoiled gives the settings' defaults and the start goes
// on (the file is optional); a report project so spoiled is refused with a message naming it.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/report/uImprimirRelatorio.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTConfiguracaoEstacao.h"
#include "support/uBancoTeste.h"
#include "support/uRespostas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

struct TConteudo
{
    const char* Nome;
    QByteArray Bytes;
    bool Pasta = false; // a folder of that name instead of a file
};

// Writes the byte order mark and then each 16-bit unit, low byte first: '[' becomes 5B 00. Working
// unit by unit lets lone surrogates through unchanged, where an encoder would replace them.
QByteArray Utf16(const QString& texto)
{
    QByteArray b("\xFF\xFE", 2);
    for (const QChar c : texto) {
        b.append(static_cast<char>(c.unicode() & 0xFF));
        b.append(static_cast<char>(c.unicode() >> 8));
    }
    return b;
}

QList<TConteudo> Conteudos()
{
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 g(36u);
    QByteArray aleatorios(4096, '\0');
    for (char& c : aleatorios)
        c = static_cast<char>(g() & 0xFF);
    QByteArray cortado = Utf16(u"[oledb]\r\nProvider=SQLite;Password=;Data Source=wms.db\r\n"_s);
    // The text ends in the bytes 0D 00 0A 00; dropping three leaves a lone 0D, half a unit.
    cortado.chop(3);
    QString solto = u"[oledb]\r\nProvider=SQLite;Data Source=wms"_s;
    // A high surrogate followed by a point and, further on, a low one after an equals sign:
    // neither has its pair.
    solto.append(QChar(0xD800));
    solto.append(u".db\r\n[Log]\r\nLevel="_s);
    solto.append(QChar(0xDC00));
    solto.append(u"DEBUG\r\n"_s);
    return {
        {"bytes aleatórios", aleatorios},
        {"nulos", QByteArray(1024, '\0')},
        {"UTF-16 cortado no meio de um caractere", cortado},
        {"UTF-16 com surrogates soltos", Utf16(solto)},
        {"uma linha enorme", "[oledb]\r\nProvider=" + QByteArray(2 * 1024 * 1024, 'A') +
                                 "\r\n[Log]\r\nLevel=" + QByteArray(100000, 'D') + "\r\n"},
        {"vazio", QByteArray()},
        {"pasta no lugar do arquivo", QByteArray(), true},
    };
}

// A short write returns false, so that a test does not go on with a half-written file. For the
// empty content, 0 bytes written equal a size of 0.
bool Escrever(const QString& arquivo, const TConteudo& c)
{
    if (c.Pasta)
        return QDir().mkpath(arquivo);
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c.Bytes) == c.Bytes.size();
}

// A program folder of its own for the test, given back at the end.
class ArquivosCorrompidos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        DefinirPastaDoPrograma(FPasta.path());
    }
    // The data modules and the logger worked from the temporary folder, so they go before the
    // program folder is put back; the temporary folder itself is deleted later, with FPasta.
    void TearDown() override
    {
        DestruirDataModules();
        TLoggerSingleton::Reiniciar();
        DefinirPastaDoPrograma(FAnterior);
    }
    // Joins without a separator, so it counts on PastaDoPrograma() ending in one.
    QString Caminho(const QString& nome) const { return PastaDoPrograma() + nome; }
    // The turn before may have left either a file or a folder under this name, so both are
    // removed.
    void Limpar(const QString& nome) const
    {
        QFile::remove(Caminho(nome));
        QDir(Caminho(nome)).removeRecursively();
    }

    QTemporaryDir FPasta;
    // Read while the fixture is being built, before SetUp changes the folder.
    QString FAnterior = PastaDoPrograma();
};

TEST_F(ArquivosCorrompidos, SpoiledDataLinkFileStopsTheStartWithTheConnectionMessage)
{
    for (const TConteudo& c : Conteudos()) {
        SCOPED_TRACE(c.Nome);
        Limpar(u"cntPrincipal.udl"_s);
        ASSERT_TRUE(Escrever(Caminho(u"cntPrincipal.udl"_s), c));
        // Made anew for each content, so that the single message counted below belongs to this
        // start alone.
        TRespostas respostas;
        EXPECT_FALSE(CriarDataModules());
        EXPECT_EQ(dmPrincipal, nullptr);
        ASSERT_EQ(respostas.Mensagens().size(), 1);
        EXPECT_EQ(respostas.Mensagens()[0].Texto, u"Erro de conexão com Banco de Dados."_s);
        EXPECT_EQ(respostas.Mensagens()[0].Titulo, u"Erro"_s);
        EXPECT_FALSE(respostas.Mensagens()[0].Detalhe.trimmed().isEmpty());
        // One content has a line of more than 2 MiB, so a cause that quoted the file whole would
        // break this limit.
        EXPECT_LT(respostas.Mensagens()[0].Detalhe.size(), 2000)
            << "the cause does not carry the file's contents";
    }
}

TEST_F(ArquivosCorrompidos, SpoiledSettingsFileGivesTheDefaultsAndTheStartGoesOn)
{
    // A working database and data-link file are needed here, so that the settings file is the only
    // spoiled thing in the start.
    BancoVazio banco;
    {
        TConexao c = banco.Abrir();
        TEsquema::Atualizar(c);
        c.Close();
    }
    ASSERT_TRUE(TIniFile::Gravar(Caminho(u"cntPrincipal.udl"_s),
                                 u"[oledb]\r\nProvider="_s + LinhaDataLink(banco.Parametros()) + u"\r\n"_s,
                                 TIniFile::TCodificacao::Utf16LE));
    for (const TConteudo& c : Conteudos()) {
        SCOPED_TRACE(c.Nome);
        Limpar(u"RuvoWMS.ini"_s);
        ASSERT_TRUE(Escrever(Caminho(u"RuvoWMS.ini"_s), c));
        // Dropping the logger makes the next call build it with the file just written, instead of
        // keeping the level of the turn before.
        TLoggerSingleton::Reiniciar();
        EXPECT_EQ(TLoggerSingleton::ObterInstancia().LogLevel(), llInfo);
        const TConfiguracaoEstacao estacao;
        EXPECT_EQ(estacao.Impressora(), imDataMax);
        EXPECT_EQ(estacao.Porta(), u"LPT1"_s);
        TRespostas respostas;
        EXPECT_TRUE(CriarDataModules());
        EXPECT_NE(dmPrincipal, nullptr);
        EXPECT_TRUE(respostas.Mensagens().isEmpty());
        // Without this the next turn would start with the modules of this one still in place.
        DestruirDataModules();
    }
}

TEST_F(ArquivosCorrompidos, SpoiledReportProjectIsRefusedWithAMessageNamingIt)
{
    const QString projeto = Caminho(u"RuvoWMS.rav"_s);
    for (const TConteudo& c : Conteudos()) {
        SCOPED_TRACE(c.Nome);
        Limpar(u"RuvoWMS.rav"_s);
        ASSERT_TRUE(Escrever(projeto, c));
        try {
            ImprimirRelatorio(u"Carga"_s, false, true, Caminho(u"carga.pdf"_s), {},
                              {u"Gestor"_s, u"3.0.29.11"_s, u"1 - Administrador"_s});
            // Records the failure without leaving the loop, so the remaining contents are still
            // tried.
            ADD_FAILURE() << "the spoiled project was accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(projeto))) << e.Message().toStdString();
            EXPECT_LT(e.Message().size(), 2000) << "the message does not carry the file's contents";
        }
        EXPECT_FALSE(QFile::exists(Caminho(u"carga.pdf"_s)));
    }
}

} // namespace
