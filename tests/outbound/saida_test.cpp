// Outbound orders on both backends: the status recomputed from the volumes, loading one
// order (hidden client data, lazy client and load), the search and its filters, the lists
// of an order and of a client, deleting and handing back.
#include "apoio_saida.h"

#include "frame/uFuncao.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaida.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaida.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTRota.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Shared fixture: tests write rows through S, call the order classes and compare what comes back
// as text columns. Client 15 has route 4 and client 16 has none, and several expectations depend
// on that difference.
class SaidaTest : public BancoSaidas
{
protected:
    // Reads one column of all rows as text, in row order. Comparing it with a QStringList
    // therefore checks the number of rows and their sorting too, not just which values occur.
    static QStringList Coluna(const TDataPacket& p, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < p.RecordCount(); ++i)
            valores << p.AsString(i, campo);
        return valores;
    }
    // A moment in March 2024, always at half past the hour. Dia(2, 23) is 23:30 on the 2nd and
    // Dia(3, 0) is 00:30 on the 3rd, an hour apart on either side of midnight, which the date
    // filter tests use.
    static QDateTime Dia(int dia, int hora = 10) { return QDateTime(QDate(2024, 3, dia), QTime(hora, 30)); }
    // Pesquisar with only the code, dates, box, seal and route bounds given.
    static TDataPacket Buscar(const QString& codigo, const QString& inicio = {}, const QString& fim = {},
                              const QString& caixa = {}, const QString& lacre = {},
                              const QString& rotaInicial = {}, const QString& rotaFinal = {})
    {
        // The arguments are positional: the empty fourth one is the document, and the last four
        // are type, sector, status and client. Tests that filter by those call Pesquisar directly.
        return TSaida::Pesquisar(codigo, inicio, fim, {}, caixa, lacre, rotaInicial, rotaFinal, {}, {}, {},
                                 {});
    }
    // An order of the client on that day with one volume at status 1 holding one line.
    void PedidoSimples(qint64 saida, int cliente, const QDateTime& data, qint64 volume)
    {
        S->Saida(saida, cliente, data);
        S->Volume(volume, saida, 1, CodigoDe(StatusVolume::Processado));
        // Product 1, 12 units requested, none attended, 12 per case. The line is needed for the
        // search tests: an order whose only volume has no lines is not listed.
        S->VolumeProduto(volume, 1, 12, 0, 12);
    }
};

// ---------------------------------------------------------------- status recomputation

struct CasoStatus
{
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in the table and hold only letters, digits or
    // underscores.
    const char* nome;
    int tipo;
    // One volume is created for each entry, in this order. An empty list stands for an order
    // without volumes.
    QList<StatusVolume> volumes;
    // Differs from the expected status in every row except the three that test keeping it, so a
    // recomputation that did nothing would fail the others.
    StatusSaida guardado; // the status stored before
    StatusSaida esperado;
};

using SV = StatusVolume;
using SS = StatusSaida;

// The fixture already brings in the gtest base class, so only WithParamInterface is added.
// Deriving from TestWithParam as well would inherit testing::Test twice.
class StatusPelosVolumes : public SaidaTest, public ::testing::WithParamInterface<CasoStatus>
{
};

// Stores a status on the order, creates the volumes of the case, recomputes through the order
// object and checks the result both in the database and in the object.
TEST_P(StatusPelosVolumes, StoredStatusFollowsTheLowestVolumeStatus)
{
    const CasoStatus& c = GetParam();
    // The test data holds only types 1 and 2, as TypeAndStatusLookups checks, so any other type
    // gets its own row before an order uses it.
    if (c.tipo > 2)
        S->Executar(u"INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (:c, 'Outro')"_s, {c.tipo});
    S->Saida(1000, 15, Dia(1), c.tipo, CodigoDe(c.guardado));
    // Volume codes run from 5000 and volume numbers from 1. The two counters are separate because
    // the code identifies the volume itself, while the number is its place within the order.
    qint64 volume = 5000;
    int numero = 1;
    for (const StatusVolume status : c.volumes)
        S->Volume(volume++, 1000, numero++, CodigoDe(status));
    // The object is read while the old status is still stored. The checks on Status() below
    // therefore show that AtualizarStatus refreshes the object as well as the row.
    auto saida = TSaida::PegarSaida(1000);
    saida->AtualizarStatus();
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(c.esperado));
    EXPECT_EQ(saida->Status().Codigo(), CodigoDe(c.esperado));
    EXPECT_FALSE(saida->Status().Nome().isEmpty());
    // Integrada() is expected from EmExpedicao upwards in enum order. A cancelled order counts
    // too, because Cancelada comes after Finalizada.
    EXPECT_EQ(saida->Integrada(), c.esperado >= SS::EmExpedicao);
}

