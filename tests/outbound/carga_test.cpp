// Loads on both backends: the candidate orders and their filters, the volume and weight of
// a volume wherever a load measures it, the save with its refusals and links, the delete,
// the status change, the snapshot, the lists, the search and the reports.
#include "apoio_saida.h"

#include "db/uEsquema.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "outbound/uRecusaCarga.h"
#include "masterdata/uStatusCarga.h"
#include "outbound/uTCarga.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusVolume.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Exercises TCarga against a test database. The tests seed rows directly through S and the
// fixture's Pedido and Carga, call TCarga, and then check the returned packet, a load read afresh
// with PegarCarga, or the tables by SQL. Refusals go through Mensagem, which turns an exception
// into its text so that one comparison proves both the refusal and its wording. Two parameterized
// fixtures run one body over a table of cases, for the measures and for the refused fields. The
// tests of atomic saves, deletes and status changes inject failures into the statements and
// compare what is left behind.
const QString SemPedido =
    u"Operação inválida!\rSelecione pelo menos 01 (um) pedido para fazer parte da Carga."_s;

// On top of the outbound warehouse: carrier 1 "TRANSPORTES ALFA" with drivers 1 "JOAO"
// (active) and 2 "PEDRO" (inactive) and trucks 1 "TRUCK 1" plate "ABC-1234" (20 m³, 90 %
// usable, 5,000 kg, active) and 2 (inactive); route 5 inactive; client 17 on route 4
// after client 15; returnable box type 3 of 40,000 cm³ weighing 800 g.
class CargaTest : public BancoSaidas
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the statements below go through S and add to rows
        // that it has already prepared, such as client 15, which gets its route order here.
        BancoSaidas::SetUp();
        S->Executar(
            u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) "
            u"VALUES (1, 'TRANSPORTES ALFA', 1)"_s);
        for (const auto& [codigo, nome, status] : {std::tuple{1, u"JOAO"_s, 1}, std::tuple{2, u"PEDRO"_s, 2}})
            S->Executar(
                u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, cdMotoristaStatus, "
                u"cdTransportadora) VALUES (:c, :n, :s, 1)"_s,
                {codigo, nome, status});
        // Both trucks get the same measures, 200 × 200 × 500 = 20,000,000 cm³, so status, name and
        // plate are what tell them apart. The usable 90 % does not change the Volume column; it is
        // applied when the snapshot is taken.
        for (const auto& [codigo, placa, status] :
             {std::tuple{1, u"ABC-1234"_s, 1}, std::tuple{2, u"XYZ-9876"_s, 2}})
            S->Executar(
                u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, "
                u"Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) "
                u"VALUES (:c, :n, :p, 200, 200, 500, 20000000, 90, 5000000, :s, 1)"_s,
                {codigo, QString(u"TRUCK "_s + QString::number(codigo)), placa, status});
        S->Rota(5, u"ROTA INATIVA"_s, 2);
        // Client 15 gets position 1 and client 17 below gets position 2, which fixes the order the
        // client lists are checked in.
        S->Executar(u"UPDATE tbCliente SET OrdemRota = 1 WHERE cdCliente = 15"_s);
        S->Cliente(17, u"DROGARIA SUL"_s, 4, 2);
        S->CaixaTipo(3, u"CAIXA PLASTICA"_s, 40000, 800);
    }

    THistorico Historico29() const { return HistoricoDeTeste(Funcao::Cargas); }

    // Returns the text of the Exception that f throws, or an empty string when f returns normally.
    // An expected message therefore also proves that something was thrown. An exception of another
    // type is not caught and fails the test. When ajuda is given it receives the help context, and
    // it keeps its old value if nothing was thrown.
    static QString Mensagem(const std::function<void()>& f, int* ajuda = nullptr)
    {
        try {
            f();
        } catch (const Exception& e) {
            if (ajuda)
                *ajuda = e.HelpContext();
            return e.Message();
        }
        return {};
    }
    // The minutes are fixed at 30, so Dia(5) is 10:30 on 5 March 2024 and Dia(1, 0) is 00:30 on
    // the 1st, not midnight. The periods built from it therefore carry a time of day on both ends.
    static QDateTime Dia(int dia, int hora = 10) { return QDateTime(QDate(2024, 3, dia), QTime(hora, 30)); }
    // Keeps the order of the rows, so comparing the result with a list checks the sorting as well
    // as the selection.
    static QList<qint64> Saidas(const TDataPacket& p)
    {
        QList<qint64> codigos;
        for (int i = 0; i < p.RecordCount(); ++i)
            codigos << p.AsLargeInt(i, u"cdSaida"_s);
        return codigos;
    }
    // Builds the order list that Salvar reads: rows with Ativo 1 are to be on the load, rows with
    // Ativo 0 are listed but not chosen. The ticked rows come first.
    static TDataPacket Pedidos(const QList<qint64>& marcados, const QList<qint64>& desmarcados = {})
    {
        TDataPacket p({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
        for (const qint64 c : marcados)
            p.AppendRow({1, c});
        for (const qint64 c : desmarcados)
            p.AppendRow({0, c});
        return p;
    }
    // An order of the client in expedition with one closed case of product 1.
    void Pedido(qint64 saida, int cliente, const QDateTime& data,
                int status = CodigoDe(StatusSaida::EmExpedicao), int tipo = 1,
                const QVariant& carga = QVariant()) const
    {
        // The document number is derived from the code, so order 100 carries NF100. A null carga
        // leaves the order on no load.
        S->Saida(saida, cliente, data, tipo, status, QString(u"NF"_s + QString::number(saida)), carga);
        S->SaidaProduto(saida, 1, 12, 12);
        // The volume code is the order code times ten: order 100 gets volume 1000 and order 101
        // gets 1010. Tests that add volumes continue from there (1001, 1002, 1011), which leaves
        // nine free codes before the next order's first volume.
        S->Volume(saida * 10, saida, 1, CodigoDe(StatusVolume::EmExpedicao));
        S->VolumeProduto(saida * 10, 1, 12, 12, 12);
    }
    // The candidates of March 2024 for the load, the clients, types and sectors ticked.
    static TDataPacket Candidatos(const TCarga& carga, const QList<int>& clientes,
                                  const QList<int>& tipos = {}, const QList<int>& setores = {},
                                  int diaFinal = 31)
    {
        // Clients are passed with 16 unticked, so a test can prove that a listed but unticked
        // client brings no orders. Leaving tipos or setores empty still passes their rows, all
        // unticked, which is different from ticking everything. The period starts on 1 March and
        // ends on diaFinal.
        return carga.FiltrarSaidas(4, Direitos(u"cdSaidaTipo"_s, tipos, {1, 2}),
                                   Direitos(u"cdEnderecoSetor"_s, setores, {2}),
                                   Direitos(u"cdCliente"_s, clientes, {16}), Dia(1, 0), Dia(diaFinal, 0));
    }
    // A new load of route 4, driver 1 and truck 1 for March 2024, saved with those orders.
    std::unique_ptr<TCarga> NovaCarga(const QList<qint64>& saidas, THistorico& historico) const
    {
        auto carga = std::make_unique<TCarga>();
        // Salvar takes no dates, so the period has to be on the object before the call.
        carga->setDataInicial(Dia(1, 0));
        carga->setDataFinal(Dia(31, 0));
        // Ticks one type, one sector and two clients, and leaves type 2 and client 16 unticked. A
        // successful save therefore writes 1, 1 and 2 link rows, the counts that later tests
        // compare with.
        carga->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}, {2}), Direitos(u"cdEnderecoSetor"_s, {2}),
                      Direitos(u"cdCliente"_s, {15, 17}, {16}), Pedidos(saidas), historico);
        return carga;
    }
    int CargaDe(qint64 saida) const
    {
        // An order on no load has a null cdCarga; COALESCE makes that 0, which no saved load uses
        // because numbering starts at 1.
        return S->Valor(u"SELECT COALESCE(cdCarga, 0) FROM tbSaida WHERE cdSaida = :s"_s, {saida}).toInt();
    }
    int Linhas(const QString& tabela, int carga) const
    {
        // The table name is joined into the statement because a name cannot be a bound parameter.
        // It works for tbCarga too, where the count is 1 or 0 as cdCarga is the load's own code.
        return S->Valor(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE cdCarga = :c"_s, {carga}).toInt();
    }
    // A load row written straight into the table.
    void Carga(int codigo, int status) const
    {
        // Fills the route, driver, truck and a period of the whole of March 2024. The dispatch
        // date and the four snapshot figures are not set, so they stay null until a test or TCarga
        // writes them.
        S->Executar(
            u"INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, "
            u"dtFinal) VALUES (:c, :s, 4, 1, 1, :i, :f)"_s,
            {codigo, status, QDate(2024, 3, 1), QDate(2024, 3, 31)});
    }
};

// ---------------------------------------------------------------- candidate orders

TEST_F(CargaTest, ClientsAloneRestrictTheCandidates)
{
    // Orders 100 and 101 are the two expected. 101 is finished, of type 2 and outside the sector,
    // and still qualifies because no type or sector is ticked. Each of the other four misses on
    // one point: client, status, or a date on either side of the period.
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6), CodigoDe(StatusSaida::Finalizada), 2);
    Pedido(102, 16, Dia(7));                                                       // client not ticked
    Pedido(103, 15, Dia(8), CodigoDe(StatusSaida::EmSeparacao));                   // still in conference
    Pedido(104, 15, QDateTime(QDate(2024, 4, 1), QTime(0, 0)));                    // after the period
    Pedido(105, 15, QDateTime(QDate(2024, 2, 29), QTime(23, 59)));                 // before it
    S->Executar(u"UPDATE tbSaidaProduto SET cdProduto = 2 WHERE cdSaida = 101"_s); // outside sector 2
    const TCarga carga;
    EXPECT_EQ(Saidas(Candidatos(carga, {15, 17})), (QList<qint64>{100, 101}));
}

