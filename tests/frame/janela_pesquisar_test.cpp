// The base of the modal search dialogs: searching by the combo box and the text, the total,
// choosing a row by double click or Enter, and sorting by a column title.
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPadraoPesquisar.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Searches a fixed list of products by code or by a part of the name.
class TfrmProdutoPesquisarTeste : public TfrmPadraoPesquisar
{
public:
    // PesquisarRegistros picks its comparison by this index, 0 for Código and 1 for Nome, so the
    // order of the items matters.
    TfrmProdutoPesquisarTeste() { cbbPesquisar()->addItems({u"Código"_s, u"Nome"_s}); }

    // Lets a test tell a skipped search from one that ran and found the same rows.
    int Pesquisas = 0;

protected:
    // Filters the list in memory and replaces the whole content of cdsPesquisar, with an empty
    // packet when nothing matches.
    void PesquisarRegistros() override
    {
        ++Pesquisas;
        TDataPacket produtos({TFieldDef{u"cdProduto"_s, ftInteger}, TFieldDef{u"nmProduto"_s, ftString}});
        // The rows are in neither code nor name order, so sorting has something to change.
        // Searching the names for "d" gives Dipirona (3) and then Dorflex (2).
        const QList<QPair<int, QString>> todos = {
            {3, u"Dipirona"_s}, {1, u"Amoxicilina"_s}, {2, u"Dorflex"_s}};
        const QString texto = edtPesquisar()->text().trimmed();
        for (const auto& [codigo, nome] : todos) {
            // A code must match whole: "3" finds Dipirona, "03" finds nothing. A name matches on
            // any part in either case, so an empty text would match all three.
            const bool passa = cbbPesquisar()->currentIndex() == 0
                                   ? QString::number(codigo) == texto
                                   : nome.contains(texto, Qt::CaseInsensitive);
            if (passa)
                produtos.AppendRow({codigo, nome});
        }
        cdsPesquisar.SetData(produtos);
    }
};

class JanelaPesquisar : public ::testing::Test
{
protected:
    void SetUp() override { MostrarAtiva(&FDialogo); }

    void Pesquisar(const QString& texto)
    {
        Digitar(&FDialogo, u"edtPesquisar"_s, texto);
        Clicar(&FDialogo, u"btnPesquisar"_s);
    }

    // gtest builds a new fixture for each test, so the dialog starts with no rows and with
    // Pesquisas at 0.
    TfrmProdutoPesquisarTeste FDialogo;
};

TEST_F(JanelaPesquisar, ComboBoxNamesTheSearchField)
{
    EXPECT_EQ(Texto(&FDialogo, u"cbbPesquisar"_s), u"Código"_s);
    EXPECT_EQ(Texto(&FDialogo, u"lblPesquisar"_s), u"Código"_s);
    Controle<QComboBox>(&FDialogo, u"cbbPesquisar"_s)->setCurrentIndex(1);
    EXPECT_EQ(Texto(&FDialogo, u"lblPesquisar"_s), u"Nome"_s);
    EXPECT_EQ(Texto(&FDialogo, u"lblTotal"_s), u"Total de registros: "_s);
    EXPECT_EQ(Texto(&FDialogo, u"btnPesquisar"_s), u"&Pesquisar"_s);
}

TEST_F(JanelaPesquisar, SearchShowsTheTotalAndBlankTextChangesNothing)
{
    Controle<QComboBox>(&FDialogo, u"cbbPesquisar"_s)->setCurrentIndex(1);
    Pesquisar(u"d"_s);
    EXPECT_EQ(FDialogo.cdsPesquisar.RecordCount(), 2);
    EXPECT_EQ(Texto(&FDialogo, u"lblTotal"_s), u"Total de registros: 2"_s);
    EXPECT_EQ(Focado(&FDialogo), u"dbgPesquisar"_s) << "the grid takes the focus when rows were found";

    // The combo box is still on Nome, so if a blank search did run, Pesquisas would reach 2 and
    // the total would become 3.
    for (const QString& branco : {QString(), u"   "_s}) {
        Pesquisar(branco);
        EXPECT_EQ(FDialogo.Pesquisas, 1) << "a blank text does not search";
        EXPECT_EQ(FDialogo.cdsPesquisar.RecordCount(), 2);
        EXPECT_EQ(Texto(&FDialogo, u"lblTotal"_s), u"Total de registros: 2"_s);
    }

    Pesquisar(u"xyz"_s);
    EXPECT_EQ(Texto(&FDialogo, u"lblTotal"_s), u"Total de registros: 0"_s);
    EXPECT_EQ(Focado(&FDialogo), u"edtPesquisar"_s) << "no rows: the focus stays";
}

