// The sector and address-type windows and their search dialogs, driven as a user would.
#include "apoio_endereco.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uFrmEnderecoSetorCadastrar.h"
#include "masterdata/uFrmEnderecoTipoCadastrar.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture shared by the sector and address-type windows. Each test seeds rows through L, opens one
// window with Abrir, works it by shortcuts, clicks, typing and focus changes, then reads the
// tables back through L. What was stored is thus checked apart from what the window shows.
class JanelaEndereco : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base goes first because Layout is built on the connection that Conexao() gives.
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
    }
    // Undoes SetUp backwards: the window is closed while the database is still there, then the
    // Layout on that connection goes, and the base comes last.
    void TearDown() override
    {
        Fechar();
        L.reset();
        BancoComModulos::TearDown();
    }

    // Changes a parameter that is already in tbParametro; being an UPDATE, it adds no row for a
    // name that is not there. The tests call it before Abrir, so the window opens with the value
    // in place.
    void Parametro(const QString& nome, const QString& valor)
    {
        // The values follow the order of the placeholders in the statement, :v then :n, which is
        // the reverse of this method's arguments.
        L->Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"_s, {valor, nome});
    }
    // Sector 2 "MEDICAMENTOS" with picking 010100001 (stock), picking 010100002, pallet
    // 010201001; sector 3 "PULMAO" with pallet 030101001; sector 4 "VAZIO" without addresses.
    void Armazem()
    {
        L->Setor(2, u"MEDICAMENTOS"_s);
        L->Setor(3, u"PULMAO"_s);
        L->Setor(4, u"VAZIO"_s);
        // The code is kept because Estoque below takes the address by code, not by name.
        const int comEstoque = L->Endereco(u"010100001"_s, 2);
        L->Endereco(u"010100002"_s, 2);
        L->Endereco(u"010201001"_s, 2);
        L->Endereco(u"030101001"_s, 3);
        L->Produto(10, u"DIPIRONA"_s, 0);
        // This is the one address given stock. The unlink, move and delete tests all expect
        // 010100001 to stay behind for that reason.
        L->Estoque(comEstoque, 10, 1, 30);
    }
    // Reads the sector straight from the table. toInt turns a null into 0, so 0 stands for "no
    // sector" whether the column was nulled or zeroed.
    int SetorDe(const QString& endereco)
    {
        return L->Valor(u"SELECT CdEnderecoSetor FROM TbEndereco WHERE NmEndereco = :n"_s, {endereco})
            .toInt();
    }
    // Puts the sector list on that sector and opens the tab of its linked addresses.
    void AbrirEnderecosDoSetor(QWidget* janela, int setor)
    {
        Controle<TDBGrid>(janela, u"dbgSetores"_s)->DataSet()->Locate(u"CdEnderecoSetor"_s, setor);
        // Tab pages count from 0, so index 1 is the second page.
        Controle<QTabWidget>(janela, u"pgcSetor"_s)->setCurrentIndex(1);
    }
    // Gives one field of every row as text, in the order of the data. Comparing the result
    // therefore pins the row order as well as the content, and numeric fields are compared as
    // strings such as "0".
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        // One packet is taken for the whole loop, so the row count and the values come from the
        // same data.
        const TDataPacket pacote = dados.Data();
        for (int i = 0; i < pacote.RecordCount(); ++i)
            valores << pacote.AsString(i, campo);
        return valores;
    }

    // Exists only between SetUp and TearDown.
    std::unique_ptr<Layout> L;

private:
};
} // namespace

