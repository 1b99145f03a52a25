// "Cadastrar Produto" driven as a user would: loading a product, the picking address checks on
// leaving the field, the save and its refusals, the stock per address and the colours of the
// stock list, and the way to the bar-code and lot windows.
#include "apoio_produto.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uTUsuario.h"
#include "masterdata/uCadastros.h"
#include "masterdata/uFrmProdutoCadastrar.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uTProduto.h"
#include "support/uEstiloTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Compared to the character at the end of the message, so the two blanks after "Informe" have to
// stay.
const QString MensagemSNGPC =
    u"Este produto está vinculado a um endereço de setor que controla o SNGPC. Informe  o campo \"Tipo de "
    u"Controle\" com o valor \"Lote\" ou selecione o endereço de um setor não controlado."_s;

// Joins the product database with the open main window and logs in a user who starts with the
// product right only. Tests that need more rights call Direitos, which changes the same user the
// windows consult.
class JanelaProdutoCadastrar : public BancoProdutos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        FUsuario.setCodigo(2);
        FUsuario.setNome(u"Operador"_s);
        Direitos({CodigoDe(Funcao::CadastroProdutos)});
        // The windows receive a pointer to this member, not a user of their own, so it has to stay
        // valid until the last window is closed.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
        // Sector 2 with picking addresses 010100001 (product 100001, 30 units of lot L1 and an
        // empty lot L2), 010100002 (free) and 010100003 (blocked); sector 5 under SNGPC with
        // 050100001 (free). Product 100003 has no address and no stock.
        P->Setor(2, u"GERAL"_s);
        // The third argument puts the sector under SNGPC control.
        P->Setor(5, u"CONTROLADOS"_s, true);
        A = P->Endereco(u"010100001"_s, 2);
        P->Endereco(u"010100002"_s, 2);
        P->Endereco(u"010100003"_s, 2);
        P->Bloquear(u"010100003"_s);
        S = P->Endereco(u"050100001"_s, 5);
        P->Produto(100001, u"DIPIRONA 500MG"_s, A);
        // Address 0 stands for no picking address.
        P->Produto(100003, u"AMOXICILINA 500MG"_s, 0);
        // There is no WHERE, so this must follow both inserts to reach both products. The sizes
        // give a volume of 10 * 5 * 4 = 200, and control type 2 is the one the window shows as
        // "Vencimento".
        P->Executar(u"UPDATE tbProduto SET cdProdutoControle = 2, Embalagem = 12, Altura = 10, Largura = 5, "
                    u"Comprimento = 4, Peso = 250, EstoqueMinimo = 1, EstoqueMaximo = 40"_s);
        P->Lote(10, 100001, u"L1"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        P->Lote(11, 100001, u"L2"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        P->NoEndereco(A, 10, 30, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        // A row with zero units is stored on purpose: lot L2 has an address but no stock, which
        // the filter of the stock list needs.
        P->NoEndereco(A, 11, 0, QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
    }
    void TearDown() override
    {
        // Windows go first, while the logged user is still set; then the pointer is cleared, so
        // that nothing keeps it once this fixture is destroyed.
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoProdutos::TearDown();
    }

    // Replaces the whole set of rights, one row per function code, and adds nothing to what was
    // there. A caller that wants to keep the product right has to list it again.
    void Direitos(const QList<int>& funcoes)
    {
        TDataPacket f({TFieldDef(u"cdFuncao"_s, ftInteger)});
        for (int funcao : funcoes)
            f.AppendRow({funcao});
        FUsuario.setFuncoes(f);
    }

    // Loads a product the way a user does: the code is typed and the focus moves away, and leaving
    // the field starts the search without the button being pressed. The window is returned even if
    // nothing was found, so callers check Produto() where it matters.
    TfrmProdutoCadastrar* Carregar(const QString& codigo)
    {
        auto* janela = Abrir<TfrmProdutoCadastrar>();
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
        return janela;
    }
    static void Escolher(QWidget* janela, const QString& tipo)
    {
        auto* combo = Controle<QComboBox>(janela, u"cbbTipoControle"_s);
        // A text that is not in the list gives index -1, which would leave the box without a
        // choice.
        combo->setCurrentIndex(combo->findText(tipo));
    }

    // Codes of the addresses 010100001 and 050100001 as the database gave them, kept so that tests
    // can compare what is stored in tbProduto.
    int A = 0;
    int S = 0;

private:
    TUsuario FUsuario;
};
} // namespace

// Follows one product from the idle window through loading, the corrections made on leaving fields
// and the save, then compares the stored row with what was typed.
TEST_F(JanelaProdutoCadastrar, LoadsTheProductIntoEditModeAndSavesTheTypedValues)
{
    auto* janela = Abrir<TfrmProdutoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Produto"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroProdutos));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtEndereco"_s)->isEnabled());
    // The control types by name, without "Produto".
    auto* combo = Controle<QComboBox>(janela, u"cbbTipoControle"_s);
    QStringList tipos;
    for (int i = 0; i < combo->count(); ++i)
        tipos << combo->itemText(i);
    EXPECT_EQ(tipos, (QStringList{u"Entrada"_s, u"Lote"_s, u"Vencimento"_s}));

    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    // Moving the focus off the code is what loads the product.
    Focar(janela, u"btnPesquisar"_s);
    ASSERT_NE(janela->Produto(), nullptr);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtCodigo"_s)->isEnabled());
    EXPECT_EQ(Focado(janela), u"edtEndereco"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(Texto(janela, u"edtFabricante"_s), u"FABRICANTE"_s);
    // Stored as 010100001 and shown with its points.
    EXPECT_EQ(Texto(janela, u"edtEndereco"_s), u"01.01.00.001"_s);
    EXPECT_EQ(Texto(janela, u"cbbTipoControle"_s), u"Vencimento"_s);
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"200"_s);
    EXPECT_EQ(Texto(janela, u"edtEstResuprimento"_s), u"30"_s);
    // Lot L1 adds 30 and lot L2 adds 0.
    EXPECT_EQ(Texto(janela, u"edtEstTotal"_s), u"30"_s);
    EXPECT_EQ(Texto(janela, u"edtProdutoEndereco"_s), u"DIPIRONA 500MG"_s);

    // Altura cleared becomes 1 and the volume follows; empty stock fields become 0.
    Digitar(janela, u"edtAltura"_s, QString());
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"0"_s);
    Focar(janela, u"edtLargura"_s);
    EXPECT_EQ(Texto(janela, u"edtAltura"_s), u"1"_s);
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"20"_s);
    Digitar(janela, u"edtMinimo"_s, QString());
    Focar(janela, u"edtMaximo"_s);
    EXPECT_EQ(Texto(janela, u"edtMinimo"_s), u"0"_s);
    // Only digits are typed.
    Digitar(janela, u"edtPeso"_s, u"3x0"_s);
    EXPECT_EQ(Texto(janela, u"edtPeso"_s), u"30"_s);

    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), QString());
    // Columns are joined with a bar. The volume is stored as calculated, though the user cannot
    // type in it, and the address is unchanged.
    EXPECT_EQ(P->Linhas(u"SELECT Altura, Volume, Peso, EstoqueMinimo, cdEndereco FROM tbProduto "
                        u"WHERE cdProduto = 100001"_s),
              QStringList{u"1|20|30|0|"_s + QString::number(A)});
}