// Tracks three orders: 100 is type 1 with a line in sector 2, 101 is type 2 with a line in it, and
// 102 is type 1 without one. Ticking type 1 drops 101, ticking the sector drops 102, and ticking
// both leaves 100.
TEST_F(CargaTest, TypesAndSectorsRestrictOnlyWhenTicked)
{
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6), CodigoDe(StatusSaida::EmExpedicao), 2);
    Pedido(102, 17, Dia(7));
    // Order 102 has a single line, so changing its product takes the whole order out of sector 2.
    S->Executar(u"UPDATE tbSaidaProduto SET cdProduto = 2 WHERE cdSaida = 102"_s);
    S->SaidaProduto(100, 2, 6, 6); // a second line outside the sector does not matter
    const TCarga carga;
    EXPECT_EQ(Saidas(Candidatos(carga, {15, 17}, {1})), (QList<qint64>{100, 102}));
    EXPECT_EQ(Saidas(Candidatos(carga, {15, 17}, {}, {2})), (QList<qint64>{100, 101}));
    EXPECT_EQ(Saidas(Candidatos(carga, {15, 17}, {1}, {2})), (QList<qint64>{100}));
    // With both types ticked the type filter no longer excludes anything, so the result equals
    // that of the sector alone.
    EXPECT_EQ(Saidas(Candidatos(carga, {15, 17}, {1, 2}, {2})), (QList<qint64>{100, 101}));
}

TEST_F(CargaTest, OrdersOnAnotherLoadAreNeverCandidatesAndThisLoadsAreTicked)
{
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    Carga(2, CodigoDe(StatusCarga::Aguardando));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::EmExpedicao), 1, 1);
    Pedido(101, 15, Dia(6), CodigoDe(StatusSaida::Finalizada), 1, 2);
    Pedido(102, 17, Dia(7));
    // The load is read from the table so that it carries code 1; that code decides which linked
    // orders count as its own.
    auto carga = TCarga::PegarCarga(1);
    const TDataPacket p = Candidatos(*carga, {15, 17});
    ASSERT_EQ(Saidas(p), (QList<qint64>{100, 102}));
    // Row 0 is order 100, already on load 1, and comes ticked. Row 1 is order 102, on no load, and
    // comes unticked. Order 101 belongs to load 2 and is absent, although its client and date
    // match.
    EXPECT_EQ(p.AsInteger(0, u"Ativo"_s), 1);
    EXPECT_EQ(p.AsInteger(1, u"Ativo"_s), 0);
    EXPECT_EQ(p.AsInteger(0, u"cdRota"_s), 4);
    EXPECT_EQ(p.AsString(0, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(p.AsString(0, u"nrDocumento"_s), u"NF100"_s);
    // A new load sees neither load's orders.
    EXPECT_EQ(Saidas(Candidatos(TCarga(), {15, 17})), (QList<qint64>{102}));
}

TEST_F(CargaTest, AnOrderOfTheFinalDayWithATimeIsACandidate)
{
    // The period ends at 00:30 on the 31st and this order is dated 15:30 that day. It is still
    // found, so the end is compared by day and not by time.
    Pedido(100, 15, Dia(31, 15));
    Pedido(101, 15, Dia(1, 0));
    // Both orders are of client 15, and the one dated the 1st comes before the one dated the 31st
    // although its code is higher.
    EXPECT_EQ(Saidas(Candidatos(TCarga(), {15})), (QList<qint64>{101, 100}));
    // Moving the end to the 30th drops order 100, which shows that the final day is a real limit.
    EXPECT_EQ(Saidas(Candidatos(TCarga(), {15}, {}, {}, 30)), (QList<qint64>{101}));
}

TEST_F(CargaTest, OrdersWithoutACountedVolumeAreLeftOut)
{
    Pedido(100, 15, Dia(5));
    // Order 100 keeps its product rows; cancelling its one volume is enough to take it off the
    // list.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdSaida = 100"_s.arg(
        CodigoDe(StatusVolume::Cancelado)));
    // Built by hand instead of with Pedido, which would also write the product rows of the volume
    // that this case has to lack.
    S->Saida(101, 15, Dia(5), 1, CodigoDe(StatusSaida::EmExpedicao));
    S->SaidaProduto(101, 1, 12, 12);
    S->Volume(1010, 101, 1, CodigoDe(StatusVolume::EmExpedicao)); // a volume without product rows
    EXPECT_EQ(Candidatos(TCarga(), {15}).RecordCount(), 0);
}

TEST_F(CargaTest, FilteringWithoutATickedClientIsRefused)
{
    Pedido(100, 15, Dia(5));
    // The filter refuses with a message instead of returning an empty list, so a caller has to
    // have a client ticked before it asks.
    EXPECT_EQ(Mensagem([&] { Candidatos(TCarga(), {}); }),
              u"Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as Saídas."_s);
}

// ---------------------------------------------------------------- volume and weight

struct CasoMedida
{
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores,
    // with no spaces, and must be unique in the suite.
    const char* nome;
    // Volumes of order 100: box type, status, and (product, attended units) rows.
    struct Volume
    {
        // 0 is a closed case without a box type; 3 is the returnable box set up by CargaTest.
        int tipo;
        int status;
        // The attended units decide the weight of a box but not that of a closed case, which is
        // weighed by its full packages: 3 attended units of product 1 in a case still count 12 ×
        // 250 g.
        QList<std::pair<int, int>> produtos;
    };
    QList<Volume> volumes;
    // The expected totals of the whole order, in whole cm³ and grams. Volumes that do not count
    // are left out of all three figures.
    int qtVolumes;
    qint64 cm3;
    qint64 gramas;
};

// Joins the warehouse of CargaTest with the case table, so SetUp runs again for each case and no
// volume carries over to the next one.
class MedidaDoVolume : public CargaTest, public ::testing::WithParamInterface<CasoMedida>
{
};

// Runs one order through the places that measure a load: the candidates, the load's own orders,
// the status report and the stored snapshot. A rule changed in one of them alone makes this test
// fail.
TEST_P(MedidaDoVolume, EveryListMeasuresTheSame)
{
    const CasoMedida& c = GetParam();
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    // The order is on load 1 from the start, so it shows up both among that load's candidates and
    // in its own list.
    S->Saida(100, 15, Dia(5), 1, CodigoDe(StatusSaida::EmExpedicao), QVariant(), 1);
    S->SaidaProduto(100, 1, 12, 12);
    qint64 volume = 1000;
    for (const CasoMedida::Volume& v : c.volumes) {
        // Codes start at 1000, so volume − 999 numbers the volumes of the order 1, 2, 3.
        S->Volume(volume, 100, static_cast<int>(volume - 999), v.status, v.tipo);
        // The last argument is the package size: 12 units for product 1 and 6 for product 2. The
        // box and case weights depend on it.
        for (const auto& [produto, atendida] : v.produtos)
            S->VolumeProduto(volume, produto, atendida, atendida, produto == 1 ? 12 : 6);
        ++volume;
    }
    auto carga = TCarga::PegarCarga(1);
    const auto conferir = [&](const TDataPacket& p, const char* lista) {
        // A failing ASSERT here leaves this lambda only, so the next list is still checked; the
        // streamed name tells which one failed.
        ASSERT_EQ(p.RecordCount(), 1) << lista;
        EXPECT_EQ(p.AsInteger(0, u"qtVolumes"_s), c.qtVolumes) << lista;
        // The lists give m³ and kg, hence the division: 12,000 cm³ is expected as 0.012 and 3,600
        // g as 3.6. The tolerance absorbs the rounding of doubles.
        EXPECT_NEAR(p.AsFloat(0, u"Volume"_s), double(c.cm3) / 1e6, 1e-9) << lista;
        EXPECT_NEAR(p.AsFloat(0, u"Peso"_s), double(c.gramas) / 1e3, 1e-9) << lista;
    };
    conferir(Candidatos(*carga, {15}), "candidates");
    conferir(carga->ListarSaidas(), "load's orders");
    const TDataPacket relatorio = TCarga::RelatorioCargaStatus(u"1"_s, {}, {}, {}, {}, {}, {});
    ASSERT_EQ(relatorio.RecordCount(), 1);
    // Unlike the two lists, the report gives whole cm³ and grams, so these are compared exactly
    // and without conversion.
    EXPECT_EQ(relatorio.AsLargeInt(0, u"Volume"_s), c.cm3);
    EXPECT_EQ(relatorio.AsLargeInt(0, u"Peso"_s), c.gramas);
    carga->RegistrarVolumePeso();
    // Read again from the table so that the figures checked are the stored ones, not values left
    // on the object that wrote them.
    carga = TCarga::PegarCarga(1);
    EXPECT_EQ(carga->VolumeCarga(), c.cm3);
    EXPECT_EQ(carga->PesoCarga(), c.gramas);
}

