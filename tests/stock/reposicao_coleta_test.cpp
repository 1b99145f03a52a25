// Replenishment collection on both backends: the shared proposal of the day and its allocation
// earliest expiry first, the addresses to visit with typed filters, the copy to an order, the
// collector lock, the lot moved into transit, the end of a collection and the collectors' lists.
#include "apoio_reposicao.h"
#include "frame/uTHistorico.h"
#include "stock/uStatusReposicao.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTReposicao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TOperador = TFiltroReposicao::TOperador;

// Fixture of the collection tests. A test seeds products, lots, stock and outbound orders for
// today, lets Gerar fill TbReposicaoEndColeta and reads the table back through Proposta, so the
// expectations are on what was stored. Tests that start from an order use Ordem, which writes its
// header straight into the database.
class Coletas : public BancoReposicao
{
protected:
    QString DataHoje() const { return Hoje.toString(u"dd/MM/yyyy"_s); }
    // The final text also takes in the addresses that begin with it, so 0 to 9 covers the picking
    // addresses used here, which begin with 01 and 02.
    void Gerar() const { TReposicao().EnderecoColetaGerar(1, DataHoje(), u"0"_s, u"9"_s); }
    // The proposal: product|address|lot|QtSolicitada|QtLote|QtRepo|StatusColeta, in the order
    // the allocation walks it.
    QStringList Proposta() const
    {
        // This ORDER BY has to match the order of the allocation: product, expiry, entry date,
        // address. QtRepo is then handed out from the top row down, and a lot served out of turn
        // shows up as a wrong row.
        return P->Linhas(
            u"SELECT CdProduto, NmEndereco, CdLote, QtSolicitada, QtLote, QtRepo, StatusColeta "
            u"FROM TbReposicaoEndColeta ORDER BY CdProduto, DtVencimento, DtEntrada, NmEndereco"_s);
    }
    // An order of the collectors with one product line.
    int Ordem(int coleta = 1) const
    {
        // COALESCE gives code 1 on an empty table and later calls get the next code, so one test
        // can hold two orders.
        const int codigo = Inteiro(u"SELECT COALESCE(MAX(cdReposicao), 0) + 1 FROM tbReposicao"_s);
        // Just the header is written, in status 1 and type 1; a test that needs rows in
        // tbReposicaoProduto or TbReposicaoColeta inserts them itself. The argument goes to
        // TipoColeta, 1 unless the test asks for 0, a manual order.
        P->Executar(u"INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, "
                    u"TipoColeta, DtSaida) VALUES (:c, 1, 1, :d, :t, :s)"_s,
                    {codigo, QDateTime(Hoje, QTime(8, 0)), coleta, Hoje});
        return codigo;
    }
};

// 30 units needed from lots of 12 (expiring first), 12 and 50, and a fourth expiring last.
TEST_F(Coletas, TheAllocationTakesWholeLotsEarliestExpiryFirst)
{
    // The daily rules count what is left of a line after whole packings; a packing of 1000 keeps a
    // demand of 30 whole either way.
    Produto(100001, u"DIPIRONA"_s, Pick1, 1000);
    Lote(1, 100001, QDate(2027, 1, 1));
    Lote(2, 100001, QDate(2027, 6, 1));
    Lote(3, 100001, QDate(2028, 1, 1));
    Lote(4, 100001, QDate(2029, 1, 1));
    Estoque(Pal1, 1, 12);
    Estoque(Pal2, 2, 12);
    Estoque(Pal3, 3, 50);
    Estoque(Pal1, 4, 40);
    // The trailing 2 marks an outbound order that the daily product proposal leaves out (see
    // TheDayIsComparedByItsDate); the collection counts it, as the 30 in QtSolicitada shows.
    Saida(1, QDateTime(Hoje, QTime(10, 0)), {{100001, 30}}, 2);
    Gerar();
    // The need of 30 runs down the lots: 30 - 12 = 18, 18 - 12 = 6, then 6 of the 50, and nothing
    // is left for the fourth. QtSolicitada repeats the whole need on each row, and a lot that
    // gives nothing still gets its row, with QtRepo 0.
    EXPECT_EQ(Proposta(),
              (QStringList{u"100001|030101001|1|30|12|12|0"_s, u"100001|030101002|2|30|12|12|0"_s,
                           u"100001|030101003|3|30|50|6|0"_s, u"100001|030101001|4|30|40|0|0"_s}));
    // A second generation rebuilds the table whole.
    Gerar();
    // Four rows and not eight: the earlier proposal is replaced, not added to.
    EXPECT_EQ(Proposta().size(), 4);
}