// Under the program's style: idle, the code field is white and the disabled fields grey;
// loaded, the fields the user edits (the control type's choice box too) are white and the
// read-only name, maker, volume and stock fields grey.
TEST_F(JanelaProdutoCadastrar, EditableFieldsAreWhiteAndReadOnlyOrDisabledOnesGrey)
{
    // Created before the window so that the style is already in force when the window is built,
    // and kept until the test ends.
    EstiloDoPrograma estilo;
    auto* janela = Abrir<TfrmProdutoCadastrar>();
    int editaveis = 0;
    int fixos = 0;
    // An empty list of wrong fields would also come from a check that found no fields, so the two
    // counts are tested along with it.
    EXPECT_EQ(CoresErradas(janela, &editaveis, &fixos), QStringList());
    EXPECT_EQ(editaveis, 1) << "the code";
    EXPECT_GE(fixos, 10);
    EXPECT_TRUE(Branco(FundoDoCampo(Controle(janela, u"edtCodigo"_s))));
    // A disabled field gives the reference grey; the read-only fields are compared with it once
    // the product is loaded.
    const QColor desabilitado = FundoDoCampo(Controle(janela, u"edtEmbalagem"_s));
    EXPECT_FALSE(Branco(desabilitado));

    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    Focar(janela, u"btnPesquisar"_s);
    ASSERT_NE(janela->Produto(), nullptr);
    EXPECT_EQ(CoresErradas(janela, &editaveis, &fixos), QStringList());
    EXPECT_GE(editaveis, 10);
    for (const QString& nome : {u"edtEndereco"_s, u"cbbTipoControle"_s, u"edtEmbalagem"_s, u"edtMinimo"_s})
        EXPECT_TRUE(Branco(FundoDoCampo(Controle(janela, nome)))) << nome.toStdString();
    // The code is in this list too: it was white while idle and turns grey once a product is
    // loaded.
    for (const QString& nome : {u"edtProduto"_s, u"edtVolume"_s, u"edtEstTotal"_s, u"edtCodigo"_s})
        EXPECT_EQ(FundoDoCampo(Controle(janela, nome)), desabilitado) << nome.toStdString();
}

