// What the report engine writes: PDF (checked by its text and page count), CSV bytes,
// the spreadsheet's sheet, HTML with its pictures, page images, printing through the
// print seam, and failures that leave no half-written file.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/report/uTExportaHtml.h"
#include "frame/report/uTExportaImagem.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTExportaXlsx.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTImpressaoRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFuncoes.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Demonstracao
{
    TFrmRelDemonstracao frm;
    explicit Demonstracao(int clientes = 3, int saidas = 2, const char* drill = "'1'")
    {
        frm.DefinirVariavel(u"vDrillDown"_s, QString::fromLatin1(drill));
        frm.DefinirVariavel(u"vUsuario"_s, u"'Maria'"_s);
        auto s = TFrmRelDemonstracao::Saidas(clientes, saidas);
        frm.DefinirItens(TFrmRelDemonstracao::Itens(*s));
        frm.DefinirDados(std::move(s));
    }
};

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The PDF goes to the "Relatorio" folder under the program folder with the caption as its
// name, and holds the report's texts: title, groups, sums, footer variables.
TEST(RelatorioSaida, PdfDoContainerDeDemonstracao)
{
    Demonstracao d;
    const QString arquivo = d.frm.ExportarPdf();
    EXPECT_EQ(arquivo, PastaDoPrograma() + u"Relatorio/Demonstração de Saídas.Pdf"_s);
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(Ler(arquivo).startsWith("%PDF-1.6"));
    EXPECT_EQ(PaginasDoPdf(arquivo), 1);
    const QString texto = TextoDoPdf(arquivo);
    for (const QString& esperado :
         {u"Demonstração de Saídas por Cliente"_s, u"Cliente: 1 - Mercado São João"_s,
          u"Volumes do cliente: 41"_s, u"Total do cliente:"_s, u"2.470,000"_s, u"Total geral:"_s, u"123"_s,
          u"Produto 1011"_s, u"Pág: 1"_s, u"Módulo: Zafo WMS - Gestor"_s, u"Usuário: Maria"_s,
          QString(u"Versão: "_s + Versao())})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

TEST(RelatorioSaida, PdfDeVariasPaginasEPaisagem)
{
    Demonstracao d(12, 6);
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"varias.pdf"_s);
    const auto doc = d.frm.Relatorio().Preparar();
    ASSERT_GT(doc->Paginas(), 2);
    TExportaPdf::Gravar(*doc, arquivo);
    EXPECT_EQ(PaginasDoPdf(arquivo), doc->Paginas());
    const QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(u"Pág: "_s + QString::number(doc->Paginas())));

    d.frm.Relatorio().Layout().Paisagem = true;
    TExportaPdf::Gravar(*d.frm.Relatorio().Preparar(), arquivo);
    QProcess p;
    p.start(u"pdfinfo"_s, {arquivo});
    p.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(u"842 x 595"_s));
}

// CSV: ";" between cells, CR LF, Windows-1252 bytes (not UTF-8), quotes where needed.
TEST(RelatorioSaida, CsvSeparadorECodificacao)
{
    TFonteVetor dados(
        {u"Nome"_s, u"Obs"_s, u"Valor"_s},
        {{u"Ação"_s, u"a;b"_s, 1234.5}, {u"Preço €"_s, u"diz \"oi\""_s, 2}, {u"日本"_s, u""_s, 3}});
    TLayoutRelatorio l;
    l.Nome = u"Csv"_s;
    l.CabecalhoColunas.Altura = 5;
    l.CabecalhoColunas.Texto(u"t1"_s, QRectF(0, 0, 40, 5), u"Descrição"_s);
    l.CabecalhoColunas.Texto(u"t2"_s, QRectF(40, 0, 40, 5), u"Observação"_s);
    l.CabecalhoColunas.Texto(u"t3"_s, QRectF(80, 0, 20, 5), u"Valor"_s);
    l.Dados.Altura = 5;
    l.Dados.Texto(u"a"_s, QRectF(0, 0, 40, 5), u"[Nome]"_s);
    l.Dados.Texto(u"b"_s, QRectF(40, 0, 40, 5), u"[Obs]"_s);
    l.Dados.Texto(u"c"_s, QRectF(80, 0, 20, 5), u"[Valor]"_s, u"#,##0.00"_s);
    l.RodapePagina.Altura = 5;
    l.RodapePagina.Texto(u"p"_s, QRectF(0, 0, 40, 5), u"Pág: [Page#]"_s);
    TRelatorio r(l);
    r.DefinirDados(&dados);
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"saida.csv"_s);
    TExportaCsv::Gravar(*r.Preparar(), arquivo);
    const QByteArray esperado = "Descri\xE7\xE3o;Observa\xE7\xE3o;Valor\r\n"
                                "A\xE7\xE3o;\"a;b\";1.234,50\r\n"
                                "Pre\xE7o \x80;\"diz \"\"oi\"\"\";2,00\r\n"
                                "??;;3,00\r\n";
    EXPECT_EQ(Ler(arquivo), esperado);
}

