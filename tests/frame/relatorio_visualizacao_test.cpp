// The preview: drill-down groups collapsed and expanded in its model and by a click on
// the window, the first page shown before a large report is laid out, navigation, and the
// exports and printing it offers (through the dialog seams).
#include "relatorio_demo.h"

#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTPintorRelatorio.h"
#include "support/uRespostas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int Contar(const TModeloVisualizacao& m, TTipoBanda tipo)
{
    int n = 0;
    for (int p = 0; p < m.Paginas(); ++p)
        for (const TLinhaDocumento& l : m.Documento().Pagina(p).Linhas)
            n += l.Tipo == tipo;
    return n;
}

struct Seams
{
    ~Seams()
    {
        TDialogosRelatorio::DefinirArquivo({});
        TDialogosRelatorio::DefinirImpressora({});
        TDialogosRelatorio::DefinirExibicao({});
        TDialogosRelatorio::DefinirEmail({});
    }
};

} // namespace

// vDrillDown '0' starts with every client collapsed (headers only); one click opens one
// client; "expand all" opens all; "collapse all" closes them again.
TEST(RelatorioVisualizacao, DrillDownRecolheEExpandeNoModelo)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(3, 2, u"'0'"_s);
    TModeloVisualizacao m(frm.Relatorio());
    m.Iniciar();
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::CabecalhoGrupo), 3);
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 0);
    EXPECT_EQ(Contar(m, TTipoBanda::RodapeGrupo), 0);
    EXPECT_EQ(Contar(m, TTipoBanda::Detalhe), 0);

    // The second client's header, found by its position on the page.
    QList<const TLinhaDocumento*> cabecalhos;
    for (const TLinhaDocumento& l : m.Documento().Pagina(0).Linhas)
        if (l.GrupoDrillDown >= 0)
            cabecalhos << &l;
    ASSERT_EQ(cabecalhos.size(), 3);
    EXPECT_FALSE(cabecalhos.at(1)->Expandido);
    const int grupo = m.GrupoEm(0, cabecalhos.at(1)->Area.center());
    ASSERT_GE(grupo, 0);
    EXPECT_EQ(m.GrupoEm(0, QPointF(1, 1)), -1);
    m.AlternarGrupo(grupo);
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 2);
    EXPECT_EQ(Contar(m, TTipoBanda::RodapeGrupo), 1);
    EXPECT_EQ(Contar(m, TTipoBanda::Detalhe), 4);
    EXPECT_TRUE(m.Expandido(grupo));
    QStringList textos = m.Documento().Textos(0);
    EXPECT_TRUE(textos.contains(u"201"_s) || textos.contains(u"103"_s)) << textos.join(u',').toStdString();

    m.ExpandirTodos();
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 6);
    m.RecolherTodos();
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 0);
    m.AlternarGrupo(grupo);
    m.AlternarGrupo(grupo);
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 0);
}

TEST(RelatorioVisualizacao, DrillDownExpandidoAoIniciarComVDrillDownUm)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(3, 2, u"'1'"_s);
    TModeloVisualizacao m(frm.Relatorio());
    m.Iniciar();
    m.ConcluirTudo();
    EXPECT_EQ(Contar(m, TTipoBanda::Dados), 6);
}

// A large report shows its first page at once and fills in the rest while idle, ending
// with the same pages as a build in one go.
TEST(RelatorioVisualizacao, PrimeiraPaginaAntesDoRelatorioInteiro)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(300, 20, u"'1'"_s);
    TModeloVisualizacao m(frm.Relatorio());
    m.Iniciar();
    EXPECT_GE(m.Paginas(), 1);
    EXPECT_FALSE(m.Concluido());
    const int total = frm.Relatorio().Preparar()->Paginas();
    QTRY_VERIFY_WITH_TIMEOUT(m.Concluido(), 60000);
    EXPECT_EQ(m.Paginas(), total);
}