// The lots share one expiry date, so the entry date decides, and after it the address; the lot
// number plays no part.
TEST_F(Coletas, TiesOnExpiryGoByEntryDateThenAddress)
{
    // With the parameter at 1 the stock of the waiting area joins the proposal beside the pallets.
    Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    Produto(100001, u"DIPIRONA"_s, Pick1, 1000);
    Lote(1, 100001, QDate(2027, 1, 1));
    Lote(2, 100001, QDate(2027, 1, 1));
    Estoque(Pal3, 1, 10, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    Estoque(Pal2, 2, 10, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    Estoque(Pal1, 2, 10, QDateTime(QDate(2025, 2, 1), QTime(8, 0)));
    Espera(1, 10);
    // The waiting stock gets the oldest entry date of the four, which must put it ahead of the
    // pallets. The UPDATE needs no WHERE because the table holds this single row.
    P->Executar(u"UPDATE tbEstoqueEspera SET dtEntrada = :d"_s, {QDateTime(QDate(2024, 12, 1), QTime(8, 0))});
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 25}});
    Gerar();
    // The 25 units go 10 to the waiting area (entered in December 2024), 10 to 030101002 and 5 to
    // 030101003, both entered on 1 January 2025 and split by address. 030101001 entered in
    // February and gets 0, though its address is the lowest.
    EXPECT_EQ(Proposta(),
              (QStringList{u"100001|99999999|1|25|10|10|0"_s, u"100001|030101002|2|25|10|10|0"_s,
                           u"100001|030101003|1|25|10|5|0"_s, u"100001|030101001|2|25|10|0|0"_s}));
    EXPECT_EQ(Inteiro(u"SELECT CdEndereco FROM TbReposicaoEndColeta WHERE NmEndereco = '99999999'"_s), W);
}

// Each product is left out for a reason of its own: 100001 has 40 units in picking against a
// demand of 30, while 100002 lacks its 30 units and has pallet stock, but its picking address lies
// outside the range.
TEST_F(Coletas, CoveredPickingOutOfRangeAndBadDatesProposeNothing)
{
    Produto(100001, u"A"_s, Pick1, 1000);
    Produto(100002, u"B"_s, Pick3, 1000);
    Lote(1, 100001);
    Lote(2, 100002);
    Estoque(Pick1, 1, 40);
    Estoque(Pal1, 1, 40);
    Estoque(Pal2, 2, 40);
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 30}, {100002, 30}});
    // The final text 01 takes the addresses beginning with 01; the picking address of 100002
    // begins with 02.
    TReposicao().EnderecoColetaGerar(1, DataHoje(), u"0"_s, u"01"_s);
    EXPECT_TRUE(Proposta().isEmpty());
    const TReposicao r;
    // A date that does not exist raises an error instead of giving an empty proposal, so a typing
    // mistake cannot pass for a day without demand.
    EXPECT_EQ(Erro([&] { r.EnderecoColetaGerar(1, u"99/99/2026"_s, u"0"_s, u"9"_s); }), u"Data inválida!"_s);
}

