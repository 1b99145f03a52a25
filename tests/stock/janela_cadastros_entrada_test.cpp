// The receipt type and the two reason windows, driven as a user would: system rows refused,
// Novo, editing, the "Destino" mapping and the check-kind refusal.
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "masterdata/apoio_produto.h"
#include "stock/uFrmDevolucaoMotivoCadastrar.h"
#include "stock/uFrmEntradaTipoCadastrar.h"
#include "stock/uFrmSegregadoMotivoCadastrar.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture for tests that drive real windows over a test database. BancoComModulos supplies the
// database side and JanelaAberta the window side; a test opens a window, presses its actions, then
// checks both the controls and the stored rows.
class JanelaCadastrosEntrada : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // Base set-up goes first because the next line already uses Conexao().
        BancoComModulos::SetUp();
        P = std::make_unique<Produtos>(Conexao());
    }
    void TearDown() override
    {
        // Reverse order of set-up: the window closes while P and the database still exist, and P
        // goes before the base tears down.
        Fechar();
        P.reset();
        BancoComModulos::TearDown();
    }
    // Double-clicks the grid row of that code (the current row when the code is 0).
    static void DuploClique(QWidget* janela, const QString& grade, const QString& campo, int codigo)
    {
        auto* dbg = Controle<TDBGrid>(janela, grade);
        if (codigo != 0) {
            // A failed ASSERT here leaves only this helper, not the calling test. No double click
            // is then sent, and the caller's own checks fail afterwards.
            ASSERT_TRUE(dbg->DataSet()->Locate(campo, codigo));
        }
        // RecNo counts from 1 and model rows from 0, so record 3 is row 2. An empty data set has
        // no current record, so row 0 is used and the signal still fires.
        const int linha = dbg->DataSet()->IsEmpty() ? 0 : dbg->DataSet()->RecNo() - 1;
        emit dbg->doubleClicked(dbg->model()->index(linha, 0));
        Processar();
    }
    std::unique_ptr<Produtos> P;
};

