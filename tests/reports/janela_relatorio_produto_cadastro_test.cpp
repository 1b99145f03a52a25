// "Relatório de Cadastro do Produto" driven as a user would.
#include "apoio_relatorios_endereco.h"
#include "db/uEsquema.h"
#include "reports/uFrmRelatorioProdutoCadastro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The address fixture with measures: heights 20 (100001), 30 (100002), 10 (100003); 100003 is
// liquid; 100009 has no picking address.
class JanelaCadastroProduto : public JanelaRelatorioEndereco
{
protected:
    void SetUp() override
    {
        // The updates below only change rows that already exist, so products 100001 to 100003 must
        // have been stored by the base fixture before them.
        JanelaRelatorioEndereco::SetUp();
        P->Executar(u"UPDATE tbProduto SET Altura = 20 WHERE cdProduto = 100001"_s);
        P->Executar(u"UPDATE tbProduto SET Altura = 30 WHERE cdProduto = 100002"_s);
        P->Executar(u"UPDATE tbProduto SET Altura = 10, Liquido = 1 WHERE cdProduto = 100003"_s);
        // No height is given here, yet the later search for heights 0 to 100 lists this product,
        // so the height it gets by default must lie in that range.
        P->Produto(100009, u"SEM PICKING"_s, 0);
    }
    // Null until a test stores the window it opened. The three helpers below all work on this
    // pointer, so a test has to assign it before calling one of them.
    TfrmRelatorioProdutoCadastro* Janela_ = nullptr;
    // Chooses the item of "Campos", fills the editors and clicks "Inserir".
    void Inserir(const QString& item, const QString& valor1 = {}, const QString& valor2 = {})
    {
        auto* campos = Controle<QListWidget>(Janela_, u"lstCampos"_s);
        const auto achados = campos->findItems(item, Qt::MatchExactly);
        // A fatal assertion leaves only this helper: the calling test goes on with nothing
        // inserted. The check also keeps first() from being taken on an empty list.
        ASSERT_EQ(achados.size(), 1) << item.toStdString();
        // The item must be selected before the editors are looked at, because the selection
        // decides whether the list or the text editors are shown.
        campos->setCurrentItem(achados.first());
        // isVisibleTo tells whether the control would show if the window were shown, so the branch
        // also works when the window is not on screen.
        if (auto* lista = Controle<QComboBox>(Janela_, u"cbbValor"_s); lista->isVisibleTo(Janela_)) {
            // A text that is not in the list gives index -1, which clears the choice. A misspelt
            // value therefore fails later, in the test's own checks, and not here.
            lista->setCurrentIndex(lista->findText(valor1));
        } else {
            // setText does not consult a validator, so a test can place text here that a user
            // could not type, such as letters in a digits-only field.
            Controle<QLineEdit>(Janela_, u"edtValor1"_s)->setText(valor1);
            // A read-only second editor is left alone, so the default empty valor2 cannot wipe a
            // text the window itself has put there.
            if (!Controle<QLineEdit>(Janela_, u"edtValor2"_s)->isReadOnly())
                Controle<QLineEdit>(Janela_, u"edtValor2"_s)->setText(valor2);
        }
        Clicar(Janela_, u"btnInserir"_s);
    }
    // Comparing the whole list checks the order of the filters as well as their texts, which is
    // how the tests see that a replaced filter keeps its place.
    QStringList Descricoes() const { return Coluna(Janela_->Filtros(), u"dsCampo"_s); }
    QStringList Codigos() const { return Coluna(Janela_->Produtos(), u"cdProduto"_s); }
};
} // namespace

// Searching without a filter raises a question, so the Yes has to be queued before the key press.
// The one message expected afterwards is that question itself.
TEST_F(DemoRelatorioEndereco, RegistryListsEveryDemoProductWhenAskedTo)
{
    // The test stops here if nothing was loaded, since the checks below would then fail for want
    // of data and not because of the window.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir<TfrmRelatorioProdutoCadastro>();
    Respostas().Responder({mbYes});
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_GT(janela->Produtos().RecordCount(), 0);
    // The total is compared with the dataset's own count and not with a literal, so the demo data
    // can grow without touching this test.
    EXPECT_EQ(Texto(janela, u"lblTotal"_s),
              u"Total Registros: "_s + QString::number(janela->Produtos().RecordCount()));
}

