// The box type and withdrawal reason windows driven as a user would, and their menu items.
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uRegistro.h"
#include "frame/uTUsuario.h"
#include "masterdata/apoio_endereco.h"
#include "outbound/uFrmCaixaMotivoRetiradaCadastrar.h"
#include "outbound/uFrmCaixaTipoCadastrar.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "support/uBancoTeste.h"
#include "support/uEstiloTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Seeds two box types and two withdrawal reasons through L, then each test drives the real window
// through Janela() and checks the fields, the messages and the tables. Nothing is shared between
// tests: user, helper and rows are set up again for each one.
class JanelaCaixa : public BancoComModulos, public JanelaAberta
{
protected:
    // The base comes first because Layout is built on the connection it provides. The logged user
    // is set before a test opens its window, and TfrmPadrao is given the address of FUsuario, a
    // member of this fixture.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
        // An UPDATE, since type 0 is expected to be there already. The fixed name lets the first
        // test check the whole refusal text, which quotes it.
        L->Executar(u"UPDATE tbCaixaTipo SET nmCaixaTipo = 'CAIXA FECHADA' WHERE cdCaixaTipo = 0"_s);
        // The stored volume agrees with the sides: 10 x 20 x 30 = 6000. Capacidade is left out,
        // and a later test counts on it reading as 0.
        L->Executar(
            u"INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, "
            u"Comprimento, Volume, Aproveitamento, vlUnitario) VALUES (1, 1, 'CAIXA AZUL', 10, 20, 30, "
            u"6000, 90, 12.5)"_s);
        // The codes run against the alphabet (1 QUEBRADA, 2 PERDIDA), so a grid sorted by name can
        // be told from one sorted by code.
        L->Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                    u"VALUES (1, 'QUEBRADA')"_s);
        L->Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                    u"VALUES (2, 'PERDIDA')"_s);
    }
    // Undone in reverse order: the window closes while its user and connection still exist, and
    // the static user pointer is cleared before FUsuario dies with the fixture.
    void TearDown() override
    {
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        L.reset();
        BancoComModulos::TearDown();
    }

    // Reading empties the list, so each call returns what was shown since the previous one. Two
    // checks on the same message need the result kept in a variable.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        Respostas().Limpar();
        return textos;
    }
    // A substring match, for messages where only the main text matters. Tests that must rule out
    // extra messages compare the whole list instead.
    static bool Contem(const QStringList& mensagens, const QString& texto)
    {
        for (const QString& m : mensagens)
            if (m.contains(texto))
                return true;
        return false;
    }
    // The search button receives the focus but is not clicked: leaving the code field is what
    // starts the lookup.
    static void AbrirCodigo(QWidget* janela, const QString& codigo)
    {
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
    }
    // A double click on that row of the reasons grid.
    static void EditarLinha(QWidget* janela, int linha)
    {
        auto* grade = Controle<TDBGrid>(janela, u"dbgMotivos"_s);
        // The row is made current first, because a signal emitted by hand does not move the
        // selection as a real double click would. The row number follows the order on screen, so
        // it shifts when a reason is added or renamed.
        grade->setCurrentIndex(grade->model()->index(linha, 1));
        emit grade->doubleClicked(grade->currentIndex());
        Processar();
    }

    // Created after the base SetUp and reset before the base TearDown, so it never outlives the
    // connection.
    std::unique_ptr<Layout> L;

private:
    TUsuario FUsuario;
};
} // namespace

TEST_F(JanelaCaixa, TypeWindowOffersNoNewAndRefusesTheClosedCase)
{
    auto* janela = Abrir<TfrmCaixaTipoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Tipo de Caixa"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroTiposCaixa));
    // Search is the sole action when idle; there is no aNovo here, unlike in the reasons window.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar}));
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtNome"_s)->isEnabled());

    AbrirCodigo(janela, u"0"_s);
    // Type 0 exists but is locked, so it gets its own message and no object is kept. Mensagens()
    // also empties the list here, leaving the next check to see only what code 77 produces.
    EXPECT_TRUE(
        Contem(Mensagens(), u"Tipo de Caixa bloqueado!\rO tipo \"CAIXA FECHADA\" não pode ser alterado."_s));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar}));
    EXPECT_EQ(janela->CaixaTipo(), nullptr);

    AbrirCodigo(janela, u"77"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Código do Tipo de Caixa não encontrado!"_s));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar}));
}

