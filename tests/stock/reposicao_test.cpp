// Replenishment orders on both backends: the product proposals of the daily rules (standard and
// collector) and of the capacity rule, the range of picking addresses, the save, the recorded
// lots with their reservations in transit, finishing and cancelling with their refusals, the
// search and the lookups.
#include "apoio_reposicao.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "stock/uStatusReposicao.h"
#include "stock/uTReposicao.h"
#include "stock/uTReposicaoStatus.h"
#include "stock/uTReposicaoTipo.h"
#include "stock/uTipoReposicao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
const int Diaria = CodigoDe(TipoReposicao::Diaria);
const int Capacidade = CodigoDe(TipoReposicao::Capacidade);

// Fixture of the order tests. Propor asks a rule for its proposal without saving anything; Itens
// and Nova build and save an order, which a test then records lots on, finishes or cancels. Checks
// go both to the returned object and to the tables, because a refused or failed write must leave
// the two in agreement.
class Reposicoes : public BancoReposicao
{
protected:
    QString DataHoje() const { return Hoje.toString(u"dd/MM/yyyy"_s); }
    // The proposal of a rule for today over every address.
    TDataPacket Propor(int tipo, const QString& inicial = u"0"_s, const QString& final_ = u"9"_s) const
    {
        // The proposal is made on a temporary order, so it depends on the stock and demand in the
        // database and on no earlier order of the test.
        return TReposicao().InserirProdutos(tipo, DataHoje(), inicial, final_);
    }
    // qtReposicao per product, "product=units", in the packet's order.
    static QStringList Propostas(const TDataPacket& p)
    {
        // Linhas joins the columns with a bar, so an expected row reads 100001|30.
        return Linhas(p, {u"cdProduto"_s, u"qtReposicao"_s});
    }

    // Builds the packet Salvar takes, with the same column names as a proposal: cdProduto and
    // qtReposicao.
    TDataPacket Itens(const QList<std::pair<qint64, int>>& linhas) const
    {
        TDataPacket p({{u"cdProduto"_s, ftLargeint}, {u"qtReposicao"_s, ftInteger}});
        for (const auto& [produto, qt] : linhas)
            p.AppendRow({produto, qt});
        return p;
    }
    // A saved order of the given kind with the products, as the other programs create it.
    std::unique_ptr<TReposicao> Nova(const QList<std::pair<qint64, int>>& linhas,
                                     TTipoColeta coleta = TTipoColeta::Manual) const
    {
        // The order is saved with a time down to the second and its outbound date at midnight,
        // which lets a test see whether the time of day survives the save.
        auto r = std::make_unique<TReposicao>();
        r->setCodigoTipo(Diaria);
        r->setTipoColeta(coleta);
        r->setData(QDateTime(Hoje, QTime(14, 30, 15)));
        r->setDtSaida(QDateTime(Hoje, QTime(0, 0)));
        // Saving writes its note under 61 while H uses 60, so a test that reads the notes of 60
        // sees just the finishing or cancelling and not the creation.
        THistorico h = HistoricoDeTeste(61);
        r->Salvar(Itens(linhas), h);
        return r;
    }
    static THistorico H() { return HistoricoDeTeste(60); }
};

// ---------------------------------------------------------------- daily rules

enum class Regra
{
    Padrao,
    Coletor
};

// One case of the daily rule: a packing, the demanded quantities, and the units in picking, on the
// pallet and in the waiting area. A stock of 0 means that no row is seeded, not a row with zero
// units.
struct CasoDiario
{
    const char* Nome;
    int Embalagem;
    QList<int> Linhas;
    int Picking;
    int Pallet;
    int Espera;
    // Units proposed; -1: not proposed.
    int Esperado;
};

// Crosses the cases with both rules, so the standard and the collector rule are held to the same
// results.
class DiariaPorRegra : public Reposicoes, public ::testing::WithParamInterface<std::tuple<CasoDiario, Regra>>
{
};