TEST_F(JanelaCadastrosEntrada, ReasonWindowsRefuseSystemRowsAndSaveNewOnes)
{
    // Both windows must behave alike, so one body runs twice and only these values differ. Tabela,
    // Codigo and Nome are spliced into the SQL below as identifiers, which cannot be bound as
    // parameters.
    const struct
    {
        bool Segregado;
        QString Titulo, Tabela, Codigo, Nome;
        int Funcao;
    } casos[] = {
        {true, u"Cadastrar Motivo de Segregação"_s, u"tbSegregadoMotivo"_s, u"cdSegregadoMotivo"_s,
         u"nmSegregadoMotivo"_s, 10},
        {false, u"Cadastrar Motivo de Devolução"_s, u"tbDevolucaoMotivo"_s, u"cdDevolucaoMotivo"_s,
         u"nmDevolucaoMotivo"_s, 16},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo.toStdString());
        // The two window classes are different pointer types, so each branch is cast to the base
        // to give the conditional operator one common type.
        TfrmPadrao* janela = c.Segregado ? static_cast<TfrmPadrao*>(Abrir<TfrmSegregadoMotivoCadastrar>())
                                         : static_cast<TfrmPadrao*>(Abrir<TfrmDevolucaoMotivoCadastrar>());
        EXPECT_EQ(janela->windowTitle(), c.Titulo);
        EXPECT_EQ(janela->CodigoFuncao(), c.Funcao);
        EXPECT_EQ(Controle<QGroupBox>(janela, u"grpMotivos"_s)->title(), u"Motivos"_s);
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aNovo});
        auto* dados = Controle<TDBGrid>(janela, u"dbgMotivos"_s)->DataSet();
        EXPECT_EQ(dados->RecordCount(), 4);
        // By name.
        dados->First();
        EXPECT_EQ(dados->FieldByName(c.Nome).AsString(), c.Segregado ? u"Avaria"_s : u"Produto Avariado"_s);

        DuploClique(janela, u"dbgMotivos"_s, c.Codigo, 2);
        EXPECT_EQ(Mensagens().size(), 1);
        // endsWith leaves room for text before the refusal. value(0) yields an empty string when
        // no message came, so the non-fatal size check above cannot lead to an out-of-range read.
        EXPECT_TRUE(Mensagens().value(0).endsWith(
            u"Operação inválida!\rEste motivo não pode ser alterado ou excluído"_s))
            << Mensagens().value(0).toStdString();
        EXPECT_FALSE(janela->Habilitado());

        Janela().Pressionar(aNovo);
        // A new record offers no aExcluir; it appears only once a stored row is opened, as checked
        // further down.
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
        EXPECT_EQ(Focado(janela), u"edtNome"_s);
        Digitar(janela, u"edtNome"_s, u"caixa aberta"_s);
        EXPECT_EQ(Texto(janela, u"edtNome"_s), u"CAIXA ABERTA"_s);
        // The refusal message is still recorded, and the check after saving compares the whole
        // list, so it must be cleared first.
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
        EXPECT_FALSE(janela->Habilitado());
        // Reads the table itself, so the check does not depend on what the window displays. The
        // first row a user adds gets code 1001.
        EXPECT_EQ(
            P->Valor(u"SELECT "_s + c.Nome + u" FROM "_s + c.Tabela + u" WHERE "_s + c.Codigo + u" = 1001"_s)
                .toString(),
            u"CAIXA ABERTA"_s);
        // The same data set pointer now shows 4 + 1 rows, so saving must refresh the grid without
        // reopening the window.
        EXPECT_EQ(dados->RecordCount(), 5);

        // The user's row opens for editing and can be renamed.
        DuploClique(janela, u"dbgMotivos"_s, c.Codigo, 1001);
        EXPECT_TRUE(janela->Habilitado());
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
        EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"1001"_s);
        EXPECT_EQ(Texto(janela, u"edtNome"_s), u"CAIXA ABERTA"_s);
        Digitar(janela, u"edtNome"_s, u"caixa violada"_s);
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(
            P->Valor(u"SELECT "_s + c.Nome + u" FROM "_s + c.Tabela + u" WHERE "_s + c.Codigo + u" = 1001"_s)
                .toString(),
            u"CAIXA VIOLADA"_s);
        // A duplicate is refused and the window stays in edit mode.
        Janela().Pressionar(aNovo);
        // Typed in mixed case on purpose: the edit turns it into CAIXA VIOLADA, the name just
        // stored under 1001.
        Digitar(janela, u"edtNome"_s, u"Caixa Violada"_s);
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        // Fatal check, since at(0) on an empty list would be out of range.
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).contains(u"Já existe outro motivo registrado com essa descrição."_s));
        EXPECT_TRUE(janela->Habilitado());
        // Leaving a pending edit asks for confirmation, so the answer is queued before the action
        // is pressed.
        Respostas().Responder({mbYes});
        Janela().Pressionar(aCancelar);
        EXPECT_FALSE(janela->Habilitado());

        // Deleted from the window.
        DuploClique(janela, u"dbgMotivos"_s, c.Codigo, 1001);
        Respostas().Limpar();
        // Queued after Limpar, so that the clearing cannot affect this answer.
        Respostas().Responder({mbYes});
        Janela().Pressionar(aExcluir);
        EXPECT_EQ(
            P->Valor(u"SELECT COUNT(*) FROM "_s + c.Tabela + u" WHERE "_s + c.Codigo + u" = 1001"_s).toInt(),
            0);
        EXPECT_EQ(dados->RecordCount(), 4);
        // Closes this window before the next case opens its own; janela and dados are not used
        // past this point.
        Fechar();
    }
}

TEST_F(JanelaCadastrosEntrada, EmptyReasonGridRefusesTheDoubleClick)
{
    // Removes the system rows too, and before the window opens, so that it loads an empty grid.
    P->Executar(u"DELETE FROM tbDevolucaoMotivo"_s);
    auto* janela = Abrir<TfrmDevolucaoMotivoCadastrar>();
    // Code 0 skips Locate, which could find nothing here. With no record to judge, the window must
    // give the same refusal as for a system row.
    DuploClique(janela, u"dbgMotivos"_s, u"cdDevolucaoMotivo"_s, 0);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Este motivo não pode ser alterado ou excluído"_s));
    EXPECT_FALSE(janela->Habilitado());
}

