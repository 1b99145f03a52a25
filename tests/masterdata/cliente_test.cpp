// Suppliers (the minimum shelf-life cascade), manufacturers, clients (hidden client data and
// the route save) and the route lookup, on both backends.
#include "apoio_cliente.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTFornecedor.h"
#include "masterdata/uTRota.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Exercises the supplier, manufacturer, client and route classes against a test database. The
// fixture writes rows straight into the tables through P, the class under test looks them up,
// searches or saves, and the result is read back through the class or by plain SQL. That way a
// save is not judged only by the code that made it. The save tests also compare audit notes, and
// the all-or-nothing tests repeat a save under injected errors and lost connections.
class Parceiro : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base comes first because Conexao() supplies the connection that P is built on.
        BancoComModulos::SetUp();
        P = std::make_unique<Parceiros>(Conexao());
    }
    void TearDown() override
    {
        // P keeps its own copies of the connection, so it goes before the base takes the database
        // down.
        P.reset();
        BancoComModulos::TearDown();
    }

    // Supplier 7 at 6 months, supplier 8 at 2, and the products of the cascade table:
    // received from 7: 1 (6), 2 (NULL), 3 (3), 6 (6, also received from 8);
    // received from 8 only: 4 (6); never received: 5 (NULL).
    void Cascata()
    {
        P->Fornecedor(7, u"DISTRIBUIDORA 7"_s, 6);
        P->Fornecedor(8, u"DISTRIBUIDORA 8"_s, 2);
        // Address 0 stores no picking address. No minimum is set in this loop, so products 2 and
        // 5, skipped by the updates below, stay NULL.
        for (qint64 p = 1; p <= 6; ++p)
            P->Produto(p, u"PRODUTO "_s + QString::number(p), 0);
        P->Validade(1, 6);
        P->Validade(3, 3);
        P->Validade(4, 6);
        P->Validade(6, 6);
        // Receipts alone tie a product to a supplier. Product 6 is in receipt 71 of supplier 7 and
        // in receipt 80 of supplier 8, so a change at either one concerns it.
        P->Entrada(70, 7, {1, 2});
        P->Entrada(71, 7, {3, 6});
        P->Entrada(80, 8, {4, 6});
    }

    // Loads the stored supplier and changes the months in memory only; nothing reaches the
    // database until the caller runs Salvar.
    static std::unique_ptr<TFornecedor> ComValidade(int codigo, int meses)
    {
        std::unique_ptr<TFornecedor> f = TFornecedor::PegarFornecedor(codigo);
        f->setValidadeMinima(meses);
        return f;
    }

    std::unique_ptr<Parceiros> P;
};
} // namespace

// ---------------------------------------------------------------- suppliers

TEST_F(Parceiro, SupplierValidityCascadesToTheProductsReceivedThatHeldTheOldValueOrNone)
{
    Cascata();
    THistorico h = HistoricoDeTeste(Funcao::CadastroFornecedores);
    ComValidade(7, 12)->Salvar(h);

    EXPECT_EQ(TFornecedor::PegarFornecedor(7)->ValidadeMinima(), 12);
    const struct
    {
        qint64 produto;
        QVariant esperado;
        const char* porque;
    } casos[] = {
        {1, 12, "received, held the supplier's 6"},
        {2, 12, "received, held none"},
        {3, 3, "received, a value of its own"},
        {6, 12, "received from both suppliers, held 6"},
        {4, 6, "held 6 but never received from this supplier"},
        {5, QVariant(), "never received"},
    };
    // NULL is compared first, since toInt() turns a NULL into 0 and would hide the difference
    // between no value and zero.
    for (const auto& c : casos) {
        const QVariant valor = P->ValidadeDe(c.produto);
        EXPECT_EQ(valor.isNull(), c.esperado.isNull()) << c.porque;
        if (!c.esperado.isNull()) {
            EXPECT_EQ(valor.toInt(), c.esperado.toInt()) << c.porque;
        }
    }
    // One note is expected for the supplier, although three products changed with it.
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroFornecedores), 7),
              QStringList{u"Alteração do Cadastro do Fornecedor"_s});
    // Supplier 8 keeps its 2 months even though product 6, which it also delivered, moved to 12.
    EXPECT_EQ(TFornecedor::PegarFornecedor(8)->ValidadeMinima(), 2);
}

// A supplier without a value: only the products received from it without one follow.
TEST_F(Parceiro, SupplierWithoutValidityCascadesOnlyToProductsWithoutOne)
{
    P->Fornecedor(9, u"SEM VALIDADE"_s, QVariant());
    P->Produto(1, u"A"_s, 0);
    P->Produto(2, u"B"_s, 0);
    // A stored 0 is a value, not an absence: product 1 goes from NULL to 4, while product 2 must
    // keep its 0.
    P->Validade(2, 0);
    P->Entrada(90, 9, {1, 2});
    THistorico h = HistoricoDeTeste(Funcao::CadastroFornecedores);
    ComValidade(9, 4)->Salvar(h);
    EXPECT_EQ(P->ValidadeDe(1).toInt(), 4);
    EXPECT_EQ(P->ValidadeDe(2).toInt(), 0);
}

