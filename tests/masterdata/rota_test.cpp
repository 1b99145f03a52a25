// Routes: the save (new number, renumbering with its audit rows, the client sequence), the
// validations with their field codes, the delete, and the sequence a route window edits, on
// both backends.
#include "apoio_transporte.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uFuncao.h"
#include "masterdata/uRecusaRota.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTCaixaTipo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusCarga.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The function number the audit rows are filed under. The same value goes into the history object
// handed to the saves and into the queries that read the notes back, so a note written under
// another function would not be found.
constexpr int FuncaoRota = CodigoDe(Funcao::CadastroRotas);

// Fixture with one usable box type, driver and truck under code 1 and an inactive one of each
// under code 2. Tests write starting rows through T, act through TRota and mostly check the
// outcome with SQL, so a value that TRota merely kept in memory would not pass.
class Rota : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base goes first because Conexao() is used on the next line. Frota() then has to
        // precede the second driver and truck, which belong to carrier 1.
        BancoComModulos::SetUp();
        T = std::make_unique<Transporte>(Conexao());
        T->Frota();
        T->TipoCaixa(1, u"CAIXA AZUL"_s);
        T->TipoCaixa(2, u"CAIXA VELHA"_s, 2);
        T->Motorista(2, u"INATIVO"_s, 1, 2);
        T->Caminhao(2, u"TRUCK PARADO"_s, u"OLD-0002"_s, 1, 2);
    }
    void TearDown() override
    {
        // T was built on the base's connection, so it is released before the base tears that down.
        T.reset();
        BancoComModulos::TearDown();
    }

    // Turns a refusal into its message; an empty result means the action went through. campo
    // receives the exception's help context, which carries the code of the refused field, and
    // keeps its old value when nothing is thrown. Other exception types are not caught and fail
    // the test.
    static QString Erro(const std::function<void()>& acao, int* campo = nullptr)
    {
        try {
            acao();
        } catch (const Exception& e) {
            if (campo)
                *campo = e.HelpContext();
            return e.Message();
        }
        return {};
    }

    // Builds the client list in the form Salvar takes. {{2, 1}, {1, 2}} puts client 2 at place 1
    // and client 1 at place 2. The list is the whole content of the route: a client it leaves out
    // loses the route on saving.
    static TDataPacket Clientes(const QList<std::pair<int, int>>& linhas)
    {
        TDataPacket p({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}});
        for (const auto& [cliente, ordem] : linhas)
            p.AppendRow({cliente, ordem});
        return p;
    }

    // The route has no number yet; the tests read 0 from Codigo() until a save succeeds. The box
    // type, driver and truck are not set here because they travel as arguments of Salvar.
    static std::unique_ptr<TRota> NovaRota(const QString& nome, int status = 1)
    {
        auto r = std::make_unique<TRota>();
        r->setNome(nome);
        r->setStatus(std::make_unique<TRotaStatus>(status, QString()));
        return r;
    }

    // Gives one "client|place" text per client in order of place, so "2|1" is client 2 at place 1.
    QStringList SequenciaDe(int rota) const
    {
        return T->Linhas(u"SELECT cdCliente, OrdemRota FROM tbCliente WHERE cdRota = :r ORDER BY OrdemRota"_s,
                         {rota});
    }

    std::unique_ptr<Transporte> T;
};

// Clients 10, 20, 30 and so on at places 1 to n; Sequencia(3) reads "10@1 20@2 30@3", and 0 gives
// an empty list. Codes ten times the place keep the two from being mistaken for one another in a
// result.
QList<TRota::TClienteRota> Sequencia(int n)
{
    QList<TRota::TClienteRota> lista;
    for (int i = 1; i <= n; ++i)
        lista.append({i * 10, QString(u'C') + QString::number(i), i});
    return lista;
}

// Writes the entries in list order without sorting, so a comparison checks two things at once:
// where a client stands in the list and which place number it carries.
QString Texto(const QList<TRota::TClienteRota>& lista)
{
    QStringList partes;
    for (const TRota::TClienteRota& c : lista)
        partes << QString::number(c.Codigo) + u'@' + QString::number(c.Ordem);
    return partes.join(u' ');
}
} // namespace