TEST_F(JanelaCaixa, TypeWindowClampsUsageFollowsTheVolumeAndSaves)
{
    auto* janela = Abrir<TfrmCaixaTipoCadastrar>();
    AbrirCodigo(janela, u"1"_s);
    // An assertion that stops the test, since everything below needs the loaded type.
    ASSERT_NE(janela->CaixaTipo(), nullptr);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"CAIXA AZUL"_s);
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"6000"_s);
    // Only the end is compared, so whatever the field shows before the amount does not matter.
    EXPECT_TRUE(Texto(janela, u"edtValorUnitario"_s).endsWith(u"12,50"_s))
        << Texto(janela, u"edtValorUnitario"_s).toStdString();

    // Usage: blank or 0 becomes 1, above 100 becomes 100.
    Digitar(janela, u"edtAproveitamento"_s, u"0"_s);
    EXPECT_EQ(Texto(janela, u"edtAproveitamento"_s), u"1"_s);
    Digitar(janela, u"edtAproveitamento"_s, u"250"_s);
    EXPECT_EQ(Texto(janela, u"edtAproveitamento"_s), u"100"_s);
    // 75 lies inside 1 to 100 and is kept as typed; it is the value looked for after the save.
    Digitar(janela, u"edtAproveitamento"_s, u"75"_s);

    // The volume follows the sides; an emptied side shows 0.
    Digitar(janela, u"edtAltura"_s, u"5"_s);
    // 5 x 20 x 30 = 3000, recomputed without a save.
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"3000"_s);
    Digitar(janela, u"edtLargura"_s, QString());
    EXPECT_EQ(Texto(janela, u"edtLargura"_s), u"0"_s);
    // One side at 0 makes the product 0: 5 x 0 x 30.
    EXPECT_EQ(Texto(janela, u"edtVolume"_s), u"0"_s);
    // Puts the width back so that the volume is 3000 again when the type is saved.
    Digitar(janela, u"edtLargura"_s, u"20"_s);
    // Letters do not get into a number field.
    Digitar(janela, u"edtPeso"_s, u"4a5b0"_s);
    EXPECT_EQ(Texto(janela, u"edtPeso"_s), u"450"_s);

    // The digits typed in the value are cents.
    Digitar(janela, u"edtValorUnitario"_s, u"2550"_s);
    // 2550 cents read as 25,50.
    EXPECT_TRUE(Texto(janela, u"edtValorUnitario"_s).endsWith(u"25,50"_s))
        << Texto(janela, u"edtValorUnitario"_s).toStdString();
    Controle<QCheckBox>(janela, u"chkRastrear"_s)->setChecked(true);

    // Blanks alone count as an empty name: the save stops, names the field and moves the focus to
    // it.
    Digitar(janela, u"edtNome"_s, u"   "_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Preencha o campo Nome do Tipo de Caixa!"_s));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);

    Digitar(janela, u"edtNome"_s, u"CAIXA BAIXA"_s);
    Janela().Pressionar(aSalvar);
    // Equality with a single entry also proves that no other message came up during the save.
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Read again through the model, so the checks below see what was stored and not what the
    // window still holds.
    const std::unique_ptr<TCaixaTipo> salvo = TCaixaTipo::PegarTipoCaixa(1);
    EXPECT_EQ(salvo->Nome(), u"CAIXA BAIXA"_s);
    EXPECT_EQ(salvo->Volume(), 3000);
    EXPECT_EQ(salvo->Aproveitamento(), 75);
    EXPECT_EQ(salvo->Peso(), 450);
    EXPECT_DOUBLE_EQ(salvo->ValorUnitario(), 25.50);
    EXPECT_TRUE(salvo->Rastrear());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar}));
}

// Under the program's style: idle, only the code field is white; loaded, the fields the user
// types in are white and the computed "Volume", read-only, is grey like the disabled ones.
TEST_F(JanelaCaixa, TypeWindowPaintsEditableFieldsWhiteAndTheVolumeGrey)
{
    // Created before the window, so the fields are built and painted under this style.
    EstiloDoPrograma estilo;
    auto* janela = Abrir<TfrmCaixaTipoCadastrar>();
    int editaveis = 0;
    int fixos = 0;
    // An empty list of wrong colours would also come from a walk that met no fields, which is why
    // the two counts are checked as well.
    EXPECT_EQ(CoresErradas(janela, &editaveis, &fixos), QStringList());
    EXPECT_EQ(editaveis, 1) << "the code";
    EXPECT_GE(fixos, 9);
    // Taken while the window is idle: once a type is loaded this same field turns white, and the
    // grey to compare the volume with would be gone.
    const QColor desabilitado = FundoDoCampo(Controle(janela, u"edtAltura"_s));

    AbrirCodigo(janela, u"1"_s);
    ASSERT_NE(janela->CaixaTipo(), nullptr);
    EXPECT_EQ(CoresErradas(janela, &editaveis, &fixos), QStringList());
    EXPECT_GE(editaveis, 8);
    auto* volume = Controle<QLineEdit>(janela, u"edtVolume"_s);
    // Both conditions matter. Were the field disabled, its grey would say nothing about how
    // read-only fields are painted.
    ASSERT_TRUE(volume->isEnabled() && volume->isReadOnly());
    EXPECT_EQ(FundoDoCampo(volume), desabilitado);
    EXPECT_TRUE(Branco(FundoDoCampo(Controle(janela, u"edtAltura"_s))));
}

