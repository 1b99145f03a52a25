// The inbound report windows driven as a user would, on a few receipts written straight into
// the tables: the divergent lots with their drill window, the receipts by product with their
// totals and refusals, the lots under the minimum shelf life with an export, and the supplier
// and product filters they share.
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTLote.h"
#include "reports/apoio_relatorios_endereco.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentesProdutos.h"
#include "reports/uFrmRelatorioEntradaPorProduto.h"
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"
#include "stock/apoio_entrada.h"
#include "stock/uTEntrada.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Drives the inbound report windows through their filters, searches, exports and double clicks,
// over receipts written directly into the tables. A test fills the tables, opens a window with
// Abrir, sets the filter fields, calls Pesquisar and compares the dataset rows, labels and
// messages. Messages accumulate until they are cleared, so Pesquisar and Exportar empty them and
// let the next step be judged alone. The two fixtures derived from this one add receipts of their
// own and reuse the same helpers.
class JanelasEntrada : public BancoEntrada, public JanelaAberta
{
protected:
    void TearDown() override
    {
        // The windows are closed and pending events run before the database is torn down, so
        // nothing still open reads from it.
        Fechar();
        Processar();
        // The file chooser is set through a free function and would outlive the test; resetting it
        // drops the lambda that Exportar left there.
        DefinirEscolhaArquivoExportacao({});
        BancoEntrada::TearDown();
    }
    // Presses Pesquisar and returns the messages shown (then forgotten).
    QStringList Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        // The list is copied before Limpar empties the record, so the caller gets the messages
        // while the next search starts from none.
        const QStringList m = Mensagens();
        Respostas().Limpar();
        return m;
    }
    // Exports through the toolbar into the folder and reads the spreadsheet back as text.
    QString Exportar(const QTemporaryDir& pasta, const QString& nome)
    {
        const QString arquivo = pasta.filePath(nome);
        // The chooser answers with this path instead of asking the user. The path is captured by
        // value, since the lambda stays registered after this method has returned.
        DefinirEscolhaArquivoExportacao([arquivo] { return arquivo; });
        Janela().Pressionar(aExportar);
        // The success message is expected and then cleared, so a later check for an empty message
        // list is not upset by it.
        EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
        Respostas().Limpar();
        QFile f(arquivo);
        // A file that cannot be opened gives an empty string, which makes the callers' searches
        // for text in it fail.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The exported file is UTF-16 little endian. The decoder and the bytes are temporaries, so
        // the result has to become a QString within this same expression; keeping the decoder's
        // return value in an auto variable would leave it pointing at destroyed objects.
        return QStringDecoder(QStringConverter::Utf16LE)(f.readAll());
    }
    // Double-clicks the grid on the row of that code.
    static void DuploClique(QWidget* janela, const QString& grade, const QString& campo, int codigo)
    {
        auto* dbg = Controle<TDBGrid>(janela, grade);
        // Locate moves the dataset's cursor to the row wanted. A failed ASSERT leaves this helper
        // but not the calling test, which goes on to its own checks.
        ASSERT_TRUE(dbg->DataSet()->Locate(campo, codigo));
        // RecNo counts from 1 and model rows from 0: the second record is row 1. The signal is
        // emitted directly, with no mouse event, so the row need not be scrolled into view.
        emit dbg->doubleClicked(dbg->model()->index(dbg->DataSet()->RecNo() - 1, 0));
        Processar();
    }
    // Receipt 40 (supplier 1, 03/06/2024, invoice "000040"): A124 of 100001 declared 10, 8
    // received. Receipt 41: everything received (no divergence). Receipt 42 (supplier 2, today,
    // invoice "000042"): 100001 "120" 5 / 3 and A124 2 / 0, 100003 (picked at the second
    // address) "C1" 4 / 1.
    void Divergentes()
    {
        Entrada(40, QDateTime(QDate(2024, 6, 3), QTime(9, 0)), u"000040"_s, 1);
        Linha(40, 100001, 10, 8);
        LoteDaNota(40, 100001, u"A124"_s, 10);
        // The arguments after the receipt are lot code, user and quantity: lot 1 is A124, counted
        // by user 1 as 8, two short of the 10 on the invoice.
        Aceitas(u"tbEntradaConferenciaLote"_s, 40, 1, 1, 8);
        // Receipt 41 is the counterexample: 4 on the invoice and 4 counted, so it must stay out of
        // the results even when its code is typed.
        Entrada(41, QDateTime(QDate(2024, 6, 4), QTime(9, 0)), u"000041"_s, 2);
        Linha(41, 100001, 4, 4);
        LoteDaNota(41, 100001, u"120"_s, 4);
        Aceitas(u"tbEntradaConferenciaLote"_s, 41, 2, 1, 4);
        // Product 100003 gets a different address from 100001, which gives the address sort of the
        // drill window two values to put in order.
        P->Executar(u"UPDATE tbProduto SET cdEndereco = :e WHERE cdProduto = 100003"_s, {D});
        // The lot's dates lie one year either side of today, so they do not drift as time passes.
        // Its code, 4, is the one used in the last count below.
        P->Lote(4, 100003, u"C1"_s, QDate::currentDate().addYears(-1), QDate::currentDate().addYears(1));
        // Dated now, because the window opens with today as the receipt date and this is the
        // receipt it must find with untouched filters.
        Entrada(42, QDateTime::currentDateTime(), u"000042"_s, 2);
        // The product line carries the sum of its lots: 7 is 5 of "120" plus 2 of A124, and the 3
        // received are all "120". No count row is written for A124, and the lot still has to
        // appear in the drill window.
        Linha(42, 100001, 7, 3);
        Linha(42, 100003, 4, 1);
        LoteDaNota(42, 100001, u"120"_s, 5);
        LoteDaNota(42, 100001, u"A124"_s, 2);
        LoteDaNota(42, 100003, u"C1"_s, 4);
        Aceitas(u"tbEntradaConferenciaLote"_s, 42, 2, 1, 3);
        Aceitas(u"tbEntradaConferenciaLote"_s, 42, 4, 1, 1);
    }
};

