// The lists and lookups of the stock areas on both backends: filters and columns of each
// area's list, the lots with availability, the lookups by product and address, the collector
// inquiry, the export, dashboard, expiry alert, stock events and the expedition monitor.
#include "apoio_estoque.h"
#include "frame/core/uException.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueSegregado.h"
#include "stock/uTEstoqueTipo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Seeds one small stock through the areas' own save calls and reservations, then checks what the
// list and lookup methods return for it. Linhas flattens the chosen columns of a result into
// strings such as "010100001|1|5|3", and these are compared with lists written by hand. Row order
// is therefore part of the expectation, except where Ordenadas sorts the result first. The
// expected figures are worked out from the quantities in SetUp, so a change there moves numbers in
// several tests. Monitor adds outbound orders dated around the current day on top of the same
// stock.
class EstoqueListas : public BancoEstoque
{
protected:
    // Address A: lot 1 (A124) 5, lot 2 (120) 7; D: lot 1 3, lot 3 (B999, product 100002) 2.
    // Waiting area: lot 1 5, lot 3 2. Cross docking lot 2 9; expedition lot 3 8; segregated lot
    // 1 reason 1001 3, lot 3 reason 1 1. Reservations: kind 4 on A lot 1 2 + 1, on D lot 1 1,
    // on D lot 2 5 (no stock there); kind 1 lot 1 4; kind 2 lot 2 6; kind 5 lot 3 1.
    void SetUp() override
    {
        // The base fixture has to run first: the saves below write to the database it prepares.
        BancoEstoque::SetUp();
        TEstoqueProducao::Salvar(A, 1, 5);
        TEstoqueProducao::Salvar(A, 2, 7);
        TEstoqueProducao::Salvar(D, 1, 3);
        TEstoqueProducao::Salvar(D, 3, 2);
        TEstoqueEspera::Salvar(1, 5);
        TEstoqueEspera::Salvar(3, 2);
        TEstoqueCrossDocking::Salvar(2, 9);
        TEstoqueExpedicao::Salvar(3, 8);
        TEstoqueSegregado::Salvar(1, 1001, 3);
        TEstoqueSegregado::Salvar(3, 1, 1);
        // Two reservations of the same kind, address and lot, so a list has to add them up to 3
        // instead of repeating the stock row for each reservation.
        Reserva(4, A, 1, 2);
        Reserva(4, A, 1, 1);
        Reserva(4, D, 1, 1);
        // A reservation with no stock behind it tells the queries apart: the address list leaves
        // lot 2 on D out, the collector inquiry shows it as 0 with 5 reserved, and the
        // availability lookup goes down to -5.
        Reserva(4, D, 2, 5);
        // Kinds 1, 2 and 5 carry no address (0). They come back as the reserved quantity of the
        // waiting area (4), cross docking (6) and expedition (1).
        Reserva(1, 0, 1, 4);
        Reserva(2, 0, 2, 6);
        Reserva(5, 0, 3, 1);
    }
    // For results whose row order the test leaves open. The sort is by text, so expected lists
    // must be written in text order too; the list is taken by value and the caller's stays as it
    // was.
    static QStringList Ordenadas(QStringList l)
    {
        std::sort(l.begin(), l.end());
        return l;
    }
};