// The least advanced volume decides, with limits the rows spell out. Two Impresso volumes give
// Impressa, but Impresso with EmConferencia already gives EmSeparacao. A cancelled volume does not
// hold the others back: Carregado with Cancelado is Finalizada, and only all cancelled gives
// Cancelada. Type matters when every volume is Processado: type 1 becomes Aberta and type 2
// Impressa.
INSTANTIATE_TEST_SUITE_P(
    Mixes, StatusPelosVolumes,
    ::testing::Values(
        CasoStatus{"NoVolume", 1, {}, SS::EmSeparacao, SS::Aberta},
        CasoStatus{"ProcessedNormal", 1, {SV::Processado, SV::Processado}, SS::EmSeparacao, SS::Aberta},
        CasoStatus{"ProcessedCrossDocking", 2, {SV::Processado, SV::Processado}, SS::Aberta, SS::Impressa},
        CasoStatus{"ProcessedAndPrinted", 2, {SV::Processado, SV::Impresso}, SS::Aberta, SS::Impressa},
        CasoStatus{"AllPrinted", 1, {SV::Impresso, SV::Impresso}, SS::Aberta, SS::Impressa},
        CasoStatus{"PrintedAndBeyond", 1, {SV::Impresso, SV::EmConferencia}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{
            "PrintedAndReconference", 1, {SV::Impresso, SV::EmReconferencia}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{"InSeparation", 1, {SV::EmSeparacao, SV::EmExpedicao}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{"Separated", 1, {SV::Separado}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{"InConference", 1, {SV::EmConferencia, SV::Conferido}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{"Checked", 1, {SV::Conferido, SV::Carregado}, SS::Aberta, SS::EmSeparacao},
        CasoStatus{"Expedition", 1, {SV::EmExpedicao, SV::EmExpedicao}, SS::EmSeparacao, SS::EmExpedicao},
        CasoStatus{
            "ExpeditionAndLoaded", 1, {SV::EmExpedicao, SV::EmTransito}, SS::EmSeparacao, SS::EmExpedicao},
        CasoStatus{"Loaded", 1, {SV::Carregado, SV::Entregue}, SS::EmExpedicao, SS::Finalizada},
        CasoStatus{"InTransit", 1, {SV::EmTransito}, SS::EmExpedicao, SS::Finalizada},
        CasoStatus{"Delivered", 1, {SV::Entregue, SV::Entregue}, SS::EmExpedicao, SS::Finalizada},
        CasoStatus{"LoadedAndCancelled", 1, {SV::Carregado, SV::Cancelado}, SS::EmExpedicao, SS::Finalizada},
        CasoStatus{"AllCancelled", 1, {SV::Cancelado, SV::Cancelado}, SS::EmSeparacao, SS::Cancelada},
        CasoStatus{"Reconference", 1, {SV::EmReconferencia, SV::Reconferido}, SS::Aberta, SS::EmSeparacao},
        // A reconference open on an order whose other volumes are in expedition keeps
        // whatever was stored.
        CasoStatus{"ExpeditionWithReconference",
                   1,
                   {SV::EmExpedicao, SV::EmReconferencia},
                   SS::Impressa,
                   SS::Impressa},
        CasoStatus{"ExpeditionWithReconferred",
                   1,
                   {SV::EmExpedicao, SV::Reconferido},
                   SS::EmSeparacao,
                   SS::EmSeparacao},
        // The recomputation names no status for other types with every volume processed.
        CasoStatus{"OtherTypeProcessed", 3, {SV::Processado}, SS::Impressa, SS::Impressa}),
    [](const ::testing::TestParamInfo<CasoStatus>& i) { return std::string(i.param.nome); });

// Uses the same volumes and stored status as the ExpeditionWithReconference row, but calls the
// data module directly. There the order object keeps Impressa; here the module moves the order to
// EmExpedicao, so the two entry points are not interchangeable.
TEST_F(SaidaTest, SecondRecomputationIgnoresTheReconferenceRule)
{
    S->Saida(1000, 15, Dia(1), 1, CodigoDe(StatusSaida::Impressa));
    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmExpedicao));
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmReconferencia));
    const TDataPacket status = TdmSaida::Modulo().AtualizarStatus(1000);
    // Stops the test if the packet is empty, since the next line reads its row 0.
    ASSERT_EQ(status.RecordCount(), 1);
    EXPECT_EQ(status.AsInteger(0, u"cdSaidaStatus"_s), 4);
    EXPECT_EQ(S->StatusDaSaida(1000), CodigoDe(StatusSaida::EmExpedicao));
    // An unknown order changes nothing and reads nothing back.
    EXPECT_TRUE(TdmSaida::Modulo().AtualizarStatus(999).IsEmpty());
}

// ---------------------------------------------------------------- one order

TEST_F(SaidaTest, PegarSaidaReadsTheOrderAndLoadsClientAndLoadOnFirstUse)
{
    // The load's row is created before the order that names it in its last argument, so that
    // Carga() further down has a row to read.
    S->Carga(7, CodigoDe(StatusCarga::Conferindo));
    S->Saida(1000, 15, Dia(1), 2, CodigoDe(StatusSaida::EmSeparacao), u"NF-77"_s, 7);
    auto saida = TSaida::PegarSaida(1000);
    EXPECT_EQ(saida->Codigo(), 1000);
    EXPECT_EQ(saida->Data(), Dia(1));
    EXPECT_EQ(saida->Documento(), u"NF-77"_s);
    EXPECT_EQ(saida->Tipo().Codigo(), 2);
    EXPECT_EQ(saida->Tipo().Nome(), u"Cross Docking"_s);
    EXPECT_EQ(saida->Status().Codigo(), CodigoDe(StatusSaida::EmSeparacao));
    EXPECT_EQ(saida->CodigoCliente(), 15);
    // An ASSERT rather than an EXPECT, because the next line dereferences the pointer and a null
    // would crash the whole test program instead of failing one test.
    ASSERT_NE(saida->Cliente(), nullptr);
    EXPECT_EQ(saida->Cliente()->Nome(), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(saida->CodigoCarga(), 7);
    ASSERT_NE(saida->Carga(), nullptr);
    EXPECT_EQ(saida->Carga()->Status().Codigo(), CodigoDe(StatusCarga::Conferindo));
    // Clearing the client also sets the code to 0, and Cliente() then stays null instead of
    // loading client 15 again from the stored order.
    saida->setCliente(nullptr);
    EXPECT_EQ(saida->CodigoCliente(), 0);
    EXPECT_EQ(saida->Cliente(), nullptr);

    // No load: code 0 and no object.
    S->Saida(1001, 15, Dia(1));
    auto semCarga = TSaida::PegarSaida(1001);
    EXPECT_EQ(semCarga->CodigoCarga(), 0);
    EXPECT_EQ(semCarga->Carga(), nullptr);

    // The message for an unknown order carries the code asked for, while the one for a load does
    // not. Both are compared as whole strings, so any change of wording shows up here.
    EXPECT_EQ(Erro([] { TSaida::PegarSaida(4242); }), u"Código da Saída(4242) não encontrado!"_s);
    EXPECT_EQ(Erro([] { TCarga::PegarCarga(99); }), u"Código da Carga não encontrado!"_s);
}

TEST_F(SaidaTest, HiddenClientDataNegateTheCodeAndHideTheName)
{
    S->Parametro(u"saiExibirDadosCliente"_s, u"0"_s);
    PedidoSimples(1000, 15, Dia(1), 5000);
    auto saida = TSaida::PegarSaida(1000);
    // The sign marks the client as hidden and the digits keep the real code. Cliente() returns
    // null for such a code, so a caller that needs the route asks TCliente::PegarCliente with the
    // negative code, as UmAUm does below.
    EXPECT_EQ(saida->CodigoCliente(), -15);
    EXPECT_EQ(saida->Cliente(), nullptr);
    // The search hides the name by itself: it returns a list and does not go through the order
    // object checked above.
    const TDataPacket lista = Buscar(u"1000"_s);
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.AsString(0, u"NmCliente"_s), u"DADOS DO CLIENTE OCULTOS"_s);
}

// The order window's reading in one statement against the order, its client, the client's
// route and the route's box type read one by one, as the window read them before.
class SaidaExibida : public SaidaTest
{
protected:
    // Builds the expected result from separate objects: order, then client, then route, then box
    // type. Each step runs only if the one before it gave something, and fields not reached keep
    // their defaults: empty text, or 0 for the volume.
    static TSaidaExibida UmAUm(qint64 codigo)
    {
        TSaidaExibida e;
        e.Saida = TSaida::PegarSaida(codigo);
        TSaida& saida = *e.Saida;
        // Owns the client only in the hidden case. In the other case the order owns it and cliente
        // merely points to it. The values are copied into e, so nothing points at oculto after the
        // return.
        std::unique_ptr<TCliente> oculto;
        TCliente* cliente = nullptr;
        // A negative code means hidden data, for which saida.Cliente() gives null, so the client
        // is fetched by the negative code. Code 0 matches neither branch and leaves cliente null.
        if (saida.CodigoCliente() < 0) {
            oculto = TCliente::PegarCliente(saida.CodigoCliente());
            cliente = oculto.get();
        } else if (saida.CodigoCliente() > 0)
            cliente = saida.Cliente();
        if (cliente) {
            // For a hidden client this is 0 rather than the negative code held by the order, so
            // the text becomes "0" and not "-15".
            e.CodigoCliente = QString::number(cliente->Codigo());
            e.NomeCliente = cliente->Nome();
            // A client without a route has no positive route code, so Rota() is not called and
            // both the route and the box volume keep their defaults.
            if (TRota* rota = cliente->CodigoRota() > 0 ? cliente->Rota() : nullptr) {
                e.CodigoRota = QString::number(rota->Codigo());
                // Box type 0 is the closed case and is looked up too, hence >= 0 here where the
                // route needs > 0. The usable volume is the box volume times its percentage of
                // use: 72000 × 90 / 100 = 64800.
                if (const TCaixaTipo* tipo = rota->CodigoTipoCaixa() >= 0 ? rota->TipoCaixa() : nullptr)
                    e.VolumeUtilCaixa = double(tipo->Volume()) * tipo->Aproveitamento() / 100.0;
            }
        }
        // Read after the order, so an unknown order is refused before a missing parameter is
        // noticed. The one-statement reading has to refuse in the same sequence.
        e.MascaraPicking = TParametro::PegarParametro(u"endMascaraPicking"_s);
        return e;
    }
    // The two readings of the order give the same, or the same refusal.
    void Conferir(qint64 codigo, const char* caso)
    {
        // The checks below run for many cases from the same lines. The trace adds the case's name
        // to a failure message, which otherwise would not tell which call failed.
        SCOPED_TRACE(caso);
        TSaidaExibida antes;
        // If the reading throws, the assignment does not happen and antes keeps its null Saida.
        // That lets the two readings be compared even when both refuse.
        const QString recusaAntes = Erro([&] { antes = UmAUm(codigo); });
        TSaidaExibida junta;
        const QString recusa = Erro([&] { junta = TSaida::PegarSaidaExibida(codigo); });
        EXPECT_EQ(recusa, recusaAntes);
        // Both must have an order or both none. The checks below dereference both pointers, so a
        // mismatch has to end the function here. An ASSERT leaves only Conferir; the calling test
        // goes on to its next case.
        ASSERT_EQ(junta.Saida == nullptr, antes.Saida == nullptr);
        if (!junta.Saida)
            return;
        EXPECT_EQ(junta.Saida->Codigo(), antes.Saida->Codigo());
        EXPECT_EQ(junta.Saida->Data(), antes.Saida->Data());
        EXPECT_EQ(junta.Saida->Documento(), antes.Saida->Documento());
        EXPECT_EQ(junta.Saida->Tipo().Nome(), antes.Saida->Tipo().Nome());
        EXPECT_EQ(junta.Saida->Status().Nome(), antes.Saida->Status().Nome());
        EXPECT_EQ(junta.Saida->CodigoCliente(), antes.Saida->CodigoCliente());
        EXPECT_EQ(junta.Saida->CodigoCarga(), antes.Saida->CodigoCarga());
        EXPECT_EQ(junta.CodigoCliente, antes.CodigoCliente);
        EXPECT_EQ(junta.NomeCliente, antes.NomeCliente);
        EXPECT_EQ(junta.CodigoRota, antes.CodigoRota);
        // Compared exactly, without a tolerance: both readings have to arrive at the same double,
        // so a change in how either one computes or rounds the volume shows.
        EXPECT_EQ(junta.VolumeUtilCaixa, antes.VolumeUtilCaixa);
        EXPECT_EQ(junta.MascaraPicking, antes.MascaraPicking);
    }
};

// One order is read in changing surroundings, with Conferir repeating the comparison after each
// change. The changes add up: later cases still have the box type 0 set on route 4 and, at the
// end, the deleted parameters.
TEST_F(SaidaExibida, TheOrderWithItsClientRouteAndBoxTypeInOneReading)
{
    // The last two numbers are the box's volume in cm³ and its weight in grams. With the 90
    // percent set next, the usable volume is 64800.
    S->CaixaTipo(5, u"CAIXA GRANDE"_s, 72000, 300);
    S->Executar(u"UPDATE tbCaixaTipo SET Aproveitamento = 90 WHERE cdCaixaTipo = 5"_s);
    // Route 4 is the route of client 15, so order 1000 reaches box type 5 through its client and
    // not through anything stored on the order.
    S->Executar(u"UPDATE tbRota SET cdCaixaTipo = 5 WHERE cdRota = 4"_s);
    S->Saida(1000, 15, Dia(1), 2, CodigoDe(StatusSaida::EmSeparacao), u"NF-77"_s);
    const TSaidaExibida e = TSaida::PegarSaidaExibida(1000);
    EXPECT_EQ(e.Saida->Documento(), u"NF-77"_s);
    EXPECT_EQ(e.CodigoCliente, u"15"_s);
    EXPECT_EQ(e.NomeCliente, u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(e.CodigoRota, u"4"_s);
    EXPECT_EQ(e.VolumeUtilCaixa, 64800.0);
    Conferir(1000, "route with a box type");

    // The closed case of a route (box type 0) and a client without route (NULL).
    S->Executar(u"UPDATE tbRota SET cdCaixaTipo = 0 WHERE cdRota = 4"_s);
    Conferir(1000, "route with the closed case");
    S->Saida(1001, 16, Dia(1));
    // Client 16 still gives its code, but the route is empty and the volume 0. An absent route
    // must not make the whole order disappear from the reading.
    const TSaidaExibida semRota = TSaida::PegarSaidaExibida(1001);
    EXPECT_EQ(semRota.CodigoCliente, u"16"_s);
    EXPECT_EQ(semRota.CodigoRota, QString());
    EXPECT_EQ(semRota.VolumeUtilCaixa, 0.0);
    Conferir(1001, "client without route");

    // An order of client 0 shows no client.
    S->Cliente(0, u"SEM CLIENTE"_s, 4);
    // The client row exists and even has route 4, so the empty fields expected below come from the
    // code being 0 and not from a row that could not be found.
    S->Saida(1002, 0, Dia(1));
    const TSaidaExibida semCliente = TSaida::PegarSaidaExibida(1002);
    EXPECT_EQ(semCliente.CodigoCliente, QString());
    EXPECT_EQ(semCliente.NomeCliente, QString());
    EXPECT_EQ(semCliente.CodigoRota, QString());
    Conferir(1002, "order of client 0");

    // Hidden client data: code 0 and the hidden name, the client's route still shown.
    S->Parametro(u"saiExibirDadosCliente"_s, u"0"_s);
    // The order keeps the negative code while the displayed client code is "0". Both are checked
    // because they come from different places in the result.
    const TSaidaExibida oculto = TSaida::PegarSaidaExibida(1000);
    EXPECT_EQ(oculto.Saida->CodigoCliente(), -15);
    EXPECT_EQ(oculto.CodigoCliente, u"0"_s);
    EXPECT_EQ(oculto.NomeCliente, TCliente::NomeOculto());
    EXPECT_EQ(oculto.CodigoRota, u"4"_s);
    Conferir(1000, "hidden client");
    Conferir(1001, "hidden client without route");
    Conferir(1002, "hidden client 0");

    // The refusals: no order, no parameter.
    EXPECT_EQ(Erro([] { TSaida::PegarSaidaExibida(4242); }), u"Código da Saída(4242) não encontrado!"_s);
    Conferir(4242, "no order");
    // From here on a parameter is gone, so the reading itself refuses. Conferir checks that both
    // ways refuse with the same message and leave no order behind.
    S->Executar(u"DELETE FROM tbParametro WHERE nmParametro = 'endMascaraPicking'"_s);
    Conferir(1000, "no picking mask");
    // The picking mask is still deleted too, so two refusals are possible for order 1000 and both
    // readings must meet the same one first.
    S->Executar(u"DELETE FROM tbParametro WHERE nmParametro = 'saiExibirDadosCliente'"_s);
    Conferir(1000, "no client parameter");
    // Three things are absent at once: the order and both parameters. The case fixes which refusal
    // wins, because both readings must name the same one.
    Conferir(4242, "no order and no parameter");
}

// With no volume there is nothing to sum, yet the ordered products must still be listed, with 0
// attended rather than an empty value.
TEST_F(SaidaExibida, AnOrderWithoutVolumesListsItsItemsUnattended)
{
    S->Saida(1000, 16, Dia(1));
    S->SaidaProduto(1000, 1, 30, 12);
    S->SaidaProduto(1000, 2, 6, 6);
    const TSaidaExibida e = TSaida::PegarSaidaExibida(1000);
    EXPECT_EQ(e.Saida->ListarVolumes().RecordCount(), 0);
    // The mask already read with the order is handed in here, and the call without an argument
    // below must give the same rows.
    const TDataPacket itens = e.Saida->ListarItens(e.MascaraPicking);
    ASSERT_EQ(Coluna(itens, u"cdProduto"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Coluna(itens, u"qtAtendida"_s), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(itens.AsString(0, u"endMascaraPicking"_s), e.MascaraPicking);
    const TDataPacket antes = e.Saida->ListarItens();
    ASSERT_EQ(antes.RecordCount(), itens.RecordCount());
    // Compares whole rows, so a difference in any column counts. The row number is added to the
    // failure message.
    for (int i = 0; i < itens.RecordCount(); ++i)
        EXPECT_EQ(itens.Row(i), antes.Row(i)) << i;
}

// ---------------------------------------------------------------- the search

TEST_F(SaidaTest, PesquisarByCodeIgnoresTheDatesAndOneDateStandsForBoth)
{
    // The orders fall at 10:30 on the 1st, 23:30 on the 2nd and 00:30 on the 3rd. The last two
    // show whether a day is taken from its first moment to its last.
    PedidoSimples(1000, 15, Dia(1), 5000);
    PedidoSimples(1001, 15, Dia(2, 23), 5001);
    PedidoSimples(1002, 15, Dia(3, 0), 5002);
    // Order 1000 is from March 2024, and it is found although the dates given cover only January
    // 2020.
    EXPECT_EQ(Coluna(Buscar(u"1000"_s, u"01/01/2020"_s, u"02/01/2020"_s), u"CdSaida"_s),
              QStringList{u"1000"_s});
    // The document clears the dates too.
    S->Executar(u"UPDATE tbSaida SET nrDocumento = 'NF-55' WHERE cdSaida = 1001"_s);
    // F-5 is found inside NF-55, so the document filter matches part of the text and not just its
    // beginning.
    EXPECT_EQ(Coluna(TSaida::Pesquisar({}, u"01/01/2020"_s, {}, u"F-5"_s, {}, {}, {}, {}, {}, {}, {}, {}),
                     u"CdSaida"_s),
              QStringList{u"1001"_s});
    // Only an end date: that one day, the whole of it.
    EXPECT_EQ(Coluna(Buscar({}, {}, u"02/03/2024"_s), u"CdSaida"_s), QStringList{u"1001"_s});
    // Only a start date is that single day as well, not everything from then on. Order 1002 at
    // 00:30 belongs to it.
    EXPECT_EQ(Coluna(Buscar({}, u"03/03/2024"_s), u"CdSaida"_s), QStringList{u"1002"_s});
    // The end day counts in full: 1001 at 23:30 on the 2nd is in, 1002 an hour later is out.
    EXPECT_EQ(Coluna(Buscar({}, u"01/03/2024"_s, u"02/03/2024"_s), u"CdSaida"_s),
              (QStringList{u"1000"_s, u"1001"_s}));
    // An empty date mask counts as no date.
    EXPECT_EQ(Buscar({}, u"  /  /    "_s, u"  /  /    "_s).RecordCount(), 3);
    // Text that is not a real date is refused instead of being ignored, and the message says which
    // of the two bounds is wrong.
    EXPECT_EQ(Erro([] { Buscar({}, u"32/03/2024"_s); }), u"Data Inicial inválida!"_s);
    EXPECT_EQ(Erro([] { Buscar({}, u"01/03/2024"_s, u"abc"_s); }), u"Data Final inválida!"_s);
}

TEST_F(SaidaTest, PesquisarFiltersByBoxSealAndRouteBounds)
{
    // Order 1000 gets two volumes in boxes 500 and 501 and a third without a box type, which
    // counts as a closed case. Order 1001 has no box at all, so a box filter must leave it out.
    S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
    S->Caixa(500, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Caixa(501, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Saida(1000, 15, Dia(1));
    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmSeparacao), 1, 500);
    S->VolumeProduto(5000, 2, 6, 6, 6);
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmSeparacao), 1, 501);
    S->VolumeProduto(5001, 2, 6, 6, 6);
    S->Volume(5002, 1000, 3, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeProduto(5002, 1, 12, 12, 12);
    PedidoSimples(1001, 16, Dia(1), 5003);

    // Box: only orders with a volume in it, and only that volume counted.
    const TDataPacket caixa = Buscar({}, {}, {}, u"500"_s);
    ASSERT_EQ(Coluna(caixa, u"CdSaida"_s), QStringList{u"1000"_s});
    // The order has three volumes, but the counts cover just the one in box 500: one volume, one
    // plastic box, no closed case.
    EXPECT_EQ(caixa.AsInteger(0, u"qtVolumes"_s), 1);
    EXPECT_EQ(caixa.AsInteger(0, u"CxaPla"_s), 1);
    EXPECT_EQ(caixa.AsInteger(0, u"CxaFec"_s), 0);
    // An unknown box number gives an empty list, while text that is not a number is refused on the
    // next line.
    EXPECT_EQ(Buscar({}, {}, {}, u"777"_s).RecordCount(), 0);
    EXPECT_EQ(Erro([] { Buscar({}, {}, {}, u"abc"_s); }), u"Código da Caixa inválido!"_s);
    // Without a box filter every volume counts.
    const TDataPacket todas = Buscar(u"1000"_s);
    EXPECT_EQ(todas.AsInteger(0, u"qtVolumes"_s), 3);

    // The seal filters the orders.
    S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (5001, 'LC-900')"_s);
    // The seal is on volume 5001, and finding it brings up the order that volume belongs to.
    EXPECT_EQ(Coluna(Buscar({}, {}, {}, {}, u"LC-900"_s), u"CdSaida"_s), QStringList{u"1000"_s});
    EXPECT_EQ(Buscar({}, {}, {}, {}, u"LC-901"_s).RecordCount(), 0);

    // Clients without a route are listed under route 0; the bounds apply to the client's route.
    const TDataPacket rotas = Buscar({});
    EXPECT_EQ(Coluna(rotas, u"CdSaida"_s), (QStringList{u"1000"_s, u"1001"_s}));
    // Client 16 has no route, so its order shows 0 and the name SEM ROTA in place of empty values.
    EXPECT_EQ(Coluna(rotas, u"CdRota"_s), (QStringList{u"4"_s, u"0"_s}));
    EXPECT_EQ(rotas.AsString(1, u"NmRota"_s), u"SEM ROTA"_s);
    EXPECT_EQ(Coluna(Buscar({}, {}, {}, {}, {}, u"4"_s), u"CdSaida"_s), QStringList{u"1000"_s});
    // A bound of 0 is a real filter and not the same as leaving it empty: it keeps the order
    // without a route and drops the one on route 4.
    EXPECT_EQ(Coluna(Buscar({}, {}, {}, {}, {}, {}, u"0"_s), u"CdSaida"_s), QStringList{u"1001"_s});
    EXPECT_EQ(Buscar({}, {}, {}, {}, {}, u"5"_s, u"9"_s).RecordCount(), 0);
    EXPECT_EQ(Buscar({}, {}, {}, {}, {}, u"0"_s, u"4"_s).RecordCount(), 2);
}

TEST_F(SaidaTest, PesquisarFiltersByTypeStatusClientAndSector)
{
    PedidoSimples(1000, 15, Dia(1), 5000);
    // The sector filter goes by the ordered products, not by the volume lines, so the order needs
    // its own product lines besides those in the volume.
    S->SaidaProduto(1000, 1, 12, 12);
    S->Saida(1001, 16, Dia(1), 2, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(5001, 1001, 1, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeProduto(5001, 2, 6, 0, 6);
    S->SaidaProduto(1001, 2, 6, 6);
    // Fills just the last four arguments of Pesquisar: type, sector, status and client. No code or
    // date is passed, so only the filter under test narrows the list.
    auto buscar = [](const QString& tipo, const QString& setor, const QString& status,
                     const QString& cliente) {
        return Coluna(TSaida::Pesquisar({}, {}, {}, {}, {}, {}, {}, {}, tipo, setor, status, cliente),
                      u"CdSaida"_s);
    };
    EXPECT_EQ(buscar(u"2"_s, {}, {}, {}), QStringList{u"1001"_s});
    // 3 is the code of EmSeparacao, the status order 1001 was created with. Order 1000 has the
    // default, Aberta.
    EXPECT_EQ(buscar({}, {}, u"3"_s, {}), QStringList{u"1001"_s});
    EXPECT_EQ(buscar({}, {}, {}, u"15"_s), QStringList{u"1000"_s});
    // The client filter accepts a pattern: 1% matches both 15 and 16, while a plain 15 above
    // matches only that client.
    EXPECT_EQ(buscar({}, {}, {}, u"1%"_s), (QStringList{u"1000"_s, u"1001"_s}));
    // The sector of the ordered products' picking address (product 2 has none).
    EXPECT_EQ(buscar({}, u"2"_s, {}, {}), QStringList{u"1000"_s});
    EXPECT_TRUE(buscar({}, u"3"_s, {}, {}).isEmpty());
}

TEST_F(SaidaTest, PesquisarCountsVolumesAndMeasuresPerOrderAndPerClient)
{
    S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
    // Order 1000: a closed case of product 1 (12 units attended), a box with 5 units of
    // product 2 (cases of 6), a cancelled volume and one in expedition.
    S->Saida(1000, 15, Dia(1));
    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::Conferido));
    S->VolumeProduto(5000, 1, 12, 12, 12);
    // Box type 1 makes this a box volume without naming a particular box. A volume created without
    // a type, like 5000, is a closed case.
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmExpedicao), 1);
    S->VolumeProduto(5001, 2, 6, 5, 6);
    S->Volume(5002, 1000, 3, CodigoDe(StatusVolume::Cancelado), 1);
    S->VolumeProduto(5002, 2, 6, 6, 6);
    // Order 1001 of the same client: one finished volume.
    S->Saida(1001, 15, Dia(2));
    // EmTransito is one of the statuses counted as finished, as it is in the status recomputation
    // above.
    S->Volume(5003, 1001, 1, CodigoDe(StatusVolume::EmTransito));
    S->VolumeProduto(5003, 1, 12, 12, 12);
    // Order 1002: only a cancelled volume, and 1003: only a volume without lines; neither listed.
    S->Saida(1002, 15, Dia(2));
    S->Volume(5004, 1002, 1, CodigoDe(StatusVolume::Cancelado));
    S->VolumeProduto(5004, 1, 12, 0, 12);
    S->Saida(1003, 15, Dia(2));
    S->Volume(5005, 1003, 1, CodigoDe(StatusVolume::EmSeparacao));

    const TDataPacket l = Buscar({});
    ASSERT_EQ(Coluna(l, u"CdSaida"_s), (QStringList{u"1000"_s, u"1001"_s}));
    // The cancelled volume still counts here and among the plastic boxes, giving 3 volumes and 2
    // boxes. Only the measurements leave it out.
    EXPECT_EQ(l.AsInteger(0, u"qtVolumes"_s), 3);
    EXPECT_EQ(l.AsInteger(0, u"qtExpedicao"_s), 1);
    EXPECT_EQ(l.AsInteger(0, u"qtFinalizado"_s), 0);
    EXPECT_EQ(l.AsInteger(0, u"qtCancelado"_s), 1);
    EXPECT_EQ(l.AsInteger(0, u"CxaFec"_s), 1);
    EXPECT_EQ(l.AsInteger(0, u"CxaPla"_s), 2);
    // Closed case: 12 × 1000 cm³ and 12 units × 250 g; box: its 20000 cm³ and 300 g plus
    // 5 units × 100 g (no division by the units per case); the cancelled volume counts nothing.
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"VolFech"_s), 0.012);
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"PesoFech"_s), 3.0);
    // The result is in m³: 20000 cm³ is 0.02. The box counts with its own volume and the products
    // inside add nothing to it.
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"VolFrac"_s), 0.02);
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"PesoFrac"_s), 0.8);
    // The totals add closed cases and boxes: 0.012 + 0.02 = 0.032 m³ and 3.0 + 0.8 = 3.8 kg.
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"Volume"_s), 0.032);
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"Peso"_s), 3.8);
    EXPECT_EQ(l.AsInteger(1, u"qtFinalizado"_s), 1);
    // The client's totals over the orders listed.
    for (int linha = 0; linha < 2; ++linha) {
        // The totals are repeated on each row of the client. They count 2 orders although the
        // client has 4, because the two that are not listed stay out of the sums.
        EXPECT_EQ(l.AsInteger(linha, u"TotSaidaCli"_s), 2);
        // Three volumes of order 1000 plus one of order 1001.
        EXPECT_EQ(l.AsInteger(linha, u"TotVolCli"_s), 4);
        EXPECT_EQ(l.AsInteger(linha, u"VolExpCli"_s), 1);
        EXPECT_EQ(l.AsInteger(linha, u"VolFinCli"_s), 1);
        EXPECT_EQ(l.AsInteger(linha, u"VolCanCli"_s), 1);
        EXPECT_EQ(l.AsInteger(linha, u"CxaFecCli"_s), 2);
        EXPECT_EQ(l.AsInteger(linha, u"CxaPlaCli"_s), 2);
        EXPECT_DOUBLE_EQ(l.AsFloat(linha, u"PesoFechCli"_s), 6.0);
        // 0.032 + 0.012 = 0.044 m³. The weight below is 3.8 + 3.0 = 6.8 kg, since order 1001 holds
        // one closed case with the same contents as the one in order 1000.
        EXPECT_DOUBLE_EQ(l.AsFloat(linha, u"VolumeCli"_s), 0.044);
        EXPECT_DOUBLE_EQ(l.AsFloat(linha, u"PesoCli"_s), 6.8);
    }
    EXPECT_EQ(l.AsString(0, u"NmSaidaStatus"_s), u"Aberta"_s);
    EXPECT_EQ(l.AsString(0, u"NmSaidaTipo"_s), u"Normal"_s);
    EXPECT_EQ(l.AsString(0, u"NmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    // An order without a load is listed with load 0.
    EXPECT_EQ(l.AsInteger(0, u"CdCarga"_s), 0);
}

// ---------------------------------------------------------------- lists

TEST_F(SaidaTest, ListarVolumesWeighsAttendedUnitsAndTheBox)
{
    S->CaixaTipo(1, u"CAIXA PLASTICA"_s, 20000, 300);
    S->Caixa(500, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Saida(1000, 15, Dia(1));
    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmSeparacao), 1, 500);
    // The last three numbers are units requested, units attended and units per case. They differ
    // here so that a mixed-up column would show in the sums below.
    S->VolumeProduto(5000, 1, 10, 4, 12);
    S->VolumeProduto(5000, 2, 6, 5, 6);
    // No box and no lines: the volume must still be listed, with 0 items and weight 0.
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::Processado));
    auto saida = TSaida::PegarSaida(1000);
    const TDataPacket l = saida->ListarVolumes();
    ASSERT_EQ(Coluna(l, u"nrVolume"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(l.AsInteger(0, u"cdCaixa"_s), 500);
    EXPECT_EQ(l.AsString(0, u"nmCaixaTipo"_s), u"CAIXA PLASTICA"_s);
    EXPECT_EQ(l.AsString(0, u"nmVolumeStatus"_s), u"Em Separação"_s);
    EXPECT_EQ(l.AsInteger(0, u"qtItens"_s), 2);
    // Requested is 10 + 6 = 16 and attended is 4 + 5 = 9, summed over both lines of the volume.
    EXPECT_EQ(l.AsInteger(0, u"qtSolicitada"_s), 16);
    EXPECT_EQ(l.AsInteger(0, u"qtAtendida"_s), 9);
    // (4 × 250 + 5 × 100 + 300) g
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"Peso"_s), 1.8);
    EXPECT_EQ(l.AsInteger(1, u"qtItens"_s), 0);
    EXPECT_DOUBLE_EQ(l.AsFloat(1, u"Peso"_s), 0.0);
    // The client window's list of an order's volumes is the same list, for a 64-bit code.
    S->Saida(5000000000LL, 15, Dia(1));
    // The order code 5000000000 does not fit in 32 bits, so a code cut down anywhere on the way
    // would find no volume here.
    S->Volume(5002, 5000000000LL, 1, CodigoDe(StatusVolume::Impresso));
    EXPECT_EQ(Coluna(TSaida::ListarSaidasVolumesCliente(5000000000LL), u"cdVolume"_s),
              QStringList{u"5002"_s});
}

