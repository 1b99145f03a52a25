// The supplier and client windows and the supplier, client, manufacturer and route search
// dialogs, driven as a user would, and their menu items.
#include "apoio_cliente.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTUsuario.h"
#include "masterdata/uCadastros.h"
#include "masterdata/uFrmCliente.h"
#include "masterdata/uFrmFabricantePesquisar.h"
#include "masterdata/uFrmFornecedorCadastrar.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTFornecedor.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "support/uTudoOuNada.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture for the partner windows: a database with the modules, one open window at a time under
// test, and the logged user the windows ask for. A test normally calls Cadastro() before Abrir(),
// then works through control names, so the assertions see what the screen shows, and uses P to
// look at the rows behind it.
class JanelaCliente : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because P is built on the connection it provides.
        BancoComModulos::SetUp();
        P = std::make_unique<Parceiros>(Conexao());
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        // The framework receives the address of FUsuario, so the member has to stay alive until
        // TearDown() puts nullptr in its place.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        // The window closes first, while its user, its data sources and the database are still
        // there.
        Fechar();
        // The sources belong to the class and not to a window, so they would carry over into the
        // next test. The ones set in the orders test also capture local variables by reference,
        // which are gone once that test ends.
        TFrmCliente::DefinirFontesSaidas({});
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        // P works on the connection, so it is released before the base class takes the database
        // down.
        P.reset();
        BancoComModulos::TearDown();
    }

    // The texts of the message boxes shown since the last call.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        // Clearing makes each call return just the new messages. A second call in the same check
        // would find an empty list, so the result must be used at once or kept.
        Respostas().Limpar();
        return textos;
    }
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        // The windows hand out their data sets as const, and the cast is there for the reading
        // calls below; nothing is changed through it.
        auto& d = const_cast<TClientDataSet&>(dados);
        // A closed data set gives the same empty list as one without rows. Where the difference
        // matters, check Active() instead.
        if (!d.Active())
            return valores;
        // Rows are read by number and not by moving the current record, since moving it in the
        // orders or volumes list reloads the lists that depend on it.
        for (int i = 0; i < d.RecordCount(); ++i)
            valores << d.Valor(i, d.FieldByName(campo).Index()).toString();
        return valores;
    }

    // Supplier 7 (6 months) with a receipt of products 1 (6) and 2 (3); routes 4 and 5;
    // clients 15 (route 4, third place) and 16, 17 with the same name and no route.
    void Cadastro()
    {
        P->Fornecedor(7, u"DISTRIBUIDORA SANTA CRUZ"_s, 6);
        P->Fornecedor(8, u"PANPHARMA"_s, 3);
        P->Produto(1, u"DIPIRONA"_s, 0);
        P->Produto(2, u"PARACETAMOL"_s, 0);
        // Product 1 starts with the 6 months of supplier 7 and product 2 with a different value,
        // 3. The save test needs both cases to show which products follow the supplier.
        P->Validade(1, 6);
        P->Validade(2, 3);
        P->Entrada(70, 7, {1, 2});
        P->Rota(4, u"ROTA NORTE"_s);
        P->Rota(5, u"ROTA SUL"_s);
        P->Cliente(15, u"FARMÁCIA CENTRAL"_s, 4, 3);
        // A null route here and route 0 on the next client are two ways of having no route; the
        // window has to show 0 for both.
        P->Cliente(16, u"DROGARIA MODELO"_s, QVariant());
        P->Cliente(17, u"DROGARIA MODELO"_s, 0);
    }

    // Held by pointer because the connection it needs exists only after the base SetUp() has run.
    std::unique_ptr<Parceiros> P;

private:
    TUsuario FUsuario;
};

// Looks for the text inside each message, so a prefix or extra words around it do not matter. With
// no messages it returns false, so a box that failed to appear fails the check. Tests that must
// also exclude further boxes compare the whole Mensagens() list instead.
bool Contem(const QStringList& mensagens, const QString& texto)
{
    for (const QString& m : mensagens)
        if (m.contains(texto))
            return true;
    return false;
}
} // namespace

// ---------------------------------------------------------------- "Cadastrar Fornecedor"