TEST_F(JanelaCadastrosEntrada, TypeWindowMapsDestinationsAndRequiresACheckKind)
{
    auto* janela = Abrir<TfrmEntradaTipoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastro de Tipo de Entrada"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroTiposEntrada));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aNovo});
    EXPECT_EQ(Controle<QGroupBox>(janela, u"grpTipos"_s)->title(), u"Tipos de Entrada"_s);
    auto* destino = Controle<QComboBox>(janela, u"cbDestino"_s);
    ASSERT_EQ(destino->count(), 4);
    const QStringList nomes = {u"Área de Espera"_s, u"CrossDocking"_s, u"Segregado"_s, u"Picking"_s};
    // Stock kinds in the order of the names above, held as item data. They are not consecutive:
    // index 3 is kind 6, so an index must never be stored as a kind.
    const QList<int> tipos = {1, 2, 3, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(destino->itemText(i), nomes[i]);
        EXPECT_EQ(destino->itemData(i).toInt(), tipos[i]);
    }
    DuploClique(janela, u"dbgTipos"_s, u"cdEntradaTipo"_s, 4);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(
        u"Operação inválida!\rEste Tipo de Entrada não pode ser alterado ou excluído"_s));
    EXPECT_FALSE(janela->Habilitado());

    // Each destination saves its own stock kind.
    for (int i = 0; i < 4; ++i) {
        Janela().Pressionar(aNovo);
        auto* conferencia = Controle<QComboBox>(janela, u"cbTipoConferencia"_s);
        ASSERT_EQ(conferencia->count(), 3);
        // Each pass picks entry 1 below, so from the second pass on this also proves that Novo
        // resets the combo.
        EXPECT_EQ(conferencia->currentText(), u"Conferência por Lote"_s);
        Digitar(janela, u"edtNome"_s, u"Tipo "_s + QString::number(i));
        // Unlike the reason windows, this one keeps the case as typed, and the query below looks
        // the name up in that form.
        EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Tipo "_s + QString::number(i));
        destino->setCurrentIndex(i);
        conferencia->setCurrentIndex(1);
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
        // Packs both columns into one number: kind times ten plus check kind. For i = 2 that is 3
        // * 10 + 2 = 32, and for i = 3 it is 62. Combo entry 1 is stored as 2.
        EXPECT_EQ(P->Valor(u"SELECT cdEstoqueTipo * 10 + cdEntradaTipoConferencia FROM tbEntradaTipo "
                           u"WHERE nmEntradaTipo = :n"_s,
                           QVariantList{QVariant(u"Tipo "_s + QString::number(i))})
                      .toInt(),
                  tipos[i] * 10 + 2);
    }
    // Four rows from the start plus the four saved by the loop.
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgTipos"_s)->DataSet()->RecordCount(), 8);

    // Editing shows the stored destination and check kind.
    DuploClique(janela, u"dbgTipos"_s, u"cdEntradaTipo"_s, 1003);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(destino->currentText(), u"Segregado"_s);
    EXPECT_EQ(Texto(janela, u"cbTipoConferencia"_s), u"Conferência por Produto"_s);
    // A check kind that is not in the list is refused, focus on the combo.
    Controle<QComboBox>(janela, u"cbTipoConferencia"_s)->setCurrentIndex(-1);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Selecione um Tipo de Conferência!"_s));
    EXPECT_EQ(Focado(janela), u"cbTipoConferencia"_s);
    EXPECT_TRUE(janela->Habilitado());
}

// A stored kind other than the four entries shows as unknown and survives a rename.
TEST_F(JanelaCadastrosEntrada, TypeWindowKeepsAnUnknownStoredDestination)
{
    // Kind 4 has no entry in the destination combo, so the row has to be inserted directly, before
    // the window loads its grid.
    P->Executar(
        u"INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) "
        u"VALUES (1001, 'Direto Endereço', 4, 3)"_s);
    auto* janela = Abrir<TfrmEntradaTipoCadastrar>();
    auto* destino = Controle<QComboBox>(janela, u"cbDestino"_s);
    // Preselects a real entry, so that the -1 expected below can only come from opening the row
    // and not from the combo's earlier state.
    destino->setCurrentIndex(2);
    DuploClique(janela, u"dbgTipos"_s, u"cdEntradaTipo"_s, 1001);
    EXPECT_EQ(destino->currentIndex(), -1);
    Digitar(janela, u"edtNome"_s, u"Direto no Endereco"_s);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // With nothing selected the combo has no kind to offer, so saving must leave the stored 4
    // alone while the name changes.
    EXPECT_EQ(P->Valor(u"SELECT cdEstoqueTipo FROM tbEntradaTipo WHERE cdEntradaTipo = 1001"_s).toInt(), 4);
    EXPECT_EQ(P->Valor(u"SELECT nmEntradaTipo FROM tbEntradaTipo WHERE cdEntradaTipo = 1001"_s).toString(),
              u"Direto no Endereco"_s);
    // Choosing an entry changes it.
    DuploClique(janela, u"dbgTipos"_s, u"cdEntradaTipo"_s, 1001);
    // Entry 3 is Picking, whose item data is 6, the value expected in the table.
    destino->setCurrentIndex(3);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(P->Valor(u"SELECT cdEstoqueTipo FROM tbEntradaTipo WHERE cdEntradaTipo = 1001"_s).toInt(), 6);
}
} // namespace