// The same rule is met twice. On leaving the address field the window changes the type by itself
// without a message; at save time a type chosen against the rule is refused.
TEST_F(JanelaProdutoCadastrar, SngpcAddressSwitchesToLotAndAnotherTypeIsRefused)
{
    auto* janela = Carregar(u"100003"_s);
    ASSERT_NE(janela->Produto(), nullptr);
    EXPECT_EQ(Texto(janela, u"edtEndereco"_s), QString());
    Digitar(janela, u"edtEndereco"_s, u"050100001"_s);
    // Leaving the field looks up the sector of the address. The product came in as "Vencimento",
    // so "Lote" here is the window's own change.
    Focar(janela, u"edtEmbalagem"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Texto(janela, u"cbbTipoControle"_s), u"Lote"_s);

    Escolher(janela, u"Vencimento"_s);
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the end is compared, because other text may come before the rule's own message.
    EXPECT_TRUE(Mensagens().at(0).endsWith(MensagemSNGPC)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"cbbTipoControle"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    // The refused save keeps the typed address on screen, while the table below still has none.
    EXPECT_EQ(Texto(janela, u"edtEndereco"_s), u"050100001"_s);
    // COALESCE makes a null address read as 0, so the check holds whichever of the two is stored.
    EXPECT_EQ(P->Linhas(u"SELECT COALESCE(cdEndereco, 0) FROM tbProduto WHERE cdProduto = 100003"_s),
              QStringList{u"0"_s});

    Escolher(janela, u"Lote"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens().last(), u"Registro salvo com sucesso!"_s);
    // Both values are saved together: the address in sector 5 and control type 1, which is "Lote".
    EXPECT_EQ(P->Linhas(u"SELECT cdEndereco, cdProdutoControle FROM tbProduto WHERE cdProduto = 100003"_s),
              QStringList{QString::number(S) + u"|1"_s});
}

TEST_F(JanelaProdutoCadastrar, AddressOfAnotherProductOrBlockedIsRefusedOnLeaving)
{
    auto* janela = Carregar(u"100003"_s);
    Digitar(janela, u"edtEndereco"_s, u"010100001"_s);
    // Leaving the field is enough to run the check; no save is pressed in this test.
    Focar(janela, u"edtEmbalagem"_s);
    EXPECT_EQ(Mensagens(),
              QStringList{u"O endereço informado(01.01.00.001) já está vinculado a outro produto!"
                          u"\r\n\r\nCódigo: 100001\r\nProduto: DIPIRONA 500MG"_s});
    // A refused address is wiped and the focus returns to the field, so it cannot stay behind
    // unnoticed and be saved later.
    EXPECT_EQ(Texto(janela, u"edtEndereco"_s), QString());
    EXPECT_EQ(Focado(janela), u"edtEndereco"_s);

    Respostas().Limpar();
    Digitar(janela, u"edtEndereco"_s, u"010100003"_s);
    Focar(janela, u"edtEmbalagem"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Endereço(01.01.00.003) bloqueado. Não permite uso!"_s))
        << Mensagens().at(0).toStdString();
    EXPECT_EQ(Texto(janela, u"edtEndereco"_s), QString());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
}

// Text pasted into a numeric field is read whole at save time; the window keeps the values.
TEST_F(JanelaProdutoCadastrar, PastedTextIsRefusedAtSaveWithTheFieldsMessage)
{
    // One numeric field and the message expected when its text is not a number.
    struct Caso
    {
        QString Campo;
        QString Mensagem;
    };
    const QList<Caso> casos{
        {u"edtEmbalagem"_s, u"Quantidade da Embalagem inválida!"_s},
        {u"edtAltura"_s, u"Altura do Produto inválida!"_s},
        {u"edtLargura"_s, u"Largura do Produto inválida!"_s},
        {u"edtComprimento"_s, u"Comprimento do Produto inválido!"_s},
        {u"edtPeso"_s, u"Peso do Produto inválido!"_s},
        {u"edtMinimo"_s, u"Estoque de Reposição Mínimo inválido!"_s},
        {u"edtMaximo"_s, u"Estoque de Reposição Máximo inválido!"_s},
    };
    // All the cases share this window, which also shows that a refusal leaves it usable for the
    // next attempt.
    auto* janela = Carregar(u"100003"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Campo.toStdString());
        Respostas().Limpar();
        auto* campo = Controle<QLineEdit>(janela, c.Campo);
        const QString antes = campo->text();
        // setText puts the whole text in at once, past the filter that drops letters as they are
        // typed. "1a2" has to be refused as a whole and not read as 1 or 12.
        campo->setText(u"1a2"_s);
        Janela().Pressionar(aSalvar);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), c.Campo);
        EXPECT_EQ(campo->text(), u"1a2"_s);
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
        // Without the old value back, the next case could be refused because of this field and not
        // its own.
        campo->setText(antes);
    }
    // An address that does not exist.
    Respostas().Limpar();
    // The focus does not pass through the address field here, so the check on leaving it never
    // runs and the save itself has to find the unknown address.
    Controle<QLineEdit>(janela, u"edtEndereco"_s)->setText(u"09.09.00.009"_s);
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Endereço não encontrado!"_s)) << Mensagens().at(0).toStdString();
    // After eight refused saves the product still has the values from the fixture.
    EXPECT_EQ(P->Linhas(u"SELECT Embalagem, Altura FROM tbProduto WHERE cdProduto = 100003"_s),
              QStringList{u"12|10"_s});
}

