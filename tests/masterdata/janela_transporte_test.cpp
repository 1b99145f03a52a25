// The carrier, driver, truck and route windows and their search dialogs, driven as a user
// would, and their menu items.
#include "apoio_transporte.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uRegistro.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmCaminhaoCadastrar.h"
#include "masterdata/uFrmMotoristaCadastrar.h"
#include "masterdata/uFrmRotaCadastrar.h"
#include "masterdata/uFrmTransportadoraCadastrar.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "support/uTudoOuNada.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Drives one window per test against a test database and compares three things: what the widgets
// show, which message boxes came up, and which rows ended up in the tables. SetUp() lays down the
// shared carriers, drivers and truck, and each test adds its own rows through T. The window is
// then worked with shortcuts, typing and clicks. The static helpers find controls by object name
// and return plain string lists, so one comparison covers content and order together. Message
// boxes pile up until Mensagens() takes them, so it matters where a test calls it.
class JanelaTransporte : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base comes first because T is built on Conexao(). TearDown() goes the other way
        // round and leaves the base for last.
        BancoComModulos::SetUp();
        T = std::make_unique<Transporte>(Conexao());
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        // What is handed over is the address of a fixture member, so TearDown() has to reset it to
        // nullptr. Otherwise the next test would start with a pointer into a destroyed fixture.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
        // Carrier 1 (driver 1, truck 1 "ABC-1234"), carrier 2 with nothing, carrier 3 inactive.
        T->Frota();
        // Status 2 makes this carrier inactive. Using code 3 here and for its driver is also why
        // the tests expect the next new carrier and the next new driver to get code 4.
        T->Transportadora(3, u"ZETA INATIVA"_s, 2);
        T->Motorista(3, u"ZE DA ZETA"_s, 3);
    }
    void TearDown() override
    {
        // The window is closed while the user, T and the database still exist, since it may use
        // them until it is gone.
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        T.reset();
        BancoComModulos::TearDown();
    }

    // The texts of the message boxes shown since the last call.
    QStringList Mensagens()
    {
        // Reading empties the log, so a second call straight after returns an empty list.
        // Comparing the whole result with one text therefore also proves that no other box
        // appeared since the previous call.
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        Respostas().Limpar();
        return textos;
    }
    // True if at least one message contains the text; an empty list gives false. It suits places
    // where an earlier question may still be in the log or where just part of the wording matters.
    static bool Contem(const QStringList& mensagens, const QString& texto)
    {
        for (const QString& m : mensagens)
            if (m.contains(texto))
                return true;
        return false;
    }
    // Returns the entries in list order, so comparing them also checks the sorting.
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    static void Escolher(QWidget* janela, const QString& nome, const QString& texto)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        // The match is exact and case-sensitive. If the text is not in the list, findText() gives
        // -1 and the combo box ends up with nothing selected; the helper itself reports no
        // failure.
        lista->setCurrentIndex(lista->findText(texto));
    }
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        // Reads by row number instead of moving through the records, so the dataset can stay const
        // and its current record is not disturbed.
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
        return valores;
    }
    // A click on the cell of that row and field of the grid.
    static void ClicarCelula(QWidget* janela, const QString& grade, int linha, const QString& campo)
    {
        auto* g = Controle<TDBGrid>(janela, grade);
        // The field's index in the dataset serves as the model column, so the two must keep the
        // same numbering. Rows count from 0.
        const QModelIndex indice = g->model()->index(linha, g->DataSet()->FieldByName(campo).Index());
        // visualRect() answers in viewport coordinates, hence the click goes to the viewport and
        // not to the grid itself. The cell has to be scrolled into view for the click to hit it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(indice).center());
        Processar();
    }
    // Opens the record of the code as a user would: types it and leaves the field.
    static void AbrirCodigo(QWidget* janela, const QString& codigo)
    {
        Digitar(janela, u"edtCodigo"_s, codigo);
        // The button just receives the focus and is not clicked, so the code field is left without
        // opening the search dialog.
        Focar(janela, u"btnPesquisar"_s);
    }

    // A pointer, because it can be built only once the connection exists and must go before the
    // base is torn down.
    std::unique_ptr<Transporte> T;

