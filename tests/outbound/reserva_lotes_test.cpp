// The volume's processing road on both backends: creating volumes and their product and lot
// rows, the lot reservation (ordering, whole packages, the two separation kinds, the waiting
// area, blocking reservations, the refusals and its all-or-nothing proof) and the start of the
// separation with its status guard.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"
#include "masterdata/uStatusSaida.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Raised when not one product of the volume finds usable stock. A volume that is covered in part
// is accepted, as the cases with 7 of 30 units and with an unstocked second product show.
const QString SemEstoque =
    u"Operação inválida!\r\nNão existe estoque disponível para nenhum dos itens deste Volume(100)."_s;
// The refusal for a product without picking address when the separation type is not Pallet. Both
// texts carry volume code 100, so they fit only the volume created in SetUp.
const QString SemEndereco =
    u"Operação inválida!\r\nEste Volume(100) possui Produtos sem cadastro de Endereço.\r\n"
    u"Cadastre os endereços dos produtos antes de Inicializar a Separação."_s;

// Base for the tests of this road: one order with one printed volume, plus readers that turn the
// lot and reservation rows into short strings which can be compared as lists.
class Reserva : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        // A second pallet address; order 1 of client 15 with volume 100 (number 1) printed.
        C = S->EnderecoNoNivel(u"010103001"_s, 2, u"03"_s);
        S->Saida(1, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
        // Printed is the status from which a start is accepted without the collector, so the tests
        // of the start need no further preparation.
        S->Volume(100, 1, 1, CodigoDe(StatusVolume::Impresso));
    }

    // Address codes as the cases write them: A picking, B and C pallets, 0 none.
    QString Nome(const QVariant& endereco) const
    {
        // A null address and a stored 0 both read as "0", so the expected strings need not know
        // which of the two a table holds.
        const int e = endereco.isNull() ? 0 : endereco.toInt();
        // An address other than the three known ones shows up as its plain number, which makes a
        // wrong placement readable in the failure message.
        return e == A ? u"A"_s : e == B ? u"B"_s : e == C ? u"C"_s : QString::number(e);
    }
    // "lot|kind|address|requested|attended" of the volume's lot rows.
    QStringList Lotes(qint64 volume = 100)
    {
        // Sorted by lot, kind and address, so the lists compare equal whatever the order of
        // insertion. For the same reason they do not reveal in which order the stock was taken;
        // that must be read from the quantities.
        TQuery q(Conexao(),
                 u"SELECT cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida "
                 u"FROM tbSaidaVolumeLote WHERE cdVolume = :v ORDER BY cdLote, cdEstoqueTipo, cdEndereco"_s);
        q.SetParams({volume});
        QStringList linhas;
        for (q.Open(); !q.Eof(); q.Next())
            linhas << u"%1|%2|%3|%4|%5"_s.arg(q.Field(0).toInt())
                          .arg(q.Field(1).toInt())
                          .arg(Nome(q.Field(2)))
                          .arg(q.Field(3).toInt())
                          .arg(q.Field(4).toInt());
        return linhas;
    }
    // "lot|kind|address|quantity" of the volume's outbound reservations.
    QStringList Reservas(qint64 volume = 100)
    {
        // Restricted to the outbound reason and to this volume's code, so reservations entered for
        // 999 act on the stock but do not appear here.
        TQuery q(
            Conexao(),
            u"SELECT cdLote, cdEstoqueTipo, cdEndereco, qtReservada FROM tbEstoqueReserva "
            u"WHERE cdReservaMotivo = %1 AND cdRegistro = :v ORDER BY cdLote, cdEstoqueTipo, cdEndereco"_s
                .arg(CodigoDe(MotivoReserva::VolumeSaida)));
        q.SetParams({volume});
        QStringList linhas;
        for (q.Open(); !q.Eof(); q.Next())
            linhas << u"%1|%2|%3|%4"_s.arg(q.Field(0).toInt())
                          .arg(q.Field(1).toInt())
                          .arg(Nome(q.Field(2)))
                          .arg(q.Field(3).toInt());
        return linhas;
    }
    void ReservarVolume(qint64 volume = 100) const
    {
        // Loads the volume again on each call, so a second run works from what the database holds
        // and not from an object kept from the first.
        TSaidaVolume::PegarVolume(QString::number(volume))->ReservarLotes();
    }

    // Filled in SetUp, once the address has been created.
    int C = 0;
    const QDateTime Dia1{QDate(2025, 1, 1), QTime(8, 0)};
    const QDateTime Dia2{QDate(2025, 1, 2), QTime(8, 0)};
};