// The proposal is the demand less the picking stock, limited to what pallets and waiting area hold
// together; when that is 0 the product is not in the list at all.
TEST_P(DiariaPorRegra, ProposesTheShortfallBoundedByThePallets)
{
    const auto& [caso, regra] = GetParam();
    // This parameter decides which of the two rules InserirProdutos applies; the type passed is
    // Diaria in both runs.
    Parametro(u"ReposicaoColetor"_s, regra == Regra::Coletor ? u"1"_s : u"0"_s);
    Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    Produto(100001, u"DIPIRONA"_s, Pick1, caso.Embalagem);
    // Picking stock is put in lot 1 and the reserve stock in lot 2, so a case passes only if the
    // stock is compared per product and not lot by lot.
    Lote(1, 100001);
    Lote(2, 100001);
    if (caso.Picking > 0)
        Estoque(Pick1, 1, caso.Picking);
    if (caso.Pallet > 0)
        Estoque(Pal1, 2, caso.Pallet);
    if (caso.Espera > 0)
        Espera(2, caso.Espera);
    // Each quantity becomes an order of its own, which matters because whole packings are taken
    // off line by line: 25 and 11 with a packing of 12 leave 1 + 11 = 12, whereas their sum of 36
    // would leave 0.
    qint64 saida = 1;
    for (const int q : caso.Linhas)
        Saida(saida++, QDateTime(Hoje, QTime(0, 0)), {{100001, q}});
    const QStringList esperado =
        caso.Esperado < 0 ? QStringList{} : QStringList{u"100001|"_s + QString::number(caso.Esperado)};
    EXPECT_EQ(Propostas(Propor(Diaria)), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiariaPorRegra,
    ::testing::Combine(::testing::Values(CasoDiario{"Line25Of12CountsOne", 12, {25}, 0, 100, 0, 1},
                                         CasoDiario{"Line11Of12CountsEleven", 12, {11}, 0, 100, 0, 11},
                                         CasoDiario{"LinesAddUp", 12, {25, 11}, 0, 100, 0, 12},
                                         CasoDiario{"Demand50Picking20Pallet100", 1000, {50}, 20, 100, 0, 30},
                                         CasoDiario{"Demand50Picking20Pallet10", 1000, {50}, 20, 10, 0, 10},
                                         CasoDiario{"PickingCoversTheDemand", 1000, {50}, 50, 100, 0, -1},
                                         CasoDiario{"EmptyPallets", 1000, {50}, 0, 0, 0, -1},
                                         CasoDiario{"WaitingAreaCounts", 1000, {50}, 20, 0, 7, 7}),
                       ::testing::Values(Regra::Padrao, Regra::Coletor)),
    [](const auto& info) {
        // GoogleTest needs a unique name for each instance made of letters, digits and
        // underscores; the suffix tells apart the two runs of one case.
        return std::string(std::get<0>(info.param).Nome) +
               (std::get<1>(info.param) == Regra::Padrao ? "_Standard" : "_Collector");
    });

class DiariaDoDia : public Reposicoes, public ::testing::WithParamInterface<Regra>
{
};

// Orders stored with a time of day count on their day under both rules; those of another day,
// of another type or of a status past separation do not.
TEST_P(DiariaDoDia, TheDayIsComparedByItsDate)
{
    // The six quantities add up to a different total for every choice of orders, so a wrong result
    // tells which order was counted or missed.
    Parametro(u"ReposicaoColetor"_s, GetParam() == Regra::Coletor ? u"1"_s : u"0"_s);
    Produto(100001, u"DIPIRONA"_s, Pick1, 1000);
    Lote(1, 100001);
    Estoque(Pal1, 1, 500);
    Saida(1, QDateTime(Hoje, QTime(14, 30)), {{100001, 10}});
    Saida(2, QDateTime(Hoje.addDays(-1), QTime(23, 59)), {{100001, 20}});
    Saida(3, QDateTime(Hoje.addDays(1), QTime(0, 0)), {{100001, 40}});
    Saida(4, QDateTime(Hoje, QTime(9, 0)), {{100001, 80}}, 2);
    Saida(5, QDateTime(Hoje, QTime(9, 0)), {{100001, 160}}, 1, 4);
    Saida(6, QDateTime(Hoje, QTime(0, 0)), {{100001, 1}}, 1, 3);
    // 10 from the order of 14:30 and 1 from the last one, whose status 3 still counts. Status 4
    // would add 160, the other type 80, tomorrow at midnight 40 and yesterday at 23:59 another 20.
    EXPECT_EQ(Propostas(Propor(Diaria)), QStringList{u"100001|11"_s});
}

INSTANTIATE_TEST_SUITE_P(Regras, DiariaDoDia, ::testing::Values(Regra::Padrao, Regra::Coletor));

// Picking stock promised to open volumes of other days is not free for today's demand, so the
// standard rule takes it off before it works out the shortfall.
TEST_F(Reposicoes, StandardRuleTakesOpenFractionalVolumesOfOtherDaysFromPicking)
{
    Produto(100001, u"DIPIRONA"_s, Pick1, 1000);
    Lote(1, 100001);
    Estoque(Pick1, 1, 30);
    Estoque(Pal1, 1, 100);
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 40}});
    // The older order has no lines of its own; its 15 units exist only in the volume inserted
    // below, so they can reach the result through the volume alone.
    Saida(2, QDateTime(Hoje.addDays(-2), QTime(0, 0)), {});
    P->Executar(
        u"INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo) VALUES (7, 1, 'FRACIONADA')"_s);
    P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (1, 2, 1, 7, 3)"_s);
    P->Executar(
        u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada) VALUES (1, 100001, 15)"_s);
    // Picking 30 - 15 = 15 against a demand of 40.
    EXPECT_EQ(Propostas(Propor(Diaria)), QStringList{u"100001|25"_s});
    // The row is cut at the first bar, so the address is compared and the mask is not.
    EXPECT_EQ(Linhas(Propor(Diaria), {u"nmEndereco"_s, u"MascaraPicking"_s}).value(0).section(u'|', 0, 0),
              u"010100001"_s);
}