TEST_F(Rota, NewRouteTakesTheNextNumberWhateverWasTypedAndPlacesItsClients)
{
    T->Cliente(1, u"MERCADO A"_s, 0);
    T->Cliente(2, u"MERCADO B"_s, 0);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    std::unique_ptr<TRota> r = NovaRota(u"ROTA NORTE"_s);
    r->setCodigo(0);
    // Client 2 is given the first place on purpose: a save that numbered clients by code would
    // produce "1|1", "2|2" and fail the check on the sequence.
    r->Salvar(1, 1, 1, Clientes({{2, 1}, {1, 2}}), h);
    // Route 0 is the only row before: the new route is 1.
    EXPECT_EQ(r->Codigo(), 1);
    // Once saved, the previous number has caught up with the current one. When a save is refused
    // it stays behind: in the test of a number in use, it is still 5 after 6 was asked for.
    EXPECT_EQ(r->CodigoAnterior(), 1);
    EXPECT_EQ(SequenciaDe(1), (QStringList{u"2|1"_s, u"1|2"_s}));
    EXPECT_EQ(T->NotasDe(FuncaoRota, 1), QStringList{u"Cadastro de nova Rota: ROTA NORTE"_s});
    EXPECT_EQ(TRota::GetNome(1), u"ROTA NORTE"_s);
    // An unknown number yields an empty name here, while Excluir with an unknown number raises an
    // error.
    EXPECT_EQ(TRota::GetNome(99), QString());

    std::unique_ptr<TRota> lida = TRota::PegarRota(1);
    const TDataPacket clientes = lida->ListarClientes();
    ASSERT_EQ(clientes.RecordCount(), 2);
    // Client 2 holds place 1, so the rows come in the order of the route and not by client code or
    // name.
    EXPECT_EQ(clientes.AsString(0, u"nmCliente"_s), u"MERCADO B"_s);
    EXPECT_EQ(lida->TipoCaixa()->Nome(), u"CAIXA AZUL"_s);
    EXPECT_EQ(lida->Motorista()->Nome(), u"JOAO"_s);
    EXPECT_EQ(lida->Caminhao()->Placa(), u"ABC-1234"_s);

    // A second new route with a typed number still takes the largest plus one.
    std::unique_ptr<TRota> outra = NovaRota(u"ROTA SUL"_s);
    outra->setCodigo(7);
    outra->Salvar(1, 1, 1, Clientes({}), h);
    EXPECT_EQ(outra->Codigo(), 2);
}

TEST_F(Rota, ValidationsCarryTheFieldCodeOfTheirList)
{
    // One save per case. Code 1 is usable, 2 is inactive and 9 does not exist, for box type,
    // driver and truck alike. An empty Mensagem means the save must succeed, and Campo is then
    // ignored.
    struct Caso
    {
        const char* Nome;
        StatusAtivo Status;
        int Tipo, Motorista, Caminhao;
        QString Mensagem;
        RecusaRota Campo;
    };
    // The first six cases spoil one choice of an active route. The last two show the rule for an
    // inactive route: inactive defaults are accepted, but a driver that does not exist is still
    // refused. Existence is therefore checked whatever the status, activity just for an active
    // route.
    const QList<Caso> casos = {
        {"unknown box type", StatusAtivo::Ativo, 9, 1, 1,
         u"Tipo de Caixa não encontrado!\rO Tipo de Caixa selecionado não existe ou foi excluído. Selecione "
         u"outro "
         u"Tipo de Caixa para continuar o cadastro."_s,
         RecusaRota::TipoCaixa},
        {"inactive box type", StatusAtivo::Ativo, 2, 1, 1,
         u"Tipo de Caixa inválido!\rO Tipo de Caixa selecionado foi inativado. Selecione outro Tipo de Caixa "
         u"para "
         u"continuar o cadastro."_s,
         RecusaRota::TipoCaixa},
        {"unknown driver", StatusAtivo::Ativo, 1, 9, 1,
         u"Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. Selecione outro "
         u"Motorista "
         u"para continuar o cadastro."_s,
         RecusaRota::Motorista},
        {"inactive driver", StatusAtivo::Ativo, 1, 2, 1,
         u"Motorista inválido!\rO Motorista selecionado foi inativado. Selecione outro Motorista para "
         u"continuar o "
         u"cadastro."_s,
         RecusaRota::Motorista},
        {"unknown truck", StatusAtivo::Ativo, 1, 1, 9,
         u"Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. Selecione outro "
         u"Caminhão para "
         u"continuar o cadastro."_s,
         RecusaRota::Caminhao},
        {"inactive truck", StatusAtivo::Ativo, 1, 1, 2,
         u"Caminhão inválido!\rO Caminhão selecionado foi inativado. Selecione outro Caminhão para continuar "
         u"o "
         u"cadastro."_s,
         RecusaRota::Caminhao},
        {"inactive route with inactive defaults", StatusAtivo::Inativo, 2, 2, 2, {}, {}},
        {"unknown driver on an inactive route", StatusAtivo::Inativo, 1, 9, 1,
         u"Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. Selecione outro "
         u"Motorista "
         u"para continuar o cadastro."_s,
         RecusaRota::Motorista},
    };
    THistorico h = HistoricoDeTeste(FuncaoRota);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The accepted case leaves a route behind. Without this delete the case after it would
        // count two rows in tbRota where it expects route 0 alone.
        T->Executar(u"DELETE FROM tbRota WHERE cdRota <> 0"_s);
        std::unique_ptr<TRota> r = NovaRota(u"ROTA"_s, CodigoDe(caso.Status));
        int campo = -1;
        EXPECT_EQ(Erro([&] { r->Salvar(caso.Tipo, caso.Motorista, caso.Caminhao, Clientes({}), h); }, &campo),
                  caso.Mensagem);
        if (!caso.Mensagem.isEmpty()) {
            EXPECT_EQ(campo, CodigoDe(caso.Campo));
            EXPECT_EQ(r->Codigo(), 0);
            EXPECT_EQ(T->Contar(u"tbRota"_s), 1);
        }
    }
}