private:
    // Lives in the fixture because its address is registered as the logged-in user for the whole
    // test.
    TUsuario FUsuario;
};
} // namespace

// ---------------------------------------------------------------- "Cadastrar Transportadora"

TEST_F(JanelaTransporte, CarrierWindowCreatesLoadsAndSearches)
{
    auto* janela = Abrir<TfrmTransportadoraCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Transportadora"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroTransportadoras));
    // The enabled shortcuts show the state of the window: aNovo and aPesquisar when idle, aSalvar
    // and aCancelar while a new record is edited, and aExcluir in addition once a stored record is
    // loaded.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtNome"_s)->isEnabled());

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);
    // The statuses sorted by name, the first selected.
    EXPECT_EQ(Itens(janela, u"cbbStatus"_s), (QStringList{u"Ativa"_s, u"Inativa"_s}));
    EXPECT_EQ(Texto(janela, u"cbbStatus"_s), u"Ativa"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Preencha o campo Nome da Transportadora!"_s));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);

    Digitar(janela, u"edtNome"_s, u"GAMA CARGAS"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The highest code so far was 3. The new code stays on screen although the window is already
    // idle again, unlike the route window, which clears itself after saving.
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"4"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_EQ(T->NotasDe(CodigoDe(Funcao::CadastroTransportadoras), 4),
              QStringList{u"Cadastro de nova Transportadora: GAMA CARGAS"_s});

    // The search dialog finds it and opens it.
    QString titulo;
    QStringList colunas;
    // The handler is set before aPesquisar is pressed because it has to act while the dialog is
    // open. It captures the locals by reference, and they are read after the press.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        // Lower case on purpose: the search has to find "GAMA CARGAS" from a part of the name and
        // regardless of case.
        Digitar(modal, u"edtPesquisar"_s, u"gama"_s);
        Clicar(modal, u"btnPesquisar"_s);
        auto* grade = Controle<TDBGrid>(modal, u"dbgPesquisar"_s);
        // Walks the header by visual position and maps each one to its logical column, skipping
        // hidden ones. The result is what the user sees from left to right, even if columns were
        // moved.
        for (int i = 0; i < grade->horizontalHeader()->count(); ++i) {
            const int logico = grade->horizontalHeader()->logicalIndex(i);
            if (!grade->isColumnHidden(logico))
                colunas << grade->model()->headerData(logico, Qt::Horizontal).toString();
        }
        // No row is clicked before accepting, so the dialog must return the row the grid already
        // stands on.
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(titulo, u"Pesquisar Transportadoras"_s);
    EXPECT_EQ(colunas, (QStringList{u"Código"_s, u"Transportadora"_s, u"Status"_s}));
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"GAMA CARGAS"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));

    // A carrier whose driver is on an active route cannot be made inactive.
    T->RotaCom(10, u"ROTA"_s, 1, 0, 1, 0);
    // Cancelling takes the window back to idle, where another code can be entered.
    Janela().Pressionar(aCancelar);
    AbrirCodigo(janela, u"1"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"TRANSPORTES ALFA"_s);
    Escolher(janela, u"cbbStatus"_s, u"Inativa"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(
        Contem(Mensagens(), u"Esta Transportadora possui vínculos com Rotas ou Cargas que estão ativas."_s));
    // The refusal must come before anything is written, so the stored status is still 1.
    EXPECT_EQ(
        T->Valor(u"SELECT cdTransportadoraStatus FROM tbTransportadora WHERE cdTransportadora = 1"_s).toInt(),
        1);

    // Delete of carrier 2, which nothing refers to.
    Janela().Pressionar(aCancelar);
    AbrirCodigo(janela, u"2"_s);
    Janela().Pressionar(aExcluir);
    EXPECT_TRUE(Contem(Mensagens(), u"Registro excluído com sucesso!"_s));
    // Carriers 1, 2 and 3 plus the new 4 make four; without carrier 2, three are left.
    EXPECT_EQ(T->Contar(u"tbTransportadora"_s), 3);
}

