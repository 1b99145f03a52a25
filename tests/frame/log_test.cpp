/*
 * Exercises the program's logger end to end: a fixture points the program folder at a temporary
 * directory, optionally writes a level into the settings file, restarts the singleton logger and
 * then reads back the file it wrote. The checks cover the level threshold, the line format, the
 * class prefix of business objects, behaviour when the file cannot be written, and lines from
 * several threads. A full disk is simulated in a worker process whose job is registered during
 * static initialisation and which logs into the folder the parent test hands it. Folder and logger
 * are shared process state, so the folder must be set before each restart and put back afterwards.
 */
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTPadrao.h"
#include "support/uTrabalhadores.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {
// Reaches the logging calls of TPadrao from class scope, so messages carry the prefix "[TSaida]";
// the free routines of the same name, called directly by the tests, add none.
class TSaida : public TPadrao
{
public:
    void Falhar(const QString& msg) { LogException(msg); }
    void FalharFmt(const QString& msg, const QVariantList& args) { LogExceptionFmt(msg, args); }
    void Info(const QString& msg) { LogFmt(msg); }
    void Aviso(const QString& msg, const QVariantList& args) { LogWarnFmt(msg, args); }
};

// The text of line i of the full-disk worker: lengths vary, so that some lines fit the room
// left and others are cut short by it.
QString textoDaLinha(int i)
{
    // The run of x has 1 to 300 characters and follows from i alone, so a reader can rebuild the
    // exact text from the number. For i = 20, 740 % 300 = 140 gives 141 x; for i = 25, 925 % 300 =
    // 25 gives 26.
    return u"linha %1 "_s.arg(i) + QString(1 + (i * 37) % 300, u'x');
}

// Lines 0 to 19 with room, 20 to 79 while the file may grow only 100 bytes past its size
// then (a full disk: writes are cut short, then refused), 80 to 119 with room again. Exit
// code 3 when no write failed at all (the limit did not bite).
const bool registrado = wmstest::RegistrarTrabalho(u"log cheio"_s, [](const QStringList& argumentos) {
    // Same order as in Iniciar: folder first, then restart, so that the log lands in the folder
    // the parent test looks into.
    DefinirPastaDoPrograma(argumentos.value(0));
    TLoggerSingleton::Reiniciar();
    TLoggerSingleton& log = TLoggerSingleton::ObterInstancia();
    // Past the limit a write gets EFBIG instead of the signal that ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    for (int i = 0; i < 20; ++i)
        LogInfo(textoDaLinha(i));
    // The old limit is kept to be restored later. Only the soft limit is lowered; the hard one
    // stays, which is what lets an unprivileged process raise the soft limit again.
    rlimit antes{};
    if (::getrlimit(RLIMIT_FSIZE, &antes) != 0)
        return 2;
    rlimit cheio = antes;
    cheio.rlim_cur = static_cast<rlim_t>(QFileInfo(log.LogFilePath()).size() + 100);
    if (::setrlimit(RLIMIT_FSIZE, &cheio) != 0)
        return 2;
    bool falhou = false;
    for (int i = 20; i < 80; ++i) {
        LogInfo(textoDaLinha(i));
        // Sticky over the loop: one failed write is enough, whatever the logger reports after the
        // last line.
        falhou = falhou || !log.FalhaDeGravacao().isEmpty();
    }
    if (::setrlimit(RLIMIT_FSIZE, &antes) != 0)
        return 2;
    for (int i = 80; i < 120; ++i)
        LogInfo(textoDaLinha(i));
    return falhou ? 0 : 3;
});

