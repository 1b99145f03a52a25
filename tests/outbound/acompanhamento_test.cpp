// The outbound follow-up queries of TSaida and TSaidaVolume on small crafted orders, on both
// backends: the conference follow-up levels, the client and service analyses with their
// lots, the outbound per product, the volume status per order and the cross-docking list.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Reference day for the fixtures. DiaTexto spells the same day as the filters take it
// (dd/MM/yyyy), so the two constants change together, along with the literals 04/03/2026 and
// 06/03/2026 that stand for Dia.addDays(-1) and Dia.addDays(1) further down.
const QDate Dia(2026, 3, 5);
const QString DiaTexto = u"05/03/2026"_s;

// Whole hours from 0 to 23: QTime(24, 0) is invalid, and QDateTime then falls back to midnight of
// the same day without any error. The tests use 23 and 0 to place orders at the two edges of a day
// filter.
QDateTime As(const QDate& dia, int hora)
{
    return QDateTime(dia, QTime(hora, 0));
}

// The values of one column, row by row, as texts.
QStringList Coluna(const TDataPacket& pDados, const QString& pCampo)
{
    // Keeps the packet's row order, so comparing the list also checks the sorting of the query. An
    // SQL NULL cannot be told from an empty text here, because QString() == u""_s holds in Qt; a
    // test that cares has to ask IsNull.
    QStringList valores;
    for (int i = 0; i < pDados.RecordCount(); ++i)
        valores << pDados.AsString(i, pCampo);
    return valores;
}

// The row whose pCampo holds pValor (-1 when none).
int Linha(const TDataPacket& pDados, const QString& pCampo, qint64 pValor)
{
    // The first match wins, so the column has to identify a row. The callers look up the order
    // code in a report with one row per order.
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.AsLargeInt(i, pCampo) == pValor)
            return i;
    return -1;
}

// Clients 15 and 16, products 1 and 2 and lots 11, 12 and 21 are used below without being
// inserted, so they come from the base fixture. Several tests insert order 100 and volume 1001
// themselves and compare whole result lists, so each needs to start without any orders.
class Acompanhamento : public BancoSaidas
{
protected:
    // Writes one row of a running check, separate from the attended units that VolumeLote stores
    // on the volume's lot. The quantity goes into both qtSolicitada and qtConferida, so the units
    // asked for have to be read from the lot row: volume 1001 asks for 10 there while its
    // conference row says 3 and 3.
    void Conferencia(qint64 volume, int lote, int quantidade) const
    {
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (:v, :l, 4, NULL, :s, :c)"_s,
                    {volume, lote, quantidade, quantidade});
    }

    // Order 100 (day, client 15 of route 4): volume 1001 at 5 with 10 units of lot 11 of
    // which 3 counted so far, volume 1002 at 6 with 4 units of lot 11, volume 1003 at 9
    // (beyond the follow-up). Order 101 (the next day, client 15): volume 1011 at 6 with 5
    // units of lot 21 (product 2, without picking address). Order 102 (day, client 16
    // without route): volume 1021 at 7 with 2 units of lot 12.
    void Conferencias() const
    {
        // Sums that the follow-up tests rely on: on Dia client 15 has 10 + 4 = 14 units, 3 + 4 = 7
        // of them counted; with order 101 that becomes 19 and 12. Changing a quantity here shifts
        // the expected rows of several tests.
        S->Saida(100, 15, As(Dia, 10));
        S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmConferencia));
        // The attended quantity stays 0 while the volume is at 5; its 3 counted units exist in the
        // conference row alone. A query that read the lot row for this volume would report 0.
        S->VolumeLote(1001, 11, CodigoDe(TipoEstoque::Endereco), A, 10, 0);
        Conferencia(1001, 11, 3);
        S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido));
        S->VolumeLote(1002, 11, CodigoDe(TipoEstoque::Endereco), A, 4, 4);
        // The 8 units of this volume must show up in no follow-up total; if they did, order 100
        // would have 22 units instead of 14.
        S->Volume(1003, 100, 3, CodigoDe(StatusVolume::EmTransito));
        S->VolumeLote(1003, 11, CodigoDe(TipoEstoque::Endereco), A, 8, 8);
        S->Saida(101, 15, As(Dia.addDays(1), 9));
        S->Volume(1011, 101, 1, CodigoDe(StatusVolume::Conferido));
        S->VolumeLote(1011, 21, CodigoDe(TipoEstoque::Espera), 0, 5, 5);
        // At 23:00 the order is still part of Dia, so a day filter that stopped at midnight of the
        // start of the day would lose route 0 from the one-day cases.
        S->Saida(102, 16, As(Dia, 23));
        S->Volume(1021, 102, 1, CodigoDe(StatusVolume::EmExpedicao));
        S->VolumeLote(1021, 12, CodigoDe(TipoEstoque::Endereco), A, 2, 2);
    }
};
} // namespace

// ---------------------------------------------------------------- conference follow-up