// The pallet stock is joined with its reservations, and a lot with two of them must not be added
// up twice.
TEST_F(Reposicoes, CollectorRuleCountsAPalletLotOnceWhateverItsReservations)
{
    Parametro(u"ReposicaoColetor"_s, u"1"_s);
    Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    Produto(100001, u"DIPIRONA"_s, Pick1, 1000);
    Lote(1, 100001);
    Estoque(Pal1, 1, 100);
    // The demand of 500 is far above the stock, so the proposal equals what the pallet still has
    // free.
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 500}});
    // Two reservations of 30 on the same pallet lot: 100 - 60 = 40 is left, not 2 × 100 - 60.
    for (int i = 0; i < 2; ++i)
        P->Executar(u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
                    u"cdReservaMotivo, cdRegistro) VALUES (4, :e, 1, 30, 2, 0)"_s,
                    {Pal1});
    // A reservation in transit to picking does not count.
    P->Executar(u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
                u"cdReservaMotivo, cdRegistro) VALUES (7, :e, 1, 25, 2, 0)"_s,
                {Pal1});
    const TDataPacket p = Propor(Diaria);
    // 40 also shows that the 25 units in transit were not deducted, which would have left 15.
    // EstPick is 0 as nothing was put in picking.
    EXPECT_EQ(Linhas(p, {u"cdProduto"_s, u"qtReposicao"_s, u"cdEndereco"_s, u"Embalagem"_s, u"EstPick"_s}),
              QStringList{u"100001|40|"_s + QString::number(Pick1) + u"|1000|0"_s});
}

// A type without a rule gives an empty packet and no error, while an impossible date raises one.
TEST_F(Reposicoes, AnUnknownTypeProposesNothingAndABadDateIsRefused)
{
    EXPECT_EQ(TReposicao().InserirProdutos(3, DataHoje(), u"0"_s, u"9"_s).RecordCount(), 0);
    EXPECT_EQ(Erro([] { TReposicao().InserirProdutos(Diaria, u"32/13/2026"_s, u"0"_s, u"9"_s); }),
              u"Data inválida!"_s);
}

// ---------------------------------------------------------------- capacity rule and range

struct CasoCapacidade
{
    const char* Nome;
    int Minimo;
    int Maximo;
    int Picking;
    int Pallet;
    int Espera;
    int Esperado;
};

// Runs the capacity rule, which compares the picking stock with the product's minimum and maximum;
// no outbound order is seeded, so demand plays no part.
class CapacidadePorCaso : public Reposicoes, public ::testing::WithParamInterface<CasoCapacidade>
{
};

// A product is proposed when its picking stock is at or below the minimum, it has a maximum, and
// some reserve stock exists. The quantity is the maximum less the picking stock.
TEST_P(CapacidadePorCaso, RefillsUpToTheMaximum)
{
    const CasoCapacidade& c = GetParam();
    // The waiting area counts here whatever the parameter says.
    Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    // The last two arguments are the minimum and the maximum of the picking address.
    Produto(100001, u"DIPIRONA"_s, Pick1, 1, c.Minimo, c.Maximo);
    Lote(1, 100001);
    if (c.Picking > 0)
        Estoque(Pick1, 1, c.Picking);
    if (c.Pallet > 0)
        Estoque(Pal1, 1, c.Pallet);
    if (c.Espera > 0)
        Espera(1, c.Espera);
    const QStringList esperado =
        c.Esperado < 0 ? QStringList{} : QStringList{u"100001|"_s + QString::number(c.Esperado)};
    EXPECT_EQ(Propostas(Propor(Capacidade)), esperado);
}

