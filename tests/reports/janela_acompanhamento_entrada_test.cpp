// The receipt check follow-up windows driven as a user would: the suppliers level searching
// as it opens, the row colours, legends and total line of each level, the selected row kept
// over a new search, and the double clicks that open the next level in a new window each time.
#include "frame/grid/uDBGrid.h"
#include "reports/apoio_acompanhamento_entrada.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaEntrada.h"
#include "support/uJanelaTeste.h"
#include "reports/apoio_janela_acompanhamento.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TFornecedores = TfrmRelatorioAcompanhamentoConferenciaEntrada;
using TEntradas = TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor;
using TItens = TfrmRelatorioAcompanhamentoConferenciaEntradaPedido;

// Exact colours expected for the row backgrounds and the legend labels. The suppliers level has a
// legend entry for all three.
const QColor Branco(255, 255, 255);
const QColor Amarelo(255, 255, 81);
const QColor Verde(128, 255, 0);

// Puts the receipts database and the window helpers together. The Abrir methods go down from the
// suppliers window with double clicks, and every call leaves the windows it passed through open,
// which the counts of open windows have to allow for.
class JanelaAcompanhamentoEntrada : public BancoAcompanhamentoEntrada, public JanelaAcompanhamento
{
protected:
    // Closing the windows and running their events comes before the database goes, since the
    // windows read from it.
    void TearDown() override
    {
        Fechar();
        Processar();
        BancoAcompanhamentoEntrada::TearDown();
    }

    // The "%" column as shown on the row of that key.
    static QString Percentual(TfrmPadraoAcompanhamento* janela, const QString& campo, const QVariant& valor)
    {
        // Reads the text the dataset gives for display, not the number behind it, so the decimals
        // and the comma are part of what is compared. The row is found by key and therefore does
        // not depend on the sort order.
        const TClientDataSet& dados = janela->Dados();
        return dados
            .data(dados.index(LinhaDe(janela, campo, valor), dados.FieldByName(u"prcConferencia"_s).Index()))
            .toString();
    }

    // Needs an active window: the pointer returned by activeSubWindow() is used without a check,
    // so call it only after a level has been opened.
    QWidget* Ativa() { return Janela().Area().activeSubWindow()->widget(); }

    // The suppliers level as the menu opens it; it has searched once shown.
    TFornecedores* AbrirFornecedores()
    {
        // The window is kept in FFornecedores for AbrirEntradas. Its list is filled only after the
        // events have run.
        FFornecedores = Abrir<TFornecedores>();
        Processar();
        return FFornecedores;
    }

    // The receipts of a supplier, opened from the suppliers level.
    TEntradas* AbrirEntradas(int fornecedor)
    {
        // The suppliers window is shared between calls while it lives; a null pointer means none
        // was opened or it was destroyed.
        TFornecedores* fornecedores = FFornecedores ? FFornecedores.data() : AbrirFornecedores();
        DuploClique(fornecedores, u"cdFornecedor"_s, fornecedor);
        // The newest window is taken as the last of the list. With none open the index is -1, for
        // which value() returns null, and the caller's ASSERT_TRUE reports it.
        return Abertas<TEntradas>().value(Abertas<TEntradas>().size() - 1);
    }

    // Each call also opens a new receipts window on the way, even for a supplier whose receipts
    // are already shown.
    TItens* AbrirItens(int fornecedor, int entrada)
    {
        TEntradas* entradas = AbrirEntradas(fornecedor);
        if (!entradas)
            return nullptr;
        DuploClique(entradas, u"cdEntrada"_s, entrada);
        return Abertas<TItens>().value(Abertas<TItens>().size() - 1);
    }

    // Cleared by Qt when the window is destroyed, so it cannot point to a freed window.
    QPointer<TFornecedores> FFornecedores;
};
} // namespace

