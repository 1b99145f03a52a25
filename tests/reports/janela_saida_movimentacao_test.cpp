// The service analysis driven as a user would, on the demo data and on orders written for a
// client of its own: the lists and the arguments they give, the counters and the
// perfect-order index, a changed filter closing the result, refused input, the printout with
// the lots served and a print failure shown.
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/relatorio_demo.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "outbound/apoio_carga.h"
#include "outbound/apoio_erros_saida.h"
#include "outbound/uTSaida.h"
#include "reports/uFrmRelatorioSaidasMovimentacao.h"
#include "reports/uRelatorios.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Client code kept for the orders written here. Filtering by it leaves the demo orders out, so a
// test can count on exactly four rows.
constexpr int Cliente = 9901;

// Adds to the demo data a known set of orders and a search that must succeed. A test writes its
// orders before it searches, and reads the controls by object name.
class JanelaSaidaMovimentacao : public DemoCargas
{
protected:
    // Keeps the order of the list, because the position of an item is also the code the filter
    // passes on: a comparison with the result checks both captions and codes.
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    // Four orders of today for a client of route 1, finished in one volume each: three served
    // in full and one at 99.5 % (199 of 200 units), each from its own lot.
    void QuatroPedidos()
    {
        Saidas s(Conexao());
        s.Cliente(Cliente, u"FARMÁCIA ATENDIMENTO"_s, 1);
        // The window opens with today in both dates, so orders dated today are found without
        // touching the period.
        const QDateTime hoje(QDate::currentDate(), QTime(8, 0));
        // Units served per order, set against the units asked for below: 10 of 10 is 100 %, 199 of
        // 200 is 99.5 %. One order in four therefore falls short and the index is 75.
        const int atendidas[] = {10, 10, 10, 199};
        for (int i = 0; i < 4; ++i) {
            // The index keeps the keys apart: orders 990001 to 990004, volumes 990011 to 990014,
            // lots 9901 to 9904. The printout test looks for some of these numbers, so a change
            // here has to be made there too.
            const qint64 saida = 990001 + i;
            const qint64 volume = 990011 + i;
            const int pedidas = i == 3 ? 200 : 10;
            s.Saida(saida, hoje, Cliente, CodigoDe(StatusSaida::Finalizada));
            s.Pedido(saida, 100001, pedidas);
            s.Volume(volume, saida, 1, CodigoDe(StatusVolume::EmTransito));
            s.VolumeProduto(volume, 100001, pedidas, atendidas[i]);
            s.LoteSimples(9901 + i, 100001);
            // The lot carries the same quantities as the volume, so each volume is served by one
            // lot alone.
            s.VolumeLote(volume, 9901 + i, 0, pedidas, atendidas[i]);
        }
    }
    // Searches and expects no message, then clears the answers, so that a later check of the
    // messages sees only what came after the search.
    void Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        Respostas().Limpar();
    }
};

// Builds just the two columns the index is tried on, numbering the orders from 1. An empty list
// still gives a packet with its columns, only without rows.
TDataPacket Percentuais(const QList<double>& valores)
{
    TDataPacket p({TFieldDef(u"CdSaida"_s, ftLargeint), TFieldDef(u"PercAtendimento"_s, ftFloat)});
    qint64 codigo = 1;
    for (double v : valores)
        p.AppendRow({codigo++, v});
    return p;
}
} // namespace

