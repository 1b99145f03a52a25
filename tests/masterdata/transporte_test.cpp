// Carriers, drivers and trucks: the truck's units, the CPF and plate checks, the
// inactivation guards, the driver's telephones, the deletes and the not-found messages, on
// both backends.
#include "apoio_transporte.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uFuncao.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTTransportadora.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusCarga.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Carriers, drivers and trucks file their audit rows under three separate functions, so the same
// record number can occur in each without mixing the notes. A test must read with the number its
// history object was made with.
constexpr int FuncaoTransportadora = CodigoDe(Funcao::CadastroTransportadoras);
constexpr int FuncaoMotorista = CodigoDe(Funcao::CadastroMotoristas);
constexpr int FuncaoCaminhao = CodigoDe(Funcao::CadastroCaminhoes);

// Fixture whose Frota() call leaves two carriers, driver 1 without a CPF and truck 1 with plate
// ABC-1234, the latter two belonging to carrier 1. The factories below give an object that passes
// all the checks, so a test has to spoil just the one property it is about.
class Frota : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The connection comes from the base, so it must be set up before Transporte is built;
        // TearDown releases T before the base for the same reason.
        BancoComModulos::SetUp();
        T = std::make_unique<Transporte>(Conexao());
        T->Frota();
    }
    void TearDown() override
    {
        T.reset();
        BancoComModulos::TearDown();
    }

    // Builds the telephone list that a driver's save takes beside the driver's own fields. The
    // save replaces the stored telephones with this list, so passing an empty one means the driver
    // ends with none.
    static TDataPacket Telefones(const QList<std::pair<QString, QString>>& linhas)
    {
        TDataPacket p({{u"Telefone"_s, ftString, 15}, {u"Observacao"_s, ftString, 255}});
        for (const auto& [numero, obs] : linhas)
            p.AppendRow({numero, obs});
        return p;
    }

    // A new driver of carrier 1, active.
    static std::unique_ptr<TMotorista> NovoMotorista(const QString& nome, const QString& cpf)
    {
        auto m = std::make_unique<TMotorista>();
        m->setNome(nome);
        m->setCPF(cpf);
        m->setStatus(std::make_unique<TMotoristaStatus>(1, u"Ativo"_s));
        // The carrier is read from the database, so the factory works only after Frota() has
        // created carrier 1.
        m->setTransportadora(TTransportadora::PegarTransportadora(1));
        return m;
    }

    // A new truck of carrier 1, active, 2 × 2 × 5 m, 100 % usable.
    static std::unique_ptr<TCaminhao> NovoCaminhao(const QString& nome, const QString& placa)
    {
        auto c = std::make_unique<TCaminhao>();
        c->setNome(nome);
        c->setPlaca(placa);
        c->setAltura(2);
        c->setLargura(2);
        c->setComprimento(5);
        c->setAproveitamento(100);
        c->setCapacidade(5000);
        c->setStatus(std::make_unique<TCaminhaoStatus>(1, u"Ativo"_s));
        c->setTransportadora(TTransportadora::PegarTransportadora(1));
        return c;
    }

    std::unique_ptr<Transporte> T;
};
} // namespace

// ---------------------------------------------------------------- trucks

