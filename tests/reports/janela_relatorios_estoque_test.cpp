// The stock report windows offscreen: each search on the demo data, the colour rules, the time
// in the waiting area, the reservations' address rule and order, "Todos" passing no filter, the
// general stock by product's detail following the row, exports and prints with and without
// rows, and the menu items.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmRelEstoqueExportarERP.h"
#include "reports/uFrmRelatorioEstoqueAreas.h"
#include "reports/uFrmRelatorioEstoqueGeral.h"
#include "reports/uFrmRelatorioEstoqueProducao.h"
#include "reports/uFrmRelatorioEstoqueReservas.h"
#include "reports/uFrmRelatorioEstoqueSegregado.h"
#include "stock/apoio_estoque.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueSegregado.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Stock report windows over quantities placed by hand. The stock is not loaded in SetUp: a test
// calls Estocar when it needs rows, which lets the export test begin with empty tables.
class JanelaRelatoriosEstoque : public BancoEstoque, public JanelaAberta
{
protected:
    void TearDown() override
    {
        Fechar();
        // Tests install display functions that capture their local variables by reference.
        // Clearing the function here keeps a later test from calling one whose variables are gone.
        TDialogosRelatorio::DefinirExibicao({});
        BancoEstoque::TearDown();
    }
    // Address A (010100001, picking of 100001): lot 1 5, lot 2 7; D (010201001): lot 1 3, lot 3
    // 2. Waiting area lot 1 5, lot 3 2. Cross docking lot 2 9; expedition lot 3 8; segregated
    // lot 1 reason 1001 3, lot 3 reason 1 1. Reservations: kind 4 on A lot 1 2, kind 4 without
    // address lot 1 1, kind 1 lot 1 4.
    void Estocar()
    {
        TEstoqueProducao::Salvar(A, 1, 5);
        TEstoqueProducao::Salvar(A, 2, 7);
        TEstoqueProducao::Salvar(D, 1, 3);
        TEstoqueProducao::Salvar(D, 3, 2);
        TEstoqueEspera::Salvar(1, 5);
        TEstoqueEspera::Salvar(3, 2);
        TEstoqueCrossDocking::Salvar(2, 9);
        TEstoqueExpedicao::Salvar(3, 8);
        // The arguments are lot, reason and quantity. The two rows use different reasons and lots,
        // so a filter by reason can be told from no filter at all.
        TEstoqueSegregado::Salvar(1, 1001, 3);
        TEstoqueSegregado::Salvar(3, 1, 1);
        // The arguments are kind, address, lot and quantity, with 0 for no address. The quantities
        // 2, 1 and 4 all differ, so a total shows which reservations were counted.
        Reserva(4, A, 1, 2);
        Reserva(4, 0, 1, 1);
        Reserva(1, 0, 1, 4);
    }
    // Reads a column as text in row order without relying on the current row. Tests that do not
    // care about the order sort the result themselves.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
        return valores;
    }
    // Returns the dataset behind a grid by reference, so a test can keep it and see the result of
    // later searches without fetching it again.
    static TClientDataSet& Dados(QWidget* janela, const QString& grade = u"dbgEstoque"_s)
    {
        return *Controle<TDBGrid>(janela, grade)->DataSet();
    }
};

// The demo database alone (no rows of the fixture above).
class JanelaRelatoriosDemo : public BancoComModulos, public JanelaAberta
{
protected:
    void TearDown() override
    {
        Fechar();
        BancoComModulos::TearDown();
    }
};