// The lot filter finds part of the name in either case: "12" matches 120 and A124, "a12" just
// A124. The product must match whole unless it carries a % wildcard, so "10000" finds nothing. A
// quote in a filter is plain text: it neither breaks the statement nor widens the result.
TEST_F(EstoqueListas, AddressStockListFiltersAndRange)
{
    const QStringList campos = {u"nmEndereco"_s, u"cdLote"_s, u"qtLote"_s, u"qtReservada"_s};
    // Lot 2 stands before lot 1 because the rows follow the lot names, 120 before A124, not the
    // lot codes.
    const QStringList a = {u"010100001|2|7|0"_s, u"010100001|1|5|3"_s};
    const QStringList d = {u"010201001|1|3|1"_s, u"010201001|3|2|0"_s};
    // An address given at just one end of the range, start or end, selects that single address,
    // with blanks around it ignored. The final address 010201001 alone gives D, not everything up
    // to D. With both ends the names are compared as a range, so 010100001 to 010199999 takes in A
    // and leaves D out.
    const struct
    {
        QString Produto, Lote, Inicial, Final, Setor;
        QStringList Esperado;
    } casos[] = {
        {{}, {}, {}, {}, {}, a + d},
        {{}, {}, {}, u"010201001"_s, {}, d},
        {{}, {}, u" 010100001 "_s, {}, {}, a},
        {{}, {}, u"010100001"_s, u"010199999"_s, {}, a},
        {{}, u"12"_s, {}, {}, {}, {u"010100001|2|7|0"_s, u"010100001|1|5|3"_s, u"010201001|1|3|1"_s}},
        {{}, u"a12"_s, {}, {}, {}, {u"010100001|1|5|3"_s, u"010201001|1|3|1"_s}},
        {u"100002"_s, {}, {}, {}, {}, {u"010201001|3|2|0"_s}},
        {u"1000%"_s, {}, {}, {}, {}, a + d},
        {u"10000"_s, {}, {}, {}, {}, {}},
        {{}, {}, {}, {}, u"2"_s, a + d},
        {{}, {}, {}, {}, u"9"_s, {}},
        {{}, u"'"_s, {}, {}, {}, {}},
        {u"1' OR '1'='1"_s, {}, {}, {}, {}, {}},
    };
    for (const auto& c : casos) {
        // The extra parentheses are needed: the preprocessor does not see braces as grouping and
        // would split the macro argument at the commas of the list.
        SCOPED_TRACE((QStringList{c.Produto, c.Lote, c.Inicial, c.Final, c.Setor}.join(u'/').toStdString()));
        EXPECT_EQ(
            Linhas(TEstoqueProducao::ListarEstoque(c.Produto, c.Lote, c.Inicial, c.Final, c.Setor), campos),
            c.Esperado);
    }
    // Lot A124 lies on both addresses; the start address narrows the result to the one row on A.
    const TDataPacket p = TEstoqueProducao::ListarEstoque({}, u"A124"_s, u"010100001"_s, {}, {});
    // The checks below read row 0, so a wrong count has to end the test here instead of letting it
    // go on.
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(
        Linhas(p, {u"NmEnderecoTipo"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s}),
        QStringList{u"Picking|MEDICAMENTOS|100001|DIPIRONA 500MG|A124"_s});
    EXPECT_EQ(p.AsDate(0, u"dtVencimento"_s), QDate::currentDate().addDays(-10));
    EXPECT_FALSE(p.IsNull(0, u"dtEntrada"_s));
    EXPECT_FALSE(p.IsNull(0, u"dtFabricacao"_s));
}

// Lot 2 shows the separation: 5 units are reserved under kind 4 and 6 under kind 2, and cross
// docking reports 6, not 11. Likewise the waiting area shows 0 reserved for lot 3, although kind 5
// holds 1 of it.
TEST_F(EstoqueListas, AreaListsCountTheirOwnKindOfReservation)
{
    const QStringList campos = {u"cdProduto"_s, u"cdLote"_s, u"qtLote"_s, u"qtReservada"_s};
    // Waiting stock has no address of its own; the column gives the picking address of the product
    // and stays empty for 100002, which has none.
    EXPECT_EQ(Linhas(TEstoqueEspera::ListarEstoque({}, {}), campos + QStringList{u"NmEndereco"_s}),
              (QStringList{u"100001|1|5|4|010100001"_s, u"100002|3|2|0|"_s}));
    EXPECT_EQ(Linhas(TEstoqueEspera::ListarEstoque(u"100002"_s, {}), campos), QStringList{u"100002|3|2|0"_s});
    EXPECT_EQ(Linhas(TEstoqueEspera::ListarEstoque({}, u"99"_s), campos), QStringList{u"100002|3|2|0"_s});
    const TDataPacket espera = TEstoqueEspera::ListarEstoque(u"100001"_s, {});
    // Checks just that the columns exist, as a missing one would give a negative index; their
    // values are not compared.
    for (const QString& campo :
         {u"dtEntrada"_s, u"Embalagem"_s, u"Altura"_s, u"largura"_s, u"Comprimento"_s, u"Volume"_s, u"Peso"_s,
          u"nmLote"_s, u"nmProduto"_s, u"dtFabricacao"_s, u"dtVencimento"_s})
        EXPECT_GE(espera.FieldIndex(campo), 0) << campo.toStdString();

    EXPECT_EQ(Linhas(TEstoqueCrossDocking::ListarEstoque({}, {}), campos), QStringList{u"100001|2|9|6"_s});
    // The one lot in cross docking is named 120, which does not contain "A1".
    EXPECT_EQ(Linhas(TEstoqueCrossDocking::ListarEstoque({}, u"A1"_s), campos), QStringList{});
    EXPECT_EQ(Linhas(TEstoqueExpedicao::ListarEstoque({}, {}), campos), QStringList{u"100002|3|8|1"_s});
    EXPECT_EQ(Linhas(TEstoqueExpedicao::ListarEstoque(u"100001"_s, {}), campos), QStringList{});
}