TEST_F(JanelaSaidaMovimentacao, OpensWithTodayTheListsAndNoResult)
{
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    EXPECT_EQ(janela->windowTitle(), u"Relatórios Saídas - Análise de Atendimento"_s);
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), hoje);
    EXPECT_EQ(Itens(janela, u"cbbTipo"_s), (QStringList{u"<<Todos>>"_s, u"Normal"_s, u"Cross Docking"_s}));
    // Position is the status code: "Finalizada" is 5 and "Cancelada" is 6, the values the other
    // tests select by index.
    EXPECT_EQ(Itens(janela, u"cbbStatus"_s),
              (QStringList{u"<<Todos>>"_s, u"Aberta"_s, u"Impressa"_s, u"Em Separação"_s, u"Em Expedição"_s,
                           u"Finalizada"_s, u"Cancelada"_s}));
    EXPECT_TRUE(Controle<QCheckBox>(janela, u"chkAnalitico"_s)->isChecked());
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"0"_s);
    EXPECT_EQ(Texto(janela, u"lblPedidoPerfeito"_s), u"0"_s);
    // Before the first search neither print nor export is offered.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaSaidaMovimentacao, TheFiltersGiveTheQueryArguments)
{
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    struct TCaso
    {
        int Tipo, Status;
        QString RotaInicial, RotaFinal, Cliente;
        // Filled by position: client, type, status, first and last route. The last two members
        // stay empty, as the start date is compared with today instead.
        TFrmRelatorioSaidasMovimentacao::TArgumentos Esperado;
    };
    // The position of the item, 0 for "<<Todos>>"; blank codes are 0.
    const TCaso casos[] = {{0, 0, {}, {}, {}, {0, 0, 0, 0, 0, {}, {}}},
                           {1, 2, u"10"_s, u"20"_s, u"7"_s, {7, 1, 2, 10, 20, {}, {}}},
                           {2, 6, u"3"_s, {}, {}, {0, 2, 6, 3, 0, {}, {}}}};
    // One window serves all the cases, so each case writes all five controls, blanks included.
    // Otherwise the last route 20 of the second case would still be there in the third, which
    // expects 0.
    for (const TCaso& c : casos) {
        Controle<QComboBox>(janela, u"cbbTipo"_s)->setCurrentIndex(c.Tipo);
        Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(c.Status);
        Controle<QLineEdit>(janela, u"edtRotaInicial"_s)->setText(c.RotaInicial);
        Controle<QLineEdit>(janela, u"edtRotaFinal"_s)->setText(c.RotaFinal);
        Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(c.Cliente);
        const TFrmRelatorioSaidasMovimentacao::TArgumentos a = janela->LerArgumentos();
        EXPECT_EQ(a.Tipo, c.Esperado.Tipo) << c.Tipo;
        EXPECT_EQ(a.Status, c.Esperado.Status) << c.Status;
        EXPECT_EQ(a.RotaInicial, c.Esperado.RotaInicial);
        EXPECT_EQ(a.RotaFinal, c.Esperado.RotaFinal);
        EXPECT_EQ(a.Cliente, c.Esperado.Cliente);
        EXPECT_EQ(a.DataInicial, QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    }
}

TEST_F(JanelaSaidaMovimentacao, PerfectOrderIndexCountsOnlyWholeHundreds)
{
    // Read as a whole number: 99.5 and 99.99 are 99, not perfect.
    const struct
    {
        QList<double> Percentuais;
        double Indice;
    } casos[] = {{{100, 100, 100, 99.5}, 75}, {{99.99}, 0}, {{100, 0}, 50}, {{}, 0}};
    // Three perfect orders of four give 75 and one of two gives 50. The 99.99 alone gives 0, where
    // rounding would give 100. With no orders the index must be 0, not the result of a division by
    // zero.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TSaida::IndicePedidoPerfeito(Percentuais(c.Percentuais)), c.Indice)
            << c.Percentuais.size();

    // Through the window: the client's four orders, three of them perfect.
    QuatroPedidos();
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(QString::number(Cliente));
    Pesquisar();
    ASSERT_EQ(janela->Saidas().RecordCount(), 4);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"4"_s);
    // The percent sign comes with a result; with none open the label is a bare "0".
    EXPECT_EQ(Texto(janela, u"lblPedidoPerfeito"_s), u"75%"_s);
    // The result must be left on its first record once the counters are filled.
    EXPECT_EQ(janela->Saidas().RecNo(), 1);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));

    // Zebra rows: even record numbers the deeper lavender, odd the lighter; the selected row bold.
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    // Grid rows count from 0 and records from 1: row 0 is record 1, odd and lighter; row 1 is
    // record 2, even and deeper.
    const struct
    {
        int Linha;
        QColor Fundo;
    } cores[] = {{0, QColor(232, 232, 255)}, {1, QColor(202, 202, 255)}};
    for (const auto& c : cores) {
        TDBGrid::TCorCelula cor;
        // The colour handler is called directly, so no painting is needed, and a fresh cell for
        // each row keeps one row's colours from passing for the next one's.
        grade->AoDesenhar()(c.Linha, 0, cor);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Linha;
        EXPECT_EQ(cor.Texto, QColor(Qt::black));
    }
    TDBGrid::TCorCelula selecionada;
    selecionada.Selecionada = true;
    grade->AoDesenhar()(0, 0, selecionada);
    // The font is optional and must be present before it is read.
    ASSERT_TRUE(selecionada.Fonte.has_value());
    EXPECT_TRUE(selecionada.Fonte->bold());
}