TEST_F(JanelaCliente, SupplierWindowLoadsAndSavesTheValidity)
{
    Cadastro();
    auto* janela = Abrir<TfrmFornecedorCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Fornecedor"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroFornecedores));
    // Until a supplier is loaded the toolbar offers the search alone, and the validity field below
    // is locked.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_FALSE(Controle<QLineEdit>(janela, u"edtValidade"_s)->isEnabled());

    Digitar(janela, u"edtCodigo"_s, u"7"_s);
    // Leaving the code field is what loads the supplier. The focus merely lands on the search
    // button, which is not clicked, so no dialog opens.
    Focar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(Texto(janela, u"edtFornecedor"_s), u"DISTRIBUIDORA SANTA CRUZ"_s);
    EXPECT_EQ(Texto(janela, u"edtValidade"_s), u"6"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtValidade"_s);

    // Emptied, the validity reads 0; letters do not get in.
    Digitar(janela, u"edtValidade"_s, u""_s);
    EXPECT_EQ(Texto(janela, u"edtValidade"_s), u"0"_s);
    // The text goes in key by key: 1 is accepted, x is dropped, 2 is accepted, which leaves 12.
    Digitar(janela, u"edtValidade"_s, u"1x2"_s);
    EXPECT_EQ(Texto(janela, u"edtValidade"_s), u"12"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(TFornecedor::PegarFornecedor(7)->ValidadeMinima(), 12);
    // Both products came in on the receipt from supplier 7. Product 1 had the supplier's old 6
    // months and moves to 12, while product 2, with its own 3, stays as it was.
    EXPECT_EQ(P->ValidadeDe(1).toInt(), 12);
    EXPECT_EQ(P->ValidadeDe(2).toInt(), 3);
    // Exactly one note is expected, filed under the window's function code and the supplier's
    // code.
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroFornecedores), 7),
              QStringList{u"Alteração do Cadastro do Fornecedor"_s});
}

TEST_F(JanelaCliente, SupplierWindowRefusesBadCodesAndAnInvalidValidity)
{
    Cadastro();
    auto* janela = Abrir<TfrmFornecedorCadastrar>();
    // "abc" is no number and "99" is a number without a supplier. Both must end in the same
    // message, with the window still idle and no name shown.
    for (const QString& codigo : {u"abc"_s, u"99"_s}) {
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
        EXPECT_TRUE(Contem(Mensagens(), u"Código do Fornecedor inválido!"_s)) << codigo.toStdString();
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
        EXPECT_TRUE(Texto(janela, u"edtFornecedor"_s).isEmpty());
    }

    Digitar(janela, u"edtCodigo"_s, u"7"_s);
    Focar(janela, u"btnPesquisar"_s);
    // Taken after the supplier has loaded, so a difference at the end can come only from the
    // refused saves.
    const QString antes = FotografiaDoBanco(Conexao());
    // A pasted text the keystroke filter never saw.
    for (const QString& texto : {u"-3"_s, u"1 2"_s, u"1.5"_s}) {
        Controle<QLineEdit>(janela, u"edtValidade"_s)->setText(texto);
        // The focus is moved away on purpose. Otherwise the check that the refused save returns it
        // to the validity field would pass without proving anything.
        Focar(janela, u"edtCodigo"_s);
        Janela().Pressionar(aSalvar);
        EXPECT_TRUE(Contem(Mensagens(), u"Validade Mínima inválida!"_s)) << texto.toStdString();
        EXPECT_EQ(Focado(janela), u"edtValidade"_s);
        // The refusal leaves the window in editing mode, which is why the loop can try the next
        // text without loading the supplier again.
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    }
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

// ---------------------------------------------------------------- "Cadastro de Clientes"

TEST_F(JanelaCliente, ClientWindowLoadsChangesTheRouteAndSaves)
{
    Cadastro();
    auto* janela = Abrir<TFrmCliente>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastro de Clientes"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroClientes));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    Digitar(janela, u"edtCodigo"_s, u"15"_s);
    // As in the supplier window, leaving the code field loads the record; the button itself is not
    // pressed.
    Focar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"4"_s);
    EXPECT_EQ(Texto(janela, u"edtNomeRota"_s), u"ROTA NORTE"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtRota"_s);

    // Typing empties the route name; leaving shows the route's name or the error.
    Digitar(janela, u"edtRota"_s, u"9"_s);
    // Checked before the focus moves, so it is the typing that empties the name and not the failed
    // lookup that follows.
    EXPECT_TRUE(Texto(janela, u"edtNomeRota"_s).isEmpty());
    Focar(janela, u"btnPesquisarRota"_s);
    EXPECT_TRUE(Contem(Mensagens(), u"Código da Rota não encontrado!"_s));
    EXPECT_TRUE(Texto(janela, u"edtNomeRota"_s).isEmpty());
    // The unknown 9 is still in the field, so the save must refuse it by itself, with a message
    // different from the one shown on leaving the field.
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Código da Rota inválido!"_s));
    EXPECT_EQ(Focado(janela), u"edtRota"_s);

    // Route 0 is no route to give a client.
    Digitar(janela, u"edtRota"_s, u"0"_s);
    Focar(janela, u"btnPesquisarRota"_s);
    // Route 0 does have a name to show, so leaving the field raises no error; the refusal comes
    // only from the save.
    EXPECT_EQ(Texto(janela, u"edtNomeRota"_s), u"SEM ROTA"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(Contem(Mensagens(), u"Código da Rota inválido!"_s));
    // After two refused saves the client still has route 4 and third place, as registered.
    EXPECT_EQ(P->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 15"_s),
              QStringList{u"4|3"_s});

    Digitar(janela, u"edtRota"_s, u"5"_s);
    Focar(janela, u"btnPesquisarRota"_s);
    EXPECT_EQ(Texto(janela, u"edtNomeRota"_s), u"ROTA SUL"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The save replaces the route and leaves the place in the route alone: 4|3 becomes 5|3.
    EXPECT_EQ(P->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 15"_s),
              QStringList{u"5|3"_s});
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroClientes), 15),
              QStringList{u"Alteração do Cadastro de Cliente"_s});
    // A successful save empties the window and returns it to idle on the first tab, ready for
    // another code.
    EXPECT_TRUE(Texto(janela, u"edtCodigo"_s).isEmpty());
    EXPECT_TRUE(Texto(janela, u"edtCliente"_s).isEmpty());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Controle<QTabWidget>(janela, u"pgcCliente"_s)->currentIndex(), 0);
}