// Each test logs into a program folder of its own, with the level it writes to the settings file.
class Log : public ::testing::Test
{
protected:
    // An ASSERT here leaves only this method, not the test that called it.
    void Iniciar(const QString& nivel)
    {
        // A null level means no settings file at all, which differs from an empty one: that would
        // still write "Level=" with nothing after it.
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
        // Runs while the temporary folder still exists; QTemporaryDir removes it when the fixture
        // is destroyed, after TearDown.
        TLoggerSingleton::Reiniciar();
        DefinirPastaDoPrograma(FPastaAnterior);
    }
    // Splits at CRLF, so a lone \r inside a message stays within its line. An unopenable file
    // gives an empty list, which the size checks then report.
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
    // Read while the fixture is constructed, before Iniciar changes the folder, so TearDown can
    // restore it.
    QString FPastaAnterior = PastaDoPrograma();
};
} // namespace

TEST(NivelDeLog, SettingIsTrimmedAndUpperCasedAndAnythingElseIsInfo)
{
    // Covers padding, mixed case, an unknown word and a null text; the last two fall back to
    // llInfo.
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
    // Both sides are normalised, so doubled or differing separators in the path do not count as a
    // difference.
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
    // The object's own logging must obey the same threshold as the free routines. Of the six calls
    // in this test, three reach the file.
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
    // Four entries although the third message contains a \r: that character must not end a line of
    // the file.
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
    // Takes away both the file and its folder after a first successful write, so the next calls
    // meet a log that was working a moment ago.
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
    // QThread::create leaves ownership with the caller. The lambdas read texto by reference, so
    // each thread is waited for before it is deleted and before the locals go out of scope.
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
    // 4 threads times 50 lines. Interleaved writes would spoil the count or the endsWith check
    // below.
    ASSERT_EQ(linhas.size(), 200);
    for (const QString& l : linhas)
        EXPECT_TRUE(l.endsWith(u"] [INFO] "_s + texto));
}

// The disk fills up while lines are written and has room again later (a file-size limit in
// a worker process stands for it): every line the file holds is whole, none is there twice,
// and every line written once there was room again is there.
TEST_F(Log, LinesWrittenWhileTheDiskIsFullAreWholeAndNeverRepeated)
{
    const std::unique_ptr<QProcess> trabalhador =
        wmstest::IniciarTrabalhador(u"log cheio"_s, {FPasta.path()});
    ASSERT_TRUE(trabalhador->waitForFinished(120000));
    const std::string erro = trabalhador->readAllStandardError().toStdString();
    ASSERT_EQ(trabalhador->exitStatus(), QProcess::NormalExit) << erro;
    ASSERT_EQ(trabalhador->exitCode(), 0) << "3: the disk never filled up\n" << erro;

    const QStringList arquivos = QDir(FPasta.path() + u"/Log"_s).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << arquivos.join(u' ').toStdString();
    QFile f(FPasta.path() + u"/Log/"_s + arquivos.constFirst());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // A file cut in its last line would fail here. The final CRLF leaves one empty element after
    // the split, and just that one is removed, so a blank line elsewhere still fails the pattern.
    ASSERT_TRUE(texto.endsWith(u"\r\n"_s));
    QStringList linhas = texto.split(u"\r\n"_s);
    linhas.removeLast();
    static const QRegularExpression inteira(QRegularExpression::anchoredPattern(
        u"\\[\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} - \\d+\\] \\[INFO\\] linha (\\d+) x+"_s));
    QSet<int> escritas;
    for (const QString& linha : linhas) {
        const QRegularExpressionMatch m = inteira.match(linha);
        ASSERT_TRUE(m.hasMatch()) << "not a whole line: " << linha.toStdString();
        const int i = m.captured(1).toInt();
        EXPECT_TRUE(linha.endsWith(u"] [INFO] "_s + textoDaLinha(i))) << "cut: " << linha.toStdString();
        EXPECT_FALSE(escritas.contains(i)) << "twice: line " << i;
        escritas.insert(i);
    }
    int perdidas = 0;
    for (int i = 0; i < 120; ++i) {
        if (i < 20 || i >= 80)
            EXPECT_TRUE(escritas.contains(i)) << "missing: line " << i;
        else
            perdidas += escritas.contains(i) ? 0 : 1;
    }
    EXPECT_GT(perdidas, 0) << "the full disk dropped no line";
}
