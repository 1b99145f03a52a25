// The pieces the report windows are put together from: the sector filter, the address range,
// the export refusals and the header of a shown record.
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uCabecalhoCampos.h"
#include "frame/uFaixaEndereco.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Sectors as the business class hands them, already in the order to show.
TDataPacket Setores()
{
    // The rows are in name order while their codes run 7, 2, 5. This lets the tests tell a list
    // that keeps the given order from one that sorts by code.
    TDataPacket setores(
        {TFieldDef(u"cdEnderecoSetor"_s, ftInteger), TFieldDef(u"nmEnderecoSetor"_s, ftString, 40)});
    setores.AppendRow({7, u"FRIOS"_s});
    setores.AppendRow({2, u"GERAL"_s});
    setores.AppendRow({5, u"MEDICAMENTOS"_s});
    return setores;
}

// Runs the action and returns the text of the Exception it throws, or an empty text when it
// completes. Any other kind of exception passes through and fails the test.
QString Mensagem(const std::function<void()>& pAcao)
{
    try {
        pAcao();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}
} // namespace

TEST(FiltroSetor, ListKeepsTheOrderItIsGivenAndOffersTodosWhenAsked)
{
    QWidget janela;
    QComboBox* lista = CriarListaSetor(&janela, Setores(), true);
    EXPECT_EQ(lista->objectName(), u"cbbSetor"_s);
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->itemText(0), u"Todos"_s);
    EXPECT_TRUE(lista->itemData(0).toString().isEmpty());
    EXPECT_EQ(lista->itemText(1), u"FRIOS"_s);
    EXPECT_EQ(lista->itemData(1).toString(), u"7"_s);
    EXPECT_EQ(lista->itemText(3), u"MEDICAMENTOS"_s);
    EXPECT_EQ(lista->currentIndex(), 0);

    QComboBox* semTodos = CriarListaSetor(&janela, Setores(), false);
    ASSERT_EQ(semTodos->count(), 3);
    EXPECT_EQ(semTodos->itemText(0), u"FRIOS"_s);
    EXPECT_EQ(semTodos->currentData().toString(), u"7"_s);
}

TEST(FiltroSetor, GridListsSectorsByCodeAndReadsBackTheTickedOnes)
{
    QWidget janela;
    TDBGrid grade(&janela);
    TClientDataSet setores;
    // A dataset that was never loaded must give an empty list and not an error, although it has no
    // Ativo field yet.
    EXPECT_TRUE(SetoresMarcados(setores).isEmpty());
    grade.setDataSet(&setores);
    CarregarSetoresMarcados(&grade, setores, Setores(), 30);
    ASSERT_EQ(setores.RecordCount(), 3);
    // The packet starts with code 7, but loading sorts by code and leaves the cursor on the first
    // row, so the current one is 2.
    EXPECT_EQ(setores.FieldByName(u"cdEnderecoSetor"_s).AsInteger(), 2);
    EXPECT_EQ(setores.FieldByName(u"Ativo"_s).DisplayLabel(), u"."_s);
    EXPECT_EQ(setores.FieldByName(u"cdEnderecoSetor"_s).DisplayLabel(), u"Cód"_s);
    EXPECT_EQ(setores.FieldByName(u"nmEnderecoSetor"_s).DisplayLabel(), u"Setor"_s);
    EXPECT_TRUE(SetoresMarcados(setores).isEmpty());

    // Ticking the last and the first row: the codes in list (code) order.
    for (const int codigo : {7, 2}) {
        ASSERT_TRUE(setores.Locate(u"cdEnderecoSetor"_s, codigo));
        // The tick is an ordinary field change: Locate moves to the row, and Edit and Post must
        // surround the assignment for it to be stored.
        setores.Edit();
        setores.FieldByName(u"Ativo"_s).setValue(1);
        setores.Post();
    }
    // Ticked as 7 and then 2 but returned as 2, 7: the result follows the rows and not the order
    // of ticking.
    EXPECT_EQ(SetoresMarcados(setores), (QList<int>{2, 7}));
}