// Clients come from the ERP, where two may bear the same name: each can be given a route.
TEST_F(JanelaCliente, ClientWindowSavesTheSecondOfTwoClientsWithTheSameName)
{
    Cadastro();
    auto* janela = Abrir<TFrmCliente>();
    // 17 comes before 16, so whichever of the two a lookup by name would find first, one of the
    // saves would hit the wrong client. Each code must reach its own row.
    for (const QString& codigo : {u"17"_s, u"16"_s}) {
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
        // Client 17 is stored with route 0 and client 16 with null, and both read 0 here.
        EXPECT_EQ(Texto(janela, u"edtRota"_s), u"0"_s);
        Digitar(janela, u"edtRota"_s, u"4"_s);
        Focar(janela, u"btnPesquisarRota"_s);
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s}) << codigo.toStdString();
    }
    EXPECT_EQ(P->Linhas(u"SELECT cdCliente, cdRota FROM tbCliente WHERE cdCliente > 15 ORDER BY cdCliente"_s),
              (QStringList{u"16|4"_s, u"17|4"_s}));

    // A code that is no number is client 0; an unknown one is refused and nothing loads.
    for (const QString& codigo : {u"x"_s, u"99"_s}) {
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
        EXPECT_TRUE(Contem(Mensagens(), u"Código do Cliente não encontrado!"_s)) << codigo.toStdString();
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    }
}

