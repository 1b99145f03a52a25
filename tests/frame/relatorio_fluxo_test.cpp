// Reports written as they are laid out: each page handed to the writer as soon as it is
// finished and released, giving the same PDF and the same spreadsheet cells as a writer of
// the whole document, telling each page to the progress, and leaving no file when the
// layout fails half-way.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTExportaXlsx.h"
#include "frame/report/uTProgressoRelatorio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLayoutRelatorio Layout()
{
    TLayoutRelatorio l;
    l.Nome = u"Fluxo"_s;
    l.Titulo = u"Fluxo"_s;
    l.CabecalhoPagina.Altura = 10;
    l.CabecalhoPagina.Texto(u"memTitulo"_s, QRectF(0, 0, 100, 8), u"Título"_s);
    l.CabecalhoColunas.Altura = 5;
    l.CabecalhoColunas.Texto(u"t1"_s, QRectF(0, 0, 60, 5), u"Nome"_s).Estilo.Negrito = true;
    l.CabecalhoColunas.Texto(u"t2"_s, QRectF(60, 0, 30, 5), u"Valor"_s).Estilo.Negrito = true;
    l.Dados.Altura = 5;
    l.Dados.Texto(u"memNome"_s, QRectF(0, 0, 60, 5), u"[Nome]"_s);
    l.Dados.Texto(u"memValor"_s, QRectF(60, 0, 30, 5), u"[Valor]"_s, u"#,##0.00"_s);
    l.Resumo.Altura = 5;
    TElemento& soma = l.Resumo.Texto(u"memSoma"_s, QRectF(60, 0, 30, 5), {}, u"#,##0.00"_s);
    soma.Agregado = TAgregado::Soma;
    soma.CampoAgregado = u"Valor"_s;
    l.RodapePagina.Altura = 6;
    l.RodapePagina.Texto(u"memPagina"_s, QRectF(0, 0, 40, 5), u"Pág: [Page#]"_s);
    return l;
}

std::unique_ptr<TFonteVetor> Linhas(int n)
{
    auto f = std::make_unique<TFonteVetor>(QStringList{u"Nome"_s, u"Valor"_s}, QList<QVariantList>());
    for (int i = 1; i <= n; ++i)
        f->Adicionar({QString(u"Linha "_s % QString::number(i)), i * 1.5});
    return f;
}

// The PDF's text with the clock of the footer blanked (two builds a second apart differ there).
QString TextoSemHora(const QString& pdf)
{
    return TextoDoPdf(pdf).replace(QRegularExpression(u"\\d\\d:\\d\\d:\\d\\d"_s), u"hh:mm:ss"_s);
}

// The cells of the spreadsheet's sheet (reference -> value), texts read from the shared
// table or from the cell itself.
QMap<QString, QString> Celulas(const QString& xlsx)
{
    QStringList compartilhados;
    QXmlStreamReader tabela(ArquivoDoZip(xlsx, u"xl/sharedStrings.xml"_s));
    while (!tabela.atEnd())
        if (tabela.readNext() == QXmlStreamReader::StartElement && tabela.name() == u"t"_s)
            compartilhados << tabela.readElementText();
    QMap<QString, QString> celulas;
    QXmlStreamReader folha(ArquivoDoZip(xlsx, u"xl/worksheets/sheet1.xml"_s));
    QString ref, tipo;
    while (!folha.atEnd()) {
        folha.readNext();
        if (!folha.isStartElement())
            continue;
        if (folha.name() == u"c"_s) {
            ref = folha.attributes().value(u"r"_s).toString();
            tipo = folha.attributes().value(u"t"_s).toString();
        } else if (folha.name() == u"v"_s) {
            const QString v = folha.readElementText();
            celulas[ref] = tipo == u"s"_s ? compartilhados.value(v.toInt()) : v;
        } else if (folha.name() == u"t"_s) {
            celulas[ref] = folha.readElementText();
        }
    }
    return celulas;
}

} // namespace

// Each page reaches the writer once, in order, while the document holds it and at most the
// page being laid out; the pages read as those of the whole document.
TEST(RelatorioFluxo, PaginasEntreguesEmOrdemELiberadas)
{
    auto dados = Linhas(200);
    TRelatorio r(Layout());
    r.DefinirDados(dados.get());
    const auto inteiro = r.Preparar();
    ASSERT_GT(inteiro->Paginas(), 3);
    const auto construtor = r.NovoConstrutor(r.EstadoInicial());
    QList<int> entregues;
    construtor->Transmitir([&](const TDocumentoRelatorio& d, int pagina) {
        entregues << pagina;
        EXPECT_EQ(d.PrimeiraGuardada(), pagina);
        EXPECT_LE(d.Paginas() - d.PrimeiraGuardada(), 2);
        EXPECT_EQ(d.Textos(pagina), inteiro->Textos(pagina)) << pagina;
    });
    QList<int> todas;
    for (int p = 0; p < inteiro->Paginas(); ++p)
        todas << p;
    EXPECT_EQ(entregues, todas);
    EXPECT_TRUE(construtor->Concluido());
    EXPECT_EQ(construtor->Documento().Paginas(), inteiro->Paginas());
    EXPECT_EQ(construtor->Documento().PrimeiraGuardada(), inteiro->Paginas());
}