// The same window serves the whole test, so what one search leaves in the fields and in the
// dataset is the starting point of the next. The opening state is checked first, before anything
// is typed.
TEST_F(JanelasEntrada, DivergentLotsFiltersCountAndTheCodeOverTheDates)
{
    Divergentes();
    auto* janela = Abrir<TfrmRelatorioEntradaLotesDivergentes>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Divergência de Lotes na Entrada"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Texto(janela, u"edtDtEntrada"_s), QDate::currentDate().toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Texto(janela, u"edtDtNotaFiscal"_s), u"//"_s) << "the invoice date starts empty";
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"Total Registros:"_s);
    auto* tipo = Controle<QComboBox>(janela, u"cbbTipo"_s);
    ASSERT_GT(tipo->count(), 1);
    EXPECT_EQ(tipo->itemText(0), u"Todos"_s);
    QStringList nomes;
    for (int i = 1; i < tipo->count(); ++i)
        nomes << tipo->itemText(i);
    // The expected order comes from sorting a copy without regard to case, so the check does not
    // depend on which types the database holds.
    QStringList ordenados = nomes;
    std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(nomes, ordenados) << "the types by name";

    // A blank type is "Todos"; a blank receipt date today's, "//" none. The label counts the rows.
    const struct
    {
        // Caso is used for the failure trace alone. In "a code ignores the date" the date field
        // holds today while receipt 40 is from 3 June 2024, and it is still listed. The invoice
        // typed as "40" finds "000040", so leading zeros do not matter in this window. Typing 41
        // gives no rows, because a receipt counted in full has no divergence.
        const char* Caso;
        QString Codigo, DtEntrada, Nota, DtNota, Tipo, Fornecedor, Produto;
        QStringList Esperado;
    } casos[] = {
        {"today's receipt", {}, {}, {}, {}, {}, {}, {}, {u"42"_s}},
        {"a code ignores the date", u"40"_s, {}, {}, {}, {}, {}, {}, {u"40"_s}},
        {"an invoice number ignores the date", {}, {}, u"40"_s, {}, {}, {}, {}, {u"40"_s}},
        {"no date", {}, u"//"_s, {}, {}, {}, {}, {}, {u"40"_s, u"42"_s}},
        {"the type by name", {}, u"//"_s, {}, {}, u"Compra"_s, {}, {}, {u"40"_s, u"42"_s}},
        {"supplier", {}, u"//"_s, {}, {}, {}, u"1"_s, {}, {u"40"_s}},
        {"product", {}, u"//"_s, {}, {}, {}, {}, u"100003"_s, {u"42"_s}},
        {"invoice date", {}, u"//"_s, {}, u"01/06/24"_s, {}, {}, {}, {u"40"_s}},
        {"nothing", u"41"_s, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // All seven filters are written for each case, including the blank ones; a value left from
        // the previous case would silently narrow the next search.
        Controle<QLineEdit>(janela, u"edtCodigoEntrada"_s)->setText(c.Codigo);
        Controle<QLineEdit>(janela, u"edtDtEntrada"_s)
            ->setText(c.DtEntrada.isEmpty() ? QDate::currentDate().toString(u"dd/MM/yy"_s) : c.DtEntrada);
        Controle<QLineEdit>(janela, u"edtNotaFiscal"_s)->setText(c.Nota);
        Controle<QLineEdit>(janela, u"edtDtNotaFiscal"_s)->setText(c.DtNota);
        tipo->setCurrentIndex(c.Tipo.isEmpty() ? 0 : tipo->findText(c.Tipo));
        Controle<QLineEdit>(janela, u"edtCodigoFornecedor"_s)->setText(c.Fornecedor);
        Controle<QLineEdit>(janela, u"edtCodigoProduto"_s)->setText(c.Produto);
        EXPECT_EQ(Pesquisar(), QStringList{});
        QStringList codigos = Coluna(janela->Entradas(), u"cdEntrada"_s);
        // Sorted before comparing, so the cases check which receipts are found and not the order
        // the window lists them in.
        codigos.sort();
        EXPECT_EQ(codigos, c.Esperado);
        // With no rows the label goes back to its bare caption and does not read 0. The minimum
        // shelf life window behaves differently and shows the zero.
        EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s),
                  c.Esperado.isEmpty() ? u"Total Registros:"_s
                                       : u"Total Registros: "_s + QString::number(c.Esperado.size()));
    }
    // The supplier typed was looked up by the search.
    EXPECT_EQ(Texto(janela, u"edtFornecedor"_s), QString());
    // The last case left 41 in the code field. A code overrides the dates and would keep the
    // result empty, so it is cleared before the supplier is tried.
    Controle<QLineEdit>(janela, u"edtCodigoEntrada"_s)->clear();
    // The text is set without moving the focus out of the field, so the supplier's name can come
    // from the search itself.
    Controle<QLineEdit>(janela, u"edtCodigoFornecedor"_s)->setText(u"2"_s);
    EXPECT_EQ(Pesquisar(), QStringList{});
    EXPECT_EQ(Texto(janela, u"edtFornecedor"_s), u"BETA FARMA"_s);

    // A wrong date: TEntrada's refusal, the rows kept.
    Controle<QLineEdit>(janela, u"edtDtEntrada"_s)->setText(u"31/02/24"_s);
    const QStringList m = Pesquisar();
    ASSERT_EQ(m.size(), 1);
    // Only the end is compared, because these messages carry a prefix in front of the text.
    EXPECT_TRUE(m.at(0).endsWith(u"Data da Entrada inválida!"_s)) << m.at(0).toStdString();
    // The one row is receipt 42, found by the search for supplier 2 just before with today's date;
    // the refused search must not have closed or emptied the dataset.
    EXPECT_EQ(janela->Entradas().RecordCount(), 1);
}

