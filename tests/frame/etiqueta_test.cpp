/*
 * Tests label printing and the workstation settings that choose the printer. A label supplies
 * command lines for the printer's language, TImpressora joins and encodes them and writes them to
 * the port, and the tests use a plain file as port to compare the bytes with stored references.
 * The Estacao tests write RuvoWMS.ini in a temporary folder and check that model, port and log
 * level are read back, with defaults when the file is absent or the model unreadable.
 */
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTConfiguracaoEstacao.h"
#include "frame/uTEtiqueta.h"
#include "frame/uTImpressora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A label with a template in each language: Datamax and EPL2 lines end in CR as the
// printers' templates do, ZPL II lines do not; the text carries characters of the code page.
class TEtiquetaTeste : public TEtiqueta
{
public:
    std::unique_ptr<QStringList> ComandosDataMax() const override
    {
        // The escape in the first command ends at "L", which is no hex digit, so the line is byte
        // 02 followed by "L" and CR. A following character from 0-9 or A-F would be swallowed into
        // the escape.
        return std::make_unique<QStringList>(QStringList{
            u"\x02L\r"_s, u"D11\r"_s, u"H14\r"_s, u"PE\r"_s, u"1911A1800400020ENDEREÇO 01.02.03.004\r"_s,
            u"1e8406000100030B010203004\r"_s, u"Q0001\r"_s, u"E\r"_s});
    }
    std::unique_ptr<QStringList> ComandosZebraEPL2() const override
    {
        return std::make_unique<QStringList>(QStringList{
            u"N\r"_s, u"q812\r"_s, u"Q406,24\r"_s, u"A50,30,0,4,1,1,N,\"ENDEREÇO 01.02.03.004\"\r"_s,
            u"B50,100,0,1,2,6,120,B,\"010203004\"\r"_s, u"P1\r"_s});
    }
    std::unique_ptr<QStringList> ComandosZebraZPL2() const override
    {
        // The long dash exists in Windows-1252 but not in Latin-1, so this line would expose an
        // encoder that uses the wrong one.
        return std::make_unique<QStringList>(
            QStringList{u"^XA"_s, u"^FO50,30^A0N,40,40^FDENDEREÇO 01.02.03.004 – Área^FS"_s,
                        u"^FO50,100^BY2^BCN,120,Y,N,N^FD010203004^FS"_s, u"^PQ1"_s, u"^XZ"_s});
    }
};

// The folder is fixed at compile time by WMS_TESTES_FONTES, so the references are read from, and
// regenerated into, the source tree.
QString Referencia(const QString& nome)
{
    return QStringLiteral(WMS_TESTES_FONTES) + u"/frame/golden/"_s + nome;
}

// Gives an empty array both for a file that cannot be opened and for an empty one; callers that
// need content must check for it.
QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes printer bytes readable in a failure message: printable ASCII stays and any other byte
// becomes hex in angle brackets, so CR LF shows as <0d><0a> followed by a real line break.
QString Visivel(const QByteArray& bytes)
{
    QString texto;
    for (const char c : bytes) {
        // char may be signed; without the cast a byte such as 0xC7 would be negative and print as
        // a long hex number.
        const auto u = static_cast<unsigned char>(c);
        texto +=
            (u >= 0x20 && u < 0x7F) ? QString(QChar(char16_t(u))) : u"<%1>"_s.arg(int(u), 2, 16, QChar(u'0'));
        if (c == '\n')
            texto += u'\n';
    }
    return texto;
}

int LinhasDoLogCom(const QString& texto)
{
    // Counts occurrences of the text in the whole current log file, not distinct lines.
    return static_cast<int>(
        QString::fromUtf8(Ler(TLoggerSingleton::ObterInstancia().LogFilePath())).count(texto));
}
} // namespace