TEST(RelatorioSaida, Windows1252)
{
    EXPECT_EQ(TExportaCsv::ParaWindows1252(u"áéíóúçÇãõ"_s),
              QByteArray("\xE1\xE9\xED\xF3\xFA\xE7\xC7\xE3\xF5"));
    EXPECT_EQ(TExportaCsv::ParaWindows1252(u"–—“”€™"_s), QByteArray("\x96\x97\x93\x94\x80\x99"));
    EXPECT_EQ(TExportaCsv::ParaWindows1252(QString(QChar(0x81))), QByteArray("?"));
}

// The spreadsheet opens as a zip with a sheet holding the texts as shared strings and the
// numbers as numbers, and a page break where the second page starts.
TEST(RelatorioSaida, PlanilhaXlsx)
{
    Demonstracao d(12, 6);
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"saida.xlsx"_s);
    TExportaXlsx::Gravar(*d.frm.Relatorio().Preparar(), arquivo);
    const QString folha = ArquivoDoZip(arquivo, u"xl/worksheets/sheet1.xml"_s);
    const QString textos = ArquivoDoZip(arquivo, u"xl/sharedStrings.xml"_s);
    ASSERT_FALSE(folha.isEmpty());
    EXPECT_TRUE(textos.contains(u"Cliente: 1 - Mercado São João"_s));
    EXPECT_TRUE(textos.contains(u"Total geral:"_s));
    // The sum of client 1's volumes (10+11+...+15 = 75) is a number cell.
    EXPECT_TRUE(folha.contains(u"<v>75</v>"_s)) << folha.left(2000).toStdString();
    EXPECT_TRUE(folha.contains(u"<rowBreaks"_s));
    EXPECT_FALSE(ArquivoDoZip(arquivo, u"xl/workbook.xml"_s).isEmpty());
}

TEST(RelatorioSaida, HtmlComImagensPng)
{
    Demonstracao d;
    TLayoutRelatorio& l = d.frm.Relatorio().Layout();
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString arqLogo = QDir(PastaDoPrograma()).filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(arqLogo));
    TElemento img;
    img.Tipo = TTipoElemento::Imagem;
    img.Area = QRectF(150, 0, 30, 15);
    img.Imagem = arqLogo;
    l.CabecalhoPagina.Elementos.append(img);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"rel.html"_s);
    TExportaHtml::Gravar(*d.frm.Relatorio().Preparar(), arquivo);
    const QString html = QString::fromUtf8(Ler(arquivo));
    EXPECT_TRUE(html.contains(u"Cliente: 1 - Mercado São João"_s));
    EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"_s));
    EXPECT_TRUE(html.contains(u"src=\"rel_arquivos/imagem1.png\""_s));
    EXPECT_EQ(QImageReader(pasta.filePath(u"rel_arquivos/imagem1.png"_s)).format(), "png");
}