TEST_F(SaidaTest, ListarItensSumsTheAttendedUnitsOfAllVolumes)
{
    S->Saida(1000, 15, Dia(1));
    S->SaidaProduto(1000, 1, 30, 12);
    S->SaidaProduto(1000, 2, 6, 6);
    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeProduto(5000, 1, 12, 12, 12);
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmSeparacao));
    // Product 1 is split over two volumes, 12 of 12 attended in the first and 7 of 18 in the
    // second. Its row in the list must join them into one.
    S->VolumeProduto(5001, 1, 18, 7, 12);
    auto saida = TSaida::PegarSaida(1000);
    const TDataPacket l = saida->ListarItens();
    ASSERT_EQ(Coluna(l, u"cdProduto"_s), (QStringList{u"1"_s, u"2"_s}));
    // 12 + 7 = 19 units attended. Volume and weight follow these and not the 30 ordered: 19 × 1000
    // = 19000 cm³ and 19 × 250 g = 4.75 kg. The volume stays in cm³ here, whereas the search gives
    // m³.
    EXPECT_EQ(l.AsInteger(0, u"qtAtendida"_s), 19);
    EXPECT_EQ(l.AsInteger(0, u"qtSolicitada"_s), 30);
    EXPECT_EQ(l.AsInteger(0, u"qtEmbalagem"_s), 12);
    EXPECT_EQ(l.AsLargeInt(0, u"Volume"_s), 19000);
    EXPECT_DOUBLE_EQ(l.AsFloat(0, u"Peso"_s), 4.75);
    EXPECT_EQ(l.AsInteger(0, u"cdEndereco"_s), A);
    // The address comes as bare digits and the mask as a separate column beside it, so applying
    // the mask is left to whoever shows the list.
    EXPECT_EQ(l.AsString(0, u"nmEndereco"_s), u"010100001"_s);
    EXPECT_EQ(l.AsString(0, u"endMascaraPicking"_s), TParametro::PegarParametro(u"endMascaraPicking"_s));
    EXPECT_EQ(l.AsInteger(1, u"qtAtendida"_s), 0);
    // Product 2 has no picking address. It stays in the list, with address 0 and an empty name.
    EXPECT_EQ(l.AsInteger(1, u"cdEndereco"_s), 0);
    EXPECT_EQ(l.AsString(1, u"nmEndereco"_s), QString());
}