TEST_F(Parceiro, SupplierSaveIsAllOrNothing)
{
    Cascata();
    int volta = 0;
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            THistorico h = HistoricoDeTeste(Funcao::CadastroFornecedores);
            // The counter gives every run a new value (13, 14 and so on), so no run asks for
            // months already stored by an earlier one.
            ComValidade(7, 12 + ++volta)->Salvar(h);
        });
        // A lower bound lets the save gain commands without breaking the test, but not drop below
        // four.
        EXPECT_GE(comandos, 4);
    }
}

TEST_F(Parceiro, SupplierLookupAndSearch)
{
    P->Fornecedor(7, u"DISTRIBUIDORA 100% SAÚDE"_s, 6);
    P->Fornecedor(8, u"DISTRIBUIDORA 1000 SAUDE"_s, QVariant());
    P->Fornecedor(17, u"PANPHARMA"_s, 3);

    std::unique_ptr<TFornecedor> f = TFornecedor::PegarFornecedor(8);
    EXPECT_EQ(f->Nome(), u"DISTRIBUIDORA 1000 SAUDE"_s);
    // A NULL minimum reads as 0 through the class.
    EXPECT_EQ(f->ValidadeMinima(), 0);
    EXPECT_EQ(Erro([] { TFornecedor::PegarFornecedor(99); }), u"Código do Fornecedor inválido!"_s);

    // Codes sort as numbers (7, 8, 17; as text 17 would lead) and match whole, so "7" does not
    // find 17. Typed wildcards are plain characters: as patterns, "100%" would also find "1000",
    // "_" would find every name and "1%" would find 17.
    const struct
    {
        QString codigo;
        QString nome;
        QStringList esperados;
    } casos[] = {
        {{}, {}, {u"7"_s, u"8"_s, u"17"_s}},
        {{}, u"distribuidora"_s, {u"7"_s, u"8"_s}},
        {{}, u"100%"_s, {u"7"_s}},
        {{}, u"_"_s, {}},
        {u"7"_s, {}, {u"7"_s}},
        {u"1%"_s, {}, {}},
    };
    for (const auto& c : casos) {
        const TDataPacket linhas = TFornecedor::Pesquisar(c.codigo, c.nome);
        QStringList codigos;
        for (int i = 0; i < linhas.RecordCount(); ++i)
            codigos << linhas.AsString(i, u"cdFornecedor"_s);
        EXPECT_EQ(codigos, c.esperados) << c.codigo.toStdString() << " / " << c.nome.toStdString();
    }
}

// ---------------------------------------------------------------- manufacturers