// ---------------------------------------------------------------- "Cadastrar Motorista"

TEST_F(JanelaTransporte, DriverWindowTelephonesCPFAndCarrier)
{
    // Inserted straight into the table before the window opens, so that it arrives as a stored
    // telephone and not as one added on screen.
    T->Executar(u"INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) "
                u"VALUES (1, '(11) 90000-0001', 'CELULAR')"_s);
    auto* janela = Abrir<TfrmMotoristaCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Motorista"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroMotoristas));
    AbrirCodigo(janela, u"1"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"JOAO"_s);
    // Only active carriers, by name.
    EXPECT_EQ(Itens(janela, u"cbbTransportadora"_s),
              (QStringList{u"BETA LOGISTICA"_s, u"TRANSPORTES ALFA"_s}));
    EXPECT_EQ(Texto(janela, u"cbbTransportadora"_s), u"TRANSPORTES ALFA"_s);
    EXPECT_EQ(Coluna(janela->Telefones(), u"Telefone"_s), QStringList{u"(11) 90000-0001"_s});

    // A number without digits is refused; a listed number gets the new observation.
    Clicar(janela, u"btnInserirTelefone"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Informe o número do telefone!"_s));
    EXPECT_EQ(Focado(janela), u"edtTelefone"_s);
    // The eleven digits are formatted to "(11) 90000-0001", which equals the listed number. The
    // insert therefore updates that row, and the single observation checked below shows that no
    // second row was added.
    Digitar(janela, u"edtTelefone"_s, u"11900000001"_s);
    Digitar(janela, u"edtObservacao"_s, u"TRABALHO"_s);
    Clicar(janela, u"btnInserirTelefone"_s);
    EXPECT_EQ(Coluna(janela->Telefones(), u"Observacao"_s), QStringList{u"TRABALHO"_s});
    EXPECT_EQ(Focado(janela), u"edtTelefone"_s);
    Digitar(janela, u"edtTelefone"_s, u"21988887777"_s);
    Digitar(janela, u"edtObservacao"_s, u"RECADO"_s);
    Clicar(janela, u"btnInserirTelefone"_s);
    EXPECT_EQ(Coluna(janela->Telefones(), u"Telefone"_s),
              (QStringList{u"(11) 90000-0001"_s, u"(21) 98888-7777"_s}));

    // The delete column asks; No keeps the row, Yes deletes it.
    Respostas().Responder({mbNo});
    ClicarCelula(janela, u"dbgTelefones"_s, 0, u"Excluir"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja EXCLUIR o Telefone selecionado?"_s});
    EXPECT_EQ(janela->Telefones().RecordCount(), 2);
    Respostas().Responder({mbYes});
    // This question is not read here and stays in the log, which is why the next check looks for
    // its text with Contem() instead of comparing the whole list.
    ClicarCelula(janela, u"dbgTelefones"_s, 0, u"Excluir"_s);
    EXPECT_EQ(Coluna(janela->Telefones(), u"Telefone"_s), QStringList{u"(21) 98888-7777"_s});

    // An invalid CPF is refused and nothing is written.
    Digitar(janela, u"edtCPF"_s, u"12345678900"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"O CPF digitado é inválido!"_s));
    // Telephone changes stay in the window's dataset until a save succeeds, so the table still
    // holds the number deleted on screen.
    EXPECT_EQ(T->Linhas(u"SELECT Telefone FROM tbTransportadoraMotoristaTelefone"_s),
              QStringList{u"(11) 90000-0001"_s});

    Digitar(janela, u"edtCPF"_s, u"12345678909"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Typed as bare digits, stored with its punctuation.
    EXPECT_EQ(T->Linhas(u"SELECT CPF FROM tbTransportadoraMotorista WHERE cdMotorista = 1"_s),
              QStringList{u"123.456.789-09"_s});
    // The save brings the table in line with the list: the deleted number is gone and the added
    // one is there with its observation.
    EXPECT_EQ(T->Linhas(u"SELECT Telefone, Observacao FROM tbTransportadoraMotoristaTelefone"_s),
              QStringList{u"(21) 98888-7777|RECADO"_s});

    // A driver of an inactive carrier shows no carrier and must be given one.
    Janela().Pressionar(aCancelar);
    AbrirCodigo(janela, u"3"_s);
    // Carrier 3 is inactive and so not in the list. The combo box has to show no selection, not
    // some other carrier the driver does not belong to.
    EXPECT_EQ(Controle<QComboBox>(janela, u"cbbTransportadora"_s)->currentIndex(), -1);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Selecione uma Transportadora!"_s));
    EXPECT_EQ(Focado(janela), u"cbbTransportadora"_s);

    // A new driver without CPF is stored with the empty CPF.
    Janela().Pressionar(aCancelar);
    Janela().Pressionar(aNovo);
    EXPECT_EQ(janela->Telefones().RecordCount(), 0);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Preencha o campo Nome do Motorista!"_s));
    Digitar(janela, u"edtNome"_s, u"NOVO MOTORISTA"_s);
    Escolher(janela, u"cbbTransportadora"_s, u"BETA LOGISTICA"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(
        T->Linhas(u"SELECT CPF, cdTransportadora FROM tbTransportadoraMotorista WHERE cdMotorista = 4"_s),
        QStringList{u"000.000.000-00|2"_s});
}

// ---------------------------------------------------------------- "Cadastrar Caminhão"

TEST_F(JanelaTransporte, TruckWindowRecomputesTheVolumeAndSaves)
{
    auto* janela = Abrir<TfrmCaminhaoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Caminhão"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroCaminhoes));
    Janela().Pressionar(aNovo);
    EXPECT_EQ(Controle<QSpinBox>(janela, u"edtAproveitamento"_s)->value(), 1);
    Digitar(janela, u"edtNome"_s, u"CARRETA"_s);
    Digitar(janela, u"edtPlaca"_s, u"rst2e34"_s);
    // The plate is put in upper case and gets its hyphen after the third character.
    EXPECT_EQ(Texto(janela, u"edtPlaca"_s), u"RST-2E34"_s);
    // setValue() emits the change signal just as typing would, so the volume follows each
    // dimension: 2.5 x 2.6 x 10 = 65.
    Controle<QDoubleSpinBox>(janela, u"edtAltura"_s)->setValue(2.5);
    Controle<QDoubleSpinBox>(janela, u"edtLargura"_s)->setValue(2.6);
    Controle<QDoubleSpinBox>(janela, u"edtComprimento"_s)->setValue(10);
    EXPECT_DOUBLE_EQ(Controle<QDoubleSpinBox>(janela, u"edtVolume"_s)->value(), 65.0);
    Controle<QSpinBox>(janela, u"edtAproveitamento"_s)->setValue(80);
    Controle<QDoubleSpinBox>(janela, u"edtCapacidade"_s)->setValue(12000.9);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The table holds scaled whole numbers. Dimensions are multiplied by 100 (2.5 becomes 250), so
    // the volume grows by 1000000 (65 becomes 65000000, which is 250 x 260 x 1000). The capacity
    // loses its fraction before being multiplied by 1000: 12000.9 becomes 12000, then 12000000.
    EXPECT_EQ(T->Linhas(u"SELECT Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade "
                        u"FROM tbTransportadoraCaminhao WHERE cdCaminhao = 2"_s),
              QStringList{u"RST-2E34|250|260|1000|65000000|80|12000000"_s});

    // The plate of truck 1 is refused for another truck.
    Janela().Pressionar(aNovo);
    Digitar(janela, u"edtNome"_s, u"OUTRO"_s);
    // Becomes "ABC-1234", the plate of truck 1, so the duplicate is found although it was typed
    // differently.
    Digitar(janela, u"edtPlaca"_s, u"abc1234"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"A Placa informada já está cadastrada para outro Caminhão."_s));
    EXPECT_EQ(T->Contar(u"tbTransportadoraCaminhao"_s), 2);

    // The search dialog by plate opens truck 1.
    Janela().Pressionar(aCancelar);
    QString titulo;
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        // Picks the field to search by before the text is entered. "ABC" matches truck 1 and not
        // "RST-2E34", so the accepted row is certain.
        Escolher(modal, u"cbbPesquisar"_s, u"Placa"_s);
        Digitar(modal, u"edtPesquisar"_s, u"ABC"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(titulo, u"Pesquisar Caminhões"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"TRUCK 1"_s);
    EXPECT_DOUBLE_EQ(Controle<QDoubleSpinBox>(janela, u"edtVolume"_s)->value(), 20.0);
}

// ---------------------------------------------------------------- "Cadastrar Rota"

TEST_F(JanelaTransporte, RouteWindowEditsTheClientSequenceAndSaves)
{
    T->TipoCaixa(1, u"CAIXA AZUL"_s);
    T->TipoCaixa(2, u"CAIXA VERDE"_s);
    T->Caminhao(2, u"TRUCK 2"_s, u"AAA-0001"_s, 1);
    // Route 5 starts with clients 1 to 3 at orders 1 to 3. Client 4 stays on route 0, which stands
    // for having no route, and is the one to be inserted.
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    for (int i = 1; i <= 3; ++i)
        T->Cliente(i, u"CLIENTE "_s + QString::number(i), 5, i);
    T->Cliente(4, u"CLIENTE 4"_s, 0);
    auto* janela = Abrir<TfrmRotaCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Rota"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroRotas));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));

    // Route 0 is the system's own.
    AbrirCodigo(janela, u"0"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Rota bloqueada!\rA rota \"SEM ROTA\" não pode ser alterada."_s));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));

    AbrirCodigo(janela, u"5"_s);
    // Unlike the other windows, this one keeps aPesquisar enabled while editing, because there it
    // looks for a client to put on the route.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir, aPesquisar}));
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"ROTA LESTE"_s);
    // Box type 0 is left out of the list.
    EXPECT_EQ(Itens(janela, u"cbbTipoCaixa"_s), (QStringList{u"CAIXA AZUL"_s, u"CAIXA VERDE"_s}));
    EXPECT_EQ(Texto(janela, u"cbbTransportadora"_s), u"TRANSPORTES ALFA"_s);
    EXPECT_EQ(Texto(janela, u"cbbMotorista"_s), u"JOAO"_s);
    // Entries read plate, bar, name and are sorted by plate, so truck 2 comes before truck 1.
    EXPECT_EQ(Itens(janela, u"cbbCaminhao"_s),
              (QStringList{u"AAA-0001 | TRUCK 2"_s, u"ABC-1234 | TRUCK 1"_s}));
    EXPECT_EQ(Texto(janela, u"cbbCaminhao"_s), u"ABC-1234 | TRUCK 1"_s);
    EXPECT_EQ(Coluna(janela->Clientes(), u"cdCliente"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // Insertion: no client, no order, then client 4 at order 2.
    Clicar(janela, u"btnInserirCliente"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Informe o Cliente!"_s));
    EXPECT_EQ(Focado(janela), u"edtCodigoCliente"_s);
    Digitar(janela, u"edtCodigoCliente"_s, u"4"_s);
    // Leaving the code field is what looks up the client and fills in the name.
    Focar(janela, u"edtOrdem"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"CLIENTE 4"_s);
    Clicar(janela, u"btnInserirCliente"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Informe a Ordem do Cliente na Rota!"_s));
    EXPECT_EQ(Focado(janela), u"edtOrdem"_s);
    // A pasted order the keystroke filter never saw is no order.
    Controle<QLineEdit>(janela, u"edtOrdem"_s)->setText(u"2x"_s);
    Clicar(janela, u"btnInserirCliente"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Informe a Ordem do Cliente na Rota!"_s));
    Digitar(janela, u"edtOrdem"_s, u"2"_s);
    Clicar(janela, u"btnInserirCliente"_s);
    // Inserting at 2 pushes the later clients down: 1, 2, 3 becomes 1, 4, 2, 3, and the orders are
    // numbered again from 1 to 4 without gaps or repeats.
    EXPECT_EQ(Coluna(janela->Clientes(), u"cdCliente"_s), (QStringList{u"1"_s, u"4"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Coluna(janela->Clientes(), u"OrdemRota"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(Focado(janela), u"edtCodigoCliente"_s);

    // An unknown client.
    Digitar(janela, u"edtCodigoCliente"_s, u"77"_s);
    Focar(janela, u"edtOrdem"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Código do Cliente não encontrado!"_s));

    // Removing the second of four renumbers 1, 2, 3.
    Respostas().Responder({mbYes});
    // Row 1 is the second row, client 4, so the list returns to what was loaded.
    ClicarCelula(janela, u"dbgClientes"_s, 1, u"Remover"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja REMOVER o Cliente selecionado?"_s});
    EXPECT_EQ(Coluna(janela->Clientes(), u"cdCliente"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Coluna(janela->Clientes(), u"OrdemRota"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // A box type inactivated meanwhile: the list is refilled without it and focused.
    Escolher(janela, u"cbbTipoCaixa"_s, u"CAIXA VERDE"_s);
    // Changed directly in the table, behind the open window. The combo box still offers the type,
    // so the save has to check the database and not trust the list.
    T->Executar(u"UPDATE tbCaixaTipo SET cdCaixaTipoStatus = 2 WHERE cdCaixaTipo = 2"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Tipo de Caixa inválido!"_s));
    EXPECT_EQ(Focado(janela), u"cbbTipoCaixa"_s);
    EXPECT_EQ(Itens(janela, u"cbbTipoCaixa"_s), QStringList{u"CAIXA AZUL"_s});

    // A truck inactivated meanwhile: the trucks are refilled and focused.
    Escolher(janela, u"cbbCaminhao"_s, u"AAA-0001 | TRUCK 2"_s);
    T->Executar(u"UPDATE tbTransportadoraCaminhao SET cdCaminhaoStatus = 2 WHERE cdCaminhao = 2"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Caminhão inválido!"_s));
    EXPECT_EQ(Focado(janela), u"cbbCaminhao"_s);
    EXPECT_EQ(Itens(janela, u"cbbCaminhao"_s), QStringList{u"ABC-1234 | TRUCK 1"_s});
    // Refilling the trucks must not disturb the carrier already chosen.
    EXPECT_EQ(Texto(janela, u"cbbTransportadora"_s), u"TRANSPORTES ALFA"_s);

    // Nothing was chosen again after the two refills, so this save also proves that both lists
    // were left with a valid entry selected.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(T->Linhas(u"SELECT cdCliente, OrdemRota FROM tbCliente WHERE cdRota = 5 ORDER BY OrdemRota"_s),
              (QStringList{u"1|1"_s, u"2|2"_s, u"3|3"_s}));
    // Client 4 was inserted and removed before any save, so its row must still be on route 0 with
    // order 0.
    EXPECT_EQ(T->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 4"_s),
              QStringList{u"0|0"_s});
    EXPECT_TRUE(Texto(janela, u"edtNome"_s).isEmpty());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
}

TEST_F(JanelaTransporte, RouteWindowNewRouteAndSearch)
{
    T->TipoCaixa(1, u"CAIXA AZUL"_s);
    T->Cliente(4, u"CLIENTE 4"_s, 0);
    auto* janela = Abrir<TfrmRotaCadastrar>();
    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aPesquisar}));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Preencha o campo Nome da Rota!"_s));
    Digitar(janela, u"edtNome"_s, u"ROTA NOVA"_s);
    // A carrier without drivers: the driver list is empty.
    Escolher(janela, u"cbbTransportadora"_s, u"BETA LOGISTICA"_s);
    EXPECT_TRUE(Itens(janela, u"cbbMotorista"_s).isEmpty());
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Selecione um Motorista!"_s));
    EXPECT_EQ(Focado(janela), u"cbbMotorista"_s);
    Escolher(janela, u"cbbTransportadora"_s, u"TRANSPORTES ALFA"_s);
    // Changing the carrier refills the drivers and selects one without further input.
    EXPECT_EQ(Texto(janela, u"cbbMotorista"_s), u"JOAO"_s);

    // In edit mode the search picks a client.
    AoAbrirModal([&](QWidget* modal) {
        Digitar(modal, u"edtPesquisar"_s, u"CLIENTE"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    // The same shortcut serves two searches, and the state of the window decides which: clients
    // during editing, routes when idle.
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"CLIENTE 4"_s);
    Digitar(janela, u"edtOrdem"_s, u"9"_s);
    Clicar(janela, u"btnInserirCliente"_s);
    // Order 9 is beyond the end of an empty list, so the client is placed last, at 1.
    EXPECT_EQ(Coluna(janela->Clientes(), u"OrdemRota"_s), QStringList{u"1"_s});
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The filter leaves out the reserved route 0. Box type 1 and truck 1 are stored although the
    // test never chose them, so they came preselected.
    EXPECT_EQ(
        T->Linhas(
            u"SELECT cdRota, nmRota, cdCaixaTipo, cdMotorista, cdCaminhao FROM tbRota WHERE cdRota > 0"_s),
        QStringList{u"1|ROTA NOVA|1|1|1"_s});
    EXPECT_EQ(T->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 4"_s),
              QStringList{u"1|1"_s});

    // Idle, the search opens a route.
    AoAbrirModal([&](QWidget* modal) {
        Digitar(modal, u"edtPesquisar"_s, u"nova"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"ROTA NOVA"_s);
    EXPECT_EQ(Coluna(janela->Clientes(), u"cdCliente"_s), QStringList{u"4"_s});

    // The delete takes the clients off the route.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_TRUE(Contem(Mensagens(), u"Registro excluído com sucesso!"_s));
    EXPECT_EQ(T->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 4"_s),
              QStringList{u"0|0"_s});
    // The one left is route 0; the client was sent back to it with order 0, not deleted along with
    // its route.
    EXPECT_EQ(T->Contar(u"tbRota"_s), 1);

    // A pasted route code that is no number opens nothing.
    Controle<QLineEdit>(janela, u"edtCodigo"_s)->setText(u"1x"_s);
    // setText() does not move the focus, so the field is focused first. Otherwise going to the
    // button would not count as leaving it, and the code would not be checked.
    Focar(janela, u"edtCodigo"_s);
    Focar(janela, u"btnPesquisar"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Código da Rota não encontrado!"_s));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
}

TEST_F(JanelaTransporte, MenuItemsAreRegistered)
{
    // The registry is asked by class name as text, so a renamed or unregistered window shows up
    // here and not at compile time. EXPECT_TRUE lets the loop go on after a failure, and the
    // streamed name tells which class it was.
    for (const QString& classe : {u"TfrmTransportadoraCadastrar"_s, u"TfrmMotoristaCadastrar"_s,
                                  u"TfrmCaminhaoCadastrar"_s, u"TfrmRotaCadastrar"_s})
        EXPECT_TRUE(TRegistro::Disponivel(classe)) << classe.toStdString();
}