TEST_F(JanelaCadastroProduto, FieldListAndEditorsPerItem)
{
    Janela_ = Abrir<TfrmRelatorioProdutoCadastro>();
    EXPECT_EQ(Janela_->windowTitle(), u"Relatório de Cadastro do Produto"_s);
    auto* campos = Controle<QListWidget>(Janela_, u"lstCampos"_s);
    QStringList itens;
    for (int i = 0; i < campos->count(); ++i)
        itens << campos->item(i)->text();
    // The order matters beyond the display: the cases below address the items by their position in
    // this list, for example 4 for "Setor" and 12 for "Líquido". An item inserted in the middle
    // shifts them.
    EXPECT_EQ(itens,
              (QStringList{u"Código"_s, u"Nome"_s, u"Fabricante"_s, u"Endereço"_s, u"Setor"_s,
                           u"Tipo de Controle"_s, u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s,
                           u"Volume"_s, u"Peso"_s, u"Líquido"_s, u"Estoque Mínimo"_s, u"Estoque Máximo"_s,
                           u"Validade Mínima de Entrada"_s, u"Validade Mínima de Saída"_s}));
    // Caption of value 1, and which editors show: value 1, "...", value 2, list.
    const struct
    {
        int Item;
        QString Legenda;
        bool Valor1, Busca, Valor2, Lista;
    } casos[] = {
        {0, u"Código"_s, true, false, false, false},
        {1, u"Nome"_s, true, false, false, false},
        {2, u"Cód. Fabricante"_s, true, true, true, false},
        {3, u"Endereço (Inicial e Final)"_s, true, false, true, false},
        {4, u"Setor"_s, false, false, false, true},
        {5, u"Tipo de Controle"_s, false, false, false, true},
        {7, u"Altura (Inicial e Final)"_s, true, false, true, false},
        {12, u"Líquido"_s, false, false, false, true},
        {16, u"Validade Mínima de Saída (Inicial e Final)"_s, true, false, true, false},
    };
    // Changing the row is the only action taken, so caption and visibility must follow the
    // selection alone. The cases run on one window, which also shows that an editor made visible
    // by one item is hidden again by the next.
    for (const auto& c : casos) {
        campos->setCurrentRow(c.Item);
        EXPECT_EQ(Texto(Janela_, u"lblValor1"_s), c.Legenda);
        EXPECT_EQ(Controle(Janela_, u"edtValor1"_s)->isVisibleTo(Janela_), c.Valor1) << c.Item;
        EXPECT_EQ(Controle(Janela_, u"btnFabricante"_s)->isVisibleTo(Janela_), c.Busca) << c.Item;
        EXPECT_EQ(Controle(Janela_, u"edtValor2"_s)->isVisibleTo(Janela_), c.Valor2) << c.Item;
        EXPECT_EQ(Controle(Janela_, u"cbbValor"_s)->isVisibleTo(Janela_), c.Lista) << c.Item;
    }
    auto* lista = Controle<QComboBox>(Janela_, u"cbbValor"_s);
    campos->setCurrentRow(4);
    // The choice for products without an address comes ahead of the real sectors.
    EXPECT_EQ(lista->itemText(0), u"Sem Endereço"_s);
    EXPECT_LT(lista->findText(u"FRIOS"_s), lista->findText(u"GERAL"_s));
    // The combo box is shared by several items and refilled on each selection, so the row must be
    // changed before its contents are read.
    campos->setCurrentRow(12);
    EXPECT_EQ((QStringList{lista->itemText(0), lista->itemText(1)}), (QStringList{u"NÃO"_s, u"SIM"_s}));
    // The control type stored as 4 must not be offered. The check reads each item's data, not its
    // text, so renaming a type does not affect it.
    campos->setCurrentRow(5);
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_NE(lista->itemData(i).toString(), u"4"_s);
}