// Each filter is tried alone. The reason accepts a % wildcard: "100%" matches 1001 but not 1. Both
// lots belong to manufacturer 1, so 2 gives an empty list.
TEST_F(EstoqueListas, SegregatedListFilters)
{
    const QStringList campos = {u"cdProduto"_s, u"cdLote"_s, u"qtLote"_s, u"cdSegregadoMotivo"_s,
                                u"nmSegregadoMotivo"_s};
    const QStringList lote1 = {u"100001|1|3|1001|USUARIO"_s};
    const QStringList lote3 = {u"100002|3|1|1|Avaria"_s};
    const struct
    {
        QString Produto, Lote, Fabricante, Motivo;
        QStringList Esperado;
    } casos[] = {
        {{}, {}, {}, {}, lote1 + lote3}, {{}, {}, {}, u"1001"_s, lote1}, {{}, {}, u"1"_s, {}, lote1 + lote3},
        {{}, {}, u"2"_s, {}, {}},        {{}, u"99"_s, {}, {}, lote3},   {u"100001"_s, {}, {}, {}, lote1},
        {{}, {}, {}, u"100%"_s, lote1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEstoqueSegregado::ListarEstoque(c.Produto, c.Lote, c.Fabricante, c.Motivo), campos),
                  c.Esperado)
            << QStringList{c.Produto, c.Lote, c.Fabricante, c.Motivo}.join(u'/').toStdString();
    // Segregated stock is not kept by address, so the address argument has no effect: a text that
    // names no address still finds lot 3.
    EXPECT_EQ(
        Linhas(TEstoqueSegregado::GetEstoqueByProdEnd(100002, u"qualquer"_s), {u"Cdlote"_s, u"QtLote"_s}),
        QStringList{u"3|1"_s});
}

// Lots with what unfinished outbound volumes (status below 7) ask of the area.
TEST_F(EstoqueListas, LotsWithAvailability)
{
    P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (1, 'FARMACIA', 0)"_s);
    P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (1, '2026-01-05 10:00:00', 1)"_s);
    // Volume 11 is already at status 7, the first that no longer counts, so its 3 units of lot 1
    // on A must stay out of the reserved quantity.
    P->Executar(
        u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) VALUES (10, 1, 1, 2), "
        u"(11, 1, 2, 7)"_s);
    // The values are bound in the order of the placeholders: A, A, D. The last row is of kind 1
    // and has no address, which makes it a demand on the waiting area.
    P->Executar(u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada) "
                u"VALUES (10, 1, 4, :a, 2), (11, 1, 4, :a2, 3), (10, 1, 4, :d, 1), (10, 1, 1, NULL, 1)"_s,
                {A, A, D});
    const QStringList campos = {u"cdLote"_s, u"qtLote"_s, u"qtReservada"_s, u"qtDisponivel"_s};
    // The reserved figure comes from the volumes, not from the reservations of SetUp: lot 1 on A
    // has 3 units reserved there but shows 2, leaving 5 - 2 = 3. Here lot 1 comes before lot 2,
    // unlike in the address list.
    EXPECT_EQ(Linhas(TEstoqueProducao::ListarLotes(100001, A), campos),
              (QStringList{u"1|5|2|3"_s, u"2|7|0|7"_s}));
    // D also holds lot 3, but that is product 100002 and stays out.
    EXPECT_EQ(Linhas(TEstoqueProducao::ListarLotes(100001, D), campos), QStringList{u"1|3|1|2"_s});
    EXPECT_EQ(Linhas(TEstoqueEspera::ListarLotes(100001), campos), QStringList{u"1|5|1|4"_s});
    EXPECT_EQ(Linhas(TEstoqueEspera::ListarLotes(100002), campos), QStringList{u"3|2|0|2"_s});
}