// Route 5 becomes 8. The load must follow, the listed client 2 moves from place 2 to place 1, and
// client 1, left out of the list, must end with no route. The audit trail is split over both
// numbers so the change can be found from either one.
TEST_F(Rota, RenumberingCarriesLoadsAndClientsAndWritesFourAuditRowsInOrder)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->Cliente(1, u"MERCADO A"_s, 5, 1);
    T->Cliente(2, u"MERCADO B"_s, 5, 2);
    T->Carga(1, CodigoDe(StatusCarga::Entregue), 5, 1, 1);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    std::unique_ptr<TRota> r = TRota::PegarRota(5);
    r->setCodigo(8);
    r->Salvar(1, 1, 1, Clientes({{2, 1}}), h);
    EXPECT_EQ(r->Codigo(), 8);
    EXPECT_EQ(T->Valor(u"SELECT cdRota FROM tbCarga WHERE cdCarga = 1"_s).toInt(), 8);
    EXPECT_EQ(SequenciaDe(8), QStringList{u"2|1"_s});
    // A client without a route is stored as route 0, place 0, not as null.
    EXPECT_EQ(T->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente WHERE cdCliente = 1"_s),
              QStringList{u"0|0"_s});
    // Route 0 and route 8: the row numbered 5 is gone, not kept beside the new one.
    EXPECT_EQ(T->Contar(u"tbRota"_s), 2);
    // The notes are read across records and by cdHistorico because their order is part of the
    // check: both rows of the new number 8 come before those of the old number 5.
    EXPECT_EQ(
        T->Linhas(
            u"SELECT cdRegistro, Observacao FROM tbHistorico WHERE cdFuncao = %1 ORDER BY cdHistorico"_s.arg(
                CodigoDe(Funcao::CadastroRotas))),
        (QStringList{u"8|Alteração do Cadastro da Rota: ROTA LESTE"_s, u"8|Código anterior da Rota: 5"_s,
                     u"5|Alteração do Cadastro da Rota: ROTA LESTE"_s,
                     u"5|Código da Rota alterado para 8"_s}));
}

