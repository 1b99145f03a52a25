// A load's conference, loading, dispatch and delivery on both backends: the scans of each
// phase and their refusals, the phase started once, the completeness check, finishing and
// cancelling a phase, the departure with the products' exit, the delivery times per client
// and the two lists of a conference or delivery screen.
#include "apoio_saida.h"

#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// The codes are plain ints because they go as they are into SQL parameters, into the case tables
// and into comparisons with Status().Codigo(). CodigoDe runs at compile time here, so a status the
// enum lacks stops the build instead of failing a test.
constexpr int Aguardando = CodigoDe(StatusCarga::Aguardando);
constexpr int Conferindo = CodigoDe(StatusCarga::Conferindo);
constexpr int Conferida = CodigoDe(StatusCarga::Conferida);
constexpr int Carregando = CodigoDe(StatusCarga::Carregando);
constexpr int Carregada = CodigoDe(StatusCarga::Carregada);
constexpr int EmTransito = CodigoDe(StatusCarga::EmTransito);
constexpr int Entregue = CodigoDe(StatusCarga::Entregue);

constexpr int VolExpedicao = CodigoDe(StatusVolume::EmExpedicao);
constexpr int VolCarregado = CodigoDe(StatusVolume::Carregado);
constexpr int VolTransito = CodigoDe(StatusVolume::EmTransito);
constexpr int VolEntregue = CodigoDe(StatusVolume::Entregue);
constexpr int VolCancelado = CodigoDe(StatusVolume::Cancelado);

// The messages are compared whole, including the \r between title and text, so changing one
// character of the wording makes the cases that expect it fail.
const QString JaConferido = u"O Volume informado já foi conferido!"_s;
const QString JaCarregado = u"O Volume informado já foi carregado!"_s;
const QString NaoPertence = u"Operação não permitida!\rO Volume informado não pertence a esta Carga."_s;
const QString Cancelado = u"Operação não permitida!\rO Volume informado foi Cancelado."_s;
const QString VolumeNaoEncontrado = u"Código do Volume não encontrado!"_s;
const QString CargaNaoEncontrada = u"Código da Carga não encontrado!"_s;
// Scans and the two cancellations refuse a finished load with this text. RegistrarConferencia uses
// the next one, which blames another user, and RegistrarSaida has a third wording of its own, so
// the texts are not interchangeable.
const QString Finalizada = u"Operação não permitida!\rEsta Carga já foi Carregada/Finalizada."_s;
const QString FinalizadaPorOutro =
    u"Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."_s;

// Both phases write to the same scan table and differ in the TCarga method called, so one value in
// a case table is enough for Escanear to run the same test against either of them.
enum class Fase
{
    Conferencia,
    Carregamento
};

// Load 1 (route 4) holds order 100 of client 15 (volumes 1000 and 1001 in expedition, 1002
// cancelled) and order 101 of client 17 (volume 1010); load 2 holds order 200 of client 15
// (volume 2000); order 300 of client 16 is on no load (volume 3000). Every volume not
// cancelled holds one closed case of product 1 (12,000 cm³, 3,000 g).
class CargaConferenciaTest : public BancoSaidas
{
protected:
    // The base set-up runs first because each later line writes through S. Client 17 and both
    // loads are then stored before the orders that name them.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Cliente(17, u"DROGARIA SUL"_s, 4, 2);
        S->Carga(1, Aguardando);
        S->Carga(2, Aguardando);
        Pedido(100, 15, 1, {{1000, VolExpedicao}, {1001, VolExpedicao}, {1002, VolCancelado}});
        Pedido(101, 17, 1, {{1010, VolExpedicao}});
        Pedido(200, 15, 2, {{2000, VolExpedicao}});
        // The null QVariant leaves the order without a load, which is a different case from order
        // 200, whose load exists but is not load 1.
        Pedido(300, 16, QVariant(), {{3000, VolExpedicao}});
    }

    // Stores an order in expedition with its product and volumes. The volumes are numbered from 1
    // in list order, so order 100 has numbers 1 to 3 (1000, 1001, 1002), and the code "100.9" used
    // further down matches none of them.
    void Pedido(qint64 saida, int cliente, const QVariant& carga,
                const QList<std::pair<qint64, int>>& volumes)
    {
        S->Saida(saida, cliente, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1,
                 CodigoDe(StatusSaida::EmExpedicao), QString(u"NF"_s + QString::number(saida)), carga);
        S->SaidaProduto(saida, 1, 12, 12);
        int numero = 1;
        for (const auto& [volume, status] : volumes) {
            S->Volume(volume, saida, numero++, status);
            // A cancelled volume gets a product row too. A load total that wrongly counted it
            // would give 4 x 12000 instead of the 3 x 12000 expected after the loading is
            // finished.
            S->VolumeProduto(volume, 1, 12, 12, 12);
        }
    }

    // The history carries the same function that Notas filters by. A history made for another
    // function would write rows that Notas does not return.
    THistorico H() const { return HistoricoDeTeste(Funcao::Cargas); }

    // With two arguments this writes the status straight into the table, past TCarga: no audit row
    // is written and a TCarga object already read keeps its old status. The tests of outdated
    // objects depend on that. With one argument, the overload below reads the status.
    void StatusDaCarga(int carga, int status) const
    {
        S->Executar(u"UPDATE tbCarga SET cdCargaStatus = :s WHERE cdCarga = :c"_s, {status, carga});
    }
    int StatusDaCarga(int carga) const
    {
        return S->Valor(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = :c"_s, {carga}).toInt();
    }
    // Plants a scan row without going through TCarga, so no phase starts, no audit row is written
    // and nobody checks that the volume belongs to the load. That is how volume 1001 can be put
    // under load 2.
    void Escaneado(int carga, qint64 volume) const
    {
        S->Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (:c, :v)"_s, {carga, volume});
    }
    // The scan rows as "load:volume", by volume.
    QStringList Escaneados()
    {
        // Rows of all loads are read, so a test also sees whether another load's scans were
        // touched. Ordering by volume makes the result independent of the order of scanning.
        const TDataPacket p =
            TQuery(Conexao(), u"SELECT cdCarga, cdVolume FROM tbCargaConferencia ORDER BY cdVolume"_s)
                .Listar();
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i)
            linhas << u"%1:%2"_s.arg(p.AsInteger(i, u"cdCarga"_s)).arg(p.AsLargeInt(i, u"cdVolume"_s));
        return linhas;
    }
    // The load's audit notes in the order they were written, since cdHistorico sorts them. Rows of
    // other functions or other loads are filtered out, so a test can compare the whole list.
    QStringList Notas(int carga = 1)
    {
        const TDataPacket p = TQuery(Conexao(), u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = :f AND "
                                                u"cdRegistro = :r ORDER BY cdHistorico"_s)
                                  .Listar({CodigoDe(Funcao::Cargas), carga});
        QStringList notas;
        for (int i = 0; i < p.RecordCount(); ++i)
            notas << p.AsString(i, u"Observacao"_s);
        return notas;
    }
    // The answer follows the order of the volumes asked for, so an expected list is matched by
    // position and not by volume code.
    QList<int> StatusDosVolumes(const QList<qint64>& volumes) const
    {
        QList<int> status;
        for (const qint64 v : volumes)
            status << S->StatusDoVolume(v);
        return status;
    }

    // Each scan gets a history of its own, as separate scans would. A single audit row after many
    // scans therefore comes from the phase being started once, and not from one history object
    // being reused.
    static void Escanear(TCarga& carga, Fase fase, qint64 volume)
    {
        THistorico h = HistoricoDeTeste(Funcao::Cargas);
        if (fase == Fase::Conferencia)
            carga.ConferirVolume(volume, h);
        else
            carga.CarregarVolume(volume, h);
    }
};