// One case of the reservation walk: parameters, stock rows, other reservations, the volume's
// product rows, and the lot rows expected (or the refusal).
struct Estoque
{
    // A letter and not an address code, because the table of cases is built before any fixture
    // exists, while the real codes are known only when a test runs.
    char endereco; // 'A', 'B', 'C' or 'W' (waiting area)
    int lote;
    int quantidade;
    QDateTime entrada;
};
struct LinhaVolume
{
    qint64 produto;
    int solicitada;
    // Units per package. Stock is taken in whole packages from each row: 25 units in packages of
    // 12 become 24, and the last unit stays unplaced.
    int embalagem;
};
struct CasoReserva
{
    const char* nome;
    QString tipoSeparacao;
    bool areaEspera;
    std::vector<Estoque> estoque;
    std::vector<LinhaVolume> linhas;
    // Rows in the format and order of Lotes(), sorted by lot first. Several rows of one lot must
    // be written by kind and then address, or the comparison fails.
    QStringList esperado;
    // Empty when the reservation must succeed. With a refusal, esperado is empty too, so the case
    // also proves that no rows were left.
    QString erro;
};

const QDateTime Jan1{QDate(2025, 1, 1), QTime(8, 0)};
const QDateTime Jan2{QDate(2025, 1, 2), QTime(7, 0)};
// Same day as Jan2 but ten hours later. The tie case puts this one at B, entered first, and the
// 07:00 row at C; taking from C shows that the hour counts, not just the date or the sequence of
// insertion.
const QDateTime Jan2Tarde{QDate(2025, 1, 2), QTime(17, 0)};

// Lots 11 (expiry 2026-01-01) and 12 (2026-06-01) of product 1 (picking A), lot 21 of product
// 2 (no picking address).
// clang-format off
const std::vector<CasoReserva> casosReserva{
    {"25 of package 12 over 30 and 30: one line of 24 from the first row", u"Picking"_s, false,
     {{'A', 11, 30, Jan1}, {'A', 12, 30, Jan1}}, {{1, 25, 12}}, {u"11|4|A|24|24"_s}, {}},
    {"10 of package 1 over 4 and 10: lines of 4 and 6", u"Picking"_s, false,
     {{'A', 11, 4, Jan1}, {'A', 12, 10, Jan1}}, {{1, 10, 1}}, {u"11|4|A|4|4"_s, u"12|4|A|6|6"_s}, {}},
    {"a package of 0 is read as 1", u"Picking"_s, false,
     {{'A', 11, 4, Jan1}, {'A', 12, 10, Jan1}}, {{1, 10, 0}}, {u"11|4|A|4|4"_s, u"12|4|A|6|6"_s}, {}},
    {"a row below one package is never used", u"Picking"_s, false,
     {{'A', 11, 11, Jan1}, {'B', 12, 30, Jan1}}, {{1, 24, 12}}, {u"12|4|A|24|24"_s}, {}},
    {"rows all below one package: no stock", u"Picking"_s, false,
     {{'A', 11, 11, Jan1}, {'B', 12, 5, Jan1}}, {{1, 24, 12}}, {}, SemEstoque},
    {"outside Pallet the line is kind 4 at the picking address", u"Picking"_s, true,
     {{'B', 11, 5, Jan1}, {'W', 12, 5, Jan1}}, {{1, 10, 1}}, {u"11|4|A|5|5"_s, u"12|4|A|5|5"_s}, {}},
    {"Pallet keeps the row's own kind and address", u"Pallet"_s, true,
     {{'B', 11, 5, Jan1}, {'W', 12, 5, Jan1}}, {{1, 10, 1}}, {u"11|4|B|5|5"_s, u"12|1|0|5|5"_s}, {}},
    {"picking first whatever its expiry, then the earliest expiry", u"Pallet"_s, true,
     {{'W', 11, 10, Jan1}, {'B', 12, 10, Jan1}, {'B', 11, 10, Jan2}, {'A', 12, 10, Jan2}}, {{1, 15, 1}},
     {u"11|4|B|5|5"_s, u"12|4|A|10|10"_s}, {}},
    {"the waiting area after every address, whatever its expiry", u"Pallet"_s, true,
     {{'W', 11, 10, Jan1}, {'B', 12, 10, Jan1}, {'B', 11, 10, Jan2}, {'A', 12, 10, Jan2}}, {{1, 35, 1}},
     {u"11|1|0|5|5"_s, u"11|4|B|10|10"_s, u"12|4|A|10|10"_s, u"12|4|B|10|10"_s}, {}},
    {"earliest entry first for the same expiry", u"Pallet"_s, false,
     {{'B', 11, 10, Jan2Tarde}, {'C', 11, 10, Jan2}}, {{1, 5, 1}}, {u"11|4|C|5|5"_s}, {}},
    {"the waiting area is ignored when the parameter is off", u"Pallet"_s, false,
     {{'W', 11, 50, Jan1}}, {{1, 10, 1}}, {}, SemEstoque},
    {"units no row covers stay unplaced", u"Picking"_s, false,
     {{'A', 11, 7, Jan1}}, {{1, 30, 1}}, {u"11|4|A|7|7"_s}, {}},
    {"a product without picking address outside Pallet is refused", u"Picking"_s, false,
     {{'B', 21, 30, Jan1}}, {{2, 6, 6}}, {}, SemEndereco},
    {"a product without picking address under Pallet is reserved where it lies", u"Pallet"_s, false,
     {{'B', 21, 30, Jan1}}, {{2, 6, 6}}, {u"21|4|B|6|6"_s}, {}},
    {"a product without stock does not stop the others", u"Picking"_s, false,
     {{'A', 11, 30, Jan1}}, {{1, 12, 12}, {2, 6, 6}}, {u"11|4|A|12|12"_s}, {}},
};
// clang-format on