TEST_F(Acompanhamento, ConferenceFollowUpPerRouteCountsClientsOrdersVolumesAndUnits)
{
    Conferencias();
    // The columns come in pairs, total then checked, and the expected rows below follow this
    // order. For route 4 over every date: 1 client and 0 checked, 2 orders and 1 checked (101), 3
    // volumes and 2 checked (1002 and 1011), 19 units and 12 counted (3 + 4 + 5).
    const QStringList campos = {u"cdRota"_s,
                                u"qtClientes"_s,
                                u"qtClientesConferidos"_s,
                                u"qtSaidas"_s,
                                u"qtSaidasConferidas"_s,
                                u"qtVolumes"_s,
                                u"qtVolumesConferidos"_s,
                                u"qtUnidades"_s,
                                u"qtUnidadesConferidas"_s};
    const auto linhas = [&](const TDataPacket& p) {
        QList<QStringList> r;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList l;
            for (const QString& c : campos)
                l << p.AsString(i, c);
            r << l;
        }
        return r;
    };
    // Blank filters come in two spellings, an empty string and what an empty input mask leaves ("
    // /  /    " and a single space), and both must mean no filter. The two-digit year 05/03/26 has
    // to give the same rows as 05/03/2026. The last case is empty because the sole order of 06/03
    // holds nothing from sector 2.
    const struct
    {
        QString Data;
        QString Setor;
        QList<QStringList> Esperado;
    } casos[] = {
        // Every date: route 0 (client 16) checked; route 4 pending through volume 1001 at 5,
        // 3 of its 10 units counted.
        {QString(),
         {},
         {{u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"4"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"3"_s, u"2"_s, u"19"_s, u"12"_s}}},
        {u"  /  /    "_s,
         u" "_s,
         {{u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"4"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"3"_s, u"2"_s, u"19"_s, u"12"_s}}},
        // One day: order 101 of the next day drops out.
        {DiaTexto,
         {},
         {{u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"4"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"14"_s, u"7"_s}}},
        {u"05/03/26"_s,
         {},
         {{u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"4"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"14"_s, u"7"_s}}},
        // Sector 2: volume 1011 holds only a product without picking address.
        {{},
         u"2"_s,
         {{u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"4"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"14"_s, u"7"_s}}},
        {u"06/03/2026"_s, u"2"_s, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhas(TSaida::AcompanharConferencia(c.Data, c.Setor)), c.Esperado)
            << c.Data.toStdString() << " / " << c.Setor.toStdString();
}