// Each language's text reaches the port byte for byte as the reviewed reference holds it.
// To regenerate the references after a reviewed change: WMS_REGRAVAR_REFERENCIAS=1 test_frame_etiqueta
TEST(Etiqueta, LabelReachesAFilePortByteForByteInEachLanguage)
{
    struct TCaso
    {
        TImpressoraModelo Modelo;
        const char16_t* Referencia;
    } const casos[] = {
        {imDataMax, u"etiqueta_datamax.txt"},
        {imZebraEPL2, u"etiqueta_zebra_epl2.txt"},
        {imZebraZPL2, u"etiqueta_zebra_zpl2.txt"},
    };
    QTemporaryDir pasta;
    const QString porta = pasta.path() + u"/porta.prn"_s;
    // One printer for all: a model change applies at the next label.
    TImpressora impressora(imDataMax, porta);
    const TEtiquetaTeste etiqueta;
    for (const TCaso& c : casos) {
        const QString referencia = Referencia(QString::fromUtf16(c.Referencia));
        SCOPED_TRACE(referencia.toStdString());
        {
            // The scope closes the file, so the filler is on disk before Imprimir opens the same
            // path.
            QFile anterior(porta);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write(QByteArray(4096, 'x')); // longer than any label: must be replaced
        }
        impressora.setModelo(c.Modelo);
        impressora.Imprimir(etiqueta);
        const QByteArray escrito = Ler(porta);
        // In this mode the reference is overwritten with what was just printed and then compared
        // with itself, so the comparison proves nothing; look at the changed files before keeping
        // them.
        if (qEnvironmentVariableIsSet("WMS_REGRAVAR_REFERENCIAS")) {
            QFile f(referencia);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(escrito);
        }
        const QByteArray esperado = Ler(referencia);
        // Ler returns nothing for a missing reference, so without this check a label that wrote
        // nothing would compare equal to it.
        ASSERT_FALSE(esperado.isEmpty()) << "missing reference";
        EXPECT_EQ(escrito, esperado) << "written:\n"
                                     << Visivel(escrito).toStdString() << "\nexpected:\n"
                                     << Visivel(esperado).toStdString()
                                     << "\nregenerate with WMS_REGRAVAR_REFERENCIAS=1 test_frame_etiqueta";
    }
}

TEST(Etiqueta, CommandTextEndsEachLineWithCrLfAndOneMoreInTheCodePage)
{
    // "A" keeps its own CR and then gets CR LF, giving two CRs in a row. In the second line Ç
    // becomes C7, € becomes 80, and ĉ, absent from the code page, becomes a question mark. One
    // more CR LF closes the text, and it is all that an empty list produces.
    EXPECT_EQ(TImpressora::TextoDosComandos({u"A\r"_s, u"Ç€ĉ"_s}), QByteArray("A\r\r\n\xC7\x80?\r\n\r\n"));
    EXPECT_EQ(TImpressora::TextoDosComandos({}), QByteArray("\r\n"));
}

TEST(Etiqueta, BaseLabelHasNoCommandsAndIsNotPrinted)
{
    const TEtiqueta base;
    for (const TImpressoraModelo m : {imDataMax, imZebraEPL2, imZebraZPL2})
        EXPECT_EQ(base.Comandos(m), nullptr);
    // 7 is no known model, and even a label with all three templates must answer null for it.
    EXPECT_EQ(TEtiquetaTeste().Comandos(static_cast<TImpressoraModelo>(7)), nullptr);

    QTemporaryDir pasta;
    TImpressora impressora(imZebraZPL2, pasta.path() + u"/porta.prn"_s);
    EXPECT_THROW(impressora.Imprimir(base), Exception);
    // The refusal comes before the port is opened, so no empty file is left behind.
    EXPECT_FALSE(QFile::exists(pasta.path() + u"/porta.prn"_s));
}

// A port that cannot be opened or written is a failure, never a label reported as printed;
// the log names the port. A device name is never created as a file.
TEST(Etiqueta, UnwritablePortRaisesThePrintingFailure)
{
    QTemporaryDir pasta;
    QString dispositivoAusente;
    // Looks for a parallel port this machine lacks, from LPT9 down. LPT numbers start at 1 and lp
    // devices at 0, so LPT9 is absent when /dev/lp8 does not exist.
    for (int n = 9; n >= 1 && dispositivoAusente.isEmpty(); --n)
        if (!QFile::exists(u"/dev/lp%1"_s.arg(n - 1)))
            dispositivoAusente = u"LPT%1"_s.arg(n);
    ASSERT_FALSE(dispositivoAusente.isEmpty());
    // Three ways to fail on opening: a parent folder that does not exist, an absent device, and a
    // path that is itself a folder.
    QStringList portas = {pasta.path() + u"/sem-pasta/porta.prn"_s, dispositivoAusente, pasta.path()};
    if (QFile::exists(u"/dev/full"_s))
        portas << u"/dev/full"_s; // opens, but every write fails
    for (const QString& porta : std::as_const(portas)) {
        SCOPED_TRACE(porta.toStdString());
        TImpressora impressora(imZebraEPL2, porta);
        try {
            impressora.Imprimir(TEtiquetaTeste());
            // ADD_FAILURE records the problem and lets the loop go on to the remaining ports.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"[TImpressora] "_s + TImpressora::MensagemFalha());
        }
        // One failed label must leave exactly one log entry naming its port.
        EXPECT_EQ(LinhasDoLogCom(u"[TImpressora] Porta \""_s + porta + u"\" ("_s), 1);
    }
    EXPECT_FALSE(QFile::exists(TImpressora::CaminhoDaPorta(dispositivoAusente)));
    EXPECT_EQ(
        TImpressora::MensagemFalha(),
        u"Falha ao imprimir etiqueta!\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação"_s);
}