// The source has to exist but does not limit the quantity, unlike in the daily rules: with picking
// 10 the proposal is 60 - 10 = 50 although the pallet has 5, and 3 units in the waiting area are
// enough for 60. With a minimum of 0 an empty picking address still qualifies, 0 being at the
// minimum, and gets 20.
INSTANTIATE_TEST_SUITE_P(Casos, CapacidadePorCaso,
                         ::testing::Values(CasoCapacidade{"AtTheMinimum", 10, 60, 10, 5, 0, 50},
                                           CasoCapacidade{"AboveTheMinimum", 10, 60, 11, 5, 0, -1},
                                           CasoCapacidade{"OnlyTheWaitingArea", 10, 60, 0, 0, 3, 60},
                                           CasoCapacidade{"NoSource", 10, 60, 0, 0, 0, -1},
                                           CasoCapacidade{"NoMaximum", 10, 0, 0, 50, 0, -1},
                                           CasoCapacidade{"NoMinimumEmptyPicking", 0, 20, 0, 5, 0, 20}),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(Reposicoes, TheRangeTakesEveryAddressBeginningWithItsFinalText)
{
    Produto(100001, u"A"_s, Pick1, 1, 10, 60);
    Produto(100002, u"B"_s, Pick2, 1, 10, 60);
    Produto(100003, u"C"_s, Pick3, 1, 10, 60);
    // This product would need 60 units and has pallet stock, but with no picking address it falls
    // in no range, not even the widest.
    Produto(100004, u"SEM PICKING"_s, 0, 1, 10, 60);
    // Gives each of the four products one lot with the matching number, so the address range alone
    // decides which are proposed.
    for (int lote = 1; lote <= 4; ++lote) {
        Lote(lote, 100000 + lote);
        Estoque(Pal1, lote, 5);
    }
    // 0101 sorts before 010100002, so a plain comparison with the final text would find nothing;
    // the address is taken because it begins with 0101. 010100001 begins with it too but lies
    // below the initial text.
    EXPECT_EQ(Propostas(Propor(Capacidade, u"010100002"_s, u"0101"_s)), QStringList{u"100002|60"_s});
    EXPECT_EQ(Propostas(Propor(Capacidade, u"0"_s, u"02010"_s)),
              (QStringList{u"100001|60"_s, u"100002|60"_s, u"100003|60"_s}));
    // The same address at both ends selects just that address.
    EXPECT_EQ(Propostas(Propor(Capacidade, u"010100001"_s, u"010100001"_s)), QStringList{u"100001|60"_s});
}

// ---------------------------------------------------------------- saving

TEST_F(Reposicoes, SaveCreatesTheOrderWithItsProductsAndAuditRow)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Produto(100002, u"B"_s, Pick2, 1);
    auto r = Nova({{100001, 30}, {100002, 12}}, TTipoColeta::Coletor);
    // Salvar assigns the codes in sequence and leaves the new one in the object.
    EXPECT_EQ(r->Codigo(), 1);
    EXPECT_EQ(Nova({{100001, 5}})->Codigo(), 2);
    // A new order waits (status 1), carries the collector kind in TipoColeta and has user 0,
    // meaning nobody holds it.
    EXPECT_EQ(P->Linhas(u"SELECT cdReposicaoStatus, cdReposicaoTipo, TipoColeta, CdUsuario FROM tbReposicao "
                        u"WHERE cdReposicao = 1"_s),
              QStringList{u"1|1|1|0"_s});
    // Loaded afresh by code, so the following checks are on what was stored and not on the object
    // that was saved.
    auto lida = TReposicao::PegarReposicao(u"1"_s);
    EXPECT_EQ(lida->Data(), QDateTime(Hoje, QTime(14, 30, 15)));
    EXPECT_EQ(lida->DtSaida().date(), Hoje);
    EXPECT_EQ(lida->TipoColeta(), TTipoColeta::Coletor);
    // An assertion rather than an expectation, as the next line follows the pointer.
    ASSERT_NE(lida->Status(), nullptr);
    EXPECT_EQ(lida->Status()->Codigo(), CodigoDe(StatusReposicao::Aguardando));
    ASSERT_NE(lida->Tipo(), nullptr);
    EXPECT_EQ(lida->Tipo()->Codigo(), Diaria);
    // The proposed units become qtSolicitada; qtAtendida starts at 0 and grows as lots are
    // recorded.
    EXPECT_EQ(P->Linhas(u"SELECT cdProduto, qtSolicitada, qtAtendida FROM tbReposicaoProduto "
                        u"WHERE cdReposicao = 1 ORDER BY cdProduto"_s),
              (QStringList{u"100001|30|0"_s, u"100002|12|0"_s}));
    // Two orders were saved under 61, but the notes are read for code 1, so one is expected.
    EXPECT_EQ(P->NotasDe(61, 1), QStringList{u"Cadastro de nova Reposição"_s});
}