// ---------------------------------------------------------------- scans

struct CasoRecusa
{
    // It becomes the last part of the test's name, so GoogleTest needs it to be unique within the
    // suite and made of letters and digits only.
    const char* nome;
    Fase fase;
    int status;                               // of load 1 before the scan
    QList<std::pair<int, qint64>> escaneados; // scan rows already there
    // Text and not a number, because some cases need codes that are not integers, such as "100.9"
    // and "ABC".
    QString volume;                           // as the scanner reads it
    int carga;                                // the load object: 1, 0 for one never loaded, or another number
    QString mensagem;
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface. Deriving from TestWithParam as well would bring in a second ::testing::Test
// base.
class RecusaDeEscaneamento : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoRecusa>
{
};

TEST_P(RecusaDeEscaneamento, RefusedWithItsMessageAndNothingWritten)
{
    const CasoRecusa& c = GetParam();
    // Status and scan rows are stored before the load is read, so the object starts out in
    // agreement with the table.
    StatusDaCarga(1, c.status);
    for (const auto& [carga, volume] : c.escaneados)
        Escaneado(carga, volume);
    std::unique_ptr<TCarga> carga;
    if (c.carga == 1)
        carga = TCarga::PegarCarga(1);
    else {
        // For 0 and 99 there is no stored load to read, so the object is built empty and only
        // given its code. The refusal then has to come from the scan itself.
        carga = std::make_unique<TCarga>();
        carga->setCodigo(c.carga);
    }
    // The snapshot is taken after all preparation and right before the scan, so a difference
    // afterwards can only come from the refused scan.
    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Erro([&] {
                  // A number goes to the scan as it is; any other text is read as a volume code
                  // first, as a scan station does.
                  bool numero = false;
                  // "-1000" converts and goes to the scan as a negative number. "100.9" and "ABC"
                  // do not convert, so PegarVolume reads them before Escanear is entered.
                  const qint64 volume = c.volume.toLongLong(&numero);
                  Escanear(*carga, c.fase, numero ? volume : TSaidaVolume::PegarVolume(c.volume)->Codigo());
              }),
              c.mensagem);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // A refusal must also close the transaction it may have opened. One left open would be joined
    // by the next operation on this connection, whose work would then not be committed on its own.
    EXPECT_FALSE(Conexao().InTransaction());
    // Only load 1 was read from the database. The other objects have no stored status to compare
    // with.
    if (c.carga == 1) {
        EXPECT_EQ(carga->Status().Codigo(), c.status);
    }
}