TEST(RelatorioSaida, ImagensDasPaginas)
{
    Demonstracao d(12, 6);
    const auto doc = d.frm.Relatorio().Preparar();
    QTemporaryDir pasta;
    const QStringList jpgs = TExportaImagem::Gravar(*doc, pasta.filePath(u"rel.jpg"_s), 50);
    ASSERT_EQ(jpgs.size(), doc->Paginas());
    EXPECT_EQ(jpgs.at(1), pasta.filePath(u"rel_2.jpg"_s));
    QImageReader leitor(jpgs.at(0));
    EXPECT_EQ(leitor.format(), "jpeg");
    EXPECT_EQ(leitor.size(), QSize(413, 585)); // A4 at 50 dpi

    Demonstracao um;
    const QStringList pngs =
        TExportaImagem::Gravar(*um.frm.Relatorio().Preparar(), pasta.filePath(u"um.png"_s), 50);
    EXPECT_EQ(pngs, QStringList{pasta.filePath(u"um.png"_s)});
    EXPECT_THROW(TExportaImagem::Gravar(*doc, pasta.filePath(u"rel.bmpx"_s)), Exception);
}

// An export to a folder that cannot be written raises with the file's error and leaves no
// file; a failure in the middle of writing keeps the previous file intact.
TEST(RelatorioSaida, FalhaDeGravacaoNaoDeixaArquivoPelaMetade)
{
    Demonstracao d;
    const auto doc = d.frm.Relatorio().Preparar();
    const QString pasta = u"/nao/existe/pasta"_s;
    const std::function<void(const QString&)> exportacoes[] = {
        [&](const QString& a) { TExportaPdf::Gravar(*doc, a + u".pdf"_s); },
        [&](const QString& a) { TExportaCsv::Gravar(*doc, a + u".csv"_s); },
        [&](const QString& a) { TExportaXlsx::Gravar(*doc, a + u".xlsx"_s); },
        [&](const QString& a) { TExportaHtml::Gravar(*doc, a + u".html"_s); },
        [&](const QString& a) { TExportaImagem::Gravar(*doc, a + u".png"_s); },
    };
    for (const auto& exportar : exportacoes) {
        try {
            exportar(pasta + u"/rel"_s);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(u"rel."_s)) << e.what();
        }
    }
    EXPECT_FALSE(QDir(pasta).exists());

    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"existente.csv"_s);
    TArquivoRelatorio::Gravar(arquivo, QByteArray("antes"));
    EXPECT_THROW(TArquivoRelatorio::Gravar(arquivo,
                                           [](QIODevice& f) {
                                               f.write("metade");
                                               throw Exception(u"falhou"_s);
                                           }),
                 Exception);
    EXPECT_EQ(Ler(arquivo), QByteArray("antes"));
}

// Printing goes through the print seam (never a blocking dialog) and prints every page.
TEST(RelatorioSaida, ImpressaoPelaCosturaDoDialogo)
{
    Demonstracao d(12, 6);
    const auto doc = d.frm.Relatorio().Preparar();
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"impresso.pdf"_s);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    TImpressaoRelatorio::Imprimir(*doc, impressora);
    EXPECT_EQ(PaginasDoPdf(arquivo), doc->Paginas());
    EXPECT_TRUE(TextoDoPdf(arquivo).contains(u"Total geral:"_s));
}

// Rows handed over as a data packet land in CdsRelBase and are printed by field name,
// even when the fields carry display titles.
TEST(RelatorioSaida, CdsRelBaseRecebeOPacoteDoChamador)
{
    TDataPacket pacote(
        {TFieldDef(u"cdProduto"_s, ftInteger, 0, u"Código"_s), TFieldDef(u"nmProduto"_s, ftString)});
    pacote.AppendRow({5, u"Sabão em pó"_s});
    pacote.AppendRow({6, u"Água sanitária"_s});
    TFrmRelBase frm;
    frm.setWindowTitle(u"Produtos"_s);
    frm.DefinirTitulo(u"Lista de Produtos"_s);
    TBanda& d = frm.Relatorio().Layout().Dados;
    d.Texto(u"memProduto"_s, QRectF(0, 0, 100, 5), u"[cdProduto] - [nmProduto]"_s);
    frm.DefinirDados(pacote);
    EXPECT_EQ(frm.CdsRelBase().rowCount(), 2);
    const QString arquivo = frm.ExportarPdf();
    EXPECT_TRUE(arquivo.endsWith(u"Relatorio/Produtos.Pdf"_s));
    const QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(u"Lista de Produtos"_s));
    EXPECT_TRUE(texto.contains(u"6 - Água sanitária"_s)) << texto.toStdString();
}