// Follows a new sector from the idle window to the stored row. With ReposicaoColetor at 0 the
// ExigirLote box is expected hidden, and with the other parameter at 1 the ConfAuto box is
// expected to show.
TEST_F(JanelaEndereco, SectorWindowSavesANewSector)
{
    Parametro(u"ReposicaoColetor"_s, u"0"_s);
    Parametro(u"Ativar Conferência Automática"_s, u"1"_s);
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Setor de Endereço"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco));
    // The whole list is compared, so a shortcut enabled by mistake fails here just as a missing
    // one does.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // isVisibleTo asks whether the box would show inside this window, which does not depend on the
    // window itself being on screen.
    EXPECT_FALSE(Controle<QCheckBox>(janela, u"ExigirLote"_s)->isVisibleTo(janela));
    EXPECT_TRUE(Controle<QCheckBox>(janela, u"ConfAuto"_s)->isVisibleTo(janela));
    auto* controle = Controle<QComboBox>(janela, u"CbControleProduto"_s);
    EXPECT_EQ(controle->count(), 4);
    EXPECT_EQ(controle->itemText(1), u"Vencimento"_s);

    Janela().Pressionar(aNovo);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    Digitar(janela, u"EdtDescricao"_s, u"refrigerados"_s);
    // Typed in lower case and read back in capitals: the field itself converts, before any save.
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"REFRIGERADOS"_s);
    controle->setCurrentIndex(1);
    auto* sngpc = Controle<QCheckBox>(janela, u"SNGPC"_s);
    auto* beep = Controle<QCheckBox>(janela, u"BeepLoteSNGPC"_s);
    // BeepLoteSNGPC can be used only while SNGPC is checked. The first round checks both and then
    // unchecks SNGPC, which must clear and disable the dependent box.
    EXPECT_FALSE(beep->isEnabled());
    Clicar(janela, u"SNGPC"_s);
    EXPECT_TRUE(beep->isEnabled());
    Clicar(janela, u"BeepLoteSNGPC"_s);
    Clicar(janela, u"SNGPC"_s);
    EXPECT_FALSE(beep->isChecked());
    EXPECT_FALSE(beep->isEnabled());
    // The second round checks both boxes again, so that the save below has a 1 to store for each.
    Clicar(janela, u"SNGPC"_s);
    Clicar(janela, u"BeepLoteSNGPC"_s);
    Clicar(janela, u"ConfAuto"_s);
    EXPECT_TRUE(sngpc->isChecked());
    Janela().Pressionar(aSalvar);

    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_FALSE(janela->Habilitado());
    // The new sector gets code 2 because the database starts with one sector; the grid count of 2
    // further down rests on the same fact.
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoSetor FROM TbEnderecoSetor WHERE CdEnderecoSetor = 2"_s).toString(),
              u"REFRIGERADOS"_s);
    // Packs five columns into one number, one decimal digit each. Expected is 2*10000 + 0*1000 +
    // 1*100 + 1*10 + 1 = 20111: combo index 1 is stored as control 2, ExigirLote stays 0 because
    // its box was hidden and untouched, and the three clicked boxes give the ones.
    EXPECT_EQ(L->Valor(u"SELECT CdProdutoControle * 10000 + ExigirLote * 1000 + SeparacaoConf * 100 + "
                       u"ControlSNGPC * 10 + BeepLoteSNGPC FROM TbEnderecoSetor WHERE CdEnderecoSetor = 2"_s)
                  .toInt(),
              20111);
    EXPECT_EQ(L->Notas(2), QStringList{u"Inclusão de Novo Setor de Endereço"_s});
    // The list has to be read again after the save, or it would still show a single sector.
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgSetores"_s)->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(Texto(janela, u"EdtDescricao"_s).isEmpty());
}