TEST_F(Frota, TruckIsStoredInCentimetresGramsAndReadBackInMetresAndKilograms)
{
    THistorico h = HistoricoDeTeste(FuncaoCaminhao);
    std::unique_ptr<TCaminhao> c = NovoCaminhao(u"CARRETA"_s, u"XYZ-9876"_s);
    // Sizes go in as metres and are stored as centimetres: 2.50 becomes 250, 2.60 becomes 260 and
    // 10.00 becomes 1000. The stored volume is their product, 65,000,000 cubic centimetres, with
    // the usable share left out. The capacity of 12,000 kg is stored as 12,000,000 g.
    c->setAltura(2.50);
    c->setLargura(2.60);
    c->setComprimento(10.00);
    c->setAproveitamento(80);
    c->setCapacidade(12000);
    c->Salvar(h);
    EXPECT_EQ(c->Codigo(), 2);

    EXPECT_EQ(
        T->Linhas(u"SELECT Altura, Largura, Comprimento, Volume, Capacidade FROM tbTransportadoraCaminhao "
                  u"WHERE cdCaminhao = 2"_s),
        QStringList{u"250|260|1000|65000000|12000000"_s});
    const TDataPacket busca = TCaminhao::Pesquisar(u"2"_s, {}, {}, {}, {});
    ASSERT_EQ(busca.RecordCount(), 1);
    // The search returns the usable volume and not the stored one: 80 % of 65,000,000 is
    // 52,000,000. It stays in cubic centimetres, and the capacity beside it stays in grams; the
    // conversion belongs to the object, not to the search.
    EXPECT_EQ(busca.AsLargeInt(0, u"Volume"_s), 52000000);
    EXPECT_EQ(busca.AsLargeInt(0, u"Capacidade"_s), 12000000);
    EXPECT_EQ(busca.AsString(0, u"nmTransportadora"_s), u"TRANSPORTES ALFA"_s);

    const std::unique_ptr<TCaminhao> lido = TCaminhao::PegarCaminhao(2);
    EXPECT_DOUBLE_EQ(lido->Altura(), 2.5);
    EXPECT_DOUBLE_EQ(lido->Largura(), 2.6);
    EXPECT_DOUBLE_EQ(lido->Comprimento(), 10.0);
    // The object gives the full volume in cubic metres, 65,000,000 / 1,000,000 = 65, without the
    // 80 % share. A caller that compares this with the search has to allow for both the unit and
    // the share.
    EXPECT_DOUBLE_EQ(lido->Volume(), 65.0);
    EXPECT_EQ(lido->Capacidade(), 12000);
    EXPECT_EQ(lido->Aproveitamento(), 80);
    EXPECT_EQ(lido->Placa(), u"XYZ-9876"_s);
    ASSERT_NE(lido->getTransportadora(), nullptr);
    EXPECT_EQ(lido->getTransportadora()->Nome(), u"TRANSPORTES ALFA"_s);
    EXPECT_EQ(T->NotasDe(FuncaoCaminhao, 2), QStringList{u"Cadastro de novo Caminhão: CARRETA"_s});
}

TEST_F(Frota, TruckCapacityIsIntegerDividedOnReading)
{
    // 1999 g is 1.999 kg and reads back as 1, not 2: the rest is dropped, not rounded. The value
    // is written by SQL because a capacity set in whole kilograms could not produce such a
    // remainder.
    T->Executar(u"UPDATE tbTransportadoraCaminhao SET Capacidade = 1999 WHERE cdCaminhao = 1"_s);
    EXPECT_EQ(TCaminhao::PegarCaminhao(1)->Capacidade(), 1);
    // The calculation takes metres and returns cubic metres, 2 × 3 × 4 = 24, with no share
    // applied.
    EXPECT_DOUBLE_EQ(TCaminhao::CalcularVolume(2, 3, 4), 24.0);
}