TEST_F(JanelaProdutoCadastrar, StockListHidesRowsWithoutStockWhenUnchecked)
{
    auto* janela = Carregar(u"100001"_s);
    const auto lotes = [janela] {
        QStringList l;
        // Enderecos() hands out a const dataset, and the cast only lets this lambda use the
        // reading calls; no row is changed.
        auto& d = const_cast<TClientDataSet&>(janela->Enderecos());
        for (int i = 0; i < d.RecordCount(); ++i)
            l << d.Valor(i, d.FieldByName(u"Lote"_s).Index()).toString();
        // Sorted because the test is about which lots are shown, not their order.
        l.sort();
        return l;
    };
    EXPECT_EQ(lotes(), (QStringList{u"L1"_s, u"L2"_s}));
    // The box starts ticked, so the first click hides lot L2, whose quantity is 0, and the second
    // brings it back.
    Clicar(janela, u"chkEstoqueNegativo"_s);
    EXPECT_EQ(lotes(), QStringList{u"L1"_s});
    Clicar(janela, u"chkEstoqueNegativo"_s);
    EXPECT_EQ(lotes(), (QStringList{u"L1"_s, u"L2"_s}));
    EXPECT_EQ(janela->Enderecos().FieldDef(janela->Enderecos().FieldByName(u"Quantidade"_s).Index()).Titulo(),
              u"estoque"_s);
}