// Follows one drill window through its life: opened from receipt 40, refilled with receipt 42,
// sorted by its column titles, closed, and opened again.
TEST_F(JanelasEntrada, TheDrillWindowIsReusedAndItsLotsFollowTheProduct)
{
    Divergentes();
    auto* janela = Abrir<TfrmRelatorioEntradaLotesDivergentes>();
    // An empty receipt date filters nothing, just like "//", so both divergent receipts, 40 and
    // 42, are listed and can be double-clicked in turn.
    Controle<QLineEdit>(janela, u"edtDtEntrada"_s)->clear();
    EXPECT_EQ(Pesquisar(), QStringList{});
    ASSERT_EQ(janela->Entradas().RecordCount(), 2);

    DuploClique(janela, u"dbgEntradas"_s, u"cdEntrada"_s, 40);
    // The window is found by class name in the MDI area, and the cast gives null if none is open
    // or if it is of another type.
    auto* drill = qobject_cast<TfrmRelatorioEntradaLotesDivergentesProdutos*>(
        JanelaDaClasse(&Janela().Area(), u"TfrmRelatorioEntradaLotesDivergentesProdutos"_s));
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->windowTitle(), u"Relatório de Divergência de Lotes na Entrada - Produtos"_s);
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), drill);
    // While the drill window is in front, none of the toolbar shortcuts is enabled.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{});
    EXPECT_EQ(Texto(drill, u"edtCodigoEntrada"_s), u"40"_s);
    EXPECT_EQ(Texto(drill, u"edtDtEntrada"_s), u"03/06/24"_s);
    EXPECT_EQ(Texto(drill, u"edtDtNotaFiscal"_s), u"01/06/24"_s);
    EXPECT_EQ(Texto(drill, u"edtNotaFiscal"_s), u"000040"_s);
    EXPECT_EQ(Texto(drill, u"edtTipo"_s), u"Compra"_s);
    EXPECT_EQ(Texto(drill, u"edtCodigoFornecedor"_s), u"1"_s);
    EXPECT_EQ(Texto(drill, u"edtFornecedor"_s), u"ALFA DISTRIBUIDORA"_s);
    EXPECT_EQ(Coluna(drill->Produtos(), u"Endereco"_s), QStringList{u"01.01.00.001"_s});
    EXPECT_EQ(Coluna(drill->Lotes(), u"nmLote"_s), QStringList{u"A124"_s});

    // The second receipt goes into the same window.
    Janela().Ativar(janela);
    DuploClique(janela, u"dbgEntradas"_s, u"cdEntrada"_s, 42);
    EXPECT_EQ(JanelaDaClasse(&Janela().Area(), u"TfrmRelatorioEntradaLotesDivergentesProdutos"_s), drill);
    // The lookup by class hands back a single window and could hide a second one, so the open
    // windows of that class are counted as well.
    int abertas = 0;
    for (QMdiSubWindow* s : Janela().Area().subWindowList())
        abertas += qobject_cast<TfrmRelatorioEntradaLotesDivergentesProdutos*>(s->widget()) != nullptr;
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), drill);
    EXPECT_EQ(Texto(drill, u"edtCodigoEntrada"_s), u"42"_s);
    EXPECT_EQ(Texto(drill, u"edtFornecedor"_s), u"BETA FARMA"_s);
    ASSERT_NE(drill->Entrada(), nullptr);
    // The receipt object behind the window must have changed too, not just the text in its fields.
    EXPECT_EQ(drill->Entrada()->Codigo(), 42);

    // The lots of the product selected.
    TClientDataSet& produtos = drill->Produtos();
    TClientDataSet& lotes = drill->Lotes();
    const struct
    {
        // The selection goes from 100001 to 100003 and back, which shows that the lots are
        // filtered anew on each move and that the first product's lots return.
        int Produto;
        QStringList Lotes;
    } selecao[] = {{100001, {u"120"_s, u"A124"_s}}, {100003, {u"C1"_s}}, {100001, {u"120"_s, u"A124"_s}}};
    for (const auto& s : selecao) {
        // Moving the cursor of the products is all that is done here; the lots dataset must follow
        // by itself.
        ASSERT_TRUE(produtos.Locate(u"cdProduto"_s, s.Produto));
        QStringList nomes = Coluna(lotes, u"nmLote"_s);
        nomes.sort();
        EXPECT_EQ(nomes, s.Lotes) << s.Produto;
    }
    // Sorting the lots keeps the product first (and the lots of the product).
    auto* dbgLotes = Controle<TDBGrid>(drill, u"dbgLotes"_s);
    // The signal stands in for a click on the column title. The last product selected is 100001,
    // so its two lots are the ones being sorted.
    emit dbgLotes->TituloClicado(u"qtRecebida"_s);
    EXPECT_TRUE(lotes.IndexFieldNames().trimmed().startsWith(u"cdProduto"_s))
        << lotes.IndexFieldNames().toStdString();
    // By quantity received, A124 with 0 comes before "120" with 3. Sorting by name next reverses
    // the pair, so neither check can pass on the order left by the other.
    EXPECT_EQ(Coluna(lotes, u"nmLote"_s), (QStringList{u"A124"_s, u"120"_s}));
    emit dbgLotes->TituloClicado(u"nmLote"_s);
    EXPECT_TRUE(lotes.IndexFieldNames().trimmed().startsWith(u"cdProduto"_s));
    EXPECT_EQ(Coluna(lotes, u"nmLote"_s), (QStringList{u"120"_s, u"A124"_s}));

    // The masked address sorts by the address itself: the products by name first, then by
    // address.
    auto* dbgProdutos = Controle<TDBGrid>(drill, u"dbgProdutos"_s);
    emit dbgProdutos->TituloClicado(u"nmProduto"_s);
    EXPECT_EQ(Coluna(produtos, u"cdProduto"_s), (QStringList{u"100003"_s, u"100001"_s}));
    emit dbgProdutos->TituloClicado(u"Endereco"_s);
    // The column clicked is Endereco, the masked text, yet the index has to begin with nmEndereco,
    // the field that holds the address without its mask.
    EXPECT_TRUE(produtos.IndexFieldNames().trimmed().startsWith(u"nmEndereco"_s))
        << produtos.IndexFieldNames().toStdString();
    EXPECT_EQ(Coluna(produtos, u"cdProduto"_s), (QStringList{u"100001"_s, u"100003"_s}));
    EXPECT_EQ(Coluna(produtos, u"Endereco"_s), (QStringList{u"01.01.00.001"_s, u"01.02.01.001"_s}));

    // Closed, it lets its receipt go; the next double click opens a new one.
    drill->Fechar();
    // Closing is completed by the event loop, so events are processed before checking that the
    // window is gone.
    Processar();
    EXPECT_EQ(JanelaDaClasse(&Janela().Area(), u"TfrmRelatorioEntradaLotesDivergentesProdutos"_s), nullptr);
    DuploClique(janela, u"dbgEntradas"_s, u"cdEntrada"_s, 40);
    auto* nova = qobject_cast<TfrmRelatorioEntradaLotesDivergentesProdutos*>(
        JanelaDaClasse(&Janela().Area(), u"TfrmRelatorioEntradaLotesDivergentesProdutos"_s));
    // The new window is checked by its contents and not compared with drill, a pointer that must
    // not be used after the close.
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(Texto(nova, u"edtCodigoEntrada"_s), u"40"_s);
}