// Every writer tells each page it finishes, in order and ending with all of them; without
// a listener nobody is told.
TEST(RelatorioSaida, EscritoresInformamOProgressoPorPagina)
{
    Demonstracao d(12, 6);
    const auto doc = d.frm.Relatorio().Preparar();
    const int n = doc->Paginas();
    ASSERT_GT(n, 2);
    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(u"impresso.pdf"_s));
    struct Caso
    {
        const char* escritor;
        std::function<void()> gravar;
    };
    const Caso casos[] = {
        {"pdf", [&] { TExportaPdf::Gravar(*doc, pasta.filePath(u"p.pdf"_s)); }},
        {"csv", [&] { TExportaCsv::Gravar(*doc, pasta.filePath(u"p.csv"_s)); }},
        {"xlsx", [&] { TExportaXlsx::Gravar(*doc, pasta.filePath(u"p.xlsx"_s)); }},
        {"html", [&] { TExportaHtml::Gravar(*doc, pasta.filePath(u"p.html"_s)); }},
        {"png", [&] { TExportaImagem::Gravar(*doc, pasta.filePath(u"p.png"_s), 30); }},
        {"printer", [&] { TImpressaoRelatorio::Imprimir(*doc, impressora); }},
    };
    for (const Caso& c : casos) {
        QList<QPair<int, int>> avancos;
        {
            TProgressoRelatorio escuta([&](int feitas, int total) { avancos << qMakePair(feitas, total); });
            c.gravar();
        }
        ASSERT_EQ(avancos.size(), n) << c.escritor;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(avancos.at(i), qMakePair(i + 1, n)) << c.escritor;
    }
    int chamadas = 0;
    {
        TProgressoRelatorio escuta([&](int, int) { ++chamadas; });
    }
    TExportaCsv::Gravar(*doc, pasta.filePath(u"q.csv"_s));
    EXPECT_EQ(chamadas, 0);
}

namespace {
// The first page of the container's preview (opened through the display seam).
TPaginaDocumento PrimeiraPagina(TFrmRelBase& frm, QImage* logo = nullptr)
{
    TPaginaDocumento pagina;
    TDialogosRelatorio::DefinirExibicao([&](QDialog& janela) {
        const TDocumentoRelatorio& doc = dynamic_cast<TFrmVisualizarRelatorio&>(janela).Modelo().Documento();
        pagina = doc.Pagina(0);
        for (const TItemDocumento& i : pagina.Itens)
            if (i.Tipo == TTipoElemento::Imagem && logo)
                *logo = doc.Imagem(i.Imagem);
    });
    frm.Button1Click();
    TDialogosRelatorio::DefinirExibicao({});
    return pagina;
}
} // namespace