class ReservaCasos : public Reserva, public ::testing::WithParamInterface<CasoReserva>
{
};
} // namespace

// Stock is walked as picking address first, then the other addresses by expiry, then the waiting
// area. For 35 units: 10 of lot 12 at A, 10 of lot 11 at B, 10 of lot 12 at B, and the last 5 of
// lot 11 from the waiting area, although that lot expires first.
TEST_P(ReservaCasos, Walk)
{
    const CasoReserva& c = GetParam();
    // Both parameters are written in each case, so none depends on a default or on the case before
    // it.
    S->Parametro(u"saiTipoSeparacao"_s, c.tipoSeparacao);
    S->Parametro(u"saiBuscarAreaEspera"_s, c.areaEspera ? u"1"_s : u"0"_s);
    for (const Estoque& e : c.estoque) {
        // Waiting stock has no address to pass, hence the separate helper.
        if (e.endereco == 'W')
            S->Espera(e.lote, e.quantidade, e.entrada);
        else
            S->NoEndereco(e.endereco == 'A' ? A : e.endereco == 'B' ? B : C, e.lote, e.quantidade, e.entrada);
    }
    for (const LinhaVolume& l : c.linhas)
        S->VolumeProduto(100, l.produto, l.solicitada, 0, l.embalagem);
    // The error is compared in the successful cases as well, where it must be empty; an unexpected
    // refusal then shows its message and not just missing rows.
    EXPECT_EQ(Erro([this] { ReservarVolume(); }), c.erro);
    EXPECT_EQ(Lotes(), c.esperado);
    // The reservations follow the lot rows (kind, address and requested units).
    QStringList reservas;
    // Cuts the attended quantity off: "12|4|A|24|24" becomes "12|4|A|24", the form in which
    // Reservas() gives its rows.
    for (const QString& l : c.esperado)
        reservas << l.section(u'|', 0, 3);
    EXPECT_EQ(Reservas(), reservas);
    // The product rows keep their requested units.
    EXPECT_EQ(S->Valor(u"SELECT SUM(qtSolicitada) FROM tbSaidaVolumeProduto WHERE cdVolume = 100"_s).toInt(),
              [&] {
                  // The sum runs over all lines, with or without stock. With 12 units of product 1
                  // and 6 of the unstocked product 2 it must still be 18, so a shortage never
                  // rewrites what was ordered.
                  int t = 0;
                  for (const LinhaVolume& l : c.linhas)
                      t += l.solicitada;
                  return t;
              }());
}