// Where a scan row exists, the "already" message is expected whichever load holds it: volume 1001
// belongs to load 1, but a row under load 2 is enough to refuse it. The duplicate check therefore
// goes by volume alone, and not by load and volume together. The not-there cases leave load 1
// waiting because its status plays no part in them.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDeEscaneamento,
    ::testing::Values(
        CasoRecusa{"SameVolumeTwiceInTheConference",
                   Fase::Conferencia,
                   Conferindo,
                   {{1, 1000}},
                   u"1000"_s,
                   1,
                   JaConferido},
        CasoRecusa{"SameVolumeTwiceInTheLoading",
                   Fase::Carregamento,
                   Carregando,
                   {{1, 1000}},
                   u"1000"_s,
                   1,
                   JaCarregado},
        // A scan row another load left behind for this load's volume.
        CasoRecusa{"VolumeScannedIntoAnotherLoad",
                   Fase::Conferencia,
                   Aguardando,
                   {{2, 1001}},
                   u"1001"_s,
                   1,
                   JaConferido},
        CasoRecusa{"VolumeLoadedIntoAnotherLoad",
                   Fase::Carregamento,
                   Conferida,
                   {{2, 1001}},
                   u"1001"_s,
                   1,
                   JaCarregado},
        CasoRecusa{"VolumeOfAnotherLoadsOrder", Fase::Conferencia, Aguardando, {}, u"2000"_s, 1, NaoPertence},
        CasoRecusa{"VolumeOfAnOrderOnNoLoad", Fase::Carregamento, Conferida, {}, u"3000"_s, 1, NaoPertence},
        CasoRecusa{"CancelledVolume", Fase::Conferencia, Conferindo, {}, u"1002"_s, 1, Cancelado},
        CasoRecusa{"CancelledVolumeAtLoading", Fase::Carregamento, Carregando, {}, u"1002"_s, 1, Cancelado},
        CasoRecusa{"UnknownVolume", Fase::Conferencia, Aguardando, {}, u"999999"_s, 1, VolumeNaoEncontrado},
        CasoRecusa{"NegativeVolume", Fase::Carregamento, Carregando, {}, u"-1000"_s, 1, VolumeNaoEncontrado},
        CasoRecusa{"UnknownVolumeByOrderAndNumber",
                   Fase::Carregamento,
                   Conferida,
                   {},
                   u"100.9"_s,
                   1,
                   VolumeNaoEncontrado},
        CasoRecusa{
            "LettersForAVolume", Fase::Conferencia, Aguardando, {}, u"ABC"_s, 1, u"Código Inválido!"_s},
        CasoRecusa{
            "ALoadObjectNeverLoaded", Fase::Conferencia, Aguardando, {}, u"1000"_s, 0, CargaNaoEncontrada},
        CasoRecusa{
            "ALoadThatIsNotThere", Fase::Carregamento, Aguardando, {}, u"1000"_s, 99, CargaNaoEncontrada},
        CasoRecusa{"ALoadedLoad", Fase::Conferencia, Carregada, {}, u"1000"_s, 1, Finalizada},
        CasoRecusa{"ALoadInTransit", Fase::Carregamento, EmTransito, {}, u"1000"_s, 1, Finalizada},
        CasoRecusa{"ADeliveredLoad", Fase::Carregamento, Entregue, {}, u"1000"_s, 1, Finalizada}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

// One way into a phase: the status before the first scan, the status after it and the only audit
// note that may result.
struct CasoInicio
{
    const char* nome;
    Fase fase;
    int antes;
    int depois;
    QString nota;
};

class InicioDaFase : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoInicio>
{
};

// Many scans with one object: the phase starts once, with one audit row, and the object holds
// the new status; a second workstation's object read afterwards writes no row either.
TEST_P(InicioDaFase, ManyScansStartThePhaseOnceWithOneAuditRow)
{
    const CasoInicio& c = GetParam();
    StatusDaCarga(1, c.antes);
    auto carga = TCarga::PegarCarga(1);
    // The first scan moves the load from antes to depois. The second meets a phase already begun
    // and must add its scan row and nothing else.
    for (const qint64 volume : {1000, 1001})
        Escanear(*carga, c.fase, volume);
    EXPECT_EQ(carga->Status().Codigo(), c.depois);
    // The object must take on the complete status, name included, and not just the code.
    EXPECT_FALSE(carga->Status().Nome().isEmpty());
    auto outra = TCarga::PegarCarga(1);
    // Volume 1010 belongs to the load's other order, so this also shows that the phase is started
    // per load and not per order.
    Escanear(*outra, c.fase, 1010);
    EXPECT_EQ(StatusDaCarga(1), c.depois);
    // Comparing the whole list, not just looking for the note, is what catches a second start row
    // after three scans through two objects.
    EXPECT_EQ(Notas(), QStringList{c.nota});
    EXPECT_EQ(Escaneados(), (QStringList{u"1:1000"_s, u"1:1001"_s, u"1:1010"_s}));
    // The volumes stay where they were: a scan moves no volume.
    EXPECT_EQ(StatusDosVolumes({1000, 1001, 1010}), (QList<int>{VolExpedicao, VolExpedicao, VolExpedicao}));
}

INSTANTIATE_TEST_SUITE_P(Fases, InicioDaFase,
                         ::testing::Values(CasoInicio{"ConferenceFromWaiting", Fase::Conferencia, Aguardando,
                                                      Conferindo, u"Conferência da Carga inicializada"_s},
                                           CasoInicio{"LoadingFromChecked", Fase::Carregamento, Conferida,
                                                      Carregando, u"Carregamento da Carga inicializado"_s},
                                           // Loading right away, without a conference.
                                           CasoInicio{"LoadingFromWaiting", Fase::Carregamento, Aguardando,
                                                      Carregando, u"Carregamento da Carga inicializado"_s}),
                         [](const ::testing::TestParamInfo<CasoInicio>& i) {
                             return std::string(i.param.nome);
                         });

// A scanner's object read before another workstation changed the load: the scan goes by the
// stored status, so a load finished meanwhile is refused with nothing written (not pulled back
// into loading), and a conference cancelled meanwhile is started again with its audit row.
TEST_F(CargaConferenciaTest, AScanGoesByTheStoredStatusNotTheObjects)
{
    StatusDaCarga(1, Conferida);
    auto carga = TCarga::PegarCarga(1);
    // The table changes behind the object's back: carga still holds Conferida, a status from which
    // loading may start, while the stored load is already Carregada.
    StatusDaCarga(1, Carregada);
    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Erro([&] { Escanear(*carga, Fase::Carregamento, 1000); }), Finalizada);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // Even a refused scan leaves the object with the stored status, so Carregada is expected here
    // although it was read as Conferida.
    EXPECT_EQ(carga->Status().Codigo(), Carregada);

    StatusDaCarga(1, Conferindo);
    auto outra = TCarga::PegarCarga(1);
    // The object still says Conferindo. A scan that trusted it would take the phase as begun,
    // leave the stored load at Aguardando and write no note, which the next checks would show.
    StatusDaCarga(1, Aguardando);
    Escanear(*outra, Fase::Conferencia, 1000);
    EXPECT_EQ(StatusDaCarga(1), Conferindo);
    EXPECT_EQ(outra->Status().Codigo(), Conferindo);
    EXPECT_EQ(Notas(), QStringList{u"Conferência da Carga inicializada"_s});
    EXPECT_EQ(Escaneados(), QStringList{u"1:1000"_s});
}