TEST_F(JanelaCadastroProduto, FiltersReplaceByFieldAndOneBoundFiltersForEquality)
{
    Janela_ = Abrir<TfrmRelatorioProdutoCadastro>();
    // The second insertion is for the same field and so takes the place of the first. It gives
    // only the upper bound, and the single value serves as both bounds: 10 to 30 becomes 20 to 20.
    Inserir(u"Altura"_s, u"10"_s, u"30"_s);
    Inserir(u"Altura"_s, {}, u"20"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos com Altura entre 20 e 20"_s});
    EXPECT_EQ(Coluna(Janela_->Filtros(), u"vlCampo1"_s), QStringList{u"20"_s});
    EXPECT_EQ(Controle<QTableWidget>(Janela_, u"tblFiltros"_s)->item(0, 0)->text(),
              u"Produtos com Altura entre 20 e 20"_s);
    // The list takes the focus back with empty editors.
    EXPECT_EQ(Focado(Janela_), u"lstCampos"_s);
    EXPECT_TRUE(Texto(Janela_, u"edtValor2"_s).isEmpty());
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // Only 100001 has height 20. Had the first range of 10 to 30 survived, 100002 and 100003 would
    // be listed too.
    EXPECT_EQ(Codigos(), QStringList{u"100001"_s});
    EXPECT_EQ(Coluna(Janela_->Produtos(), u"Endereco"_s), QStringList{u"01.01.00.001"_s});
    EXPECT_EQ(Texto(Janela_, u"lblTotal"_s), u"Total Registros: 1"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));

    // Liquids, with the other rows' descriptions.
    Inserir(u"Altura"_s, u"0"_s, u"100"_s);
    Inserir(u"Líquido"_s, u"SIM"_s);
    Inserir(u"Nome"_s, u"CLOR"_s);
    // The new height range overwrites the one of 20 to 20 and stays first, while the other two
    // fields are appended after it.
    EXPECT_EQ(Descricoes(),
              (QStringList{u"Produtos com Altura entre 0 e 100"_s, u"Produtos identificados como Líquido"_s,
                           u"Produtos contendo \"CLOR\" no Nome"_s}));
    // The filters are combined, each narrowing the result: heights 0 to 100 admit all four
    // products, and being liquid leaves only 100003, whose name must contain CLOR as well.
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Codigos(), QStringList{u"100003"_s});
    Inserir(u"Líquido"_s, u"NÃO"_s);
    // The opposite choice replaces the "Líquido" filter in position 1 and does not append a fourth
    // row that would contradict it.
    EXPECT_EQ(Descricoes().at(1), u"Produtos NÃO identificados como Líquido"_s);
    // A click on a row's delete image removes that filter.
    emit Controle<QTableWidget>(Janela_, u"tblFiltros"_s)->cellClicked(2, 1);
    // Row 2 held the name filter, so the height range and the negated liquid filter remain, in
    // their old order.
    EXPECT_EQ(Descricoes(), (QStringList{u"Produtos com Altura entre 0 e 100"_s,
                                         u"Produtos NÃO identificados como Líquido"_s}));
    Janela().Pressionar(aPesquisar);
    // With the name filter gone, every product that is not liquid comes back, including the one
    // without a picking address.
    EXPECT_EQ(Codigos(), (QStringList{u"100001"_s, u"100002"_s, u"100009"_s}));
}

// The three parts share one window, so each part's last filter is removed before the next begins.
// A filter left behind would be combined with the new one and change the rows found.
TEST_F(JanelaCadastroProduto, AddressSectorAndManufacturerFilters)
{
    Janela_ = Abrir<TfrmRelatorioProdutoCadastro>();
    // No address at all: the products without a picking address.
    Inserir(u"Endereço"_s);
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos Sem Endereço"_s});
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Codigos(), QStringList{u"100009"_s});
    // A typed code shows through the picking mask on leaving; the filter keeps the code.
    Controle<QListWidget>(Janela_, u"lstCampos"_s)->setCurrentRow(3);
    Digitar(Janela_, u"edtValor1"_s, u"010100002"_s);
    // Moving the focus is what applies the mask; until the editor is left, it holds the nine
    // digits as typed.
    Focar(Janela_, u"edtValor2"_s);
    EXPECT_EQ(Texto(Janela_, u"edtValor1"_s), u"01.01.00.002"_s);
    Digitar(Janela_, u"edtValor2"_s, u"020199999"_s);
    Clicar(Janela_, u"btnInserir"_s);
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos com Endereço entre 010100002 e 020199999"_s});
    Janela().Pressionar(aPesquisar);
    // 100001 sits at 010100001, one below the lower bound, and 100009 has no address to compare,
    // so neither is listed.
    EXPECT_EQ(Codigos(), (QStringList{u"100002"_s, u"100003"_s}));
    emit Controle<QTableWidget>(Janela_, u"tblFiltros"_s)->cellClicked(0, 1);

    Inserir(u"Setor"_s, u"FRIOS"_s);
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos endereçados no Setor FRIOS"_s});
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Codigos(), QStringList{u"100003"_s});
    // Choosing this entry replaces the FRIOS filter and finds the same product as the empty
    // address range did.
    Inserir(u"Setor"_s, u"Sem Endereço"_s);
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos endereçados no Setor Sem Endereço"_s});
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Codigos(), QStringList{u"100009"_s});
    emit Controle<QTableWidget>(Janela_, u"tblFiltros"_s)->cellClicked(0, 1);

    // The manufacturer's code loads its name on leaving; a new code forgets it.
    Controle<QListWidget>(Janela_, u"lstCampos"_s)->setCurrentRow(2);
    // The leading blank is deliberate: leaving the field trims the code to "1" before the name is
    // shown.
    Digitar(Janela_, u"edtValor1"_s, u" 1"_s);
    Focar(Janela_, u"lstCampos"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(Janela_, u"edtValor1"_s), u"1"_s);
    EXPECT_EQ(Texto(Janela_, u"edtValor2"_s), u"FABRICANTE"_s);
    Digitar(Janela_, u"edtValor1"_s, u"99"_s);
    // The old name must disappear while the new code is being typed, before any lookup, so a name
    // never stands beside a code it does not belong to.
    EXPECT_TRUE(Texto(Janela_, u"edtValor2"_s).isEmpty());
    // Leaving the field triggers the lookup of 99, which fails with a single message.
    Focar(Janela_, u"lstCampos"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Fabricante não encontrado!"_s))
        << Mensagens().at(0).toStdString();
    Respostas().Limpar();
    Inserir(u"Fabricante"_s, u"1"_s);
    // The description carries the manufacturer's name although only the code was entered through
    // the helper.
    EXPECT_EQ(Descricoes(), QStringList{u"Produtos do Fabricante FABRICANTE"_s});
    Janela().Pressionar(aPesquisar);
    // All four products belong to this manufacturer, the one without an address among them.
    EXPECT_EQ(Codigos().size(), 4);
}