// Test names may hold just letters, digits and underscores, so the sentences of the table cannot
// serve. A case is named by its position, caso0 being the first, and inserting one in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Casos, ReservaCasos, ::testing::ValuesIn(casosReserva),
                         [](const ::testing::TestParamInfo<CasoReserva>& info) {
                             return "caso" + std::to_string(info.index);
                         });

// Free stock is the quantity less the blocking reservations with the same lot, kind and address.
// All three must match, and the two runs differ in whether the reason blocks.
TEST_F(Reserva, BlockingReservationsOfTheSameLotKindAndAddressCountAgainstTheStock)
{
    // Lot 11 holds 30 at A; another volume holds 20 of it there (a blocking reason), so its
    // 10 free units are below one package and lot 12 serves the volume.
    S->NoEndereco(A, 11, 30, Dia1);
    S->NoEndereco(A, 12, 30, Dia1);
    S->VolumeProduto(100, 1, 24, 0, 12);
    // No volume 999 is created here: a reservation counts by its reason, lot, kind and address,
    // without its holder having to exist.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), A, 11, 20, CodigoDe(MotivoReserva::VolumeSaida), 999);
    // Reservations at another address or another kind do not count here.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), B, 12, 25, CodigoDe(MotivoReserva::VolumeSaida), 999);
    // If either of these two rows were charged to lot 12 at A, 5 of its 30 units would remain,
    // less than one package, and the volume would be refused.
    S->Reserva(CodigoDe(TipoEstoque::Espera), 0, 12, 25, CodigoDe(MotivoReserva::VolumeSaida), 999);
    ReservarVolume();
    EXPECT_EQ(Lotes(), QStringList{u"12|4|A|24|24"_s});

    // A reason that does not block leaves the stock free.
    S->Executar(u"UPDATE tbEstoqueReservaMotivo SET BloqueiaEstoque = 0 WHERE cdReservaMotivo = %1"_s.arg(
        CodigoDe(MotivoReserva::TransferenciaPicking)));
    // Moves all three foreign reservations to the reason that no longer blocks, which frees the 20
    // units of lot 11.
    S->Executar(
        u"UPDATE tbEstoqueReserva SET cdReservaMotivo = %1, cdRegistro = 0 WHERE cdRegistro = 999"_s.arg(
            CodigoDe(MotivoReserva::TransferenciaPicking)));
    ReservarVolume();
    // Lot 11 is free again with 30 units and expires before lot 12, so it serves the whole 24. The
    // row of lot 12 from the first run is gone, not kept beside the new one.
    EXPECT_EQ(Lotes(), QStringList{u"11|4|A|24|24"_s});
    EXPECT_EQ(Reservas(), QStringList{u"11|4|A|24"_s});
}

// Lot 11 has 10 units less 5 reserved, so it gives 5 and lot 12 the other 3. Without counting the
// foreign reservation, lot 11 would cover all 8 alone.
TEST_F(Reserva, WaitingAreaReservationsCountWhenTheParameterIsOn)
{
    S->Parametro(u"saiTipoSeparacao"_s, u"Pallet"_s);
    S->Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    S->Espera(11, 10, Dia1);
    S->Espera(12, 10, Dia1);
    S->VolumeProduto(100, 1, 8, 0, 1);
    S->Reserva(CodigoDe(TipoEstoque::Espera), 0, 11, 5, CodigoDe(MotivoReserva::VolumeSaida), 999);
    ReservarVolume();
    EXPECT_EQ(Lotes(), (QStringList{u"11|1|0|5|5"_s, u"12|1|0|3|3"_s}));
    EXPECT_EQ(Reservas(), (QStringList{u"11|1|0|5"_s, u"12|1|0|3"_s}));
}