TEST_F(Acompanhamento, ConferenceFollowUpDrillsToClientsOrdersAndVolumes)
{
    Conferencias();
    // The drill-down takes the same date and sector texts as the route level plus the route code.
    // Both orders of client 15 collapse into one row.
    const TDataPacket clientes = TSaida::AcompanharConferenciaRota({}, {}, 4);
    ASSERT_EQ(clientes.RecordCount(), 1);
    EXPECT_EQ(clientes.AsInteger(0, u"cdCliente"_s), 15);
    EXPECT_EQ(clientes.AsString(0, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(clientes.AsInteger(0, u"qtSaidas"_s), 2);
    // Order 101 counts as checked because its single volume is at 6. Order 100 does not: volume
    // 1001 at 5 keeps the whole order pending, although volume 1002 is done.
    EXPECT_EQ(clientes.AsInteger(0, u"qtSaidasConferidas"_s), 1);
    // A client without route sits under route 0.
    EXPECT_EQ(Coluna(TSaida::AcompanharConferenciaRota({}, {}, 0), u"cdCliente"_s), QStringList{u"16"_s});

    // One level further down the totals split per order: 14 and 5 units add up to the 19 of route
    // 4, and 7 and 5 counted units to its 12.
    const TDataPacket saidas = TSaida::AcompanharConferenciaCliente({}, {}, 15);
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{u"100"_s, u"101"_s}));
    // Order 100 shows 2 volumes and not 3, as volume 1003 at 9 is past the follow-up.
    EXPECT_EQ(Coluna(saidas, u"qtVolumes"_s), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(Coluna(saidas, u"qtVolumesConferidos"_s), (QStringList{u"1"_s, u"1"_s}));
    EXPECT_EQ(Coluna(saidas, u"qtUnidades"_s), (QStringList{u"14"_s, u"5"_s}));
    EXPECT_EQ(Coluna(saidas, u"qtUnidadesConferidas"_s), (QStringList{u"7"_s, u"5"_s}));
    EXPECT_EQ(Coluna(TSaida::AcompanharConferenciaCliente(DiaTexto, {}, 15), u"cdSaida"_s),
              QStringList{u"100"_s});

    // Level 4 ignores date and sector: the volumes at 8 or below, with the highest sector.
    const TDataPacket volumes = TSaida::AcompanharConferenciaSaida(100);
    EXPECT_EQ(Coluna(volumes, u"cdVolume"_s), (QStringList{u"1001"_s, u"1002"_s}));
    EXPECT_EQ(Coluna(volumes, u"Pendente"_s), (QStringList{u"1"_s, u"0"_s}));
    EXPECT_EQ(Coluna(volumes, u"qtUnidades"_s), (QStringList{u"10"_s, u"4"_s}));
    // The two figures have different sources. The 3 of volume 1001 is in its conference row;
    // volume 1002 has no such row, so its 4 come from the lot row.
    EXPECT_EQ(Coluna(volumes, u"qtUnidadesConferidas"_s), (QStringList{u"3"_s, u"4"_s}));
    EXPECT_EQ(Coluna(volumes, u"nmCaixaTipo"_s).size(), 2);
    // These columns are checked for presence alone, since FieldIndex is negative for a column the
    // packet lacks; their values are not compared.
    for (const QString& campo : {u"nrVolume"_s, u"nmVolumeStatus"_s, u"nmEnderecoSetor"_s})
        EXPECT_GE(volumes.FieldIndex(campo), 0) << campo.toStdString();
}

TEST_F(Acompanhamento, ConferenceFollowUpRefusesADateThatIsNoDate)
{
    // Three ways to fail: a well-formed date that the calendar lacks, a date without a year, and
    // letters in the digit positions. None of them may be taken as a blank filter, which would
    // list every date.
    for (const QString& data : {u"31/02/2026"_s, u"5/3"_s, u"ab/cd/ef"_s})
        EXPECT_EQ(Erro([&] { TSaida::AcompanharConferencia(data, {}); }), u"Data da Saída inválida!"_s)
            << data.toStdString();
    // The route level has to refuse a bad date by itself, with the same text as the level above.
    // The two-digit year form is accepted as such, as 05/03/26 shows, so it is the day and month
    // that are refused here.
    EXPECT_EQ(Erro([] { TSaida::AcompanharConferenciaRota(u"99/99/99"_s, {}, 4); }),
              u"Data da Saída inválida!"_s);
}

// ---------------------------------------------------------------- client analysis

TEST_F(Acompanhamento, ClientAnalysisListsOneRowPerVolumeAndLeavesOutOrdersWithoutVolumes)
{
    Conferencias();
    // Order 103 has an ordered product but no volume. The report gives one row per volume, so this
    // order must be absent from every list below, even where its client, day and route match.
    S->Saida(103, 15, As(Dia, 11));
    S->SaidaProduto(103, 1, 5);
    // Conferencias creates volumes but no ordered products, and the sector filter of this report
    // looks at what was ordered. Order 101 gets product 2 and the other two get product 1.
    for (qint64 saida : {100, 101, 102})
        S->SaidaProduto(saida, saida == 101 ? 2 : 1, 5);
    // Route bounds 0 to 99 include client 16, who counts as route 0. Volume 1003 at 9 is listed
    // too: unlike the follow-up, this report does not stop at a status.
    const TDataPacket todas = TSaida::RelAnalisePorCliente(DiaTexto, u"06/03/2026"_s, {}, {}, {}, {}, 0, 99);
    // By client name: DROGARIA MODELO, then FARMÁCIA CENTRAL's orders and volume numbers.
    EXPECT_EQ(Coluna(todas, u"CdVolume"_s),
              (QStringList{u"1021"_s, u"1001"_s, u"1002"_s, u"1003"_s, u"1011"_s}));
    // Narrowed to client 15, route 4 and one day, the order code repeats three times, once for
    // each of volumes 1001, 1002 and 1003.
    EXPECT_EQ(
        Coluna(TSaida::RelAnalisePorCliente(DiaTexto, DiaTexto, {}, {}, {}, u"15"_s, 4, 4), u"CdSaida"_s),
        (QStringList{u"100"_s, u"100"_s, u"100"_s}));
    // Sector 2: order 101 ordered only product 2, which has no picking address.
    EXPECT_EQ(Coluna(TSaida::RelAnalisePorCliente(DiaTexto, u"06/03/2026"_s, {}, {}, u"2"_s, {}, 4, 4),
                     u"CdSaida"_s),
              (QStringList{u"100"_s, u"100"_s, u"100"_s}));
    // The end date is valid here, so the message has to name the start date as the wrong one.
    EXPECT_EQ(Erro([] { TSaida::RelAnalisePorCliente(u"x"_s, DiaTexto, {}, {}, {}, {}, 0, 0); }),
              u"Data Inicial inválida!"_s);
}

// The order code keeps that order's volumes within the other filters; each row carries its
// volume's status code.
TEST_F(Acompanhamento, ClientAnalysisKeepsOneOrderAndCarriesTheVolumeStatus)
{
    Conferencias();
    // Ordered products as in the previous test, so that the orders have both lines and volumes.
    for (qint64 saida : {100, 101, 102})
        S->SaidaProduto(saida, saida == 101 ? 2 : 1, 5);
    const QString fim = u"06/03/2026"_s;
    // Order code 0 means no order filter and returns all five volumes, while the unknown code 999
    // returns none. The pair for order 102 changes just the route bounds: found with 0 to 99, gone
    // with 4 to 4, so the order code does not override the other filters.
    const struct
    {
        qint64 Saida;
        int RotaFinal;
        QStringList Volumes;
    } casos[] = {{0, 99, {u"1021"_s, u"1001"_s, u"1002"_s, u"1003"_s, u"1011"_s}},
                 {100, 99, {u"1001"_s, u"1002"_s, u"1003"_s}},
                 {101, 99, {u"1011"_s}},
                 {102, 99, {u"1021"_s}},
                 // Client 16 has no route: route bounds 4 to 4 leave its order out.
                 {102, 4, {}},
                 {999, 99, {}}};
    for (const auto& c : casos) {
        // The lower bound follows from the upper one: 4 gives the range 4 to 4, and 99 gives 0 to
        // 99, which takes in clients without a route.
        const int inicial = c.RotaFinal == 4 ? 4 : 0;
        EXPECT_EQ(
            Coluna(TSaida::RelAnalisePorCliente(DiaTexto, fim, {}, {}, {}, {}, inicial, c.RotaFinal, c.Saida),
                   u"CdVolume"_s),
            c.Volumes)
            << c.Saida;
    }
    // The three codes come in the order of the volume numbers, 1001, 1002 and 1003, so a status
    // attached to the wrong volume would show as a swapped list.
    EXPECT_EQ(
        Coluna(TSaida::RelAnalisePorCliente(DiaTexto, fim, {}, {}, {}, {}, 0, 99, 100), u"CdVolumeStatus"_s),
        (QStringList{QString::number(CodigoDe(StatusVolume::EmConferencia)),
                     QString::number(CodigoDe(StatusVolume::Conferido)),
                     QString::number(CodigoDe(StatusVolume::EmTransito))}));
    // The order is matched within the period: order 101 is dated the next day.
    EXPECT_TRUE(TSaida::RelAnalisePorCliente(DiaTexto, DiaTexto, {}, {}, {}, {}, 0, 99, 101).IsEmpty());

    // An order dated without a time (as an import may write it) belongs to its day.
    S->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                u"VALUES (104, '2026-03-05', 'NF104', 1, 1, 15)"_s,
                {});
    // The raw INSERT above stores the bare text '2026-03-05', which the fixture's Saida helper
    // would not do as it takes a QDateTime. The order also needs a volume, because without one the
    // report would leave it out and the date check would prove nothing.
    S->SaidaProduto(104, 1, 5);
    S->Volume(1041, 104, 1, CodigoDe(StatusVolume::Processado));
    // Start and end are the same day. Comparing the stored text with a start bound that carries a
    // time could drop this order, as the shorter text sorts before '2026-03-05 00:00:00'.
    EXPECT_EQ(
        Coluna(TSaida::RelAnalisePorCliente(DiaTexto, DiaTexto, {}, {}, {}, {}, 0, 99, 104), u"CdVolume"_s),
        QStringList{u"1041"_s});
}