// Checks the colour and time functions directly, without opening a window or placing stock.
TEST_F(JanelaRelatoriosEstoque, ColourRules)
{
    // A fixed moment at noon makes the limits exact. A due date of the same day at 00:00 is
    // already past and gets the red tone.
    const QDateTime agora(QDate(2024, 3, 15), QTime(12, 0));
    const struct
    {
        const char* Caso;
        QString Campo;
        QDateTime Vencimento;
        QColor Cor;
    } casos[] = {
        {"today", u"nmLote"_s, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QColor(254, 129, 122)},
        {"three months", u"nmProduto"_s, agora.addMonths(3), QColor(255, 255, 168)},
        {"six months to the minute", u"nmLote"_s, agora.addMonths(6), QColor(255, 255, 168)},
        {"six months and a minute", u"nmLote"_s, agora.addMonths(6).addSecs(60), QColor(Qt::white)},
        {"seven months", u"qtLote"_s, agora.addMonths(7), QColor(Qt::white)},
        {"balance", u"qtSaldo"_s, agora.addYears(-1), QColor(53, 255, 53)},
        {"reserved", u"qtReservada"_s, agora.addMonths(7), QColor(192, 192, 192)},
    };
    // Six months is an inclusive limit: due on 15 September 2024 at 12:00 is still yellow, one
    // minute later is white. The balance and reserved columns keep their own colours whatever the
    // due date, even a year past it.
    for (const auto& c : casos)
        EXPECT_EQ(TfrmRelatorioEstoqueGrade::CorPorVencimento(c.Campo, c.Vencimento, agora), c.Cor) << c.Caso;
    EXPECT_EQ(TfrmRelatorioEstoqueGrade::CorPorColuna(u"qtSaldo"_s), QColor(53, 255, 53));
    EXPECT_EQ(TfrmRelatorioEstoqueGrade::CorPorColuna(u"qtReservada"_s), QColor(192, 192, 192));
    EXPECT_EQ(TfrmRelatorioEstoqueGrade::CorPorColuna(u"nmLote"_s), QColor(Qt::white));
    // The second argument names the column to be treated as the balance, for grids where that
    // column is not called qtSaldo.
    EXPECT_EQ(TfrmRelatorioEstoqueGrade::CorPorColuna(u"Estoque"_s, u"Estoque"_s), QColor(53, 255, 53));
    // 26 hours are one day and two hours. Below a full day the day part is left out: three hours
    // and 61 seconds read 03:01:01h.
    EXPECT_EQ(TfrmRelatorioEstoqueEspera::TempoNaEspera(agora.addSecs(-26 * 3600), agora), u"1d 02:00:00h"_s);
    EXPECT_EQ(TfrmRelatorioEstoqueEspera::TempoNaEspera(agora.addSecs(-3 * 3600 - 61), agora),
              u"03:01:01h"_s);
}

TEST_F(JanelaRelatoriosEstoque, MenuItemsAreEnabled)
{
    TfrmPrincipal frm;
    // Each entry is the path from the menu bar down to the item; the general stock reports lie one
    // level deeper than the rest.
    const QList<QStringList> itens = {
        {u"Relatórios"_s, u"Estoques"_s, u"Segregado"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Produção"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Área de Espera"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Expedição"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Cross Docking"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Geral"_s, u"Por Lote"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Geral"_s, u"Por Produto"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Geral"_s, u"Exportar para ERP"_s},
        {u"Relatórios"_s, u"Estoques"_s, u"Reservas"_s},
        {u"Cadastros"_s, u"Entrada"_s, u"Tipo de Entrada"_s},
        {u"Cadastros"_s, u"Entrada"_s, u"Motivo de Devolução"_s},
        {u"Cadastros"_s, u"Segregado"_s, u"Motivo de Segregação"_s},
    };
    for (const QStringList& caminho : itens) {
        QAction* item = frm.ItemDoMenu(caminho);
        ASSERT_NE(item, nullptr) << caminho.join(u'>').toStdString();
        EXPECT_TRUE(item->isEnabled()) << caminho.join(u'>').toStdString();
    }
    // The reservation history is registered as the others; its item stays hidden, and opens
    // the window by its class name as the main window does.
    QAction* historico = frm.ItemDoMenu({u"Relatórios"_s, u"Reservas"_s, u"Histórico"_s});
    ASSERT_NE(historico, nullptr);
    // Qt reports a hidden action as disabled, so the item is shown briefly to read its real state
    // and hidden again before it is triggered.
    EXPECT_FALSE(historico->isVisible());
    historico->setVisible(true);
    EXPECT_TRUE(historico->isEnabled()) << "Qt disables it only while it is hidden";
    historico->setVisible(false);
    // The item carries the window's class name as its data, and the same name finds the open
    // window afterwards.
    EXPECT_EQ(historico->data().toString(), u"TfrmRelatorioHistoricoReservas"_s);
    historico->trigger();
    auto* aberta =
        qobject_cast<TfrmRelatorioHistoricoReservas*>(frm.JanelaAberta(u"TfrmRelatorioHistoricoReservas"_s));
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->windowTitle(), u"Relatório Histórico de Reservas"_s);
    // The MDI area knows its subwindow frames, not the windows inside them, hence the comparison
    // with the parent.
    EXPECT_EQ(frm.Area()->activeSubWindow(), aberta->parentWidget());
    // The window itself holds nothing and offers nothing.
    auto* janela = Abrir<TfrmRelatorioHistoricoReservas>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório Histórico de Reservas"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{});
}