// The free stock is computed while the volume's earlier reservations still exist; they are
// replaced afterwards. Deleting them first would let the second run succeed on lot 11 again and
// break the refusal expected here.
TEST_F(Reserva, RunningAgainCountsTheVolumesOwnReservationsUntilTheyAreReplaced)
{
    S->NoEndereco(A, 11, 30, Dia1);
    S->VolumeProduto(100, 1, 24, 0, 12);
    ReservarVolume();
    EXPECT_EQ(Lotes(), QStringList{u"11|4|A|24|24"_s});
    // Its own 24 reserved leave 6 of lot 11: below one package, and nothing else: refused,
    // and what the first run left stays.
    EXPECT_EQ(Erro([this] { ReservarVolume(); }), SemEstoque);
    EXPECT_EQ(Lotes(), QStringList{u"11|4|A|24|24"_s});
    EXPECT_EQ(Reservas(), QStringList{u"11|4|A|24"_s});
    // With lot 12 at A the run moves to it, and the reservation follows.
    S->NoEndereco(A, 12, 30, Dia2);
    ReservarVolume();
    // The second lot replaces the first completely. The list would hold two rows, 48 units for 24
    // requested, if the old rows were not removed.
    EXPECT_EQ(Lotes(), QStringList{u"12|4|A|24|24"_s});
    EXPECT_EQ(Reservas(), QStringList{u"12|4|A|24"_s});
}

// The data makes one run touch everything: product 1 takes 4 at A and 16 at B, product 2 two
// packages of 6 from the waiting area, and older rows have to be deleted. A failure at any step
// must leave none of it half done.
TEST_F(Reserva, ReservationIsAllOrNothing)
{
    S->Parametro(u"saiTipoSeparacao"_s, u"Pallet"_s);
    S->Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    S->NoEndereco(A, 11, 4, Dia1);
    S->NoEndereco(B, 12, 30, Dia1);
    S->Espera(21, 12, Dia1);
    S->VolumeProduto(100, 1, 20, 0, 1);
    S->VolumeProduto(100, 2, 12, 0, 6);
    // An earlier run's row and reservation, replaced by this one.
    S->VolumeLote(100, 11, CodigoDe(TipoEstoque::Endereco), A, 9, 9);
    // Belongs to volume 100 itself, so the run must remove it. It names lot 12 at A, while the
    // stock of lot 12 lies at B, so it takes nothing from the quantities expected below.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), A, 12, 9, CodigoDe(MotivoReserva::VolumeSaida), 100);
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // The volume is loaded inside the lambda, so each attempt starts from the stored state and
        // not from an object that an earlier failed attempt had already used.
        const int comandos =
            ProvarTudoOuNada(Conexao(), tipo, [] { TSaidaVolume::PegarVolume(u"100"_s)->ReservarLotes(); });
        // A lower bound on the commands executed: a proof over fewer steps would say little about
        // the transaction. It is not an exact count, so added commands do not break it.
        EXPECT_GE(comandos, 6);
        EXPECT_EQ(Lotes(), (QStringList{u"11|4|A|4|4"_s, u"12|4|B|16|16"_s, u"21|1|0|12|12"_s}));
        // Back to the state before, for the second kind of failure.
        S->Executar(u"DELETE FROM tbSaidaVolumeLote"_s);
        // Needed for the second pass: left in place, the 4 units at A and 16 at B would count as
        // reserved and only 14 units of product 1 would be found.
        S->Executar(u"DELETE FROM tbEstoqueReserva"_s);
        S->VolumeLote(100, 11, CodigoDe(TipoEstoque::Endereco), A, 9, 9);
        S->Reserva(CodigoDe(TipoEstoque::Endereco), A, 12, 9, CodigoDe(MotivoReserva::VolumeSaida), 100);
    }
}

TEST_F(Reserva, AFailedDeleteOfTheOldRowsIsReportedAsSuch)
{
    S->NoEndereco(A, 11, 30, Dia1);
    S->VolumeProduto(100, 1, 12, 0, 12);
    // Loaded before the failure is armed, so the query that reads the volume is not among the
    // commands counted up to the failure.
    const auto volume = TSaidaVolume::PegarVolume(u"100"_s);
    // The delete follows the begin of the transaction and the holds of the volume and its lots.
    TFalhaInjetada::Armar(4);
    // The failure is placed by position. A command added or removed ahead of the delete moves it
    // to another step, and the message expected below would no longer be the right one.
    const QString erro = Erro([&] { volume->ReservarLotes(); });
    // Disarmed before the checks, which send commands over the same connection.
    TFalhaInjetada::Desarmar();
    EXPECT_EQ(erro, u"Erro ao atualizar Lotes conforme conferência!!!"_s);
    EXPECT_TRUE(Lotes().isEmpty());
    // The refusal must also close the transaction, otherwise later work on this connection would
    // run inside it.
    EXPECT_FALSE(Conexao().InTransaction());
}

