// Extra volumes of an order (from the check's shortfall, from the rest of the lines, from the
// collector's cuts) and the cross-docking count of a volume, on both backends.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTSaida.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The order type that S->Saida takes as its fourth argument. The stock kind of the cross-docking
// lots is also 2, but it stands as a plain 2 in the calls and in the expected texts below.
constexpr int TipoCrossDocking = 2;

class VolumeExtra : public BancoSaidas
{
protected:
    // The rows of a statement, one "a:b:c" text per row, in the statement's order.
    QStringList Linhas(const QString& sql, const QVariantList& valores = {})
    {
        // The row helpers below read through here, so one comparison of lists catches a missing,
        // an extra and a changed row alike. Rows are compared by position, which is why their
        // statements carry an ORDER BY.
        const TDataPacket p = TQuery(Conexao(), sql).Listar(valores);
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList campos;
            // A NULL becomes an empty text and would leave nothing between two colons; the
            // statements below use COALESCE so that no address or no user reads as 0.
            for (int c = 0; c < p.FieldCount(); ++c)
                campos << p.Value(i, c).toString();
            linhas << campos.join(u':');
        }
        return linhas;
    }
    // Product lines of a volume: "product:requested/attended:package".
    QStringList Produtos(qint64 volume)
    {
        // Requested and attended are joined by the database into one field: product 1 with 10
        // requested, 7 attended and package 1 reads "1:10/7:1".
        return Linhas(u"SELECT cdProduto, qtSolicitada || '/' || qtAtendida, qtEmbalagem FROM "
                      u"tbSaidaVolumeProduto WHERE cdVolume = :v ORDER BY cdProduto"_s,
                      {volume});
    }
    // Lot lines of a volume: "lot:kind:address:requested/attended" (address 0 when none).
    QStringList Lotes(qint64 volume)
    {
        return Linhas(u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtSolicitada || '/' || "
                      u"qtAtendida FROM tbSaidaVolumeLote WHERE cdVolume = :v ORDER BY cdLote"_s,
                      {volume});
    }
    // Outbound reservations of a volume: "lot:kind:address:units:user" (0 when none).
    QStringList Reservas(qint64 volume)
    {
        return Linhas(u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtReservada, "
                      u"COALESCE(cdUsuario, 0) FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 "
                      u"AND cdRegistro = :v ORDER BY cdLote"_s,
                      {volume});
    }
    // The running check of a volume: "lot:kind:address:requested/counted".
    QStringList Conferencia(qint64 volume)
    {
        return Linhas(u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtSolicitada || '/' || "
                      u"qtConferida FROM tbSaidaVolumeConferencia WHERE cdVolume = :v ORDER BY cdLote"_s,
                      {volume});
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return S->Valor(sql, valores).toInt();
    }
    // Writes a check row directly, without going through the counting operations, so a test can
    // start from whatever count it needs. An address of 0 is stored as NULL and comes back as 0
    // from Conferencia.
    void Conferir(qint64 volume, int lote, int tipo, int endereco, int solicitada, int conferida)
    {
        S->Executar(
            u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
            u"qtSolicitada, qtConferida) VALUES (:v, :l, :t, :e, :s, :c)"_s,
            {volume, lote, tipo, endereco > 0 ? QVariant(endereco) : QVariant(), solicitada, conferida});
    }
    // Loads the volume anew on each call, so an operation starts from what the database holds at
    // that moment and not from an object that an earlier step has changed.
    static std::unique_ptr<TSaidaVolume> Volume(qint64 codigo)
    {
        return TSaidaVolume::PegarVolume(QString::number(codigo));
    }
    // A fixed moment for the orders, so their dates do not depend on the day the tests run.
    const QDateTime Hoje{QDate(2025, 3, 10), QTime(8, 0)};
};