TEST_F(JanelaAcompanhamentoEntrada, SuppliersLevelSearchesOnceShownWithItsColumnsColoursAndLegend)
{
    auto* janela = AbrirFornecedores();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Acompanhamento da Conferência de Entrada"_s);
    // Compared as a whole list, so one more enabled shortcut fails the check just as a missing one
    // does.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Coluna(janela, u"nmFornecedor"_s),
              (QStringList{u"ALFA DISTRIBUIDORA"_s, u"BETA FARMA"_s, u"GAMA LOGISTICA"_s}));
    EXPECT_EQ(Titulos(janela), (QStringList{u"Código"_s, u"Fornecedor"_s, u"Entradas"_s, u"Ent. Conf."_s,
                                            u"Itens"_s, u"Itens Conf."_s, u"Unid. Conf."_s, u"%"_s}));
    // ALFA's 84,00 is 21 of 25 units; with nothing checked at BETA and everything at GAMA, the
    // total line comes to 26 of 33.
    struct TCaso
    {
        int Fornecedor;
        QColor Fundo;
        QString Percentual;
    };
    // Some receipts open and units checked: yellow; nothing checked: white; all finished: green.
    const TCaso casos[] = {{1, Amarelo, u"84,00"_s}, {2, Branco, u"0,00"_s}, {3, Verde, u"100,00"_s}};
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(janela, u"cdFornecedor"_s, c.Fornecedor);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Fornecedor;
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << c.Fornecedor;
        EXPECT_EQ(Percentual(janela, u"cdFornecedor"_s, c.Fornecedor), c.Percentual) << c.Fornecedor;
    }
    EXPECT_EQ(Texto(janela, u"lblLegenda0"_s), u"Pendente"_s);
    // Pending is white at this level, while the receipts level gives the same caption to yellow.
    // The colours cannot be shared between the two legends.
    EXPECT_EQ(CorDoRotulo(janela, u"lblLegenda0"_s), Branco);
    EXPECT_EQ(Texto(janela, u"lblLegenda1"_s), u"Parcial"_s);
    EXPECT_EQ(CorDoRotulo(janela, u"lblLegenda1"_s), Amarelo);
    EXPECT_EQ(Texto(janela, u"lblLegenda2"_s), u"Finalizado"_s);
    EXPECT_EQ(CorDoRotulo(janela, u"lblLegenda2"_s), Verde);
    // 26 of 33 units.
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Conferência Total: 78,79%"_s);
}

TEST_F(JanelaAcompanhamentoEntrada, BoldOnlyInTheSelectedCellOfTheFocusedGrid)
{
    auto* janela = AbrirFornecedores();
    struct TCaso
    {
        bool Selecionada, Focada, Negrito;
    };
    // Of the four combinations, only a selected cell in a focused grid is bold.
    const TCaso casos[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(janela, u"cdFornecedor"_s, 1, c.Selecionada, c.Focada);
        // The font is optional and has to be tested for presence before it is read; a cell without
        // one counts as not bold.
        EXPECT_EQ(cor.Fonte.has_value() && cor.Fonte->bold(), c.Negrito) << c.Selecionada << c.Focada;
        EXPECT_EQ(cor.Fundo, Amarelo) << "the whole row keeps its colour";
    }
}