// Receipt 50 (May 2024): 100001 invoice 10 with A124 6 + 2 accepted, 1 segregated, "120" 2;
// 100002 invoice 4 with nothing counted. Receipt 51 (June 2024): 100001 invoice 3 with "120" 3.
class JanelaEntradaPorProduto : public JanelasEntrada
{
protected:
    void SetUp() override
    {
        JanelasEntrada::SetUp();
        Entrada(50, QDateTime(QDate(2024, 5, 10), QTime(9, 0)), u"000050"_s, 1, 2,
                QDateTime(QDate(2024, 5, 11), QTime(9, 0)));
        // The 10 entered equal the accepted quantities below: A124 with 6 from user 1 and 2 from
        // user 2, plus 2 of "120". The last argument is the 1 segregated.
        Linha(50, 100001, 10, 10, 1);
        // No received quantity and no accepted lots: this line must still appear as a row when the
        // report runs without a product.
        Linha(50, 100002, 4);
        Aceitas(u"tbEntradaLote"_s, 50, 1, 1, 6);
        Aceitas(u"tbEntradaLote"_s, 50, 1, 2, 2);
        Aceitas(u"tbEntradaLote"_s, 50, 2, 1, 2);
        PorMotivo(u"tbEntradaSegregado"_s, 50, 1, 1, 1, 1);
        Entrada(51, QDateTime(QDate(2024, 6, 1), QTime(23, 30)), u"000051"_s, 2, 2,
                QDateTime(QDate(2024, 6, 2), QTime(9, 0)));
        Linha(51, 100001, 3, 3);
        Aceitas(u"tbEntradaLote"_s, 51, 2, 1, 3);
    }
    // The window opens on today's date, which would miss both receipts; 1 May to 30 June 2024
    // takes in both. The dates here have four-digit years, while the other windows use two.
    TfrmRelatorioEntradaPorProduto* AbrirNoPeriodo()
    {
        auto* janela = Abrir<TfrmRelatorioEntradaPorProduto>();
        Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(u"01/05/2024"_s);
        Controle<QLineEdit>(janela, u"edtDtFinal"_s)->setText(u"30/06/2024"_s);
        return janela;
    }
    // Hidden labels are skipped, so the list returned shows both the texts and which totals are on
    // display. isHidden tells whether the label itself was hidden, whatever the state of its
    // parents.
    static QStringList Totais(QWidget* janela)
    {
        QStringList t;
        for (const QString& nome : {u"lblTotalEntradas"_s, u"lblTotalNotaFiscal"_s, u"lblTotalEntrada"_s,
                                    u"lblTotalSegregado"_s, u"lblTotalDevolvido"_s})
            if (!Controle<QLabel>(janela, nome)->isHidden())
                t << Texto(janela, nome);
        return t;
    }
};