// Order 1 with products 1 (10 units, package 1) and 2 (6 units, package 6); volume 1 (box
// type 1, status 5) holds both: lot 11 at A 6, lot 12 at B 4, lot 21 at A 6, all reserved; its
// check counted lot 11 whole, 1 of lot 12 and nothing of lot 21.
class VolumeExtraDaConferencia : public VolumeExtra
{
protected:
    void SetUp() override
    {
        // The base goes first: S is used from the next line on, and the lots, products and
        // addresses named below are not inserted here.
        VolumeExtra::SetUp();
        S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 40000, 800);
        S->Saida(1, 15, Hoje, 1, CodigoDe(StatusSaida::EmSeparacao));
        S->SaidaProduto(1, 1, 10, 1);
        S->SaidaProduto(1, 2, 6, 6);
        S->Volume(1, 1, 1, CodigoDe(StatusVolume::EmConferencia), 1);
        // The arguments are volume, product, requested, attended and package. The lot lines below
        // add up to these: 6 + 4 = 10 for product 1 and 6 for product 2.
        S->VolumeProduto(1, 1, 10, 10, 1);
        S->VolumeProduto(1, 2, 6, 6, 6);
        S->VolumeLote(1, 11, 4, A, 6, 6);
        S->VolumeLote(1, 12, 4, B, 4, 4);
        S->VolumeLote(1, 21, 4, A, 6, 6);
        S->Reserva(4, A, 11, 6, 1, 1);
        S->Reserva(4, B, 12, 4, 1, 1);
        S->Reserva(4, A, 21, 6, 1, 1);
        // These counts decide the expected splits. Product 1 has 6 + 1 = 7 of its 10 units counted
        // and is short by 3, all of lot 12; product 2 has 0 of 6 and is short by its whole line.
        Conferir(1, 11, 4, A, 6, 6);
        Conferir(1, 12, 4, B, 4, 1);
        Conferir(1, 21, 4, A, 6, 0);
    }
};
} // namespace

TEST_F(VolumeExtraDaConferencia, NothingCountedRefusesEitherExtraVolumeAndCreatesNothing)
{
    // The check rows stay, now all at 0. A volume with rows but no counted unit must be refused
    // just as one without a check, because the split would leave nothing in the old volume.
    S->Executar(u"UPDATE tbSaidaVolumeConferencia SET qtConferida = 0"_s);
    const QString vazio = u"Operação inválida! Não é permitida a criação de volumes vazios."_s;
    // Each case builds its own history record and loads volume 1 itself, so the refusals do not
    // share any object. The status passed to CriarVolumeExtra selects between the check's
    // shortfall and the rest of the lines.
    const struct
    {
        const char* nome;
        std::function<void()> acao;
    } casos[] = {
        {"da conferência",
         [] {
             THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
             Volume(1)->CriarVolumeExtra(h, CodigoDe(StatusVolume::Separado));
         }},
        {"dos restos",
         [] {
             THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
             Volume(1)->CriarVolumeExtra(h, CodigoDe(StatusVolume::EmSeparacao));
         }},
        {"do coletor (ninguém separou)",
         [] {
             THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
             Volume(1)->CriarVolumeExtraColetor(h);
         }},
    };
    // The database is not rebuilt between these cases. Each refusal has to leave it as it was, so
    // anything written by one case also fails the counts of the next.
    for (const auto& c : casos) {
        EXPECT_EQ(Erro(c.acao), vazio) << c.nome;
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 1) << c.nome;
        // Three lot lines and three reservations are what SetUp inserted; a split that had begun
        // before the refusal would have moved or removed some of them.
        EXPECT_EQ(Lotes(1).size(), 3) << c.nome;
        EXPECT_EQ(Reservas(1).size(), 3) << c.nome;
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 0) << c.nome;
    }
}