// An order without products is refused before a code is given, and neither the header nor an audit
// row stays behind.
TEST_F(Reposicoes, AnEmptyProductListWritesNothing)
{
    TReposicao r;
    r.setCodigoTipo(Diaria);
    THistorico h = HistoricoDeTeste(61);
    // The class name appears twice because Salvar puts its own prefix before the message of the
    // error it caught.
    EXPECT_EQ(Erro([&] { r.Salvar(Itens({}), h); }),
              u"[TReposicao] Erro ao salvar Reposição: [TReposicao] Nenhum produto foi informado!"_s);
    EXPECT_EQ(r.Codigo(), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicao"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 0);
}

TEST_F(Reposicoes, AFailedSaveLeavesNoOrderAndCodeZero)
{
    // A product that does not exist: the foreign key refuses the line, the order goes with it.
    TReposicao r;
    r.setCodigoTipo(Diaria);
    THistorico h = HistoricoDeTeste(61);
    // Only the start is compared: the rest is the database's own message, which differs between
    // backends.
    EXPECT_TRUE(Erro([&] {
                    r.Salvar(Itens({{999999, 1}}), h);
                }).startsWith(u"[TReposicao] Erro ao salvar Reposição: "_s));
    // The object must not keep a code that was rolled back, or later calls would work on an order
    // that does not exist.
    EXPECT_EQ(r.Codigo(), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicao"_s), 0);
}

// The five writes that own their transaction refuse inside a caller's, leaving it open and
// untouched.
TEST_F(Reposicoes, OwnTransactionWritesRefuseInsideAnother)
{
    // One saved order is enough for the five writes; their arguments are such that the refusal has
    // to come from the open transaction.
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    Estoque(Pal1, 1, 50);
    auto r = Nova({{100001, 10}});
    // The calls are kept as closures so that one loop can run them under the same conditions and
    // name the failing one. They capture by reference and are run while r is alive.
    const QList<std::pair<const char*, std::function<void()>>> escritas{
        {"Salvar",
         [&] {
             TReposicao n;
             n.setCodigoTipo(Diaria);
             THistorico h = H();
             n.Salvar(Itens({{100001, 1}}), h);
         }},
        {"InserirLote",
         [&] {
             THistorico h = H();
             r->InserirLote(4, Pal1, Pick1, 1, 5, 1, h);
         }},
        {"ExcluirLote", [&] { r->ExcluirLote(1); }},
        {"Finalizar",
         [&] {
             THistorico h = H();
             TDataPacket lotes = r->ListarLotes();
             lotes.SetValue(0, u"qtAtendida"_s, 5);
             r->Finalizar(lotes, h);
         }},
        {"Cancelar", [&] {
             THistorico h = H();
             r->Cancelar(h);
         }}};
    for (const auto& [nome, escrita] : escritas) {
        // A new transaction for each write, so a call cannot inherit the state left by the one
        // before.
        TTransacao transacao(Conexao());
        // ExcluirLote names a lot row that does not exist and still gets this message, which shows
        // that the transaction is checked before the data.
        EXPECT_EQ(Erro(escrita), u"[TReposicao] "_s + TReposicao::MensagemTransacaoAberta()) << nome;
        // The refused write must neither commit nor roll back what belongs to its caller.
        EXPECT_TRUE(Conexao().InTransaction()) << nome;
        transacao.Rollback();
    }
    // The order count and status are as before the loop: Salvar added no second order and the
    // others changed nothing.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicao"_s), 1);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 1);
}

// ---------------------------------------------------------------- recorded lots

TEST_F(Reposicoes, RecordingLotsKeepsOneRowPerPalletLotAndOnePerWaitingAreaRecording)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    Lote(2, 100001);
    auto r = Nova({{100001, 50}});
    THistorico h = H();
    // A quantity of 0 is refused before the order leaves the waiting status, as the next check on
    // the table shows.
    EXPECT_EQ(Erro([&] { r->InserirLote(4, Pal1, Pick1, 1, 0, 1, h); }),
              u"[TReposicao] Operação inválida!\r\nA Quantidade deve ser maior que zero."_s);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 1);
    // The arguments are origin stock type, origin address, destination address, lot, quantity,
    // user and history. No stock was seeded: recording a lot does not require it, since stock is
    // moved on finishing.
    r->InserirLote(4, Pal1, Pick1, 1, 10, 1, h);
    EXPECT_EQ(r->CodigoStatus(), CodigoDe(StatusReposicao::EmAndamento));
    // Same pallet and lot with another destination, quantity and user: row 1 takes the new values,
    // 12 in place of 10 and not 22.
    r->InserirLote(4, Pal1, Pick2, 1, 12, 2, h);
    // Type 1 with origin 0 is the waiting area; the origin address is stored as NULL, read below
    // as 0.
    r->InserirLote(1, 0, Pick1, 2, 5, 1, h);
    r->InserirLote(1, 0, Pick1, 2, 6, 1, h);
    EXPECT_EQ(
        P->Linhas(u"SELECT cdReposicaoLote, cdLote, cdEstoqueTipoOrigem, COALESCE(cdEnderecoOrigem, 0), "
                  u"cdEnderecoDestino, cdUsuario, qtReposta FROM tbReposicaoLote ORDER BY cdReposicaoLote"_s),
        (QStringList{u"1|1|4|%1|%2|2|12"_s.arg(Pal1).arg(Pick2), u"2|2|1|0|%1|1|5"_s.arg(Pick1),
                     u"3|2|1|0|%1|1|6"_s.arg(Pick1)}));
    // qtAtendida is the sum of the recorded rows, 12 + 5 + 6 = 23, with the replaced 10 no longer
    // in it.
    EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbReposicaoProduto"_s), 23);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 2);
    // A manual order reserves nothing.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstoqueReserva"_s), 0);
    // The lots listed by origin address, the waiting-area ones (no address) last.
    const TDataPacket lotes = r->ListarLotes();
    EXPECT_EQ(Linhas(lotes, {u"cdReposicaoLote"_s, u"nmEnderecoOrigem"_s, u"nmEnderecoDestino"_s,
                             u"nmEstoqueTipo"_s}),
              (QStringList{u"1|030101001|010100002|Endereço"_s, u"2||010100001|Área de Espera"_s,
                           u"3||010100001|Área de Espera"_s}));
}

// Each call has one bad argument and a message that names it. A refusal must not start the order,
// so it stays waiting in the object and in the table.
TEST_F(Reposicoes, BadLotsAreRefusedAndTheStatusKept)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    auto r = Nova({{100001, 50}});
    THistorico h = H();
    EXPECT_EQ(Erro([&] { r->InserirLote(4, Pal1, Pick1, 99, 5, 1, h); }),
              u"[TReposicao] Lote 99 não encontrado."_s);
    EXPECT_EQ(Erro([&] { r->InserirLote(4, 9999, Pick1, 1, 5, 1, h); }),
              u"[TReposicao] Endereço de origem 9999 não encontrado."_s);
    EXPECT_EQ(Erro([&] { r->InserirLote(4, Pal1, Pick1, 1, 5, 99, h); }),
              u"[TReposicao] Usuário 99 não encontrado."_s);
    // Stock types 1 and 4 are taken as origins in these tests; 5 is not one a replenishment can
    // draw from.
    EXPECT_EQ(Erro([&] { r->InserirLote(5, Pal1, Pick1, 1, 5, 1, h); }),
              u"[TReposicao] Tipo de estoque de origem 5 inválido para uma Reposição."_s);
    EXPECT_EQ(r->CodigoStatus(), CodigoDe(StatusReposicao::Aguardando));
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 1);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicaoLote"_s), 0);
}