TEST_F(JanelaEntradaPorProduto, FiveTotalsWithAProductTheCountWithout)
{
    auto* janela = Abrir<TfrmRelatorioEntradaPorProduto>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Entradas Por Produto"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), hoje);
    // The first window served to read the opening dates and is closed before another is opened
    // with the fixed period.
    Fechar();

    janela = AbrirNoPeriodo();
    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    // Moving the focus out of the code field is what triggers the product lookup, which fills in
    // the name checked next.
    Focar(janela, u"edtDtFinal"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(Pesquisar(), QStringList{});
    // One row per receipt and lot: A124 and "120" of receipt 50, and "120" of receipt 51. The two
    // users who counted A124 share a row, or there would be four.
    EXPECT_EQ(janela->Entradas().RecordCount(), 3);
    // The receipts are counted once each, giving 2 for three rows. The invoice total is 10 + 3 =
    // 13, not multiplied by the lots of receipt 50, and the quantity entered is likewise 10 + 3.
    EXPECT_EQ(Totais(janela),
              (QStringList{u"Total Entradas: 2"_s, u"Total Nota Fiscal: 13"_s, u"Total Entrada: 13"_s,
                           u"Total Segregado: 1"_s, u"Total Devolvido: 0"_s}));

    // Typing in the code lets the product, its name, the lot and the rows go.
    Digitar(janela, u"edtLote"_s, u"a124"_s);
    EXPECT_EQ(Texto(janela, u"edtLote"_s), u"A124"_s);
    Digitar(janela, u"edtCodigo"_s, u"1"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), QString());
    EXPECT_EQ(Texto(janela, u"edtLote"_s), QString());
    // The dataset is closed, not merely emptied, so rows of the former product cannot be taken for
    // results of the new code.
    EXPECT_FALSE(janela->Entradas().Active());

    // Without a product: every product's lines and only the count.
    Controle<QLineEdit>(janela, u"edtCodigo"_s)->clear();
    EXPECT_EQ(Pesquisar(), QStringList{});
    // The three rows of 100001 plus the line of 100002, which has no lot. Adding up different
    // products would mean nothing, so one label remains and holds the row count.
    EXPECT_EQ(janela->Entradas().RecordCount(), 4);
    EXPECT_EQ(Totais(janela), QStringList{u"Registro(s): 4"_s});

    // A lot looked up for the product: its code filters the lots; leaving the code moved there.
    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    Tecla(janela, u"edtCodigo"_s, Qt::Key_Tab);
    EXPECT_EQ(Focado(janela), u"edtLote"_s);
    Digitar(janela, u"edtLote"_s, u"a124"_s);
    EXPECT_EQ(Pesquisar(), QStringList{});
    // The lot was typed without moving the focus on, and the search must have looked it up by the
    // time it returns.
    ASSERT_NE(janela->Lote(), nullptr);
    EXPECT_EQ(janela->Lote()->Codigo(), 1);
    QStringList lotes = Coluna(janela->Entradas(), u"nmLote"_s);
    lotes.sort();
    // The row with an empty lot name shows that the filter narrows the lots and does not drop the
    // product's lines: receipt 51 has no A124.
    EXPECT_EQ(lotes, (QStringList{QString(), u"A124"_s}));

    // The export writes the grid's rows.
    QTemporaryDir pasta;
    const QString texto = Exportar(pasta, u"entradas.xls"_s);
    // A column title and a product name are both looked for, so an export with headings and no
    // rows would fail.
    EXPECT_TRUE(texto.contains(u"Qt. Segregada"_s));
    EXPECT_TRUE(texto.contains(u"DIPIRONA 500MG"_s));
}