// Two properties in one test: a start cut short leaves nothing behind, and a start inside an open
// transaction is not committed on its own.
TEST_F(CargaConferenciaTest, APhaseStartIsAllOrNothingAndJoinsTheCallersTransaction)
{
    // Each kind of failure is tried separately, since a failed statement leaves a live connection
    // to roll back on and a dropped one does not.
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        TOpcoesTudoOuNada opcoes;
        opcoes.Historicos = 1;
        opcoes.ConexaoNoInicio = false;
        const int comandos = ProvarTudoOuNada(
            Conexao(), tipo,
            [&] {
                // The load is read inside the action, so each run begins from the stored state. An
                // object kept from a failed run could hold a status that the rollback has undone.
                auto carga = TCarga::PegarCarga(1);
                Escanear(*carga, Fase::Conferencia, 1000);
            },
            opcoes);
        // Starting a phase writes at least a scan row, the load's status and an audit row. The
        // lower bound shows there were several points to cut at, and leaves room for further
        // reads.
        EXPECT_GE(comandos, 3);
        // Clears what a completed run leaves. Without it the next kind of failure would meet a
        // volume already scanned and a phase already begun, and the checks at the end of the test
        // would find old rows.
        S->Executar(u"DELETE FROM tbCargaConferencia"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        StatusDaCarga(1, Aguardando);
    }
    // Inside a caller's transaction that is rolled back, neither the scan nor the phase stays.
    auto carga = TCarga::PegarCarga(1);
    {
        // The scan must join this transaction. If it committed by itself, its row, the new status
        // and the note would survive the rollback and the three checks below would fail.
        TTransacao t(Conexao());
        Escanear(*carga, Fase::Carregamento, 1000);
        t.Rollback();
    }
    EXPECT_TRUE(Escaneados().isEmpty());
    EXPECT_EQ(StatusDaCarga(1), Aguardando);
    EXPECT_TRUE(Notas().isEmpty());
}

// ---------------------------------------------------------------- completeness and lists

struct CasoCompleta
{
    const char* nome;
    QList<qint64> escaneados; // into load 1
    bool completa;
};

class Completude : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoCompleta>
{
};

// The scans are planted directly, so the load is still Aguardando when it is checked: completeness
// depends on the scan rows and not on the phase. With 1000 and 1010 scanned each order has a scan,
// yet order 100 stands at 1 of 2 and the load is refused.
TEST_P(Completude, EveryOrderNeedsAllItsVolumesNotCancelled)
{
    const CasoCompleta& c = GetParam();
    for (const qint64 v : c.escaneados)
        Escaneado(1, v);
    const auto carga = TCarga::PegarCarga(1);
    EXPECT_EQ(Erro([&] { carga->ValidarConferencia(); }),
              c.completa ? QString() : u"Operação não permitida!\rA Carga não foi totalmente conferida."_s);
}

INSTANTIATE_TEST_SUITE_P(Casos, Completude,
                         ::testing::Values(CasoCompleta{"NothingScanned", {}, false},
                                           CasoCompleta{"OneOrderOfTwo", {1000, 1001}, false},
                                           CasoCompleta{"OneVolumeMissing", {1000, 1010}, false},
                                           // The cancelled volume 1002 is not asked for.
                                           CasoCompleta{"AllButTheCancelled", {1000, 1001, 1010}, true}),
                         [](const ::testing::TestParamInfo<CasoCompleta>& i) {
                             return std::string(i.param.nome);
                         });

// A load that does not exist has no volumes waiting for a scan, so a check that only looked for
// missing ones would let it through. It needs a refusal of its own.
TEST_F(CargaConferenciaTest, CompletenessOfALoadThatIsNotThereIsRefused)
{
    TCarga carga;
    carga.setCodigo(99);
    EXPECT_EQ(Erro([&] { carga.ValidarConferencia(); }), CargaNaoEncontrada);
}

TEST_F(CargaConferenciaTest, TheConferenceListCountsTheClientsOrdersVolumes)
{
    // A second order of client 15 on the same load, with one live volume and one cancelled. Order
    // 100 should then show 1 scanned of 2 and order 102 should show 1 of 1.
    Pedido(102, 15, 1, {{1020, VolExpedicao}, {1021, VolCancelado}});
    Escaneado(1, 1000);
    Escaneado(1, 1020);
    const auto carga = TCarga::PegarCarga(1);
    const TDataPacket p = carga->ListarSaidasConferencia(15);
    // ASSERT and not EXPECT, because the loop below uses the row number to index the two expected
    // entries and must not run with more rows than that.
    ASSERT_EQ(p.RecordCount(), 2);
    const QList<std::tuple<qint64, int, int>> esperado{{100, 2, 1}, {102, 1, 1}};
    for (int i = 0; i < p.RecordCount(); ++i) {
        EXPECT_EQ(p.AsLargeInt(i, u"cdSaida"_s), std::get<0>(esperado[i]));
        EXPECT_EQ(p.AsInteger(i, u"qtVolumes"_s), std::get<1>(esperado[i]));
        EXPECT_EQ(p.AsInteger(i, u"qtConferida"_s), std::get<2>(esperado[i]));
    }
    // Client 16 exists and has an order, but on no load, so the list is empty and no error is
    // raised.
    EXPECT_EQ(carga->ListarSaidasConferencia(16).RecordCount(), 0);
}