TEST_F(Frota, TruckRefusalsComeInTheirOrderAndWriteNothing)
{
    // Preparar spoils a truck that could otherwise be saved, and Mensagem is the one refusal
    // expected, even when several things are wrong.
    struct Caso
    {
        const char* Nome;
        std::function<void(TCaminhao&)> Preparar;
        QString Mensagem;
    };
    // The first two cases fix the order of the checks. With carrier, share and capacity all bad
    // the carrier is reported; with share and capacity bad, the share. The plate case has no other
    // fault, and its lower case shows that letter case does not make a plate different.
    const QList<Caso> casos = {
        {"no carrier, bad share and capacity too",
         [](TCaminhao& c) {
             c.setTransportadora(nullptr);
             c.setAproveitamento(0);
             c.setCapacidade(-1);
         },
         u"[TCaminhao] Informe a Transportadora!"_s},
        {"share zero and negative capacity",
         [](TCaminhao& c) {
             c.setAproveitamento(0);
             c.setCapacidade(-1);
         },
         u"[TCaminhao] Aproveitamento do Baú inválido!"_s},
        {"negative share", [](TCaminhao& c) { c.setAproveitamento(-3); },
         u"[TCaminhao] Aproveitamento do Baú inválido!"_s},
        {"negative capacity", [](TCaminhao& c) { c.setCapacidade(-1); },
         u"[TCaminhao] Capacidade do Baú inválida!"_s},
        {"plate of another truck", [](TCaminhao& c) { c.setPlaca(u"abc-1234"_s); },
         u"[TCaminhao] Operação não permitida!\rA Placa informada já está cadastrada para outro Caminhão.\r\r"
         u"Código: 1\rNome: TRUCK 1\rTransportadora: TRANSPORTES ALFA"_s},
    };
    THistorico h = HistoricoDeTeste(FuncaoCaminhao);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // A new truck is built for each case, so nothing spoiled by one case is carried into the
        // next.
        std::unique_ptr<TCaminhao> c = NovoCaminhao(u"NOVO"_s, u"KKK-0001"_s);
        caso.Preparar(*c);
        EXPECT_EQ(Erro([&] { c->Salvar(h); }), caso.Mensagem);
        // A refused truck keeps code 0 and adds neither a row nor a note. The single truck counted
        // is the one from Frota().
        EXPECT_EQ(c->Codigo(), 0);
        EXPECT_EQ(T->Contar(u"tbTransportadoraCaminhao"_s), 1);
        EXPECT_EQ(T->Contar(u"tbHistorico"_s), 0);
    }
}

TEST_F(Frota, PlateCheckComparesTheWholePlateAndOnlyWhenItHoldsADigit)
{
    struct Caso
    {
        QString Placa;
        bool Aceita;
    };
    // The truck on file has "ABC-1234"; a blank of the entry mask is no wildcard.
    const QList<Caso> casos = {
        {u"ABC-1D23"_s, true},  {u"ABC-12__"_s, true},  {u"BC-1234"_s, true},
        {u"abc-1234"_s, false}, {u"ABC-1234"_s, false},
    };
    THistorico h = HistoricoDeTeste(FuncaoCaminhao);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Placa.toStdString());
        std::unique_ptr<TCaminhao> c = NovoCaminhao(u"NOVO"_s, caso.Placa);
        EXPECT_EQ(Erro([&] { c->Salvar(h); }).isEmpty(), caso.Aceita);
        // Removes the truck an accepted plate has just added, so the next plate is again compared
        // with truck 1 alone.
        T->Executar(u"DELETE FROM tbTransportadoraCaminhao WHERE cdCaminhao <> 1"_s);
    }
    // Plates without digits never collide.
    for (int i = 0; i < 2; ++i) {
        // The first turn stores AAA-BBBB and the second saves the same plate beside it. Both must
        // pass, since a plate with no digit counts as not filled in.
        std::unique_ptr<TCaminhao> c = NovoCaminhao(u"SEM PLACA"_s, u"AAA-BBBB"_s);
        EXPECT_EQ(Erro([&] { c->Salvar(h); }), QString());
    }
    // A truck saved again with its own plate is no duplicate of itself.
    std::unique_ptr<TCaminhao> proprio = TCaminhao::PegarCaminhao(1);
    proprio->setNome(u"TRUCK UM"_s);
    EXPECT_EQ(Erro([&] { proprio->Salvar(h); }), QString());
    EXPECT_EQ(T->NotasDe(FuncaoCaminhao, 1), QStringList{u"Alteração do Cadastro do Caminhão: TRUCK UM"_s});
}

// ---------------------------------------------------------------- drivers