TEST_F(Rota, NumberOfAnotherRouteIsRefused)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->RotaCom(6, u"ROTA OESTE"_s, 1, 1, 1, 1);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    std::unique_ptr<TRota> r = TRota::PegarRota(5);
    r->setCodigo(6);
    EXPECT_EQ(Erro([&] { r->Salvar(1, 1, 1, Clientes({}), h); }),
              u"Código inválido!\rJá existe outra Rota cadastrada com o código informado: \r\rCódigo: "
              u"6\rNome: ROTA "
              u"OESTE"_s);
    // The refusal leaves the object knowing it was read as 5, and not even the ordinary change
    // note is written.
    EXPECT_EQ(r->CodigoAnterior(), 5);
    EXPECT_EQ(T->Contar(u"tbHistorico"_s), 0);
}

TEST_F(Rota, InactivationIsRefusedWhileALoadIsNotDelivered)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->Carga(1, CodigoDe(StatusCarga::Conferida), 5, 1, 1);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    std::unique_ptr<TRota> r = TRota::PegarRota(5);
    r->setStatus(std::make_unique<TRotaStatus>(2, u"Rota Inativa"_s));
    EXPECT_EQ(Erro([&] { r->Salvar(1, 1, 1, Clientes({}), h); }),
              u"Operação não permitida!\rEsta Rota possui vínculos com Cargas que estão ativas."_s);
    T->Executar(u"UPDATE tbCarga SET cdCargaStatus = %1"_s.arg(CodigoDe(StatusCarga::Entregue)));
    // The object refused above is saved again unchanged. The load's move to delivered is the sole
    // difference, so this shows both what the guard looks at and that a refused save leaves the
    // object usable.
    EXPECT_EQ(Erro([&] { r->Salvar(1, 1, 1, Clientes({}), h); }), QString());
    EXPECT_EQ(T->Valor(u"SELECT cdRotaStatus FROM tbRota WHERE cdRota = 5"_s).toInt(), 2);
}

TEST_F(Rota, AClientOfAnotherRouteMovesToTheSavedOne)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->RotaCom(6, u"ROTA OESTE"_s, 1, 1, 1, 1);
    T->Cliente(1, u"MERCADO A"_s, 6, 1);
    T->Cliente(2, u"MERCADO B"_s, 6, 2);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    std::unique_ptr<TRota> r = TRota::PegarRota(5);
    // Client 2 is last on route 6 and is claimed by route 5. Route 6 keeps client 1 at place 1,
    // and the change is noted under the route being saved.
    r->Salvar(1, 1, 1, Clientes({{2, 1}}), h);
    EXPECT_EQ(SequenciaDe(5), QStringList{u"2|1"_s});
    EXPECT_EQ(SequenciaDe(6), QStringList{u"1|1"_s});
    EXPECT_EQ(T->NotasDe(FuncaoRota, 5), QStringList{u"Alteração do Cadastro da Rota: ROTA LESTE"_s});
    // An unknown client fails the whole save.
    EXPECT_EQ(Erro([&] {
                  // This list omits client 2, so a save that had gone halfway would already have
                  // taken it off route 5. Finding "2|1" afterwards proves that step was undone.
                  r->Salvar(1, 1, 1, Clientes({{77, 1}}), h);
              }),
              u"Código do Cliente não encontrado!"_s);
    EXPECT_EQ(SequenciaDe(5), QStringList{u"2|1"_s});
}