TEST_F(CargaConferenciaTest, TheDeliveryListGivesEachClientItsLatestTimeToTheMinute)
{
    // Order 100's volumes at 9 with their transit rows (the latest, 15:42:37.5, counts), one
    // older row of another status that does not.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume IN (1000, 1001, 1010)"_s.arg(
        VolTransito));
    S->Historico(1000, VolTransito, 1, QDateTime(QDate(2024, 3, 6), QTime(15, 40, 10)));
    // This is the later of the two transit rows. The expected 15:42 shows that the seconds are cut
    // off, as rounding 15:42:37.5 would give 15:43.
    S->Historico(1001, VolTransito, 1, QDateTime(QDate(2024, 3, 6), QTime(15, 42, 37, 500)));
    // Dated a day after the transit rows, so it would win if the latest time were taken without
    // matching the volume's current status.
    S->Historico(1001, VolExpedicao, 1, QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
    const auto carga = TCarga::PegarCarga(1);
    const TDataPacket p = carga->ListarClientesRegistroEntrega();
    ASSERT_EQ(p.RecordCount(), 2);
    // Maps each client to its row, so the test does not depend on the order in which the clients
    // are listed.
    QHash<int, int> linha;
    for (int i = 0; i < p.RecordCount(); ++i)
        linha.insert(p.AsInteger(i, u"cdCliente"_s), i);
    // Stops here if a client is missing. The [] operator of a non-const QHash inserts 0 for an
    // unknown key, and the checks would then silently read row 0.
    ASSERT_TRUE(linha.contains(15) && linha.contains(17));
    const int a = linha[15];
    EXPECT_EQ(p.AsString(a, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(p.AsInteger(a, u"qtSaidas"_s), 1);
    EXPECT_EQ(p.AsInteger(a, u"qtVolumes"_s), 2);
    EXPECT_EQ(p.AsDateTime(a, u"DtSaida"_s), QDateTime(QDate(2024, 3, 6), QTime(15, 42)));
    // Only its validity is checked, because this test stores no delivery time it could be compared
    // with.
    EXPECT_TRUE(p.AsDateTime(a, u"DtEntrega"_s).isValid());
    // A client whose volumes have no row of their status yet is listed all the same.
    const int b = linha[17];
    EXPECT_EQ(p.AsInteger(b, u"qtVolumes"_s), 1);
    EXPECT_TRUE(p.IsNull(b, u"DtSaida"_s));
}

// ---------------------------------------------------------------- finishing a phase

struct CasoRegistro
{
    const char* nome;
    int antes;
    int alvo;
    QString recusa; // empty: accepted
};

class RegistroDaConferencia : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoRegistro>
{
};

// Only volume 1000 of load 1's three live volumes is scanned, and the accepted cases still go
// through. RegistrarConferencia does not check completeness, so a caller who needs it must call
// ValidarConferencia first.
TEST_P(RegistroDaConferencia, RefusalsWriteNothingAndTheRestEmptyTheScans)
{
    const CasoRegistro& c = GetParam();
    StatusDaCarga(1, c.antes);
    Escaneado(1, 1000);
    Escaneado(2, 2000);
    auto carga = TCarga::PegarCarga(1);
    THistorico h = H();
    if (!c.recusa.isEmpty()) {
        const QString antes = FotografiaDoBanco(Conexao());
        // The refusal arrives wrapped in a prefix naming the operation and the load, so the case
        // table holds just the reason.
        EXPECT_EQ(Erro([&] { carga->RegistrarConferencia(c.alvo, h); }),
                  u"[TCarga] Erro ao registrar conferência da Carga 1: "_s + c.recusa);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        EXPECT_EQ(carga->Status().Codigo(), c.antes);
        return;
    }
    carga->RegistrarConferencia(c.alvo, h);
    EXPECT_EQ(StatusDaCarga(1), c.alvo);
    EXPECT_EQ(carga->Status().Codigo(), c.alvo);
    // Only the other load's scan is left.
    EXPECT_EQ(Escaneados(), QStringList{u"2:2000"_s});
    // One note is expected even when the conference is kept open, where the status goes from
    // Conferindo to Conferindo: the scans are emptied all the same and that is recorded.
    EXPECT_EQ(Notas().size(), 1);
}

// Saving with an unchanged status is accepted for an open conference but refused for a loaded
// load. The 6 in the message is the code of EmTransito, which is a real status but not one this
// method may set; 0 is no status at all.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegistroDaConferencia,
    ::testing::Values(CasoRegistro{"ConferenceFinished", Conferindo, Conferida, {}},
                      CasoRegistro{"ConferenceKeptOpen", Conferindo, Conferindo, {}},
                      CasoRegistro{"ConferenceFinishedWhileLoading", Carregando, Conferida,
                                   u"Operação não permitida!\rEsta Carga já está sendo Carregada!"_s},
                      CasoRegistro{"AlreadyLoaded", Carregada, Carregada, FinalizadaPorOutro},
                      CasoRegistro{"InTransit", EmTransito, Conferida, FinalizadaPorOutro},
                      CasoRegistro{"Delivered", Entregue, Carregada, FinalizadaPorOutro},
                      CasoRegistro{"ATargetThatNoPhaseEnds", Carregando, EmTransito,
                                   u"Operação inválida!\rStatus da Carga inválido para o registro da "
                                   u"conferência: 6."_s},
                      CasoRegistro{"ATargetOfNoStatus", Conferindo, 0,
                                   u"Operação inválida!\rStatus da Carga inválido para o registro da "
                                   u"conferência: 0."_s}),
    [](const ::testing::TestParamInfo<CasoRegistro>& i) { return std::string(i.param.nome); });

TEST_F(CargaConferenciaTest, FinishingTheConferenceLetsTheLoadingStartFromNoScan)
{
    auto carga = TCarga::PegarCarga(1);
    for (const qint64 v : {1000, 1001, 1010})
        Escanear(*carga, Fase::Conferencia, v);
    // Has to come before RegistrarConferencia, which deletes the scan rows this check counts.
    carga->ValidarConferencia();
    THistorico h = H();
    carga->RegistrarConferencia(Conferida, h);
    // Both phases share the scan table, so a row left over from the conference would make the
    // loading refuse that volume as already loaded.
    EXPECT_TRUE(Escaneados().isEmpty());
    // The same volumes are scanned again, now into the loading.
    for (const qint64 v : {1000, 1001, 1010})
        Escanear(*carga, Fase::Carregamento, v);
    EXPECT_EQ(StatusDaCarga(1), Carregando);
    EXPECT_EQ(Notas(),
              (QStringList{u"Conferência da Carga inicializada"_s, u"Conferência da Carga finalizada"_s,
                           u"Carregamento da Carga inicializado"_s}));
}

// Volume 1002 is on the load but cancelled, and volume 2000 is live but on load 2. Both must keep
// their status when load 1 is finished.
TEST_F(CargaConferenciaTest, FinishingTheLoadingMovesOnlyVolumesNotCancelledAndTakesTheSnapshot)
{
    StatusDaCarga(1, Carregando);
    for (const qint64 v : {1000, 1001, 1010})
        Escaneado(1, v);
    auto carga = TCarga::PegarCarga(1);
    THistorico h = H();
    carga->RegistrarConferencia(Carregada, h);
    EXPECT_EQ(StatusDosVolumes({1000, 1001, 1002, 1010, 2000}),
              (QList<int>{VolCarregado, VolCarregado, VolCancelado, VolCarregado, VolExpedicao}));
    EXPECT_TRUE(Escaneados().isEmpty());
    // Read again from the database, so the totals checked are the stored ones and not values held
    // by the first object: 3 x 12000 = 36000 cm³ and 3 x 3000 = 9000 g.
    const auto lida = TCarga::PegarCarga(1);
    EXPECT_EQ(lida->Status().Codigo(), Carregada);
    EXPECT_EQ(lida->VolumeCarga(), 3 * 12000);
    EXPECT_EQ(lida->PesoCarga(), 3 * 3000);
    EXPECT_EQ(Notas(), QStringList{u"Carregamento da Carga finalizado"_s});
}

TEST_F(CargaConferenciaTest, FinishingTheLoadingIsAllOrNothing)
{
    StatusDaCarga(1, Carregando);
    Escaneado(1, 1000);
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        TOpcoesTudoOuNada opcoes;
        opcoes.ConexaoNoInicio = false;
        opcoes.ConferirConexao = true;
        const int comandos = ProvarTudoOuNada(
            Conexao(), tipo,
            [&] {
                auto carga = TCarga::PegarCarga(1);
                THistorico h = H();
                carga->RegistrarConferencia(Carregada, h);
            },
            opcoes);
        EXPECT_GE(comandos, 8);
        // Back to the start for the next kind of cut.
        S->Executar(
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolumeStatus = %2"_s.arg(VolExpedicao)
                .arg(VolCarregado));
        S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::EmExpedicao)));
        S->Executar(
            u"UPDATE tbCarga SET VolumeCaminhao = NULL, CapacidadeCaminhao = NULL, VolumeCarga = NULL, "
            u"PesoCarga = NULL"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
        StatusDaCarga(1, Carregando);
        // Finishing the loading deletes the load's scans, so the row has to be planted again for
        // the next round.
        Escaneado(1, 1000);
    }
}