TEST_F(Frota, DriverCPFChecks)
{
    // Mensagem is empty when the CPF is accepted, and Gravado then holds the form in which it must
    // be stored. For a refusal Gravado is not looked at.
    struct Caso
    {
        QString CPF;
        QString Mensagem;
        QString Gravado;
    };
    // Driver 5 owns the CPF used by the duplicate cases and belongs to carrier 2, so the message
    // must name the carrier of the driver found and not that of the new driver.
    T->Motorista(5, u"MARIA"_s, 2, 1, u"529.982.247-25"_s);
    // An empty field and an empty mask are stored as the zeros that stand for no CPF, and bare
    // digits are stored with their punctuation. For 123456789 the weighted sums are 210 and 255,
    // with remainders 1 and 2 by 11, which makes the check digits 0 and 9. So 09 passes, 00 fails
    // on the second digit and 10 on the first.
    const QList<Caso> casos = {
        {u"000.000.000-00"_s, {}, u"000.000.000-00"_s},
        {u""_s, {}, u"000.000.000-00"_s},
        {u"   .   .   -  "_s, {}, u"000.000.000-00"_s},
        {u"123.456.789-09"_s, {}, u"123.456.789-09"_s},
        {u"12345678909"_s, {}, u"123.456.789-09"_s},
        {u"123.456.789-00"_s, u"[TMotorista] O CPF digitado é inválido!"_s, {}},
        {u"123.456.789-10"_s, u"[TMotorista] O CPF digitado é inválido!"_s, {}},
        {u"123.456.7"_s, u"[TMotorista] O CPF digitado é inválido!"_s, {}},
        // One digit eleven times adds up but is no CPF; only the zeros stand for none.
        {u"111.111.111-11"_s, u"[TMotorista] O CPF digitado é inválido!"_s, {}},
        {u"99999999999"_s, u"[TMotorista] O CPF digitado é inválido!"_s, {}},
        {u"529.982.247-25"_s,
         u"[TMotorista] Operação não permitida!\rO CPF informado já está cadastrado para outro Motorista.\r\r"
         u"Código: 5\rNome: MARIA\rTransportadora: BETA LOGISTICA"_s,
         {}},
        {u"52998224725"_s,
         u"[TMotorista] Operação não permitida!\rO CPF informado já está cadastrado para outro Motorista.\r\r"
         u"Código: 5\rNome: MARIA\rTransportadora: BETA LOGISTICA"_s,
         {}},
    };
    THistorico h = HistoricoDeTeste(FuncaoMotorista);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.CPF.toStdString());
        std::unique_ptr<TMotorista> m = NovoMotorista(u"NOVO"_s, caso.CPF);
        EXPECT_EQ(Erro([&] { m->Salvar(Telefones({}), h); }), caso.Mensagem);
        if (caso.Mensagem.isEmpty()) {
            EXPECT_EQ(
                T->Valor(u"SELECT CPF FROM tbTransportadoraMotorista WHERE cdMotorista = :c"_s, {m->Codigo()})
                    .toString(),
                caso.Gravado);
        } else {
            // The driver had code 0 before the save, and a refusal must not leave a number on it.
            EXPECT_EQ(m->Codigo(), 0);
        }
        T->Executar(u"DELETE FROM tbHistorico"_s);
        // Drivers 1 and 5 stay and the one just added goes. 123.456.789-09 occurs twice in the
        // list, with and without punctuation, and the second would be refused as a duplicate if
        // the first were still there.
        T->Executar(u"DELETE FROM tbTransportadoraMotorista WHERE cdMotorista > 5"_s);
    }
    // Two new drivers without a CPF, beside driver 1 who has none either.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TMotorista> m = NovoMotorista(u"SEM CPF"_s, {});
        EXPECT_EQ(Erro([&] { m->Salvar(Telefones({}), h); }), QString());
    }
    // Driver 1 and the two just saved. Driver 5 has a real CPF and is not counted.
    EXPECT_EQ(
        T->Valor(u"SELECT COUNT(*) FROM tbTransportadoraMotorista WHERE CPF = '000.000.000-00'"_s).toInt(),
        3);
    // Driver 5 saved again with its own CPF.
    std::unique_ptr<TMotorista> maria = TMotorista::PegarMotorista(5);
    // As with the truck's plate, a driver's own CPF is no duplicate when the driver is saved
    // again.
    EXPECT_EQ(Erro([&] { maria->Salvar(Telefones({}), h); }), QString());
}