// A box hidden by its parameter still carries the loaded value into a save.
TEST_F(JanelaEndereco, SectorWindowLoadsByCodeAndKeepsHiddenValues)
{
    Parametro(u"ReposicaoColetor"_s, u"0"_s);
    L->Setor(2, u"MEDICAMENTOS"_s);
    // Written straight to the table, since the hidden box offers a user no way to set ExigirLote.
    // Control 3 is there to check the way back from stored code to combo text, "Entrada" below.
    L->Executar(
        u"UPDATE TbEnderecoSetor SET ExigirLote = 1, CdProdutoControle = 3 WHERE CdEnderecoSetor = 2"_s);
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    Digitar(janela, u"EdtCodigo"_s, u"2"_s);
    // Moving the focus to the grid leaves the code field, which is the step that loads the record.
    Focar(janela, u"dbgSetores"_s);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"MEDICAMENTOS"_s);
    EXPECT_EQ(Texto(janela, u"CbControleProduto"_s), u"Entrada"_s);
    // A hidden check box still holds its state, and the save takes the value from there.
    EXPECT_TRUE(Controle<QCheckBox>(janela, u"ExigirLote"_s)->isChecked());
    Digitar(janela, u"EdtDescricao"_s, u"MEDICAMENTOS GERAIS"_s);
    Janela().Pressionar(aSalvar);
    // Only the name was edited, so a 0 here would mean that the save had overwritten a setting the
    // user could not see.
    EXPECT_EQ(L->Valor(u"SELECT ExigirLote FROM TbEnderecoSetor WHERE CdEnderecoSetor = 2"_s).toInt(), 1);
    // A sector also has a row in Tipo under the same number, and the new name has to reach that
    // table too.
    EXPECT_EQ(L->Valor(u"SELECT Descricao FROM Tipo WHERE Cod_Tipo = 2"_s).toString(),
              u"MEDICAMENTOS GERAIS"_s);
    EXPECT_EQ(L->Notas(2), QStringList{u"Alteração do Cadastro de Setor de Endereços"_s});

    // An unknown code: the message, the field emptied, still idle.
    Respostas().Limpar();
    Digitar(janela, u"EdtCodigo"_s, u"77"_s);
    Focar(janela, u"dbgSetores"_s);
    // The list was cleared before the code was typed, so the success message of the earlier save
    // is not counted here.
    EXPECT_EQ(Mensagens(), QStringList{u"Código de Setor de Endereço inválido!"_s});
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_TRUE(Texto(janela, u"EdtCodigo"_s).isEmpty());
}

// The duplicate name is refused at two points: when the field is left, with the focus sent back to
// it, and again by the save, for a user who goes on regardless. Lower case is typed on purpose, as
// it must still clash with the stored capitals.
TEST_F(JanelaEndereco, SectorWindowRefusesANameAnotherSectorHas)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    Janela().Pressionar(aNovo);
    Digitar(janela, u"EdtDescricao"_s, u"medicamentos"_s);
    Focar(janela, u"CbControleProduto"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Nome de Setor já cadastrado. Informe outro nome..."_s});
    EXPECT_EQ(Focado(janela), u"EdtDescricao"_s);
    // Saved all the same, the save itself refuses it.
    Controle<QComboBox>(janela, u"CbControleProduto"_s)->setCurrentIndex(0);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    // An assertion that stops the test, because at(0) on an empty list would abort the whole run.
    ASSERT_EQ(Mensagens().size(), 1);
    // The sentence is the one shown on leaving the field, but the prefix with the class name tells
    // that this time it came from the save.
    EXPECT_EQ(Mensagens().at(0),
              u"Ocorreu um erro! [TEnderecoSetor] Nome de Setor já cadastrado. Informe outro nome..."_s);
    EXPECT_TRUE(janela->Habilitado());
    // One row from the start plus sector 2. A third would mean that the refused save had already
    // written to Tipo.
    EXPECT_EQ(L->Contar(u"Tipo"_s), 2);
}

// The save checks the name first and the product control second. Each refusal keeps the window in
// edit mode, so the user can correct the entry and press save again.
TEST_F(JanelaEndereco, SectorWindowWithAnEmptyNameStaysInEditMode)
{
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    Janela().Pressionar(aNovo);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe o nome do Setor!"_s});
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_TRUE(Texto(janela, u"EdtDescricao"_s).isEmpty());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    // With a name given, the first check passes and the save stops at the control that was not
    // chosen.
    Digitar(janela, u"EdtDescricao"_s, u"NOVO"_s);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe o tipo de controle de produto neste setor"_s});
    EXPECT_TRUE(janela->Habilitado());
    // Still just the row the database starts with: neither attempt left anything behind.
    EXPECT_EQ(L->Contar(u"Tipo"_s), 1);
}

