// The bar-code and lot windows and the product search dialog, driven as a user would, and
// their menu items.
#include "apoio_produto.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncoes.h"
#include "frame/uTUsuario.h"
#include "masterdata/uCadastros.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "support/uJanelaTeste.h"
#include "support/uTudoOuNada.h"
#include "frame/uFuncao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The fixture joins a product database (BancoProdutos) to one window opened by Abrir
// (JanelaAberta). A test seeds rows through P, mostly by calling Catalogo, then types, clicks and
// presses shortcuts as a user would. It checks the controls, the recorded messages and the tables.
// Answers to questions are queued before the action that asks them, and the message list is
// cleared between steps so that an exact comparison sees one step at a time.
class JanelaProduto : public BancoProdutos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        FUsuario.setCodigo(3);
        FUsuario.setNome(u"Maria Oliveira"_s);
        // The pointer refers to a member of this fixture, so it has to be withdrawn before the
        // fixture goes away; TearDown does that. The lot window takes the name from here for its
        // adjustment row.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    // Undoes SetUp from the top down: the window closes while the user and the database still
    // exist, then the user pointer is cleared, and the database goes last.
    void TearDown() override
    {
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoProdutos::TearDown();
    }

    // A double click on the grid's current row.
    static void ClicarDuasVezes(QWidget* janela, const QString& grade)
    {
        // The signal is emitted by hand with the current index, so a test picks the row with
        // Locate beforehand. On an empty grid the index is invalid, which is how the "no row"
        // refusals are reached.
        auto* g = Controle<TDBGrid>(janela, grade);
        emit g->doubleClicked(g->currentIndex());
        Processar();
    }
    // Reads one field from top to bottom by row number, without navigating, so the row that a
    // later double click depends on stays current. The result follows the order of the data set,
    // which lets the tests check sorting as well.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        TClientDataSet& d = const_cast<TClientDataSet&>(dados);
        for (int i = 0; i < d.RecordCount(); ++i)
            valores << d.Valor(i, d.FieldByName(campo).Index()).toString();
        return valores;
    }

    // Sector 2 with picking addresses 010100001 (product 100001) and 010100002 (100002).
    // 100001: main "7896004700014", case "17896004700011" of 50; lots L1 (30 units on its
    // picking address), L0 and L2 without stock. 100002, controlled by entry (type 3): no
    // bar code, lot P1.
    void Catalogo()
    {
        P->Setor(2, u"MEDICAMENTOS"_s);
        // The code of the address is kept because the last line of this method puts the stock on
        // it, and the same value links product 100001 to its picking address.
        A = P->Endereco(u"010100001"_s, 2);
        P->Produto(100001, u"DIPIRONA 500MG"_s, A);
        P->Produto(100002, u"PARACETAMOL 750MG"_s, P->Endereco(u"010100002"_s, 2));
        P->Executar(u"UPDATE tbProduto SET cdProdutoControle = 3 WHERE cdProduto = 100002"_s);
        P->EAN(1, 100001, u"7896004700014"_s, true, 1);
        P->EAN(2, 100001, u"17896004700011"_s, false, 50);
        P->Lote(10, 100001, u"L1"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        P->Lote(11, 100001, u"L2"_s, QDate(2023, 1, 10), QDate(2024, 1, 10));
        P->Lote(12, 100001, u"L0"_s, QDate(2022, 1, 10), QDate(2023, 1, 10));
        P->Lote(13, 100002, u"P1"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        // Lot code 10 is L1. Lots 11 and 12 receive nothing here, which is what separates the
        // filtered lot list from the full one in the lot tests.
        P->NoEndereco(A, 10, 30, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    }

    int A = 0;

private:
    TUsuario FUsuario;
};
} // namespace

// ---------------------------------------------------------------- "Cadastrar EAN"

TEST_F(JanelaProduto, BarCodeWindowAddsAMainCodeEditsAndDeletes)
{
    Catalogo();
    auto* janela = Abrir<TfrmProdutoCadastrarEAN>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar EAN"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroCodigosBarras));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    // A bar code in the code field loads its product.
    Digitar(janela, u"edtCodigo"_s, u"0007896004700014"_s);
    // Moving the focus out of the code field starts the lookup. The leading zeros are ignored:
    // "0007896004700014" finds the stored "7896004700014", and the field is then rewritten with
    // the product code 100001.
    Focar(janela, u"dbgEAN"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"100001"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_EQ(Coluna(janela->EANs(), u"nmEAN"_s), (QStringList{u"7896004700014"_s, u"17896004700011"_s}));
    EXPECT_EQ(Coluna(janela->EANs(), u"Principal"_s), (QStringList{u"X"_s, u""_s}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgEAN"_s);
    EXPECT_EQ(grade->LarguraDada(janela->EANs().FieldByName(u"nmEAN"_s).Index()), 110);
    EXPECT_EQ(grade->model()->headerData(janela->EANs().FieldByName(u"qtEAN"_s).Index(), Qt::Horizontal),
              u"Qtd."_s);

    // A new main code: "Principal" makes the quantity 1 and locks it.
    Janela().Pressionar(aNovo);
    // While a code is being edited the product field and the grid are locked, so neither the
    // product nor the row can change under the pending edit.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtCodigo"_s)->isEnabled());
    EXPECT_FALSE(grade->isEnabled());
    // The letter is dropped as it is typed: the fourteen characters "78960A04799990" leave the
    // thirteen digits "7896004799990".
    Digitar(janela, u"edtEAN"_s, u"78960A04799990"_s);
    EXPECT_EQ(Texto(janela, u"edtEAN"_s), u"7896004799990"_s);
    Digitar(janela, u"edtQuantidade"_s, u"7"_s);
    auto* quantidade = Controle<QLineEdit>(janela, u"edtQuantidade"_s);
    // Three clicks in all: the first replaces the typed 7 with 1 and locks the field, the second
    // unlocks it, and the third ticks the box again so that the code is saved as main.
    Clicar(janela, u"chkPrincipal"_s);
    EXPECT_EQ(quantidade->text(), u"1"_s);
    EXPECT_FALSE(quantidade->isEnabled());
    Clicar(janela, u"chkPrincipal"_s);
    EXPECT_TRUE(quantidade->isEnabled());
    Clicar(janela, u"chkPrincipal"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // A product has a single main code. Saving the new one as main takes the mark from
    // "7896004700014", so the X moves from the first row to the third.
    EXPECT_EQ(Coluna(janela->EANs(), u"Principal"_s), (QStringList{u""_s, u""_s, u"X"_s}));
    EXPECT_EQ(P->Linhas(u"SELECT nmEAN, qtEAN FROM tbProdutoEAN WHERE Principal = 1"_s),
              QStringList{u"7896004799990|1"_s});

    // A double click edits a code; it can be deleted.
    const_cast<TClientDataSet&>(janela->EANs()).Locate(u"cdEAN"_s, 2);
    // The row with cdEAN 2 was made current just above, so this opens the case code of 50. Delete
    // is offered here but not while adding a new code.
    ClicarDuasVezes(janela, u"dbgEAN"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Texto(janela, u"edtEAN"_s), u"17896004700011"_s);
    EXPECT_EQ(quantidade->text(), u"50"_s);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    // The deletion asks first, which is why a Yes was queued; last() skips that question and looks
    // at the outcome.
    EXPECT_EQ(Mensagens().last(), u"Registro excluído com sucesso!"_s);
    EXPECT_EQ(Coluna(janela->EANs(), u"nmEAN"_s), (QStringList{u"7896004700014"_s, u"7896004799990"_s}));
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));

    // Typing in the code field drops the product.
    Digitar(janela, u"edtCodigo"_s, u"1"_s);
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_TRUE(Texto(janela, u"edtProduto"_s).isEmpty());
    EXPECT_FALSE(janela->EANs().Active());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaProduto, BarCodeWindowRefusals)
{
    Catalogo();
    // Code 9 is inserted before code 8, and its text also sorts first. The message expected
    // further down names 789DEF, so the row reported is the one with the lower code, not the first
    // inserted or the first by name.
    P->EAN(9, 100002, u"789ABC"_s, false, 1);
    P->EAN(8, 100002, u"789DEF"_s, false, 1);
    auto* janela = Abrir<TfrmProdutoCadastrarEAN>();
    // An unknown code.
    Digitar(janela, u"edtCodigo"_s, u"999"_s);
    Focar(janela, u"dbgEAN"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Produto não encontrado!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // Opened with a product: a stored code that is not all digits is pointed out once.
    Respostas().Limpar();
    // Loads the product by a direct call, without the code field and its focus change. Two stored
    // codes hold letters, yet one message is expected, and the load still completes with both
    // rows.
    janela->CarregarProduto(u"100002"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"O EAN(789DEF) contém caracter inválido! Corrija-o."_s});
    EXPECT_EQ(janela->EANs().RecordCount(), 2);

    // A pasted text is checked whole; an empty quantity is refused; both keep edit mode.
    Janela().Pressionar(aNovo);
    // setText puts the letter in the field, whereas typing would drop it. The check made on saving
    // is therefore the one that has to catch "12A4".
    Controle<QLineEdit>(janela, u"edtEAN"_s)->setText(u"12A4"_s);
    Digitar(janela, u"edtQuantidade"_s, u"2"_s);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"O EAN(12A4) contém caracter inválido! Corrija-o."_s});
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Focado(janela), u"edtEAN"_s);
    Digitar(janela, u"edtEAN"_s, u"1234"_s);
    // The bar code is valid by now, so the empty quantity is the one remaining reason for a
    // refusal.
    Controle<QLineEdit>(janela, u"edtQuantidade"_s)->clear();
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Quantidade inválida!"_s});
    EXPECT_TRUE(janela->Habilitado());
    // Cancelled: back to idle with the product.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // Two codes come from Catalogo and two from the start of this test; the refused saves and the
    // cancelled edit added no row.
    EXPECT_EQ(P->Contar(u"tbProdutoEAN"_s), 4);

    // A double click without a row.
    P->Executar(u"DELETE FROM tbProdutoEAN WHERE cdProduto = 100002"_s);
    Respostas().Limpar();
    // The rows were deleted behind the window's back, so the product is loaded again to bring the
    // grid to the empty state the double click needs.
    janela->CarregarProduto(u"100002"_s);
    ClicarDuasVezes(janela, u"dbgEAN"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Operação inválida!\rNão há registro para ser alterado."_s));
    EXPECT_FALSE(janela->Habilitado());
}

// ---------------------------------------------------------------- "Alteração de Lotes"

TEST_F(JanelaProduto, LotWindowListsChangesAndRecordsTheUser)
{
    Catalogo();
    auto* janela = Abrir<TfrmProdutoCadastrarLote>();
    EXPECT_EQ(janela->windowTitle(), u"Alteração de Lotes"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroLotes));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Texto(janela, u"lblEstoqueZerado"_s), u"Estoque Zerado"_s);

    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    Focar(janela, u"dbgLotes"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    // New stays disabled even with a product loaded, unlike in the bar-code window: this window
    // changes existing lots and does not add them.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // Without "Exibir Todos" only lots with stock; with it all of them, by name.
    EXPECT_EQ(Coluna(janela->Lotes(), u"nmLote"_s), QStringList{u"L1"_s});
    Clicar(janela, u"chkExibirTodos"_s);
    // The lot codes run L1, L2, L0 (10, 11, 12), so the order L0, L1, L2 shows that the list is
    // sorted by name. Rows 0 and 1 below rely on it.
    EXPECT_EQ(Coluna(janela->Lotes(), u"nmLote"_s), (QStringList{u"L0"_s, u"L1"_s, u"L2"_s}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgLotes"_s);
    const int vencimento = janela->Lotes().FieldByName(u"dtVencimento"_s).Index();
    EXPECT_EQ(grade->model()->data(grade->model()->index(1, vencimento)).toString(), u"10/01/26"_s);
    EXPECT_EQ(grade->model()->headerData(janela->Lotes().FieldByName(u"qtEstoque"_s).Index(), Qt::Horizontal),
              u"Est. Produção"_s);
    // Lots without stock are grey with black text, bold while selected in the focused grid.
    TDBGrid::TCorCelula zerado;
    // The cell state is filled in as the grid would pass it for a selected cell with focus. The
    // drawing handler is then called directly and changes the colours and font in place, so
    // nothing has to be painted to check them.
    zerado.Selecionada = true;
    zerado.Focada = true;
    grade->AoDesenhar()(0, 0, zerado);
    EXPECT_EQ(zerado.Fundo, QColor(221, 221, 221));
    EXPECT_EQ(zerado.Texto, QColor(Qt::black));
    ASSERT_TRUE(zerado.Fonte.has_value());
    EXPECT_TRUE(zerado.Fonte->bold());
    TDBGrid::TCorCelula comEstoque;
    // Row 1 is L1 with its 30 units. The handler leaves the background unset, so the colour stays
    // invalid.
    grade->AoDesenhar()(1, 0, comEstoque);
    EXPECT_FALSE(comEstoque.Fundo.isValid());

    // L1 renamed and re-dated: the lot keeps its code, the older stock row follows and the
    // adjustment row names the user.
    const_cast<TClientDataSet&>(janela->Lotes()).Locate(u"nmLote"_s, u"L1"_s);
    ClicarDuasVezes(janela, u"dbgLotes"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Texto(janela, u"edtLote"_s), u"L1"_s);
    EXPECT_EQ(Texto(janela, u"edtDtFabricacao"_s), u"10/01/2024"_s);
    EXPECT_EQ(Texto(janela, u"edtDtVencimento"_s), u"10/01/2026"_s);
    ASSERT_NE(janela->Lote(), nullptr);
    // The name comes from the user registered in SetUp and is already on the lot before saving,
    // which is how it gets into AjusteLote.
    EXPECT_EQ(janela->Lote()->Usuario(), u"Maria Oliveira"_s);
    Digitar(janela, u"edtLote"_s, u"l1-a"_s);
    EXPECT_EQ(Texto(janela, u"edtLote"_s), u"L1-A"_s);
    Digitar(janela, u"edtDtVencimento"_s, u"15/03/2027"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_FALSE(janela->Habilitado());
    // Code 10 is the one Catalogo gave to L1, so the rename updates the lot in place, and rows
    // that refer to it by code still match.
    EXPECT_EQ(P->Linhas(u"SELECT CdLote FROM tbLote WHERE nmLote = 'L1-A'"_s), QStringList{u"10"_s});
    EXPECT_EQ(P->Linhas(u"SELECT Usuario, LoteAnterior, LoteNovo FROM AjusteLote"_s),
              QStringList{u"Maria Oliveira|L1|L1-A"_s});
    EXPECT_EQ(P->Linhas(u"SELECT Lote FROM Estoque"_s), QStringList{u"L1-A"_s});
    EXPECT_EQ(Coluna(janela->Lotes(), u"nmLote"_s), (QStringList{u"L0"_s, u"L1-A"_s, u"L2"_s}));
}

TEST_F(JanelaProduto, LotWindowRefusals)
{
    Catalogo();
    auto* janela = Abrir<TfrmProdutoCadastrarLote>();
    janela->CarregarProduto(u"100001"_s);
    // L2 has no stock, so it is missing from the filtered list; without this click the Locate that
    // follows would not find it.
    Clicar(janela, u"chkExibirTodos"_s);
    const_cast<TClientDataSet&>(janela->Lotes()).Locate(u"nmLote"_s, u"L2"_s);
    ClicarDuasVezes(janela, u"dbgLotes"_s);
    ASSERT_TRUE(janela->Habilitado());
    // A picture of the whole database taken before the first attempt. Comparing it after each
    // refusal proves that nothing was written, not even part of a save.
    const QString antes = FotografiaDoBanco(Conexao());
    // The cases run one after another in the same edit. "xx" with an empty expiry expects the
    // expiry message, so expiry is checked before manufacture. L1 is refused because lot 10 of the
    // same product has that name. The future date is computed from today, two days ahead, and its
    // expiry lies two years ahead so that the order rule is met. An empty Foco means the focus is
    // not checked.
    const struct
    {
        QString Lote;
        QString Fabricacao;
        QString Vencimento;
        QString Mensagem;
        QString Foco;
    } casos[] = {
        {u"L2"_s, u"31/02/2023"_s, u"10/01/2024"_s, u"Operação inválida!\rData de Fabricação inválida."_s,
         u"edtDtFabricacao"_s},
        {u"L2"_s, u"10/01/2023"_s, u"2024-01-10"_s, u"Operação inválida!\rData de Vencimento inválida."_s,
         u"edtDtVencimento"_s},
        {u"L2"_s, u"xx"_s, u""_s, u"Operação inválida!\rData de Vencimento inválida."_s,
         u"edtDtVencimento"_s},
        {u"L2"_s, u"10/01/2024"_s, u"10/01/2024"_s,
         u"A Data de Fabricação deve ser menor que a Data de Vencimento!"_s, u""_s},
        {u"L2"_s, QDate::currentDate().addDays(2).toString(u"dd/MM/yyyy"_s),
         QDate::currentDate().addYears(2).toString(u"dd/MM/yyyy"_s),
         u"A Data de Fabricação não pode ser maior que a Data Atual!"_s, u""_s},
        {u"L1"_s, u"10/01/2023"_s, u"10/01/2024"_s,
         u"Alteração inválida!\rExiste outro Lote cadastrado com essa descrição"_s, u""_s},
        {u""_s, u"10/01/2023"_s, u"10/01/2024"_s, u"Informe o Número do Lote!"_s, u""_s},
    };
    for (const auto& c : casos) {
        Digitar(janela, u"edtLote"_s, c.Lote);
        // The dates go in with setText so that impossible or malformed text reaches the save
        // unchanged.
        Controle<QLineEdit>(janela, u"edtDtFabricacao"_s)->setText(c.Fabricacao);
        Controle<QLineEdit>(janela, u"edtDtVencimento"_s)->setText(c.Vencimento);
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{c.Mensagem});
        EXPECT_TRUE(janela->Habilitado()) << c.Mensagem.toStdString();
        if (!c.Foco.isEmpty()) {
            EXPECT_EQ(Focado(janela), c.Foco) << c.Mensagem.toStdString();
        }
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes) << c.Mensagem.toStdString();
    }
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_FALSE(janela->Habilitado());

    // A product controlled by entry: its lots are not edited.
    Respostas().Limpar();
    // Product 100002 does have a lot, P1, so the refusal expected here comes from its control type
    // 3 and not from a missing row.
    janela->CarregarProduto(u"100002"_s);
    ClicarDuasVezes(janela, u"dbgLotes"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(
        u"Operação não permitida!\rO produto selecionado não permite edição dos Lotes"_s))
        << Mensagens().at(0).toStdString();
    EXPECT_FALSE(janela->Habilitado());
    // A product without lots: no row to edit.
    P->Produto(100003, u"SEM LOTES"_s, 0);
    Respostas().Limpar();
    janela->CarregarProduto(u"100003"_s);
    ClicarDuasVezes(janela, u"dbgLotes"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Operação inválida!\rNão há registro para ser alterado."_s));
}

// ---------------------------------------------------------------- search dialog and menu

TEST_F(JanelaProduto, ProductSearchByNameAndByAddress)
{
    Catalogo();
    auto* janela = Abrir<TfrmProdutoCadastrarLote>();
    QString titulo, item, endereco;
    QStringList totais;
    // The callback is registered before the shortcut is pressed, because the modal dialog holds up
    // the test until it closes. The variables are captured by reference and read once the dialog
    // has returned.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        item = Texto(modal, u"cbbPesquisar"_s);
        Digitar(modal, u"edtPesquisar"_s, u"dipi"_s);
        Clicar(modal, u"btnPesquisar"_s);
        totais << Texto(modal, u"lblTotal"_s);
        auto* dialogo = static_cast<TfrmProdutoPesquisar*>(modal);
        endereco = dialogo->cdsPesquisar.FieldByName(u"EnderecoPicking"_s).AsString();
        Controle<QComboBox>(modal, u"cbbPesquisar"_s)->setCurrentIndex(1);
        // The address is typed with its mask and still finds 010100002. This second search
        // replaces the first result, so accepting hands product 100002 to the window.
        Digitar(modal, u"edtPesquisar"_s, u"01.01.00.002"_s);
        Clicar(modal, u"btnPesquisar"_s);
        totais << Texto(modal, u"lblTotal"_s);
        dialogo->accept();
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(titulo, u"Pesquisar Produto"_s);
    EXPECT_EQ(item, u"Nome"_s);
    EXPECT_EQ(totais, (QStringList{u"Total de registros: 1"_s, u"Total de registros: 1"_s}));
    EXPECT_EQ(endereco, AplicarMascara(u"010100001"_s, TEndereco::MascarasDoSistema().Picking));
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"100002"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"PARACETAMOL 750MG"_s);

    // Opened by a later window with an item and a text: it searches at once.
    TfrmProdutoPesquisar porEndereco(nullptr, TfrmProdutoPesquisar::PorEndereco, u"010100001"_s);
    EXPECT_EQ(porEndereco.cdsPesquisar.RecordCount(), 1);
    EXPECT_EQ(porEndereco.CdProduto(), 100001);
    TfrmProdutoPesquisar porNome(nullptr, TfrmProdutoPesquisar::PorNome, u"750"_s);
    // "750" stands in the middle of "PARACETAMOL 750MG", so a name is matched on any part and not
    // just on its beginning.
    EXPECT_EQ(porNome.CdProduto(), 100002);
}

TEST_F(JanelaProduto, BarCodeAndLotMenuItemsAreEnabled)
{
    // Registration comes before the main window is built, so its menu is examined with the
    // register windows already known.
    RegistrarCadastros();
    TRespostas respostas;
    TfrmPrincipal frm;
    for (const QString& item : {u"EAN"_s, u"Lote"_s}) {
        QAction* acao = frm.ItemDoMenu({u"Cadastros"_s, u"Produto"_s, item});
        ASSERT_NE(acao, nullptr) << item.toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.toStdString();
    }
}
