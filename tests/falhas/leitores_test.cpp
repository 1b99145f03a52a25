// Failures that must not pass for success or vanish, and readers of outside input that must
// hold against hostile text: messages never blank, a log that cannot be written said once
// and never glued to a cut line, a spreadsheet free of characters XML forbids, bounded
// formats, data-link values that read back whatever they hold, and a label port nobody
// reads that cannot hang the program.
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uLinhaDataLink.h"
#include "frame/core/uPastas.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uDmPrincipal.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTEtiqueta.h"
#include "frame/uTImpressora.h"
#include "support/uRespostas.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- no blank message

TEST(MensagemNuncaVazia, ExceptionWithoutTextNamesWhereItWasRaised)
{
    for (const QString& vazio : {QString(), u"   "_s, u"\r\n"_s}) {
        const Exception e(vazio);
        EXPECT_TRUE(e.Message().startsWith(u"Erro sem descrição (leitores_test.cpp:"_s)) << e.what();
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_EQ(Exception::DoBanco(QString(), u"57P01"_s).Message(),
              u"O banco de dados informou uma falha sem descrição (código 57P01)."_s);
    EXPECT_EQ(Exception::DoBanco(QString(), QString()).Message(),
              u"O banco de dados informou uma falha sem descrição."_s);
    EXPECT_EQ(Exception(u"Texto"_s).Message(), u"Texto"_s);
}

TEST(MensagemNuncaVazia, MessageBoxWithoutTextSaysSo)
{
    TRespostas respostas;
    TDialogo::Erro(QString(), u"Erro"_s);
    TDialogo::Mensagem(u" "_s, u"Aviso"_s, TIcone::Aviso);
    ASSERT_EQ(respostas.Mensagens().size(), 2);
    for (const TMensagem& m : respostas.Mensagens())
        EXPECT_TRUE(m.Texto.startsWith(u"Erro sem descrição (leitores_test.cpp:"_s)) << m.Texto.toStdString();
}

// ---------------------------------------------------------------- text log

namespace {
class LogComFalha : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirPastaDoPrograma(FPasta.path());
        ASSERT_TRUE(QDir(FPasta.path()).mkpath(u"Log"_s));
        FArquivo = FPasta.path() + u"/Log/Log"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s;
        TLoggerSingleton::Reiniciar();
        TLoggerSingleton::DefinirAvisoDeFalha([this](const QString& texto) { FAvisos << texto; });
    }
    void TearDown() override
    {
        TLoggerSingleton::DefinirAvisoDeFalha({});
        TLoggerSingleton::Reiniciar();
        DefinirPastaDoPrograma(FPastaAnterior);
    }
    QByteArray Conteudo() const
    {
        QFile f(FArquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir FPasta;
    QString FPastaAnterior = PastaDoPrograma();
    QString FArquivo;
    QStringList FAvisos;
};
} // namespace

// A full disk: the bytes stay in the file's buffer until it is flushed, so only a checked
// flush sees the failure.
TEST_F(LogComFalha, FullDiskIsReportedOnceOnStandardErrorAndToTheProgram)
{
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, FArquivo));
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(LogInfo(u"primeira"_s));
    EXPECT_NO_THROW(LogError(u"segunda"_s));
    EXPECT_THROW(LogException(u"a mensagem original"_s), Exception);
    const QString erro = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(erro.count(u"Não foi possível gravar o log"_s), 1) << erro.toStdString();
    const QString falha = TLoggerSingleton::ObterInstancia().FalhaDeGravacao();
    EXPECT_TRUE(falha.startsWith(u"Não foi possível gravar o log "_s + FArquivo + u": "_s))
        << falha.toStdString();
    EXPECT_EQ(FAvisos, QStringList{falha});
}

// A line cut short by a write that failed half way (the file size limit stands for a full
// disk here) is taken back off the file and dropped: the file keeps whole lines only, the
// next line follows the last whole one, and a new failure after the log worked again is
// reported again.
TEST_F(LogComFalha, LineCutByAFailedWriteIsNeverContinued)
{
    LogInfo(u"antes"_s);
    const qint64 tamanho = QFileInfo(FArquivo).size();
    ASSERT_GT(tamanho, 0);
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit curto = original;
    curto.rlim_cur = static_cast<rlim_t>(tamanho + 10);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &curto), 0);
    ::testing::internal::CaptureStderr();
    LogInfo(u"esta linha é cortada pelo limite"_s);
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, sinal);
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_EQ(QFileInfo(FArquivo).size(), tamanho) << "the cut part is taken back off";
    EXPECT_EQ(FAvisos.size(), 1);

    LogInfo(u"depois"_s);
    EXPECT_TRUE(TLoggerSingleton::ObterInstancia().FalhaDeGravacao().isEmpty());
    const QList<QByteArray> linhas = Conteudo().split('\n');
    ASSERT_EQ(linhas.size(), 3) << Conteudo().toStdString();
    EXPECT_TRUE(linhas[0].endsWith("] [INFO] antes\r")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith('[') && linhas[1].endsWith("] [INFO] depois\r"))
        << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].isEmpty());
}

