// The window "Cadastrar Exceção de Erro da Separação", driven as a user would.
#include "apoio_erros_saida.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncao.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "outbound/uFrmErroExcecaoCadastrar.h"
#include "outbound/uTErroExcecao.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Drives the exception window through typed fields, shortcut presses and queued dialog answers,
// then checks what the user sees against what reached tbErroExcecao. The fixture joins a database
// with the modules to the window helpers, and S seeds products 10 and 20 for each test. Most
// checks follow one path: load a product, enter editing with aNovo or a double click, then save,
// cancel or delete. Messages pile up between steps, so a test clears them with
// Respostas().Limpar() before it counts or compares the next ones.
class JanelaExcecao : public BancoComModulos, public JanelaAberta
{
protected:
    // The base must run first because S is built on the connection it prepares.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
        S->Setor(2, u"MEDICAMENTOS"_s);
        S->Produto(10, u"DIPIRONA"_s, S->Endereco(u"010100001"_s, 2));
        S->Produto(20, u"GAZE"_s, 0);
    }
    // Undoes SetUp in reverse: the window closes while the data is still there, and S goes before
    // the base tears down the connection it was built on.
    void TearDown() override
    {
        Fechar();
        S.reset();
        BancoComModulos::TearDown();
    }

    // The dialect formats both dates, so the expected text is the same whichever backend runs.
    // Ordering by code keeps the rows comparable as a list.
    QStringList Linhas()
    {
        return S->Linhas(u"SELECT cdErroExcecao, cdProduto, "_s +
                         Conexao().Dialeto().DataHoraComoTexto(u"dtInicial"_s) + u", "_s +
                         Conexao().Dialeto().DataHoraComoTexto(u"dtFinal"_s) +
                         u", Motivo FROM tbErroExcecao ORDER BY cdErroExcecao"_s);
    }
    // Types the product code and leaves the field for the grid.
    void CarregarProduto(TfrmErroExcecaoCadastrar* janela, const QString& codigo)
    {
        Digitar(janela, u"edtCodigo"_s, codigo);
        // Typing alone does not load the product; moving the focus off the code field does.
        Focar(janela, u"dbgExcecoes"_s);
    }
    // Emits the grid's signal directly instead of simulating the mouse, which also lets a test
    // double click a list with no rows.
    void DuploClique(TfrmErroExcecaoCadastrar* janela, int linha)
    {
        auto* grade = Controle<TDBGrid>(janela, u"dbgExcecoes"_s);
        emit grade->doubleClicked(grade->model()->index(linha, 0));
    }

    std::unique_ptr<Saidas> S;
};
} // namespace

TEST_F(JanelaExcecao, LoadNewSaveEditAndDeleteAnException)
{
    auto* janela = Abrir<TfrmErroExcecaoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Exceção de Erro da Separação"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::ExcecoesErroSeparacao));
    // With no product loaded there is nothing to add an exception to, so only the search is
    // offered and the fields stay locked.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtDataInicial"_s)->isEnabled());

    CarregarProduto(janela, u"10"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"DIPIRONA"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_EQ(Focado(janela), u"dbgExcecoes"_s);

    // An empty list has no row to edit.
    DuploClique(janela, 0);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Operação inválida!\rNão há registro para ser alterado."_s));
    EXPECT_FALSE(janela->Habilitado());
    Respostas().Limpar();

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Focado(janela), u"edtDataInicial"_s);
    // The code is locked while editing, so the product cannot change under a half-typed exception.
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtCodigo"_s)->isEnabled());
    // Six digits are day, month and two-digit year: 010326 is 1 March 2026. Using the same day
    // twice shows that the final date is stored at 23:59:59, so a one-day exception covers the
    // whole day.
    Digitar(janela, u"edtDataInicial"_s, u"010326"_s);
    Digitar(janela, u"edtDataFinal"_s, u"010326"_s);
    Digitar(janela, u"edtMotivo"_s, u"Embalagem nova"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Linhas(), QStringList{u"1|10|2026-03-01 00:00:00|2026-03-01 23:59:59|Embalagem nova"_s});
    EXPECT_EQ(janela->Excecoes().RecordCount(), 1);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::ExcecoesErroSeparacao), 10),
              QStringList{u"Cadastro de Nova Exceção de Erro da Separação: Embalagem nova"_s});

    // A double click edits the row: its dates as dd/mm/yy.
    Respostas().Limpar();
    DuploClique(janela, 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), u"01/03/26"_s);
    EXPECT_EQ(Texto(janela, u"edtDataFinal"_s), u"01/03/26"_s);
    EXPECT_EQ(Texto(janela, u"edtMotivo"_s), u"Embalagem nova"_s);
    Digitar(janela, u"edtDataFinal"_s, u"050326"_s);
    Digitar(janela, u"edtMotivo"_s, u"Embalagem e rotulo"_s);
    Janela().Pressionar(aSalvar);
    // The code is still 1 and there is still one row, so saving after a double click updates the
    // record instead of inserting another.
    EXPECT_EQ(Linhas(), QStringList{u"1|10|2026-03-01 00:00:00|2026-03-05 23:59:59|Embalagem e rotulo"_s});

    Respostas().Limpar();
    DuploClique(janela, 0);
    // The answer is queued before aExcluir because the confirmation is asked during that press.
    // The double click comes earlier since aExcluir is only offered while editing.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Registro excluído com sucesso!"_s}));
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_EQ(janela->Excecoes().RecordCount(), 0);
    // Takes the last note because the one from the insertion is already in the history of product
    // 10.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::ExcecoesErroSeparacao), 10).last(),
              u"Exclusão da Exceção de Erro da Separação: Embalagem e rotulo"_s);
    EXPECT_FALSE(janela->Habilitado());
}