TEST_F(JanelaEntradaPorProduto, Refusals)
{
    const struct
    {
        const char* Caso;
        // Mensagem is the end of the text expected, and an empty Foco means that the focus is not
        // checked for that case. Blank dates are written as blank, replacing the dates the window
        // opens with; otherwise the first case would have a period to search by.
        QString Codigo, Lote, Inicial, Final, Mensagem, Foco;
    } casos[] = {
        {"nothing to search",
         {},
         {},
         {},
         {},
         u"Informe os dados para Pesquisa(Produto e/ou Período)!!!"_s,
         {}},
        {"a code of letters", u"ABC"_s, {}, {}, {}, u"Código inválido!"_s, u"edtCodigo"_s},
        {"an unknown product", u"999999"_s, {}, {}, {}, u"Produto não encontrado!"_s, u"edtCodigo"_s},
        {"an unknown lot", u"100001"_s, u"ZZZ"_s, {}, {}, u"Lote não encontrado!"_s, u"edtLote"_s},
        {"a wrong date", {}, {}, u"31/02/2024"_s, {}, u"Data Inicial inválida!"_s, {}},
        {"an inverted period",
         {},
         {},
         u"02/06/2024"_s,
         u"01/06/2024"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s,
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto* janela = Abrir<TfrmRelatorioEntradaPorProduto>();
        Controle<QLineEdit>(janela, u"edtCodigo"_s)->setText(c.Codigo);
        Controle<QLineEdit>(janela, u"edtLote"_s)->setText(c.Lote);
        Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(c.Inicial);
        Controle<QLineEdit>(janela, u"edtDtFinal"_s)->setText(c.Final);
        const QStringList m = Pesquisar();
        // Exactly one message: the search has to stop at the first refusal and not go on to the
        // other filters.
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m.at(0).endsWith(c.Mensagem)) << m.at(0).toStdString();
        // The text in front is the window's class name in square brackets, so the refusal is seen
        // to be raised by this window.
        EXPECT_TRUE(m.at(0).startsWith(u"[TfrmRelatorioEntradaPorProduto] "_s)) << m.at(0).toStdString();
        if (!c.Foco.isEmpty()) {
            EXPECT_EQ(Focado(janela), c.Foco);
        }
        // A refused search must leave the dataset unopened.
        EXPECT_FALSE(janela->Entradas().Active());
    }
    // A lot left without a product: the code emptied and focused.
    auto* janela = Abrir<TfrmRelatorioEntradaPorProduto>();
    Digitar(janela, u"edtLote"_s, u"A124"_s);
    {
        // A code standing there that was never looked up.
        auto* codigo = Controle<QLineEdit>(janela, u"edtCodigo"_s);
        // Changing the code normally clears the lot, which would undo the state being prepared.
        // With the field's signals blocked both texts stand together; the block ends with this
        // scope, before the focus moves.
        const QSignalBlocker bloqueio(codigo);
        codigo->setText(u"12"_s);
    }
    // Leaving the lot field sets off its check, which finds a lot but no product looked up,
    // whatever the code field says.
    Focar(janela, u"edtDtFinal"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Informe o Produto!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), QString());
}