// Searches twice with GAMA selected: first with GAMA moved to another row, then with GAMA no
// longer listed. The selection follows the supplier's code in the first case and falls back to the
// first row in the second.
TEST_F(JanelaAcompanhamentoEntrada, SearchingAgainKeepsTheSelectedRowWhileItIsListed)
{
    auto* janela = AbrirFornecedores();
    Selecionar(janela, u"cdFornecedor"_s, 3);
    // A supplier that sorts first moves GAMA down a row.
    P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) "
                u"VALUES (4, 'AAA MEDICAMENTOS', 0)"_s);
    // The supplier alone is not enough for the list; it gets a receipt with one line. The open
    // window shows none of this until the search is pressed.
    Entrada(40, QDateTime::currentDateTime(), u"000040"_s, 4);
    Linha(40, 100002, 2);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(janela, u"cdFornecedor"_s), (QStringList{u"4"_s, u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(janela->Dados().FieldByName(u"cdFornecedor"_s).AsInteger(), 3);
    // RecNo counts from 1 and the grid's rows from 0, so 4 and 3 are the same row. Both are
    // checked because dataset and grid must stay in step.
    EXPECT_EQ(janela->Dados().RecNo(), 4);
    EXPECT_EQ(Grade(janela)->currentIndex().row(), 3);
    // GAMA gone: the list starts at its first row.
    P->Executar(u"DELETE FROM tbEntrada WHERE cdEntrada = 34"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(janela, u"cdFornecedor"_s), (QStringList{u"4"_s, u"1"_s, u"2"_s}));
    // The remembered key is not in the new list, so the first record becomes the current one.
    EXPECT_EQ(janela->Dados().RecNo(), 1);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaAcompanhamentoEntrada, ATitleClickSortsByTheValueNotByTheTextShown)
{
    auto* janela = AbrirFornecedores();
    // Each case clicks one title and lists the supplier codes expected. By number of receipts,
    // suppliers 2 and 3 tie with one each and keep their code order, and supplier 1 comes last
    // with three.
    struct TCaso
    {
        QString Campo;
        QStringList Ordem;
    };
    // As text "100,00" would come before "84,00".
    const TCaso casos[] = {{u"prcConferencia"_s, {u"2"_s, u"1"_s, u"3"_s}},
                           {u"qtEntradas"_s, {u"2"_s, u"3"_s, u"1"_s}},
                           {u"nmFornecedor"_s, {u"1"_s, u"2"_s, u"3"_s}}};
    for (const TCaso& c : casos) {
        // Emits the header's signal with the field's index as section number, which relies on
        // columns and fields having the same order.
        emit Grade(janela)->horizontalHeader()->sectionClicked(janela->Dados().FieldByName(c.Campo).Index());
        EXPECT_EQ(Coluna(janela, u"cdFornecedor"_s), c.Ordem) << c.Campo.toStdString();
    }
}

TEST_F(JanelaAcompanhamentoEntrada, TheTotalLineFollowsEverySearchDownToNoUnits)
{
    auto* janela = AbrirFornecedores();
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Conferência Total: 78,79%"_s);
    // Passo names the step in a failure, Antes changes the database, and Total and Linhas are what
    // the next search must show. The steps are not independent: each one starts from the data the
    // one before left, so they cannot be reordered.
    struct TCaso
    {
        const char* Passo;
        std::function<void()> Antes;
        QString Total;
        int Linhas;
    };
    // After the first deletion one supplier is still listed, but without units, and the line reads
    // 0,00%. The second step adds a line of 4 units with 1 checked, which gives 25,00%. The
    // functions capture the fixture to reach its database helpers.
    const TCaso casos[] = {
        // Rows whose units are all zero, then no row at all: no stale percentage stays.
        {"no units", [this] { P->Executar(u"DELETE FROM tbEntradaProduto WHERE qtNotaFiscal > 0"_s); },
         u"Conferência Total: 0,00%"_s, 1},
        {"units again", [this] { Linha(30, 100002, 4, 1); }, u"Conferência Total: 25,00%"_s, 1},
        {"no rows", [this] { ApagarEntradas(); }, u"Conferência Total: 0,00%"_s, 0}};
    for (const TCaso& c : casos) {
        c.Antes();
        // The same window searches each time, so a percentage left over from the step before would
        // show up in the next comparison.
        Janela().Pressionar(aPesquisar);
        EXPECT_EQ(Texto(janela, u"lblTotal"_s), c.Total) << c.Passo;
        EXPECT_EQ(janela->Dados().RecordCount(), c.Linhas) << c.Passo;
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// The first two windows come from the same supplier and must be distinct objects with equal
// contents; the third shows that each window keeps its own supplier after others are opened.
TEST_F(JanelaAcompanhamentoEntrada, EachDoubleClickOpensAnotherReceiptsWindow)
{
    auto* fornecedores = AbrirFornecedores();
    DuploClique(fornecedores, u"cdFornecedor"_s, 1);
    DuploClique(fornecedores, u"cdFornecedor"_s, 1);
    DuploClique(fornecedores, u"cdFornecedor"_s, 2);
    const QList<TEntradas*> abertas = Abertas<TEntradas>();
    ASSERT_EQ(abertas.size(), 3);
    EXPECT_NE(abertas[0], abertas[1]);
    // The comparison is by pointer, so it tells the newest window from the others of the same
    // type.
    EXPECT_EQ(Ativa(), abertas[2]) << "the newest level comes to the front";
    struct TCaso
    {
        QString Codigo, Fornecedor;
        QStringList Entradas;
    };
    const TCaso casos[] = {{u"1"_s, u"ALFA DISTRIBUIDORA"_s, {u"30"_s, u"31"_s, u"35"_s}},
                           {u"1"_s, u"ALFA DISTRIBUIDORA"_s, {u"30"_s, u"31"_s, u"35"_s}},
                           {u"2"_s, u"BETA FARMA"_s, {u"33"_s}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(abertas[i]->windowTitle(),
                  u"Relatório de Acompanhamento da Conferência de Entrada por Fornecedor"_s);
        EXPECT_EQ(Texto(abertas[i], u"edtCodigo"_s), casos[i].Codigo) << i;
        EXPECT_EQ(Texto(abertas[i], u"edtFornecedor"_s), casos[i].Fornecedor) << i;
        EXPECT_EQ(Coluna(abertas[i], u"cdEntrada"_s), casos[i].Entradas) << i;
    }
    // The earlier windows stay open; a closed one frees itself.
    QPointer<TEntradas> primeira = abertas[0];
    // Deletion happens while the events are processed, so the QPointer is checked only after that.
    // The suppliers window and the other two receipts windows must survive it.
    primeira->Fechar();
    Processar();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(Abertas<TEntradas>().size(), 2);
    EXPECT_EQ(Abertas<TFornecedores>().size(), 1);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaAcompanhamentoEntrada, ADoubleClickWithoutRowsOpensNothing)
{
    // The receipts are removed before the window opens, so its very first search already finds
    // nothing.
    ApagarEntradas();
    auto* fornecedores = AbrirFornecedores();
    ASSERT_EQ(fornecedores->Dados().RecordCount(), 0);
    // Without rows there is no valid index to click, so the signal carries an invalid one. The
    // only window left in the area must be the suppliers window itself.
    emit Grade(fornecedores)->doubleClicked(QModelIndex());
    Processar();
    EXPECT_EQ(Janela().Area().subWindowList().size(), 1);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaAcompanhamentoEntrada, ReceiptsLevelColoursByStatusWithItsLegendAndTotal)
{
    TEntradas* alfa = AbrirEntradas(1);
    ASSERT_TRUE(alfa);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Titulos(alfa), (QStringList{u"Código"_s, u"Data"_s, u"Nota Fiscal"_s, u"Tipo"_s, u"Status"_s,
                                          u"Itens"_s, u"Itens Conf."_s, u"Unid. Conf."_s, u"%"_s}));
    const TClientDataSet& dados = alfa->Dados();
    // The expected date is formatted from the fixture's DataDa30 rather than written out, so the
    // check holds whatever day the fixture uses.
    EXPECT_EQ(
        dados.data(dados.index(LinhaDe(alfa, u"cdEntrada"_s, 30), dados.FieldByName(u"dtEntrada"_s).Index()))
            .toString(),
        DataDa30.toString(u"dd/MM/yy"_s));
    TEntradas* beta = AbrirEntradas(2);
    ASSERT_TRUE(beta);
    // The supplier's 25 units split into 12 of 15 checked on receipt 30, 7 of 7 on receipt 31 and
    // 2 of 3 on receipt 35. These are the 80,00, 100,00 and 66,67 of the rows, and together the
    // 84,00 of the total line.
    struct TCaso
    {
        TEntradas* Tela;
        int Entrada;
        QColor Fundo;
        QString Percentual;
    };
    // Finished: green; open with units checked: yellow; nothing checked: white.
    const TCaso casos[] = {{alfa, 30, Amarelo, u"80,00"_s},
                           {alfa, 31, Verde, u"100,00"_s},
                           {alfa, 35, Amarelo, u"66,67"_s},
                           {beta, 33, Branco, u"0,00"_s}};
    for (const TCaso& c : casos) {
        EXPECT_EQ(Cor(c.Tela, u"cdEntrada"_s, c.Entrada).Fundo, c.Fundo) << c.Entrada;
        EXPECT_EQ(Percentual(c.Tela, u"cdEntrada"_s, c.Entrada), c.Percentual) << c.Entrada;
    }
    EXPECT_EQ(Texto(alfa, u"lblLegenda0"_s), u"Pendente"_s);
    EXPECT_EQ(CorDoRotulo(alfa, u"lblLegenda0"_s), Amarelo);
    EXPECT_EQ(Texto(alfa, u"lblLegenda1"_s), u"Finalizado"_s);
    EXPECT_EQ(CorDoRotulo(alfa, u"lblLegenda1"_s), Verde);
    // White has no entry in this legend, although receipt 33 is drawn white; only the two captions
    // above exist.
    EXPECT_EQ(alfa->findChild<QLabel*>(u"lblLegenda2"_s), nullptr);
    EXPECT_EQ(Texto(alfa, u"lblTotal"_s), u"Conferência Total: 84,00%"_s);
    EXPECT_EQ(Texto(beta, u"lblTotal"_s), u"Conferência Total: 0,00%"_s);
}

TEST_F(JanelaAcompanhamentoEntrada, LinesLevelShowsTheReceiptAndItsLines)
{
    TItens* itens = AbrirItens(1, 30);
    ASSERT_TRUE(itens);
    EXPECT_EQ(itens->windowTitle(), u"Relatório de Acompanhamento da Conferência de Entrada por Pedido"_s);
    EXPECT_EQ(Ativa(), itens);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // The header comes partly from the supplier and partly from the receipt row double clicked, so
    // it is read from the six fields and compared in one go.
    const QStringList cabecalho = {Texto(itens, u"edtCodigo"_s), Texto(itens, u"edtFornecedor"_s),
                                   Texto(itens, u"edtData"_s),   Texto(itens, u"edtNotaFiscal"_s),
                                   Texto(itens, u"edtTipo"_s),   Texto(itens, u"edtStatus"_s)};
    EXPECT_EQ(cabecalho, (QStringList{u"30"_s, u"ALFA DISTRIBUIDORA"_s, DataDa30.toString(u"dd/MM/yy"_s),
                                      u"000030"_s, u"Compra"_s, u"Aberta"_s}));
    EXPECT_EQ(Titulos(itens), (QStringList{u"Código"_s, u"Produto"_s, u"%"_s}));
    // Goes through a second receipts window to reach receipt 35. The first lines window stays
    // open, and the cases below use both.
    TItens* outra = AbrirItens(1, 35);
    ASSERT_TRUE(outra);
    EXPECT_EQ(Texto(outra, u"edtCodigo"_s), u"35"_s);
    // Colour and percentage are checked separately because one does not follow from the other:
    // product 100003 is white and yet shows 100,00.
    struct TCaso
    {
        TItens* Tela;
        qint64 Produto;
        QColor Fundo;
        QString Percentual;
    };
    // Every invoice unit checked: green; some: yellow (2 of 3 shown as a whole 67); none: white.
    const TCaso casos[] = {{itens, 100001, Verde, u"100,00"_s},
                           {itens, 100002, Amarelo, u"40,00"_s},
                           {outra, 100001, Amarelo, u"67,00"_s},
                           {outra, 100003, Branco, u"100,00"_s}};
    for (const TCaso& c : casos) {
        EXPECT_EQ(Cor(c.Tela, u"cdProduto"_s, c.Produto).Fundo, c.Fundo) << c.Produto;
        EXPECT_EQ(Percentual(c.Tela, u"cdProduto"_s, c.Produto), c.Percentual) << c.Produto;
    }
    // Product 100001 has 10 of 10 units checked and 100002 has 2 of 5, so the receipt stands at 12
    // of 15. The total line keeps two decimals, 66,67 for the other receipt, where the row itself
    // shows a rounded 67,00.
    EXPECT_EQ(Texto(itens, u"lblTotal"_s), u"Conferência Total: 80,00%"_s);
    EXPECT_EQ(Texto(outra, u"lblTotal"_s), u"Conferência Total: 66,67%"_s);
    // The lines are the last level.
    const qsizetype antes = Janela().Area().subWindowList().size();
    // The count of windows must be the same before and after, since there is no level below the
    // lines.
    DuploClique(itens, u"cdProduto"_s, 100001);
    EXPECT_EQ(Janela().Area().subWindowList().size(), antes);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaAcompanhamentoEntrada, AReceiptGoneBeforeItsDoubleClickOpensNoWindow)
{
    TEntradas* entradas = AbrirEntradas(1);
    ASSERT_TRUE(entradas);
    // The receipt is deleted after the list was loaded, so its row is still there to be double
    // clicked while the database no longer has it.
    P->Executar(u"DELETE FROM tbEntrada WHERE cdEntrada = 35"_s);
    DuploClique(entradas, u"cdEntrada"_s, 35);
    EXPECT_TRUE(Abertas<TItens>().isEmpty());
    // The size is asserted before first() is called, which must not be used on an empty list. Only
    // the end of the message is compared, leaving room for whatever precedes it.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().endsWith(u"Entrada não encontrada!"_s))
        << Mensagens().first().toStdString();
    // The receipts window keeps its list.
    EXPECT_EQ(Coluna(entradas, u"cdEntrada"_s), (QStringList{u"30"_s, u"31"_s, u"35"_s}));
}