// ---------------------------------------------------------------- cancelling

struct CasoCancelamento
{
    const char* nome;
    bool carregamento; // CancelarCarregamento, else CancelarConferencia
    int antes;
    QString recusa; // empty: back to 1
    // Whether load 1's scan survives an accepted cancellation. Refused cases return before it is
    // used, as the snapshot comparison already covers the scans.
    bool escaneadosFicam;
};

class Cancelamento : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoCancelamento>
{
};

TEST_P(Cancelamento, BackToWaitingOrRefusedWithNothingWritten)
{
    const CasoCancelamento& c = GetParam();
    StatusDaCarga(1, c.antes);
    Escaneado(1, 1000);
    Escaneado(2, 2000);
    auto carga = TCarga::PegarCarga(1);
    THistorico h = H();
    // One lambda for both methods, so the refused and the accepted path are certain to call the
    // same one.
    const auto cancelar = [&] {
        if (c.carregamento)
            carga->CancelarCarregamento(h);
        else
            carga->CancelarConferencia(h);
    };
    if (!c.recusa.isEmpty()) {
        const QString antes = FotografiaDoBanco(Conexao());
        EXPECT_EQ(Erro(cancelar), (c.carregamento ? u"[TCarga] Erro ao cancelar carregamento da Carga 1: "_s
                                                  : u"[TCarga] Erro ao cancelar conferência da Carga 1: "_s) +
                                      c.recusa);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        return;
    }
    cancelar();
    EXPECT_EQ(StatusDaCarga(1), Aguardando);
    EXPECT_EQ(carga->Status().Codigo(), Aguardando);
    // Load 2's scan must remain in either case: a cancellation that emptied the whole table would
    // lose the work of another load.
    EXPECT_EQ(Escaneados(),
              c.escaneadosFicam ? (QStringList{u"1:1000"_s, u"2:2000"_s}) : QStringList{u"2:2000"_s});
    EXPECT_EQ(Notas(), QStringList{c.carregamento ? u"Carregamento da Carga cancelado"_s
                                                  : u"Conferência da Carga cancelada"_s});
}