// All rows marked, one of them holding stock: only the others leave the sector.
TEST_F(JanelaEndereco, UnlinkingMarkedAddressesSkipsThoseWithStock)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    AbrirEnderecosDoSetor(janela, 2);
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s, u"010201001"_s}));
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgEnderecos"_s)->LarguraDada(0), 30);
    // Only picking; then without stock; then both types again.
    Clicar(janela, u"chkPallet"_s);
    // Unchecking the pallet box removes 010201001 and leaves the two picking addresses.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s), (QStringList{u"010100001"_s, u"010100002"_s}));
    Clicar(janela, u"chkSemEstoque"_s);
    // The two filters add up: of the picking addresses, 010100001 holds stock and drops out, so
    // only 010100002 is left.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s), QStringList{u"010100002"_s});
    Clicar(janela, u"chkSemEstoque"_s);
    Clicar(janela, u"chkPallet"_s);
    // Both filters have to be undone before marking, so that "select all" covers the three
    // addresses.
    EXPECT_EQ(janela->Enderecos().RecordCount(), 3);

    // Nothing marked.
    Clicar(janela, u"btnDesvincular"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Selecione os endereços desejado(s)!"_s});
    // Marked, answered No: nothing moves and every row is shown again.
    Clicar(janela, u"btnSelecionarTodos"_s);
    Respostas().Limpar();
    // The answer is queued before the click because the question comes up while the click is still
    // being handled.
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnDesvincular"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja realmente desvincular os Endereços deste Setor?"_s});
    EXPECT_EQ(janela->Enderecos().RecordCount(), 3);
    EXPECT_EQ(SetorDe(u"010100002"_s), 2);
    // "Selecionar todos" alternates: unmark, mark again.
    Clicar(janela, u"btnSelecionarTodos"_s);
    // The marks outlive the No, so the next click on the button clears them; had they been lost,
    // this click would have set them to 1.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"Selecionado"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    Clicar(janela, u"btnSelecionarTodos"_s);
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnDesvincular"_s);
    // All three rows were marked and Yes was answered, yet the address with stock keeps its
    // sector.
    EXPECT_EQ(SetorDe(u"010100001"_s), 2);
    EXPECT_EQ(SetorDe(u"010100002"_s), 0);
    EXPECT_EQ(SetorDe(u"010201001"_s), 0);
    // The link is also kept in Endereco.Cod_Tipo, so clearing only TbEndereco would leave the two
    // tables in disagreement.
    EXPECT_EQ(L->Valor(u"SELECT Cod_Tipo FROM Endereco WHERE localizacao = '010201001'"_s).toInt(), 0);
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s), QStringList{u"010100001"_s});
    // The address left behind comes back unmarked, so a second click on unlink would not pick it
    // up again.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"Selecionado"_s), QStringList{u"0"_s});
    // Unlinking writes no audit row, unlike deleting, which writes one for each address.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

// Tries three targets in turn with the same addresses marked: none, the unknown code 99, and the
// existing sector 3. Only the last may change any address.
TEST_F(JanelaEndereco, MovingToAnotherSectorNeedsAKnownTarget)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    AbrirEnderecosDoSetor(janela, 2);
    Clicar(janela, u"btnSelecionarTodos"_s);
    Clicar(janela, u"btnAlterarSetor"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe o código do setor para transferir Endereço(s)"_s});
    EXPECT_EQ(Focado(janela), u"EdtCdSetorNew"_s);

    // A code without a sector: said when leaving the field and again when moving.
    Respostas().Limpar();
    Digitar(janela, u"EdtCdSetorNew"_s, u"99"_s);
    Focar(janela, u"dbgEnderecos"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Código de Setor de Endereço inválido!"_s});
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnAlterarSetor"_s);
    // The name in the question is empty because 99 matches no sector. Answering Yes does not get
    // past this, since the target is checked again before anything moves.
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja realmente transferir os Endereços para o Setor: \r?"_s,
                                        u"Código de Setor de Endereço inválido!"_s}));
    EXPECT_EQ(SetorDe(u"010100002"_s), 2);
    EXPECT_EQ(janela->Enderecos().RecordCount(), 3);

    // A known target: the addresses without stock move.
    Respostas().Limpar();
    Digitar(janela, u"EdtCdSetorNew"_s, u"3"_s);
    Focar(janela, u"dbgEnderecos"_s);
    EXPECT_EQ(Texto(janela, u"lblSetorNew"_s), u"PULMAO"_s);
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnAlterarSetor"_s);
    // The question is the only message: 010100001 stays in sector 2 because of its stock, and the
    // user is not told so.
    EXPECT_EQ(Mensagens(),
              QStringList{u"Deseja realmente transferir os Endereços para o Setor: \rPULMAO?"_s});
    EXPECT_EQ(SetorDe(u"010100001"_s), 2);
    EXPECT_EQ(SetorDe(u"010100002"_s), 3);
    EXPECT_EQ(SetorDe(u"010201001"_s), 3);
    EXPECT_TRUE(Texto(janela, u"EdtCdSetorNew"_s).isEmpty());
}

