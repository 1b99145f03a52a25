// The separation station windows driven as a user would: the stations (new, edit, save,
// delete and their refusals) and the station's clients (loading by number, marking, moving
// between the lists, colours through the colour dialog, save).
#include "masterdata/apoio_cliente.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "db/uEsquema.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncao.h"
#include "masterdata/uCadastros.h"
#include "masterdata/uFrmEstacaoCadastrar.h"
#include "masterdata/uFrmEstacaoClienteCadastrar.h"
#include "masterdata/uTEstacao.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Stations 1 "01" "ESTACAO A" (client 4, green) and 2 "02" "10.0.0.5" (client 3, red);
// clients 1 and 2 without station.
class JanelaEstacao : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the helper is built on the connection it provides;
        // every insert below goes through that helper.
        BancoComModulos::SetUp();
        P = std::make_unique<Parceiros>(Conexao());
        P->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTACAO A'), "
                    u"(2, '02', '10.0.0.5')"_s);
        P->Cliente(1, u"DROGARIA BETA"_s, QVariant());
        P->Cliente(2, u"FARMÁCIA ALFA"_s, QVariant());
        P->Cliente(3, u"DROGARIA GAMA"_s, QVariant());
        P->Cliente(4, u"CENTRAL"_s, QVariant());
        // Colours are stored as one number with red in the low byte: 65280 is 0x00FF00, green, and
        // 255 is 0x0000FF, red. Clients 1 and 2 get no row here, and that is what puts them in the
        // free list.
        P->Executar(
            u"INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (1, 4, 65280), (2, 3, 255)"_s);
    }
    void TearDown() override
    {
        // The reverse of SetUp: windows are closed while the data behind them still exists, then
        // the helper is released, and only then does the base fixture take the database down.
        Fechar();
        P.reset();
        BancoComModulos::TearDown();
    }

    // "code:value" of the rows a grid shows, in its order.
    static QString Linhas(TDBGrid* grade, const QString& campo)
    {
        TClientDataSet* d = grade->DataSet();
        // The column is looked up once and the rows are read by position, so the text follows the
        // order of the dataset. A list without rows gives an empty string, which compares equal to
        // the QString() used in the tests.
        const int indice = d->FieldByName(campo).Index();
        QStringList l;
        for (int i = 0; i < d->RecordCount(); ++i)
            l << u"%1:%2"_s.arg(d->Valor(i, d->FieldByName(u"cdCliente"_s).Index()).toInt())
                     .arg(d->Valor(i, indice).toString());
        return l.join(u' ');
    }
    static void DuploClique(TDBGrid* grade, const QString& campo, const QVariant& valor)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(grade->DataSet()->Locate(campo, valor));
        // RecNo counts from 1 and model rows from 0, hence the minus one. The signal is emitted
        // directly, so the row needs no place on the screen.
        emit grade->doubleClicked(grade->model()->index(grade->DataSet()->RecNo() - 1, 0));
    }
    // Flips the "Ativo" cell of the client's row, so calling it twice for the same client leaves
    // the mark as it was. The dataset stays positioned on that row.
    static void Marcar(TDBGrid* grade, int cliente)
    {
        TClientDataSet* d = grade->DataSet();
        ASSERT_TRUE(d->Locate(u"cdCliente"_s, cliente));
        grade->AlternarCheck(d->RecNo() - 1, d->FieldByName(u"Ativo"_s).Index());
    }
    // Answers the colour dialog with that colour (or cancels it).
    static void CorNoDialogo(const QColor& cor, bool aceitar = true)
    {
        // This must be called before the step that opens the dialog, as that step does not return
        // until the dialog is answered. The colour and the flag are captured by value because this
        // function has ended by the time the callback runs.
        AoAbrirModal([cor, aceitar](QWidget* modal) {
            auto* dialogo = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialogo, nullptr);
            dialogo->setCurrentColor(cor);
            if (aceitar)
                dialogo->accept();
            else
                dialogo->reject();
        });
    }
    // Reads the stored links straight from the table, in order of client code and not in the order
    // of the screen. A client without a link to the station is left out, so the fixture gives
    // "4:65280" for station 1 and "3:255" for station 2.
    QString Vinculos(int estacao) const
    {
        QStringList l;
        for (int cliente = 1; cliente <= 4; ++cliente) {
            const QVariant cor =
                P->Valor(u"SELECT Cor FROM tbEstacaoCliente WHERE cdEstacao = :e AND cdCliente = :c"_s,
                         {estacao, cliente});
            if (!cor.isNull())
                l << u"%1:%2"_s.arg(cliente).arg(cor.toInt());
        }
        return l.join(u' ');
    }

    // Held by pointer because it can only be built once the base SetUp has run, and must be gone
    // before the base TearDown.
    std::unique_ptr<Parceiros> P;
};
} // namespace