TEST_F(Rota, DeleteTakesTheClientsOffAndARouteWithLoadsIsRefused)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->RotaCom(6, u"ROTA OESTE"_s, 1, 1, 1, 1);
    T->Cliente(1, u"MERCADO A"_s, 5, 1);
    T->Carga(1, CodigoDe(StatusCarga::Entregue), 6, 1, 1);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    TRota::Excluir(5, h);
    EXPECT_EQ(T->Linhas(u"SELECT cdRota, OrdemRota FROM tbCliente"_s), QStringList{u"0|0"_s});
    EXPECT_EQ(T->NotasDe(FuncaoRota, 5), QStringList{u"Exclusão do Cadastro da Rota"_s});
    // A delivered load does not stop a route from being inactivated, but it does stop the delete,
    // because the load still refers to the route.
    EXPECT_EQ(Erro([&] { TRota::Excluir(6, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Rota."_s);
    EXPECT_EQ(Erro([&] { TRota::Excluir(44, h); }), u"Código da Rota não encontrado!"_s);
    EXPECT_EQ(TRotaStatus::ListarStatus().RecordCount(), 2);
}

TEST_F(Rota, SaveIsAllOrNothing)
{
    T->RotaCom(5, u"ROTA LESTE"_s, 1, 1, 1, 1);
    T->Cliente(1, u"MERCADO A"_s, 5, 1);
    T->Cliente(2, u"MERCADO B"_s, 0);
    THistorico h = HistoricoDeTeste(FuncaoRota);
    for (const auto falha : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // Each proof ends with the route renumbered: the next one renumbers it back.
        const int atual = T->Valor(u"SELECT MAX(cdRota) FROM tbRota"_s).toInt();
        // Route 5 goes to 9 in the first round and back to 5 in the second, so both kinds of
        // failure are tried on a real renumbering. MAX works as the lookup because route 0 is the
        // only other row.
        const int novo = atual == 5 ? 9 : 5;
        const int comandos = ProvarTudoOuNada(Conexao(), falha, [&] {
            // The route is read inside the action, so a repeated run starts from the database and
            // not from an object that an earlier attempt already changed.
            std::unique_ptr<TRota> r = TRota::PegarRota(atual);
            r->setCodigo(novo);
            r->Salvar(1, 1, 1, Clientes({{2, 1}, {1, 2}}), h);
            EXPECT_EQ(r->Codigo(), novo);
        });
        // The lower bound keeps the proof meaningful: a save reduced to a few commands would leave
        // little to interrupt.
        EXPECT_GE(comandos, 8);
    }
}

// Works on a list in memory, so it needs neither the fixture nor a database. InserirNaSequencia
// changes the list it is given and returns the place the client really got, which can differ from
// the one asked for.
TEST(SequenciaRota, InsertionAndRemovalOrders)
{
    struct Caso
    {
        const char* Nome;
        int Listados;
        int Cliente;
        int Ordem;
        QString Esperado;
        int OrdemFinal;
    };
    // A place past the end is cut to the last one plus one: 9 into three clients gives 4. A listed
    // client is moved, not doubled. Moving 10 from place 1 to 3 pushes 30 and 40 to 4 and 5 but
    // leaves 20 at 2, so place 1 stays empty.
    const QList<Caso> casos = {
        {"new client at 2 of 1, 2, 3", 3, 99, 2, u"10@1 99@2 20@3 30@4"_s, 2},
        {"order 9 into three becomes the end", 3, 99, 9, u"10@1 20@2 30@3 99@4"_s, 4},
        {"order at the end plus one", 3, 99, 4, u"10@1 20@2 30@3 99@4"_s, 4},
        {"first place", 3, 99, 1, u"99@1 10@2 20@3 30@4"_s, 1},
        {"into an empty list", 0, 99, 5, u"99@1"_s, 1},
        {"listed client moved forward", 4, 40, 2, u"10@1 40@2 20@3 30@4"_s, 2},
        {"listed client moved back leaves its gap", 4, 10, 3, u"20@2 10@3 30@4 40@5"_s, 3},
        {"listed client kept at its place", 3, 20, 2, u"10@1 20@2 30@3"_s, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QList<TRota::TClienteRota> lista = Sequencia(caso.Listados);
        EXPECT_EQ(TRota::InserirNaSequencia(lista, caso.Cliente, u"X"_s, caso.Ordem), caso.OrdemFinal);
        EXPECT_EQ(Texto(lista), caso.Esperado);
    }
    QList<TRota::TClienteRota> quatro = Sequencia(4);
    // The argument is a zero-based position in the list, not a place or a client code: 1 removes
    // client 20, the second entry. The ones behind it move up.
    TRota::RemoverDaSequencia(quatro, 1);
    EXPECT_EQ(Texto(quatro), u"10@1 30@2 40@3"_s);
    // A gap left by a move is closed by a removal.
    QList<TRota::TClienteRota> comBuraco = Sequencia(4);
    TRota::InserirNaSequencia(comBuraco, 10, u"X"_s, 3);
    // The list is 20@2 10@3 30@4 40@5, and position 3 is client 40. Although the last entry goes,
    // the remaining three are renumbered from 1, so a removal renumbers the whole list and not
    // just what follows the removed entry.
    TRota::RemoverDaSequencia(comBuraco, 3);
    EXPECT_EQ(Texto(comBuraco), u"20@1 10@2 30@3"_s);
}