TEST_F(JanelaExcecao, RefusalsKeepTheWindowAndWriteNothing)
{
    auto* janela = Abrir<TfrmErroExcecaoCadastrar>();
    // A code of letters finds no product.
    CarregarProduto(janela, u"abc"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Produto não encontrado!"_s));
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    Respostas().Limpar();
    CarregarProduto(janela, u"10"_s);
    // Editing starts once for all the cases below; this works because each refusal leaves the
    // fields enabled, which the loop checks.
    Janela().Pressionar(aNovo);
    // Each case breaks one rule, so its message can have only one cause: 31 February, a date
    // without a year, day 99 of month 13, a start one day after the end, and a reason of blanks
    // only.
    const struct
    {
        QString Inicial;
        QString Final;
        QString Motivo;
        QString Esperado;
    } casos[] = {
        {u"310226"_s, u"010326"_s, u"Motivo"_s, u"Data Inicial inválida!"_s},
        {u"0103"_s, u"010326"_s, u"Motivo"_s, u"Data Inicial inválida!"_s},
        {u"010326"_s, u"991326"_s, u"Motivo"_s, u"Data Final inválida!"_s},
        {u"020326"_s, u"010326"_s, u"Motivo"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {u"010326"_s, u"010326"_s, u"    "_s, u"Informe o Motivo da Exceção!"_s},
    };
    for (const auto& c : casos) {
        Respostas().Limpar();
        Digitar(janela, u"edtDataInicial"_s, c.Inicial);
        Digitar(janela, u"edtDataFinal"_s, c.Final);
        Digitar(janela, u"edtMotivo"_s, c.Motivo);
        Janela().Pressionar(aSalvar);
        ASSERT_EQ(Mensagens().size(), 1) << c.Esperado.toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Esperado)) << Mensagens().at(0).toStdString();
        EXPECT_TRUE(janela->Habilitado());
    }
    EXPECT_TRUE(Linhas().isEmpty());
    // The history is checked too: a refused save must leave no note behind.
    EXPECT_EQ(S->Contar(u"tbHistorico"_s), 0);

    // Typing over the code drops the product and offers only the search.
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_FALSE(janela->Habilitado());
    // The focus stays in the field here, so the product is dropped by the change of text itself,
    // without waiting for the field to be left.
    Digitar(janela, u"edtCodigo"_s, u"2"_s);
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), QString());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaExcecao, TheSearchButtonLoadsTheChosenProductAndTheMenuItemIsEnabled)
{
    // Stores an exception for product 20 before the window opens, so the single row counted later
    // can only have been read from the table.
    THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    TErroExcecao e;
    e.setDataInicial(QDateTime(QDate(2026, 1, 2), QTime()));
    e.setDataFinal(QDateTime(QDate(2026, 1, 3), QTime()));
    e.setMotivo(u"Lote novo"_s);
    e.Salvar(20, h);
    auto* janela = Abrir<TfrmErroExcecaoCadastrar>();
    // The handler is set before the click because the modal dialog holds Clicar until it closes.
    // The cast relies on the search window being the one that opens.
    AoAbrirModal([&](QWidget* modal) {
        Digitar(modal, u"edtPesquisar"_s, u"gaze"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<TfrmProdutoPesquisar*>(modal)->accept();
    });
    Clicar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"20"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"GAZE"_s);
    EXPECT_EQ(janela->Excecoes().RecordCount(), 1);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));

    TfrmPrincipal frm;
    QAction* item = frm.ItemDoMenu({u"Cadastros"_s, u"Saída"_s, u"Exceção de Erro da Separação"_s});
    // Stops the test here if the menu path does not exist, before item is dereferenced.
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
}