TEST_F(JanelaSaidaMovimentacao, AnyFilterChangedClosesTheResult)
{
    QuatroPedidos();
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    // Each step changes one control and the changes add up. The values are chosen to keep the four
    // orders within the filters: a wide period around today, route 1 to 1, status 5 (finished),
    // type 1 (normal) and the client. A value equal to the one already shown would change nothing
    // and close nothing.
    const std::function<void()> mudancas[] = {
        [&] { Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(u"01/01/2026"_s); },
        [&] { Controle<QLineEdit>(janela, u"edtDtFinal"_s)->setText(u"31/12/2099"_s); },
        [&] { Controle<QLineEdit>(janela, u"edtRotaInicial"_s)->setText(u"1"_s); },
        [&] { Controle<QLineEdit>(janela, u"edtRotaFinal"_s)->setText(u"1"_s); },
        [&] { Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(5); },
        [&] { Controle<QComboBox>(janela, u"cbbTipo"_s)->setCurrentIndex(1); },
        [&] { Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(QString::number(Cliente)); }};
    int i = 0;
    for (const auto& mudar : mudancas) {
        Pesquisar();
        // The result must be open before the change, or finding it closed afterwards would prove
        // nothing.
        ASSERT_TRUE(janela->Saidas().Active()) << i;
        mudar();
        EXPECT_FALSE(janela->Saidas().Active()) << i;
        EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"0"_s) << i;
        EXPECT_EQ(Texto(janela, u"lblPedidoPerfeito"_s), u"0"_s) << i;
        // Print goes away with the result, while export stays enabled, unlike when the window has
        // just opened.
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar})) << i;
        ++i;
    }
    // With every filter set: the client's four orders on route 1, finished, normal.
    Pesquisar();
    EXPECT_EQ(janela->Saidas().RecordCount(), 4);
}

TEST_F(JanelaSaidaMovimentacao, RefusedInputFocusesItsField)
{
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    const struct
    {
        const char16_t* Campo;
        const char16_t* Texto;
        const char16_t* Mensagem;
    } casos[] = {{u"edtDtInicial", u"31/02/2026", u"Data Inicial inválida!"},
                 {u"edtDtFinal", u"01/13/2026", u"Data Final inválida!"},
                 {u"edtRotaInicial", u"1A", u"Rota Inicial inválida!"},
                 {u"edtRotaFinal", u"B", u"Rota Final inválida!"},
                 {u"edtCodigoCliente", u"ABC", u"Código inválido!"}};
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo);
        auto* edit = Controle<QLineEdit>(janela, campo);
        // The valid text is put back after each case, so the next search is refused for its own
        // field and not for the one before.
        const QString antes = edit->text();
        edit->setText(QString::fromUtf16(c.Texto));
        Janela().Pressionar(aPesquisar);
        ASSERT_EQ(Mensagens().size(), 1) << campo.toStdString();
        // Only the end of the message is compared, which leaves room for text in front of it.
        EXPECT_TRUE(Mensagens().at(0).endsWith(QString::fromUtf16(c.Mensagem)))
            << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), campo);
        EXPECT_FALSE(janela->Saidas().Active());
        Respostas().Limpar();
        edit->setText(antes);
    }
}