// Every window finds the demo stock.
TEST_F(JanelaRelatoriosDemo, EachWindowSearchesTheDemoData)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    // Takes any report window through its base class. It relies on each of them naming its main
    // grid dbgEstoque, and on the window passed in being the one opened last, since the key press
    // goes there.
    const auto pesquisar = [this](TfrmPadrao* janela, const QString& titulo) {
        // Adds the title to each failure inside the lambda, which would otherwise not tell which
        // of the windows failed.
        SCOPED_TRACE(titulo.toStdString());
        EXPECT_EQ(janela->windowTitle(), titulo);
        Janela().Pressionar(aPesquisar);
        EXPECT_EQ(Mensagens(), QStringList{});
        EXPECT_GT(Controle<TDBGrid>(janela, u"dbgEstoque"_s)->DataSet()->RecordCount(), 0);
    };
    pesquisar(Abrir<TfrmRelatorioEstoqueSegregado>(), u"Relatório Estoque Segregado"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueProducao>(), u"Relatório Estoque de Produção"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueEspera>(), u"Relatório Estoque - Área de Espera"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueExpedicao>(), u"Relatório Estoque de Expedição"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueCrossDocking>(), u"Relatório Estoque de Cross Docking"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueGeralLote>(), u"Relatório Estoque Geral por Lote"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueGeralProduto>(), u"Relatório Estoque Geral por Produto"_s);
    pesquisar(Abrir<TfrmRelatorioEstoqueReservas>(), u"Relatório Reservas de Estoque"_s);
    // This window's title is its form name and not a readable caption, so the expected text is
    // meant literally.
    pesquisar(Abrir<TFrmRelEstoqueExportarERP>(), u"FrmRelEstoqueExportarERP"_s);
}

TEST_F(JanelaRelatoriosEstoque, SegregatedTodosPassesNoFilter)
{
    Estocar();
    auto* janela = Abrir<TfrmRelatorioEstoqueSegregado>();
    // Printing is not offered by this window, neither before nor after a search.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    auto* motivo = Controle<QComboBox>(janela, u"cbMotivo"_s);
    EXPECT_EQ(motivo->currentText(), u"Todos"_s);
    EXPECT_EQ(motivo->itemText(1), u"Avaria"_s);
    auto* fabricante = Controle<QComboBox>(janela, u"cbFabricante"_s);
    EXPECT_EQ(fabricante->currentText(), u"Todos"_s);
    EXPECT_EQ(fabricante->count(), 2);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Dados(janela).RecordCount(), 2);
    // Both segregated rows count, 3 and 1; the reason filter below leaves only the 3.
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 4"_s);
    motivo->setCurrentIndex(motivo->findText(u"USUARIO"_s));
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(Dados(janela), u"nmLote"_s), QStringList{u"A124"_s});
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 3"_s);
    motivo->setCurrentIndex(0);
    fabricante->setCurrentIndex(1);
    // Part of the lot's text in lower case is enough to find B999.
    Digitar(janela, u"edtLote"_s, u"b9"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(Dados(janela), u"nmLote"_s), QStringList{u"B999"_s});
    // A product that does not exist: refused, name empty, focus back on the code.
    Digitar(janela, u"edtCodigo"_s, u"ABC"_s);
    // The unknown code has only been typed so far. Clearing the messages now makes the single one
    // counted below the search's own.
    Respostas().Limpar();
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Produto não encontrado!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_TRUE(Texto(janela, u"edtProduto"_s).isEmpty());
}