TEST_F(Frota, DatabaseRefusesARepeatedCPFButNotRepeatedAbsentOnes)
{
    T->Motorista(5, u"MARIA"_s, 1, 1, u"529.982.247-25"_s);
    // This row is written by the test helper and not through TMotorista, so the refusal comes from
    // the database itself. It still holds when a write does not pass through the checks of Salvar.
    EXPECT_THROW(T->Motorista(6, u"OUTRA MARIA"_s, 1, 1, u"529.982.247-25"_s), Exception);
    // No CPF is given, and the row gets the zeros. Driver 1 already has them, so the database's
    // rule must make an exception for this value; the count of 2 is these two drivers.
    T->Motorista(7, u"SEM CPF"_s, 1);
    EXPECT_EQ(
        T->Valor(u"SELECT COUNT(*) FROM tbTransportadoraMotorista WHERE CPF = '000.000.000-00'"_s).toInt(),
        2);
}

TEST_F(Frota, DriverTelephonesAreRewrittenWithTheSave)
{
    THistorico h = HistoricoDeTeste(FuncaoMotorista);
    std::unique_ptr<TMotorista> m = NovoMotorista(u"PEDRO"_s, {});
    // The telephones are saved in the same call that gives the new driver its number, since their
    // rows need that number as their key.
    m->Salvar(Telefones({{u"(11) 99999-0001"_s, u"CELULAR"_s}, {u"(11) 3333-0002"_s, u"CASA"_s}}), h);
    ASSERT_EQ(m->Codigo(), 2);
    EXPECT_EQ(m->ListarTelefones().RecordCount(), 2);
    EXPECT_EQ(T->NotasDe(FuncaoMotorista, 2), QStringList{u"Cadastro de novo Motorista: PEDRO"_s});

    std::unique_ptr<TMotorista> lido = TMotorista::PegarMotorista(2);
    EXPECT_EQ(lido->CodigoTransportadora(), 1);
    // The driver is read afresh and saved with one other telephone. The two old ones are not in
    // the list and have to disappear.
    lido->Salvar(Telefones({{u"(21) 98888-7777"_s, u"NOVO"_s}}), h);
    const TDataPacket telefones = lido->ListarTelefones();
    ASSERT_EQ(telefones.RecordCount(), 1);
    EXPECT_EQ(telefones.AsString(0, u"Telefone"_s), u"(21) 98888-7777"_s);
    EXPECT_EQ(telefones.AsString(0, u"Observacao"_s), u"NOVO"_s);
    // Counts the whole table, not just the rows of driver 2, so an old telephone left behind under
    // any driver would show.
    EXPECT_EQ(T->Contar(u"tbTransportadoraMotoristaTelefone"_s), 1);
}

TEST_F(Frota, DriverSaveWithTelephonesIsAllOrNothing)
{
    THistorico h = HistoricoDeTeste(FuncaoMotorista);
    // Gives driver 1 a telephone before the proof. The save has to remove it, so a failure after
    // that step would lose it unless the whole save is undone.
    T->Executar(u"INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) "
                u"VALUES (1, '(11) 90000-0000', 'ANTIGO')"_s);
    for (const auto falha : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), falha, [&] {
            // The driver is loaded within the action, which lets the action be repeated from what
            // the database holds. The second kind of failure meets the driver as the first proof
            // left it, already with this CPF, and the save must accept that.
            std::unique_ptr<TMotorista> m = TMotorista::PegarMotorista(1);
            m->setCPF(u"123.456.789-09"_s);
            m->Salvar(Telefones({{u"(11) 91111-1111"_s, u"A"_s}, {u"(11) 92222-2222"_s, u"B"_s}}), h);
            EXPECT_EQ(m->Codigo(), 1);
        });
        // A floor on the commands covered: the proof would say little if the save issued just one
        // or two.
        EXPECT_GE(comandos, 5);
    }
}