// Each "..." of the routes opens "Pesquisar Rotas" and fills its own bound.
TEST_F(JanelaSaidaMovimentacao, RouteButtonsFillTheirBound)
{
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    const struct
    {
        const char16_t* Botao;
        const char16_t* Campo;
        const char16_t* Nome;
        int Rota;
    } casos[] = {{u"btnRotaInicial", u"edtRotaInicial", u"ZONA SUL", 2},
                 {u"btnRotaFinal", u"edtRotaFinal", u"LITORAL", 21}};
    for (const auto& c : casos) {
        QString titulo;
        // The handler is set before the click because the dialog runs while the click is being
        // handled. The title is kept outside, so it stays empty and fails the check if no dialog
        // opens.
        AoAbrirModal([&](QWidget* modal) {
            titulo = modal->windowTitle();
            Digitar(modal, u"edtPesquisar"_s, QString::fromUtf16(c.Nome));
            Clicar(modal, u"btnPesquisar"_s);
            static_cast<QDialog*>(modal)->accept();
        });
        Clicar(janela, QString::fromUtf16(c.Botao));
        EXPECT_EQ(titulo, u"Pesquisar Rotas"_s);
        EXPECT_EQ(Texto(janela, QString::fromUtf16(c.Campo)), QString::number(c.Rota));
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // Read after both buttons were used: the second must not have overwritten the bound filled by
    // the first.
    const TFrmRelatorioSaidasMovimentacao::TArgumentos a = janela->LerArgumentos();
    EXPECT_EQ(a.RotaInicial, 2);
    EXPECT_EQ(a.RotaFinal, 21);
}

// The printout lists under each order the lots its volumes served.
TEST_F(JanelaSaidaMovimentacao, PrintsTheOrdersWithTheirLotsToPdf)
{
    QuatroPedidos();
    auto* janela = Abrir<TFrmRelatorioSaidasMovimentacao>();
    Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(QString::number(Cliente));
    Pesquisar();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"atendimento.pdf"_s);
    // Both replacements must be in place before printing: one answers the file name, the other
    // exports to PDF in place of showing the preview. The cast to a reference throws if the dialog
    // is of another type.
    TDialogosRelatorio::DefinirArquivo(
        [&arquivo](const QString&, const QString&, const QString&) { return arquivo; });
    TDialogosRelatorio::DefinirExibicao(
        [](QDialog& d) { dynamic_cast<TFrmVisualizarRelatorio&>(d).ExportarPdf(); });
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(u"Saídas - Análise de Atendimento"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"990001"_s)) << texto.toStdString();
    // The first and the last lot, so the lots of more than one order must have been printed.
    EXPECT_TRUE(texto.contains(u"L9901"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"L9904"_s)) << texto.toStdString();

    // Not analytic: printed the same rows.
    QFile::remove(arquivo);
    // The old file is gone, so the text read next can only come from this second print. Clearing
    // the box must leave the result open, since it is printed without a new search.
    Controle<QCheckBox>(janela, u"chkAnalitico"_s)->setChecked(false);
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(TextoDoPdf(arquivo).contains(u"990004"_s));

    // A failure while printing is shown.
    TDialogosRelatorio::DefinirExibicao([](QDialog&) { throw Exception(u"Impressora indisponível."_s); });
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Impressora indisponível."_s)) << Mensagens().at(0).toStdString();
    // The window must be usable again after the failure.
    EXPECT_TRUE(janela->isEnabled());
}

// The reports are registered before the main window is built, and each item is looked up by its
// captions from the top menu down. The pointer is checked before its state is read.
TEST_F(JanelaSaidaMovimentacao, MenuItemsOfTheFollowUpsAreEnabled)
{
    RegistrarRelatorios();
    TRespostas respostas;
    TfrmPrincipal frm;
    for (const QString& item : {u"Status das Saidas"_s, u"Por Produto"_s, u"Análise de Atendimento"_s}) {
        QAction* acao = frm.ItemDoMenu({u"Relatórios"_s, u"Saída"_s, item});
        ASSERT_NE(acao, nullptr) << item.toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.toStdString();
    }
}