TEST_F(VolumeExtraDaConferencia, ShortfallOrRestMovesToANewVolumeAndTheOldShrinksToWhatWasCounted)
{
    // The address codes come from the base fixture as numbers; as text they can be joined into the
    // expected rows.
    const QString a = QString::number(A);
    const QString b = QString::number(B);
    const struct
    {
        StatusVolume status;
        QStringList produtos, lotes, reservas;
    } casos[] = {
        // The check's shortfall: per product (the order line's package) and per lot, reserved.
        {StatusVolume::Separado,
         {u"1:3/3:1"_s, u"2:6/6:6"_s},
         {u"12:4:"_s + b + u":3/3"_s, u"21:4:"_s + a + u":6/6"_s},
         {u"12:4:"_s + b + u":3:0"_s, u"21:4:"_s + a + u":6:0"_s}},
        // In separation: what the old lines hold beyond the units counted, no lots yet.
        {StatusVolume::EmSeparacao, {u"1:3/3:1"_s, u"2:6/6:6"_s}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(CodigoDe(c.status));
        // The framework has already run SetUp once, and the split changes volume 1, so each case
        // drops that state and builds it again. The last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        const QString novo = Volume(1)->CriarVolumeExtra(h, CodigoDe(c.status));
        // The checks below read volume 2 by its code, so they mean nothing if the new volume got
        // another one. A failure here ends the whole test, the remaining case included.
        ASSERT_EQ(novo, u"2"_s);
        // The new volume stays in order 1, takes number 2 after the old volume's 1, keeps box type
        // 1 and has the status that was passed in.
        EXPECT_EQ(Linhas(u"SELECT cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus FROM tbSaidaVolume "
                         u"WHERE cdVolume = 2"_s),
                  QStringList{u"1:2:1:%1"_s.arg(CodigoDe(c.status))});
        // Product 1 moves 10 - 7 = 3 units and product 2 moves 6 - 0 = 6. The moved units are both
        // requested and attended in the new line, hence 3/3 and 6/6.
        EXPECT_EQ(Produtos(2), c.produtos);
        // With Separado the units move by lot: lot 11 was counted whole and stays out, lot 12
        // gives 4 - 1 = 3 and lot 21 gives 6. With EmSeparacao the list is empty, and so are the
        // reservations.
        EXPECT_EQ(Lotes(2), c.lotes);
        EXPECT_EQ(Reservas(2), c.reservas);
        // The check is not carried over: the moved units were not counted, so the new volume
        // starts without check rows.
        EXPECT_TRUE(Conferencia(2).isEmpty());
        // The new volume's status change: its history row and one audit row.
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = 2 AND "
                          u"cdVolumeStatus = :s"_s,
                          {CodigoDe(c.status)}),
                  1);
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdRegistro = 2"_s), 1);
        // The old volume holds what was counted; the rows at 0 are gone.
        EXPECT_EQ(S->StatusDoVolume(1), CodigoDe(StatusVolume::EmConferencia));
        // The requested units come down to the counted ones, so lot 12 goes from 4/1 to 1/1 and a
        // second split without a new count would find no shortfall. Lot 21, at 0, loses its row.
        EXPECT_EQ(Conferencia(1), (QStringList{u"11:4:"_s + a + u":6/6"_s, u"12:4:"_s + b + u":1/1"_s}));
        // The 6 of lot 11 and the 1 of lot 12 make 7 units of product 1. Product 2 had nothing
        // counted, so its line leaves the old volume altogether.
        EXPECT_EQ(Produtos(1), QStringList{u"1:7/7:1"_s});
        EXPECT_EQ(Lotes(1), (QStringList{u"11:4:"_s + a + u":6/6"_s, u"12:4:"_s + b + u":1/1"_s}));
        // Old and new reservations together still hold the units of before: 1 + 3 = 4 of lot 12, 6
        // of lot 11 and 6 of lot 21. The final 0 means that no user is set on them.
        EXPECT_EQ(Reservas(1), (QStringList{u"11:4:"_s + a + u":6:0"_s, u"12:4:"_s + b + u":1:0"_s}));
    }
}