// Product 1: 1,000 cm³ and 250 g a unit, cases of 12; product 2: 500 cm³ and 100 g, cases of 6.
INSTANTIATE_TEST_SUITE_P(
    Regras, MedidaDoVolume,
    ::testing::Values(
        // The largest case (12 × 1,000) and both full cases' weight (12 × 250 + 6 × 100).
        CasoMedida{"ClosedCaseWithTwoProducts", {{0, 7, {{1, 3}, {2, 1}}}}, 1, 12000, 3600},
        // The box type's volume; its weight plus 5 units of a 12-pack (5 × 250), not 0.
        CasoMedida{"BoxWithAPartialPackage", {{3, 7, {{1, 5}}}}, 1, 40000, 2050},
        CasoMedida{"BoxWithTwoProducts", {{3, 8, {{1, 5}, {2, 4}}}}, 1, 40000, 800 + 1250 + 400},
        // Cancelled volumes and volumes without product rows count for nothing.
        CasoMedida{"CancelledAndEmptyVolumesLeftOut",
                   {{0, 7, {{2, 6}}}, {3, 11, {{1, 12}}}, {3, 7, {}}},
                   1,
                   3000,
                   600},
        CasoMedida{"CaseAndBox", {{0, 7, {{1, 12}}}, {3, 7, {{2, 2}}}}, 2, 12000 + 40000, 3000 + 800 + 200}),
    [](const ::testing::TestParamInfo<CasoMedida>& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- save

TEST_F(CargaTest, TheFirstLoadIsNumberOneAndLinksItsOrders)
{
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6));
    // Matches the ticked clients, route and period but is not in the list passed to the save, so
    // it has to stay free: the save links what was chosen, not what would qualify.
    Pedido(102, 17, Dia(7));
    THistorico h = Historico29();
    const auto carga = NovaCarga({100, 101}, h);
    // The number is assigned by the save and is on the object afterwards; before it the code is 0.
    EXPECT_EQ(carga->Codigo(), 1);
    EXPECT_EQ(carga->Status().Codigo(), CodigoDe(StatusCarga::Aguardando));
    EXPECT_EQ(carga->Status().Nome(), u"Aguardando"_s);
    EXPECT_EQ(carga->Rota()->Codigo(), 4);
    EXPECT_EQ(carga->Motorista()->Nome(), u"JOAO"_s);
    EXPECT_EQ(carga->Caminhao()->Codigo(), 1);
    EXPECT_EQ(CargaDe(100), 1);
    EXPECT_EQ(CargaDe(101), 1);
    EXPECT_EQ(CargaDe(102), 0);
    EXPECT_EQ(Linhas(u"tbCargaSaidaTipo"_s, 1), 1);
    EXPECT_EQ(Linhas(u"tbCargaSetor"_s, 1), 1);
    EXPECT_EQ(Linhas(u"tbCargaCliente"_s, 1), 2);
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::Cargas), 1), QStringList{u"Cadastro de nova Carga"_s});
    const auto lida = TCarga::PegarCarga(1);
    // Just the day is compared, because the period was set with a time of 00:30.
    EXPECT_EQ(lida->DataInicial().date(), QDate(2024, 3, 1));
    EXPECT_EQ(lida->DataFinal().date(), QDate(2024, 3, 31));
    EXPECT_FALSE(lida->DataExpedicao().isValid());
    // A save does not measure the load or copy the truck's figures. All four read 0 until
    // RegistrarVolumePeso stores them.
    EXPECT_EQ(lida->VolumeCarga(), 0);
    EXPECT_EQ(lida->PesoCarga(), 0);
    EXPECT_EQ(lida->VolumeCaminhao(), 0);
    EXPECT_EQ(lida->CapacidadeCaminhao(), 0);
}

// Covers saving over an existing number: it must keep the row, replace the links and add a note
// instead of starting a new load.
TEST_F(CargaTest, ASecondSaveKeepsTheStatusAndRelinksTheOrders)
{
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6));
    THistorico h = Historico29();
    auto carga = NovaCarga({100}, h);
    // The status is changed behind the object's back. The save below must neither write back the
    // waiting status the object still holds nor leave it there: afterwards the object shows the
    // stored one.
    S->Executar(
        u"UPDATE tbCarga SET cdCargaStatus = %1 WHERE cdCarga = 1"_s.arg(CodigoDe(StatusCarga::Conferida)));
    // Order 100 is listed unticked and loses its link, while 101 gains one. The type, sector and
    // client links are replaced, not added to, and go from 1, 1 and 2 rows to 0, 0 and 1.
    carga->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {}, {1, 2}), Direitos(u"cdEnderecoSetor"_s, {}, {2}),
                  Direitos(u"cdCliente"_s, {17}), Pedidos({101}, {100}), h);
    EXPECT_EQ(carga->Codigo(), 1);
    EXPECT_EQ(carga->Status().Codigo(), CodigoDe(StatusCarga::Conferida));
    EXPECT_EQ(CargaDe(100), 0);
    EXPECT_EQ(CargaDe(101), 1);
    EXPECT_EQ(Linhas(u"tbCargaSaidaTipo"_s, 1), 0);
    EXPECT_EQ(Linhas(u"tbCargaSetor"_s, 1), 0);
    EXPECT_EQ(Linhas(u"tbCargaCliente"_s, 1), 1);
    // One note from the first save and one from the second, both under load 1.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::Cargas), 1).size(), 2);
    EXPECT_TRUE(S->NotasDe(CodigoDe(Funcao::Cargas), 1).contains(u"Alteração do Cadastro da Carga"_s));
    // A second new load takes the next number.
    Pedido(102, 15, Dia(7));
    EXPECT_EQ(NovaCarga({102}, h)->Codigo(), 2);
}

struct CasoRecusa
{
    const char* nome;
    // Each case has one bad code among these three. The other two are the valid route 4, driver 1
    // and truck 1, so the refusal can come from a single field.
    int rota;
    int motorista;
    int caminhao;
    // The field the refusal points at, which the test compares with the exception's help context.
    RecusaCarga campo;
    // A UTF-16 literal keeps the case table free of QString construction; the test converts it for
    // the comparison.
    const char16_t* mensagem;
};

class RecusaDaCarga : public CargaTest, public ::testing::WithParamInterface<CasoRecusa>
{
};

// These refusals arrive with their bare text, whereas a failure in the later part of the save is
// prefixed with "[TCarga] Erro ao salvar Carga: ". A caller can therefore use the help context to
// go to the wrong field.
TEST_P(RecusaDaCarga, RouteDriverAndTruckAreCheckedBeforeAnyWrite)
{
    const CasoRecusa& c = GetParam();
    Pedido(100, 15, Dia(5));
    // Comparing the whole database before and after catches a stray write in any table, also in
    // ones this test does not know about.
    const QString antes = FotografiaDoBanco(Conexao());
    TCarga carga;
    THistorico h = Historico29();
    // Starts at 0 so that the field read below has to come from the exception.
    int ajuda = 0;
    EXPECT_EQ(Mensagem(
                  [&] {
                      carga.Salvar(c.rota, c.motorista, c.caminhao, Direitos(u"cdSaidaTipo"_s, {}),
                                   Direitos(u"cdEnderecoSetor"_s, {}), Direitos(u"cdCliente"_s, {15}),
                                   Pedidos({100}), h);
                  },
                  &ajuda),
              QString::fromUtf16(c.mensagem));
    EXPECT_EQ(static_cast<RecusaCarga>(ajuda), c.campo);
    EXPECT_EQ(carga.Codigo(), 0);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Campos, RecusaDaCarga,
    ::testing::Values(
        CasoRecusa{
            "UnknownRoute", 99, 1, 1, RecusaCarga::Rota,
            u"Rota não encontrada!\rA Rota selecionada não existe ou foi excluída. Selecione outra Rota "
            u"para continuar o cadastro."},
        CasoRecusa{"InactiveRoute", 5, 1, 1, RecusaCarga::Rota,
                   u"Rota inválida!\rA Rota selecionada foi inativada. Selecione outra Rota para continuar o "
                   u"cadastro."},
        CasoRecusa{
            "UnknownDriver", 4, 99, 1, RecusaCarga::Motorista,
            u"Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. Selecione "
            u"outro Motorista para continuar o cadastro."},
        CasoRecusa{
            "InactiveDriver", 4, 2, 1, RecusaCarga::Motorista,
            u"Motorista inválido!\rO Motorista selecionado foi inativado. Selecione outro Motorista para "
            u"continuar o cadastro."},
        CasoRecusa{"UnknownTruck", 4, 1, 99, RecusaCarga::Caminhao,
                   u"Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. Selecione "
                   u"outro Caminhão para continuar o cadastro."},
        CasoRecusa{"InactiveTruck", 4, 1, 2, RecusaCarga::Caminhao,
                   u"Caminhão inválido!\rO Caminhão selecionado foi inativado. Selecione outro Caminhão para "
                   u"continuar o cadastro."}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

// Tried on a new load and on a saved one, because the failure has to leave different things in
// place: the first must stay without a number, the second must keep its number and its links.
TEST_F(CargaTest, ASaveWithoutATickedOrderFailsAndKeepsNumberAndLinks)
{
    Pedido(100, 15, Dia(5));
    THistorico h = Historico29();
    TCarga nova;
    nova.setDataInicial(Dia(1, 0));
    nova.setDataFinal(Dia(31, 0));
    EXPECT_EQ(Mensagem([&] {
                  // Order 100 is in the list but unticked. A list with rows and no tick counts as
                  // having no order.
                  nova.Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {}), Direitos(u"cdEnderecoSetor"_s, {}),
                              Direitos(u"cdCliente"_s, {15}), Pedidos({}, {100}), h);
              }),
              u"[TCarga] Erro ao salvar Carga: "_s + SemPedido);
    EXPECT_EQ(nova.Codigo(), 0);
    EXPECT_EQ(S->Contar(u"tbCarga"_s), 0);

    auto carga = NovaCarga({100}, h);
    EXPECT_EQ(Mensagem([&] {
                  // Clients, types and sectors come without a tick too. The two client links and
                  // the type link checked below survive, so a change already made to them is
                  // undone when the orders are refused.
                  carga->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {}), Direitos(u"cdEnderecoSetor"_s, {}),
                                Direitos(u"cdCliente"_s, {}), Pedidos({}, {100}), h);
              }),
              u"[TCarga] Erro ao salvar Carga: "_s + SemPedido);
    EXPECT_EQ(carga->Codigo(), 1);
    EXPECT_EQ(CargaDe(100), 1);
    EXPECT_EQ(Linhas(u"tbCargaCliente"_s, 1), 2);
    EXPECT_EQ(Linhas(u"tbCargaSaidaTipo"_s, 1), 1);
}