TEST_F(Reposicoes, RemovingTheLastLotLeavesTheOrderInProgressWithNothingAttended)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    auto r = Nova({{100001, 50}});
    THistorico h = H();
    r->InserirLote(4, Pal1, Pick1, 1, 10, 1, h);
    // The argument is the code of the recorded row and not that of the stock lot; in this test
    // both happen to be 1.
    EXPECT_EQ(Erro([&] { r->ExcluirLote(77); }), u"[TReposicao] Lote 77 da Reposição não encontrado!"_s);
    r->ExcluirLote(1);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicaoLote"_s), 0);
    // The attended units are worked out again after the removal, from 10 back to 0.
    EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbReposicaoProduto"_s), 0);
    // The status does not return to waiting: an order once started stays in progress even with no
    // lot left.
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 2);
}

// For a collector order, InserirLote writes in three places: the recorded lot, a reservation in
// transit and the attended units of the matching collection row.
TEST_F(Reposicoes, ACollectorLotIsReservedInTransitAndMarksItsCollectionRow)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    Lote(2, 100001);
    auto r = Nova({{100001, 50}}, TTipoColeta::Coletor);
    // The collection rows have to be there first, because recording a lot updates them. The
    // waiting-area lot has an address code in its row, although it is recorded with origin 0.
    P->Executar(u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
                u"QtAtendida) VALUES (1, :e, 100001, 1, 100, 20, 0), (1, :w, 100001, 2, 40, 30, 0)"_s,
                {Pal1, W});
    THistorico h = H();
    r->InserirLote(4, Pal1, Pick1, 1, 20, 1, h);
    r->InserirLote(1, 0, Pick1, 2, 12, 1, h);
    // Both reservations have type 7, whichever stock they come from; the origin shows in the
    // address, which is NULL for the waiting area.
    EXPECT_EQ(
        P->Linhas(u"SELECT cdEstoqueTipo, COALESCE(cdEndereco, 0), cdLote, qtReservada, cdReservaMotivo, "
                  u"cdRegistro, cdUsuario FROM tbEstoqueReserva ORDER BY cdLote"_s),
        (QStringList{u"7|%1|1|20|2|0|1"_s.arg(Pal1), u"7|0|2|12|2|0|1"_s}));
    // The units recorded are written as they are: lot 2 gets 12 although its row asks for 30.
    EXPECT_EQ(P->Linhas(u"SELECT CdLote, QtAtendida FROM TbReposicaoColeta ORDER BY CdLote"_s),
              (QStringList{u"1|20"_s, u"2|12"_s}));
}

// ---------------------------------------------------------------- finishing and cancelling

TEST_F(Reposicoes, FinishingMovesTheRecordedLotsOnceAndSkipsEmptyRows)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Produto(100002, u"B"_s, Pick2, 1);
    Lote(1, 100001);
    Lote(2, 100002);
    Estoque(Pal1, 1, 50);
    Espera(2, 30);
    auto r = Nova({{100001, 20}, {100002, 10}});
    THistorico h = H();
    EXPECT_EQ(Erro([&] { r->Finalizar(r->ListarLotes(), h); }),
              u"[TReposicao] Operação inválida!\r\nNenhum item desta Reposição foi movimentado."_s);
    r->InserirLote(4, Pal1, Pick1, 1, 20, 1, h);
    r->InserirLote(1, 0, Pick2, 2, 10, 1, h);
    TDataPacket lotes = r->ListarLotes();
    // The loop below looks for lot 2 among these rows; with fewer of them the test would lose its
    // point.
    ASSERT_EQ(lotes.RecordCount(), 2);
    // A row whose quantity is 0 is skipped.
    for (int i = 0; i < lotes.RecordCount(); ++i)
        if (lotes.AsInteger(i, u"cdLote"_s) == 2)
            lotes.SetValue(i, u"qtReposta"_s, 0);
    r->Finalizar(lotes, h);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 3);
    EXPECT_EQ(r->CodigoStatus(), CodigoDe(StatusReposicao::Finalizada));
    // One movement for two recorded lots, from the pallet to picking, with the addresses written
    // out under their mask.
    EXPECT_EQ(P->Linhas(u"SELECT cdMovimentacaoTipo, Origem, Destino, qtMovimentada, cdEnderecoDestino FROM "
                        u"tbMovimentacao"_s),
              QStringList{u"2|Endereço nº: 03.01.01.001|Endereço nº: 01.01.00.001|20|%1"_s.arg(Pick1)});
    // The pallet goes from 50 to 30 and the picking address, empty until now, gets a row with the
    // 20 units.
    EXPECT_EQ(Inteiro(u"SELECT qtLote FROM tbEstoqueProducao WHERE cdEndereco = :e AND cdLote = 1"_s, {Pal1}),
              30);
    EXPECT_EQ(
        Inteiro(u"SELECT qtLote FROM tbEstoqueProducao WHERE cdEndereco = :e AND cdLote = 1"_s, {Pick1}), 20);
    EXPECT_EQ(P->NotasDe(60, 1), QStringList{u"Reposição Finalizada"_s});
    // Finished once: finishing or cancelling again is refused and moves nothing.
    EXPECT_TRUE(
        Erro([&] {
            // The same packet is passed again: without the check on the status its 20 units would
            // be moved a second time.
            r->Finalizar(lotes, h);
        }).endsWith(u"Operação inválida!\r\nA Reposição 1 já foi finalizada e não pode ser finalizada."_s));
    EXPECT_TRUE(
        Erro([&] {
            r->Cancelar(h);
        }).endsWith(u"Operação inválida!\r\nA Reposição 1 já foi finalizada e não pode ser cancelada."_s));
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbMovimentacao"_s), 1);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 3);
    // Still a single note, so the refused calls left nothing in the history either.
    EXPECT_EQ(P->NotasDe(60, 1), QStringList{u"Reposição Finalizada"_s});
}