// One window is used from start to end and each block builds on the one before: the station
// created as number 3 is the one deleted at the end.
TEST_F(JanelaEstacao, StationWindowCreatesEditsAndDeletesStationsAndShowsItsRefusals)
{
    auto* janela = Abrir<TfrmEstacaoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastro de Estações de Separação"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroEstacoesSeparacao));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aNovo});
    auto* grade = Controle<TDBGrid>(janela, u"dbgEstacoes"_s);
    EXPECT_EQ(grade->DataSet()->RecordCount(), 2);
    EXPECT_FALSE(Controle(janela, u"edtNumero"_s)->isEnabled());

    // A new station: blank and repeated numbers are refused and the typing stays.
    Janela().Pressionar(aNovo);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_FALSE(grade->isEnabled());
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"[TEstacao] Informe o Número da Estação!"_s});
    // The leading blank does not make the number different: " 01" still clashes with station 1.
    // The name is new, so only the number can cause the refusal.
    Digitar(janela, u"edtNumero"_s, u" 01"_s);
    Digitar(janela, u"edtNome"_s, u"ESTACAO C"_s);
    // Messages pile up until cleared, and the next check compares the whole list.
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(),
              QStringList{u"[TEstacao] Operação inválida!\r\nJá existe outra Estação cadastrada com o "
                          u"mesmo Número ou mesmo Nome/Endereço IP."_s});
    // Still in edit mode after the refusal, so only the number has to be typed again.
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"ESTACAO C"_s);
    Digitar(janela, u"edtNumero"_s, u"03"_s);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Codes 1 and 2 are taken by the fixture, so the new station is expected under 3.
    EXPECT_EQ(
        P->Valor(u"SELECT nmEstacao FROM tbEstacao WHERE cdEstacao = 3 AND nrEstacao = '03'"_s).toString(),
        u"ESTACAO C"_s);
    EXPECT_EQ(grade->DataSet()->RecordCount(), 3);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aNovo});
    EXPECT_EQ(Texto(janela, u"edtNumero"_s), QString());

    // A double click edits the station of the row.
    DuploClique(grade, u"cdEstacao"_s, 2);
    EXPECT_EQ(Texto(janela, u"edtNumero"_s), u"02"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"10.0.0.5"_s);
    // Delete is offered only now: the new station above had just save and cancel.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Focado(janela), u"edtNumero"_s);
    Digitar(janela, u"edtNome"_s, u"10.0.0.6"_s);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(P->Valor(u"SELECT nmEstacao FROM tbEstacao WHERE cdEstacao = 2"_s).toString(), u"10.0.0.6"_s);

    // A station with clients is not deleted, and the user is told why; one without is.
    DuploClique(grade, u"cdEstacao"_s, 1);
    Respostas().Limpar();
    // The queued Yes answers the question asked before deleting. Reading last() skips that
    // question and checks the outcome.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens().last(),
              u"Operação inválida!\rExistem Clientes vinculados a esta Estação. Remova-os da "
              u"Estação antes de excluí-la."_s);
    EXPECT_EQ(P->Contar(u"tbEstacao"_s), 3);
    // Station 1 is still loaded after the refusal. Cancelling asks for confirmation too, and the
    // Yes returns the window to idle before another row is opened.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_FALSE(janela->Habilitado());
    // Station 3 never received clients, so nothing holds its deletion back.
    DuploClique(grade, u"cdEstacao"_s, 3);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens().last(), u"Registro excluído com sucesso!"_s);
    EXPECT_EQ(P->Contar(u"tbEstacao"_s), 2);
    EXPECT_EQ(grade->DataSet()->RecordCount(), 2);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aNovo});
}