TEST_F(JanelaPesquisar, DoubleClickOrEnterChoosesOnlyWhenThereIsARow)
{
    auto* grade = Controle<TDBGrid>(&FDialogo, u"dbgPesquisar"_s);
    // No rows: neither a double click nor Enter closes the dialog.
    emit grade->doubleClicked(QModelIndex());
    Tecla(&FDialogo, u"dbgPesquisar"_s, Qt::Key_Return);
    EXPECT_TRUE(FDialogo.isVisible());
    // A QDialog starts with the result Rejected, so this check needs the visibility check above to
    // show that the dialog stayed open.
    EXPECT_EQ(FDialogo.result(), QDialog::Rejected);

    Controle<QComboBox>(&FDialogo, u"cbbPesquisar"_s)->setCurrentIndex(1);
    Pesquisar(u"d"_s);
    // Moves off the first row, to Dorflex, to show that Enter keeps the current record.
    FDialogo.cdsPesquisar.Last();
    Tecla(&FDialogo, u"dbgPesquisar"_s, Qt::Key_Return);
    EXPECT_FALSE(FDialogo.isVisible());
    EXPECT_EQ(FDialogo.result(), QDialog::Accepted);
    EXPECT_EQ(FDialogo.cdsPesquisar.FieldByName(u"nmProduto"_s).AsString(), u"Dorflex"_s);

    MostrarAtiva(&FDialogo);
    // Clears the result left by Enter, so that Accepted below can come only from the double click.
    FDialogo.setResult(QDialog::Rejected);
    // Emitting the signal does not move the current cell as a mouse would, so the record is placed
    // on row 0, Dipirona, first.
    FDialogo.cdsPesquisar.First();
    const QModelIndex celula = grade->model()->index(0, 1);
    emit grade->doubleClicked(celula);
    EXPECT_EQ(FDialogo.result(), QDialog::Accepted);
    EXPECT_EQ(FDialogo.cdsPesquisar.FieldByName(u"cdProduto"_s).AsInteger(), 3);
}

TEST_F(JanelaPesquisar, EnterOutsideTheGridMovesOnAndEscCancels)
{
    Focar(&FDialogo, u"cbbPesquisar"_s);
    Tecla(&FDialogo, u"cbbPesquisar"_s, Qt::Key_Return);
    EXPECT_EQ(Focado(&FDialogo), u"edtPesquisar"_s);
    Tecla(&FDialogo, u"edtPesquisar"_s, Qt::Key_Escape);
    EXPECT_FALSE(FDialogo.isVisible());
    EXPECT_EQ(FDialogo.result(), QDialog::Rejected);
}

TEST_F(JanelaPesquisar, ClickOnAColumnTitleSortsByIt)
{
    Controle<QComboBox>(&FDialogo, u"cbbPesquisar"_s)->setCurrentIndex(1);
    Pesquisar(u"i"_s);
    auto* grade = Controle<TDBGrid>(&FDialogo, u"dbgPesquisar"_s);
    ASSERT_EQ(FDialogo.cdsPesquisar.RecordCount(), 2);
    // The argument is the column: 1 is nmProduto. The search for "i" gave Dipirona and then
    // Amoxicilina, so sorting by name must swap them.
    emit grade->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(FDialogo.cdsPesquisar.Valor(0, 1).toString(), u"Amoxicilina"_s);
    emit grade->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(FDialogo.cdsPesquisar.Valor(0, 0).toInt(), 1);
    EXPECT_EQ(FDialogo.cdsPesquisar.Valor(1, 0).toInt(), 3);
}

} // namespace