TEST_F(CargaTest, SaveIsAllOrNothing)
{
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6));
    // A lost connection reaches the user behind "Erro ao salvar Carga: ", so only the refused
    // statement is proved here; the rollback is the same for both.
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            // The history and the load are built inside the action so that a run never starts from
            // an object an earlier failed run has touched.
            THistorico h = Historico29();
            TCarga carga;
            carga.setDataInicial(Dia(1, 0));
            carga.setDataFinal(Dia(31, 0));
            carga.Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {2}),
                         Direitos(u"cdCliente"_s, {15, 17}), Pedidos({100, 101}), h);
            // Reached when Salvar returns without throwing, and expects number 1. A failed attempt
            // that left a load behind would push the number up.
            EXPECT_EQ(carga.Codigo(), 1);
        });
        // A lower bound on the statements covered, so the proof cannot pass by having exercised
        // almost nothing. It leaves room for the save to gain statements.
        EXPECT_GE(comandos, 10);
        // Orders release the load before its rows go, and tbCarga is emptied last, so no row
        // points at a load that is gone. The action expects number 1, so a second failure type
        // added to the list above would need these tables empty.
        S->Executar(u"UPDATE tbSaida SET cdCarga = NULL"_s);
        for (const QString& t :
             {u"tbCargaCliente"_s, u"tbCargaSetor"_s, u"tbCargaSaidaTipo"_s, u"tbHistorico"_s, u"tbCarga"_s})
            S->Executar(u"DELETE FROM "_s + t);
    }
}

// Checks that the link is verified when saving and not just when the candidates are listed. The
// same order is refused for a new load and for a saved one, then accepted for the load that owns
// it.
TEST_F(CargaTest, AnOrderTakenByAnotherLoadRefusesTheWholeSaveNamingBoth)
{
    Pedido(100, 15, Dia(5));
    Pedido(101, 17, Dia(6));
    Pedido(102, 15, Dia(7));
    THistorico h = Historico29();
    // Two windows listed order 101 free; the first one saved it.
    auto primeira = NovaCarga({101}, h);
    ASSERT_EQ(primeira->Codigo(), 1);
    const QString tomada =
        u"[TCarga] Erro ao salvar Carga: Operação inválida!\rA Saída 101 já pertence à Carga 1."_s;

    // A new load: no row, no number, no audit row, no link.
    QString antes = FotografiaDoBanco(Conexao());
    // Order 100 in this save is free and 101 is not. The one taken order refuses both, and the
    // snapshot below proves that 100 was not linked on the way.
    TCarga nova;
    nova.setDataInicial(Dia(1, 0));
    nova.setDataFinal(Dia(31, 0));
    EXPECT_EQ(Mensagem([&] {
                  nova.Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {2}),
                              Direitos(u"cdCliente"_s, {15, 17}), Pedidos({100, 101}), h);
              }),
              tomada);
    EXPECT_EQ(nova.Codigo(), 0);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    // A saved load keeps its own orders, ticks and dates.
    auto segunda = NovaCarga({102}, h);
    ASSERT_EQ(segunda->Codigo(), 2);
    antes = FotografiaDoBanco(Conexao());
    // This save would swap 102 for 101 and clear most ticks. After the refusal the database equals
    // the earlier snapshot, so 102 is still linked and the old ticks are back.
    EXPECT_EQ(Mensagem([&] {
                  segunda->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {}), Direitos(u"cdEnderecoSetor"_s, {}),
                                  Direitos(u"cdCliente"_s, {17}), Pedidos({101}, {102}), h);
              }),
              tomada);
    EXPECT_EQ(segunda->Codigo(), 2);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    // Orders already on the load are its own: saving it again with one more is no refusal.
    primeira->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {2}),
                     Direitos(u"cdCliente"_s, {15, 17}), Pedidos({101, 100}), h);
    // Load 1 now holds both of its orders, and 102 stays on load 2, which this save did not
    // mention.
    EXPECT_EQ(CargaDe(100), 1);
    EXPECT_EQ(CargaDe(101), 1);
    EXPECT_EQ(CargaDe(102), 2);
    // An order that does not exist is named as such.
    EXPECT_EQ(Mensagem([&] {
                  primeira->Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}),
                                   Direitos(u"cdEnderecoSetor"_s, {2}), Direitos(u"cdCliente"_s, {15}),
                                   Pedidos({100, 999}), h);
              }),
              u"[TCarga] Erro ao salvar Carga: Código da Saída(999) não encontrado!"_s);
    // Order 101 was left out of the refused list and is still on load 1, so the failed save
    // changed no link.
    EXPECT_EQ(CargaDe(101), 1);
}

// A save that loses a lock conflict at any of its statements in its transaction is run again
// whole and succeeds once: one load, one audit row, its order on it.
TEST_F(CargaTest, ALockConflictRunsTheSaveAgainWhole)
{
    Pedido(100, 15, Dia(5));
    // Uses a new history and a new TCarga for each call. What is retried is therefore the work
    // inside Salvar, not a second call by the test.
    const auto salvar = [&] {
        THistorico h = Historico29();
        return NovaCarga({100}, h)->Codigo();
    };
    const auto limpar = [&] {
        S->Executar(u"UPDATE tbSaida SET cdCarga = NULL"_s);
        for (const QString& t :
             {u"tbCargaCliente"_s, u"tbCargaSetor"_s, u"tbCargaSaidaTipo"_s, u"tbHistorico"_s, u"tbCarga"_s})
            S->Executar(u"DELETE FROM "_s + t);
    };
    // The statements of one save: those before its transaction are reads that nothing repeats.
    TFalhaInjetada::Gravar(true);
    // A first save without a fault is recorded, to learn how many statements there are and where
    // the transaction lies.
    salvar();
    TFalhaInjetada::Gravar(false);
    const QStringList comandos = TFalhaInjetada::Gravados();
    const qsizetype inicio = comandos.indexOf(u"BEGIN"_s);
    const qsizetype fim = comandos.lastIndexOf(u"COMMIT"_s);
    // Without both marks the loop bounds below would mean nothing, so the test stops here instead
    // of passing with no round run.
    ASSERT_GE(inicio, 0);
    ASSERT_GT(fim, inicio);
    // Positions in the recorded list start at 0 and armed statements are counted from 1. BEGIN at
    // position 3 is thus statement 4, and COMMIT at position 12 is statement 13; the loop then
    // runs from 4 to 13, both ends included.
    for (qsizetype k = inicio + 1; k <= fim + 1; ++k) {
        SCOPED_TRACE("statement " + std::to_string(k));
        // Empties the tables of the previous round, or of the recorded save in the first one, so
        // that each round can expect number 1 and a single load.
        limpar();
        TFalhaInjetada::Armar(static_cast<int>(k), TFalhaInjetada::TTipo::Ocupado);
        int numero = 0;
        const QString erro = Mensagem([&] { numero = salvar(); });
        // Has to be read before Desarmar, and the fault is disarmed before the checks so that
        // their own queries cannot meet it.
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        // If the armed statement were never reached, the save would succeed trivially; this makes
        // such a round fail.
        EXPECT_TRUE(disparou);
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_EQ(numero, 1);
        EXPECT_EQ(S->Contar(u"tbCarga"_s), 1);
        // An exact list and not a search: a repeated save that kept the note of its first attempt
        // would show two.
        EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::Cargas), 1), QStringList{u"Cadastro de nova Carga"_s});
        EXPECT_EQ(CargaDe(100), 1);
        // A transaction left open by the attempt that lost the conflict would affect the
        // statements of the next round.
        EXPECT_FALSE(Conexao().InTransaction());
    }
}

// ---------------------------------------------------------------- delete

TEST_F(CargaTest, DeletingALoadedLoadReturnsItsVolumesToExpeditionAndLeavesNoOrphans)
{
    Carga(1, CodigoDe(StatusCarga::Carregada));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    // Has no WHERE, so it marks the volumes present so far. The cancelled volume is inserted after
    // it to keep its own status.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Cancelado));
    S->Executar(u"INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (1, 15)"_s);
    S->Executar(u"INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (1, 2)"_s);
    S->Executar(u"INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (1, 1)"_s);
    // A checked volume gives the load a row in the fourth table that refers to it, the one a save
    // alone does not fill.
    S->Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, 1000)"_s);
    THistorico h = Historico29();
    TCarga::Excluir(1, h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    // The return to expedition skips cancelled volumes; otherwise deleting a load would revive
    // them.
    EXPECT_EQ(S->StatusDoVolume(1001), CodigoDe(StatusVolume::Cancelado));
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::EmExpedicao));
    EXPECT_EQ(S->Contar(u"tbCarga"_s), 0);
    EXPECT_EQ(CargaDe(100), 0);
    for (const QString& t :
         {u"tbCargaCliente"_s, u"tbCargaSetor"_s, u"tbCargaSaidaTipo"_s, u"tbCargaConferencia"_s})
        EXPECT_EQ(S->Contar(t), 0) << t.toStdString();
    // The notes outlive the load: its row is gone, but the deletion is still on record under its
    // code.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::Cargas), 1), QStringList{u"Exclusão do Cadastro da Carga"_s});
    // The order can be loaded again, and the next load starts clean under the same number.
    EXPECT_EQ(Saidas(Candidatos(TCarga(), {15})), QList<qint64>{100});
    EXPECT_EQ(NovaCarga({100}, h)->Codigo(), 1);
    // With the table empty, number 1 is given out again. A conference row left from the deleted
    // load would now count as a check on the new one.
    EXPECT_EQ(Linhas(u"tbCargaConferencia"_s, 1), 0);
}