// EnderecoColeta adds up the proposal per pallet address. Product 100001 takes 5 from 030101001,
// and 100002 takes 20 from there and 10 from 030101002, which makes three stored rows but two
// addresses to visit.
TEST_F(Coletas, AddressesToVisitTakeTypedFiltersOnly)
{
    Produto(100001, u"A"_s, Pick1, 1000);
    Produto(100002, u"B"_s, Pick2, 1000);
    Lote(1, 100001);
    Lote(2, 100002);
    Estoque(Pal1, 1, 20);
    Estoque(Pal1, 2, 20);
    Estoque(Pal2, 2, 20);
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 5}, {100002, 30}});
    Gerar();
    const TReposicao r;
    // 030101001 sums both products, 5 + 20 = 25. The mask comes along in each row for the screen
    // to format the address.
    EXPECT_EQ(
        Linhas(r.EnderecoColeta(1, DataHoje(), {}, {}), {u"NmEndereco"_s, u"QtColeta"_s, u"MascaraPallet"_s}),
        (QStringList{u"030101001|25|99.99.99.999;0;_"_s, u"030101002|10|99.99.99.999;0;_"_s}));
    // The filter acts before the sum: with 100002 alone, 030101001 drops from 25 to its 20 units.
    EXPECT_EQ(Linhas(r.EnderecoColeta(1, DataHoje(), {}, {}, {{u"cdproduto"_s, TOperador::Igual, 100002}}),
                     {u"NmEndereco"_s, u"QtColeta"_s}),
              (QStringList{u"030101001|20"_s, u"030101002|10"_s}));
    EXPECT_EQ(
        Linhas(r.EnderecoColeta(1, DataHoje(), {}, {}, {{u"NmEndereco"_s, TOperador::Contem, u"1002"_s}}),
               {u"NmEndereco"_s}),
        QStringList{u"030101002"_s});
    // A column the list does not have, or a value that tries to be SQL, filters nothing away.
    EXPECT_EQ(Erro([&] {
                  // The column name is checked against the list's own columns and refused by name,
                  // so no text from a filter becomes part of the statement as a column.
                  r.EnderecoColeta(1, DataHoje(), {}, {}, {{u"1=1; DELETE"_s, TOperador::Igual, 1}});
              }),
              u"[TReposicao] "_s + TReposicao::MensagemColunaDesconhecida(u"1=1; DELETE"_s));
    // The value is compared as plain text, quotes included, and no address has that name, so the
    // list is empty rather than complete.
    EXPECT_TRUE(
        r.EnderecoColeta(1, DataHoje(), {}, {}, {{u"NmEndereco"_s, TOperador::Igual, u"' OR 1=1 --"_s}})
            .IsEmpty());
    // The three rows of the proposal are still there after the refused column and the odd value.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbReposicaoEndColeta"_s), 3);
}

// SalvarColetaProduto copies the rows with something to take from the day's proposal to an order
// and sets their StatusColeta to 1. That mark keeps a repeated call from copying them again.
TEST_F(Coletas, CopyingTakesTheRowsToTakeOnceAndMarksThem)
{
    Produto(100001, u"A"_s, Pick1, 1000);
    Lote(1, 100001, QDate(2027, 1, 1));
    Lote(2, 100001, QDate(2028, 1, 1));
    Estoque(Pal1, 1, 20);
    Estoque(Pal2, 2, 20);
    const int ordem = Ordem();
    // An empty proposal copies nothing and marks nothing.
    TReposicao::SalvarColetaProduto(ordem, DataHoje(), {}, {});
    // Neither stock nor an order alone makes a proposal; until Gerar has run there is nothing to
    // copy and the call returns without an error.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbReposicaoColeta"_s), 0);
    Saida(1, QDateTime(Hoje, QTime(0, 0)), {{100001, 15}});
    Gerar();
    TReposicao::SalvarColetaProduto(ordem, DataHoje(), {}, {});
    TReposicao::SalvarColetaProduto(ordem, DataHoje(), {}, {});
    // One row after two calls. Lot 2 is missing because the 15 units fit in lot 1 and its QtRepo
    // is 0; QtAtendida starts at 0.
    EXPECT_EQ(P->Linhas(u"SELECT cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, QtAtendida "
                        u"FROM TbReposicaoColeta"_s),
              QStringList{u"%1|%2|100001|1|20|15|0"_s.arg(ordem).arg(Pal1)});
    // Lot 1 now carries the mark in its last column, while lot 2, which was not copied, keeps 0.
    EXPECT_EQ(Proposta(),
              (QStringList{u"100001|030101001|1|15|20|15|1"_s, u"100001|030101002|2|15|20|0|0"_s}));
    // An unknown order is reported even though the proposal has no unmarked row left to copy for
    // it.
    EXPECT_EQ(Erro([&] { TReposicao::SalvarColetaProduto(999, DataHoje(), {}, {}); }),
              u"[TReposicao] Código da Reposição não encontrado!"_s);
    EXPECT_EQ(Erro([&] { TReposicao::SalvarColetaProduto(ordem, u"x"_s, {}, {}); }), u"Data inválida!"_s);
}