TEST(FaixaEndereco, GroupHoldsBothBoundsOfTheGivenLength)
{
    QWidget janela;
    // Both pointers are output arguments filled by CriarFaixaEndereco; starting from null lets the
    // assertion below notice one that was left unset.
    QLineEdit* inicial = nullptr;
    QLineEdit* final = nullptr;
    QGroupBox* grupo = CriarFaixaEndereco(&janela, inicial, final, 12);
    ASSERT_TRUE(inicial && final);
    EXPECT_EQ(grupo->objectName(), u"grpFaixa"_s);
    EXPECT_EQ(grupo->title(), u" Faixa de Endereço "_s);
    EXPECT_EQ(inicial->objectName(), u"edtEnderecoInicial"_s);
    EXPECT_EQ(final->objectName(), u"edtEnderecoFinal"_s);
    EXPECT_EQ(inicial->maxLength(), 12);
    EXPECT_EQ(final->maxLength(), 12);
}

TEST(FaixaEndereco, ReadsBoundsWithoutBlanksAndDotsAndRefusesWrongOnes)
{
    QWidget janela;
    QLineEdit* inicial = nullptr;
    QLineEdit* final = nullptr;
    CriarFaixaEndereco(&janela, inicial, final, 20);

    // Two empty fields mean no range and are accepted, giving a pair of empty texts.
    EXPECT_EQ(LerFaixaEndereco(inicial, final, false), (std::pair<QString, QString>{}));
    // Blanks and dots are removed before checking, so " 01.02.03 " is read as 010203.
    inicial->setText(u" 01.02.03 "_s);
    final->setText(u"01.09.99"_s);
    EXPECT_EQ(LerFaixaEndereco(inicial, final, false), (std::pair{u"010203"_s, u"010999"_s}));
    // One bound alone is no range to refuse.
    final->clear();
    EXPECT_EQ(LerFaixaEndereco(inicial, final, false), (std::pair{u"010203"_s, QString()}));

    // A letter makes the first bound invalid even though the second one is empty.
    inicial->setText(u"01.A2"_s);
    EXPECT_EQ(Mensagem([&] { LerFaixaEndereco(inicial, final, false); }), u"Endereço Inicial inválido!"_s);
    inicial->setText(u"0102"_s);
    // Only blanks and dots are dropped; the hyphen stays and makes this bound invalid. The first
    // bound is good here, so the error has to name the second.
    final->setText(u"01-02"_s);
    EXPECT_EQ(Mensagem([&] { LerFaixaEndereco(inicial, final, false); }), u"Endereço Final inválido!"_s);
    // 0101 comes before 0102, so two valid bounds in the wrong order get a message of their own.
    final->setText(u"0101"_s);
    EXPECT_EQ(Mensagem([&] { LerFaixaEndereco(inicial, final, false); }),
              u"O Endereço Final é menor que o Endereço Inicial."_s);
    // Equal bounds are a valid range of a single address.
    final->setText(u"0102"_s);
    EXPECT_EQ(LerFaixaEndereco(inicial, final, false), (std::pair{u"0102"_s, u"0102"_s}));
}

TEST(FaixaEndereco, SituationRadiosStartOnTodos)
{
    QWidget janela;
    const TRadiosSituacao r = CriarSituacao(&janela, u"Situação"_s);
    EXPECT_EQ(r.Grupo->title(), u"Situação"_s);
    EXPECT_EQ(r.Grupo->objectName(), u"grpSituacao"_s);
    EXPECT_TRUE(r.Todos->isChecked());
    EXPECT_FALSE(r.Ocupados->isChecked());
    EXPECT_FALSE(r.Disponivel->isChecked());
    EXPECT_EQ(r.Disponivel->text(), u"Disponível"_s);
}