TEST_F(JanelaEstacao, ClientWindowMovesClientsChoosesColoursAndSavesThem)
{
    auto* janela = Abrir<TfrmEstacaoClienteCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastro Estação x Cliente"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::ClientesEstacaoSeparacao));
    // Idle, this window offers no shortcut at all: work starts by typing a station number, not
    // with a new record.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{});
    auto* sem = Controle<TDBGrid>(janela, u"dbgSemEstacao"_s);
    auto* da = Controle<TDBGrid>(janela, u"dbgDaEstacao"_s);
    EXPECT_FALSE(sem->isEnabled());
    EXPECT_FALSE(Controle(janela, u"btnInserir"_s)->isEnabled());
    EXPECT_FALSE(Controle(janela, u"chkTodosDaEstacao"_s)->isEnabled());

    // An unknown number is refused; a known one loads both lists by name.
    Digitar(janela, u"edtNumero"_s, u"09"_s);
    // Return in the number field is what starts the search.
    Tecla(janela, u"edtNumero"_s, Qt::Key_Return);
    EXPECT_EQ(Mensagens(), QStringList{u"Estação não cadastrada!"_s});
    EXPECT_FALSE(janela->Habilitado());
    Digitar(janela, u"edtNumero"_s, u"01"_s);
    Tecla(janela, u"edtNumero"_s, Qt::Key_Return);
    ASSERT_TRUE(janela->Habilitado());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_FALSE(Controle(janela, u"edtNumero"_s)->isEnabled());
    // Client 3 appears in neither list: it belongs to station 2, so it is not free, and it is not
    // in station 1.
    EXPECT_EQ(Linhas(sem, u"nmCliente"_s), u"1:DROGARIA BETA 2:FARMÁCIA ALFA"_s);
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:65280"_s);

    // A marked client moves into the station, white; marking again unmarks.
    Marcar(sem, 2);
    Marcar(sem, 2);
    Marcar(sem, 1);
    Clicar(janela, u"btnInserir"_s);
    EXPECT_EQ(Linhas(sem, u"Ativo"_s), u"2:0"_s);
    // White is 16777215, 0xFFFFFF, the colour a client has until one is chosen for it.
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:65280 1:16777215"_s);

    // The colour of another client is refused, a cancelled dialog changes nothing, blue is
    // taken (stored with red in the low byte), and a client's own colour again is accepted.
    Respostas().Limpar();
    // Green is already held by client 4 in this station.
    CorNoDialogo(QColor(0, 255, 0));
    DuploClique(da, u"cdCliente"_s, 1);
    EXPECT_EQ(Mensagens(),
              QStringList{u"Cor inválida!\rJá existe um Cliente identificado com a mesma cor para "
                          u"esta Estação."_s});
    CorNoDialogo(QColor(0, 0, 255), false);
    DuploClique(da, u"cdCliente"_s, 1);
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:65280 1:16777215"_s);
    CorNoDialogo(QColor(0, 0, 255));
    DuploClique(da, u"cdCliente"_s, 1);
    // Blue becomes 255 * 65536 = 16711680, since the blue byte is the highest of the three.
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:65280 1:16711680"_s);
    // Client 4 already has this green, so the search for a repeated colour has to leave out the
    // row being edited.
    CorNoDialogo(QColor(0, 255, 0));
    DuploClique(da, u"cdCliente"_s, 4);
    // Still the one refusal from the first attempt: the cancelled dialog, the blue and the
    // repeated green added no message.
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(TfrmEstacaoClienteCadastrar::CorDaTela(16711680), QColor(0, 0, 255));
    // Three different bytes show the swap plainly: 0x12, 0x34, 0x56 are stored as 0x56, 0x34, 0x12
    // from the highest byte down.
    EXPECT_EQ(TfrmEstacaoClienteCadastrar::CorGravada(QColor(0x12, 0x34, 0x56)), 0x563412);

    // "Todos" marks every row of its list and unmarks them again.
    auto* todos = Controle<QCheckBox>(janela, u"chkTodosDaEstacao"_s);
    todos->click();
    EXPECT_EQ(Linhas(da, u"Ativo"_s), u"4:1 1:1"_s);
    todos->click();
    EXPECT_EQ(Linhas(da, u"Ativo"_s), u"4:0 1:0"_s);
    // Client 4 goes back to the free list; client 2 comes in through "Todos".
    Marcar(da, 4);
    Clicar(janela, u"btnRemover"_s);
    // The client that returns takes its place by name, ahead of client 2, and not at the end of
    // the list.
    EXPECT_EQ(Linhas(sem, u"nmCliente"_s), u"4:CENTRAL 2:FARMÁCIA ALFA"_s);
    Marcar(sem, 4);
    Clicar(janela, u"btnInserir"_s);
    Controle<QCheckBox>(janela, u"chkTodosSemEstacao"_s)->click();
    Clicar(janela, u"btnInserir"_s);
    EXPECT_EQ(Linhas(sem, u"Ativo"_s), QString());
    // Client 4 lost its green by leaving the station and came back white. With client 2 also new,
    // two clients now share white, which sets up the refusal below.
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:16777215 1:16711680 2:16777215"_s);

    // Two white clients are refused, nothing stored changes; one is accepted. (Back in the
    // main window once the colour dialog has gone.)
    MostrarAtiva(&Janela().Principal());
    Janela().Ativar(janela);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"[TEstacao] Operação inválida!\rDefina cores diferentes para cada "
                                       u"Cliente antes de salvar."_s});
    // Moves and colours live only in the lists until the save succeeds, so the table still has the
    // single link from the fixture.
    EXPECT_EQ(Vinculos(1), u"4:65280"_s);
    // Client 3 has this red in station 2. It is accepted here because colours need to differ only
    // within one station.
    CorNoDialogo(QColor(255, 0, 0));
    DuploClique(da, u"cdCliente"_s, 4);
    MostrarAtiva(&Janela().Principal());
    Janela().Ativar(janela);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Vinculos(1), u"1:16711680 2:16777215 4:255"_s);
    // Saving station 1 leaves the links of the other station alone.
    EXPECT_EQ(Vinculos(2), u"3:255"_s);
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_TRUE(Controle(janela, u"edtNumero"_s)->isEnabled());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{});

    // Loaded again, the saved clients come back; typing another number empties both lists.
    Digitar(janela, u"edtNumero"_s, u"01"_s);
    Tecla(janela, u"edtNumero"_s, Qt::Key_Return);
    EXPECT_EQ(Linhas(da, u"Cor"_s), u"4:255 1:16711680 2:16777215"_s);
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    // No Return is pressed here: the rows of station 01 must not be on show under a different
    // number.
    Digitar(janela, u"edtNumero"_s, u"0"_s);
    EXPECT_EQ(Linhas(da, u"Cor"_s), QString());
    EXPECT_EQ(Linhas(sem, u"Ativo"_s), QString());
}