// Quantities are net of reservations: lot 1 on A gives 5 - 3 = 2 and in the waiting area 5 - 4 =
// 1. With Espera 1 the waiting stock comes as a row of its own, not added to the row of the
// address. The address 99999999 selects the waiting area by itself. Lot 2 on D, reserved without
// stock, gives no row.
TEST_F(EstoqueListas, StockPerLotOnAnAddressWithTheWaitingArea)
{
    const QStringList campos = {u"Cdlote"_s, u"QtLote"_s};
    const struct
    {
        qint64 Produto;
        QString Endereco;
        int Espera;
        QStringList Esperado;
    } casos[] = {
        {100001, u"010100001"_s, 0, {u"1|2"_s, u"2|7"_s}},
        {100001, u"010100001"_s, 1, {u"1|1"_s, u"1|2"_s, u"2|7"_s}},
        {100001, u"99999999"_s, 0, {u"1|1"_s}},
        {100002, u"99999999"_s, 0, {u"3|2"_s}},
        {100002, u"010100001"_s, 0, {}},
        {100001, u"010201001"_s, 0, {u"1|2"_s}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            Ordenadas(Linhas(TEstoqueProducao::GetEstoqueByProdEnd(c.Produto, c.Endereco, c.Espera), campos)),
            c.Esperado)
            << c.Produto << ' ' << c.Endereco.toStdString() << ' ' << c.Espera;
    // A product whose bar code is the code given counts as that product.
    P->EAN(1, 100002, u"100001"_s, false, 1);
    // The code 100001 now also names product 100002, so its lot 3 joins lot 1 on D, where 3 - 1 =
    // 2 are free.
    EXPECT_EQ(Ordenadas(Linhas(TEstoqueProducao::GetEstoqueByProdEnd(100001, u"010201001"_s, 0), campos)),
              (QStringList{u"1|2"_s, u"3|2"_s}));
    const TDataPacket p = TEstoqueProducao::GetEstoqueByProdEnd(100001, u"010100001"_s, 0);
    EXPECT_GE(p.FieldIndex(u"NmLote"_s), 0);
    EXPECT_GE(p.FieldIndex(u"dtFabricacao"_s), 0);
    // This read relies on row 0 being lot 1, the lot that expired ten days ago.
    EXPECT_EQ(p.AsDate(0, u"DtVencimento"_s), QDate::currentDate().addDays(-10));
}

// Product "0" and no product both mean no filter, and an address that does not exist gives no
// rows. Without filters the rows come by address, the waiting area last under its pseudo-address.
TEST_F(EstoqueListas, CollectorInquiry)
{
    const QStringList campos = {u"NmEndereco"_s, u"CdLote"_s, u"QtLote"_s, u"QtReservada"_s, u"NmPicking"_s};
    const QStringList a = {u"010100001|2|7|0|010100001"_s, u"010100001|1|5|3|010100001"_s};
    // Lot 2 has no stock on D and appears just because 5 units are reserved there, so the query
    // cannot start from the stock rows alone.
    const QStringList d = {u"010201001|2|0|5|010100001"_s, u"010201001|1|3|1|010100001"_s,
                           u"010201001|3|2|0|"_s};
    // The waiting rows show 0 reserved although kind 1 holds 4 of lot 1: this inquiry does not
    // report that kind.
    const QStringList w = {u"99999999|1|5|0|010100001"_s, u"99999999|3|2|0|"_s};
    const struct
    {
        QString Endereco, Produto;
        QStringList Esperado;
    } casos[] = {
        {u"010100001"_s, u"0"_s, a},
        {u"99999999"_s, {}, w},
        {{}, u"100002"_s, {u"010201001|3|2|0|"_s, u"99999999|3|2|0|"_s}},
        {u"010201001"_s, u"100002"_s, {u"010201001|3|2|0|"_s}},
        {{}, u"0"_s, a + d + w},
        {{}, {}, a + d + w},
        {u"X"_s, u"0"_s, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEstoqueProducao::PegarEstoqueConsultaColetor(c.Endereco, c.Produto), campos),
                  c.Esperado)
            << c.Endereco.toStdString() << '/' << c.Produto.toStdString();
    // By bar code.
    P->EAN(1, 100002, u"7890000000002"_s, true, 1);
    // The bar code leads to the same rows as the product code 100002 in the table above.
    EXPECT_EQ(Linhas(TEstoqueProducao::PegarEstoqueConsultaColetor({}, u"7890000000002"_s), campos),
              (QStringList{u"010201001|3|2|0|"_s, u"99999999|3|2|0|"_s}));
    const TDataPacket p = TEstoqueProducao::PegarEstoqueConsultaColetor(u"010100001"_s, u"0"_s);
    EXPECT_EQ(
        Linhas(p, {u"NmEnderecoTipo"_s, u"NmEnderecoSetor"_s, u"CdProduto"_s, u"NmProduto"_s, u"NmLote"_s}),
        (QStringList{u"Picking|MEDICAMENTOS|100001|DIPIRONA 500MG|120"_s,
                     u"Picking|MEDICAMENTOS|100001|DIPIRONA 500MG|A124"_s}));
    EXPECT_FALSE(p.IsNull(0, u"DtEntrada"_s));
}

TEST_F(EstoqueListas, LookupsOfOneLotAndOneProduct)
{
    // Available is address stock plus waiting stock less what is reserved on the address: 5 + 5 -
    // 3 = 7. The 4 units reserved in the waiting area itself are not taken off.
    EXPECT_EQ(Linhas(TEstoqueProducao::GetConsEstDisponivel(A, 1),
                     {u"Estoque"_s, u"Espera"_s, u"Reserva"_s, u"Disponivel"_s}),
              QStringList{u"5|5|3|7"_s});
    // A lot without stock still gives a row, and the result may go below zero: 0 + 0 - 5 = -5.
    EXPECT_EQ(Linhas(TEstoqueProducao::GetConsEstDisponivel(D, 2),
                     {u"Estoque"_s, u"Espera"_s, u"Reserva"_s, u"Disponivel"_s}),
              QStringList{u"0|0|5|-5"_s});
    // The sum of the lots on the address, 5 + 7, with reservations not deducted.
    EXPECT_EQ(TEstoqueProducao::PegarEstoqueProduto(100001, u"010100001"_s), 12);
    // The pseudo-address gives 0 here even though lot 1 is waiting, unlike in GetEstoqueByProdEnd.
    EXPECT_EQ(TEstoqueProducao::PegarEstoqueProduto(100001, u"99999999"_s), 0);
    EXPECT_EQ(Linhas(TEstoqueTipo::ListarTipos(), {u"cdEstoqueTipo"_s}),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));
}