// Receipt 60 (finished, invoice "000600"): A124 accepted under the minimum by user 1 and
// counted by users 1 and 2; "120" accepted under it by user 2.
class JanelaValidadeMinima : public JanelasEntrada
{
protected:
    void SetUp() override
    {
        JanelasEntrada::SetUp();
        Entrada(60, QDateTime(QDate(2024, 7, 1), QTime(9, 0)), u"000600"_s, 1, 2,
                QDateTime(QDate(2024, 7, 2), QTime(9, 0)));
        Linha(60, 100001, 10, 10);
        Aceitas(u"tbEntradaLote"_s, 60, 1, 1, 4);
        Aceitas(u"tbEntradaLote"_s, 60, 1, 2, 4);
        Aceitas(u"tbEntradaLote"_s, 60, 2, 2, 2);
        // Writes the record that marks a lot as accepted under the minimum, always for receipt 60;
        // the parameters are lot code, user, expiry date and minimum date.
        const auto validade = [&](int lote, int usuario, const QDate& vencimento, const QDate& minima) {
            P->Executar(
                u"INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, dtVencimento, "
                u"dtValidadeMinima) VALUES (60, :l, :u, :v, :m)"_s,
                {lote, usuario, vencimento, minima});
        };
        validade(1, 1, QDate(2025, 3, 31), QDate(2025, 5, 1));
        validade(2, 2, QDate(2025, 7, 1), QDate(2025, 5, 31));
    }
};

TEST_F(JanelaValidadeMinima, RowsCountAndExport)
{
    auto* janela = Abrir<TfrmRelatorioEntradaValidadeMinima>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Entradas Abaixo da Validade Mínima"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yy"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), hoje);
    EXPECT_EQ(Pesquisar(), QStringList{});
    // Receipt 60 is from July 2024, so the opening period of today finds nothing, and this
    // window's label then shows a 0.
    EXPECT_EQ(janela->Entradas().RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"Total Registros: 0"_s);

    const struct
    {
        const char* Caso;
        // Linhas is the number of rows expected. With the code 60 typed, a start date of 02/07/24
        // does not exclude the receipt of the day before. The invoice "600" does not find
        // "000600", unlike the divergence window, where "40" finds "000040". Supplier 2 finds
        // nothing because the receipt belongs to supplier 1.
        QString Codigo, Inicial, Final, Nota, Fornecedor;
        int Linhas;
    } casos[] = {
        {"the receipt's day", {}, u"01/07/24"_s, u"01/07/24"_s, {}, {}, 3},
        {"no dates", {}, {}, {}, {}, {}, 3},
        {"the code over the dates", u"60"_s, u"02/07/24"_s, {}, {}, {}, 3},
        {"the invoice as typed", {}, {}, {}, u"600"_s, {}, 0},
        {"another supplier", {}, {}, {}, {}, u"2"_s, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Controle<QLineEdit>(janela, u"edtCodigoEntrada"_s)->setText(c.Codigo);
        Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(c.Inicial);
        Controle<QLineEdit>(janela, u"edtDtFinal"_s)->setText(c.Final);
        Controle<QLineEdit>(janela, u"edtNotaFiscal"_s)->setText(c.Nota);
        Controle<QLineEdit>(janela, u"edtCodigoFornecedor"_s)->setText(c.Fornecedor);
        EXPECT_EQ(Pesquisar(), QStringList{});
        EXPECT_EQ(janela->Entradas().RecordCount(), c.Linhas);
        EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"Total Registros: "_s + QString::number(c.Linhas));
    }
    // The last case left supplier 2 in its field and a result of no rows; with the filters empty
    // again the three rows return for the checks and the export.
    Controle<QLineEdit>(janela, u"edtCodigoFornecedor"_s)->clear();
    Controle<QLineEdit>(janela, u"edtNotaFiscal"_s)->clear();
    EXPECT_EQ(Pesquisar(), QStringList{});
    ASSERT_EQ(janela->Entradas().RecordCount(), 3);
    const TClientDataSet& d = janela->Entradas();
    EXPECT_EQ(d.FieldByName(u"dtVencimento"_s).DisplayLabel(), u"Dt. Venc."_s);
    EXPECT_EQ(d.FieldByName(u"Responsavel"_s).DisplayLabel(), u"Responsável"_s);

    QTemporaryDir pasta;
    const QString texto = Exportar(pasta, u"validade.xls"_s);
    for (const QString& esperado : {u"Val. Mínima"_s, u"Responsável"_s, u"Administrador"_s, u"A124"_s})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // A124 was counted by users 1 and 2 and "120" by user 2, so the invoice number is written
    // three times.
    EXPECT_EQ(texto.count(u"000600"_s), 3) << "one row per counting user";

    // A wrong date is TEntrada's refusal; the rows stay.
    Controle<QLineEdit>(janela, u"edtCodigoEntrada"_s)->clear();
    // April has 30 days, so the text has the shape of a date but names none.
    Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(u"31/04/24"_s);
    const QStringList m = Pesquisar();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).endsWith(u"Data Inicial inválida!"_s)) << m.at(0).toStdString();
    EXPECT_EQ(janela->Entradas().RecordCount(), 3);
}