TEST_F(Parceiro, ManufacturerLookupRefusesNonIntegersAndUnknownCodes)
{
    P->Executar(
        u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (5, 'EMS'), (6, 'EMS_SIGMA')"_s);
    EXPECT_EQ(TFabricante::PegarFabricante(u" 5 "_s)->Nome(), u"EMS"_s);
    // Text that is no integer, or is too big for a 32-bit one like 99999999999, gets the "invalid"
    // message. Only a well-formed code without a row, such as 7, gets "not found".
    const struct
    {
        QString texto;
        QString mensagem;
    } casos[] = {
        {u"abc"_s, u"Código do Fabricante inválido!"_s},
        {u"5.0"_s, u"Código do Fabricante inválido!"_s},
        {u""_s, u"Código do Fabricante inválido!"_s},
        {u"99999999999"_s, u"Código do Fabricante inválido!"_s},
        {u"7"_s, u"Fabricante não encontrado!"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro([&] { TFabricante::PegarFabricante(c.texto); }), c.mensagem) << c.texto.toStdString();

    EXPECT_EQ(TFabricante::Pesquisar(u"ems"_s).RecordCount(), 2);
    EXPECT_EQ(TFabricante::Pesquisar(u"S_S"_s).RecordCount(), 1);
    // As a wildcard "%" would return both rows; taken literally it matches neither name.
    EXPECT_EQ(TFabricante::Pesquisar(u"%"_s).RecordCount(), 0);
}

// ---------------------------------------------------------------- clients

TEST_F(Parceiro, ClientLookupByCodeHiddenCodeAndName)
{
    P->Rota(4, u"ROTA NORTE"_s);
    P->Cliente(15, u"FARMÁCIA CENTRAL"_s, 4, 2);
    P->Cliente(16, u"DROGARIA SEM ROTA"_s, QVariant());

    std::unique_ptr<TCliente> c = TCliente::PegarCliente(15);
    EXPECT_EQ(c->Codigo(), 15);
    EXPECT_EQ(c->Nome(), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(c->CodigoRota(), 4);
    EXPECT_EQ(c->Rota()->Nome(), u"ROTA NORTE"_s);

    // A negative code finds the client of the positive one but hides who it is: the code reads 0
    // and the name is a fixed text, while the route stays readable.
    std::unique_ptr<TCliente> oculto = TCliente::PegarCliente(-15);
    EXPECT_EQ(oculto->Codigo(), 0);
    EXPECT_EQ(oculto->Nome(), u"DADOS DO CLIENTE OCULTOS"_s);
    EXPECT_EQ(oculto->CodigoRota(), 4);

    // A NULL route reads as route 0, the system's own row.
    std::unique_ptr<TCliente> semRota = TCliente::PegarCliente(16);
    EXPECT_EQ(semRota->CodigoRota(), 0);
    EXPECT_EQ(semRota->Rota()->Nome(), u"SEM ROTA"_s);

    // The smallest int has no positive counterpart, so it must be refused like any unknown code
    // rather than negated.
    for (const int codigo : {99, -99, std::numeric_limits<int>::min()})
        EXPECT_EQ(Erro([&] { TCliente::PegarCliente(codigo); }), u"Código do Cliente não encontrado!"_s)
            << codigo;

    EXPECT_EQ(TCliente::PegarNomeCliente(u"FARMÁCIA CENTRAL"_s)->Codigo(), 15);
    EXPECT_EQ(Erro([] { TCliente::PegarNomeCliente(u"  "_s); }),
              u"Nome inválido para pesquisa no Banco de Dados!"_s);
    // Lookup by name needs the whole name; a leading part of it is not enough.
    EXPECT_EQ(Erro([] { TCliente::PegarNomeCliente(u"FARMÁCIA"_s); }), u"Nome do Cliente não encontrado!"_s);
    EXPECT_EQ(TCliente::GetNome(16), u"DROGARIA SEM ROTA"_s);
    // GetNome answers an unknown code with an empty text, where PegarCliente raises an error.
    EXPECT_TRUE(TCliente::GetNome(99).isEmpty());
}

TEST_F(Parceiro, ClientSearchMatchesTypedTextLiterally)
{
    P->Cliente(1, u"FARMÁCIA 50% DESCONTO"_s, 0);
    P->Cliente(2, u"FARMÁCIA 500 DESCONTO"_s, QVariant());
    P->Cliente(12, u"DROGARIA"_s, 0);
    // Results come by name, so DROGARIA (12) leads. Code "1" must not find 12, nor may "1_" find
    // it as a pattern.
    const struct
    {
        QString codigo;
        QString nome;
        QStringList esperados;
    } casos[] = {
        {{}, {}, {u"12"_s, u"1"_s, u"2"_s}},
        {{}, u"50%"_s, {u"1"_s}},
        {{}, u"farm"_s, {u"1"_s, u"2"_s}},
        {u"1"_s, {}, {u"1"_s}},
        {u"1_"_s, {}, {}},
    };
    for (const auto& c : casos) {
        const TDataPacket linhas = TCliente::Pesquisar(c.codigo, c.nome);
        QStringList codigos;
        for (int i = 0; i < linhas.RecordCount(); ++i)
            codigos << linhas.AsString(i, u"cdCliente"_s);
        EXPECT_EQ(codigos, c.esperados) << c.codigo.toStdString() << " / " << c.nome.toStdString();
    }
    EXPECT_EQ(TCliente::Pesquisar({}, u"500"_s).AsInteger(0, u"cdRota"_s), 0);
}

// The save writes the route alone: the place in the route and the name stay, and two
// clients with the same name can both be saved.
TEST_F(Parceiro, ClientSaveWritesOnlyTheRoute)
{
    P->Rota(4, u"ROTA NORTE"_s);
    P->Rota(5, u"ROTA SUL"_s);
    P->Cliente(15, u"FARMÁCIA CENTRAL"_s, 4, 2);
    P->Cliente(16, u"FARMÁCIA CENTRAL"_s, QVariant(), 0);

    std::unique_ptr<TCliente> c = TCliente::PegarCliente(16);
    // The new name lives only in the object; the rows read back below still hold the old one.
    c->setNome(u"OUTRO NOME"_s);
    c->setRota(TRota::PegarRota(5));
    EXPECT_EQ(c->CodigoRota(), 5);
    THistorico h = HistoricoDeTeste(Funcao::CadastroClientes);
    c->Salvar(h);

    EXPECT_EQ(
        P->Linhas(u"SELECT cdCliente, nmCliente, cdRota, OrdemRota FROM tbCliente ORDER BY cdCliente"_s),
        (QStringList{u"15|FARMÁCIA CENTRAL|4|2"_s, u"16|FARMÁCIA CENTRAL|5|0"_s}));
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroClientes), 16),
              QStringList{u"Alteração do Cadastro de Cliente"_s});

    // Cleared, the route is written as 0.
    std::unique_ptr<TCliente> d = TCliente::PegarCliente(15);
    // Only the route is cleared: client 15 keeps its place 2.
    d->setRota(nullptr);
    EXPECT_EQ(d->CodigoRota(), 0);
    THistorico h2 = HistoricoDeTeste(Funcao::CadastroClientes);
    d->Salvar(h2);
    EXPECT_EQ(P->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 15"_s),
              QStringList{u"0|2"_s});
}