// The last argument of BlockReposicao chooses the action: 0 takes the lock for the user, product
// and address, 1 gives the user back.
TEST_F(Coletas, ThePartialLockReleasesOnlyTheUser)
{
    auto r = TReposicao::PegarReposicao(QString::number(Ordem()));
    r->BlockReposicao(3, 100001, Pal1, 0);
    EXPECT_EQ(P->Linhas(u"SELECT CdUsuario, CdProduto, CdEndereco FROM tbReposicao"_s),
              QStringList{u"3|100001|%1"_s.arg(Pal1)});
    // The release sets the user to 0 and ignores the other values: user 7, product 200002 and the
    // second pallet leave no trace, and the product and address of the first call stay.
    r->BlockReposicao(7, 200002, Pal2, 1);
    EXPECT_EQ(P->Linhas(u"SELECT CdUsuario, CdProduto, CdEndereco FROM tbReposicao"_s),
              QStringList{u"0|100001|%1"_s.arg(Pal1)});
}

// The path of a collected lot: it is added to the list given to the order, moved out of the pallet
// into transit, and then the collection is closed, with its notes in the history.
TEST_F(Coletas, ATakenLotGoesIntoTransitAndTheCollectionEnds)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001);
    Estoque(Pal1, 1, 20);
    auto r = TReposicao::PegarReposicao(QString::number(Ordem()));
    TListaLoteReposicao lista;
    auto lote =
        std::make_shared<TLoteReposicao>(100001, 1, 4, Pal1, u"030101001"_s, Pick1, u"010100001"_s, 1, 8);
    // The list has to be set before an item is saved; without it the call raises this error.
    EXPECT_EQ(Erro([&] { r->SalvarItemReposicaoColetor(lote); }),
              u"[TReposicao] A lista de lotes da Reposição não foi atribuída."_s);
    // The order works on the caller's list and not on a copy, as the size of lista shows after the
    // save, so the list must outlive its use by the order.
    r->setLstLoteReposicao(&lista);
    r->SalvarItemReposicaoColetor(lote);
    EXPECT_EQ(lista.Size(), 1);
    EXPECT_EQ(lista.Add(lote), 1);
    r->MovimentarColetaItem(*lote);
    // The destination text names the replenishment area as well as the picking address: the 8
    // units are on their way and not yet in picking.
    EXPECT_EQ(
        P->Linhas(u"SELECT cdMovimentacaoTipo, Origem, Destino, qtMovimentada FROM tbMovimentacao"_s),
        QStringList{u"2|Endereço nº: 03.01.01.001|Área Reposição FlowRack. Endereço nº: 01.01.00.001|8"_s});
    // The pallet held 20 units and 8 were taken, so 12 remain.
    EXPECT_EQ(Inteiro(u"SELECT qtLote FROM tbEstoqueProducao WHERE cdEndereco = :e"_s, {Pal1}), 12);
    THistorico h = HistoricoDeTeste(77);
    r->FinalizarColeta(h);
    EXPECT_EQ(Inteiro(u"SELECT cdReposicaoStatus FROM tbReposicao"_s), 3);
    // Closing with pending items is called on an order already in status 3 and still adds its note
    // after the first one.
    r->FinalizarColetaPendencia(h);
    EXPECT_EQ(P->NotasDe(77, r->Codigo()),
              (QStringList{u"Finalização de Coleta(%1) para Reposição de Picking"_s.arg(r->Codigo()),
                           u"Coleta Nr %1, concluída com pendências!!!"_s.arg(r->Codigo())}));
}