TEST_F(JanelaCaixa, TypeWindowRefusesAPastedNonNumber)
{
    auto* janela = Abrir<TfrmCaixaTipoCadastrar>();
    AbrirCodigo(janela, u"1"_s);
    // Set programmatically, as a paste bypassing the key filter would.
    Controle<QLineEdit>(janela, u"edtCapacidade"_s)->setText(u"12x"_s);
    // The number is checked again on saving, because the key filter sees typed keys only. The
    // message names the field by its label, and the table keeps its old value.
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Valor inválido no campo \"Capacidade (Kg)\"!"_s));
    EXPECT_EQ(L->Valor(u"SELECT Capacidade FROM tbCaixaTipo WHERE cdCaixaTipo = 1"_s).toInt(), 0);
}

TEST_F(JanelaCaixa, TypeSearchDialogListsByNameAndLoads)
{
    auto* janela = Abrir<TfrmCaixaTipoCadastrar>();
    QString titulo;
    QStringList colunas;
    // Registered before the search is pressed, because the press does not return until the dialog
    // closes. The captured locals are read after that.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        Digitar(modal, u"edtPesquisar"_s, u"azul"_s);
        Clicar(modal, u"btnPesquisar"_s);
        auto* grade = Controle<TDBGrid>(modal, u"dbgPesquisar"_s);
        for (int i = 0; i < grade->horizontalHeader()->count(); ++i) {
            // Walks the header by visual position and turns it into the model's column, so the
            // titles come in the order the user sees, hidden columns left out.
            const int logico = grade->horizontalHeader()->logicalIndex(i);
            if (!grade->isColumnHidden(logico))
                colunas << grade->model()->headerData(logico, Qt::Horizontal).toString();
        }
        // Accepts with the current row, which belongs to CAIXA AZUL: the lower case "azul" finds
        // it.
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(titulo, u"Pesquisar Tipos de Caixa"_s);
    EXPECT_EQ(colunas, (QStringList{u"Código"_s, u"Nome"_s, u"Status"_s}));
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"CAIXA AZUL"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
}

TEST_F(JanelaCaixa, ReasonWindowNewEditDuplicateAndDelete)
{
    auto* janela = Abrir<TfrmCaixaMotivoRetiradaCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Motivo de Retirada de Caixa"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroMotivosRetiradaCaixa));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo}));
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtMotivo"_s)->isEnabled());
    // By name.
    EXPECT_EQ(janela->Motivos().RecordCount(), 2);
    // PERDIDA has the higher code yet comes first.
    EXPECT_EQ(janela->Motivos().Valor(0, 1).toString(), u"PERDIDA"_s);

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtMotivo"_s);
    Digitar(janela, u"edtMotivo"_s, u" quebrada "_s);
    Janela().Pressionar(aSalvar);
    // " quebrada " clashes with QUEBRADA: outer blanks and letter case do not make a new name. The
    // window stays in edit, so the next name is typed without pressing aNovo again.
    EXPECT_TRUE(
        Contem(Mensagens(), u"Motivo inválido!\rJá existe outro motivo registrado com essa descrição."_s));
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 2);
    Digitar(janela, u"edtMotivo"_s, u"SUJA"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(janela->Motivos().RecordCount(), 3);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo}));

    // Edit of "PERDIDA" (row 0), saved under its own name, then renamed.
    EditarLinha(janela, 0);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Texto(janela, u"edtMotivo"_s), u"PERDIDA"_s);
    // A reason does not count as a duplicate of itself, so saving it unchanged succeeds.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EditarLinha(janela, 0);
    Digitar(janela, u"edtMotivo"_s, u"EXTRAVIADA"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Looked up by code 2, which shows that the rename updated the row instead of adding another.
    EXPECT_EQ(
        L->Valor(u"SELECT nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada WHERE cdCaixaMotivoRetirada = 2"_s)
            .toString(),
        u"EXTRAVIADA"_s);

    // "QUEBRADA" holds a withdrawn box: its delete is refused.
    L->Executar(u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                u"VALUES (5, 1, 4, 1)"_s);
    // Order now: EXTRAVIADA, QUEBRADA, SUJA.
    EditarLinha(janela, 1);
    // Stops the test if the order is not the expected one, so that the delete cannot fall on
    // another reason.
    ASSERT_EQ(Texto(janela, u"edtMotivo"_s), u"QUEBRADA"_s);
    // The answer is queued first because the question comes up inside Pressionar.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_TRUE(Contem(Mensagens(), u"Existem vínculos que impedem a exclusão deste Motivo."_s));
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 3);

    Janela().Pressionar(aCancelar);
    // Drops whatever the cancel showed, so the last check sees the delete alone.
    Mensagens();
    EditarLinha(janela, 2);
    ASSERT_EQ(Texto(janela, u"edtMotivo"_s), u"SUJA"_s);
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_TRUE(Contem(Mensagens(), u"Registro excluído com sucesso!"_s));
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 2);
    EXPECT_EQ(janela->Motivos().RecordCount(), 2);
}

TEST_F(JanelaCaixa, MenuItemsAreRegistered)
{
    // The classes are looked up by name as text, so renaming one without its registration fails
    // here.
    for (const QString& classe : {u"TfrmCaixaTipoCadastrar"_s, u"TfrmCaixaMotivoRetiradaCadastrar"_s})
        EXPECT_TRUE(TRegistro::Disponivel(classe)) << classe.toStdString();
}
