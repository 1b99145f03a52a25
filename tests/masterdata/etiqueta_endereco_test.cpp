// The address, code and product labels in the three printer languages: every template
// against reviewed references of the bytes sent to the printer, the equipment label, and
// texts that would change the printer job if they went in as typed.
#include "frame/uTImpressora.h"
#include "masterdata/uTEquiptoTransit.h"
#include "masterdata/uTEtiquetaEndereco.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLinguagem
{
    TImpressoraModelo Modelo;
    const char* Nome;
};
constexpr TLinguagem Linguagens[] = {{imDataMax, "datamax"}, {imZebraEPL2, "epl2"}, {imZebraZPL2, "zpl2"}};
constexpr std::pair<TEtiquetaEnderecoTipo, const char*> Tipos[] = {
    {etEndereco, "endereco"}, {etCodigo, "codigo"}, {etProduto, "produto"}};
constexpr std::pair<TEtiquetaEnderecoTamanho, const char*> Tamanhos[] = {
    {etPequena, "pequena"}, {etMedia, "media"}, {etGrande, "grande"}};
// Large texts of 6, 9 and another length (7), one per layout column.
const QString Enderecos[] = {u"010203"_s, u"010203004"_s, u"0102030"_s};

TEtiquetaEndereco Etiqueta(TEtiquetaEnderecoTipo tipo, TEtiquetaEnderecoTamanho tamanho,
                           const QString& endereco, const QString& produto = u"CARRINHO 01"_s)
{
    TEtiquetaEndereco e;
    e.setTipo(tipo);
    e.setTamanho(tamanho);
    e.setEndereco(endereco);
    e.setCodBarras(u"789100012"_s);
    e.setProduto(produto);
    return e;
}

QString Referencia(const QString& nome)
{
    return QStringLiteral(WMS_TESTES_FONTES) + u"/masterdata/golden/etiqueta_endereco/"_s + nome;
}

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Visivel(const QByteArray& bytes)
{
    QString texto;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        texto +=
            (u >= 0x20 && u < 0x7F) ? QString(QChar(char16_t(u))) : u"<%1>"_s.arg(int(u), 2, 16, QChar(u'0'));
        if (c == '\n')
            texto += u'\n';
    }
    return texto;
}

QStringList Linhas(const TEtiqueta& etiqueta, TImpressoraModelo modelo)
{
    const std::unique_ptr<QStringList> linhas = etiqueta.Comandos(modelo);
    return linhas ? *linhas : QStringList();
}
} // namespace

// Each language × kind × size has one reference: the bytes sent for the 6-, 9- and
// other-length large texts, one after the other. To regenerate after a reviewed change:
// WMS_REGRAVAR_REFERENCIAS=1 test_masterdata_etiqueta_endereco
TEST(EtiquetaEndereco, EveryTemplateMatchesItsReferenceByteForByte)
{
    for (const TLinguagem& l : Linguagens)
        for (const auto& [tipo, nomeTipo] : Tipos)
            for (const auto& [tamanho, nomeTamanho] : Tamanhos) {
                const QString nome = u"%1_%2_%3.txt"_s.arg(
                    QLatin1StringView(l.Nome), QLatin1StringView(nomeTipo), QLatin1StringView(nomeTamanho));
                SCOPED_TRACE(nome.toStdString());
                QByteArray bytes;
                for (const QString& endereco : Enderecos)
                    bytes +=
                        TImpressora::TextoDosComandos(Linhas(Etiqueta(tipo, tamanho, endereco), l.Modelo));
                if (qEnvironmentVariableIsSet("WMS_REGRAVAR_REFERENCIAS")) {
                    QFile f(Referencia(nome));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(bytes);
                }
                const QByteArray esperado = Ler(Referencia(nome));
                ASSERT_FALSE(esperado.isEmpty()) << "missing reference";
                EXPECT_EQ(bytes, esperado) << "written:\n"
                                           << Visivel(bytes).toStdString() << "\nexpected:\n"
                                           << Visivel(esperado).toStdString();
            }
}

// EPL2 places its fields the same way whatever the large text's length.
TEST(EtiquetaEndereco, Epl2TemplatesDoNotDependOnTheAddressLength)
{
    for (const auto& [tipo, nomeTipo] : Tipos)
        for (const auto& [tamanho, nomeTamanho] : Tamanhos) {
            SCOPED_TRACE(std::string(nomeTipo) + " " + nomeTamanho);
            QList<QStringList> formas;
            for (const QString& endereco : Enderecos)
                formas << Linhas(Etiqueta(tipo, tamanho, endereco), imZebraEPL2)
                              .replaceInStrings(endereco, u"@"_s);
            EXPECT_EQ(formas[0], formas[1]);
            EXPECT_EQ(formas[0], formas[2]);
        }
}

// Equipment 12 named CARRINHO 01 on a ZPL II printer.
TEST(EtiquetaEndereco, EquipmentLabelOfTheWorkedExample)
{
    const auto etiqueta = TEquiptoTransit::Etiqueta(u"12"_s, u"CARRINHO 01"_s);
    EXPECT_EQ(etiqueta->Tipo(), etProduto);
    EXPECT_EQ(etiqueta->Tamanho(), etMedia);
    EXPECT_EQ(Linhas(*etiqueta, imZebraZPL2),
              (QStringList{u"^XA"_s, u"^MMT"_s, u"^FO40,40^A0N,220,130^FD12^FS"_s,
                           u"^FO210,240^BY3,2,15^BCN,50,Y,N,N^FD000000012^FS"_s,
                           u"^FO50,350^A0N,30,30^FDCARRINHO 01^FS"_s, u"^FO750,100^A0B,30,30^FDZafo WMS^FS"_s,
                           u"^XZ"_s}));
}