TEST_F(CargaTest, LoadsInTransitOrDeliveredCannotBeDeleted)
{
    // Each load takes its status's number for its own code.
    for (const int status : {CodigoDe(StatusCarga::EmTransito), CodigoDe(StatusCarga::Entregue)}) {
        // Status and code are the same number, so the two loads are 6 and 7 and their orders 106
        // and 107, without clashes between the two rounds.
        Carga(status, status);
        Pedido(100 + status, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, status);
        THistorico h = Historico29();
        EXPECT_EQ(
            Mensagem([&] { TCarga::Excluir(status, h); }),
            u"Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser excluída."_s);
        // The refusal must leave the load row and the order's link untouched, as the delete would
        // remove both.
        EXPECT_EQ(Linhas(u"tbCarga"_s, status), 1);
        EXPECT_EQ(CargaDe(100 + status), status);
    }
    THistorico h = Historico29();
    EXPECT_EQ(Mensagem([&] { TCarga::Excluir(99, h); }), u"Código da Carga não encontrado!"_s);
}

TEST_F(CargaTest, DeleteIsAllOrNothing)
{
    // A loaded load with two orders, loaded volumes and a client link gives the delete several
    // tables to change, so a failure can fall between them.
    Carga(1, CodigoDe(StatusCarga::Carregada));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    Pedido(101, 17, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    S->Executar(u"INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (1, 15)"_s);
    const int comandos = ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro, [&] {
        THistorico h = Historico29();
        TCarga::Excluir(1, h);
    });
    EXPECT_GE(comandos, 8);
}

// ---------------------------------------------------------------- status

TEST_F(CargaTest, StatusChangesWriteTheirNotesAndOnlyTransitStampsTheDispatch)
{
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    // Delivered (7) comes before in transit (6) on purpose. The dispatch date is still null when
    // each of the first six is checked, so the date found at the end can only come from status 6.
    const QList<std::pair<int, QString>> casos{{2, u"Conferência da Carga inicializada"_s},
                                               {3, u"Conferência da Carga finalizada"_s},
                                               {4, u"Carregamento da Carga inicializado"_s},
                                               {5, u"Carregamento da Carga finalizado"_s},
                                               {1, u"Carregamento cancelado"_s},
                                               {7, u"Carga entregue"_s},
                                               {6, u"Carga em trânsito"_s}};
    auto carga = TCarga::PegarCarga(1);
    for (const auto& [status, nota] : casos) {
        THistorico h = Historico29();
        // Set in every round, yet expected as the note for status 1 alone; the other statuses must
        // write their own text in spite of it.
        h.setObservacao(u"Carregamento cancelado"_s);
        carga->AlterarStatus(status, h);
        EXPECT_EQ(S->Valor(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s).toInt(), status);
        EXPECT_EQ(
            S->Valor(u"SELECT COUNT(*) FROM tbCarga WHERE cdCarga = 1 AND dtExpedicao IS NOT NULL"_s).toInt(),
            status == 6 ? 1 : 0)
            << status;
        // Notes pile up over the rounds, so the test looks for the new one among them instead of
        // comparing the full list.
        EXPECT_TRUE(S->NotasDe(CodigoDe(Funcao::Cargas), 1).contains(nota)) << nota.toStdString();
        // The object's status is read again only on request.
        EXPECT_EQ(carga->Status().Codigo(), CodigoDe(StatusCarga::Aguardando));
    }
    // AlterarStatus writes to the table and leaves the object alone, so code that reads Status()
    // afterwards has to call this first.
    carga->AtualizarStatus();
    EXPECT_EQ(carga->Status().Codigo(), CodigoDe(StatusCarga::EmTransito));
    EXPECT_EQ(carga->Status().Nome(), u"Em Trânsito"_s);
    const auto lida = TCarga::PegarCarga(1);
    EXPECT_TRUE(lida->DataExpedicao().isValid());
    EXPECT_EQ(TCargaStatus::ListarStatus().RecordCount(), 7);
}

TEST_F(CargaTest, StatusChangeIsAllOrNothing)
{
    Carga(1, CodigoDe(StatusCarga::Carregada));
    const int comandos = ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro, [&] {
        // Read inside the action so that each run starts from the stored load. Status 6 is used
        // because it also writes the dispatch date, which has to be undone together with the
        // status and the note.
        auto carga = TCarga::PegarCarga(1);
        THistorico h = Historico29();
        carga->AlterarStatus(6, h);
    });
    EXPECT_GE(comandos, 4);
}

TEST_F(CargaTest, AStatusChangeJoinsTheCallersTransaction)
{
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    auto carga = TCarga::PegarCarga(1);
    {
        // The caller's transaction is open before the status change. If AlterarStatus committed by
        // itself, the new status and its note would survive the rollback below.
        TTransacao t(Conexao());
        THistorico h = Historico29();
        carga->AlterarStatus(2, h);
        t.Rollback();
    }
    EXPECT_EQ(S->Valor(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s).toInt(), 1);
    EXPECT_TRUE(S->NotasDe(CodigoDe(Funcao::Cargas), 1).isEmpty());
    TCarga outra;
    // Gives the object a code that has no row, so the change finds nothing to update. It reports
    // this with its prefix and the code instead of passing silently.
    outra.setCodigo(99);
    THistorico h = Historico29();
    EXPECT_EQ(Mensagem([&] { outra.AlterarStatus(2, h); }),
              u"[TCarga] Erro ao alterar status da Carga 99: Código da Carga não encontrado!"_s);
}

TEST_F(CargaTest, TheExpeditionCascadeMovesEveryOrderButCancelledVolumes)
{
    Carga(1, CodigoDe(StatusCarga::Carregando));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    Pedido(101, 17, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    S->Volume(1011, 101, 2, CodigoDe(StatusVolume::Cancelado));
    auto carga = TCarga::PegarCarga(1);
    THistorico h = Historico29();
    // The argument is not a load status. AlterarStatus writes 7 as delivered, whereas here it
    // brings the load's orders and their volumes back to expedition.
    carga->AlterarStatusSaidas(7, h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(S->StatusDoVolume(1010), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(S->StatusDoVolume(1011), CodigoDe(StatusVolume::Cancelado));
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::EmExpedicao));
    carga->AlterarStatusSaidas(3, h); // nothing for other values
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
}

TEST_F(CargaTest, TheSnapshotUsesTheTrucksUsableVolumeInWholeNumbers)
{
    Carga(1, CodigoDe(StatusCarga::Carregando));
    // Figures chosen so that the percentage does not come out even: 1,234,567 × 33 / 100 =
    // 407,407.11, stored as 407,407.
    S->Executar(
        u"UPDATE tbTransportadoraCaminhao SET Volume = 1234567, Aproveitamento = 33 WHERE cdCaminhao = 1"_s);
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    auto carga = TCarga::PegarCarga(1);
    carga->RegistrarVolumePeso();
    carga = TCarga::PegarCarga(1);
    EXPECT_EQ(carga->VolumeCaminhao(), 407407);
    // The weight capacity is copied whole; the usable percentage applies to the volume alone.
    EXPECT_EQ(carga->CapacidadeCaminhao(), 5000000);
    EXPECT_EQ(carga->VolumeCarga(), 12000);
    EXPECT_EQ(carga->PesoCarga(), 3000);
}

// ---------------------------------------------------------------- lists

TEST_F(CargaTest, ClientsOfTheLoadAreTheRoutesAndThoseWithOrdersOnIt)
{
    // Client 15 is on the route with an order, 16 has an order but is off the route, and 17 is on
    // the route without an order. The list is the union of both groups, ticked where the load
    // holds an order.
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::EmExpedicao), 1, 1);
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmExpedicao));
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::Cancelado));
    Pedido(101, 16, Dia(5), CodigoDe(StatusSaida::EmExpedicao), 1, 1); // a client off the route
    auto carga = TCarga::PegarCarga(1);
    const TDataPacket todos = carga->ListarClientes({});
    ASSERT_EQ(todos.RecordCount(), 3);
    QMap<int, std::pair<int, int>> porCliente;
    for (int i = 0; i < todos.RecordCount(); ++i)
        porCliente[todos.AsInteger(i, u"cdCliente"_s)] = {todos.AsInteger(i, u"Ativo"_s),
                                                          todos.AsInteger(i, u"qtVolumes"_s)};
    // Volumes 1000 and 1001 count and the cancelled 1002 does not. 1001 has no product rows and
    // still counts here, unlike in the measured lists, where such a volume is left out.
    EXPECT_EQ(porCliente.value(15), std::make_pair(1, 2));
    EXPECT_EQ(porCliente.value(16), std::make_pair(1, 1));
    EXPECT_EQ(porCliente.value(17), std::make_pair(0, 0));
    // Passing "1" keeps the ticked clients, so 17 drops out.
    const TDataPacket marcados = carga->ListarClientes(u"1"_s);
    EXPECT_EQ(marcados.RecordCount(), 2);
    // A new load of the route lists its clients unticked.
    TCarga nova;
    // An unsaved load has no orders to take clients from, so the route is what selects them.
    nova.setCodigoRota(4);
    const TDataPacket daRota = nova.ListarClientes({});
    ASSERT_EQ(daRota.RecordCount(), 2);
    // 15 comes before 17 by their positions 1 and 2 on the route.
    EXPECT_EQ(daRota.AsInteger(0, u"cdCliente"_s), 15);
    EXPECT_EQ(daRota.AsInteger(1, u"cdCliente"_s), 17);
    EXPECT_EQ(daRota.AsInteger(0, u"Ativo"_s) + daRota.AsInteger(1, u"Ativo"_s), 0);
}