TEST_F(Frota, DriverWithTelephonesIsDeletedAndOneOnARouteIsRefused)
{
    THistorico h = HistoricoDeTeste(FuncaoMotorista);
    T->Motorista(2, u"ANA"_s, 1);
    T->Executar(u"INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) "
                u"VALUES (2, '(11) 90000-0000', 'CELULAR')"_s);
    // Telephones do not block the delete of a driver; they go with it. The audit note is kept
    // under the number of the deleted driver.
    TMotorista::Excluir(2, h);
    EXPECT_EQ(T->Contar(u"tbTransportadoraMotoristaTelefone"_s), 0);
    EXPECT_EQ(T->NotasDe(FuncaoMotorista, 2), QStringList{u"Exclusão do Cadastro do Motorista"_s});

    // The route is inactive, status 2, yet it names driver 1 and truck 1. That is enough to refuse
    // their delete, although an inactive route does not stop either from being inactivated.
    T->RotaCom(3, u"ROTA NORTE"_s, 2, 0, 1, 1);
    T->Executar(u"INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) "
                u"VALUES (1, '(11) 90000-0000', 'CELULAR')"_s);
    EXPECT_EQ(Erro([&] { TMotorista::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste motorista."_s);
    // Nothing of the refused delete stays done, the telephones included.
    EXPECT_EQ(T->Contar(u"tbTransportadoraMotoristaTelefone"_s), 1);
    EXPECT_EQ(Erro([&] { TCaminhao::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste caminhão."_s);
    // The carrier is refused because driver 1 and truck 1 belong to it. Carrier 2 has neither and
    // can be deleted, which leaves one.
    EXPECT_EQ(Erro([&] { TTransportadora::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Transportadora."_s);
    TTransportadora::Excluir(2, h);
    EXPECT_EQ(T->Contar(u"tbTransportadora"_s), 1);
}

TEST_F(Frota, UnknownCodesAreRefusedWithTheirOwnTexts)
{
    // Code 9 exists in none of the three tables. Reading an unknown record raises an error with
    // the text of its own class; the caller does not get a null pointer or an empty object.
    EXPECT_EQ(Erro([] { TTransportadora::PegarTransportadora(9); }), u"Código da Transportadora inválido!"_s);
    EXPECT_EQ(Erro([] { TMotorista::PegarMotorista(9); }), u"Código do Motorista não encontrado!"_s);
    EXPECT_EQ(Erro([] { TCaminhao::PegarCaminhao(9); }), u"Código do Caminhão não encontrado!"_s);
    THistorico h = HistoricoDeTeste(FuncaoCaminhao);
    EXPECT_EQ(Erro([&] { TCaminhao::Excluir(9, h); }), u"Código do Caminhão não encontrado!"_s);
}

// ---------------------------------------------------------------- inactivation guards

TEST_F(Frota, InactivationGuards)
{
    // Carrier 1 has driver 1 and truck 1; carrier 3 has only driver 3; carrier 4 only truck 4.
    T->Transportadora(3, u"SO MOTORISTA"_s);
    // Carriers 3 and 4 own one thing each. That separates the two ways in which a carrier can be
    // held: through a driver, as carrier 3, or through a truck, as carrier 4.
    T->Motorista(3, u"CARLOS"_s, 3);
    T->Transportadora(4, u"SO CAMINHAO"_s);
    T->Caminhao(4, u"TRUCK 4"_s, u"DEF-4444"_s, 4);
    T->Cliente(1, u"CLIENTE"_s, 0);
    // Preparar creates the routes and loads of the case. The five flags tell which inactivations
    // must be refused: true means refused, false means saved.
    struct Caso
    {
        const char* Nome;
        std::function<void()> Preparar;
        bool Motorista1, Caminhao1, Transportadora1, Transportadora3, Transportadora4;
    };
    // What holds a driver or truck is an active route that has it as default, or a load not yet
    // delivered; an inactive route or a delivered load does not. In the last case the load has
    // driver 3 and truck 1: driver 1 is free, truck 1 is held, carrier 1 is held through its truck
    // and carrier 3 through its driver.
    const QList<Caso> casos = {
        {"nothing", [] {}, false, false, false, false, false},
        {"default of an active route", [&] { T->RotaCom(10, u"R"_s, 1, 0, 1, 1); }, true, true, true, false,
         false},
        {"default of an inactive route", [&] { T->RotaCom(10, u"R"_s, 2, 0, 1, 1); }, false, false, false,
         false, false},
        {"driver only on an active route", [&] { T->RotaCom(10, u"R"_s, 1, 0, 3, 0); }, false, false, false,
         true, false},
        {"truck only on an active route", [&] { T->RotaCom(10, u"R"_s, 1, 0, 0, 4); }, false, false, false,
         false, true},
        {"on a load being loaded",
         [&] {
             T->RotaCom(10, u"R"_s, 2, 0, 0, 0);
             T->Carga(1, CodigoDe(StatusCarga::Carregando), 10, 1, 1);
         },
         true, true, true, false, false},
        {"on delivered loads only",
         [&] {
             T->RotaCom(10, u"R"_s, 2, 0, 0, 0);
             T->Carga(1, CodigoDe(StatusCarga::Entregue), 10, 1, 1);
             T->Carga(2, CodigoDe(StatusCarga::Entregue), 10, 3, 4);
         },
         false, false, false, false, false},
        {"driver of a carrier without trucks on a load",
         [&] {
             T->RotaCom(10, u"R"_s, 2, 0, 0, 0);
             T->Carga(1, CodigoDe(StatusCarga::Aguardando), 10, 3, 1);
         },
         false, true, true, true, false},
    };
    THistorico h = HistoricoDeTeste(FuncaoMotorista);
    const QString textoMotorista =
        u"[TMotorista] Operação não permitida!\rEste Motorista possui vínculos com Rotas ou Cargas que estão ativas."_s;
    const QString textoCaminhao =
        u"[TCaminhao] Operação não permitida!\rEste Caminhão possui vínculos com Rotas ou Cargas que estão ativas."_s;
    const QString textoTransportadora =
        u"Operação não permitida!\rEsta Transportadora possui vínculos com Rotas ou Cargas que estão ativas."_s;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Loads are deleted before the routes they refer to. Route 0 stays because it belongs to
        // the basic data and stands for no route.
        T->Executar(u"DELETE FROM tbCarga"_s);
        T->Executar(u"DELETE FROM tbRota WHERE cdRota <> 0"_s);
        // Inactivations accepted in the previous case were really saved. Setting all back to
        // active makes each save below a change from active to inactive, which is the change the
        // guards look at.
        T->Executar(u"UPDATE tbTransportadoraMotorista SET cdMotoristaStatus = 1"_s);
        T->Executar(u"UPDATE tbTransportadoraCaminhao SET cdCaminhaoStatus = 1"_s);
        T->Executar(u"UPDATE tbTransportadora SET cdTransportadoraStatus = 1"_s);
        caso.Preparar();

        std::unique_ptr<TMotorista> m = TMotorista::PegarMotorista(1);
        m->setStatus(std::make_unique<TMotoristaStatus>(2, u"Inativo"_s));
        // The driver and the truck are tried before the carriers, so when theirs are accepted,
        // carrier 1 is already left with an inactive driver and truck. Its own refusal must still
        // agree with the flag of the case.
        EXPECT_EQ(Erro([&] { m->Salvar(Telefones({}), h); }), caso.Motorista1 ? textoMotorista : QString());
        std::unique_ptr<TCaminhao> c = TCaminhao::PegarCaminhao(1);
        c->setStatus(std::make_unique<TCaminhaoStatus>(2, u"Inativo"_s));
        EXPECT_EQ(Erro([&] { c->Salvar(h); }), caso.Caminhao1 ? textoCaminhao : QString());
        // The carrier is not named by a route or a load, so its guard has to reach them through
        // its drivers and trucks. Carriers 3 and 4 check the two ways separately.
        for (const auto& [codigo, recusada] :
             {std::pair{1, caso.Transportadora1}, std::pair{3, caso.Transportadora3},
              std::pair{4, caso.Transportadora4}}) {
            SCOPED_TRACE(codigo);
            std::unique_ptr<TTransportadora> t = TTransportadora::PegarTransportadora(codigo);
            t->setStatus(std::make_unique<TTransportadoraStatus>(2, u"Inativa"_s));
            EXPECT_EQ(Erro([&] { t->Salvar(h); }), recusada ? textoTransportadora : QString());
            // Confirms the outcome in the table as well as in the message: a refused carrier is
            // still 1, active, and an accepted one is now 2.
            EXPECT_EQ(
                T->Valor(u"SELECT cdTransportadoraStatus FROM tbTransportadora WHERE cdTransportadora = :c"_s,
                         {codigo})
                    .toInt(),
                recusada ? 1 : 2);
        }
    }
}

// ---------------------------------------------------------------- carriers and searches

TEST_F(Frota, CarrierSaveAndSearches)
{
    THistorico h = HistoricoDeTeste(FuncaoTransportadora);
    // Carriers 1 and 2 exist already, so the new one gets 3. The underscore in its first name is
    // there to be removed by the second save, which the search for "A_C" depends on.
    TTransportadora t;
    t.setNome(u"GAMA_CARGAS"_s);
    t.setStatus(std::make_unique<TTransportadoraStatus>(1, u"Ativa"_s));
    t.Salvar(h);
    EXPECT_EQ(t.Codigo(), 3);
    EXPECT_EQ(T->NotasDe(FuncaoTransportadora, 3),
              QStringList{u"Cadastro de nova Transportadora: GAMA_CARGAS"_s});
    // The same object is saved again. It now has code 3, so this is a change and writes the change
    // note instead of the one for a new carrier.
    t.setNome(u"GAMA CARGAS"_s);
    t.Salvar(h);
    EXPECT_EQ(T->NotasDe(FuncaoTransportadora, 3).last(),
              u"Alteração do Cadastro da Transportadora: GAMA CARGAS"_s);

    EXPECT_EQ(TTransportadora::Pesquisar({}, {}, {}).RecordCount(), 3);
    // Part of the name is enough and letter case is ignored: "alfa" finds TRANSPORTES ALFA.
    EXPECT_EQ(TTransportadora::Pesquisar({}, u"alfa"_s, {}).RecordCount(), 1);
    // "_" is the character itself, not any one character.
    EXPECT_EQ(TTransportadora::Pesquisar({}, u"A_C"_s, {}).RecordCount(), 0);
    // Driver 2 belongs to carrier 1 as driver 1 does, but is inactive. With both filters set to 1
    // the next search must leave it out and return driver 1 alone.
    T->Motorista(2, u"ZECA"_s, 1, 2);
    EXPECT_EQ(TMotorista::Pesquisar({}, {}, {}, u"1"_s, u"1"_s).RecordCount(), 1);
    EXPECT_EQ(TMotorista::Pesquisar({}, u"ze"_s, {}, {}, {}).AsString(0, u"nmMotoristaStatus"_s),
              u"Inativo"_s);
    // The search takes a part of a plate, here "c-12" inside ABC-1234, whereas the check for a
    // repeated plate compares the whole of it.
    EXPECT_EQ(TCaminhao::Pesquisar({}, {}, u"c-12"_s, {}, u"1"_s).RecordCount(), 1);
    EXPECT_EQ(TCaminhao::Pesquisar({}, {}, {}, {}, u"2"_s).RecordCount(), 0);
    EXPECT_EQ(TTransportadoraStatus::ListarStatus().RecordCount(), 2);
    EXPECT_EQ(TMotoristaStatus::ListarStatus().RecordCount(), 2);
    EXPECT_EQ(TCaminhaoStatus::ListarStatus().RecordCount(), 2);
}