// Two orders with equal collection rows, one of the collectors and one manual. Only the collector
// order has a line in tbReposicaoProduto, with qtAtendida 0, while the collection rows say 12.
TEST_F(Coletas, ListsOfTheCollectors)
{
    Produto(100001, u"A"_s, Pick1, 6);
    Lote(1, 100001);
    const int coletor = Ordem(1);
    const int manual = Ordem(0);
    P->Executar(u"INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES "
                u"(:c, 100001, 30, 0)"_s,
                {coletor});
    for (const int ordem : {coletor, manual})
        P->Executar(
            u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
            u"QtAtendida) VALUES (:c, :e, 100001, 1, 40, 30, 12)"_s,
            {ordem, Pal2});
    EXPECT_EQ(
        Linhas(TReposicao::RelReposicaoColeta(coletor), {u"EndPallet"_s, u"Cdproduto"_s, u"EndPicking"_s,
                                                         u"NmLote"_s, u"EstLote"_s, u"QtSolicitada"_s}),
        QStringList{u"030101002|100001|010100001|L1|40|30"_s});
    // The manual order has a collection row too, yet the collectors' report gives nothing for it.
    EXPECT_TRUE(TReposicao::RelReposicaoColeta(manual).IsEmpty());
    // Argument 0 lists both orders, the manual one first; without a product line its Picking
    // column is empty.
    EXPECT_EQ(Linhas(TReposicao::ListarReposicao(0),
                     {u"cdReposicao"_s, u"Picking"_s, u"Pallet"_s, u"TipoColeta"_s}),
              (QStringList{u"%1||030101002|0"_s.arg(manual), u"%1|MEDICAMENTOS|030101002|1"_s.arg(coletor)}));
    EXPECT_TRUE(TReposicao::ListarReposicao(3).IsEmpty());
    // The 12 attended units come from the collection row, since the product line still says 0.
    EXPECT_EQ(
        Linhas(TReposicao::PegarReposicao(QString::number(coletor))->ListarItemReposicaoPalletColetor(),
               {u"cdProduto"_s, u"EnderecoDestino"_s, u"Embalagem"_s, u"QtSolicitada"_s, u"QtAtendida"_s}),
        QStringList{u"100001|010100001|6|30|12"_s});
    EXPECT_TRUE(TReposicao::ListarReposicaoItens(coletor).IsEmpty());
}

// Three collection rows cover the cases: 30 asked and 12 taken, 10 asked and none taken, 5 asked
// and 5 taken. The second has no row in tbReposicaoLote and therefore no user.
TEST_F(Coletas, TheAnalysisFiltersByAttendanceUserAndPeriod)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Produto(100002, u"B"_s, Pick2, 1);
    Lote(1, 100001);
    Lote(2, 100001);
    Lote(3, 100002);
    const int ordem = Ordem();
    // The values are matched to the placeholders in order, so the order code is passed once for
    // each row that needs it.
    P->Executar(u"INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES "
                u"(:c, 100001, 40, 12), (:c2, 100002, 5, 5)"_s,
                {ordem, ordem});
    P->Executar(u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
                u"QtAtendida) VALUES (:c, :e, 100001, 1, 50, 30, 12), (:c2, :w, 100001, 2, 10, 10, 0), "
                u"(:c3, :e3, 100002, 3, 9, 5, 5)"_s,
                {ordem, Pal2, ordem, W, ordem, Pal1});
    P->Executar(
        u"INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, "
        u"cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES (1, :c, 1, 4, :e, :d, 1, 12), "
        u"(2, :c2, 3, 4, :e2, :d2, 2, 5)"_s,
        {ordem, Pal2, Pick1, ordem, Pal1, Pick2});
    // The first three filters are 0 and the dates blank unless a test sets them, and such values
    // restrict nothing.
    const auto analise = [&](int tipo, int usuario = 0, const QString& inicio = {}, const QString& fim = {}) {
        return Linhas(TReposicao::RelReposicaoAnalise(0, 0, 0, inicio, fim, tipo, usuario),
                      {u"CdProduto"_s, u"NmPallet"_s, u"QtLoteSoli"_s, u"QtLoteRepo"_s, u"CdUsuario"_s});
    };
    const QString a1 = u"100001|030101002|30|12|1"_s;
    const QString a2 = u"100001|Área de Espera|10|0|"_s;
    const QString b = u"100002|030101001|5|5|2"_s;
    // Type 0 takes all three rows, 1 those attended in part or not at all, and 2 those attended in
    // full.
    EXPECT_EQ(analise(0), (QStringList{a1, a2, b}));
    EXPECT_EQ(analise(1), (QStringList{a1, a2}));
    EXPECT_EQ(analise(2), QStringList{b});
    EXPECT_TRUE(analise(3).isEmpty());
    EXPECT_EQ(analise(0, 2), QStringList{b});
    // Both ends of the period belong to it: one day from today to today finds the order stored at
    // 08:00.
    EXPECT_EQ(analise(0, 0, DataHoje(), DataHoje()).size(), 3);
    const QString ontem = Hoje.addDays(-1).toString(u"dd/MM/yyyy"_s);
    EXPECT_TRUE(analise(0, 0, ontem, ontem).isEmpty());
    // A date mask left unfilled counts as no date, unlike 40/40/2026, which is refused.
    EXPECT_EQ(analise(0, 0, u"  /  /    "_s, u"  /  /    "_s).size(), 3);
    EXPECT_EQ(Erro([&] { analise(0, 0, u"40/40/2026"_s); }), u"Data inválida!"_s);
    EXPECT_EQ(
        Linhas(TReposicao::RelReposicaoAnalise(ordem, 1, 100002, {}, {}, 0, 0), {u"Status"_s, u"NmUsuario"_s})
            .size(),
        1);
}