// The window: page label, navigation, zoom, and a click on a drill-down header.
TEST(RelatorioVisualizacao, JanelaNavegaEAbreGrupoComClique)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(60, 1, u"'0'"_s);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    janela.Modelo().ConcluirTudo();
    const int paginas = janela.Modelo().Paginas();
    ASSERT_GE(paginas, 2);
    EXPECT_EQ(janela.TextoPaginas(), u"Página 1 de "_s + QString::number(paginas));
    janela.IrPara(99);
    EXPECT_EQ(janela.PaginaAtual(), paginas - 1);
    janela.IrPara(0);
    janela.DefinirZoom(1.5);
    auto* imagem = janela.findChild<QLabel*>(u"lblPagina"_s);
    ASSERT_TRUE(imagem);
    EXPECT_NEAR(imagem->pixmap().width(), 210 / 25.4 * 96 * 1.5, 2);

    const TLinhaDocumento* cab = nullptr;
    for (const TLinhaDocumento& l : janela.Modelo().Documento().Pagina(0).Linhas)
        if (l.GrupoDrillDown >= 0 && !cab)
            cab = &l;
    ASSERT_TRUE(cab);
    const QRectF px = TPintorRelatorio::EmPontos(cab->Area, 96 * 1.5);
    const int grupo = cab->GrupoDrillDown;
    QTest::mouseClick(imagem, Qt::LeftButton, {}, px.center().toPoint());
    EXPECT_TRUE(janela.Modelo().Expandido(grupo));
    janela.Modelo().ConcluirTudo();
    EXPECT_EQ(Contar(janela.Modelo(), TTipoBanda::Dados), 1);
}

// Exports from the preview suggest the "Relatorio" folder and the caption; printing asks
// the (replaced) print dialog; a failed export is shown to the user.
TEST(RelatorioVisualizacao, ExportarEImprimirDaJanela)
{
    Seams seams;
    TRespostas respostas;
    TFrmRelDemonstracao frm;
    frm.Preencher(3, 2);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    QString sugerido;
    TDialogosRelatorio::DefinirArquivo([&](const QString&, const QString&, const QString& sugestao) {
        sugerido = sugestao;
        return sugestao;
    });
    EXPECT_TRUE(janela.ExportarPdf());
    EXPECT_EQ(sugerido, PastaDoPrograma() + u"Relatorio/Demonstração de Saídas.Pdf"_s);
    EXPECT_TRUE(QFile::exists(sugerido));
    EXPECT_TRUE(janela.ExportarCsv());
    EXPECT_TRUE(janela.ExportarPlanilha());
    EXPECT_TRUE(janela.ExportarHtml());
    EXPECT_TRUE(janela.ExportarImagem(u"png"_s));
    EXPECT_TRUE(QFile::exists(PastaDoPrograma() + u"Relatorio/Demonstração de Saídas.xlsx"_s));

    TDialogosRelatorio::DefinirArquivo(
        [](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_FALSE(janela.ExportarPdf());
    TDialogosRelatorio::DefinirArquivo(
        [](const QString&, const QString&, const QString&) { return u"/nao/existe/x.pdf"_s; });
    EXPECT_FALSE(janela.ExportarPdf());
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_TRUE(respostas.Mensagens().at(0).Texto.contains(u"x.pdf"_s));

    const QString impresso = QDir(PastaDoPrograma()).filePath(u"janela.pdf"_s);
    TDialogosRelatorio::DefinirImpressora([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
        return true;
    });
    EXPECT_TRUE(janela.Imprimir());
    EXPECT_EQ(PaginasDoPdf(impresso), 1);
    TDialogosRelatorio::DefinirImpressora([](QPrinter&) { return false; });
    EXPECT_FALSE(janela.Imprimir());
}

// "Im&primir" of the container opens the preview (through the display seam).
TEST(RelatorioVisualizacao, Button1AbreAVisualizacao)
{
    Seams seams;
    TFrmRelDemonstracao frm;
    frm.Preencher(2, 2);
    int exibidas = 0;
    int paginas = 0;
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        ++exibidas;
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        paginas = v.Modelo().Paginas();
    });
    auto* botao = frm.findChild<QPushButton*>(u"Button1"_s);
    ASSERT_TRUE(botao);
    EXPECT_EQ(botao->text(), u"Im&primir"_s);
    EXPECT_EQ(frm.findChild<QPushButton*>(u"Button2"_s)->text(), u"&Fechar"_s);
    botao->click();
    EXPECT_EQ(exibidas, 1);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(frm.findChild<QLabel*>(u"lblCabecalho"_s)->text(), u"Demonstração de Saídas"_s);
}