// ---------------------------------------------------------------- service analysis

TEST_F(Acompanhamento, ServiceAnalysisRouteBoundsAndDates)
{
    // Clients 31, 51 and 61 on routes 3, 5 and 6, one order each; client 15 on route 4 and
    // 16 without route.
    for (int rota : {3, 5, 6}) {
        // The client code derives from the route, rota * 10 + 1, so route 3 gives client 31. The
        // expected sequences depend on these codes, as rows of one date are sorted by client.
        S->Rota(rota, u"ROTA "_s + QString::number(rota));
        S->Cliente(rota * 10 + 1, u"CLIENTE "_s + QString::number(rota), rota);
    }
    const struct
    {
        qint64 Saida;
        int Cliente;
        QDate Data;
    } saidas[] = {{300, 31, Dia}, {400, 15, Dia}, {500, 51, Dia.addDays(-1)},
                  {600, 61, Dia}, {700, 16, Dia}, {800, 31, QDate(2020, 1, 1)}};
    // Every order is placed at 23:00, so an end date has to cover its whole day. No volumes are
    // created, which leaves each order with a single row in the lots query as well.
    for (const auto& s : saidas) {
        S->Saida(s.Saida, s.Cliente, As(s.Data, 23));
        S->SaidaProduto(s.Saida, 1, 3);
    }
    // A final route of 0 means no upper bound: 3 to 0 adds order 600 of route 6 to what 3 to 5
    // finds, yet still omits order 700, whose client has no route. With 0 to 0 order 700 appears.
    // A blank start with a filled end is open towards the past, so order 800 from 2020 is listed
    // first.
    const struct
    {
        int RotaInicial;
        int RotaFinal;
        QString Inicial;
        QString Final;
        QStringList Esperado;
    } casos[] = {
        // By date, then client code, then order.
        {3, 5, u"04/03/2026"_s, DiaTexto, {u"500"_s, u"400"_s, u"300"_s}},
        {3, 0, u"04/03/2026"_s, DiaTexto, {u"500"_s, u"400"_s, u"300"_s, u"600"_s}},
        {0, 0, DiaTexto, DiaTexto, {u"400"_s, u"700"_s, u"300"_s, u"600"_s}},
        {4, 4, DiaTexto, DiaTexto, {u"400"_s}},
        // Blank or masked dates: every date.
        {3, 3, {}, {}, {u"800"_s, u"300"_s}},
        {3, 3, u"  /  /    "_s, u"  /  /    "_s, {u"800"_s, u"300"_s}},
        {3, 3, u"  /  /  "_s, DiaTexto, {u"800"_s, u"300"_s}},
    };
    for (const auto& c : casos) {
        // The three leading zeros leave client, order type and status open, so the route bounds
        // and dates alone decide the result.
        const QStringList achadas = Coluna(
            TSaida::SaidaMovimentacao(0, 0, 0, c.RotaInicial, c.RotaFinal, c.Inicial, c.Final), u"CdSaida"_s);
        EXPECT_EQ(achadas, c.Esperado)
            << c.RotaInicial << "-" << c.RotaFinal << " " << c.Inicial.toStdString();
        // SaidasLote has to apply the same filters and the same sorting as SaidaMovimentacao; a
        // change to one of the two queries that misses the other fails here.
        EXPECT_EQ(
            Coluna(TSaida::SaidasLote(0, 0, 0, c.RotaInicial, c.RotaFinal, c.Inicial, c.Final), u"CdSaida"_s),
            c.Esperado);
    }
    // Client, type and status: 0 = any, otherwise equal.
    EXPECT_EQ(Coluna(TSaida::SaidaMovimentacao(31, 0, 0, 0, 0, {}, {}), u"CdSaida"_s),
              (QStringList{u"800"_s, u"300"_s}));
    // The orders were inserted with the fixture's default type and status, both 1. Type 2 and
    // status 2 therefore find nothing, while type 1 with status 1 finds all six.
    EXPECT_EQ(TSaida::SaidaMovimentacao(0, 2, 0, 0, 0, {}, {}).RecordCount(), 0);
    EXPECT_EQ(TSaida::SaidaMovimentacao(0, 1, 1, 0, 0, {}, {}).RecordCount(), 6);
    EXPECT_EQ(TSaida::SaidaMovimentacao(0, 0, 2, 0, 0, {}, {}).RecordCount(), 0);

    // Each entry holds start, end and expected message. The second shows that dashes are not
    // accepted as input, even though the DtSaida column is itself written as 05-03-2026.
    const QString erros[][3] = {{u"32/01/2026"_s, DiaTexto, u"Data Inicial inválida!"_s},
                                {DiaTexto, u"05-03-2026"_s, u"Data Final inválida!"_s}};
    for (const auto& e : erros) {
        EXPECT_EQ(Erro([&] { TSaida::SaidaMovimentacao(0, 0, 0, 0, 0, e[0], e[1]); }), e[2]);
        EXPECT_EQ(Erro([&] { TSaida::SaidasLote(0, 0, 0, 0, 0, e[0], e[1]); }), e[2]);
    }
}