// The base page header holds the logo at its top right, drawn dark on the paper and written
// into the PDF; the brand line and title keep clear of it, in portrait and landscape.
TEST(RelatorioSaida, CabecalhoBaseComLogotipo)
{
    for (const bool paisagem : {false, true}) {
        const TLayoutRelatorio l = TFrmRelBase::LayoutBase(paisagem);
        const QList<TElemento>& cab = l.CabecalhoPagina.Elementos;
        const auto logo = std::find_if(cab.cbegin(), cab.cend(),
                                       [](const TElemento& e) { return e.Tipo == TTipoElemento::Imagem; });
        ASSERT_NE(logo, cab.cend());
        EXPECT_DOUBLE_EQ(logo->Area.right(), l.LarguraUtil()) << paisagem;
        EXPECT_DOUBLE_EQ(logo->Area.top(), 0);
        EXPECT_LT(logo->Area.bottom(), l.CabecalhoPagina.Altura);
        for (const TElemento& e : cab) {
            if (e.Tipo == TTipoElemento::Texto) {
                EXPECT_FALSE(e.Area.intersects(logo->Area)) << e.Nome.toStdString();
            }
        }
    }

    TDataPacket pacote({TFieldDef(u"cdProduto"_s, ftInteger)});
    pacote.AppendRow({1});
    TFrmRelBase frm;
    frm.setWindowTitle(u"Logotipo"_s);
    frm.Relatorio().Layout().Dados.Texto(u"memProduto"_s, QRectF(0, 0, 30, 5), u"[cdProduto]"_s);
    frm.DefinirDados(pacote);
    QImage logo;
    const TPaginaDocumento pagina = PrimeiraPagina(frm, &logo);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo, TFrmRelBase::Logotipo());
    // Dark grey where the about box's logo is white; transparent elsewhere.
    int escuros = 0;
    for (int y = 0; y < logo.height(); y += 4)
        for (int x = 0; x < logo.width(); x += 4) {
            const QColor c = logo.pixelColor(x, y);
            if (c.alpha() == 255) {
                ++escuros;
                EXPECT_EQ(c.rgb(), QColor(64, 64, 64).rgb());
            }
        }
    EXPECT_GT(escuros, 20);
    const auto item = std::find_if(pagina.Itens.cbegin(), pagina.Itens.cend(),
                                   [](const TItemDocumento& i) { return i.Tipo == TTipoElemento::Imagem; });
    ASSERT_NE(item, pagina.Itens.cend());
    EXPECT_EQ(item->Area, QRectF(10 + 190 - 26, 10, 26, 10));

    QProcess imagens;
    imagens.start(u"pdfimages"_s, {u"-list"_s, frm.ExportarPdf()});
    ASSERT_TRUE(imagens.waitForFinished(30000));
    // Two heading lines, then one line per picture.
    EXPECT_GE(QString::fromUtf8(imagens.readAllStandardOutput()).trimmed().split(u'\n').size(), 3);
}

// The master band's silver zebra memo prints nothing until a descendant makes it visible;
// then the odd lines get a silver rectangle over the band's full size (whatever height the
// descendant gave the band) under their texts, and the even lines none.
TEST(RelatorioSaida, ZebraPrataDoLayoutBase)
{
    TDataPacket pacote({TFieldDef(u"cdProduto"_s, ftInteger)});
    for (int i = 1; i <= 4; ++i)
        pacote.AppendRow({i});
    TFrmRelBase frm;
    TLayoutRelatorio& l = frm.Relatorio().Layout();
    l.Dados.Altura = 4;
    l.Dados.Texto(u"memProduto"_s, QRectF(0, 0, 30, 4), u"[cdProduto]"_s);
    frm.DefinirDados(pacote);
    auto prateadas = [&] {
        QList<int> linhas;
        const TPaginaDocumento p = PrimeiraPagina(frm);
        int numero = 0;
        for (const TLinhaDocumento& l : p.Linhas) {
            if (l.Tipo != TTipoBanda::Dados)
                continue;
            ++numero;
            for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i) {
                const TItemDocumento& item = p.Itens.at(i);
                if (item.Tipo == TTipoElemento::Retangulo && item.Estilo.CorFundo == QColor(192, 192, 192)) {
                    EXPECT_EQ(i, l.PrimeiroItem);
                    EXPECT_EQ(item.Area, l.Area);
                    linhas << numero;
                }
            }
        }
        return linhas;
    };
    EXPECT_TRUE(prateadas().isEmpty());
    l.Dados.Elemento(u"memZebra"_s)->Visivel = true;
    EXPECT_EQ(prateadas(), (QList<int>{1, 3}));
}