TEST_F(Parceiro, ClientSaveRefusesAnUnknownRouteOrClientAndIsAllOrNothing)
{
    P->Rota(4, u"ROTA NORTE"_s);
    P->Rota(5, u"ROTA SUL"_s);
    P->Cliente(15, u"FARMÁCIA CENTRAL"_s, 4, 2);
    const QString antes = FotografiaDoBanco(Conexao());

    std::unique_ptr<TCliente> c = TCliente::PegarCliente(15);
    // Route 77 exists only in memory, so setRota accepts it and the refusal has to come from
    // Salvar.
    auto rota = std::make_unique<TRota>();
    rota->setCodigo(77);
    c->setRota(std::move(rota));
    THistorico h = HistoricoDeTeste(Funcao::CadastroClientes);
    EXPECT_THROW(c->Salvar(h), Exception);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    // Route 5 is real here, so the missing client 99 is the only reason left to refuse.
    auto sumido = std::make_unique<TCliente>();
    sumido->setCodigo(99);
    sumido->setRota(TRota::PegarRota(5));
    EXPECT_EQ(Erro([&] { sumido->Salvar(h); }), u"Código do Cliente não encontrado!"_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    int volta = 0;
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            std::unique_ptr<TCliente> cliente = TCliente::PegarCliente(15);
            // Odd runs pick route 5 and even runs route 4, so successive runs ask for different
            // routes. The client is loaded anew each time, leaving nothing over from a failed run.
            cliente->setRota(TRota::PegarRota(++volta % 2 == 0 ? 4 : 5));
            THistorico hh = HistoricoDeTeste(Funcao::CadastroClientes);
            cliente->Salvar(hh);
        });
        EXPECT_GE(comandos, 3);
    }
}

// ---------------------------------------------------------------- routes

TEST_F(Parceiro, RouteLookupAndSearch)
{
    P->Rota(4, u"ROTA NORTE"_s);
    P->Rota(5, u"ROTA_SUL"_s, 2);
    std::unique_ptr<TRota> r = TRota::PegarRota(5);
    EXPECT_EQ(r->Codigo(), 5);
    EXPECT_EQ(r->CodigoAnterior(), 5);
    EXPECT_EQ(r->Nome(), u"ROTA_SUL"_s);
    EXPECT_EQ(r->Status().Codigo(), CodigoDe(StatusAtivo::Inativo));
    EXPECT_EQ(r->Status().Nome(), u"Rota Inativa"_s);
    // Rota() stores box type 0 and leaves the driver and truck columns out; all three read as 0.
    EXPECT_EQ(r->CodigoTipoCaixa(), 0);
    EXPECT_EQ(r->CodigoMotorista(), 0);
    EXPECT_EQ(r->CodigoCaminhao(), 0);
    // No test row creates route 0; it is already in the database.
    EXPECT_EQ(TRota::PegarRota(0)->Nome(), u"SEM ROTA"_s);
    EXPECT_EQ(Erro([] { TRota::PegarRota(6); }), u"Código da Rota não encontrado!"_s);

    const TRota nova;
    EXPECT_EQ(nova.Codigo(), 0);
    EXPECT_EQ(nova.CodigoAnterior(), 0);
    // A route not yet saved has box type -1, which sets it apart from one stored with 0.
    EXPECT_EQ(nova.CodigoTipoCaixa(), -1);

    // The count of 3 includes "SEM ROTA" besides the two rows above. The next search finds only
    // "ROTA_SUL", as "_" is matched literally.
    EXPECT_EQ(TRota::Pesquisar({}, u"rota"_s, {}).RecordCount(), 3);
    EXPECT_EQ(TRota::Pesquisar({}, u"_"_s, {}).RecordCount(), 1);
    EXPECT_EQ(TRota::Pesquisar({}, {}, u"2"_s).AsString(0, u"nmRotaStatus"_s), u"Rota Inativa"_s);
    EXPECT_EQ(TRota::Pesquisar(u"4"_s, {}, {}).AsString(0, u"nmRota"_s), u"ROTA NORTE"_s);
}