// The code typed picks the layout by its digits without leading zeros; the bar code always
// carries nine digits.
TEST(EtiquetaEndereco, EquipmentCodeGivesTheLargeTextAndANineDigitBarCode)
{
    struct TCaso
    {
        QString Digitado;
        QString Endereco;
        QString CodBarras;
        const char16_t* LinhaEndereco;
    } const casos[] = {
        {u"123456"_s, u"123456"_s, u"000123456"_s, u"^FO220,40^A0N,220,130^FD123456^FS"},
        {u"123456789"_s, u"123456789"_s, u"123456789"_s, u"^FO140,40^A0N,220,130^FD123456789^FS"},
        {u"0000012"_s, u"12"_s, u"000000012"_s, u"^FO40,40^A0N,220,130^FD12^FS"},
        {u"ABC"_s, u"0"_s, u"000000000"_s, u"^FO40,40^A0N,220,130^FD0^FS"},
        {QString(), u"0"_s, u"000000000"_s, u"^FO40,40^A0N,220,130^FD0^FS"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Digitado.toStdString());
        const auto etiqueta = TEquiptoTransit::Etiqueta(c.Digitado, u"X"_s);
        EXPECT_EQ(etiqueta->Endereco(), c.Endereco);
        EXPECT_EQ(etiqueta->CodBarras(), c.CodBarras);
        EXPECT_EQ(Linhas(*etiqueta, imZebraZPL2).value(2), QString::fromUtf16(c.LinhaEndereco));
    }
}

// A name holding the characters that start commands in the label's language goes in
// escaped, control characters are dropped, and the job keeps its lines; a plain name
// (accents, an underscore) keeps its exact bytes.
TEST(EtiquetaEndereco, TypedTextsCannotChangeThePrinterJob)
{
    struct TCaso
    {
        TImpressoraModelo Modelo;
        QString Nome;
        QString LinhaProduto;
    } const casos[] = {
        {imZebraZPL2, u"CARRINHO_01 Ç"_s, u"^FO50,350^A0N,30,30^FDCARRINHO_01 Ç^FS"_s},
        {imZebraZPL2, u"A^XZ~JR_B"_s, u"^FO50,350^A0N,30,30^FH^FDA_5EXZ_7EJR_5FB^FS"_s},
        {imZebraZPL2, u"LINHA\r\n^XA"_s, u"^FO50,350^A0N,30,30^FH^FDLINHA_5EXA^FS"_s},
        {imZebraEPL2, u"CAIXA \"G\" Ç"_s, u"A40,220,0,4,1,3,N,\"CAIXA \\\"G\\\" Ç\"\r"_s},
        {imZebraEPL2, u"A\\B"_s, u"A40,220,0,4,1,3,N,\"A\\\\B\"\r"_s},
        {imZebraEPL2, u"X\"\r\nP9"_s, u"A40,220,0,4,1,3,N,\"X\\\"P9\"\r"_s},
        {imZebraEPL2, u"CARRINHO_01 ^~"_s, u"A40,220,0,4,1,3,N,\"CARRINHO_01 ^~\"\r"_s},
        {imDataMax,
         u"A\x02"
         u"B\rC\nD\x7F"
         u"E"_s,
         u"1911S0100050020P006P004ABCDE\r"_s},
        {imDataMax, u"CAIXA \"G\" ^~_ Ç"_s, u"1911S0100050020P006P004CAIXA \"G\" ^~_ Ç\r"_s},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome.toStdString());
        const auto etiqueta = TEquiptoTransit::Etiqueta(u"12"_s, c.Nome);
        const auto plana = TEquiptoTransit::Etiqueta(u"12"_s, u"X"_s);
        const QStringList linhas = Linhas(*etiqueta, c.Modelo);
        EXPECT_EQ(linhas.size(), Linhas(*plana, c.Modelo).size());
        EXPECT_TRUE(linhas.contains(c.LinhaProduto)) << linhas.join(u" | "_s).toStdString();
    }
}

// The equipment label printed to a file port: the port holds exactly the command text.
TEST(EtiquetaEndereco, EquipmentLabelPrintedToAFilePortWritesItsBytes)
{
    QTemporaryDir pasta;
    const QString porta = pasta.path() + u"/etiqueta.prn"_s;
    for (const TLinguagem& l : Linguagens) {
        SCOPED_TRACE(l.Nome);
        const auto etiqueta = TEquiptoTransit::Etiqueta(u"12"_s, u"CARRINHO 01"_s);
        TImpressora impressora(l.Modelo, porta);
        impressora.Imprimir(*etiqueta);
        EXPECT_EQ(Ler(porta), TImpressora::TextoDosComandos(Linhas(*etiqueta, l.Modelo)));
    }
    EXPECT_EQ(Ler(porta), QByteArray("^XA\r\n^MMT\r\n^FO40,40^A0N,220,130^FD12^FS\r\n"
                                     "^FO210,240^BY3,2,15^BCN,50,Y,N,N^FD000000012^FS\r\n"
                                     "^FO50,350^A0N,30,30^FDCARRINHO 01^FS\r\n"
                                     "^FO750,100^A0B,30,30^FDZafo WMS^FS\r\n^XZ\r\n\r\n"));
}
