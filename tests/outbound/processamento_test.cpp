// The processing road of an order: the list of orders to process and its filters, the
// cross-docking check, the product without picking address, and the processing registered
// on the volumes, on both backends.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "outbound/uTSaida.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <QList>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Adds one fixed entry time to the BancoSaidas fixture. The tests fill the tables through S and
// then call TSaida directly, so what a check sees is just the rows a test wrote plus those the
// base fixture provides.
class Processamento : public BancoSaidas
{
protected:
    // A constant instead of the clock keeps the runs repeatable. The tests that use it assert
    // counts, flags and statuses, so the value itself never decides a result.
    const QDateTime Hoje{QDate(2025, 3, 10), QTime(8, 0)};
};
} // namespace

// The check takes no order as argument: it looks at the whole table and refuses with the number of
// pending orders. The data grows in three steps, from no orders to two that count. An empty string
// from Erro stands for a call that did not throw.
TEST_F(Processamento, CrossDockingCheckCountsOrdersWithAVolumeInSeparation)
{
    // With no orders entered the check must pass, otherwise the first processing could never
    // begin.
    EXPECT_EQ(Erro([] { TSaida::VerificarPendenciasCrossDocking(); }), QString());
    // A normal order in separation and a cross-docking order printed do not count.
    S->Saida(1, 15, Hoje, 1, CodigoDe(StatusSaida::EmSeparacao));
    // The arguments are volume code, order, number within the order and status. This volume is in
    // separation, but its order is of type 1, so the type alone keeps it out of the count.
    S->Volume(1, 1, 1, CodigoDe(StatusVolume::EmSeparacao));
    S->Saida(2, 15, Hoje, 2, CodigoDe(StatusSaida::Impressa));
    // The reverse of order 1: the type is cross-docking (2), but the volume is printed and not yet
    // in separation, so nothing is pending.
    S->Volume(2, 2, 1, CodigoDe(StatusVolume::Impresso));
    EXPECT_EQ(Erro([] { TSaida::VerificarPendenciasCrossDocking(); }), QString());
    // Two volumes of one cross-docking order count the order once.
    S->Saida(3, 15, Hoje, 2, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(3, 3, 1, CodigoDe(StatusVolume::EmSeparacao));
    S->Volume(4, 3, 2, CodigoDe(StatusVolume::EmSeparacao));
    // A second client, so the count is shown to run across clients and not within one.
    S->Saida(4, 16, Hoje, 2, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(5, 4, 1, CodigoDe(StatusVolume::EmSeparacao));
    // Three volumes are in separation (3, 4 and 5) but they belong to two orders, so the message
    // must say 2. Counting joined volume rows without making the orders distinct would give 3.
    EXPECT_EQ(
        Erro([] { TSaida::VerificarPendenciasCrossDocking(); }),
        u"Operação inválida!\r\nExistem 2 Saídas com a separação pendente. Finalize essas separações antes "
        u"de processar novas Saídas."_s);
}

// Mind the direction of the result: true means that no product of the order is both without
// picking address and listed in Estoque, false that at least one is. The test meets the two
// conditions one after the other to show that both are needed.
TEST_F(Processamento, ProductWithoutPickingAddressListedInTheLegacyStock)
{
    // Product 1 has picking address A; product 2 has none.
    S->Saida(1, 15, Hoje);
    S->Volume(1, 1, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeProduto(1, 1, 12, 0);
    EXPECT_TRUE(TSaida::ProdutoSemPicking(1));
    // A second volume of the same order brings in product 2, so the check has to look through all
    // volumes of the order and not just the first.
    S->Volume(2, 1, 2, CodigoDe(StatusVolume::Processado));
    S->VolumeProduto(2, 2, 6, 0);
    // Without a row in the legacy stock the product does not count.
    EXPECT_TRUE(TSaida::ProdutoSemPicking(1));
    S->Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Quantidade) VALUES ('X', 2, 5)"_s);
    // Product 2 now meets both conditions, and one such product is enough to turn the answer for
    // the whole order, although product 1 still has its address.
    EXPECT_FALSE(TSaida::ProdutoSemPicking(1));
    // A picking address of 0 is none as well.
    S->Executar(u"UPDATE tbProduto SET cdEndereco = NULL WHERE cdProduto = 1"_s);
    S->Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Quantidade) VALUES ('X', 1, 5)"_s);
    // A separate order holding product 1 alone. Order 1 already answers false because of product
    // 2, so it could not show what the change to product 1 does.
    S->Saida(2, 15, Hoje);
    S->Volume(3, 2, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeProduto(3, 1, 12, 0);
    EXPECT_FALSE(TSaida::ProdutoSemPicking(2));
    // An order that does not exist has no offending product, so the answer is true and nothing is
    // thrown.
    EXPECT_TRUE(TSaida::ProdutoSemPicking(99));
}

// Processing is recorded as history rows for the volumes of this one order that stand at
// Processado. Volumes 1 and 2 qualify, volume 3 fails on its status and volume 4 on its order.
TEST_F(Processamento, RegistrarProcessamentoRecordsStatusOneOnTheVolumesAtOne)
{
    S->Saida(1, 15, Hoje);
    S->Volume(1, 1, 1, CodigoDe(StatusVolume::Processado));
    S->Volume(2, 1, 2, CodigoDe(StatusVolume::Processado));
    S->Volume(3, 1, 3, CodigoDe(StatusVolume::Impresso));
    S->Saida(2, 15, Hoje);
    S->Volume(4, 2, 1, CodigoDe(StatusVolume::Processado));
    // Counts just the history rows written with status Processado, so a row recorded under another
    // status would not show up in these expectations.
    const auto historicos = [this](int volume) {
        return S
            ->Valor(
                u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :v AND cdVolumeStatus = %1"_s
                    .arg(CodigoDe(StatusVolume::Processado)),
                {volume})
            .toInt();
    };
    THistorico h = Historico();
    TSaida::PegarSaida(1)->RegistrarProcessamento(h);
    EXPECT_EQ(historicos(1), 1);
    EXPECT_EQ(historicos(2), 1);
    EXPECT_EQ(historicos(3), 0);
    EXPECT_EQ(historicos(4), 0);
    // The recording adds history without moving a volume: 1 stays where it was, and 3, already
    // printed, is not pulled back.
    EXPECT_EQ(S->StatusDoVolume(1), CodigoDe(StatusVolume::Processado));
    EXPECT_EQ(S->StatusDoVolume(3), CodigoDe(StatusVolume::Impresso));
}

namespace {
// Keeps the row order of the packet, so comparing the result with a list checks the sorting of the
// query as well as its content.
QList<qint64> codigos(const TDataPacket& lista)
{
    QList<qint64> c;
    for (int i = 0; i < lista.RecordCount(); ++i)
        c << lista.AsLargeInt(i, u"cdSaida"_s);
    return c;
}

// Five orders that differ in type, day, client, status or lines, so that a filter which stops
// working lets in, or loses, a recognisable code.
class ListaProcessar : public Processamento
{
protected:
    void SetUp() override
    {
        Processamento::SetUp();
        // 1 and 4 on the 10th (4 cross-docking), 2 late on the 11th for the client without
        // route, 3 in February and at status 2; 5 has no ordered line.
        S->Saida(1, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)), 1, CodigoDe(StatusSaida::Aberta),
                 u"NF-100"_s);
        // The order line is what makes an order listable: order 5 gets none and must stay out of
        // the results.
        S->SaidaProduto(1, 1, 24, 12);
        // At 23:30 the order is found by its end date only if that date covers the day to its end.
        // A limit at midnight of the 11th would lose it.
        S->Saida(2, 16, QDateTime(QDate(2025, 3, 11), QTime(23, 30)), 1, CodigoDe(StatusSaida::Aberta),
                 u"NF-200"_s);
        S->SaidaProduto(2, 2, 6, 6);
        S->Saida(3, 15, QDateTime(QDate(2025, 2, 1), QTime(10, 0)), 1, CodigoDe(StatusSaida::Impressa),
                 u"NF-300"_s);
        S->SaidaProduto(3, 1, 12, 12);
        // Same client, day and status as order 1, so between those two the type decides.
        S->Saida(4, 15, QDateTime(QDate(2025, 3, 10), QTime(9, 0)), 2, CodigoDe(StatusSaida::Aberta),
                 u"NF-400"_s);
        S->SaidaProduto(4, 1, 12, 12);
        S->Saida(5, 15, QDateTime(QDate(2025, 3, 10), QTime(10, 0)), 1, CodigoDe(StatusSaida::Aberta),
                 u"NF-500"_s);
    }
};
} // namespace