TEST_F(EstoqueListas, ExportDashboardAlertAndEvents)
{
    const QStringList campos = {u"cdProduto"_s, u"nmLote"_s, u"Estoque"_s};
    // Lot 1: 5 + 3 on addresses, 5 waiting, 3 segregated; lot 2: 7 + 9; lot 3: 2 + 2 + 8 + 1.
    EXPECT_EQ(Linhas(TEstoqueProducao::GetEstoqueExportaERP(0, 0), campos),
              (QStringList{u"100001|120|16"_s, u"100001|A124|16"_s, u"100002|B999|13"_s}));
    // Product 0 above exports both products; a code leaves that product alone, with the same
    // total.
    EXPECT_EQ(Linhas(TEstoqueProducao::GetEstoqueExportaERP(100002, 7), campos),
              QStringList{u"100002|B999|13"_s});

    // Each unit falls into at most one expiry column: on A the 7 of lot 2 are near expiry and the
    // 5 of lot 1 expired. On D the 3 of lot 1 are expired, while the 2 of lot 3 count in the stock
    // but in neither column.
    EXPECT_EQ(Linhas(TEstoqueProducao::DhsEstoque(),
                     {u"CdEnderecoTipo"_s, u"CdEnderecoSetor"_s, u"NmEnderecoSetor"_s, u"Estoque"_s,
                      u"PreVencido"_s, u"Vencido"_s}),
              (QStringList{u"1|2|MEDICAMENTOS|12|7|5"_s, u"2|2|MEDICAMENTOS|5|0|3"_s}));
    // Type 0 sums expired stock and type 1 stock near expiry, on addresses alone: lot 1 gives 5 +
    // 3 = 8 without the 5 units waiting, and lot 2 gives 7.
    EXPECT_EQ(Linhas(TEstoqueProducao::AlertaProdVenc(), {u"Tipo"_s, u"Quantidade"_s}),
              (QStringList{u"0|8"_s, u"1|7"_s}));

    // The accented letters would come back changed if the bytes were not decoded as UTF-8.
    const QString xml = u"<estoque><produto nome=\"Ação\"/></estoque>"_s;
    TEstoqueProducao::SalvarRetorno(xml.toUtf8());
    EXPECT_EQ(P->Linhas(u"SELECT tpEvento, Origem, Dados FROM tbEvento"_s),
              QStringList{u"ESTOQUE|WMSRuvo|"_s + xml});
}