// RelTransfPicking reads the reservations in transit and RelRepoMovimentacao the movements already
// made; both take the same kind of typed filters.
TEST_F(Coletas, TransfersAndMovementsToPickingTakeTypedFilters)
{
    Produto(100001, u"A"_s, Pick1, 1);
    Lote(1, 100001, QDate(2027, 1, 1));
    Lote(2, 100001, QDate(2028, 1, 1));
    // The third reservation has another stock type and reason and must stay out of the list. The
    // one without an address stands for stock from the waiting area.
    P->Executar(
        u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, "
        u"cdRegistro) VALUES (7, :e, 1, 10, 2, 0), (7, NULL, 2, 5, 2, 0), (4, :e2, 1, 3, 1, 99)"_s,
        {Pal1, Pal1});
    EXPECT_EQ(
        Linhas(TReposicao::RelTransfPicking(), {u"Cdproduto"_s, u"NmLote"_s, u"NmPallet"_s, u"QtReservada"_s,
                                                u"nmEnderecoSetor"_s, u"NmPicking"_s}),
        (QStringList{u"100001|L1|030101001|10|PICKING MEDICAMENTOS|010100001"_s,
                     u"100001|L2|Área de Espera|5|PICKING MEDICAMENTOS|010100001"_s}));
    // The filter sees the name the list shows, as the address behind it is NULL, and ignores case:
    // espera finds Área de Espera.
    EXPECT_EQ(Linhas(TReposicao::RelTransfPicking({{u"NmPallet"_s, TOperador::Contem, u"espera"_s}}),
                     {u"NmLote"_s}),
              QStringList{u"L2"_s});
    EXPECT_EQ(Erro([] {
                  TReposicao::RelTransfPicking({{u"cdReserva"_s, TOperador::Igual, 1}});
              }),
              u"[TReposicao] "_s + TReposicao::MensagemColunaDesconhecida(u"cdReserva"_s));

    // A movement keeps its order as a negative number in flgIntegracao, so order 5 is stored as
    // -5.
    const auto movimento = [&](const QDateTime& quando, const QString& origem, int ordem, int quantidade) {
        P->Executar(
            u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, "
            u"Origem, Destino, qtMovimentada, cdMovimentacaoTipo, flgIntegracao) VALUES (1, 1, :o, :d, :q, "
            u":t, 'Picking', :m, 2, :f)"_s,
            {Pal1, Pick1, quando, origem, quantidade, -ordem});
    };
    movimento(QDateTime(Hoje.addDays(-1), QTime(10, 0)), u"Reposição: Movimentação para Picking"_s, 5, 7);
    movimento(QDateTime(Hoje, QTime(23, 0)), u"Coletor - Reposição: Movimentação para Picking"_s, 6, 9);
    // Same day, order and addresses as a listed movement, but its Origem lacks the replenishment
    // text, so the list leaves it out.
    movimento(QDateTime(Hoje, QTime(11, 0)), u"Área de Espera"_s, 6, 11);
    const auto lista = [&](const QString& inicio, const QString& fim, int ordem,
                           const TFiltrosReposicao& f = {}) {
        return Linhas(TReposicao::RelRepoMovimentacao(inicio, fim, ordem, 0, 0, f),
                      {u"QtReservada"_s, u"flgIntegracao"_s, u"NmPallet"_s, u"NmPicking"_s, u"CdRegistro"_s});
    };
    EXPECT_EQ(lista({}, {}, 0),
              (QStringList{u"7|-5|030101001|010100001|0"_s, u"9|-6|030101001|010100001|0"_s}));
    EXPECT_EQ(lista(u"  /  /    "_s, u"  /  /    "_s, 0).size(), 2);
    // The movement of 23:00 belongs to today, so the final date reaches past midnight of its own
    // day.
    EXPECT_EQ(lista(DataHoje(), DataHoje(), 0), QStringList{u"9|-6|030101001|010100001|0"_s});
    EXPECT_EQ(lista({}, {}, 5), QStringList{u"7|-5|030101001|010100001|0"_s});
    EXPECT_EQ(lista({}, {}, 0, {{u"QtReservada"_s, TOperador::Maior, 8}}).size(), 1);
    EXPECT_EQ(Erro([&] { lista(u"x"_s, {}, 0); }), u"Data inválida!"_s);
}