// Finishing is a single transaction: if one statement of it fails, status, stock and movements go
// back together.
TEST_F(Reposicoes, AFailedMovementLeavesTheOrderAsItWas)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    auto r = Nova({{100001, 20}});
    THistorico h = H();
    r->InserirLote(4, Pal1, Pick1, 1, 20, 1, h);
    // Stock is added so that the movement would succeed by itself, which leaves the injected
    // failure as the cause of the error.
    Estoque(Pal1, 1, 20);
    const TDataPacket lotes = r->ListarLotes();
    // A statement of the movement is refused: the order keeps its status, nothing moves.
    TFalhaInjetada::Armar(4);
    const QString erro = Erro([&] { r->Finalizar(lotes, h); });
    // Confirms that the armed failure was reached; otherwise an error from elsewhere could satisfy
    // the checks below.
    EXPECT_TRUE(TFalhaInjetada::Disparou());
    // Disarmed before the queries that follow, so that they run normally.
    TFalhaInjetada::Desarmar();
    EXPECT_TRUE(erro.startsWith(u"[TReposicao] Erro ao finalizar Reposição 1: "_s)) << erro.toStdString();
    // The object is put back in progress too, so the same order can be finished again once the
    // cause is gone.
    EXPECT_EQ(r->CodigoStatus(), CodigoDe(StatusReposicao::EmAndamento));
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 2);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbMovimentacao"_s), 0);
    // The failed call has closed the transaction it opened.
    EXPECT_FALSE(Conexao().InTransaction());
}

// Reservations in transit carry no order code (cdRegistro is 0), and orders can share a row for
// the same pallet lot. Cancelar must therefore subtract its own lots' units and not delete the
// rows.
TEST_F(Reposicoes, CancellingReleasesOnlyWhatTheOrdersOwnLotsStillHold)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    Lote(2, 100001);
    Lote(3, 100001);
    auto r = Nova({{100001, 50}}, TTipoColeta::Coletor);
    THistorico h = H();
    // Recording reserves 20 units of lot 1 from the pallet, and the next call 12 of lot 2 from the
    // waiting area.
    r->InserirLote(4, Pal1, Pick1, 1, 20, 1, h);
    r->InserirLote(1, 0, Pick1, 2, 12, 1, h);
    // Another order's reservation on the same pallet lot, and one of lot 2 partly moved on
    // already (8 of its 12 consumed).
    P->Executar(u"UPDATE tbEstoqueReserva SET qtReservada = qtReservada + 15 WHERE cdLote = 1"_s);
    // Leaves less in the reservation than the order recorded, 4 against 12, so subtracting the
    // full 12 would make it negative.
    P->Executar(u"UPDATE tbEstoqueReserva SET qtReservada = 4 WHERE cdLote = 2"_s);
    P->Executar(
        u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, "
        u"cdRegistro) VALUES (7, :e, 3, 9, 2, 0)"_s,
        {Pal2});
    // Lot 1 goes from 20 + 15 = 35 to 15, the share of the other order. Lot 2 gives up the 4 it
    // still has, and its row disappears at zero.
    r->Cancelar(h);
    // Lot 3 was not recorded by this order and keeps its 9 units.
    EXPECT_EQ(P->Linhas(u"SELECT cdLote, qtReservada FROM tbEstoqueReserva ORDER BY cdLote"_s),
              (QStringList{u"1|15"_s, u"3|9"_s}));
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 4);
    // Cancelling also removes the recorded lots and sets the attended units back to 0, while the
    // order itself stays with status 4.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbReposicaoLote"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT qtAtendida FROM tbReposicaoProduto"_s), 0);
    EXPECT_EQ(P->NotasDe(60, 1), QStringList{u"Cancelamento da Reposição"_s});
    EXPECT_TRUE(
        Erro([&] {
            r->Cancelar(h);
        }).endsWith(u"Operação inválida!\r\nA Reposição 1 já foi cancelada e não pode ser cancelada."_s));
    // A cancelled order takes no more lots; the check runs on the status and does not depend on
    // the lot being valid.
    EXPECT_TRUE(Erro([&] {
                    r->InserirLote(4, Pal1, Pick1, 1, 5, 1, h);
                }).endsWith(u"A Reposição 1 já foi cancelada e não pode ser alterada."_s));
}