// The registration enables both menu items, and both windows open on the demo data.
TEST_F(JanelaEstacao, BothWindowsAreInTheMenuAndOpenOnTheDemoData)
{
    // Registered before the main window is built, because the menu items checked below depend on
    // it.
    RegistrarCadastros();
    {
        TRespostas respostas;
        TfrmPrincipal frm;
        for (const QString& item : {u"Estação"_s, u"Estação x Clientes"_s}) {
            QAction* acao = frm.ItemDoMenu({u"Cadastros"_s, u"Cross Docking"_s, item});
            // Stops here if the path is not in the menu, before the pointer is used.
            ASSERT_NE(acao, nullptr) << item.toStdString();
            EXPECT_TRUE(acao->isEnabled()) << item.toStdString();
        }
    }
    // The links are removed before the stations and clients they point to, and the demo data then
    // starts from empty tables.
    P->Executar(u"DELETE FROM tbEstacaoCliente"_s);
    P->Executar(u"DELETE FROM tbEstacao"_s);
    P->Executar(u"DELETE FROM tbCliente"_s);
    // Asserted because the checks below mean nothing if no demo row was loaded.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* estacoes = Abrir<TfrmEstacaoCadastrar>();
    EXPECT_EQ(Controle<TDBGrid>(estacoes, u"dbgEstacoes"_s)->DataSet()->RecordCount(), 2);
    auto* clientes = Abrir<TfrmEstacaoClienteCadastrar>();
    Digitar(clientes, u"edtNumero"_s, u"01"_s);
    Tecla(clientes, u"edtNumero"_s, Qt::Key_Return);
    EXPECT_TRUE(clientes->Habilitado());
    const QString cores = Linhas(Controle<TDBGrid>(clientes, u"dbgDaEstacao"_s), u"Cor"_s);
    // Only these pairs are looked for, green for client 1 and blue for client 2, so the order of
    // the rows does not matter.
    EXPECT_TRUE(cores.contains(u"1:65280"_s)) << cores.toStdString();
    EXPECT_TRUE(cores.contains(u"2:16711680"_s)) << cores.toStdString();
    EXPECT_FALSE(Controle<TDBGrid>(clientes, u"dbgSemEstacao"_s)->DataSet()->IsEmpty());
}