TEST_F(JanelaCliente, OrdersTabListsVolumesAndLotsExceptOfCancelledOnes)
{
    Cadastro();
    // These packets play the part of the outbound lists. AppendRow() takes values by position, so
    // each row must follow the order of the fields declared here.
    TDataPacket saidas({TFieldDef(u"NmSaidaTipo"_s, ftString), TFieldDef(u"CdSaida"_s, ftInteger),
                        TFieldDef(u"CdCarga"_s, ftInteger), TFieldDef(u"DtSaida"_s, ftDate),
                        TFieldDef(u"CdSaidaStatus"_s, ftInteger), TFieldDef(u"NmSaidaStatus"_s, ftString),
                        TFieldDef(u"nmCargaStatus"_s, ftString)});
    saidas.AppendRow({u"VENDA"_s, 501, 9, QDate(2024, 5, 2), 3, u"Separada"_s, u"Aberta"_s});
    // The cancelled order comes second, so that the first one, selected on loading, has volumes to
    // show. It also has a null load.
    saidas.AppendRow({u"VENDA"_s, 502, QVariant(), QDate(2024, 5, 1), 6, u"Cancelada"_s, u""_s});
    TDataPacket volumes({TFieldDef(u"cdVolume"_s, ftInteger), TFieldDef(u"nrVolume"_s, ftInteger),
                         TFieldDef(u"cdCaixaTipo"_s, ftInteger), TFieldDef(u"nmCaixaTipo"_s, ftString),
                         TFieldDef(u"cdCaixa"_s, ftInteger), TFieldDef(u"cdVolumeStatus"_s, ftInteger),
                         TFieldDef(u"nmVolumeStatus"_s, ftString), TFieldDef(u"qtItens"_s, ftInteger),
                         TFieldDef(u"qtSolicitada"_s, ftInteger), TFieldDef(u"qtAtendida"_s, ftInteger),
                         TFieldDef(u"Peso"_s, ftFloat)});
    volumes.AppendRow({9001, 1, 1, u"CAIXA P"_s, 77, 4, u"Conferido"_s, 1, 10, 10, 1.5});
    // Volume 9002 is cancelled inside an order that is not, which separates the rule for volumes
    // from the rule for orders.
    volumes.AppendRow({9002, 2, 1, u"CAIXA P"_s, 78, 11, u"Cancelado"_s, 1, 5, 0, 0.2});
    TDataPacket lotes({TFieldDef(u"cdProduto"_s, ftLargeint), TFieldDef(u"NmProduto"_s, ftString),
                       TFieldDef(u"NmLote"_s, ftString), TFieldDef(u"dtVencimento"_s, ftDate),
                       TFieldDef(u"qtSolicitada"_s, ftInteger), TFieldDef(u"qtAtendida"_s, ftInteger),
                       TFieldDef(u"nmEstoqueTipo"_s, ftString), TFieldDef(u"NmEndereco"_s, ftString),
                       TFieldDef(u"NmEnderecoTipo"_s, ftString)});
    lotes.AppendRow(
        {1, u"DIPIRONA"_s, u"L1"_s, QDate(2026, 1, 1), 10, 10, u"Normal"_s, u"010100001"_s, u"Picking"_s});
    // The type is written "pallet" in lower case, and the pallet mask must be chosen all the same.
    lotes.AppendRow(
        {2, u"PARACETAMOL"_s, u"L2"_s, QDate(2026, 2, 1), 5, 5, u"Normal"_s, u"010102001"_s, u"pallet"_s});
    // Collects the code given to each source, in the order of the calls, so the test can tell a
    // list that was fetched from one that was merely emptied.
    QList<int> pedidos;
    // The sources go from outer to inner: orders of a client, volumes of an order, lots of a
    // volume. They are set before the client is loaded, since loading is what calls them.
    TFrmCliente::DefinirFontesSaidas({[&](int cliente) {
                                          pedidos << cliente;
                                          return saidas;
                                      },
                                      [&](int saida) {
                                          pedidos << saida;
                                          return volumes;
                                      },
                                      [&](int volume) {
                                          pedidos << volume;
                                          return lotes;
                                      }});
    auto* janela = Abrir<TFrmCliente>();
    Digitar(janela, u"edtCodigo"_s, u"15"_s);
    Focar(janela, u"btnPesquisar"_s);
    // One load runs down the whole chain: client 15 gives the orders, the first order 501 gives
    // the volumes, and the first volume 9001 gives the lots.
    EXPECT_EQ(pedidos, (QList<int>{15, 501, 9001}));
    EXPECT_EQ(Coluna(janela->Saidas(), u"CdSaida"_s), (QStringList{u"501"_s, u"502"_s}));
    EXPECT_EQ(Coluna(janela->Volumes(), u"nrVolume"_s), (QStringList{u"1"_s, u"2"_s}));
    const TEndereco::TMascaras m = TEndereco::MascarasDoSistema();
    // The expected addresses are built with the masks of the system and not written out, so the
    // test holds for whatever masks are set up.
    EXPECT_EQ(
        Coluna(janela->Produtos(), u"EnderecoFormatado"_s),
        (QStringList{AplicarMascara(u"010100001"_s, m.Picking), AplicarMascara(u"010102001"_s, m.Pallet)}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    EXPECT_EQ(grade->LarguraDada(janela->Saidas().FieldByName(u"NmSaidaTipo"_s).Index()), 130);
    EXPECT_EQ(grade->model()->headerData(janela->Saidas().FieldByName(u"DtSaida"_s).Index(), Qt::Horizontal),
              u"Dt.Saída"_s);
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgProdutos"_s)
                  ->LarguraDada(janela->Produtos().FieldByName(u"cdProduto"_s).Index()),
              50);
    TDBGrid::TCorCelula cor;
    // The drawing handler is called directly with row, column and colour. Row 1 is the cancelled
    // order 502.
    grade->AoDesenhar()(1, 0, cor);
    EXPECT_EQ(cor.Fundo, TFrmCliente::CorCancelado);
    // The same variable is passed again, still holding the cancelled colour, so white proves the
    // handler sets the background of ordinary rows too.
    grade->AoDesenhar()(0, 0, cor);
    EXPECT_EQ(cor.Fundo, QColor(Qt::white));

    // A cancelled volume shows no lots; a cancelled order neither volumes nor lots.
    const_cast<TClientDataSet&>(janela->Volumes()).Locate(u"cdVolume"_s, 9002);
    EXPECT_TRUE(Coluna(janela->Produtos(), u"NmLote"_s).isEmpty());
    const_cast<TClientDataSet&>(janela->Saidas()).Locate(u"CdSaida"_s, 502);
    EXPECT_TRUE(Coluna(janela->Volumes(), u"nrVolume"_s).isEmpty());
    EXPECT_TRUE(Coluna(janela->Produtos(), u"NmLote"_s).isEmpty());
    // No new code was asked for, so the lists of cancelled rows are emptied without calling the
    // sources. The check precedes the return to order 501, which may call them again.
    EXPECT_EQ(pedidos, (QList<int>{15, 501, 9001}));
    const_cast<TClientDataSet&>(janela->Saidas()).Locate(u"CdSaida"_s, 501);
    EXPECT_EQ(Coluna(janela->Volumes(), u"nrVolume"_s), (QStringList{u"1"_s, u"2"_s}));
}

// Without the outbound lists (the outbound subsystem hands them over when it registers),
// the tab stays empty.
TEST_F(JanelaCliente, OrdersTabIsEmptyWithoutTheOutboundLists)
{
    // Set before the window opens, so the load below finds no source to call.
    TFrmCliente::DefinirFontesSaidas({});
    Cadastro();
    auto* janela = Abrir<TFrmCliente>();
    Digitar(janela, u"edtCodigo"_s, u"15"_s);
    Focar(janela, u"btnPesquisar"_s);
    // The data sets must be closed and not just empty, a difference Coluna() would hide.
    EXPECT_FALSE(janela->Saidas().Active());
    EXPECT_FALSE(janela->Volumes().Active());
    EXPECT_FALSE(janela->Produtos().Active());
}

// ---------------------------------------------------------------- search dialogs and menu

TEST_F(JanelaCliente, SupplierClientAndRouteSearchDialogs)
{
    Cadastro();
    // Holds what was seen while a dialog was up, because the dialog is already closed when the
    // assertions run.
    struct TVisto
    {
        QString titulo, item, total;
        QStringList colunas;
    };
    // Runs inside the open dialog: notes the title and the selected criterion, searches, notes the
    // total and the columns, then accepts so that the caller can go on.
    const auto olhar = [](QWidget* modal, const QString& texto, TVisto& visto) {
        visto.titulo = modal->windowTitle();
        visto.item = Texto(modal, u"cbbPesquisar"_s);
        Digitar(modal, u"edtPesquisar"_s, texto);
        Clicar(modal, u"btnPesquisar"_s);
        visto.total = Texto(modal, u"lblTotal"_s);
        auto* grade = Controle<TDBGrid>(modal, u"dbgPesquisar"_s);
        for (int i = 0; i < grade->horizontalHeader()->count(); ++i) {
            // Goes through the columns in screen order and leaves out hidden ones, so the list
            // reads as the user sees it from left to right.
            const int logico = grade->horizontalHeader()->logicalIndex(i);
            if (!grade->isColumnHidden(logico))
                visto.colunas << grade->model()->headerData(logico, Qt::Horizontal).toString();
        }
        static_cast<QDialog*>(modal)->accept();
    };

    TVisto fornecedor;
    Abrir<TfrmFornecedorCadastrar>();
    // The handler must be in place before the button is pressed, since the press does not return
    // until the dialog closes. The lower-case "panph" has to find PANPHARMA.
    AoAbrirModal([&](QWidget* modal) { olhar(modal, u"panph"_s, fornecedor); });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(fornecedor.titulo, u"Pesquisar Fornecedor"_s);
    EXPECT_EQ(fornecedor.item, u"Nome"_s);
    EXPECT_EQ(fornecedor.total, u"Total de registros: 1"_s);
    EXPECT_EQ(fornecedor.colunas, (QStringList{u"Código"_s, u"Fornecedor"_s}));

    TVisto cliente;
    QString digitado;
    auto* janela = Abrir<TFrmCliente>();
    AoAbrirModal([&](QWidget* modal) {
        // This first text only shows that the field turns letters into capitals; olhar() then
        // types its own over it.
        Digitar(modal, u"edtPesquisar"_s, u"farm"_s);
        digitado = Texto(modal, u"edtPesquisar"_s);
        olhar(modal, u"central"_s, cliente);
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(digitado, u"FARM"_s);
    EXPECT_EQ(cliente.titulo, u"Pesquisar Clientes"_s);
    EXPECT_EQ(cliente.total, u"Total de registros: 1"_s);
    EXPECT_EQ(cliente.colunas, (QStringList{u"Código"_s, u"Cliente"_s}));
    // Accepting the dialog loads the client found, without a code having been typed in the window.
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"FARMÁCIA CENTRAL"_s);

    TVisto rota;
    AoAbrirModal([&](QWidget* modal) { olhar(modal, u"sul"_s, rota); });
    // Here the button is really clicked, which opens the route dialog. Elsewhere it just receives
    // the focus so that the route field is left.
    Clicar(janela, u"btnPesquisarRota"_s);
    EXPECT_EQ(rota.titulo, u"Pesquisar Rotas"_s);
    EXPECT_EQ(rota.colunas, (QStringList{u"Código"_s, u"Rota"_s, u"Status"_s}));
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"5"_s);
    EXPECT_EQ(Texto(janela, u"edtNomeRota"_s), u"ROTA SUL"_s);
}

TEST_F(JanelaCliente, ManufacturerSearchDialog)
{
    P->Executar(
        u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (5, 'EMS'), (6, 'EUROFARMA')"_s);
    // The dialog is used without being run as a modal, so the test can drive it directly and needs
    // no handler.
    TfrmFabricantePesquisar dialogo;
    EXPECT_EQ(dialogo.windowTitle(), u"Pesquisar Fabricante"_s);
    EXPECT_EQ(Texto(&dialogo, u"cbbPesquisar"_s), u"Nome"_s);
    Digitar(&dialogo, u"edtPesquisar"_s, u"euro"_s);
    Clicar(&dialogo, u"btnPesquisar"_s);
    EXPECT_EQ(dialogo.cdsPesquisar.RecordCount(), 1);
    // The code is that of the current record, here the single match EUROFARMA, without accepting
    // the dialog.
    EXPECT_EQ(dialogo.Codigo(), 6);
    EXPECT_EQ(dialogo.cdsPesquisar.FieldByName(u"nmFabricante"_s).DisplayLabel(), u"Fabricante"_s);
}

TEST_F(JanelaCliente, SupplierAndClientMenuItemsAreEnabled)
{
    // The windows are registered before the main form is built, so its menu items find them.
    RegistrarCadastros();
    TRespostas respostas;
    TfrmPrincipal frm;
    const QStringList caminhos[] = {{u"Cadastros"_s, u"Entrada"_s, u"Fornecedor"_s},
                                    {u"Cadastros"_s, u"Saída"_s, u"Clientes"_s}};
    for (const QStringList& caminho : caminhos) {
        QAction* acao = frm.ItemDoMenu(caminho);
        // A wrong path gives a null item, so the test stops here before using it.
        ASSERT_NE(acao, nullptr) << caminho.join(u'|').toStdString();
        EXPECT_TRUE(acao->isEnabled()) << caminho.join(u'|').toStdString();
    }
}