TEST_F(Acompanhamento, ServiceAnalysisAttendedUnitsAndItsLots)
{
    // Order 100: 3 units of product 1 and 3 of product 2 ordered; volume 1001 at 7 attended 2
    // of lot 11 (lot 12 nothing), volume 1002 at 5 attended 3 of lot 21 (not yet expedited),
    // volume 1003 at 10 attended 1 of lot 12. Order 200: nothing attended.
    S->Saida(100, 15, As(Dia, 8));
    // Two products with 3 units each give the 6 ordered units that the attendance percentage is
    // divided by.
    S->SaidaProduto(100, 1, 3);
    S->SaidaProduto(100, 2, 3);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmExpedicao));
    S->VolumeLote(1001, 11, CodigoDe(TipoEstoque::Endereco), A, 2, 2);
    // Asked for 1 and attended 0: this line must produce no lot row, so the L12 row expected below
    // can come from volume 1003 alone.
    S->VolumeLote(1001, 12, CodigoDe(TipoEstoque::Endereco), A, 1, 0);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::EmConferencia));
    // If these 3 units were counted despite the volume being at 5, order 100 would reach 6 of 6,
    // or 100 percent, instead of 50.
    S->VolumeLote(1002, 21, CodigoDe(TipoEstoque::Espera), 0, 3, 3);
    S->Volume(1003, 100, 3, CodigoDe(StatusVolume::Entregue));
    S->VolumeLote(1003, 12, CodigoDe(TipoEstoque::Endereco), A, 1, 1);
    S->Saida(200, 16, As(Dia, 9));
    S->SaidaProduto(200, 2, 7);

    const TDataPacket saidas = TSaida::SaidaMovimentacao(0, 0, 0, 0, 0, DiaTexto, DiaTexto);
    ASSERT_EQ(saidas.RecordCount(), 2);
    EXPECT_EQ(saidas.AsString(0, u"DtSaida"_s), u"05-03-2026"_s);
    EXPECT_EQ(saidas.AsString(0, u"NmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(saidas.AsInteger(0, u"QtSolicitada"_s), 6);
    // 2 units from volume 1001 and 1 from volume 1003 make 3 attended of 6 ordered, hence 50
    // percent.
    EXPECT_EQ(saidas.AsInteger(0, u"QtAtendida"_s), 3);
    EXPECT_DOUBLE_EQ(saidas.AsFloat(0, u"PercAtendimento"_s), 50.0);
    // An order with nothing attended must give a plain 0 and a percentage of 0, not drop out of
    // the list.
    EXPECT_EQ(saidas.AsInteger(1, u"QtAtendida"_s), 0);
    EXPECT_DOUBLE_EQ(saidas.AsFloat(1, u"PercAtendimento"_s), 0.0);
    EXPECT_FALSE(saidas.AsString(0, u"nmSaidaStatus"_s).isEmpty());
    // The perfect order index: neither order is wholly attended; with product 2 no longer
    // ordered, order 100 is (3 of 3) and is one of the two.
    EXPECT_DOUBLE_EQ(TSaida::IndicePedidoPerfeito(saidas), 0.0);
    // With product 2 at zero the order asks for 3 and has 3 attended, so it turns perfect; order
    // 200 stays at 0 of 7. One of two orders gives 50.
    S->Executar(u"UPDATE tbSaidaProduto SET qtSolicitada = 0 WHERE cdSaida = 100 AND cdProduto = 2"_s);
    // The index is worked out from the packet it is given, so the orders have to be queried again
    // after the update; the earlier packet still holds the old figures.
    EXPECT_DOUBLE_EQ(
        TSaida::IndicePedidoPerfeito(TSaida::SaidaMovimentacao(0, 0, 0, 0, 0, DiaTexto, DiaTexto)), 50.0);
    S->Executar(u"UPDATE tbSaidaProduto SET qtSolicitada = 3 WHERE cdSaida = 100 AND cdProduto = 2"_s);

    // Two decimals: 1 of 3.
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 0 WHERE cdVolume = 1003"_s);
    // Together with the updates around it this leaves 3 units ordered and 1 attended: 100 / 3 =
    // 33.333..., which has to arrive rounded to 33.33.
    S->Executar(u"UPDATE tbSaidaProduto SET qtSolicitada = 0 WHERE cdSaida = 100 AND cdProduto = 2"_s);
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 1 WHERE cdVolume = 1001 AND cdLote = 11"_s);
    EXPECT_DOUBLE_EQ(TSaida::SaidaMovimentacao(15, 0, 0, 0, 0, {}, {}).AsFloat(0, u"PercAtendimento"_s),
                     33.33);
    // These three updates bring the quantities back to their starting values. The lot checks below
    // need them: lot 11 with 2 units, lot 12 of volume 1003 with 1, and 3 attended in total.
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 2 WHERE cdVolume = 1001 AND cdLote = 11"_s);
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 1 WHERE cdVolume = 1003"_s);
    S->Executar(u"UPDATE tbSaidaProduto SET qtSolicitada = 3 WHERE cdSaida = 100 AND cdProduto = 2"_s);

    // The lots: those the volumes at 7 to 10 attended, one row each; order 200 keeps one row
    // with the lot columns empty.
    const TDataPacket lotes = TSaida::SaidasLote(0, 0, 0, 0, 0, DiaTexto, DiaTexto);
    // Two lots plus the placeholder row of order 200. Lot 12 of volume 1001 (nothing attended) and
    // lot 21 of volume 1002 (at 5) give no row.
    ASSERT_EQ(lotes.RecordCount(), 3);
    EXPECT_EQ(Coluna(lotes, u"CdSaida"_s), (QStringList{u"100"_s, u"100"_s, u"200"_s}));
    EXPECT_EQ(Coluna(lotes, u"NmLote"_s), (QStringList{u"L11"_s, u"L12"_s, QString()}));
    EXPECT_EQ(Coluna(lotes, u"QtdLote"_s), (QStringList{u"2"_s, u"1"_s, QString()}));
    EXPECT_EQ(Coluna(lotes, u"CdProduto"_s), (QStringList{u"1"_s, u"1"_s, QString()}));
    EXPECT_EQ(Coluna(lotes, u"NmProduto"_s), (QStringList{u"DIPIRONA"_s, u"DIPIRONA"_s, QString()}));
    EXPECT_EQ(lotes.AsString(0, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    // The text comparisons above would also pass for an empty string, so the missing lot is
    // checked as a real NULL here.
    EXPECT_TRUE(lotes.IsNull(2, u"NmLote"_s));
    // The order columns repeat on each lot row.
    EXPECT_EQ(Coluna(lotes, u"QtAtendida"_s), (QStringList{u"3"_s, u"3"_s, u"0"_s}));
}

// ---------------------------------------------------------------- outbound per product

TEST_F(Acompanhamento, OutboundPerProductRowsAndTotals)
{
    // Product 1 ordered by 100 (volume 1001 at 7: 5 of lot 11, 1 of lot 12; volume 1002
    // cancelled: 3 of lot 11), by 101 (no volume), by 102 (order cancelled, volume at 5 with
    // lot 11) and by 103 out of the period; order 104 ordered only product 2.
    S->Saida(100, 15, As(Dia, 8));
    S->SaidaProduto(100, 1, 10);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmExpedicao));
    S->VolumeLote(1001, 11, CodigoDe(TipoEstoque::Endereco), A, 5, 5);
    S->VolumeLote(1001, 12, CodigoDe(TipoEstoque::Endereco), A, 1, 1);
    // Lot 21 belongs to product 2. It shares the volume with lots of product 1, so a report that
    // joined lots by volume without checking the product would add these 4 units to the total of
    // 6.
    S->VolumeLote(1001, 21, CodigoDe(TipoEstoque::Espera), 0, 4, 4);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Cancelado));
    S->VolumeLote(1002, 11, CodigoDe(TipoEstoque::Endereco), A, 3, 3);
    S->Saida(101, 16, As(Dia, 23));
    S->SaidaProduto(101, 1, 4);
    // The cancelled order stays in the report and in its totals: its 2 units are part of the 16
    // ordered, but it shows no lot and no attended units.
    S->Saida(102, 15, As(Dia, 12), 1, CodigoDe(StatusSaida::Cancelada));
    S->SaidaProduto(102, 1, 2);
    S->Volume(1021, 102, 1, CodigoDe(StatusVolume::EmConferencia));
    S->VolumeLote(1021, 11, CodigoDe(TipoEstoque::Endereco), A, 2, 2);
    // Midnight of the next day is the first moment outside the period, so an end bound that
    // included it would bring this order in.
    S->Saida(103, 15, As(Dia.addDays(1), 0));
    S->SaidaProduto(103, 1, 9);
    S->Saida(104, 15, As(Dia, 9));
    S->SaidaProduto(104, 2, 9);

    // Order 100 gives one row per attended lot of product 1, while the other two orders keep one
    // row each with the lot columns empty. Order 102 comes before 101, so the sequence follows
    // neither the order code nor the client name.
    const TDataPacket todas = TSaida::RelatorioSaidaPorProduto(1, {}, DiaTexto, DiaTexto);
    EXPECT_EQ(Coluna(todas, u"cdSaida"_s), (QStringList{u"100"_s, u"100"_s, u"102"_s, u"101"_s}));
    EXPECT_EQ(Coluna(todas, u"nmLote"_s), (QStringList{u"L11"_s, u"L12"_s, QString(), QString()}));
    EXPECT_EQ(Coluna(todas, u"qtAtendida"_s), (QStringList{u"5"_s, u"1"_s, QString(), QString()}));
    EXPECT_EQ(todas.AsLargeInt(0, u"cdVolume"_s), 1001);
    EXPECT_EQ(todas.AsInteger(0, u"nrVolume"_s), 1);
    EXPECT_FALSE(todas.AsString(0, u"nmVolumeStatus"_s).isEmpty());
    EXPECT_EQ(todas.AsDate(0, u"dtVencimento"_s), QDate(2026, 1, 1));
    EXPECT_EQ(todas.AsInteger(0, u"cdCliente"_s), 15);
    EXPECT_EQ(todas.AsString(3, u"nmCliente"_s), u"DROGARIA MODELO"_s);
    EXPECT_EQ(todas.AsInteger(0, u"qtSolicitada"_s), 10);
    // The totals cover the whole report and repeat on each row: 3 orders, 10 + 4 + 2 = 16 units
    // ordered and 5 + 1 = 6 attended. The 10 units of order 100 enter once, although that order
    // has two rows.
    for (int i = 0; i < todas.RecordCount(); ++i) {
        EXPECT_EQ(todas.AsInteger(i, u"ttlSaida"_s), 3);
        EXPECT_EQ(todas.AsInteger(i, u"ttlSolicitado"_s), 16);
        EXPECT_EQ(todas.AsInteger(i, u"ttlVolume"_s), 2);
        EXPECT_EQ(todas.AsInteger(i, u"ttlAtendido"_s), 6);
    }
    // A lot given: only its lines; the orders stay.
    const TDataPacket lote = TSaida::RelatorioSaidaPorProduto(1, u"12"_s, DiaTexto, u"06/03/2026"_s);
    EXPECT_EQ(Coluna(lote, u"nmLote"_s), (QStringList{u"L12"_s, QString(), QString(), QString()}));
    EXPECT_EQ(lote.AsInteger(0, u"ttlAtendido"_s), 1);
    EXPECT_EQ(lote.AsInteger(0, u"ttlSaida"_s), 4);

    // Unlike the service analysis, this report demands both dates: a blank end is refused rather
    // than read as open. Two valid dates in the wrong order have their own message, in which the
    // \r is part of the compared text.
    const QString erros[][3] = {{u"32/03/2026"_s, DiaTexto, u"Data Inicial inválida!"_s},
                                {DiaTexto, QString(), u"Data Final inválida!"_s},
                                {u"06/03/2026"_s, DiaTexto,
                                 u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s}};
    for (const auto& e : erros)
        EXPECT_EQ(Erro([&] { TSaida::RelatorioSaidaPorProduto(1, {}, e[0], e[1]); }), e[2]);
}