// One pallet lot and one waiting-area lot, both partly reserved, show when reservations are
// deducted from the stock and when they are not.
TEST_F(Coletas, LotsToTakeAndStockInTransit)
{
    Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    Produto(100001, u"A"_s, Pick1, 6);
    Lote(1, 100001, QDate(2027, 1, 1));
    Lote(2, 100001, QDate(2028, 1, 1));
    Estoque(Pal1, 1, 20);
    Espera(2, 8);
    const int coletor = Ordem(1);
    P->Executar(u"INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) VALUES "
                u"(:c, 100001, 30, 0)"_s,
                {coletor});
    P->Executar(u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
                u"QtAtendida) VALUES (:c, :e, 100001, 1, 20, 20, 0), (:c2, :w, 100001, 2, 8, 8, 0)"_s,
                {coletor, Pal1, coletor, W});
    // Lot 2 has reservations of 3 and -1: they net to 2 where they are summed, but are two rows
    // where they are listed.
    P->Executar(
        u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, "
        u"cdRegistro) VALUES (7, :e, 1, 5, 2, 0), (7, NULL, 2, 3, 2, 0), (7, NULL, 2, -1, 2, 0)"_s,
        {Pal1});
    auto r = TReposicao::PegarReposicao(QString::number(coletor));
    // With true the reservations are deducted: 20 - 5 = 15 and 8 - (3 - 1) = 6. Ordem puts pallets
    // (1) before the waiting area (2).
    EXPECT_EQ(Linhas(r->ListarRelPallet(true), {u"CdLote"_s, u"qtSolicitada"_s, u"QtLote"_s,
                                                u"EnderecoOrigem"_s, u"Ordem"_s, u"EnderecoDestino"_s}),
              (QStringList{u"1|20|15|030101001|1|010100001"_s, u"2|8|6|Área de Espera|2|010100001"_s}));
    // With false the stock is given whole, 20 and 8.
    EXPECT_EQ(Linhas(r->ListarRelPallet(false), {u"nmLote"_s, u"qtLote"_s, u"EnderecoOrigem"_s, u"Ordem"_s}),
              (QStringList{u"L1|20|030101001|1"_s, u"L2|8|Área de Espera|2"_s}));
    Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    // The parameter is read on the call itself: the same object drops the waiting-area row once it
    // is 0.
    EXPECT_EQ(r->ListarRelPallet(false).RecordCount(), 1);
    EXPECT_EQ(Linhas(TReposicao::ReposicaoItensColetor(), {u"CdLote"_s, u"NmEnderecoOrigem"_s, u"Saldo"_s}),
              (QStringList{u"1|030101001|5"_s, u"2|Área de Espera|3"_s, u"2|Área de Espera|-1"_s}));
    // By destination the negative reservation is left out, not netted: lot 2 shows 3, not 2.
    EXPECT_EQ(
        Linhas(TReposicao::ReposicaoLoteEndeColetor(), {u"CdLote"_s, u"NmEnderecoDestino"_s, u"Saldo"_s}),
        (QStringList{u"1|010100001|5"_s, u"2|010100001|3"_s}));
}
} // namespace