TEST_F(JanelaRelatoriosEstoque, ProductionMasksBalanceAndAddressBounds)
{
    Estocar();
    auto* janela = Abrir<TfrmRelatorioEstoqueProducao>();
    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    // Leaving the code field is what loads the product's name.
    Focar(janela, u"edtLote"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    Janela().Pressionar(aPesquisar);
    TClientDataSet& dados = Dados(janela);
    EXPECT_EQ(dados.RecordCount(), 3);
    // 100001 has 5 and 7 at the first address and 3 at the second, 15 in all. Only the reservation
    // of 2 that names an address is deducted, which gives 13.
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 15"_s);
    EXPECT_EQ(Texto(janela, u"lblEstoqueReservado"_s), u"Estoque Reservado: 2"_s);
    EXPECT_EQ(Texto(janela, u"lblSaldoTotal"_s), u"Saldo Total: 13"_s);
    // The masked addresses are sorted because the row order is not being tested here. The first
    // one appears twice, once for each lot stored there.
    QStringList enderecos = Coluna(dados, u"Endereco"_s);
    enderecos.sort();
    EXPECT_EQ(enderecos, (QStringList{u"01.01.00.001"_s, u"01.01.00.001"_s, u"01.02.01.001"_s}));
    EXPECT_EQ(
        Controle<TDBGrid>(janela, u"dbgEstoque"_s)->LarguraDada(dados.FieldByName(u"Endereco"_s).Index()),
        85);
    // Bounds typed with punctuation are reduced to the code.
    Digitar(janela, u"edtEnderecoInicial"_s, u"01.02.01.001"_s);
    Janela().Pressionar(aPesquisar);
    // A start address without an end address selects just that one address. This column holds the
    // stored code, while Endereco shows the masked form.
    EXPECT_EQ(Coluna(dados, u"nmEndereco"_s), QStringList{u"010201001"_s});
    // Inverted bounds list nothing.
    Digitar(janela, u"edtEnderecoFinal"_s, u"010100001"_s);
    // The range now runs from 010201001 down to 010100001. The bounds are not swapped: the result
    // is simply empty, the total reads 0 and no message is raised.
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(dados.RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 0"_s);
    EXPECT_EQ(Mensagens(), QStringList{});
}

TEST_F(JanelaRelatoriosEstoque, ReservationsAddressRuleAndOrder)
{
    Estocar();
    auto* janela = Abrir<TfrmRelatorioEstoqueReservas>();
    EXPECT_EQ(Controle<QComboBox>(janela, u"cbEstoque"_s)->currentText(), u"Todos"_s);
    Janela().Pressionar(aPesquisar);
    TClientDataSet& dados = Dados(janela);
    QStringList enderecos = Coluna(dados, u"Endereco"_s);
    // The empty text sorts first, so the list reads: no address, the masked address, the kind's
    // name.
    enderecos.sort();
    // Without address: the kind's name, or empty for kind 4 without address ("0").
    EXPECT_EQ(enderecos, (QStringList{u""_s, u"01.01.00.001"_s, u"Área de Espera"_s}));
    // Without a filter all three reservations count: 2, 1 and 4.
    EXPECT_EQ(Texto(janela, u"lblEstoqueReservado"_s), u"Estoque Reservado: 7"_s);
    // A start address alone: that address; the reservations without address disappear.
    Digitar(janela, u"edtEnderecoInicial"_s, u"01.01.00.001"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(dados, u"nmEndereco"_s), QStringList{u"010100001"_s});
    EXPECT_EQ(Texto(janela, u"lblEstoqueReservado"_s), u"Estoque Reservado: 2"_s);
    // The address is emptied before the next step, since it would go on excluding the reservation
    // that the kind filter is meant to find.
    Digitar(janela, u"edtEnderecoInicial"_s, QString());
    // A kind chosen filters; "Todos" does not.
    auto* estoque = Controle<QComboBox>(janela, u"cbEstoque"_s);
    estoque->setCurrentIndex(estoque->findText(u"Área de Espera"_s));
    Janela().Pressionar(aPesquisar);
    // The waiting area's only reservation is the one of 4 without an address.
    EXPECT_EQ(Coluna(dados, u"qtReservada"_s), QStringList{u"4"_s});
    estoque->setCurrentIndex(0);
    // A title click searches again in that column's order.
    janela->Ordenar(u"qtReservada"_s);
    // Ordenar runs the search by itself: the quantities come back in ascending order without
    // another key press.
    EXPECT_EQ(Coluna(dados, u"qtReservada"_s), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
    // A lot text with wildcards and quotes is plain text.
    Digitar(janela, u"edtLote"_s, u"%'"_s);
    Janela().Pressionar(aPesquisar);
    // Taken as a wildcard, the percent sign would match any text, and a bare quote could break the
    // statement. No rows and no message show that neither happened.
    EXPECT_EQ(dados.RecordCount(), 0);
    EXPECT_EQ(Mensagens(), QStringList{});
}

TEST_F(JanelaRelatoriosEstoque, GeneralByProductDetailFollowsTheRow)
{
    Estocar();
    auto* janela = Abrir<TfrmRelatorioEstoqueGeralProduto>();
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    // Both references stay bound to the same datasets for the whole test, so moving the row in the
    // first can be observed in the second.
    TClientDataSet& produtos = Dados(janela);
    TClientDataSet& detalhe = Dados(janela, u"dbgDetalhe"_s);
    ASSERT_EQ(produtos.RecordCount(), 2);
    EXPECT_EQ(Texto(janela, u"lblProdutos"_s), u"Produtos: 2"_s);
    // 100001: waiting 5, cross docking 9, addresses 15, reserved 2; 100002: 2 + 2 + 8.
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 41"_s);
    // The balance is 3 below the total, which matches the two reservations of kind 4, 2 and 1, and
    // not the 4 of kind 1.
    EXPECT_EQ(Texto(janela, u"lblSaldoTotal"_s), u"Saldo Total: 38"_s);
    // The second product has no picking address, so its text is empty.
    EXPECT_EQ(Coluna(produtos, u"nmEndereco"_s), (QStringList{u"01.01.00.001"_s, u""_s}));
    EXPECT_EQ(detalhe.RecordCount(), 4);
    // Only the current row changes, without a new search, and the detail must now show the other
    // product's lots.
    produtos.Next();
    EXPECT_EQ(Coluna(detalhe, u"Lote"_s), (QStringList{u"B999"_s, u"B999"_s}));
    produtos.First();
    EXPECT_EQ(detalhe.RecordCount(), 4);
    // Print: the product rows and the current product's detail.
    QStringList textos;
    // The function receives the preview dialog in place of a user. It finishes all pages before
    // counting them, so no text of a later page is missed. The cast to a reference throws if a
    // different dialog arrives.
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        v.Modelo().ConcluirTudo();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(textos.join(u'|').contains(u"DIPIRONA 500MG"_s));
    // Changing the code closes the result: only Pesquisar again.
    Digitar(janela, u"edtCodigo"_s, u"1"_s);
    // Typing alone closes the result, so rows found for the old code can no longer be printed or
    // exported under the new one.
    EXPECT_FALSE(produtos.Active());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaRelatoriosEstoque, GeneralByLotWithoutRowsOffersOnlySearch)
{
    Estocar();
    auto* janela = Abrir<TfrmRelatorioEstoqueGeralLote>();
    Digitar(janela, u"edtLote"_s, u"NENHUM"_s);
    bool visualizou = false;
    // The flag records whether a preview was opened at all. The same function stays installed for
    // the second half, where it must be reached.
    TDialogosRelatorio::DefinirExibicao([&](QDialog&) { visualizou = true; });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Dados(janela).RecordCount(), 0);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // Called directly because the shortcuts are not offered without rows: the methods themselves
    // must also do nothing on an empty result.
    janela->Imprimir();
    janela->Exportar();
    EXPECT_FALSE(visualizou);
    Digitar(janela, u"edtLote"_s, QString());
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Texto(janela, u"lblLotes"_s), u"Lotes: 3"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    Janela().Pressionar(aImprimir);
    // The flag turning true here shows that the earlier false came from the missing rows and not
    // from a function that was never connected.
    EXPECT_TRUE(visualizou);
}

TEST_F(JanelaRelatoriosEstoque, AreaWindowsPrintTheirOwnTitleAndWaitingTime)
{
    Estocar();
    // The extra 30 seconds keep the text steady: the time starts at 1d 02:00:30h, so a search made
    // within the next half minute still shows 00 minutes. That is why only the part before the
    // seconds is compared.
    const QDateTime entrada = QDateTime::currentDateTime().addSecs(-26 * 3600 - 30);
    // Without a WHERE clause both waiting rows get the same entry time, so whichever comes first
    // can be checked.
    P->Executar(u"UPDATE tbEstoqueEspera SET dtEntrada = :d"_s, {entrada});
    auto* espera = Abrir<TfrmRelatorioEstoqueEspera>();
    Janela().Pressionar(aPesquisar);
    TClientDataSet& dados = Dados(espera);
    ASSERT_EQ(dados.RecordCount(), 2);
    // value(0) gives an empty text if the column has no rows, so the check fails without reading
    // past the end.
    EXPECT_TRUE(Coluna(dados, u"TimePatio"_s).value(0).startsWith(u"1d 02:00:"_s))
        << Coluna(dados, u"TimePatio"_s).value(0).toStdString();
    EXPECT_TRUE(Coluna(dados, u"TimePatio"_s).value(0).endsWith(u'h'));
    EXPECT_EQ(Coluna(dados, u"Endereco"_s).value(0), u"01.01.00.001"_s);
    EXPECT_EQ(dados.FieldByName(u"qtLote"_s).DisplayLabel(), u"Qtd. Espera"_s);

    const struct
    {
        bool Expedicao;
        QString Titulo;
    } casos[] = {{true, u"Estoque Expedição"_s}, {false, u"Estoque Cross Docking"_s}};
    for (const auto& c : casos) {
        // The two windows are of different classes, so both branches are cast to their common base
        // to give the expression one type.
        TfrmPadrao* janela = c.Expedicao
                                 ? static_cast<TfrmPadrao*>(Abrir<TfrmRelatorioEstoqueExpedicao>())
                                 : static_cast<TfrmPadrao*>(Abrir<TfrmRelatorioEstoqueCrossDocking>());
        Janela().Pressionar(aPesquisar);
        EXPECT_EQ(Dados(janela).RecordCount(), 1);
        QStringList textos;
        // Installed again in each round, because the list it fills is created anew and the
        // previous one no longer exists.
        TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
            auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
            v.Modelo().ConcluirTudo();
            for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
                textos << v.Modelo().Documento().Textos(p);
        });
        Janela().Pressionar(aImprimir);
        // The title must be a complete printed text. The check after it makes sure that neither
        // area prints under the waiting area's title.
        EXPECT_TRUE(textos.contains(c.Titulo)) << c.Titulo.toStdString();
        EXPECT_FALSE(textos.contains(u"Estoque Área de Espera"_s));
    }
}

// The window is opened on empty tables first; the stock is placed while it is open, and a second
// search must pick it up.
TEST_F(JanelaRelatoriosEstoque, ErpExportSumsAndEmptyExportDoesNothing)
{
    auto* janela = Abrir<TFrmRelEstoqueExportarERP>();
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Dados(janela).RecordCount(), 0);
    // Export is offered even without rows, so pressing it must end quietly, with no message and
    // the item count still at 0.
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{});
    EXPECT_EQ(Texto(janela, u"lblItens"_s), u"Itens: 0"_s);
    Estocar();
    Janela().Pressionar(aPesquisar);
    const int linhas = Dados(janela).RecordCount();
    EXPECT_GT(linhas, 0);
    EXPECT_EQ(Texto(janela, u"lblItens"_s), u"Itens: "_s + QString::number(linhas));
    // The label must equal the sum of the listed rows, formatted by the same function the windows
    // share, so the check does not depend on how quantities are written.
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s),
              u"Estoque Total: "_s + TfrmRelatorioEstoqueGrade::Quantidade(Dados(janela).Soma(u"Estoque"_s)));
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgEstoque"_s)->DataSet(), &Dados(janela));
}
} // namespace