// The supplier and product filters of both windows: letters refused on the field, an unknown
// code with the lookup's message, typing forgets, the dialog's choice looked up.
TEST_F(JanelasEntrada, SupplierAndProductFilters)
{
    const struct
    {
        // Each filter is described by its fields and button, an unknown code with the message it
        // gives, and a dialog run: Dialogo is the title expected, Procura the text searched for,
        // Escolhido and Escolhida the code and name that should come back.
        QString Codigo, Botao, Nome, Desconhecido, Mensagem, Dialogo, Procura, Escolhido, Escolhida;
    } filtros[] = {
        {u"edtCodigoFornecedor"_s, u"btnPesquisarFornecedor"_s, u"edtFornecedor"_s, u"9"_s,
         u"Código do Fornecedor inválido!"_s, u"Pesquisar Fornecedor"_s, u"BETA"_s, u"2"_s, u"BETA FARMA"_s},
        {u"edtCodigoProduto"_s, u"btnPesquisarProduto"_s, u"edtProduto"_s, u"999999"_s,
         u"Produto não encontrado!"_s, u"Pesquisar Produto"_s, u"AMOXI"_s, u"100003"_s,
         u"AMOXICILINA 500MG"_s},
    };
    // The windows are of different types, so they are wrapped as functions returning QWidget;
    // nothing is opened until the loop calls one.
    const std::function<QWidget*()> janelas[] = {
        [this] { return Abrir<TfrmRelatorioEntradaLotesDivergentes>(); },
        [this] { return Abrir<TfrmRelatorioEntradaValidadeMinima>(); },
    };
    for (const auto& abrir : janelas) {
        for (const auto& f : filtros) {
            // Every window and filter pair gets a window of its own, closed at the end of the
            // pass: two by two, four passes.
            QWidget* janela = abrir();
            SCOPED_TRACE(QString(janela->windowTitle() + u' ' + f.Codigo).toStdString());
            // Letters: refused on the field, before any lookup.
            Digitar(janela, f.Codigo, u"ABC"_s);
            // The invoice field exists in both windows and serves as the place to go, since a code
            // is checked when the focus leaves it.
            Focar(janela, u"edtNotaFiscal"_s);
            ASSERT_EQ(Mensagens().size(), 1);
            // The closing bracket in the expected text ties the message to the prefix, so no other
            // words may stand between them.
            EXPECT_TRUE(Mensagens().at(0).endsWith(u"] Código inválido!"_s))
                << Mensagens().at(0).toStdString();
            EXPECT_EQ(Focado(janela), f.Codigo);
            // Cleared so that the count of one message in the next step covers that step alone.
            Respostas().Limpar();
            // Unknown: the lookup's message; the code emptied.
            Digitar(janela, f.Codigo, f.Desconhecido);
            Focar(janela, u"edtNotaFiscal"_s);
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_TRUE(Mensagens().at(0).endsWith(f.Mensagem)) << Mensagens().at(0).toStdString();
            EXPECT_EQ(Focado(janela), f.Codigo);
            EXPECT_EQ(Texto(janela, f.Codigo), QString());
            Respostas().Limpar();
            // The dialog's choice is looked up; typing forgets it.
            AoAbrirModal([&](QWidget* modal) {
                // This runs while the click below is still in progress: a modal dialog holds its
                // caller until it closes, so the steps have to be registered before the button is
                // pressed. Return on the grid takes the row found.
                EXPECT_EQ(modal->windowTitle(), f.Dialogo);
                Digitar(modal, u"edtPesquisar"_s, f.Procura);
                Clicar(modal, u"btnPesquisar"_s);
                Tecla(modal, u"dbgPesquisar"_s, Qt::Key_Return);
            });
            Clicar(janela, f.Botao);
            EXPECT_EQ(Mensagens(), QStringList{});
            EXPECT_EQ(Texto(janela, f.Codigo), f.Escolhido);
            EXPECT_EQ(Texto(janela, f.Nome), f.Escolhida);
            // "1" is typed without leaving the field, so no lookup follows, and the name of the
            // earlier choice must already be gone.
            Digitar(janela, f.Codigo, u"1"_s);
            EXPECT_EQ(Texto(janela, f.Nome), QString());
            Controle<QLineEdit>(janela, f.Codigo)->clear();
            Fechar();
        }
    }
}
} // namespace