// ---------------------------------------------------------------- volume status

TEST_F(Acompanhamento, VolumeStatusCountsEachStatusAndLeavesReconferenceOut)
{
    S->CaixaTipo(5, u"CAIXA MÉDIA"_s, 1000, 100);
    // Order 100: one volume at each status 1 to 11 (volume 1005 a returnable box), plus one
    // at 101 and one at 102. Order 200 (client without route, day before): 5 and 101.
    S->Saida(100, 15, As(Dia, 8));
    // Counting through the codes needs the statuses from Processado to Cancelado to be
    // consecutive. The same number serves as volume code suffix, volume number and status, so
    // volume 1005 is number 5 at status 5.
    for (int status = CodigoDe(StatusVolume::Processado); status <= CodigoDe(StatusVolume::Cancelado);
         ++status)
        S->Volume(1000 + status, 100, status, status, status == 5 ? 5 : 0);
    // These two volumes must enter neither a status column nor the Volumes total; otherwise order
    // 100 would show 13 volumes instead of 11.
    S->Volume(1101, 100, 12, CodigoDe(StatusVolume::EmReconferencia));
    S->Volume(1102, 100, 13, CodigoDe(StatusVolume::Reconferido));
    S->Saida(200, 16, As(Dia.addDays(-1), 23));
    S->Volume(2001, 200, 1, CodigoDe(StatusVolume::EmConferencia), 5);
    S->Volume(2002, 200, 2, CodigoDe(StatusVolume::EmReconferencia), 5);

    const TDataPacket todas = TSaidaVolume::RelatorioStatus(u"  /  /  "_s, {}, {}, {}, {});
    // By route: client 16 (no route, 0) first.
    EXPECT_EQ(Coluna(todas, u"Cdsaida"_s), (QStringList{u"200"_s, u"100"_s}));
    EXPECT_EQ(Coluna(todas, u"CdRota"_s), (QStringList{u"0"_s, u"4"_s}));
    // The row is looked up by order code, so the checks on its columns do not depend on the
    // sorting tested just above.
    const int l = Linha(todas, u"Cdsaida"_s, 100);
    // One count column per status from 1 to 11. As order 100 has exactly one volume at each, a
    // volume counted under the wrong status would leave one column at 0 and another at 2.
    const QString contagens[] = {u"Processados"_s,   u"Impressos"_s,  u"EmSeparacao"_s, u"Separados"_s,
                                 u"EmConferencia"_s, u"Conferidos"_s, u"EmExpedicao"_s, u"Carregados"_s,
                                 u"EmTransito"_s,    u"Entregues"_s,  u"Cancelados"_s};
    for (const QString& campo : contagens)
        EXPECT_EQ(todas.AsInteger(l, campo), 1) << campo.toStdString();
    EXPECT_EQ(todas.AsInteger(l, u"Volumes"_s), 11);
    // Of the 11 counted volumes, all but 1005, which uses box type 5, have box type 0: 11 - 1 =
    // 10.
    EXPECT_EQ(todas.AsInteger(l, u"CxaFechada"_s), 10);
    EXPECT_EQ(todas.AsInteger(l, u"CdCliente"_s), 15);
    EXPECT_EQ(todas.AsString(l, u"NmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(todas.AsDateTime(l, u"DtSaida"_s).date(), Dia);
    // One volume at 5 and one at 101: EmConferencia 1 and Volumes 1.
    const int r = Linha(todas, u"Cdsaida"_s, 200);
    EXPECT_EQ(todas.AsInteger(r, u"EmConferencia"_s), 1);
    EXPECT_EQ(todas.AsInteger(r, u"Volumes"_s), 1);
    EXPECT_EQ(todas.AsInteger(r, u"CxaFechada"_s), 0);

    // A code of 0 leaves the order and sector open, but box type 0 is a real value, so there the
    // text -1 means any. Box type 5 finds one volume in each order, while type 0 finds the 10 of
    // order 100 and drops order 200 altogether. The box filter narrows the counts as well as the
    // list of orders.
    const struct
    {
        QString Data, Saida, Rota, Setor, TipoCaixa;
        QStringList Saidas;
        QStringList Volumes;
    } casos[] = {
        {u"05/03/26"_s, {}, {}, {}, {}, {u"100"_s}, {u"11"_s}},
        {u"04/03/2026"_s, {}, {}, {}, {}, {u"200"_s}, {u"1"_s}},
        {u"  /  /    "_s, u"200"_s, {}, {}, {}, {u"200"_s}, {u"1"_s}},
        {{}, u"0"_s, u"4"_s, u"0"_s, u"-1"_s, {u"100"_s}, {u"11"_s}},
        {{}, {}, {}, {}, u"5"_s, {u"200"_s, u"100"_s}, {u"1"_s, u"1"_s}},
        {{}, {}, {}, {}, u"0"_s, {u"100"_s}, {u"10"_s}},
        {{}, {}, u"9"_s, {}, {}, {}, {}},
    };
    for (const auto& c : casos) {
        const TDataPacket p = TSaidaVolume::RelatorioStatus(c.Data, c.Saida, c.Rota, c.Setor, c.TipoCaixa);
        EXPECT_EQ(Coluna(p, u"Cdsaida"_s), c.Saidas) << c.Data.toStdString() << c.Saida.toStdString();
        EXPECT_EQ(Coluna(p, u"Volumes"_s), c.Volumes) << c.Data.toStdString() << c.Saida.toStdString();
    }
}

TEST_F(Acompanhamento, VolumeStatusCountsOnlyVolumesWithAProductOfTheSector)
{
    S->Saida(100, 15, As(Dia, 8));
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmConferencia));
    // Product 1 is in sector 2 and product 2 has no picking address, so of the two volumes the
    // sector filter has to keep the first alone.
    S->VolumeProduto(1001, 1, 2, 0);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido));
    S->VolumeProduto(1002, 2, 2, 0);
    // Sector 3 exists but holds no product of these volumes. The order must then vanish from the
    // report instead of appearing with zero counts.
    S->Setor(3, u"PERFUMARIA"_s);
    const TDataPacket setor = TSaidaVolume::RelatorioStatus({}, {}, {}, u"2"_s, {});
    ASSERT_EQ(setor.RecordCount(), 1);
    EXPECT_EQ(setor.AsInteger(0, u"EmConferencia"_s), 1);
    // The order qualifies through volume 1001, but that must not bring in its other volume: 1002
    // stays out of the count.
    EXPECT_EQ(setor.AsInteger(0, u"Conferidos"_s), 0);
    EXPECT_EQ(setor.AsInteger(0, u"Volumes"_s), 1);
    EXPECT_EQ(TSaidaVolume::RelatorioStatus({}, {}, {}, u"3"_s, {}).RecordCount(), 0);
    EXPECT_EQ(TSaidaVolume::RelatorioStatus({}, {}, {}, {}, {}).AsInteger(0, u"Volumes"_s), 2);
}