TEST_F(VolumeExtraDaConferencia, NumbersFollowTheOrderAndEachExtraTakesTheNext)
{
    // Another order's volume has the largest code; this order's largest number is 3.
    S->Saida(2, 15, Hoje);
    // Volume codes run over all orders while numbers run within one. This row makes the next code
    // 41, yet its number 1 belongs to order 2 and must not affect order 1.
    S->Volume(40, 2, 1, CodigoDe(StatusVolume::Processado));
    // Code 7 with number 3 separates the two sequences: the next number of order 1 has to be 3 + 1
    // = 4, although its largest code is far from the largest of the table.
    S->Volume(7, 1, 3, CodigoDe(StatusVolume::Separado));
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    EXPECT_EQ(Volume(1)->CriarVolumeExtra(h, CodigoDe(StatusVolume::Separado)), u"41"_s);
    EXPECT_EQ(Inteiro(u"SELECT nrVolume FROM tbSaidaVolume WHERE cdVolume = 41"_s), 4);
    // Counted again, 3 of lot 11 are short: the next extra takes them with the next numbers.
    S->Executar(u"UPDATE tbSaidaVolumeConferencia SET qtConferida = 3 WHERE cdVolume = 1 AND cdLote = 11"_s);
    // The first split left lot 11 at 6/6 and lot 12 at 1/1. With 3 of lot 11 counted, 6 - 3 = 3
    // units move, and the old volume keeps 3 + 1 = 4 of product 1.
    EXPECT_EQ(Volume(1)->CriarVolumeExtra(h, CodigoDe(StatusVolume::Separado)), u"42"_s);
    EXPECT_EQ(Inteiro(u"SELECT nrVolume FROM tbSaidaVolume WHERE cdVolume = 42"_s), 5);
    EXPECT_EQ(Produtos(42), QStringList{u"1:3/3:1"_s});
    EXPECT_EQ(Produtos(1), QStringList{u"1:4/4:1"_s});
}

TEST_F(VolumeExtraDaConferencia, InsideACallersTransactionTheExtraVolumeGoesWithItsRollback)
{
    {
        // The split has to join this transaction. If it committed its own work, the rollback below
        // could no longer take the new volume back.
        TTransacao transacao(Conexao());
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        EXPECT_EQ(Volume(1)->CriarVolumeExtra(h, CodigoDe(StatusVolume::Separado)), u"2"_s);
        // Read on the same connection, so the uncommitted volume 2 is visible here. This shows
        // that the split did its work before it was undone.
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 2);
        transacao.Rollback();
    }
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 1);
    EXPECT_EQ(Lotes(1).size(), 3);
    // Three rows again, including lot 21 at 0, which the split deletes, so the rollback also
    // restored what was removed and not just what was added.
    EXPECT_EQ(Conferencia(1).size(), 3);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 0);
}

TEST_F(VolumeExtra, UnknownVolumeRefusedByEveryOperation)
{
    // The object is built by hand because PegarVolume would refuse code 999 before any operation
    // ran. This way each operation has to look for the volume itself.
    TSaidaVolume v;
    v.setCodigo(999);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    const QString naoEncontrado = u"Código do Volume não encontrado!"_s;
    EXPECT_EQ(Erro([&] { v.CriarVolumeExtra(h, 4); }), naoEncontrado);
    EXPECT_EQ(Erro([&] { v.CriarVolumeExtraColetor(h); }), naoEncontrado);
    EXPECT_EQ(Erro([&] { v.ConferirItemCrossDocking(1, 2, 0, h); }), naoEncontrado);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 0);
}