// Each case must be refused with its own text, put the focus on the first value and leave the
// filter list empty. Besides blanks, the cases cover a name made only of spaces, a weight written
// with the letter O in place of a zero and an address containing a letter.
TEST_F(JanelaCadastroProduto, MissingValuesAreRefusedOnTheField)
{
    Janela_ = Abrir<TfrmRelatorioProdutoCadastro>();
    const struct
    {
        QString Item, Valor1, Valor2, Mensagem;
    } casos[] = {
        {u"Código"_s, {}, {}, u"Informe o Código do Produto!"_s},
        // Pasted text in a digits-only field counts as no value.
        {u"Código"_s, u"ABC"_s, {}, u"Informe o Código do Produto!"_s},
        {u"Nome"_s, u"  "_s, {}, u"Informe o Nome do Produto!"_s},
        {u"Fabricante"_s, {}, {}, u"Informe o Código do Fabricante!"_s},
        {u"Embalagem"_s, {}, {}, u"Informe a Embalagem do Produto!"_s},
        {u"Peso"_s, u"1O"_s, {}, u"Informe o Peso do Produto!"_s},
        {u"Comprimento"_s, {}, {}, u"Informe o Comprimento do Produto!"_s},
        {u"Estoque Máximo"_s, {}, {}, u"Informe o Estoque Máximo do Produto!"_s},
        {u"Validade Mínima de Entrada"_s, {}, {}, u"Informe a Validade Mínima de Entrada do Produto!"_s},
        {u"Endereço"_s, u"01X"_s, {}, u"Endereço Inicial inválido!"_s},
    };
    for (const auto& c : casos) {
        // Recorded messages pile up, so they are dropped before each case; otherwise the count of
        // one would hold for the first case only.
        Respostas().Limpar();
        Inserir(c.Item, c.Valor1, c.Valor2);
        ASSERT_EQ(Mensagens().size(), 1) << c.Item.toStdString();
        // Only the end of the message is compared, which leaves room for any text in front of it.
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(Janela_), u"edtValor1"_s) << c.Item.toStdString();
        EXPECT_TRUE(Janela_->Filtros().IsEmpty());
    }
}

TEST_F(JanelaCadastroProduto, NoFilterAsksFirstAndPrintsTheRows)
{
    Janela_ = Abrir<TfrmRelatorioProdutoCadastro>();
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    Respostas().Responder({mbNo});
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Respostas().Mensagens().size(), 1);
    EXPECT_EQ(Respostas().Mensagens().at(0).Texto,
              u"Nenhum filtro foi informado!\r\nDeseja listar TODOS os produtos cadastrados no sistema?"_s);
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Confirmação"_s);
    // Answering No must stop the search before the dataset is opened, so printing and exporting
    // stay unavailable as well.
    EXPECT_FALSE(Janela_->Produtos().Active());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    Respostas().Responder({mbYes});
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Codigos(), (QStringList{u"100001"_s, u"100002"_s, u"100003"_s, u"100009"_s}));
    EXPECT_EQ(Texto(Janela_, u"lblTotal"_s), u"Total Registros: 4"_s);

    QStringList textos;
    // The capture has to be in place before the print key is pressed, and the list must outlive
    // the printing, since it is filled during it.
    CapturarImpressao(textos);
    // Drops the confirmation answered above, so that the check after printing sees only what
    // printing itself reports.
    Respostas().Limpar();
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The joined string lets a fragment such as CLORETO be found inside a longer text. The check
    // for "S" uses the list instead, where it must be a whole printed text; in the joined string
    // any capital S would match.
    const QString impresso = textos.join(u'|');
    for (const QString& t : {u"Relatório - Cadastro de Produtos"_s, u"CLORETO"_s, u"02.01.00.002"_s})
        EXPECT_TRUE(impresso.contains(t)) << t.toStdString() << " in " << impresso.toStdString();
    // The liquid product reads "S", the others "N".
    EXPECT_TRUE(textos.contains(u"S"_s)) << impresso.toStdString();
}