// Needs neither window nor database: the colour depends only on the column, the expiry and the
// moment passed in, and a fixed moment keeps the result the same on every day.
TEST(CoresDoEstoqueDoProduto, ByColumnAndExpiry)
{
    const QDateTime agora(QDate(2025, 6, 15), QTime(10, 0));
    struct Caso
    {
        QString Campo;
        QDateTime Vencimento;
        QColor Cor;
    };
    // "Saldo" stays green even with an expiry that turns "Lote" red, so the column is decided
    // before the date. For the other columns, an expiry equal to the present moment already counts
    // as expired, exactly six months ahead (15 December 2025) still counts as near, and a year
    // ahead is white.
    const QList<Caso> casos{
        {u"Saldo"_s, agora, QColor(53, 255, 53)},
        {u"QtReservada"_s, agora.addYears(1), QColor(192, 192, 192)},
        {u"Lote"_s, agora, QColor(254, 129, 122)},
        {u"Lote"_s, agora.addDays(-3), QColor(254, 129, 122)},
        {u"Endereco"_s, agora.addMonths(3), QColor(255, 255, 168)},
        {u"Endereco"_s, agora.addMonths(6), QColor(255, 255, 168)},
        {u"Tipo"_s, agora.addYears(1), QColor(Qt::white)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TfrmProdutoCadastrar::CorDaCelula(c.Campo, c.Vencimento, agora), c.Cor)
            << c.Campo.toStdString() << " " << c.Vencimento.toString(Qt::ISODate).toStdString();
}

TEST_F(JanelaProdutoCadastrar, BarCodeAndLotButtonsTestTheirRightsAndLoadTheProduct)
{
    auto* janela = Carregar(u"100001"_s);
    Clicar(janela, u"btnEANs"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Acesso não permitido!"_s)) << Mensagens().at(0).toStdString();
    // The right is tested before the window is created, so a refusal leaves no window behind.
    EXPECT_EQ(janela->JanelaEAN(), nullptr);

    // The rights change while the product window stays open, and the next click already obeys
    // them: they are read at each press, not when the window opens.
    Direitos({CodigoDe(Funcao::CadastroProdutos), CodigoDe(Funcao::CadastroLotes),
              CodigoDe(Funcao::CadastroCodigosBarras)});
    Respostas().Limpar();
    Clicar(janela, u"btnEANs"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    ASSERT_NE(janela->JanelaEAN(), nullptr);
    ASSERT_NE(janela->JanelaEAN()->Produto(), nullptr);
    // The new window arrives with the product already loaded, with no code typed in it.
    EXPECT_EQ(janela->JanelaEAN()->Produto()->Codigo(), 100001);
    Clicar(janela, u"btnLotes"_s);
    ASSERT_NE(janela->JanelaLote(), nullptr);
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The bar-code and lot windows open inside the main window's area as the menu opens them,
// in front and active: the toolbar and its keys act on them, and a second press brings the
// same window forward again.
TEST_F(JanelaProdutoCadastrar, BarCodeAndLotWindowsOpenInTheAreaInFrontAndTheToolbarDrivesThem)
{
    Direitos({CodigoDe(Funcao::CadastroProdutos), CodigoDe(Funcao::CadastroLotes),
              CodigoDe(Funcao::CadastroCodigosBarras)});
    auto* janela = Carregar(u"100001"_s);
    QMdiArea& area = Janela().Area();
    // In front means four things at once: the window sits in a frame, the frame belongs to this
    // area, it is the active one, and it is visible. A window outside the area has no such frame
    // and gives false.
    const auto emFrente = [&area](TfrmPadrao* aberta) {
        auto* moldura = qobject_cast<QMdiSubWindow*>(aberta->parentWidget());
        return moldura && moldura->mdiArea() == &area && area.activeSubWindow() == moldura &&
               moldura->isVisible();
    };

    Clicar(janela, u"btnEANs"_s);
    TfrmProdutoCadastrarEAN* ean = janela->JanelaEAN();
    ASSERT_NE(ean, nullptr);
    EXPECT_TRUE(emFrente(ean));
    EXPECT_FALSE(ean->isWindow()) << "not a window of its own beside the main window";
    // These are the shortcuts of the bar-code window, not save and cancel of the product window,
    // so the toolbar has followed the change of active window.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // Ctrl+N and Ctrl+S reach it: a bar code is added to the product.
    Janela().Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(ean->Habilitado());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    Digitar(ean, u"edtEAN"_s, u"7896004799990"_s);
    Digitar(ean, u"edtQuantidade"_s, u"6"_s);
    Janela().Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(P->Linhas(u"SELECT qtEAN FROM tbProdutoEAN WHERE nmEAN = '7896004799990'"_s),
              QStringList{u"6"_s});

    // Back in the product window (a click in one of its fields: the bar-code window's code
    // field, left so, neither loads again nor takes the keyboard back), the button brings the
    // same window forward.
    Focar(janela, u"edtEndereco"_s);
    ASSERT_EQ(area.activeSubWindow(), janela->parentWidget());
    // Makes sure the bar-code window really is behind; otherwise the check after the click would
    // prove nothing.
    ASSERT_FALSE(emFrente(ean));
    Clicar(janela, u"btnEANs"_s);
    EXPECT_EQ(janela->JanelaEAN(), ean);
    EXPECT_TRUE(emFrente(ean));
    // The product window and one bar-code window: the second press added none.
    EXPECT_EQ(area.subWindowList().size(), 2);

    // The lot window likewise: a lot is renamed from it through the toolbar.
    Respostas().Limpar();
    Focar(janela, u"edtEndereco"_s);
    ASSERT_EQ(area.activeSubWindow(), janela->parentWidget());
    Clicar(janela, u"btnLotes"_s);
    // QPointer turns null if the window is destroyed, which is what the last check of this test
    // relies on.
    QPointer<TfrmProdutoCadastrarLote> lote = janela->JanelaLote();
    ASSERT_NE(lote, nullptr);
    EXPECT_TRUE(emFrente(lote));
    EXPECT_EQ(area.subWindowList().size(), 3);
    // Lot L2 has no stock, so the box is clicked before the lot is looked for.
    Clicar(lote, u"chkExibirTodos"_s);
    // Locate moves the current record, which a const dataset does not allow.
    auto& lotes = const_cast<TClientDataSet&>(lote->Lotes());
    ASSERT_TRUE(lotes.Locate(u"nmLote"_s, u"L2"_s));
    auto* grade = Controle<QAbstractItemView>(lote, u"dbgLotes"_s);
    // The model counts rows from 0 and RecNo from 1.
    emit grade->doubleClicked(grade->model()->index(lotes.RecNo() - 1, 0));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    Digitar(lote, u"edtLote"_s, u"L2-B"_s);
    Janela().Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Code 11 is that of the old L2: the lot was renamed in place and no new one was created.
    EXPECT_EQ(P->Linhas(u"SELECT CdLote FROM tbLote WHERE nmLote = 'L2-B'"_s), QStringList{u"11"_s});

    // Closing the product window leaves the windows it opened open.
    janela->Fechar();
    // Lets the pending events of the closing run before the windows are counted. The product
    // window is not used again after this point.
    Processar();
    // Three windows less the product window.
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_NE(lote, nullptr);
}

TEST_F(JanelaProdutoCadastrar, MenuItemIsEnabled)
{
    // Comes before the main window is built, so that the menu already knows the product window.
    RegistrarCadastros();
    TRespostas respostas;
    TfrmPrincipal frm;
    QAction* acao = frm.ItemDoMenu({u"Cadastros"_s, u"Produto"_s, u"Produto"_s});
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
}