// Two counters are at work: the code continues from the highest in the whole table, the number
// from the highest within the order. With codes 57 and 100 present, the first new volume is 101.
TEST_F(Reserva, CreatedVolumesAreNumberedOverTheTableAndWithinTheOrder)
{
    S->Saida(2, 16, Dia1);
    // Number 7 with no volumes 1 to 6 before it tells a highest number from a count: the next
    // volume of order 2 must be 8, where counting would give 2.
    S->Volume(57, 2, 7, CodigoDe(StatusVolume::Separado));
    S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 27000, 300);
    const auto v1 = TSaidaVolume::CriarVolume(1, 0);
    EXPECT_EQ(v1->Codigo(), 101);
    EXPECT_EQ(v1->Numero(), 2);
    EXPECT_EQ(v1->CodigoStatus(), CodigoDe(StatusVolume::Processado));
    EXPECT_EQ(v1->CodigoSaida(), 1);
    // Created with box type 0, the volume counts as a closed box and has no box code.
    EXPECT_TRUE(v1->CaixaFechada());
    EXPECT_EQ(v1->CodigoCaixa(), 0);
    const auto v2 = TSaidaVolume::CriarVolume(2, 1);
    EXPECT_EQ(v2->Codigo(), 102);
    EXPECT_EQ(v2->Numero(), 8);
    EXPECT_EQ(v2->CodigoTipoCaixa(), 1);
    S->Saida(3, 16, Dia1);
    const auto v3 = TSaidaVolume::CriarVolume(3, 0);
    EXPECT_EQ(v3->Codigo(), 103);
    // An order without volumes starts at 1, so the missing maximum has to be treated as 0.
    EXPECT_EQ(v3->Numero(), 1);
    EXPECT_EQ(S->StatusDoVolume(103), CodigoDe(StatusVolume::Processado));
    // An order that does not exist leaves nothing behind.
    EXPECT_EQ(Erro([] { TSaidaVolume::CriarVolume(999, 0); }),
              u"Operação inválida!\r\nA Saída(999) ou o Tipo de Caixa(0) não existe."_s);
    EXPECT_EQ(Erro([] { TSaidaVolume::CriarVolume(1, 77); }),
              u"Operação inválida!\r\nA Saída(1) ou o Tipo de Caixa(77) não existe."_s);
    // Volumes 57, 100, 101, 102 and 103: neither of the two refused creations left a row.
    EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolume"_s).toInt(), 5);
    // The creation is all-or-nothing.
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        ProvarTudoOuNada(Conexao(), tipo, [] { TSaidaVolume::CriarVolume(1, 0); });
        // Removes the volume created by the pass, so that the second kind of failure starts from
        // the same five rows.
        S->Executar(u"DELETE FROM tbSaidaVolume WHERE cdVolume > 103"_s);
    }
}

// Inserting a product or lot that the volume already has adds to its row. A product is matched by
// its code, a lot by lot, kind and address together.
TEST_F(Reserva, ProductAndLotRowsAddUp)
{
    auto volume = TSaidaVolume::PegarVolume(u"100"_s);
    volume->InserirProduto(1, 12, 12);
    // Adds 6 to the 12 already there, in both requested and attended units, giving 18. The package
    // of the first insertion stays: the result is 12, not 99.
    volume->InserirProduto(1, 6, 99);
    volume->InserirProduto(2, 6, 6);
    TQuery q(Conexao(), u"SELECT cdProduto, qtSolicitada, qtAtendida, qtEmbalagem FROM tbSaidaVolumeProduto "
                        u"WHERE cdVolume = 100 ORDER BY cdProduto"_s);
    QStringList produtos;
    for (q.Open(); !q.Eof(); q.Next())
        produtos << u"%1|%2|%3|%4"_s.arg(q.Field(0).toInt())
                        .arg(q.Field(1).toInt())
                        .arg(q.Field(2).toInt())
                        .arg(q.Field(3).toInt());
    q.Close();
    EXPECT_EQ(produtos, (QStringList{u"1|18|18|12"_s, u"2|6|6|6"_s}));

    // Address 0 is the row without address, and it matches itself.
    volume->InserirLote(11, 1, 0, 5);
    // Must find the row written just before and bring it to 8. The address is stored as null, and
    // in SQL a null never equals a null, so a plain comparison would add a second row.
    volume->InserirLote(11, 1, 0, 3);
    volume->InserirLote(11, 4, B, 4);
    volume->InserirLote(11, 4, C, 2);
    // Back to address B after a row for C: 4 and 1 make 5 there while C keeps its 2, so the
    // address is part of the match and the last row written is not simply reused.
    volume->InserirLote(11, 4, B, 1);
    EXPECT_EQ(Lotes(), (QStringList{u"11|1|0|8|8"_s, u"11|4|B|5|5"_s, u"11|4|C|2|2"_s}));
    // Confirms what Lotes() cannot show, since it prints null and 0 alike: address 0 is stored as
    // null, and in one row.
    EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeLote WHERE cdEndereco IS NULL"_s).toInt(), 1);
}

