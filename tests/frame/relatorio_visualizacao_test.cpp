// The preview: drill-down groups collapsed and expanded in its model and by a click on
// the window, the first page shown before a large report is laid out, navigation, and the
// exports and printing it offers (through the dialog seams).
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTPintorRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"
#include "support/uRespostas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QAction>
#include <QPrinter>
#include <QProgressDialog>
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

// The drill-down headers on a page of the preview.
QList<TLinhaDocumento> Cabecalhos(const TModeloVisualizacao& m, int pagina)
{
    QList<TLinhaDocumento> cabecalhos;
    for (const TLinhaDocumento& l : m.Documento().Pagina(pagina).Linhas)
        if (l.GrupoDrillDown >= 0)
            cabecalhos << l;
    return cabecalhos;
}

// A left click on a band of the page shown (zoom 100 %).
void ClicarEm(TFrmVisualizarRelatorio& janela, const TLinhaDocumento& linha)
{
    QTest::mouseClick(janela.findChild<QLabel*>(u"lblPagina"_s), Qt::LeftButton, {},
                      TPintorRelatorio::EmPontos(linha.Area, 96).center().toPoint());
}

void Acionar(TFrmVisualizarRelatorio& janela, const QString& acao)
{
    QAction* a = janela.findChild<QAction*>(acao);
    ASSERT_TRUE(a) << acao.toStdString();
    a->trigger();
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

// Opening or closing a group on a later page keeps the user on that page, also once the
// background layout ends; "Expandir Tudo" keeps the page number and "Recolher Tudo" ends on
// the last page when fewer pages remain.
TEST(RelatorioVisualizacao, GrupoNumaPaginaPosteriorMantemAPagina)
{
    TFrmRelDemonstracao frm;
    frm.Preencher(150, 1, u"'0'"_s);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    janela.Modelo().ConcluirTudo();
    const int recolhidas = janela.Modelo().Paginas();
    ASSERT_GE(recolhidas, 4);
    janela.IrPara(2);
    const QList<TLinhaDocumento> cabecalhos = Cabecalhos(janela.Modelo(), 2);
    ASSERT_GE(cabecalhos.size(), 5);
    const TLinhaDocumento cab = cabecalhos.at(4);
    const int grupo = cab.GrupoDrillDown;

    ClicarEm(janela, cab);
    EXPECT_TRUE(janela.Modelo().Expandido(grupo));
    EXPECT_EQ(janela.PaginaAtual(), 2);
    auto abertoNaPagina = [&](int pagina) {
        for (const TLinhaDocumento& l : Cabecalhos(janela.Modelo(), pagina))
            if (l.GrupoDrillDown == grupo)
                return l.Expandido;
        return false;
    };
    EXPECT_TRUE(abertoNaPagina(2));
    QTRY_VERIFY_WITH_TIMEOUT(janela.Modelo().Concluido(), 60000);
    EXPECT_EQ(janela.PaginaAtual(), 2);
    EXPECT_EQ(janela.TextoPaginas(), u"Página 3 de "_s + QString::number(janela.Modelo().Paginas()));

    ClicarEm(janela, cab);
    EXPECT_FALSE(janela.Modelo().Expandido(grupo));
    EXPECT_EQ(janela.PaginaAtual(), 2);

    Acionar(janela, u"actExpandir"_s);
    EXPECT_EQ(janela.PaginaAtual(), 2);
    EXPECT_TRUE(janela.Modelo().Expandido(grupo));
    janela.Modelo().ConcluirTudo();
    const int expandidas = janela.Modelo().Paginas();
    ASSERT_GT(expandidas, recolhidas + 2);
    janela.IrPara(expandidas - 2);
    Acionar(janela, u"actRecolher"_s);
    EXPECT_TRUE(janela.Modelo().Concluido());
    EXPECT_EQ(janela.Modelo().Paginas(), recolhidas);
    EXPECT_EQ(janela.PaginaAtual(), recolhidas - 1);
}

// A hook that fails on a later page: the background layout stops and the message is shown
// once through the dialog routine; the pages laid out stay readable, and the commands that
// need the whole report (last page, export, print) show the same message.
TEST(RelatorioVisualizacao, ErroNumaPaginaPosteriorEMostradoEAJanelaContinua)
{
    Seams seams;
    TRespostas respostas;
    TFrmRelDemonstracao frm;
    frm.Preencher(60, 1, u"'1'"_s);
    frm.Relatorio().Layout().Dados.AntesDeImprimir = [](TContextoLinha& c) {
        if (c.Campo(u"cdSaida"_s).toInt() == 150)
            throw Exception(u"Falha ao imprimir a saída 150."_s);
    };
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    EXPECT_EQ(janela.Modelo().Paginas(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!janela.Modelo().Erro().isEmpty(), 60000);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens().at(0).Texto, u"Falha ao imprimir a saída 150."_s);
    EXPECT_EQ(respostas.Mensagens().at(0).Icone, TIcone::Erro);
    const int prontas = janela.Modelo().Paginas();
    ASSERT_GE(prontas, 3);
    EXPECT_FALSE(janela.Modelo().Concluido());
    EXPECT_EQ(janela.TextoPaginas(), u"Página 1 de "_s + QString::number(prontas));
    Acionar(janela, u"actProxima"_s);
    EXPECT_EQ(janela.PaginaAtual(), 1);

    TDialogosRelatorio::DefinirArquivo([](const QString&, const QString&, const QString&) {
        return QDir(PastaDoPrograma()).filePath(u"nao_gravado.pdf"_s);
    });
    QFile::remove(QDir(PastaDoPrograma()).filePath(u"nao_gravado.pdf"_s));
    TDialogosRelatorio::DefinirImpressora([](QPrinter&) {
        ADD_FAILURE() << "print dialog after a failed layout";
        return false;
    });
    Acionar(janela, u"actUltima"_s);
    EXPECT_EQ(janela.PaginaAtual(), prontas - 1);
    EXPECT_FALSE(janela.ExportarPdf());
    EXPECT_FALSE(QFile::exists(QDir(PastaDoPrograma()).filePath(u"nao_gravado.pdf"_s)));
    EXPECT_FALSE(janela.Imprimir());
    ASSERT_EQ(respostas.Mensagens().size(), 4);
    for (const TMensagem& m : respostas.Mensagens())
        EXPECT_EQ(m.Texto, u"Falha ao imprimir a saída 150."_s);
    Acionar(janela, u"actPrimeira"_s);
    EXPECT_EQ(janela.PaginaAtual(), 0);
    EXPECT_EQ(janela.Modelo().Paginas(), prontas);
}

// A group whose rows fail when it opens: the click and "Expandir Tudo" show the message
// and keep the previous state and pages; the other groups still open.
TEST(RelatorioVisualizacao, ErroAoAbrirGrupoMantemOEstadoAnterior)
{
    TRespostas respostas;
    TFrmRelDemonstracao frm;
    frm.Preencher(3, 2, u"'0'"_s);
    frm.Relatorio().Layout().Dados.AntesDeImprimir = [](TContextoLinha& c) {
        if (c.Campo(u"cdCliente"_s).toInt() == 2)
            throw std::runtime_error("Cliente 2 sem cadastro.");
    };
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    janela.Modelo().ConcluirTudo();
    const QList<TLinhaDocumento> cabecalhos = Cabecalhos(janela.Modelo(), 0);
    ASSERT_EQ(cabecalhos.size(), 3);

    ClicarEm(janela, cabecalhos.at(1));
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens().at(0).Texto, u"Cliente 2 sem cadastro."_s);
    EXPECT_FALSE(janela.Modelo().Expandido(cabecalhos.at(1).GrupoDrillDown));
    EXPECT_TRUE(janela.Modelo().Concluido());
    EXPECT_EQ(Contar(janela.Modelo(), TTipoBanda::CabecalhoGrupo), 3);
    EXPECT_EQ(Contar(janela.Modelo(), TTipoBanda::Dados), 0);

    Acionar(janela, u"actExpandir"_s);
    EXPECT_EQ(respostas.Mensagens().size(), 2);
    EXPECT_EQ(Contar(janela.Modelo(), TTipoBanda::Dados), 0);

    ClicarEm(janela, cabecalhos.at(0));
    EXPECT_TRUE(janela.Modelo().Expandido(cabecalhos.at(0).GrupoDrillDown));
    janela.Modelo().ConcluirTudo();
    EXPECT_EQ(Contar(janela.Modelo(), TTipoBanda::Dados), 2);
    EXPECT_EQ(respostas.Mensagens().size(), 2);
}