TEST_F(LogComFalha, FileLeftWithACutLineByAnEarlierRunIsNotContinued)
{
    {
        QFile f(FArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[01/01/2024 10:00:00.000 - 1] [INFO] lin");
    }
    LogInfo(u"nova"_s);
    LogInfo(u"outra"_s);
    const QList<QByteArray> linhas = Conteudo().split('\n');
    ASSERT_EQ(linhas.size(), 4) << Conteudo().toStdString();
    EXPECT_EQ(linhas[0], "[01/01/2024 10:00:00.000 - 1] [INFO] lin\r");
    EXPECT_TRUE(linhas[1].endsWith("] [INFO] nova\r"));
    EXPECT_TRUE(linhas[2].endsWith("] [INFO] outra\r"));
}

// ---------------------------------------------------------------- spreadsheet export

// A GS1 bar code carries the group separator 0x1D between its fields; XML forbids it (and
// every control character but tab, line feed and carriage return), and spreadsheet
// programs refuse the whole file for one of them.
TEST(PlanilhaExcel, CharactersXmlForbidsAreDroppedAndTheFileParses)
{
    const QString gs1 = u"0107891234567895"_s + QChar(0x1D) + u"10LOTE1"_s + QChar(0x1D) + u"17251231"_s;
    QString outros = u"a"_s + QChar(0x01) + u"b"_s + QChar(0x1B) + u"c\td"_s + QChar(0xFFFE) + u"e"_s +
                     QChar(0xD800) + u"f😀"_s;
    TDataPacket p({{u"cdProduto"_s, ftLargeint}, {u"nmProduto"_s, ftString, 255, u"Descrição"_s}});
    p.AppendRow({1, gs1});
    p.AppendRow({2, outros});
    TClientDataSet dados;
    dados.SetData(p);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"consulta.xls"_s);
    GravarPlanilhaExcel(dados, arquivo);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList textos;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Data"_s)
            textos << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A lone surrogate cannot be held by a packet's text (kept as UTF-8): it arrives as "?".
    EXPECT_EQ(textos, (QStringList{u"cdProduto"_s, u"Descrição"_s, u"1"_s,
                                   u"010789123456789510LOTE117251231"_s, u"2"_s, u"abc\tde?f😀"_s}));
}

// ---------------------------------------------------------------- Format

TEST(FormatLimites, HugeWidthOrPrecisionIsRefusedAndTheSmallestIntegerPrints)
{
    for (const QString& formato :
         {u"%2000d"_s, u"%.99999999999f"_s, u"%-4294967297s"_s, u"%99999999999:d"_s, u"%.1025x"_s}) {
        EXPECT_THROW(Format(formato, {1}), Exception) << formato.toStdString();
    }
    EXPECT_EQ(Format(u"%1024s"_s, {u"x"_s}).size(), 1024);
    EXPECT_EQ(Format(u"%d"_s, {QVariant(qlonglong(LLONG_MIN))}), u"-9223372036854775808"_s);
    EXPECT_EQ(Format(u"%.21d"_s, {QVariant(qlonglong(LLONG_MIN))}), u"-009223372036854775808"_s);
    EXPECT_EQ(Format(u"%d"_s, {QVariant(qlonglong(LLONG_MAX))}), u"9223372036854775807"_s);
    EXPECT_NO_THROW(Format(u"%.0e"_s, {1.5}));
}

// ---------------------------------------------------------------- data-link file