TEST_F(SaidaTest, ClientListsNewestFirstAndLotsWithAnAddressOnly)
{
    S->Carga(7, CodigoDe(StatusCarga::Conferindo));
    S->Saida(1000, 15, Dia(1));
    S->Saida(1001, 15, Dia(5), 1, CodigoDe(StatusSaida::Aberta), {}, 7);
    S->Saida(1002, 15, Dia(3));
    S->Saida(1003, 16, Dia(9));
    const TDataPacket saidas = TSaida::ListarSaidasCliente(15);
    // The orders were created on the 1st, 5th and 3rd, so the expected sequence follows neither
    // the codes nor the insertion. Order 1003 is the newest but belongs to client 16.
    EXPECT_EQ(Coluna(saidas, u"CdSaida"_s), (QStringList{u"1001"_s, u"1002"_s, u"1000"_s}));
    EXPECT_EQ(Coluna(saidas, u"CdCarga"_s), (QStringList{u"7"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(saidas.AsString(0, u"nmCargaStatus"_s), u"Conferindo"_s);
    // Without a load the status name is empty, and the order itself stays in the list.
    EXPECT_EQ(saidas.AsString(1, u"nmCargaStatus"_s), QString());
    EXPECT_EQ(saidas.AsDate(0, u"DtSaida"_s), QDate(2024, 3, 5));

    S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeLote(5000, 11, CodigoDe(TipoEstoque::Endereco), A, 6, 6);
    S->VolumeLote(5000, 12, CodigoDe(TipoEstoque::Endereco), B, 4, 2);
    // This lot waits in stock type Espera with address 0, so the list below must leave it out.
    S->VolumeLote(5000, 21, CodigoDe(TipoEstoque::Espera), 0, 3, 3);
    // The argument is a volume's code, not that of an order or a client.
    const TDataPacket lotes = TSaida::ListarSaidasProdutoCliente(5000);
    EXPECT_EQ(Coluna(lotes, u"NmLote"_s), (QStringList{u"L11"_s, u"L12"_s}));
    EXPECT_EQ(Coluna(lotes, u"NmEndereco"_s), (QStringList{u"010100001"_s, u"010102001"_s}));
    EXPECT_EQ(lotes.AsInteger(1, u"qtAtendida"_s), 2);
    EXPECT_FALSE(lotes.AsString(0, u"nmEstoqueTipo"_s).isEmpty());
    EXPECT_FALSE(lotes.AsString(0, u"NmEnderecoTipo"_s).isEmpty());
}

TEST_F(SaidaTest, TypeAndStatusLookups)
{
    EXPECT_EQ(Coluna(TSaidaTipo::ListarTipos(), u"cdSaidaTipo"_s), (QStringList{u"1"_s, u"2"_s}));
    // Skips the first four names and checks that exactly two follow, Finalizada and Cancelada, in
    // fifth and sixth place.
    EXPECT_EQ(Coluna(TSaidaStatus::Listar(), u"nmSaidaStatus"_s).mid(4),
              (QStringList{u"Finalizada"_s, u"Cancelada"_s}));
}

// ---------------------------------------------------------------- deletes and hand-back

TEST_F(SaidaTest, ExcluirRefusesAnOrderWithAnyVolumeEvenCancelled)
{
    PedidoSimples(1000, 15, Dia(1), 5000);
    // No WHERE is needed, since volume 5000 is the only one in the table. Being cancelled, it
    // would be the most likely exception to the refusal.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Cancelado)));
    THistorico h = Historico();
    EXPECT_EQ(
        Erro([&] { TSaida::Excluir(1000, h); }),
        u"Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. Tente Cancelar a "
        u"Saída."_s);
    // The refusal must leave no trace: the order is still there and the history holds no note
    // about it.
    EXPECT_EQ(S->Contar(u"tbSaida"_s), 1);
    EXPECT_TRUE(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000).isEmpty());
}

TEST_F(SaidaTest, ExcluirDeletesTheHeaderWithAnAuditRowAndLeavesTheLines)
{
    S->Saida(1000, 15, Dia(1));
    S->SaidaProduto(1000, 1, 12);
    THistorico h = Historico();
    TSaida::Excluir(1000, h);
    EXPECT_EQ(S->Contar(u"tbSaida"_s), 0);
    // The ordered product line outlives its order. Only the header is deleted, and a change that
    // removed the lines as well would fail here.
    EXPECT_EQ(S->Contar(u"tbSaidaProduto"_s), 1);
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000), QStringList{u"Excluída"_s});
    // An order that is not there: refused, and no audit row claims a delete.
    EXPECT_EQ(Erro([&] { TSaida::Excluir(1000, h); }), u"Código da Saída(1000) não encontrado!"_s);
    // The count stays at the one note from the successful delete, so the refused call added
    // nothing.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000).size(), 1);
}