TEST(Etiqueta, WindowsPortNamesMapToDevices)
{
    // Windows names count from 1 and the devices from 0, so COM3 becomes ttyS2 and USB001 becomes
    // usb/lp0. Case and a trailing colon are ignored, as "lpt2:" shows. Absolute paths pass
    // unchanged, and any other name, including LPT0, which is no valid port number, is a file in
    // the program folder.
    struct TCaso
    {
        const char16_t* Porta;
        QString Caminho;
    } const casos[] = {
        {u"LPT1", u"/dev/lp0"_s},
        {u"lpt2:", u"/dev/lp1"_s},
        {u"PRN", u"/dev/lp0"_s},
        {u"COM3", u"/dev/ttyS2"_s},
        {u"USB001", u"/dev/usb/lp0"_s},
        {u"/dev/usb/lp1", u"/dev/usb/lp1"_s},
        {u"/tmp/etq.prn", u"/tmp/etq.prn"_s},
        {u"etiqueta.prn", QDir::cleanPath(PastaDoPrograma() + u"etiqueta.prn"_s)},
        {u"LPT0", QDir::cleanPath(PastaDoPrograma() + u"LPT0"_s)},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.Porta).toStdString());
        EXPECT_EQ(TImpressora::CaminhoDaPorta(QString::fromUtf16(c.Porta)), c.Caminho);
    }
    EXPECT_TRUE(TImpressora::PortaDeDispositivo(u"COM3"_s));
    EXPECT_EQ(TImpressora::NormalizarPorta(u"com3"_s), u"COM3"_s);
    // Upper-casing a path would name another file.
    EXPECT_EQ(TImpressora::NormalizarPorta(u"/dev/usb/lp0"_s), u"/dev/usb/lp0"_s);
    EXPECT_FALSE(TImpressora::PortaDeDispositivo(u"/dev/usb/lp1"_s));
}

// ---------------------------------------------------------------- workstation file

namespace {
// GoogleTest builds a new fixture for each test, so each one starts with an empty folder and no
// ini file.
class Estacao : public ::testing::Test
{
protected:
    QString Arquivo() const { return FPasta.path() + u"/RuvoWMS.ini"_s; }
    QTemporaryDir FPasta;
};
} // namespace

TEST_F(Estacao, MissingFileGivesDatamaxOnLpt1AndInfo)
{
    const TConfiguracaoEstacao estacao(Arquivo());
    EXPECT_EQ(estacao.Impressora(), imDataMax);
    EXPECT_EQ(estacao.Porta(), u"LPT1"_s);
    EXPECT_EQ(estacao.NivelDeLog(), u"INFO"_s);
    const auto impressora = estacao.CriarImpressora();
    ASSERT_NE(impressora, nullptr);
    EXPECT_EQ(impressora->Modelo(), imDataMax);
    EXPECT_EQ(impressora->Porta(), u"LPT1"_s);
}