TEST_F(CargaTest, SectorsWithPickingAndTypesCarryTheLoadsTicks)
{
    S->Setor(3, u"PALETES"_s);
    // Sector 3 gets an address, so it is missing from the list for lack of a picking address and
    // not for being empty.
    S->EnderecoNoNivel(u"020102001"_s, 3, u"02"_s); // a sector without picking addresses
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    S->Executar(u"INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (1, 2)"_s);
    S->Executar(u"INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (1, 2)"_s);
    auto carga = TCarga::PegarCarga(1);
    const TDataPacket setores = carga->ListarSetores();
    ASSERT_EQ(setores.RecordCount(), 1);
    EXPECT_EQ(setores.AsInteger(0, u"cdEnderecoSetor"_s), 2);
    EXPECT_EQ(setores.AsInteger(0, u"Ativo"_s), 1);
    EXPECT_EQ(setores.AsString(0, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    const TDataPacket tipos = carga->ListarTiposSaida();
    ASSERT_EQ(tipos.RecordCount(), 2);
    // The link row names type 2, so the first row stays unticked and the second is ticked.
    EXPECT_EQ(tipos.AsInteger(0, u"Ativo"_s), 0);
    EXPECT_EQ(tipos.AsInteger(1, u"Ativo"_s), 1);
    // Without a number the load has no link rows, so the same sector comes back unticked.
    EXPECT_EQ(TCarga().ListarSetores().AsInteger(0, u"Ativo"_s), 0);
}

// ---------------------------------------------------------------- rules the load window asks for

TEST_F(CargaTest, TruckCapacityIsExceededOnlyStrictlyAboveASetFigure)
{
    // Truck 1: 20,000,000 cm³ and 5,000,000 g; totals in m³ and kg.
    const auto conferir = [](double volume, double peso) {
        // The truck's two figures are in cm³ and g while the totals are in m³ and kg. At 20.0 m³
        // and 5,000 kg both sides are equal, which is not yet above.
        return TCarga::ConferirCapacidade(20000000, 5000000, volume, peso);
    };
    const TCapacidadeCarga igual = conferir(20.0, 5000.0);
    EXPECT_FALSE(igual.VolumeExcedido);
    EXPECT_FALSE(igual.PesoExcedido);
    EXPECT_FALSE(igual.Excedida());
    EXPECT_TRUE(igual.Motivo().isEmpty());

    // One cm³ over: 20.000001 m³ is 20,000,001 cm³ against 20,000,000. The weight stays at its
    // limit, so one flag is set without the other.
    const TCapacidadeCarga volume = conferir(20.000001, 5000.0);
    EXPECT_TRUE(volume.VolumeExcedido);
    EXPECT_FALSE(volume.PesoExcedido);
    EXPECT_EQ(volume.Motivo(), u"O Volume da Carga está acima da capacidade do Caminhão."_s);

    const TCapacidadeCarga peso = conferir(19.0, 5000.001);
    EXPECT_FALSE(peso.VolumeExcedido);
    EXPECT_TRUE(peso.PesoExcedido);
    EXPECT_TRUE(peso.Excedida());
    EXPECT_EQ(peso.Motivo(), u"O Peso da Carga está acima da capacidade do Caminhão."_s);

    // Both above: the volume is the reason given.
    const TCapacidadeCarga ambos = conferir(21.0, 6000.0);
    EXPECT_TRUE(ambos.VolumeExcedido);
    EXPECT_TRUE(ambos.PesoExcedido);
    EXPECT_EQ(ambos.Motivo(), volume.Motivo());
}

// The totals are converted and rounded before they are compared, so neither the noise of adding
// doubles nor a fraction of a unit can refuse a load.
TEST_F(CargaTest, TruckCapacityComparesInTheTrucksUnitsAndIgnoresAnUnsetFigure)
{
    // 0.1 + 0.2 m³ is a hair above 0.3 as a double: still equal to a 300,000 cm³ truck.
    const TCapacidadeCarga somada = TCarga::ConferirCapacidade(300000, 300, 0.1 + 0.2, 0.1 + 0.2);
    EXPECT_FALSE(somada.VolumeExcedido);
    EXPECT_FALSE(somada.PesoExcedido);
    // One cm³ or one g more is above.
    EXPECT_TRUE(TCarga::ConferirCapacidade(300000, 300, 0.300001, 0.0).VolumeExcedido);
    // 0.301 kg is 301 g against 300. A volume of zero shows that the two limits are judged
    // separately.
    EXPECT_TRUE(TCarga::ConferirCapacidade(300000, 300, 0.0, 0.301).PesoExcedido);
    // The truck's own figures are rounded to whole units before the comparison.
    EXPECT_FALSE(TCarga::ConferirCapacidade(299999.6, 299.6, 0.3, 0.3).Excedida());
    // No truck (or a truck without figures) limits nothing.
    EXPECT_FALSE(TCarga::ConferirCapacidade(0, 0, 1000000.0, 1000000.0).Excedida());
}

// StatusFechado judges a status code alone, while Fechada also wants the load to have been saved.
// The first loop covers the seven statuses, the rest covers the object.
TEST_F(CargaTest, LoadedInTransitAndDeliveredCloseASavedLoad)
{
    for (const StatusCarga status :
         {StatusCarga::Aguardando, StatusCarga::Conferindo, StatusCarga::Conferida, StatusCarga::Carregando,
          StatusCarga::Carregada, StatusCarga::EmTransito, StatusCarga::Entregue}) {
        const bool fechado = status == StatusCarga::Carregada || status == StatusCarga::EmTransito ||
                             status == StatusCarga::Entregue;
        EXPECT_EQ(TCarga::StatusFechado(static_cast<int>(status)), fechado) << static_cast<int>(status);
    }
    // A load not yet saved is never closed, whatever its status says.
    TCarga nova;
    // The status is changed on the object itself, whose code is still 0, so a closed status and an
    // unsaved load meet.
    nova.Status().setCodigo(static_cast<int>(StatusCarga::Carregada));
    EXPECT_FALSE(nova.Fechada());
    Carga(1, static_cast<int>(StatusCarga::Carregando));
    Carga(2, static_cast<int>(StatusCarga::Carregada));
    EXPECT_FALSE(TCarga::PegarCarga(1)->Fechada());
    EXPECT_TRUE(TCarga::PegarCarga(2)->Fechada());
}

TEST_F(CargaTest, ANewLoadStartsFromTheRoutesClientsAndEverySectorAndTypeUnticked)
{
    // Static calls fill the window before a load exists, so there is nothing to take ticks from
    // and each list has to arrive with Ativo at 0.
    const TDataPacket clientes = TCarga::ClientesDaRota(*TRota::PegarRota(4));
    ASSERT_EQ(clientes.RecordCount(), 2);
    EXPECT_EQ(clientes.FieldCount(), 5);
    for (int i = 0; i < clientes.RecordCount(); ++i) {
        EXPECT_EQ(clientes.AsInteger(i, u"Ativo"_s), 0);
        EXPECT_EQ(clientes.AsInteger(i, u"cdRota"_s), 4);
    }
    EXPECT_EQ(clientes.AsInteger(0, u"cdCliente"_s), 15);
    EXPECT_EQ(clientes.AsString(0, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(clientes.AsInteger(0, u"OrdemRota"_s), 1);
    EXPECT_EQ(clientes.AsInteger(1, u"cdCliente"_s), 17);
    EXPECT_EQ(clientes.AsString(1, u"nmCliente"_s), u"DROGARIA SUL"_s);
    EXPECT_EQ(clientes.AsInteger(1, u"OrdemRota"_s), 2);

    const TDataPacket setores = TCarga::SetoresDeNovaCarga();
    // The number of sectors is left open and the known one is searched for below, so another
    // picking sector in the shared warehouse does not break the test.
    ASSERT_GE(setores.RecordCount(), 1);
    EXPECT_EQ(setores.FieldCount(), 3);
    bool medicamentos = false;
    for (int i = 0; i < setores.RecordCount(); ++i) {
        EXPECT_EQ(setores.AsInteger(i, u"Ativo"_s), 0);
        medicamentos = medicamentos || (setores.AsInteger(i, u"cdEnderecoSetor"_s) == 2 &&
                                        setores.AsString(i, u"nmEnderecoSetor"_s) == u"MEDICAMENTOS"_s);
    }
    EXPECT_TRUE(medicamentos);

    const TDataPacket tipos = TCarga::TiposDeNovaCarga();
    ASSERT_EQ(tipos.RecordCount(), 2);
    EXPECT_EQ(tipos.FieldCount(), 3);
    // Ativo is 0 or 1, so a sum of 0 means that neither type is ticked.
    EXPECT_EQ(tipos.AsInteger(0, u"Ativo"_s) + tipos.AsInteger(1, u"Ativo"_s), 0);
    EXPECT_EQ(tipos.AsInteger(0, u"cdSaidaTipo"_s), 1);
    EXPECT_EQ(tipos.AsInteger(1, u"cdSaidaTipo"_s), 2);
}

TEST_F(CargaTest, AnOpenLoadIsShownAmongItsCandidatesAClosedOneWithItsOwnOrders)
{
    Carga(1, static_cast<int>(StatusCarga::Aguardando));
    Carga(2, static_cast<int>(StatusCarga::Carregada));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::EmExpedicao), 1, 1);
    Pedido(101, 15, Dia(6)); // a candidate on no load
    Pedido(102, 15, Dia(7), CodigoDe(StatusSaida::Finalizada), 1, 2);
    const TDataPacket tipos = Direitos(u"cdSaidaTipo"_s, {}, {1, 2});
    const TDataPacket setores = Direitos(u"cdEnderecoSetor"_s, {}, {2});
    const TDataPacket cliente = Direitos(u"cdCliente"_s, {15}, {17});
    // With no client ticked FiltrarSaidas would refuse. SaidasParaExibir must handle this case
    // itself and fall back on the load's own orders.
    const TDataPacket nenhum = Direitos(u"cdCliente"_s, {}, {15, 17});

    const auto aberta = TCarga::PegarCarga(1);
    const TDataPacket comCandidatos = aberta->SaidasParaExibir(tipos, setores, cliente);
    // Collected by order code, so this check does not depend on the order of the rows.
    QMap<qint64, int> marcacao;
    for (int i = 0; i < comCandidatos.RecordCount(); ++i)
        marcacao[comCandidatos.AsLargeInt(i, u"cdSaida"_s)] = comCandidatos.AsInteger(i, u"Ativo"_s);
    EXPECT_EQ(marcacao, (QMap<qint64, int>{{100, 1}, {101, 0}}));
    // No client ticked: only its own orders.
    EXPECT_EQ(Saidas(aberta->SaidasParaExibir(tipos, setores, nenhum)), QList<qint64>{100});

    // A closed load shows its own orders even with a client ticked.
    const auto fechada = TCarga::PegarCarga(2);
    // Order 101 is free and its client is ticked, yet it is not shown: a closed load takes no more
    // orders, so candidates would be pointless.
    EXPECT_EQ(Saidas(fechada->SaidasParaExibir(tipos, setores, cliente)), QList<qint64>{102});
}

TEST_F(CargaTest, TheManifestHeaderCarriesTheCarrierDriverTruckAndSnapshot)
{
    Carga(1, static_cast<int>(StatusCarga::Carregando));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    // The snapshot is written through one object and read through another, because the header has
    // to show what is stored.
    TCarga::PegarCarga(1)->RegistrarVolumePeso();
    const auto carga = TCarga::PegarCarga(1);
    EXPECT_FALSE(carga->PesoAcimaDaCapacidade());
    const TDataPacket cabecalho = carga->CabecalhoManifesto(u"ROTA NORTE"_s);
    ASSERT_EQ(cabecalho.RecordCount(), 1);
    EXPECT_EQ(cabecalho.AsInteger(0, u"cdCarga"_s), 1);
    EXPECT_EQ(cabecalho.AsInteger(0, u"cdRota"_s), 4);
    // The route name is passed in by the caller, while the carrier, driver and truck below come
    // from the load.
    EXPECT_EQ(cabecalho.AsString(0, u"nmRota"_s), u"ROTA NORTE"_s);
    EXPECT_EQ(cabecalho.AsString(0, u"nmTransportadora"_s), u"TRANSPORTES ALFA"_s);
    EXPECT_EQ(cabecalho.AsString(0, u"nmMotorista"_s), u"JOAO"_s);
    EXPECT_EQ(cabecalho.AsString(0, u"nmCaminhao"_s), u"TRUCK 1"_s);
    EXPECT_EQ(cabecalho.AsString(0, u"Placa"_s), u"ABC-1234"_s);
    // Stored as 12,000 cm³ and 3,000 g and shown in m³ and kg: 0.012 and 3.
    EXPECT_DOUBLE_EQ(cabecalho.AsFloat(0, u"VolumeCarga"_s), 0.012);
    EXPECT_DOUBLE_EQ(cabecalho.AsFloat(0, u"PesoCarga"_s), 3.0);

    // A capacity below the snapshot's weight: the weight is above it.
    S->Executar(u"UPDATE tbCarga SET CapacidadeCaminhao = 2999 WHERE cdCarga = 1"_s);
    // 3,000 g against 2,999 g. The capacity compared is the one kept on the load, since the truck
    // still has 5,000,000.
    EXPECT_TRUE(TCarga::PegarCarga(1)->PesoAcimaDaCapacidade());
}

// ---------------------------------------------------------------- search and reports

TEST_F(CargaTest, SearchFiltersAndColumns)
{
    Carga(1, CodigoDe(StatusCarga::Aguardando));
    Carga(2, CodigoDe(StatusCarga::EmTransito));
    // Load 2 moves to 1 and 2 April, so a date can tell the two loads apart.
    S->Executar(u"UPDATE tbCarga SET dtInicial = '2024-04-01', dtFinal = '2024-04-02' WHERE cdCarga = 2"_s);
    S->Executar(u"UPDATE tbCarga SET VolumeCaminhao = 18000000, CapacidadeCaminhao = 5000000, "
                u"VolumeCarga = 1234567, PesoCarga = 3500 WHERE cdCarga = 2"_s);
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 2);
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Cancelado));
    const auto buscar = [](const QString& codigo, const QString& data, int status,
                           const QString& motorista = {}, const QString& placa = {}) {
        // Fixes the route, truck and carrier as empty, which leaves them out of the filter; a
        // status of 0 leaves the status out as well.
        return TCarga::Pesquisar(codigo, data, {}, motorista, {}, placa, {}, status);
    };
    const auto cargas = [](const TDataPacket& p) {
        QList<int> c;
        for (int i = 0; i < p.RecordCount(); ++i)
            c << p.AsInteger(i, u"cdCarga"_s);
        return c;
    };
    EXPECT_EQ(cargas(buscar({}, {}, 0)), (QList<int>{1, 2}));
    EXPECT_EQ(cargas(buscar({}, {}, 6)), QList<int>{2});
    // A date finds the loads whose period contains it. This line and the next test the last and
    // the first day, and both belong to the period.
    EXPECT_EQ(cargas(buscar({}, u"31/03/2024"_s, 0)), QList<int>{1});
    EXPECT_EQ(cargas(buscar({}, u"01/03/2024"_s, 0)), QList<int>{1});
    EXPECT_EQ(cargas(buscar({}, u"02/04/2024"_s, 0)), QList<int>{2});
    // A number makes the date ignored.
    EXPECT_EQ(cargas(buscar(u"2"_s, u"15/03/2024"_s, 0)), QList<int>{2});
    // Text matches in part and regardless of case: "joa" finds JOAO and "1234" finds ABC-1234.
    EXPECT_EQ(cargas(buscar({}, {}, 0, u"joa"_s, u"1234"_s)), (QList<int>{1, 2}));
    EXPECT_EQ(cargas(buscar({}, {}, 0, u"PEDRO"_s)), QList<int>{});
    EXPECT_EQ(cargas(buscar({}, {}, 0, {}, u"XYZ"_s)), QList<int>{});
    EXPECT_EQ(Mensagem([&] { buscar({}, u"32/03/2024"_s, 0); }), u"Data inválida!"_s);
    const TDataPacket p = buscar({}, {}, 0);
    EXPECT_EQ(p.AsString(0, u"nmCargaStatus"_s), u"Aguardando"_s);
    EXPECT_EQ(p.AsString(0, u"nmRota"_s), u"ROTA NORTE"_s);
    EXPECT_EQ(p.AsString(0, u"nmMotorista"_s), u"JOAO"_s);
    EXPECT_EQ(p.AsString(0, u"Placa"_s), u"ABC-1234"_s);
    EXPECT_EQ(p.AsString(0, u"nmTransportadora"_s), u"TRANSPORTES ALFA"_s);
    EXPECT_EQ(p.AsInteger(0, u"qtSaidas"_s), 0);
    // Load 1 has no snapshot, and its figures stay null instead of turning into 0, so "not
    // measured" can be told from "empty".
    for (const QString& c : {u"VolumeCarga"_s, u"PesoCarga"_s, u"VolumeCaminhao"_s, u"CapacidadeCaminhao"_s})
        EXPECT_TRUE(p.IsNull(0, c)) << c.toStdString();
    EXPECT_EQ(p.AsInteger(1, u"qtSaidas"_s), 1);
    EXPECT_EQ(p.AsInteger(1, u"qtVolumes"_s), 1);
    // Rounded to three decimals: 1,234,567 cm³ is 1.234567 m³ and comes out as 1.235.
    EXPECT_NEAR(p.AsFloat(1, u"VolumeCarga"_s), 1.235, 1e-9);
    EXPECT_NEAR(p.AsFloat(1, u"PesoCarga"_s), 3.5, 1e-9);
    EXPECT_NEAR(p.AsFloat(1, u"VolumeCaminhao"_s), 18.0, 1e-9);
    EXPECT_NEAR(p.AsFloat(1, u"CapacidadeCaminhao"_s), 5000.0, 1e-9);
}