// The expedition monitor: the empty mask is today; 0 leaves a filter out.
class Monitor : public EstoqueListas
{
protected:
    void SetUp() override
    {
        EstoqueListas::SetUp();
        // A fixed hour keeps addDays on the intended calendar day, and 10:00 shows that a period
        // given in dates takes in orders placed during the day, not just at midnight.
        const QDateTime agora(QDate::currentDate(), QTime(10, 0));
        P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (1, 'FARMACIA', 0), "
                    u"(2, 'DROGARIA', 0)"_s);
        // Orders 1 and 2 are of today, 3 lies two days ahead and 4 one day back, so each period in
        // the test picks a different set.
        const struct
        {
            int Saida, Cliente, Status, Dias;
        } saidas[] = {{1, 1, 1, 0}, {2, 1, 5, 0}, {3, 2, 4, 2}, {4, 1, 6, -1}};
        for (const auto& s : saidas)
            P->Executar(
                u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente, cdSaidaStatus) VALUES (:s, :d, :c, :t)"_s,
                {s.Saida, agora.addDays(s.Dias), s.Cliente, s.Status});
        P->Executar(
            u"UPDATE tbProduto SET Embalagem = 12, Peso = 500, Volume = 1000 WHERE cdProduto = 100001"_s);
        P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                    u"VALUES (20, 2, 1, 0, 8)"_s);
        // Asking for 10 and serving 6 leaves a shortfall of 4, the Corte expected by client and by
        // product.
        P->Executar(
            u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
            u"VALUES (20, 100001, 10, 6, 1)"_s);
    }
    // The day, month, year order of the date mask, which the monitor reads its limits in.
    static QString Data(int dias) { return QDate::currentDate().addDays(dias).toString(u"dd/MM/yyyy"_s); }
};