TEST_F(VolumeExtra, CollectorCutsAndUnseparatedProductsMoveAndBothVolumesReserveWhatTheyHold)
{
    // Product 1 separated by user 1 with 3 cut (lot 12 short by 3); product 2 never separated.
    S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 40000, 800);
    S->Saida(1, 15, Hoje, 1, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(1, 1, 1, CodigoDe(StatusVolume::EmSeparacao), 1);
    // 10 units requested and 7 attended. This line and the next carry the packages 1 and 6 that
    // the new volume's lines are expected to show; no order line is inserted here.
    S->VolumeProduto(1, 1, 10, 7, 1);
    // The user marks the line as separated, and QtCorte agrees with the quantities: 10 - 7 = 3.
    // Product 2 gets no such update, so it counts as not separated although its line says 6
    // attended.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET Separado = 7, CdUsuario = 1, QtCorte = 3 "
                u"WHERE cdVolume = 1 AND cdProduto = 1"_s);
    S->VolumeProduto(1, 2, 6, 6, 6);
    S->VolumeLote(1, 11, 4, A, 6, 6);
    // The cut by lot: 4 requested and 1 attended leave the 3 units of QtCorte, and 6 + 1 gives the
    // 7 attended of the product line.
    S->VolumeLote(1, 12, 4, B, 4, 1);
    S->VolumeLote(1, 21, 4, A, 6, 6);
    S->Reserva(4, A, 11, 6, 1, 1);
    // Still the 4 units requested and not the 1 attended, so the test can tell a rebuilt
    // reservation from one left alone.
    S->Reserva(4, B, 12, 4, 1, 1);
    S->Reserva(4, A, 21, 6, 1, 1);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    EXPECT_EQ(Volume(1)->CriarVolumeExtraColetor(h), u"2"_s);
    const QString a = QString::number(A);
    const QString b = QString::number(B);
    EXPECT_EQ(S->StatusDoVolume(2), CodigoDe(StatusVolume::EmSeparacao));
    // Product 1 gives just its 3 cut units, as a line of 3/3; product 2 moves whole with its lot.
    EXPECT_EQ(Produtos(2), (QStringList{u"1:3/3:1"_s, u"2:6/6:6"_s}));
    EXPECT_EQ(Lotes(2), (QStringList{u"12:4:"_s + b + u":3/3"_s, u"21:4:"_s + a + u":6/6"_s}));
    // Unlike the split by the check, the old line keeps its request of 10 beside the 7 attended,
    // and lot 12 likewise stays at 4/1. The cut remains readable in the old volume.
    EXPECT_EQ(Produtos(1), QStringList{u"1:10/7:1"_s});
    EXPECT_EQ(Lotes(1), (QStringList{u"11:4:"_s + a + u":6/6"_s, u"12:4:"_s + b + u":4/1"_s}));
    // Reservations rebuilt from the attended units of both volumes.
    const QString reservas =
        u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtReservada FROM "
        u"tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = :v ORDER BY cdLote"_s;
    // Lot 12 had 4 units reserved for volume 1; now 1 stays here and 3 are held by volume 2.
    EXPECT_EQ(Linhas(reservas, {1}), (QStringList{u"11:4:"_s + a + u":6"_s, u"12:4:"_s + b + u":1"_s}));
    EXPECT_EQ(Linhas(reservas, {2}), (QStringList{u"12:4:"_s + b + u":3"_s, u"21:4:"_s + a + u":6"_s}));
    // No history or audit row.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 0);
}

namespace {
// A cross-docking order with volume 1 at status 1; cross-docking stock of lot 11 (expiring
// first) 5 and lot 12 10; another cross-docking volume in separation counted 2 of lot 11 and a
// cross-docking reservation holds 3 of lot 12: 3 + 7 = 10 free units of product 1.
class CrossDocking : public VolumeExtra
{
protected:
    void SetUp() override
    {
        VolumeExtra::SetUp();
        S->Saida(1, 15, Hoje, TipoCrossDocking, CodigoDe(StatusSaida::Aberta));
        // The order asks for 12 units, more than the 10 free ones, so in the tests below it is the
        // stock and not the order that limits a count.
        S->SaidaProduto(1, 1, 12, 1);
        S->Volume(1, 1, 1, CodigoDe(StatusVolume::Processado), 0);
        S->Saida(2, 16, Hoje, TipoCrossDocking, CodigoDe(StatusSaida::EmSeparacao));
        S->Volume(2, 2, 1, CodigoDe(StatusVolume::EmSeparacao), 0);
        // Lot 11, kind 2, no address: 2 of its 5 units are taken by another volume's running
        // check, which leaves 3.
        Conferir(2, 11, 2, 0, 2, 2);
        S->Executar(u"INSERT INTO tbEstoqueCrossDocking (cdLote, qtLote) VALUES (11, 5), (12, 10)"_s);
        S->Reserva(2, 0, 12, 3, 2, 0);
    }
};
} // namespace