// Each case calls the listing with the reprocessing, printing and unprocessed conditions off, so
// just the filters act. A code or document overrides the rest: document "200" finds NF-200 of
// March 2025 although the start date is in 2020 and the route range is 4 to 4, where order 2 is
// not.
TEST_F(ListaProcessar, ParameterRules)
{
    struct Caso
    {
        const char* nome;
        int tipo;
        // The filters travel as text and are converted inside the listing, which is why a bad date
        // or route comes back as an error message. An empty string means the filter is not set.
        QString codigo, documento, dataInicial, dataFinal, rotaInicial, rotaFinal, setor, status, cliente;
        QList<qint64> esperado;
        QString erro;
    };
    // With mar this spans the dates of all five orders, so in the cases that use both, the other
    // filters decide what is listed.
    const QString fev = u"01/02/2025"_s;
    const QString mar = u"31/03/2025"_s;
    // Orders 1, 4 and 5 share this day, yet type 1 lists just order 1: 4 has another type and 5
    // has no line.
    const QString dia10 = u"10/03/2025"_s;
    // clang-format off
    // name; type; code, document, start/end date, start/end route, sector, status, client;
    // the orders listed; the error.
    const std::vector<Caso> casos{
        {"no date, no code or document", 1, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"Data Inicial inválida!"_s},
        {"an empty date mask is no date", 1, {}, {}, u"  /  /    "_s, {}, {}, {}, {}, {}, {}, {}, u"Data Inicial inválida!"_s},
        {"start date alone: that whole day", 1, {}, {}, dia10, {}, {}, {}, {}, {}, {}, {1}, {}},
        {"end date alone: that whole day", 1, {}, {}, {}, u"11/03/2025"_s, {}, {}, {}, {}, {}, {2}, {}},
        {"a period", 1, {}, {}, fev, mar, {}, {}, {}, {}, {}, {1, 2, 3}, {}},
        {"an impossible start date", 1, {}, {}, u"31/02/2025"_s, mar, {}, {}, {}, {}, {}, {}, u"Data Inicial inválida!"_s},
        {"an impossible end date", 1, {}, {}, fev, u"99/99/2025"_s, {}, {}, {}, {}, {}, {}, u"Data Final inválida!"_s},
        {"a code ignores dates and routes", 1, u" 3 "_s, {}, dia10, {}, u"9"_s, {}, {}, {}, {}, {3}, {}},
        {"a document part ignores dates and routes", 1, {}, u"200"_s, u"01/01/2020"_s, {}, u"4"_s, u"4"_s, {}, {}, {}, {2}, {}},
        {"a code needs no date", 1, u"1"_s, {}, {}, {}, {}, {}, {}, {}, {}, {1}, {}},
        {"an order of another type", 1, u"4"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"the type asked for", 2, {}, {}, fev, mar, {}, {}, {}, {}, {}, {4}, {}},
        {"an order without lines", 1, u"5"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"start route alone", 1, {}, {}, fev, mar, u"4"_s, {}, {}, {}, {}, {1, 3}, {}},
        {"end route alone: no route is 0", 1, {}, {}, fev, mar, {}, u"0"_s, {}, {}, {}, {2}, {}},
        {"a route range", 1, {}, {}, fev, mar, u"0"_s, u"4"_s, {}, {}, {}, {1, 2, 3}, {}},
        {"a route that is not a number", 1, {}, {}, fev, mar, u"X"_s, {}, {}, {}, {}, {}, u"Rota Inicial inválida!"_s},
        {"the sector of a product", 1, {}, {}, fev, mar, {}, {}, u"2"_s, {}, {}, {1, 3}, {}},
        {"a sector without products", 1, {}, {}, fev, mar, {}, {}, u"9"_s, {}, {}, {}, {}},
        {"a status", 1, {}, {}, fev, mar, {}, {}, {}, u"2"_s, {}, {3}, {}},
        {"a client", 1, {}, {}, fev, mar, {}, {}, {}, {}, u"16"_s, {2}, {}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString erro;
        // Declared anew for each case, so after a refusal the list is empty and must match an
        // empty expectation.
        QList<qint64> lista;
        try {
            lista = codigos(TSaida::ListarSaidasProcessar(c.tipo, c.codigo, c.documento, c.dataInicial,
                                                          c.dataFinal, c.rotaInicial, c.rotaFinal, c.setor,
                                                          c.status, c.cliente, false, false, 0, false));
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(lista, c.esperado);
    }
}

TEST_F(ListaProcessar, ColumnsAndTheConditionsOfPrintingReprocessingAndUnprocessed)
{
    // Route 4 carries box type 5; order 1 has volumes at 2 and 4; order 2 holds a product
    // without picking address that the legacy stock lists; order 3 was processed already.
    S->CaixaTipo(5, u"CAIXA P"_s, 27000, 300);
    // Volume, capacity and use get three different values (27000, 20 and 80), so a swapped column
    // in the query would be noticed.
    S->Executar(u"UPDATE tbCaixaTipo SET Capacidade = 20, Aproveitamento = 80 WHERE cdCaixaTipo = 5"_s);
    S->Executar(u"UPDATE tbRota SET cdCaixaTipo = 5 WHERE cdRota = 4"_s);
    S->Volume(1, 1, 1, CodigoDe(StatusVolume::Separado));
    S->Volume(2, 1, 2, CodigoDe(StatusVolume::Impresso));
    S->Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Quantidade) VALUES ('X', 2, 5)"_s);
    S->Executar(u"UPDATE tbSaida SET DataHoraProcessamento = '2025-03-01 10:00:00' WHERE cdSaida = 3"_s);

    const TDataPacket todas = TSaida::ListarSaidasProcessar(1, {}, {}, u"01/02/2025"_s, u"31/03/2025"_s, {},
                                                            {}, {}, {}, {}, false, false, 0, false);
    // An assert, because the checks below read rows 0 to 2 by position and make sense only with
    // these three orders in this sequence.
    ASSERT_EQ(codigos(todas), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(todas.AsString(0, u"nrDocumento"_s), u"NF-100"_s);
    EXPECT_EQ(todas.AsString(0, u"nmCliente"_s), u"FARMÁCIA CENTRAL"_s);
    EXPECT_EQ(todas.AsInteger(0, u"cdRota"_s), 4);
    EXPECT_EQ(todas.AsInteger(0, u"cdCaixaTipo"_s), 5);
    EXPECT_EQ(todas.AsInteger(0, u"Volume"_s), 27000);
    EXPECT_EQ(todas.AsInteger(0, u"Capacidade"_s), 20);
    EXPECT_EQ(todas.AsInteger(0, u"Aproveitamento"_s), 80);
    // Lowest and highest status over the volumes of the order: 4 and 2 were entered in that order,
    // so the result cannot simply be the first and last volume.
    EXPECT_EQ(todas.AsInteger(0, u"cdStatusMinimo"_s), 2);
    EXPECT_EQ(todas.AsInteger(0, u"cdStatusMaximo"_s), 4);
    EXPECT_EQ(todas.AsInteger(0, u"Bloqueada"_s), 0);
    // Client 16 has no route and order 2 no volumes. The order must still be listed, with these
    // columns read as 0, which an inner join to the route or the volumes would prevent.
    EXPECT_EQ(todas.AsInteger(1, u"cdRota"_s), 0);
    EXPECT_EQ(todas.AsInteger(1, u"cdCaixaTipo"_s), 0);
    EXPECT_EQ(todas.AsInteger(1, u"cdStatusMinimo"_s), 0);
    EXPECT_EQ(todas.AsInteger(1, u"cdStatusMaximo"_s), 0);
    EXPECT_EQ(todas.AsInteger(1, u"Bloqueada"_s), 1);
    // Order 3 holds product 1, which has picking address A, so it is not blocked.
    EXPECT_EQ(todas.AsInteger(2, u"Bloqueada"_s), 0);

    struct Caso
    {
        bool reprocessar, imprimir, naoProcessados;
        QList<qint64> esperado;
    };
    // Order 1 has volumes, order 3 a processing time and order 2 neither. Reprocessing and
    // printing therefore pick 1, and unprocessed alone picks 2. In the last two cases the
    // unprocessed flag does not take order 1 away again.
    const std::vector<Caso> casos{
        {false, false, false, {1, 2, 3}}, {true, false, false, {1}}, {false, true, false, {1}},
        {false, false, true, {2}},        {true, false, true, {1}},  {false, true, true, {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.reprocessar << c.imprimir << c.naoProcessados);
        EXPECT_EQ(
            codigos(TSaida::ListarSaidasProcessar(1, {}, {}, u"01/02/2025"_s, u"31/03/2025"_s, {}, {}, {}, {},
                                                  {}, c.reprocessar, c.imprimir, 0, c.naoProcessados)),
            c.esperado);
    }
}