TEST_F(JanelaEndereco, DeletingLinkedAddressesWritesOneAuditRowEach)
{
    Armazem();
    // Read before the deletion, because the audit note is looked up by code and the name leads to
    // no code afterwards.
    const int semEstoque = L->CodigoDe(u"010100002"_s);
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    AbrirEnderecosDoSetor(janela, 2);
    Clicar(janela, u"btnSelecionarTodos"_s);
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnExcluirEnderecos"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja realmente EXCLUIR os Endereços?"_s});
    // CodigoDe gives 0 for a name that is no longer there.
    EXPECT_EQ(L->CodigoDe(u"010100002"_s), 0);
    EXPECT_EQ(L->CodigoDe(u"010201001"_s), 0);
    EXPECT_GT(L->CodigoDe(u"010100001"_s), 0);
    EXPECT_EQ(L->Notas(semEstoque), QStringList{u"Exclusão de Endereço"_s});
    // Two notes for three marked rows: the address with stock is neither deleted nor noted.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 2);
}

TEST_F(JanelaEndereco, SectorSearchDialogFindsOnlySectorsWithAddresses)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoSetorCadastrar>();
    QStringList achados;
    QString titulo;
    // Set up before the shortcut is pressed, because the dialog runs inside Pressionar and this
    // handler has to work it and close it. The captured locals are filled by the time Pressionar
    // returns.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        EXPECT_EQ(Texto(modal, u"cbbPesquisar"_s), u"Descrição"_s);
        // Sector 4 "VAZIO" exists but has no address, so the search counts 0. "pulm" then finds
        // PULMAO, which shows that part of a name in any case is enough.
        Digitar(modal, u"edtPesquisar"_s, u"vazio"_s);
        Clicar(modal, u"btnPesquisar"_s);
        achados << Texto(modal, u"lblTotal"_s);
        Digitar(modal, u"edtPesquisar"_s, u"pulm"_s);
        Clicar(modal, u"btnPesquisar"_s);
        achados << Texto(modal, u"lblTotal"_s);
        // Accepting with a single row found makes that row the choice, so the window below opens
        // sector 3.
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(titulo, u"Pesquisar Setor"_s);
    EXPECT_EQ(achados, (QStringList{u"Total de registros: 0"_s, u"Total de registros: 1"_s}));
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"3"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"PULMAO"_s);
}