// The PDF written as laid out is the document's PDF; progress counts the pages up, never
// foresees fewer than are done, and ends at the real total.
TEST(RelatorioFluxo, PdfIgualAoDoDocumentoEProgresso)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(12, 6);
    const auto doc = frm.Relatorio().Preparar();
    ASSERT_GT(doc->Paginas(), 2);
    QTemporaryDir pasta;
    const QString inteiro = pasta.filePath(u"inteiro.pdf"_s);
    const QString fluxo = pasta.filePath(u"fluxo.pdf"_s);
    TExportaPdf::Gravar(*doc, inteiro);
    QList<QPair<int, int>> avancos;
    {
        TProgressoRelatorio escuta([&](int feitas, int total) { avancos << qMakePair(feitas, total); });
        frm.Relatorio().ExportarPdf(fluxo);
    }
    EXPECT_EQ(PaginasDoPdf(fluxo), doc->Paginas());
    EXPECT_EQ(TextoSemHora(fluxo), TextoSemHora(inteiro));
    ASSERT_EQ(avancos.size(), doc->Paginas());
    for (int i = 0; i < avancos.size(); ++i) {
        EXPECT_EQ(avancos.at(i).first, i + 1);
        EXPECT_GE(avancos.at(i).second, i + 1);
    }
    EXPECT_EQ(avancos.last(), qMakePair(doc->Paginas(), doc->Paginas()));
}

// In constant memory the spreadsheet holds the texts in the cells, not in the shared table,
// and the same cells, numbers and page breaks as the one written from the whole document.
TEST(RelatorioFluxo, PlanilhaEmMemoriaConstanteComAsMesmasCelulas)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(12, 6);
    QTemporaryDir pasta;
    const QString inteiro = pasta.filePath(u"inteiro.xlsx"_s);
    const QString fluxo = pasta.filePath(u"fluxo.xlsx"_s);
    TExportaXlsx::Gravar(*frm.Relatorio().Preparar(), inteiro);
    frm.Relatorio().ExportarXlsx(fluxo);
    const QString folha = ArquivoDoZip(fluxo, u"xl/worksheets/sheet1.xml"_s);
    EXPECT_TRUE(folha.contains(u"t=\"inlineStr\""_s));
    EXPECT_TRUE(ArquivoDoZip(fluxo, u"xl/sharedStrings.xml"_s).isEmpty());
    const QMap<QString, QString> celulas = Celulas(fluxo);
    EXPECT_EQ(celulas, Celulas(inteiro));
    EXPECT_TRUE(celulas.values().contains(u"Cliente: 1 - Mercado São João"_s));
    EXPECT_TRUE(celulas.values().contains(u"75"_s));
    const auto quebras = [](const QString& xlsx) {
        const QString f = ArquivoDoZip(xlsx, u"xl/worksheets/sheet1.xml"_s);
        return f.mid(f.indexOf(u"<rowBreaks"_s));
    };
    EXPECT_TRUE(quebras(fluxo).startsWith(u"<rowBreaks"_s));
    EXPECT_EQ(quebras(fluxo), quebras(inteiro));
    EXPECT_FALSE(ArquivoDoZip(fluxo, u"xl/media/image1.png"_s).isEmpty());
}

// A hook that fails after some pages were written stops the export with its error and
// leaves the previous file as it was (nor a new one).
TEST(RelatorioFluxo, FalhaNoMeioNaoDeixaArquivo)
{
    auto dados = Linhas(300);
    TLayoutRelatorio l = Layout();
    l.Dados.AntesDeImprimir = [](TContextoLinha& c) {
        if (c.Linha() == 250)
            throw Exception(u"falhou na linha 250"_s);
    };
    TRelatorio r(l);
    r.DefinirDados(dados.get());
    QTemporaryDir pasta;
    const std::function<void(const QString&)> exportacoes[] = {
        [&](const QString& a) { r.ExportarPdf(a); },
        [&](const QString& a) { r.ExportarXlsx(a); },
    };
    for (const auto& exportar : exportacoes) {
        const QString novo = pasta.filePath(u"novo"_s);
        const QString existente = pasta.filePath(u"existente"_s);
        {
            QFile f(existente);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("antes");
        }
        for (const QString& arquivo : {novo, existente}) {
            try {
                exportar(arquivo);
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().contains(u"linha 250"_s)) << e.what();
            }
        }
        EXPECT_FALSE(QFile::exists(novo));
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("antes"));
    }
}