TEST_F(CargaTest, SearchingByOneFieldPutsTheTextInThatFieldOnly)
{
    Carga(1, static_cast<int>(StatusCarga::Aguardando));
    Carga(2, static_cast<int>(StatusCarga::EmTransito));
    S->Executar(u"UPDATE tbCarga SET dtInicial = '2024-04-01', dtFinal = '2024-04-02' WHERE cdCarga = 2"_s);
    // PesquisarPor takes a field and a text and must give the same results as Pesquisar with that
    // one argument filled.
    const auto cargas = [](TCarga::CampoPesquisa campo, const QString& texto) {
        const TDataPacket p = TCarga::PesquisarPor(campo, texto);
        QList<int> c;
        for (int i = 0; i < p.RecordCount(); ++i)
            c << p.AsInteger(i, u"cdCarga"_s);
        return c;
    };
    using Campo = TCarga::CampoPesquisa;
    EXPECT_EQ(cargas(Campo::Data, u"02/04/2024"_s), QList<int>{2});
    EXPECT_EQ(cargas(Campo::Rota, u"4"_s), (QList<int>{1, 2}));
    // Route 5 exists but carries no load, so the filter really compares the route and does not
    // just reject unknown ones.
    EXPECT_EQ(cargas(Campo::Rota, u"5"_s), QList<int>{});
    EXPECT_EQ(cargas(Campo::Motorista, u"joa"_s), (QList<int>{1, 2}));
    EXPECT_EQ(cargas(Campo::Motorista, u"PEDRO"_s), QList<int>{});
    // Truck 2 exists and belongs to the same carrier; both loads use truck 1.
    EXPECT_EQ(cargas(Campo::Caminhao, u"TRUCK 2"_s), QList<int>{});
    EXPECT_EQ(cargas(Campo::Placa, u"1234"_s), (QList<int>{1, 2}));
    EXPECT_EQ(cargas(Campo::Placa, u"XYZ"_s), QList<int>{});
    EXPECT_EQ(cargas(Campo::Transportadora, u"ALFA"_s), (QList<int>{1, 2}));
    EXPECT_EQ(cargas(Campo::Transportadora, u"BETA"_s), QList<int>{});
    // A field outside the list filters nothing: every load of any status.
    EXPECT_EQ(cargas(static_cast<Campo>(-1), u"XYZ"_s), (QList<int>{1, 2}));
    EXPECT_EQ(Mensagem([&] { TCarga::PesquisarPor(Campo::Data, u"32/03/2024"_s); }), u"Data inválida!"_s);
}