TEST_F(JanelaEndereco, TypeWindowSavesANewTypeAndOffersOnlyWhatActs)
{
    auto* janela = Abrir<TFrmEnderecoTipoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Tipos de Endereço"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aExcluir, aPesquisar}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgTipos"_s);
    EXPECT_EQ(grade->DataSet()->RecordCount(), 2);
    // The column is found by its field name, so the check does not depend on where the field
    // stands in the data.
    EXPECT_EQ(grade->LarguraDada(grade->DataSet()->Data().IndiceDoCampo(u"NmEnderecoTipo"_s)), 348);

    Janela().Pressionar(aNovo);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe a descrição do Tipo de Endereço!"_s});
    EXPECT_TRUE(janela->Habilitado());
    Digitar(janela, u"EdtDescricao"_s, u"blocado"_s);
    Digitar(janela, u"EdtVolume"_s, u"1800000"_s);
    Focar(janela, u"EdtDescricao"_s);
    // Leaving the field regroups the digits. The expected text is built with the same default
    // QLocale, so the test holds whatever separator the machine uses.
    EXPECT_EQ(Texto(janela, u"EdtVolume"_s), QLocale().toString(1800000));
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoTipo FROM TbEnderecoTipo WHERE CdEnderecoTipo = 3"_s).toString(),
              u"BLOCADO"_s);
    // The separators shown in the field must be taken out again before the save; the stored number
    // is the one typed.
    EXPECT_EQ(L->Valor(u"SELECT VolumePadrao FROM TbEnderecoTipo WHERE CdEnderecoTipo = 3"_s).toInt(),
              1800000);
    EXPECT_EQ(L->Notas(3), QStringList{u"Inclusão de Novo Tipo de Endereço"_s});
    EXPECT_EQ(grade->DataSet()->RecordCount(), 3);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aExcluir, aPesquisar}));

    // A description another type has.
    Janela().Pressionar(aNovo);
    Respostas().Limpar();
    // The field turns this into "PALLET" while the stored type is "Pallet", so the comparison must
    // ignore case.
    Digitar(janela, u"EdtDescricao"_s, u"pallet"_s);
    Focar(janela, u"EdtVolume"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Tipo de Endereço já cadastrado. Informe outro nome..."_s});
    EXPECT_EQ(Focado(janela), u"EdtDescricao"_s);
}

// No to the window's own question, or no type shown: nothing deleted and no success said.
TEST_F(JanelaEndereco, TypeDeleteAnsweredNoDeletesNothingAndSaysNothing)
{
    auto* janela = Abrir<TFrmEnderecoTipoCadastrar>();
    // No type is shown at this point, so even two Yes answers must delete nothing and bring no
    // success message.
    Respostas().Responder({mbYes, mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens().size(), 2);
    EXPECT_FALSE(Mensagens().contains(u"Registro excluído com sucesso!"_s));

    // Created through the class with code 0 and found below under 3, the number after the two
    // existing types.
    TEnderecoTipo novo(0, u"MEZANINO"_s);
    THistorico h = Historico63();
    novo.Salvar(h);
    // The type was saved without the window, so a new entry is begun and cancelled before the list
    // is asked for code 3.
    Janela().Pressionar(aNovo);
    Janela().Pressionar(aCancelar);
    auto* tipos = Controle<TDBGrid>(janela, u"dbgTipos"_s)->DataSet();
    // Moving the list to a row is enough to show that type in the fields, and the type shown is
    // the one a delete takes.
    tipos->Locate(u"CdEnderecoTipo"_s, 3);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"MEZANINO"_s);
    Respostas().Limpar();
    // Two questions come in a row, and the answers are used in that order: Yes to the general one,
    // No to the window's own.
    Respostas().Responder({mbYes, mbNo});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(),
              (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                           u"Deseja realmente Excluir este Tipo de Endereço?\rObs: Só podera ser "
                           u"excluída caso não existe endereços vinculados..."_s}));
    EXPECT_EQ(L->Contar(u"TbEnderecoTipo"_s), 3);

    // Yes deletes the type shown.
    Respostas().Limpar();
    Respostas().Responder({mbYes, mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens().last(), u"Registro excluído com sucesso!"_s);
    EXPECT_EQ(L->Contar(u"TbEnderecoTipo"_s), 2);
    // Only the last note is compared, as the type may have earlier ones from its creation.
    EXPECT_EQ(L->Notas(3).last(), u"Exclusão de Tipo de Endereços"_s);
}

TEST_F(JanelaEndereco, TypeSearchDialogChoosesAType)
{
    auto* janela = Abrir<TFrmEnderecoTipoCadastrar>();
    QString titulo;
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        // "LLE" lies in the middle of "Pallet" and differs in case, so the search has to match
        // inside the name and ignore case.
        Digitar(modal, u"edtPesquisar"_s, u"LLE"_s);
        Clicar(modal, u"btnPesquisar"_s);
        EXPECT_EQ(Texto(modal, u"lblTotal"_s), u"Total de registros: 1"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(titulo, u"Pesquisar Tipo de Endereço"_s);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"2"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"Pallet"_s);
}