// Any value reads back as written, through the file the program reads; values that need no
// quotes are written exactly as before.
TEST(LinhaDataLink, AnyValueRoundTripsThroughTheFile)
{
    const QString valores[] = {
        u"Persist1"_s,
        u"x;Data Source=outro"_s,
        u"Initial Catalog=abc"_s,
        u"a=b c"_s,
        u"\"aspas\""_s,
        u"'simples'"_s,
        u"mistura \" e '"_s,
        u"\"'"_s,
        u" espaço antes"_s,
        u"espaço depois "_s,
        u";"_s,
        u"=="_s,
        u"User ID=sa;x=\""_s,
        QString(),
        u"João Ñ 😀"_s,
        u"Password=;Persist Security Info=True"_s,
    };
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"cntPrincipal.udl"_s);
    for (const QString& v : valores) {
        SCOPED_TRACE(v.toStdString());
        // Each value once in each place.
        const QString texto =
            TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, v + u"s"_s, v + u"c"_s, v + u"u"_s, v);
        ASSERT_TRUE(TIniFile::Gravar(arquivo, texto, TIniFile::TCodificacao::Utf16LE));
        const TParametrosFD p = TdmPrincipal::CortarLinhaDataLink(TdmPrincipal::LerLinhaDataLink(arquivo));
        EXPECT_EQ(p.Password, v);
        EXPECT_EQ(p.User, v + u"u"_s);
        EXPECT_EQ(p.Database, v + u"c"_s);
        EXPECT_EQ(p.Server, v + u"s"_s);
    }
    EXPECT_THROW(TdmPrincipal::TextoDataLink(u"SQLite"_s, u"a\r\nb"_s), Exception);
}

TEST(LinhaDataLink, PlainValuesAreWrittenAsBefore)
{
    EXPECT_EQ(TdmPrincipal::TextoDataLink(u"SQLite"_s, u"wms.db"_s),
              u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Password=;"
              u"Persist Security Info=True;User ID=;Initial Catalog=;Data Source=wms.db\r\n"_s);
    EXPECT_EQ(TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, u"/tmp/pg:5433"_s, u"wms"_s, u"João Silva"_s,
                                          u"a=b c"_s),
              u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=PostgreSQL;"
              u"Password=a=b c;Persist Security Info=True;User ID=João Silva;Initial Catalog=wms;"
              u"Data Source=/tmp/pg:5433\r\n"_s);
    // The data-link dialog's own quoting is read too.
    const TLinhaDataLink::TValores v = TLinhaDataLink::Cortar(
        u"SQLOLEDB.1; Password = \"p;w\"\"d\" ;Persist Security Info=True;User ID='o''neil';"
        u"Initial Catalog=WMS;Data Source=(local)"_s);
    EXPECT_EQ(v.Password, u"p;w\"d"_s);
    EXPECT_EQ(v.UserId, u"o'neil"_s);
    EXPECT_EQ(v.DataSource, u"(local)"_s);
}

// ---------------------------------------------------------------- label port

namespace {
class TEtiquetaSimples : public TEtiqueta
{
public:
    std::unique_ptr<QStringList> ComandosZebraZPL2() const override
    {
        return std::make_unique<QStringList>(QStringList{u"^XA"_s, u"^FDTESTE^FS"_s, u"^XZ"_s});
    }
};

struct PortaFifo : ::testing::Test
{
    QTemporaryDir Pasta;
    QString Fifo;
    TRespostas Respostas;
    void SetUp() override
    {
        Fifo = Pasta.filePath(u"porta.fifo"_s);
        ASSERT_EQ(::mkfifo(QFile::encodeName(Fifo).constData(), 0600), 0);
        TImpressora::DefinirTempoLimitePorta(300);
    }
    void TearDown() override { TImpressora::DefinirTempoLimitePorta(0); }
};
} // namespace

// A print server that is down leaves its FIFO without a reader: opening it for writing
// would wait forever. The printing fails with its message within the time limit.
TEST_F(PortaFifo, WithoutReaderFailsWithThePrintingMessageInTime)
{
    TImpressora impressora(imZebraZPL2, Fifo);
    QElapsedTimer relogio;
    relogio.start();
    try {
        impressora.Imprimir(TEtiquetaSimples());
        FAIL() << "printed to a port nobody reads";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TImpressora] "_s + TImpressora::MensagemFalha());
    }
    EXPECT_LT(relogio.elapsed(), 5000);
}

TEST_F(PortaFifo, WithReaderTheLabelArrivesWhole)
{
    const int leitor = ::open(QFile::encodeName(Fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    TImpressora impressora(imZebraZPL2, Fifo);
    EXPECT_NO_THROW(impressora.Imprimir(TEtiquetaSimples()));
    QByteArray lido(4096, '\0');
    const ssize_t n = ::read(leitor, lido.data(), static_cast<size_t>(lido.size()));
    ::close(leitor);
    ASSERT_GT(n, 0);
    lido.truncate(n);
    EXPECT_EQ(lido, TImpressora::TextoDosComandos({u"^XA"_s, u"^FDTESTE^FS"_s, u"^XZ"_s}));
}