// Covers the guard over the statuses listed, with no reservation involved. The collector flag
// opens one more door, status 1; at 5 and 8 the refusal is the same with it set.
TEST_F(Reserva, StartingTheSeparationFollowsTheStatusGuard)
{
    struct Caso
    {
        int status;
        bool coletor;
        QString erro;
    };
    // These texts break the line with a single \r, the reservation refusals with \r\n. The
    // comparison is exact, so the difference matters.
    const QString inicializado = u"Operação inválida!\rEste Volume já foi Inicializado."_s;
    const QString expedicao = u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s;
    const QString finalizado = u"Operação inválida!\rEste Volume já foi Finalizado."_s;
    // clang-format off
    const std::vector<Caso> casos{
        {1, false, u"Operação inválida!\rEste Volume precisa ser Processado/Impresso antes da Inicialização."_s},
        {1, true, {}}, {2, false, {}}, {2, true, {}},
        {3, false, inicializado}, {4, false, inicializado}, {5, true, inicializado}, {6, false, inicializado},
        {101, false, inicializado}, {102, false, inicializado},
        {7, false, expedicao}, {8, true, expedicao},
        {9, false, finalizado}, {10, false, finalizado},
        {11, false, u"Operação inválida!\rEste Volume foi Cancelado."_s},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        // Written before the volume is loaded, so object and table agree here; the case where they
        // differ has its own test below.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 100"_s, {c.status});
        auto volume = TSaidaVolume::PegarVolume(u"100"_s);
        THistorico h = Historico();
        // The second argument asks for the lot reservation. It is false, so the missing stock and
        // product rows cannot cause a refusal.
        EXPECT_EQ(Erro([&] { volume->RegistrarInicializado(h, false, c.coletor); }), c.erro);
        // An accepted start moves the volume to EmSeparacao, and a refused one leaves the status
        // exactly as it was set.
        EXPECT_EQ(S->StatusDoVolume(100), c.erro.isEmpty() ? CodigoDe(StatusVolume::EmSeparacao) : c.status);
    }
}

// Reservation, volume status, order status and history must succeed or fail as one: a volume in
// separation without reserved lots, or the reverse, must not remain after a failure.
TEST_F(Reserva, StartingWithReservationReservesAndSetsStatusThreeInOneTransaction)
{
    S->NoEndereco(A, 11, 30, Dia1);
    S->VolumeProduto(100, 1, 24, 0, 12);
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [this] {
            // Built anew for each attempt, so a history object used in a failed attempt is not
            // carried into the next.
            THistorico h = Historico();
            TSaidaVolume::PegarVolume(u"100"_s)->RegistrarInicializado(h, true, false);
        });
        EXPECT_GE(comandos, 8);
        EXPECT_EQ(S->StatusDoVolume(100), CodigoDe(StatusVolume::EmSeparacao));
        EXPECT_EQ(Lotes(), QStringList{u"11|4|A|24|24"_s});
        EXPECT_EQ(Reservas(), QStringList{u"11|4|A|24"_s});
        // Starting the volume also takes its order into separation, which is why the reset below
        // has to restore tbSaida too.
        EXPECT_EQ(S->StatusDaSaida(1), CodigoDe(StatusSaida::EmSeparacao));
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 100"_s.arg(
            CodigoDe(StatusVolume::Impresso)));
        // Together with the statuses this restores the starting point. The old reservation would
        // leave 6 of 30 units, below the package of 12, and the second pass would be refused for
        // lack of stock.
        S->Executar(u"DELETE FROM tbSaidaVolumeLote"_s);
        S->Executar(u"DELETE FROM tbEstoqueReserva"_s);
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
        S->Executar(u"DELETE FROM tbHistorico"_s);
        S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::Aberta)));
    }
    // A refused reservation leaves the volume printed.
    S->Executar(u"DELETE FROM tbEstoqueProducao"_s);
    THistorico h = Historico();
    auto volume = TSaidaVolume::PegarVolume(u"100"_s);
    EXPECT_EQ(Erro([&] { volume->RegistrarInicializado(h, true, false); }), SemEstoque);
    // The refusal comes from the reservation, yet the status is unchanged as well, so no status
    // change outlives a failed reservation.
    EXPECT_EQ(S->StatusDoVolume(100), CodigoDe(StatusVolume::Impresso));
    EXPECT_FALSE(Conexao().InTransaction());
}

