#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTPadrao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TSaida : public TPadrao
{
public:
    void Falhar(const QString& msg) { LogException(msg); }
    void FalharFmt(const QString& msg, const QVariantList& args) { LogExceptionFmt(msg, args); }
    void Info(const QString& msg) { LogFmt(msg); }
    void Aviso(const QString& msg, const QVariantList& args) { LogWarnFmt(msg, args); }
};

// Each test logs into a program folder of its own, with the level it writes to the settings file.
class Log : public ::testing::Test
{
protected:
    void Iniciar(const QString& nivel)
    {
        if (!nivel.isNull()) {
            ASSERT_TRUE(TIniFile::Gravar(FPasta.path() + u"/RuvoWMS.ini"_s,
                                         u"[Log]\r\nLevel="_s + nivel + u"\r\n"_s,
                                         TIniFile::TCodificacao::Utf8));
        }
        DefinirPastaDoPrograma(FPasta.path());
        TLoggerSingleton::Reiniciar();
    }
    void TearDown() override
    {
        TLoggerSingleton::Reiniciar();
        DefinirPastaDoPrograma(FPastaAnterior);
    }
    QStringList Linhas() const
    {
        QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromUtf8(f.readAll()).split(u"\r\n"_s);
        linhas.removeAll(QString());
        return linhas;
    }
    QTemporaryDir FPasta;
    QString FPastaAnterior = PastaDoPrograma();
};
} // namespace

TEST(NivelDeLog, SettingIsTrimmedAndUpperCasedAndAnythingElseIsInfo)
{
    const std::pair<QString, TLogLevel> casos[] = {{u" debug "_s, llDebug}, {u"WARN"_s, llWarn},
                                                   {u"error"_s, llError},   {u"INFO"_s, llInfo},
                                                   {u"trace"_s, llInfo},    {QString(), llInfo}};
    for (const auto& [texto, nivel] : casos)
        EXPECT_EQ(TLoggerSingleton::NivelDoTexto(texto), nivel) << texto.toStdString();
}

TEST(NivelDeLog, LineFormatHasTimeStampThreadAndLevel)
{
    const QDateTime quando(QDate(2021, 4, 20), QTime(14, 3, 7, 250));
    EXPECT_EQ(TLoggerSingleton::FormatarLinha(quando, 4711, llInfo, u"Olá"_s),
              u"[20/04/2021 14:03:07.250 - 4711] [INFO] Olá"_s);
}

TEST_F(Log, FileOfTheDayInLogFolderAndRelatorioFolderCreated)
{
    Iniciar(u"DEBUG"_s);
    LogDebug(u"primeira"_s);
    const QString esperado =
        FPasta.path() + u"/Log/Log"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s;
    EXPECT_EQ(QDir::cleanPath(TLoggerSingleton::ObterInstancia().LogFilePath()), QDir::cleanPath(esperado));
    EXPECT_TRUE(QDir(FPasta.path() + u"/Relatorio"_s).exists());
    // A second start on the same day appends to the same file.
    TLoggerSingleton::Reiniciar();
    LogInfo(u"segunda"_s);
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(u"] [DEBUG] primeira"_s));
    EXPECT_TRUE(linhas[1].endsWith(u"] [INFO] segunda"_s));
}

TEST_F(Log, ThresholdWarnDropsInfoButKeepsErrors)
{
    Iniciar(u"WARN"_s);
    TSaida saida;
    LogInfo(u"informação"_s);
    saida.Info(u"informação da saída"_s);
    LogDebug(u"depuração"_s);
    LogWarn(u"aviso"_s);
    LogError(u"erro"_s);
    EXPECT_THROW(LogException(u"falha"_s), Exception);
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].endsWith(u"[WARN] aviso"_s));
    EXPECT_TRUE(linhas[1].endsWith(u"[ERROR] erro"_s));
    EXPECT_TRUE(linhas[2].endsWith(u"[ERROR] falha"_s));
}

TEST_F(Log, MissingSettingsFileMeansInfo)
{
    Iniciar(QString());
    EXPECT_EQ(TLoggerSingleton::ObterInstancia().LogLevel(), llInfo);
}

TEST_F(Log, BusinessObjectPrefixesItsClassNameAndFreeRoutineDoesNot)
{
    Iniciar(u"INFO"_s);
    TSaida saida;
    try {
        saida.Falhar(u"Operação inválida!"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TSaida] Operação inválida!"_s);
    }
    try {
        LogException(u"Operação inválida!"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Operação inválida!"_s);
    }
    try {
        saida.FalharFmt(u"Volume %d não encontrado!\rSaída %s"_s, {7, u"12"_s});
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TSaida] Volume 7 não encontrado!\rSaída 12"_s);
    }
    saida.Aviso(u"Lote %s vencido"_s, {u"A1"_s});
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].endsWith(u"[ERROR] [TSaida] Operação inválida!"_s));
    EXPECT_TRUE(linhas[1].endsWith(u"[ERROR] Operação inválida!"_s));
    EXPECT_TRUE(linhas[3].endsWith(u"[WARN] [TSaida] Lote A1 vencido"_s));
}

// A log that cannot be written must not turn the work being logged into a failure.
TEST_F(Log, UnwritableLogNeverThrows)
{
    Iniciar(u"INFO"_s);
    LogInfo(u"antes"_s);
    ASSERT_TRUE(QDir(FPasta.path() + u"/Log"_s).removeRecursively());
    EXPECT_NO_THROW(LogInfo(u"depois"_s));
    EXPECT_NO_THROW(LogError(u"de novo"_s));
    EXPECT_THROW(LogException(u"a mensagem original"_s), Exception);
    try {
        LogException(u"a mensagem original"_s);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"a mensagem original"_s);
    }
}

TEST_F(Log, LinesOfSeveralThreadsAreWrittenWhole)
{
    Iniciar(u"INFO"_s);
    const QString texto = QString(200, u'x');
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t)
        threads.append(QThread::create([&] {
            for (int i = 0; i < 50; ++i)
                LogInfo(texto);
        }));
    for (QThread* t : threads)
        t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 200);
    for (const QString& l : linhas)
        EXPECT_TRUE(l.endsWith(u"] [INFO] "_s + texto));
}