// ---------------------------------------------------------------- loading, search, lookups

TEST_F(Reposicoes, LoadingRefusesBadAndUnknownCodes)
{
    // Text that is no number and a number without an order get different messages.
    EXPECT_EQ(Erro([] { TReposicao::PegarReposicao(u"abc"_s); }), u"Código da Reposição inválido!"_s);
    EXPECT_EQ(Erro([] { TReposicao::PegarReposicao(u"999"_s); }), u"Código da Reposição não encontrado!"_s);
    EXPECT_EQ(Erro([] { TReposicaoStatus::PegarStatus(9); }),
              u"Código do Status da Reposição não encontrado!"_s);
    EXPECT_EQ(Erro([] { TReposicaoTipo::PegarTipo(9); }), u"Código do Tipo da Reposição não encontrado!"_s);
    // The counts match the lookup rows present in the test database: four statuses and two types.
    EXPECT_EQ(TReposicaoStatus::ListaStatus().RecordCount(), 4);
    EXPECT_EQ(TReposicaoTipo::ListarTipos().RecordCount(), 2);
    EXPECT_EQ(TReposicaoStatus::PegarStatus(1)->Nome(), u"Aguardando"_s);
}

// The date finds the whole day, and blank fields restrict nothing.
TEST_F(Reposicoes, SearchFindsOrdersByTheirDayProductAndMaskedAddress)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Produto(100002, u"B"_s, Pick3, 1);
    Nova({{100001, 5}});
    Nova({{100002, 5}});
    // Moves order 2 to the last second of yesterday, where a search that stopped at midnight or
    // ran over into today would put it on the wrong side.
    P->Executar(u"UPDATE tbReposicao SET dtReposicao = :d WHERE cdReposicao = 2"_s,
                {QDateTime(Hoje.addDays(-1), QTime(23, 59, 59))});
    const QString hoje = Hoje.toString(u"dd/MM/yyyy"_s);
    const QString ontem = Hoje.addDays(-1).toString(u"dd/MM/yyyy"_s);
    struct Caso
    {
        QString Data, Produto, Endereco;
        QStringList Codigos;
    };
    const QList<Caso> casos{{hoje, {}, {}, {u"1"_s}},
                            {ontem, {}, {}, {u"2"_s}},
                            {{}, {}, {}, {u"1"_s, u"2"_s}},
                            {{}, u"100002"_s, {}, {u"2"_s}},
                            {{}, u"1000%"_s, u"01.01.00.001"_s, {u"1"_s}},
                            {{}, {}, u"02.01.00.001"_s, {u"2"_s}}};
    for (const Caso& c : casos)
        EXPECT_EQ(Linhas(TReposicao::Pesquisar(c.Data, c.Produto, c.Endereco), {u"cdReposicao"_s}), c.Codigos)
            << c.Data.toStdString() << " " << c.Produto.toStdString() << " " << c.Endereco.toStdString();
    // 31 February has the right form but is no date, and it is refused like any other bad text.
    EXPECT_EQ(Erro([] { TReposicao::Pesquisar(u"31/02/2026"_s, {}, {}); }), u"Data inválida!"_s);
    const TDataPacket p = TReposicao::Pesquisar(hoje, {}, {});
    EXPECT_EQ(Linhas(p, {u"nmReposicaoTipo"_s, u"cdReposicaoStatus"_s, u"nmReposicaoStatus"_s}),
              QStringList{u"Diária|1|Aguardando"_s});
}

// RelatorioProdutos prints what was asked for, RelatorioEstoque where it can be taken from:
// pallets first, then the waiting area if the parameter allows it.
TEST_F(Reposicoes, PrintListsShowTheProductsAndThePalletStock)
{
    Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    Produto(100001, u"A"_s, Pick1, 6);
    Lote(1, 100001, QDate(2030, 1, 1));
    Lote(2, 100001, QDate(2029, 1, 1));
    Estoque(Pal2, 1, 40);
    Estoque(Pal1, 2, 10);
    Estoque(Pick1, 1, 3);
    Espera(1, 7);
    auto r = Nova({{100001, 25}});
    EXPECT_EQ(Linhas(r->RelatorioProdutos(), {u"cdReposicao"_s, u"cdProduto"_s, u"nmEndereco"_s,
                                              u"qtSolicitada"_s, u"Embalagem"_s, u"MascaraPicking"_s}),
              QStringList{u"1|100001|010100001|25|6|99.99.99.999;0;_"_s});
    // Ordem comes before the expiry: among the pallets L2 of 2029 precedes L1 of 2030, and the
    // waiting area is last. The 3 units already in picking are not listed, being no source for a
    // refill.
    EXPECT_EQ(Linhas(r->RelatorioEstoque(), {u"nmLote"_s, u"qtLote"_s, u"nmEndereco"_s, u"Ordem"_s}),
              (QStringList{u"L2|10|030101001|1"_s, u"L1|40|030101002|1"_s, u"L1|7|Área de Espera|2"_s}));
    Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    // With the parameter at 0 the waiting-area row goes and the two pallets remain.
    EXPECT_EQ(r->RelatorioEstoque().RecordCount(), 2);
}
} // namespace