// An unreadable model still gives a printer, so the settings window can repair the file.
TEST_F(Estacao, UnknownModelFallsBackToDatamax)
{
    // Covers a number above the range, one below it, a text that is no number and an empty value.
    // The port in the same file is good and has to survive the bad model.
    for (const QString& valor : {u"9"_s, u"-1"_s, u"ZPL"_s, QString()}) {
        ASSERT_TRUE(TIniFile::Gravar(Arquivo(),
                                     u"[ESTACAO]\r\nImpressora="_s + valor + u"\r\nPorta=COM2\r\n"_s,
                                     TIniFile::TCodificacao::Utf8));
        const auto impressora = TConfiguracaoEstacao(Arquivo()).CriarImpressora();
        ASSERT_NE(impressora, nullptr);
        EXPECT_EQ(impressora->Modelo(), imDataMax) << valor.toStdString();
        EXPECT_EQ(impressora->Porta(), u"COM2"_s);
    }
}

TEST_F(Estacao, SavedPrinterAndLogLevelAreReadBackAndOtherLinesKept)
{
    // Starts from a UTF-16 file with a section the class does not use, so the two saves must keep
    // both the encoding and the foreign key.
    ASSERT_TRUE(TIniFile::Gravar(Arquivo(),
                                 u"; estação do CD\r\n[Log]\r\nLevel=WARN\r\n[Outro]\r\nChave=1\r\n"_s,
                                 TIniFile::TCodificacao::Utf16LE));
    TConfiguracaoEstacao estacao(Arquivo());
    estacao.GravarImpressora(imZebraZPL2, u"COM3"_s);
    estacao.GravarNivelDeLog(u"DEBUG"_s);
    EXPECT_EQ(estacao.Impressora(), imZebraZPL2);
    EXPECT_EQ(estacao.Porta(), u"COM3"_s);
    EXPECT_EQ(estacao.NivelDeLog(), u"DEBUG"_s);

    const QByteArray bytes = Ler(Arquivo());
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE")); // still UTF-16 with its byte-order mark
    const TIniFile ini(Arquivo());
    EXPECT_EQ(ini.ReadString(u"Outro"_s, u"Chave"_s), u"1"_s);
    // The model is stored as its number, 2 for ZPL2, so reordering the enumeration would change
    // the meaning of files already saved.
    EXPECT_EQ(ini.ReadInteger(u"ESTACAO"_s, u"Impressora"_s, -1), 2);
    // Asks for LOG although the file says [Log]: section names are matched without regard to case.
    EXPECT_EQ(ini.ReadString(u"LOG"_s, u"Level"_s), u"DEBUG"_s);
}

// The logger takes the level written by the parameters window at its next start.
TEST_F(Estacao, LoggerStartsWithTheWrittenLevel)
{
    const QString anterior = PastaDoPrograma();
    DefinirPastaDoPrograma(FPasta.path());
    // Built without a path, the object uses ArquivoPadrao, which follows the program folder; the
    // folder therefore has to be set first and the logger restarted after the write.
    TConfiguracaoEstacao().GravarNivelDeLog(u"ERROR"_s);
    TLoggerSingleton::Reiniciar();
    EXPECT_EQ(TLoggerSingleton::ObterInstancia().LogLevel(), llError);
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(anterior);
    EXPECT_EQ(TConfiguracaoEstacao::ArquivoPadrao(), PastaDoPrograma() + u"RuvoWMS.ini"_s);
}

TEST_F(Estacao, LevelsAndModelCaptions)
{
    EXPECT_EQ(TConfiguracaoEstacao::NiveisDeLog(),
              (QStringList{u"DEBUG"_s, u"INFO"_s, u"WARN"_s, u"ERROR"_s}));
    // Level names are matched without regard to case, and an unknown one gives -1, so callers must
    // check before using the result as an index.
    EXPECT_EQ(TConfiguracaoEstacao::IndiceDoNivel(u"warn"_s), 2);
    EXPECT_EQ(TConfiguracaoEstacao::IndiceDoNivel(u"TRACE"_s), -1);
    EXPECT_EQ(TConfiguracaoEstacao::NomesDosModelos(),
              (QStringList{u"DataMax"_s, u"Zebra - EPL2"_s, u"Zebra - ZPL2"_s}));
}

TEST_F(Estacao, UnwritableFileRaises)
{
    // The parent folder does not exist, so both saves must raise instead of losing the setting
    // silently.
    TConfiguracaoEstacao estacao(FPasta.path() + u"/sem-pasta/RuvoWMS.ini"_s);
    EXPECT_THROW(estacao.GravarImpressora(imZebraEPL2, u"LPT1"_s), Exception);
    EXPECT_THROW(estacao.GravarNivelDeLog(u"INFO"_s), Exception);
}