// Cancelling a loading that has not begun still returns the load to Aguardando and writes the
// loading's note. From Conferindo with volume 1000 scanned, for example, the load ends up waiting
// with 1000 still scanned. Cancelling the conference is also accepted once it is finished, but not
// after the loading has begun.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cancelamento,
    ::testing::Values(CasoCancelamento{"ConferenceInProgress", false, Conferindo, {}, false},
                      CasoCancelamento{"ConferenceFinished", false, Conferida, {}, false},
                      CasoCancelamento{"ConferenceWhileLoading", false, Carregando,
                                       u"Operação não permitida!\rEsta Carga já está sendo Carregada."_s,
                                       true},
                      CasoCancelamento{"ConferenceOfALoadedLoad", false, Carregada, Finalizada, true},
                      CasoCancelamento{"ConferenceInTransit", false, EmTransito, Finalizada, true},
                      CasoCancelamento{"ConferenceDelivered", false, Entregue, Finalizada, true},
                      CasoCancelamento{"LoadingInProgress", true, Carregando, {}, false},
                      // Loading not begun: the scans are the conference's and stay.
                      CasoCancelamento{"LoadingDuringTheConference", true, Conferindo, {}, true},
                      CasoCancelamento{"LoadingAfterTheConference", true, Conferida, {}, true},
                      CasoCancelamento{"LoadingOfALoadedLoad", true, Carregada, Finalizada, true},
                      CasoCancelamento{"LoadingInTransit", true, EmTransito, Finalizada, true},
                      CasoCancelamento{"LoadingDelivered", true, Entregue, Finalizada, true}),
    [](const ::testing::TestParamInfo<CasoCancelamento>& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- dispatch

struct CasoSaida
{
    const char* nome;
    int antes;
    bool aceita;
};

class RegistroDaSaida : public CargaConferenciaTest, public ::testing::WithParamInterface<CasoSaida>
{
};

// The status is set only on the load, so the volumes are still in expedition in each case.
// Departure must take them straight to transit, whether or not a loading was registered.
TEST_P(RegistroDaSaida, InTransitWithTheProductsExitOrRefusedOnceFinished)
{
    const CasoSaida& c = GetParam();
    StatusDaCarga(1, c.antes);
    // Volume 1000 took 12 units of lot 11 to expedition.
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Expedicao), 0, 12, 12);
    // Expedition stock starts at 20 and volume 1000, the only one given a lot here, takes 12,
    // which leaves the 8 checked below.
    S->Executar(u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (11, 20)"_s);
    auto carga = TCarga::PegarCarga(1);
    THistorico h = H();
    if (!c.aceita) {
        const QString antes = FotografiaDoBanco(Conexao());
        EXPECT_EQ(
            Erro([&] { carga->RegistrarSaida(h); }),
            u"[TCarga] Erro ao registrar saída da Carga 1: Operação inválida!\rEsta Carga já foi Finalizada "
            u"por outro Usuário."_s);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        return;
    }
    carga->RegistrarSaida(h);
    EXPECT_EQ(StatusDaCarga(1), EmTransito);
    EXPECT_EQ(carga->Status().Codigo(), EmTransito);
    // The date is checked on a fresh read, which shows it was stored and not merely set on the
    // object.
    EXPECT_TRUE(TCarga::PegarCarga(1)->DataExpedicao().isValid());
    EXPECT_EQ(StatusDosVolumes({1000, 1001, 1002, 1010, 2000}),
              (QList<int>{VolTransito, VolTransito, VolCancelado, VolTransito, VolExpedicao}));
    EXPECT_EQ(S->Valor(u"SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = 11"_s).toInt(), 8);
    // Only the presence of this note is required, so other audit rows written by the same
    // departure do not break the test.
    EXPECT_TRUE(Notas().contains(u"Carga em trânsito"_s));
}