TEST_F(SaidaTest, ExcluirIsAllOrNothing)
{
    S->Saida(1000, 15, Dia(1));
    // Both ways of failing are tried: a command that returns an error and a connection that drops,
    // since undoing the work may go differently in each.
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            // Created inside the lambda so that each run of the delete starts with a history
            // object of its own.
            THistorico h = Historico();
            TSaida::Excluir(1000, h);
        });
        // Requires that the delete took at least three commands, so the check cannot pass on an
        // action that did almost nothing.
        EXPECT_GE(comandos, 3);
        // Puts the start state back for the next kind of failure: the history is emptied and order
        // 1000 is created again.
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Saida(1000, 15, Dia(1));
    }
}

TEST_F(SaidaTest, ExcluirRessuprimentoDeletesOnlyWhileStatusIsOne)
{
    S->Saida(1000, 15, Dia(1), 1, CodigoDe(StatusSaida::Aberta));
    S->Saida(1001, 15, Dia(1), 1, CodigoDe(StatusSaida::Impressa));
    TSaida::ExcluirRessuprimento(1000);
    // Order 1001 is Impressa, so the call leaves it in place. It does so silently, unlike Excluir,
    // which refuses with a message.
    TSaida::ExcluirRessuprimento(1001);
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida FROM tbSaida"_s), QStringList{u"1001"_s});
}

TEST_F(SaidaTest, IntegrarComERPQueuesTheOrderWithItsStatus)
{
    S->Saida(1000, 15, Dia(1), 1, CodigoDe(StatusSaida::Cancelada));
    TSaida::IntegrarComERP(1000);
    // The columns of a row are joined with a bar: order 1000 and 6, the code of Cancelada. The
    // queue takes the status the order has stored.
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida, cdSaidaStatus FROM tbIntegracaoSaidaERP"_s),
              QStringList{u"1000|6"_s});
    auto saida = TSaida::PegarSaida(1000);
    saida->AtualizarDataProcessamento();
    // The query needs no WHERE because the table holds a single order.
    EXPECT_FALSE(S->Valor(u"SELECT DataHoraProcessamento FROM tbSaida"_s).isNull());
}

} // namespace