TEST_F(Acompanhamento, VolumeStatusRefusesBadDatesAndCodes)
{
    // Each case fills a single filter, so the message can be tied to it. The box type has the
    // lowest limit at -1, which means any, so -2 is the first value refused. 99999999999 consists
    // of digits alone but does not fit a 32-bit integer, and has to be refused rather than wrapped
    // round.
    const struct
    {
        QString Data, Saida, Rota, Setor, TipoCaixa, Mensagem;
    } casos[] = {
        {u"31/02/26"_s, {}, {}, {}, {}, u"Data da Saída inválida!"_s},
        {u"12/1"_s, {}, {}, {}, {}, u"Data da Saída inválida!"_s},
        {{}, u"12a"_s, {}, {}, {}, u"Código da Saída inválido!"_s},
        {{}, u"-3"_s, {}, {}, {}, u"Código da Saída inválido!"_s},
        {{}, {}, u"1.5"_s, {}, {}, u"Código da Rota inválido!"_s},
        {{}, {}, {}, u"x"_s, {}, u"Código do Setor inválido!"_s},
        {{}, {}, {}, {}, u"-2"_s, u"Código do Tipo de Caixa inválido!"_s},
        {{}, {}, {}, {}, u"99999999999"_s, u"Código do Tipo de Caixa inválido!"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro([&] { TSaidaVolume::RelatorioStatus(c.Data, c.Saida, c.Rota, c.Setor, c.TipoCaixa); }),
                  c.Mensagem);
}

// ---------------------------------------------------------------- cross docking

TEST_F(Acompanhamento, CrossDockingServiceTakesCountedUnitsThenAttendedLines)
{
    // Each order takes a different path to its attended units or fails one condition of the list.
    // Order 400 has the same status and count as order 100 and differs by its type alone.
    const struct
    {
        qint64 Saida;
        int Tipo;
        int Status;
        bool Contagem;
    } saidas[] = {
        {100, 2, 5, true},  // counted in the running check: 3
        {200, 2, 4, false}, // highest status 4: the line's attended units (7)
        {300, 2, 2, false}, // highest status 2: 0
        {400, 1, 5, true},  // not cross docking
        {500, 2, 7, false}, // no volume at 1 to 6
    };
    for (const auto& s : saidas) {
        S->Saida(s.Saida, 15, As(Dia, 8), s.Tipo);
        S->SaidaProduto(s.Saida, 1, 10);
        S->Volume(s.Saida * 10, s.Saida, 1, s.Status);
        // Every line asks for 10 and has 7 attended, so the result shows which source was used: 3
        // is the running count, 7 the line itself, and 0 means that neither applies yet.
        S->VolumeProduto(s.Saida * 10, 1, 10, 7);
        if (s.Contagem)
            Conferencia(s.Saida * 10, 11, 3);
    }
    const TDataPacket p = TSaida::RelatorioAtendimentoCrossDocking(1);
    EXPECT_EQ(Coluna(p, u"cdSaida"_s), (QStringList{u"100"_s, u"200"_s, u"300"_s}));
    // For order 100 the count of 3 wins over the 7 of the line, as its volume is at 5. Order 300
    // at 2 shows 0 although its line holds 7 too.
    EXPECT_EQ(Coluna(p, u"qtAtendida"_s), (QStringList{u"3"_s, u"7"_s, u"0"_s}));
    EXPECT_EQ(Coluna(p, u"qtSolicitada"_s), (QStringList{u"10"_s, u"10"_s, u"10"_s}));
    EXPECT_EQ(p.AsString(0, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(TSaida::RelatorioAtendimentoCrossDocking(2).RecordCount(), 0);
}