TEST(BotoesExportar, NothingToExportOrPrintIsRefused)
{
    // Counts how often a file name is asked for. The hook returns an empty name, as if the choice
    // were cancelled, so the test writes no file.
    int escolhas = 0;
    DefinirEscolhaArquivoExportacao([&] {
        ++escolhas;
        return QString();
    });
    TClientDataSet dados;
    EXPECT_FALSE(TemDados(dados));
    EXPECT_FALSE(ExportarSeHouver(dados));
    EXPECT_EQ(Mensagem([&] { ExigirDados(dados, u"Não há dados para gerar relatório!"_s); }),
              u"Não há dados para gerar relatório!"_s);

    // Fields without rows must be refused exactly like the dataset above that never received data.
    TDataPacket vazio({TFieldDef(u"Codigo"_s, ftInteger)});
    dados.SetData(vazio);
    EXPECT_FALSE(TemDados(dados));
    EXPECT_FALSE(ExportarSeHouver(dados));
    EXPECT_EQ(Mensagem([&] { ExigirDados(dados, u"Nada"_s); }), u"Nada"_s);
    // Both refused exports stopped before asking for a file.
    EXPECT_EQ(escolhas, 0);

    vazio.AppendRow({1});
    dados.SetData(vazio);
    EXPECT_TRUE(TemDados(dados));
    EXPECT_TRUE(Mensagem([&] { ExigirDados(dados, u"Nada"_s); }).isEmpty());
    // With rows the export asks for its file (none chosen: nothing written).
    EXPECT_TRUE(ExportarSeHouver(dados));
    // The export returned true although no file was chosen: the result says that there were rows,
    // not that something was written.
    EXPECT_EQ(escolhas, 1);
    // The hook holds a reference to the local counter, so it is removed before the test ends.
    DefinirEscolhaArquivoExportacao({});
}

TEST(CabecalhoCampos, FieldsSitUnderTheirCaptionsAndAreOnlyShown)
{
    QWidget janela;
    TCabecalhoCampos cabecalho(&janela);
    auto* codigo = new QLineEdit(&janela);
    cabecalho.Colocar(0, 0, u"Cód. Saída"_s, codigo);
    // Each logical row takes two grid rows, the caption at 2 x row and the field below it. Row 1,
    // column 2 therefore puts the caption at (2, 2) and the field at (3, 2), and the span of 2
    // makes it reach (3, 3) as well, which is the cell checked below.
    QLineEdit* cliente = cabecalho.Campo(1, 2, u"Cliente"_s, u"edtCliente"_s, 2);
    EXPECT_EQ(cliente->objectName(), u"edtCliente"_s);
    EXPECT_TRUE(cliente->isReadOnly());
    EXPECT_EQ(cliente->focusPolicy(), Qt::NoFocus);
    // A field handed in through Colocar keeps its own settings; only those created by Campo are
    // made read-only and taken out of the tab order.
    EXPECT_FALSE(codigo->isReadOnly());

    QGridLayout* grade = cabecalho.Layout();
    auto* titulo = qobject_cast<QLabel*>(grade->itemAtPosition(2, 2)->widget());
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->text(), u"Cliente"_s);
    EXPECT_EQ(grade->itemAtPosition(3, 3)->widget(), cliente);
    EXPECT_EQ(grade->itemAtPosition(1, 0)->widget(), codigo);

    codigo->setText(u"123"_s);
    cliente->setText(u"FARMÁCIA"_s);
    // Clears only the fields made by Campo: "FARMÁCIA" goes, while the 123 in the field placed
    // with Colocar stays.
    cabecalho.Limpar();
    EXPECT_TRUE(cliente->text().isEmpty());
    EXPECT_EQ(codigo->text(), u"123"_s);
    // The test never installs this layout on the window, so it frees it itself, after the last use
    // of the header. Deleting a Qt layout does not delete the widgets in it.
    delete grade;
}

TEST(FaixaEndereco, ApplyFilterRowHoldsTheButtonAndTheLink)
{
    QWidget janela;
    const TAplicarFiltro comDica = CriarAplicarFiltro(&janela, true);
    EXPECT_EQ(comDica.Imagem->objectName(), u"imgFiltrar"_s);
    EXPECT_EQ(comDica.Imagem->toolTip(), u"Filtrar(Selecionar Produtos)"_s);
    EXPECT_EQ(comDica.Texto->objectName(), u"lblFiltrar"_s);
    EXPECT_EQ(comDica.Texto->toolTip(), u"Filtrar(Selecionar Produtos)"_s);
    // The link sits at index 1 of the row, the second place.
    EXPECT_EQ(comDica.Linha->indexOf(comDica.Texto), 1);
    const TAplicarFiltro semDica = CriarAplicarFiltro(&janela, false);
    EXPECT_TRUE(semDica.Texto->toolTip().isEmpty());
    // The rows are not added to any parent layout here, so the test has to delete both.
    delete comDica.Linha;
    delete semDica.Linha;
}