// A long export runs behind the preview's progress dialog (window-modal, one step per
// page written), which goes away when the export ends.
TEST(RelatorioVisualizacao, ExportacaoMostraProgresso)
{
    Seams seams;
    TFrmRelDemonstracao frm;
    frm.Preencher(60, 1, u"'1'"_s);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    EXPECT_FALSE(janela.Modelo().Concluido());
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"progresso.pdf"_s);
    TDialogosRelatorio::DefinirArquivo(
        [&](const QString&, const QString&, const QString&) { return arquivo; });
    QList<int> valores;
    int maximo = -1;
    bool modal = false;
    QString texto;
    TProgressoRelatorio escuta([&](int, int) {
        auto* dlg = janela.findChild<QProgressDialog*>(u"dlgProgresso"_s);
        ASSERT_TRUE(dlg);
        valores << dlg->value();
        maximo = dlg->maximum();
        modal = dlg->windowModality() == Qt::WindowModal;
        texto = dlg->labelText();
    });
    ASSERT_TRUE(janela.ExportarPdf());
    const int paginas = janela.Modelo().Paginas();
    EXPECT_TRUE(janela.Modelo().Concluido());
    EXPECT_EQ(PaginasDoPdf(arquivo), paginas);
    ASSERT_EQ(valores.size(), paginas);
    EXPECT_EQ(valores.first(), 1);
    EXPECT_EQ(valores.last(), paginas);
    EXPECT_EQ(maximo, paginas);
    EXPECT_TRUE(modal);
    EXPECT_EQ(texto, QString(u"Exportando página "_s % QString::number(paginas) % u" de "_s %
                             QString::number(paginas)));
    EXPECT_FALSE(janela.findChild<QProgressDialog*>());
}