// The guard must judge the status stored at the moment of the start, not the one read when the
// object was loaded. Trusting the object would let two workstations start the same volume.
TEST_F(Reserva, StartingIsCheckedAgainstTheStatusTheVolumeHasWhenItIsStarted)
{
    // Loaded printed; meanwhile another workstation moved it on. The start is refused by the
    // status found, with nothing reserved and no audit row.
    struct Caso
    {
        int status;
        QString erro;
    };
    // clang-format off
    const std::vector<Caso> casos{
        {3, u"Operação inválida!\rEste Volume já foi Inicializado."_s},
        {5, u"Operação inválida!\rEste Volume já foi Inicializado."_s},
        {7, u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s},
        {10, u"Operação inválida!\rEste Volume já foi Finalizado."_s},
        {11, u"Operação inválida!\rEste Volume foi Cancelado."_s},
        {1, u"Operação inválida!\rEste Volume precisa ser Processado/Impresso antes da Inicialização."_s},
    };
    // clang-format on
    S->NoEndereco(A, 11, 30, Dia1);
    // 12 units against a stock of 30, so the reservation would succeed. A refusal in the cases
    // below can come only from the status.
    S->VolumeProduto(100, 1, 12, 0, 12);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 100"_s.arg(
            CodigoDe(StatusVolume::Impresso)));
        auto volume = TSaidaVolume::PegarVolume(u"100"_s);
        // Changes the row behind the loaded object, which still believes the volume is printed.
        // This order of load and update is what the test depends on.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 100"_s, {c.status});
        THistorico h = Historico();
        EXPECT_EQ(Erro([&] { volume->RegistrarInicializado(h, true, false); }), c.erro);
        EXPECT_EQ(S->StatusDoVolume(100), c.status);
        // The object now holds the status it was refused by.
        EXPECT_EQ(volume->CodigoStatus(), c.status);
        // Although a reservation was asked for, none is left: a start refused by the status keeps
        // no lots back from other volumes.
        EXPECT_TRUE(Lotes().isEmpty());
        EXPECT_TRUE(Reservas().isEmpty());
        EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbHistorico"_s).toInt(), 0);
        EXPECT_FALSE(Conexao().InTransaction());
    }
    // The collector may start a volume found processed.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 100"_s.arg(
        CodigoDe(StatusVolume::Impresso)));
    // Here the status goes backwards after loading, from printed to processed. Without the
    // collector this was refused in the case of status 1 above.
    auto volume = TSaidaVolume::PegarVolume(u"100"_s);
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = 100"_s.arg(
        CodigoDe(StatusVolume::Processado)));
    THistorico h = Historico();
    // Accepted because the collector flag is set, and the rows below show that the reservation
    // runs on this path too: one package of 12 from lot 11 at A.
    EXPECT_EQ(Erro([&] { volume->RegistrarInicializado(h, true, true); }), QString());
    EXPECT_EQ(S->StatusDoVolume(100), CodigoDe(StatusVolume::EmSeparacao));
    EXPECT_EQ(Lotes(), QStringList{u"11|4|A|12|12"_s});
    EXPECT_EQ(Reservas(), QStringList{u"11|4|A|12"_s});
}