TEST_F(CrossDocking, CountTakesTheEarliestExpiryWithinWhatIsFreeOrIsRefused)
{
    // The numbers fill the marks in order: first what is available, then what was asked for.
    const QString curto =
        u"Quantidade inválida!\r\nA quantidade informada está acima da quantidade disponível "
        u"no estoque.\r\n\r\nQtd. Disponível: %1\r\nQtd. Informada: %2"_s;
    // The status is the one expected afterwards. It also tells whether an audit row is expected,
    // since a count that changes the status writes one.
    const struct
    {
        const char* nome;
        qint64 produto;
        int quantidade;
        QStringList conferencia;
        StatusVolume status;
        QString erro;
    } casos[] = {
        {"parte do primeiro lote", 1, 2, {u"11:2:0:2/2"_s, u"21:2:0:1/1"_s}, StatusVolume::EmSeparacao, {}},
        {"dois lotes",
         1,
         4,
         {u"11:2:0:3/3"_s, u"12:2:0:1/1"_s, u"21:2:0:1/1"_s},
         StatusVolume::EmSeparacao,
         {}},
        {"tudo o que está livre",
         1,
         10,
         {u"11:2:0:3/3"_s, u"12:2:0:7/7"_s, u"21:2:0:1/1"_s},
         StatusVolume::EmSeparacao,
         {}},
        {"acima do livre",
         1,
         11,
         {u"11:2:0:5/5"_s, u"21:2:0:1/1"_s},
         StatusVolume::Processado,
         curto.arg(10).arg(11)},
        {"produto sem estoque de cross docking",
         2,
         1,
         {u"11:2:0:5/5"_s, u"21:2:0:1/1"_s},
         StatusVolume::Processado,
         curto.arg(0).arg(1)},
        // 0 only clears the product's rows: the other product's row and the status stay.
        {"zero limpa", 1, 0, {u"21:2:0:1/1"_s}, StatusVolume::Processado, {}},
        {"negativa",
         1,
         -1,
         {u"11:2:0:5/5"_s, u"21:2:0:1/1"_s},
         StatusVolume::Processado,
         u"Quantidade inválida!\r\nA quantidade informada não pode ser negativa."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case needs the same free stock, and a count changes it, so the fixture is rebuilt
        // before each one.
        TearDown();
        SetUp();
        // An earlier count of product 1 (its units given back when it is counted again) and
        // one of product 2.
        Conferir(1, 11, 2, 0, 5, 5);
        // Lot 21 belongs to product 2. Its row has to survive each case, as counting a product
        // replaces that product's rows alone.
        Conferir(1, 21, 2, 0, 1, 1);
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        // The volume's own earlier 5 units do not reduce what is free. A count of 4 takes 5 - 2 =
        // 3 from lot 11 and 1 from lot 12; a count of 10 takes 3 and 7.
        EXPECT_EQ(Erro([&] { Volume(1)->ConferirItemCrossDocking(c.produto, c.quantidade, 5, h); }), c.erro);
        // After a refusal the earlier 5/5 is still there: the old count is not lost when the new
        // one is not accepted.
        EXPECT_EQ(Conferencia(1), c.conferencia);
        EXPECT_EQ(S->StatusDoVolume(1), CodigoDe(c.status));
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s),
                  c.status == StatusVolume::EmSeparacao ? 1 : 0);
        // The other volume's check is never touched.
        EXPECT_EQ(Conferencia(2), QStringList{u"11:2:0:2/2"_s});
    }
}

TEST_F(CrossDocking, AVolumeAlreadyInSeparationKeepsItsStatus)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 3 WHERE cdVolume = 1"_s);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    Volume(1)->ConferirItemCrossDocking(1, 3, 0, h);
    // 3 is exactly what lot 11 has free, 5 - 2, so lot 12 is not touched yet.
    EXPECT_EQ(Conferencia(1), QStringList{u"11:2:0:3/3"_s});
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 0);
    // Its count now takes lot 11's free units from the next station.
    S->Volume(3, 1, 2, CodigoDe(StatusVolume::Processado), 0);
    // Lot 11 now has 5 - 2 - 3 = 0 free, so the 2 units come from lot 12 although it expires
    // later.
    Volume(3)->ConferirItemCrossDocking(1, 2, 0, h);
    EXPECT_EQ(Conferencia(3), QStringList{u"12:2:0:2/2"_s});
}