// Order 1, of status 1, is counted in row 0, while statuses 4, 5 and 6 keep their own number. Row
// 99 is present even when no order matches; it is 6 while order 2, the one with a volume, is
// selected, and 0 otherwise.
TEST_F(Monitor, PeriodsClientsAndStatusGroups)
{
    const QString vazia = u"  /  /    "_s;
    const QStringList campos = {u"Status"_s, u"Total"_s};
    EXPECT_EQ(Linhas(TEstoqueExpedicao::Monitor(0, 0, 0, vazia, vazia, 0, 0), campos),
              (QStringList{u"0|1"_s, u"5|1"_s, u"99|6"_s}));
    // A blank start with a given end still begins today: order 3 comes in, but yesterday's order 4
    // does not.
    EXPECT_EQ(Linhas(TEstoqueExpedicao::Monitor(0, 0, 0, vazia, Data(3), 0, 0), campos),
              (QStringList{u"0|1"_s, u"4|1"_s, u"5|1"_s, u"99|6"_s}));
    // The first argument is the client: the period covers the four orders, but just order 3
    // belongs to client 2.
    EXPECT_EQ(Linhas(TEstoqueExpedicao::Monitor(2, 0, 0, Data(-5), Data(5), 0, 0), campos),
              (QStringList{u"4|1"_s, u"99|0"_s}));
    EXPECT_EQ(Linhas(TEstoqueExpedicao::Monitor(0, 0, 0, Data(-1), Data(-1), 0, 0), campos),
              (QStringList{u"6|1"_s, u"99|0"_s}));
    EXPECT_EQ(Linhas(TEstoqueExpedicao::Monitor(0, 0, 0, vazia, vazia, 1, 5), campos),
              QStringList{u"99|0"_s});
    // Only the blank mask stands for today. Other text that is not a calendar date must raise an
    // exception, not quietly drop the limit.
    for (const QString& errada : {u"31/02/2026"_s, u"hoje"_s, u""_s})
        EXPECT_THROW(TEstoqueExpedicao::Monitor(0, 0, 0, errada, vazia, 0, 0), Exception)
            << errada.toStdString();

    EXPECT_EQ(
        Linhas(TEstoqueExpedicao::MonitorSaidas(0, 0, 0, vazia, vazia, 0, 0),
               {u"CdSaida"_s, u"nmSaidaTipo"_s, u"nmSaidaStatus"_s, u"NmCliente"_s, u"NmRota"_s}),
        (QStringList{u"1|Normal|Aberta|FARMACIA|SEM ROTA"_s, u"2|Normal|Finalizada|FARMACIA|SEM ROTA"_s}));
    // Both orders of today count although order 1 has no volume; the quantities come from volume
    // 20 alone.
    EXPECT_EQ(
        Linhas(TEstoqueExpedicao::MonitorClientes(0, 0, 0, vazia, vazia, 0, 0),
               {u"CdCliente"_s, u"TotPed"_s, u"QtSolicitada"_s, u"QtAtendida"_s, u"Corte"_s, u"Volumes"_s}),
        QStringList{u"1|2|10|6|4|1"_s});
    EXPECT_EQ(Linhas(TEstoqueExpedicao::MonitorProdutos(0, 0, 0, vazia, vazia, 0, 0),
                     {u"CdProduto"_s, u"NmEndereco"_s, u"Embalagem"_s, u"QtSolicitada"_s, u"QtAtendida"_s,
                      u"Corte"_s}),
              QStringList{u"100001|010100001|12|10|6|4"_s});
    const TDataPacket volumes = TEstoqueExpedicao::MonitorVolumes(0, 0, 0, vazia, vazia, 0, 0);
    ASSERT_EQ(volumes.RecordCount(), 1);
    EXPECT_EQ(volumes.AsString(0, u"NmVolumeStatus"_s), u"Carregado"_s);
    EXPECT_DOUBLE_EQ(volumes.AsFloat(0, u"PesoVlm"_s), 6.0);
    // EXPECT_DOUBLE_EQ tolerates rounding in the last bits, needed because 0.012 has no exact
    // binary form.
    EXPECT_DOUBLE_EQ(volumes.AsFloat(0, u"Volume"_s), 0.012);
    // SetUp puts none of the orders on a load, so this view is empty although the period has
    // orders.
    EXPECT_EQ(TEstoqueExpedicao::MonitorCargas(0, 0, 0, vazia, vazia, 0, 0).RecordCount(), 0);
}
} // namespace