TEST_F(CargaTest, StatusReportHasOneRowPerOrder)
{
    Carga(1, CodigoDe(StatusCarga::Conferindo));
    // Load 2 fits the date and the route but has no orders, so it gives the report no row. That is
    // also why asking for its status further down returns nothing.
    Carga(2, CodigoDe(StatusCarga::Aguardando));
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::EmExpedicao), 1, 1);
    Pedido(101, 17, Dia(6), CodigoDe(StatusSaida::EmExpedicao), 1, 1);
    S->Volume(1011, 101, 2, CodigoDe(StatusVolume::Cancelado));
    const TDataPacket p = TCarga::RelatorioCargaStatus({}, u"10/03/2024"_s, u"4"_s, {}, {}, {}, {});
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.AsInteger(0, u"cdCarga"_s), 1);
    EXPECT_EQ(p.AsLargeInt(0, u"CdSaida"_s), 100);
    EXPECT_EQ(p.AsLargeInt(1, u"CdSaida"_s), 101);
    // The cancelled volume 1011 is not counted, which leaves the one that Pedido created.
    EXPECT_EQ(p.AsInteger(1, u"QtVolSaida"_s), 1);
    EXPECT_EQ(p.AsString(1, u"nmCliente"_s), u"DROGARIA SUL"_s);
    // This is the total of the whole load, repeated on each of its rows, so it must not be added
    // up over the rows.
    EXPECT_EQ(p.AsInteger(0, u"qtSaidas"_s), 2);
    EXPECT_EQ(p.AsString(0, u"nmCargaStatus"_s), u"Conferindo"_s);
    // A status chosen keeps only the rows of loads in it.
    EXPECT_EQ(TCarga::RelatorioCargaStatus({}, u"10/03/2024"_s, u"4"_s, {}, {}, {}, {},
                                           CodigoDe(StatusCarga::Conferindo))
                  .RecordCount(),
              2);
    EXPECT_TRUE(TCarga::RelatorioCargaStatus({}, u"10/03/2024"_s, u"4"_s, {}, {}, {}, {},
                                             CodigoDe(StatusCarga::Aguardando))
                    .IsEmpty());
    EXPECT_EQ(Mensagem([] { TCarga::RelatorioCargaStatus({}, u"x"_s, {}, {}, {}, {}, {}); }),
              u"Data inválida!"_s);
}

TEST_F(CargaTest, ProductivityCountsDispatchedOrdersPerDayRouteAndClient)
{
    Carga(1, CodigoDe(StatusCarga::EmTransito));
    Carga(2, CodigoDe(StatusCarga::EmTransito));
    // 23:30 on the 10th is chosen to prove that the final day is included up to its end; load 2
    // leaves at 08:30 on the next day.
    S->Executar(u"UPDATE tbCarga SET dtExpedicao = :d WHERE cdCarga = 1"_s, {Dia(10, 23)});
    S->Executar(u"UPDATE tbCarga SET dtExpedicao = :d WHERE cdCarga = 2"_s, {Dia(11, 8)});
    Pedido(100, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    Pedido(101, 15, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 1);
    S->Volume(1011, 101, 2, CodigoDe(StatusVolume::EmTransito));
    S->VolumeProduto(1011, 2, 4, 4, 6);
    S->Volume(1012, 101, 3, CodigoDe(StatusVolume::Cancelado));
    S->VolumeProduto(1012, 2, 6, 6, 6);
    Pedido(102, 17, Dia(5), CodigoDe(StatusSaida::Cancelada), 1, 1); // cancelled order
    Pedido(103, 17, Dia(5), CodigoDe(StatusSaida::Finalizada), 1, 2);
    const TDataPacket p = TCarga::RelatorioProdutividade(u"10/03/2024"_s, u"10/03/2024"_s);
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.AsDate(0, u"dtExpedicao"_s), QDate(2024, 3, 10));
    EXPECT_EQ(p.AsInteger(0, u"cdCliente"_s), 15);
    EXPECT_EQ(p.AsString(0, u"nmRota"_s), u"ROTA NORTE"_s);
    // Orders 100 and 101 share day, route and client and so fold into one row. The cancelled order
    // 102 of client 17 gives none.
    EXPECT_EQ(p.AsInteger(0, u"qtSaidas"_s), 2);
    EXPECT_EQ(p.AsInteger(0, u"qtVolumes"_s), 3);
    // 12 units of volume 1000, 12 of 1010 and 4 of 1011 make 28; the 6 units of the cancelled
    // volume 1012 stay out.
    EXPECT_EQ(p.AsInteger(0, u"qtUnidades"_s), 28);
    // One more day adds order 103, dispatched on the 11th for client 17, as a second row.
    EXPECT_EQ(TCarga::RelatorioProdutividade(u"10/03/2024"_s, u"11/03/2024"_s).RecordCount(), 2);
    EXPECT_EQ(Mensagem([] { TCarga::RelatorioProdutividade(u"x"_s, u"10/03/2024"_s); }),
              u"Data Inicial inválida!"_s);
    // An empty date is refused like an unreadable one, so the report has no open-ended period.
    EXPECT_EQ(Mensagem([] { TCarga::RelatorioProdutividade(u"10/03/2024"_s, u""_s); }),
              u"Data Final inválida!"_s);
    EXPECT_EQ(Mensagem([] { TCarga::RelatorioProdutividade(u"11/03/2024"_s, u"10/03/2024"_s); }),
              u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s);
}

// ---------------------------------------------------------------- demo data

class CargaDemo : public BancoComModulos
{
};

TEST_F(CargaDemo, TheDemoLoadsShowTheirOrdersClientsAndCandidates)
{
    TConexao conexao = Conexao();
    ASSERT_GT(TEsquema::CarregarDemo(conexao), 0);
    auto carga = TCarga::PegarCarga(21);
    EXPECT_EQ(carga->Status().Nome(), u"Aguardando"_s);
    EXPECT_EQ(carga->Rota()->Codigo(), 21);
    EXPECT_EQ(carga->ListarSaidas().RecordCount(), 2);
    EXPECT_EQ(carga->ListarClientes(u"1"_s).RecordCount(), 2);
    const TDataPacket clientes = carga->ListarClientes({});
    // Feeds the load's own type and client lists back as filters, the way they carry its ticks,
    // over a period from yesterday to today. The demo orders are therefore expected to be dated
    // relative to the day they are loaded.
    const TDataPacket candidatos =
        carga->FiltrarSaidas(21, carga->ListarTiposSaida(), Direitos(u"cdEnderecoSetor"_s, {}), clientes,
                             QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)),
                             QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The load's two orders, ticked, and the route's order on no load.
    ASSERT_EQ(candidatos.RecordCount(), 3);
    int ticados = 0;
    for (int i = 0; i < candidatos.RecordCount(); ++i)
        ticados += candidatos.AsInteger(i, u"Ativo"_s);
    // Summing Ativo counts the ticked rows: two from the load, and the free order adds 0.
    EXPECT_EQ(ticados, 2);
    const auto carregada = TCarga::PegarCarga(22);
    EXPECT_EQ(carregada->PesoCarga(), 1250);
    // Searching by route 21 finds two loads, the waiting one and another on the same route.
    EXPECT_EQ(TCarga::Pesquisar({}, {}, u"21"_s, {}, {}, {}, {}, 0).RecordCount(), 2);
}

} // namespace