TEST_F(CrossDocking, ItemsOfTheOrderSumRunningChecksAndSeparatedVolumes)
{
    S->SaidaProduto(1, 2, 12, 6);
    // The running check of volume 1 gives 4 units of product 1.
    Conferir(1, 11, 2, 0, 4, 4);
    S->Volume(3, 1, 2, CodigoDe(StatusVolume::Separado), 0);
    S->VolumeProduto(3, 1, 5, 5);
    S->VolumeProduto(3, 2, 6, 6, 6);
    // A cancelled volume must add nothing: with its 7 units product 1 would come to 16 instead of
    // 9.
    S->Volume(4, 1, 3, CodigoDe(StatusVolume::Cancelado), 0);
    S->VolumeProduto(4, 1, 7, 7);
    // In separation but without check rows. Its product line is not yet an attended quantity, or
    // product 2 would show 12 instead of 6.
    S->Volume(5, 1, 4, CodigoDe(StatusVolume::EmSeparacao), 0);
    S->VolumeProduto(5, 2, 6, 6, 6);
    const TDataPacket itens = TSaida::PegarSaida(1)->ListarItensCrossDocking();
    QStringList linhas;
    for (int i = 0; i < itens.RecordCount(); ++i)
        linhas << u"%1:%2:%3:%4:%5"_s.arg(itens.AsLargeInt(i, u"cdProduto"_s))
                      .arg(itens.AsString(i, u"nmProduto"_s))
                      .arg(itens.AsInteger(i, u"qtSolicitada"_s))
                      .arg(itens.AsInteger(i, u"qtEmbalagem"_s))
                      .arg(itens.AsInteger(i, u"qtAtendida"_s));
    // Product 1 is 4 from the check of volume 1 plus 5 from the separated volume 3; product 2 is
    // the 6 of volume 3. The last field of each text is this sum.
    EXPECT_EQ(linhas, (QStringList{u"1:DIPIRONA:12:1:9"_s, u"2:PARACETAMOL:12:6:6"_s}));
}

// The station's end of a cross-docking volume: what was not counted goes to an extra volume in
// separation, the volume itself is separated from its check and, unless it is still to be
// checked, checked; nothing counted refuses it whole.
TEST_F(CrossDocking, StationEndSplitsTheUncountedUnitsAndSeparatesTheVolume)
{
    const struct
    {
        const char* nome;
        bool conferir;
        int contadas;
        StatusVolume status;
        QString erro;
    } casos[] = {
        {"separado, ainda a conferir", true, 5, StatusVolume::Separado, {}},
        {"separado e conferido", false, 5, StatusVolume::Conferido, {}},
        {"nada contado", false, 0, StatusVolume::EmSeparacao,
         u"Operação inválida! Não é permitida a criação de volumes vazios."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 3 WHERE cdVolume = 1"_s);
        // The line holds all 12 units, so with 5 counted the extra volume has to take 12 - 5 = 7.
        S->VolumeProduto(1, 1, 12, 12);
        // In the refused case this still inserts a row, at 0/0, so it is the counted units that
        // matter and not the presence of a check.
        Conferir(1, 11, 2, 0, c.contadas, c.contadas);
        const int volumes = Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s);
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        // Declared outside the lambda so the code outlives it; after a refusal it stays empty, and
        // that case leaves the loop before the code is used.
        QString codigo;
        EXPECT_EQ(Erro([&] { codigo = Volume(1)->CriarVolumeExtraCrossDocking(h, c.conferir); }), c.erro);
        EXPECT_EQ(S->StatusDoVolume(1), CodigoDe(c.status));
        if (!c.erro.isEmpty()) {
            // Compared with the count taken before the call, as the fixture already holds a volume
            // of another order.
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), volumes);
            EXPECT_EQ(Produtos(1), QStringList{u"1:12/12:1"_s});
            continue;
        }
        const qint64 novo = codigo.toLongLong();
        EXPECT_EQ(S->StatusDoVolume(novo), CodigoDe(StatusVolume::EmSeparacao));
        EXPECT_EQ(Produtos(novo), QStringList{u"1:7/7:1"_s});
        EXPECT_EQ(Produtos(1), QStringList{u"1:5/5:1"_s});
        // No lot line was inserted for this volume: this one comes from the check row, and once
        // the volume is separated the check is empty.
        EXPECT_EQ(Lotes(1), QStringList{u"11:2:0:5/5"_s});
        EXPECT_TRUE(Conferencia(1).isEmpty());
    }
}