// Departure demands neither a conference nor a finished loading: even a waiting load may leave.
// Only loads already in transit or delivered are refused.
INSTANTIATE_TEST_SUITE_P(
    Status, RegistroDaSaida,
    ::testing::Values(CasoSaida{"FromWaiting", Aguardando, true}, CasoSaida{"FromChecked", Conferida, true},
                      CasoSaida{"FromLoading", Carregando, true}, CasoSaida{"FromLoaded", Carregada, true},
                      CasoSaida{"FromInTransit", EmTransito, false},
                      CasoSaida{"FromDelivered", Entregue, false}),
    [](const ::testing::TestParamInfo<CasoSaida>& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- delivery

class Entrega : public CargaConferenciaTest
{
protected:
    void SetUp() override
    {
        CargaConferenciaTest::SetUp();
        StatusDaCarga(1, EmTransito);
        S->Executar(
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume IN (1000, 1001, 1010)"_s.arg(
                VolTransito));
    }
    // Builds the list that RegistrarEntrega takes, one row per client. The field type can be
    // changed so that times can also be given as text.
    static TDataPacket Clientes(const QList<std::pair<int, QVariant>>& linhas, TFieldType tipo = ftDateTime)
    {
        TDataPacket p({{u"cdCliente"_s, ftInteger}, {u"DtEntrega"_s, tipo}});
        for (const auto& [cliente, quando] : linhas)
            p.AppendRow({cliente, quando});
        return p;
    }
    // Returns an invalid QDateTime when no row is found, so a history row that was never written
    // fails the comparison with the expected time instead of reading row 0 of an empty packet.
    QDateTime Hora(const QString& sql, const QVariantList& valores)
    {
        const TDataPacket p = TQuery(Conexao(), sql).Listar(valores);
        return p.IsEmpty() ? QDateTime() : p.AsDateTime(0, u"DataHora"_s);
    }
    QDateTime HoraDoHistorico(qint64 volume, int status)
    {
        return Hora(
            u"SELECT DataHora FROM tbSaidaVolumeHistorico WHERE cdVolume = :v AND cdVolumeStatus = :s"_s,
            {volume, status});
    }
    QDateTime HoraDaNota(const QString& nota)
    {
        return Hora(
            u"SELECT DataHora FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = 1 AND Observacao = :o"_s,
            {CodigoDe(Funcao::Cargas), nota});
    }
};

TEST_F(Entrega, EachOrderTakesItsClientsTimeAndTheLoadTheLastOrders)
{
    const QDateTime t15(QDate(2024, 3, 8), QTime(9, 15));
    const QDateTime t17(QDate(2024, 3, 8), QTime(11, 40));
    // Client data hidden from the lists: the delivery still goes by the order's stored client.
    S->Parametro(u"saiExibirDadosCliente"_s, u"0"_s);
    auto carga = TCarga::PegarCarga(1);
    THistorico h = H();
    // The list is neither in client order nor limited to this load: client 16 has no order on it
    // and must be ignored. Client 17 comes first with the later time, so the load's 11:40 cannot
    // come from simply taking the last entry.
    carga->RegistrarEntrega(Clientes({{17, t17}, {15, t15}, {16, t15}}), h);
    EXPECT_EQ(StatusDaCarga(1), Entregue);
    EXPECT_EQ(StatusDosVolumes({1000, 1001, 1002, 1010, 2000}),
              (QList<int>{VolEntregue, VolEntregue, VolCancelado, VolEntregue, VolExpedicao}));
    EXPECT_EQ(HoraDoHistorico(1000, VolEntregue), t15);
    EXPECT_EQ(HoraDoHistorico(1001, VolEntregue), t15);
    EXPECT_EQ(HoraDoHistorico(1010, VolEntregue), t17);
    // Order 101 (client 17) is the last.
    EXPECT_EQ(HoraDaNota(u"Carga entregue"_s), t17);
}

struct CasoEntregaRecusada
{
    const char* nome;
    // A function and not a ready packet, so that each list is built only when its case runs.
    std::function<TDataPacket()> clientes;
    QString mensagem;
};

// These messages come without the "[TCarga] Erro ao..." prefix seen when finishing, cancelling or
// dispatching, so the expected texts are complete as they stand.
TEST_F(Entrega, ABadListIsRefusedBeforeAnythingIsWritten)
{
    const QDateTime t(QDate(2024, 3, 8), QTime(9, 15));
    // The first client at fault is the one named: an empty list lacks both 15 and 17 and reports
    // 15. A row that is there with a null time gets a different message from a row that is
    // missing.
    const QList<CasoEntregaRecusada> casos{
        {"AClientMissing",
         [&] {
             return Clientes({{15, t}});
         },
         u"Operação inválida!\rInforme a Data de Entrega do Cliente 17 - DROGARIA SUL."_s},
        {"AnEmptyList", [&] { return Clientes({}); },
         u"Operação inválida!\rInforme a Data de Entrega do Cliente 15 - FARMÁCIA CENTRAL."_s},
        {"NoTimeField",
         [] {
             TDataPacket p({{u"cdCliente"_s, ftInteger}});
             p.AppendRow({15});
             p.AppendRow({17});
             return p;
         },
         u"Operação inválida!\rA lista de entrega precisa dos campos cdCliente e DtEntrega."_s},
        {"NoFieldsAtAll", [] { return TDataPacket(); },
         u"Operação inválida!\rA lista de entrega precisa dos campos cdCliente e DtEntrega."_s},
        {"ATimeThatIsNotADate",
         [&] {
             return Clientes({{15, u"amanhã"_s}, {17, u"08/03/2024 10:00"_s}}, ftString);
         },
         u"Operação inválida!\rData de Entrega inválida para o Cliente 15."_s},
        {"NoTime",
         [&] {
             return Clientes({{15, t}, {17, QVariant()}});
         },
         u"Operação inválida!\rData de Entrega inválida para o Cliente 17."_s},
    };
    for (const CasoEntregaRecusada& c : casos) {
        // All cases share one test body, so the trace is what tells which list failed.
        SCOPED_TRACE(c.nome);
        const QString antes = FotografiaDoBanco(Conexao());
        auto carga = TCarga::PegarCarga(1);
        THistorico h = H();
        EXPECT_EQ(Erro([&] { carga->RegistrarEntrega(c.clientes(), h); }), c.mensagem);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    }
    // Times typed as the workstation writes them are read.
    auto carga = TCarga::PegarCarga(1);
    // The load still accepts a delivery after all those refusals, which also shows that none of
    // them changed its status.
    THistorico h = H();
    // Two text forms are accepted, day first with slashes and ISO with a T. "08/03/2024" must be
    // read as 8 March and not as 3 August.
    carga->RegistrarEntrega(Clientes({{15, u"08/03/2024 10:00"_s}, {17, u"2024-03-08T12:30:00"_s}}, ftString),
                            h);
    EXPECT_EQ(HoraDoHistorico(1000, VolEntregue), QDateTime(QDate(2024, 3, 8), QTime(10, 0)));
    EXPECT_EQ(HoraDoHistorico(1010, VolEntregue), QDateTime(QDate(2024, 3, 8), QTime(12, 30)));
}

TEST_F(Entrega, DeliveryIsAllOrNothing)
{
    const QDateTime t(QDate(2024, 3, 8), QTime(9, 15));
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        TOpcoesTudoOuNada opcoes;
        opcoes.ConexaoNoInicio = false;
        opcoes.ConferirConexao = true;
        const int comandos = ProvarTudoOuNada(
            Conexao(), tipo,
            [&] {
                auto carga = TCarga::PegarCarga(1);
                THistorico h = H();
                carga->RegistrarEntrega(Clientes({{15, t}, {17, t}}), h);
            },
            opcoes);
        EXPECT_GE(comandos, 6);
        // The last run delivers the load, so volumes, orders, history and load go back to their
        // state before delivery. If the load stayed Entregue, the second kind of failure would not
        // start from a load in transit.
        S->Executar(
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume IN (1000, 1001, 1010)"_s.arg(
                VolTransito));
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::EmExpedicao)));
        StatusDaCarga(1, EmTransito);
    }
}

} // namespace
