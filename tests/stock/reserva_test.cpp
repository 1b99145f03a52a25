// Stock reservations on both backends: accumulation of the replenishment reservations, the
// replacement of an outbound volume's reservations (requested, attended, expedition), their
// removal per volume and per order, and the consumption of the in-transit reservations.
#include "apoio_estoque.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTLote.h"
#include "stock/uTEstoqueReserva.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Runs the TEstoqueReserva operations against a seeded test database and checks the resulting rows
// or the error message. SetUp supplies one customer, two orders and three volumes; LoteDoVolume
// gives a volume its lots, which must happen before a volume operation, since those calls receive
// only the volume code. Reservas_ then renders the whole table as sorted text, so an unexpected
// extra row fails a test just as a missing one does. For refusals and injected failures, Erro
// captures the message and a database snapshot taken beforehand is compared with one taken
// afterwards.
class Reservas : public BancoEstoque
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because P, used right below, is inherited from it.
        BancoEstoque::SetUp();
        P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (1, 'FARMACIA', 0)"_s);
        P->Executar(
            u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (1, '2026-01-05 10:00:00', 1), "
            u"(2, '2026-01-06 10:00:00', 1)"_s);
        // Order 1 owns volumes 10 and 11, order 2 owns volume 20. Removal by order relies on this
        // split: it must reach two volumes in one case and spare the third.
        P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume) VALUES (10, 1, 1), (11, 1, 2), "
                    u"(20, 2, 1)"_s);
    }
    // Adds one lot line to a volume. An address of 0 or less is stored as NULL, and repeated calls
    // with the same lot and address give separate lines, which the replacement test depends on.
    void LoteDoVolume(qint64 volume, int lote, int tipo, int endereco, int solicitada, int atendida) const
    {
        P->Executar(
            u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
            u"qtAtendida) VALUES (:v, :l, :t, :e, :s, :a)"_s,
            {volume, lote, tipo, endereco > 0 ? QVariant(endereco) : QVariant(), solicitada, atendida});
    }
    // Every reservation as "user|kind|address|lot|quantity|reason|record", addresses by name.
    QStringList Reservas_() const
    {
        // The left join keeps reservations without address, shown as <null>. COALESCE sorts them
        // as an empty name, ahead of named addresses, so the order does not depend on how a
        // backend places NULLs. Expected lists must follow this order: record, reason, kind,
        // address, lot, quantity.
        return P->Linhas(u"SELECT r.cdUsuario, r.cdEstoqueTipo, e.NmEndereco, r.cdLote, r.qtReservada, "
                         u"r.cdReservaMotivo, r.cdRegistro FROM tbEstoqueReserva r "
                         u"LEFT JOIN TbEndereco e ON e.CdEndereco = r.cdEndereco "
                         u"ORDER BY r.cdRegistro, r.cdReservaMotivo, r.cdEstoqueTipo, COALESCE(e.NmEndereco, "
                         u"''), r.cdLote, "
                         u"r.qtReservada"_s);
    }
    // The message a call raises (empty when it raises none).
    static QString Erro(const std::function<void()>& chamada)
    {
        // Only Exception is turned into text. Anything else thrown escapes to the test framework
        // and fails the test.
        try {
            chamada();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

// These are the two codes the other tests pass: 1 on the rows of outbound volumes, 2 on
// replenishment.
TEST_F(Reservas, ReasonsAreListed)
{
    const TDataPacket motivos = TEstoqueReservaMotivo::Listar();
    // Fatal check, because the lines below read rows 0 and 1 by index.
    ASSERT_EQ(motivos.RecordCount(), 2);
    EXPECT_EQ(motivos.AsInteger(0, u"cdReservaMotivo"_s), 1);
    EXPECT_EQ(motivos.AsInteger(1, u"cdReservaMotivo"_s), 2);
    EXPECT_FALSE(motivos.AsString(0, u"nmReservaMotivo"_s).isEmpty());
    EXPECT_EQ(motivos.AsInteger(0, u"BloqueiaEstoque"_s), 1);
}

// One row per kind, address (or none), lot, reason and record; user 0 and address 0 stored as NULL.
TEST_F(Reservas, ReplenishmentReservationsAccumulate)
{
    // The user is not part of the key. These two calls merge into one row of 5 + 3 = 8 that keeps
    // the NULL user of the first call, although the second passes user 2.
    TEstoqueReserva::InserirReservaLote(0, 4, A, 1, 5, 2, 0);
    TEstoqueReserva::InserirReservaLote(2, 4, A, 1, 3, 2, 0);
    // Same merge without address: 4 + 6 = 10, under user 1 from the first call. The NULL addresses
    // must therefore be matched as equal, which a plain SQL equality would not do.
    TEstoqueReserva::InserirReservaLote(1, 7, 0, 1, 4, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 6, 2, 0);
    // Another address, another lot, another kind, another record: rows of their own.
    TEstoqueReserva::InserirReservaLote(0, 4, D, 1, 1, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 4, A, 2, 1, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 2, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 9, 1, 10);
    EXPECT_EQ(Reservas_(), (QStringList{
                               u"<null>|4|010100001|1|8|2|0"_s,
                               u"<null>|4|010100001|2|1|2|0"_s,
                               u"<null>|4|010201001|1|1|2|0"_s,
                               u"1|7|<null>|1|10|2|0"_s,
                               u"<null>|7|010100001|1|2|2|0"_s,
                               u"<null>|7|<null>|1|9|1|10"_s,
                           }));
}

TEST_F(Reservas, ReplenishmentReservationRefusesBadInput)
{
    // This row has the kind, lot, reason and record used by several refused calls. If the quantity
    // of -3 were accepted, it would bring this row from 3 down to 0, and the snapshot would show
    // it.
    P->Executar(
        u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdLote, qtReservada, cdReservaMotivo, cdRegistro) "
        u"VALUES (7, 1, 3, 2, 0)"_s);
    // Taken after the row above is in place, so it is the state that each refusal and each failure
    // must leave behind.
    const QString antes = FotografiaDoBanco(Conexao());
    const struct
    {
        const char* Nome;
        int Usuario, Tipo, Endereco, Lote, Quantidade, Motivo;
        QString Mensagem;
    } casos[] = {
        {"quantidade 0", 0, 7, 0, 1, 0, 2, u"A quantidade a reservar do lote 1 deve ser maior que zero."_s},
        {"quantidade negativa", 0, 7, 0, 1, -3, 2,
         u"A quantidade a reservar do lote 1 deve ser maior que zero."_s},
        {"lote", 0, 7, 0, 999, 1, 2, u"Lote 999 não encontrado."_s},
        {"tipo", 0, 99, 0, 1, 1, 2, u"Tipo de estoque 99 inválido para uma reserva."_s},
        {"tipo 0", 0, 0, 0, 1, 1, 2, u"Tipo de estoque 0 inválido para uma reserva."_s},
        {"endereço", 0, 4, 987654, 1, 1, 2, u"Endereço 987654 não encontrado."_s},
        {"motivo", 0, 7, 0, 1, 1, 9, u"Motivo de reserva 9 não encontrado."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Erro([&] {
                      TEstoqueReserva::InserirReservaLote(c.Usuario, c.Tipo, c.Endereco, c.Lote, c.Quantidade,
                                                          c.Motivo, 0);
                  }),
                  c.Mensagem);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    }
    // A failure of any statement (the check, the increase, the insert) keeps the database text back.
    for (int comando = 1; comando <= 3; ++comando) {
        SCOPED_TRACE(comando);
        TFalhaInjetada::Armar(comando);
        EXPECT_EQ(Erro([] { TEstoqueReserva::InserirReservaLote(0, 4, 0, 1, 1, 2, 0); }),
                  u"Ocorreu um erro ao reserva o Lote"_s);
        // Disarmed before the snapshot so that the injection covers only the call under test.
        TFalhaInjetada::Desarmar();
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    }
}

// The reservation joins the caller's transaction: rolled back with it.
TEST_F(Reservas, ReplenishmentReservationJoinsTheCallersTransaction)
{
    {
        // Never committed: leaving the inner block destroys it and rolls back, which is why the
        // table is read again only after the block.
        TTransacao transacao(Conexao());
        TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 4, 2, 0);
        // The call must not commit or close a transaction it did not open. The row is nevertheless
        // visible on this connection, as the next check shows.
        EXPECT_TRUE(Conexao().InTransaction());
        EXPECT_EQ(Reservas_().size(), 1);
    }
    EXPECT_TRUE(Reservas_().isEmpty());
}

// The volume operations replace the volume's reason-1 rows and leave everything else.
TEST_F(Reservas, VolumeReservationsAreReplaced)
{
    // The first and fourth lines share lot, kind and address on purpose. Requested and attended
    // reservations keep them as two rows, while the expedition adds them up.
    LoteDoVolume(10, 1, 4, A, 5, 4);
    LoteDoVolume(10, 1, 4, D, 2, 0);
    LoteDoVolume(10, 2, 1, 0, 3, 3);
    LoteDoVolume(10, 1, 4, A, 1, 1);
    LoteDoVolume(11, 3, 2, 0, 7, 7);
    // Earlier rows of the volume (another lot), of another volume and a replenishment of the same lot.
    TEstoqueReserva::InserirReservaLote(0, 4, A, 3, 9, 1, 10);
    TEstoqueReserva::InserirReservaLote(0, 4, A, 3, 8, 1, 11);
    TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 6, 2, 0);
    // Split in two because of the sort order: record 0 comes before the rows of volume 10 and
    // record 11 after them.
    const QStringList outras = {u"<null>|7|010100001|1|6|2|0"_s, u"<null>|4|010100001|3|8|1|11"_s};

    // The cases run in sequence without a reset, so each one replaces what the previous one left;
    // the first also has to remove the old lot 3 row. Attended skips the line at D, whose attended
    // quantity is 0. Expedition moves to kind 5 without address and sums the attended quantities
    // per lot: 4 + 0 + 1 = 5 for lot 1.
    const struct
    {
        const char* Nome;
        std::function<void()> Operacao;
        QStringList DoVolume;
    } casos[] = {
        {"solicitadas",
         [] { TEstoqueReserva::InserirVolume(10); },
         {u"<null>|1|<null>|2|3|1|10"_s, u"<null>|4|010100001|1|1|1|10"_s, u"<null>|4|010100001|1|5|1|10"_s,
          u"<null>|4|010201001|1|2|1|10"_s}},
        {"atendidas",
         [] { TEstoqueReserva::InserirVolumeConferido(10); },
         {u"<null>|1|<null>|2|3|1|10"_s, u"<null>|4|010100001|1|1|1|10"_s, u"<null>|4|010100001|1|4|1|10"_s}},
        {"expedição",
         [] { TEstoqueReserva::MoverVolumeParaExpedicao(10); },
         {u"<null>|5|<null>|1|5|1|10"_s, u"<null>|5|<null>|2|3|1|10"_s}},
        {"de novo solicitadas",
         [] { TEstoqueReserva::InserirVolume(10); },
         {u"<null>|1|<null>|2|3|1|10"_s, u"<null>|4|010100001|1|1|1|10"_s, u"<null>|4|010100001|1|5|1|10"_s,
          u"<null>|4|010201001|1|2|1|10"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Operacao();
        // With no transaction open on entry, the operation must have finished its own by the time
        // it returns.
        EXPECT_FALSE(Conexao().InTransaction());
        QStringList esperado = {outras.at(0)};
        esperado << c.DoVolume << outras.at(1);
        EXPECT_EQ(Reservas_(), esperado);
    }
}

TEST_F(Reservas, VolumeAndOrderRemovalKeepReplenishment)
{
    LoteDoVolume(10, 1, 4, A, 5, 4);
    LoteDoVolume(11, 2, 1, 0, 3, 3);
    LoteDoVolume(20, 3, 1, 0, 2, 2);
    for (const qint64 v : {10, 11, 20})
        TEstoqueReserva::InserirVolume(v);
    TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 6, 2, 0);
    // A replenishment whose record happens to equal a volume code is still not the volume's.
    TEstoqueReserva::InserirReservaLote(0, 7, 0, 2, 1, 2, 11);

    // Only the reason-1 row of record 10 goes. Comparing the record alone would be enough here,
    // but not for volume 11, which shares its record with a replenishment.
    TEstoqueReserva::ExcluirVolume(10);
    EXPECT_EQ(Reservas_(), (QStringList{u"<null>|7|010100001|1|6|2|0"_s, u"<null>|1|<null>|2|3|1|11"_s,
                                        u"<null>|7|<null>|2|1|2|11"_s, u"<null>|1|<null>|3|2|1|20"_s}));
    // Volume 10 has no rows left by now, so this also covers an order with an already emptied
    // volume. Volume 11 loses its reason-1 row and the reason-2 row with record 11 stays.
    TEstoqueReserva::ExcluirSaida(1);
    EXPECT_EQ(Reservas_(), (QStringList{u"<null>|7|010100001|1|6|2|0"_s, u"<null>|7|<null>|2|1|2|11"_s,
                                        u"<null>|1|<null>|3|2|1|20"_s}));
    TEstoqueReserva::ExcluirSaida(2);
    EXPECT_EQ(Reservas_(), (QStringList{u"<null>|7|010100001|1|6|2|0"_s, u"<null>|7|<null>|2|1|2|11"_s}));
}

TEST_F(Reservas, VolumeReservationsAreAllOrNothing)
{
    // The setting is static and would carry over to later tests, so it is put at 1000 at the end.
    TEstoqueReserva::setEsperaAposFalha(0);
    LoteDoVolume(10, 1, 4, A, 5, 4);
    LoteDoVolume(10, 2, 1, 0, 3, 3);
    // An old row of the volume for the operations to delete. If a failure after the delete were
    // not undone, its disappearance would reveal it.
    TEstoqueReserva::InserirReservaLote(0, 4, D, 3, 9, 1, 10);
    const struct
    {
        const char* Nome;
        std::function<void()> Operacao;
    } casos[] = {
        {"solicitadas", [] { TEstoqueReserva::InserirVolume(10); }},
        {"atendidas", [] { TEstoqueReserva::InserirVolumeConferido(10); }},
        {"expedição", [] { TEstoqueReserva::MoverVolumeParaExpedicao(10); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A statement error and a lost connection are tried separately, since after a lost
        // connection the operation cannot simply go on with the same session.
        for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao})
            EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo, c.Operacao), 4);
        // Back to the starting state for the next operation.
        P->Executar(u"DELETE FROM tbEstoqueReserva"_s);
        TEstoqueReserva::InserirReservaLote(0, 4, D, 3, 9, 1, 10);
    }
    TEstoqueReserva::setEsperaAposFalha(1000);
}

// The three error forms of the volume operations; inside a caller's transaction the caller's
// transaction stays open for it to roll back.
TEST_F(Reservas, VolumeErrorForms)
{
    TEstoqueReserva::setEsperaAposFalha(0);
    LoteDoVolume(10, 1, 4, A, 5, 4);
    const struct
    {
        const char* Nome;
        std::function<void()> Operacao;
        // Whether the message must end with the volume code. Compared for equality, so the other
        // two operations fail the test if they do add it.
        bool ComVolume;
    } casos[] = {
        {"solicitadas", [] { TEstoqueReserva::InserirVolume(10); }, true},
        {"atendidas", [] { TEstoqueReserva::InserirVolumeConferido(10); }, false},
        {"expedição", [] { TEstoqueReserva::MoverVolumeParaExpedicao(10); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The second statement (the insert) fails.
        TFalhaInjetada::Armar(3);
        const QString erro = Erro(c.Operacao);
        TFalhaInjetada::Desarmar();
        ASSERT_FALSE(erro.isEmpty());
        EXPECT_EQ(erro.endsWith(u" Volume: 10"_s), c.ComVolume) << erro.toStdString();
        // The operation opened this transaction itself, so it must also have ended it after the
        // failure.
        EXPECT_FALSE(Conexao().InTransaction());

        // Destroyed at the end of each pass, which rolls back and lets the next case start with no
        // open transaction.
        TTransacao transacao(Conexao());
        // Armed at 2 rather than 3: the transaction is already open, so the operation does not
        // start one and its insert comes one count earlier.
        TFalhaInjetada::Armar(2);
        EXPECT_FALSE(Erro(c.Operacao).isEmpty());
        TFalhaInjetada::Desarmar();
        EXPECT_TRUE(Conexao().InTransaction());
    }
    TEstoqueReserva::setEsperaAposFalha(1000);
}

// MoveByPicking: the kind-7 reservation of the lot without address (address 0) or at the address.
TEST_F(Reservas, InTransitReservationIsConsumed)
{
    // What is left of the reservation without address and of the one at A (0: gone).
    const struct
    {
        const char* Nome;
        int Endereco;
        // A quantity above the reservation removes the row and drops the excess: 15 against 10
        // leaves nothing without address, yet the 6 at A stay. With no match, as at D, nothing
        // changes and no error is raised.
        int Quantidade;
        int SemEndereco;
        int NoEndereco;
    } casos[] = {
        {"menos, sem endereço", 0, 4, 6, 6},  {"exata, sem endereço", 0, 10, 0, 6},
        {"mais, sem endereço", 0, 15, 0, 6},  {"menos, no endereço", A, 1, 10, 5},
        {"exata, no endereço", A, 6, 10, 0},  {"mais, no endereço", A, 7, 10, 0},
        {"nenhuma no endereço", D, 3, 10, 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        P->Executar(u"DELETE FROM tbEstoqueReserva"_s);
        TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 10, 2, 0);
        TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 6, 2, 0);
        // Other kinds and lots are never touched.
        TEstoqueReserva::InserirReservaLote(0, 4, A, 1, 8, 2, 0);
        TEstoqueReserva::InserirReservaLote(0, 7, 0, 2, 2, 2, 0);
        TEstoqueReserva::MoveByPicking(1, c.Quantidade, c.Endereco);
        // Built in the sort order of Reservas_: kind 4 first, then kind 7 without address by lot,
        // then kind 7 at A.
        QStringList esperado = {u"<null>|4|010100001|1|8|2|0"_s};
        // A used-up reservation must be deleted, not kept with quantity 0, so no row is expected
        // for it.
        if (c.SemEndereco > 0)
            esperado << u"<null>|7|<null>|1|%1|2|0"_s.arg(c.SemEndereco);
        esperado << u"<null>|7|<null>|2|2|2|0"_s;
        if (c.NoEndereco > 0)
            esperado << u"<null>|7|010100001|1|%1|2|0"_s.arg(c.NoEndereco);
        EXPECT_EQ(Reservas_(), esperado);
    }
}

// Reason and record are not compared, so two kind-7 reservations of the lot can match: the
// consumption refuses on both backends and changes nothing.
TEST_F(Reservas, TwoMatchingInTransitReservationsRaise)
{
    // The inserts do keep reason and record apart, so each pair stays as two rows instead of
    // merging.
    TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 10, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 7, 0, 1, 4, 1, 10);
    TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 5, 2, 0);
    TEstoqueReserva::InserirReservaLote(0, 7, A, 1, 5, 2, 7);
    const QString antes = FotografiaDoBanco(Conexao());
    // The quantity 4 equals one of the two reservations exactly, but that does not select it: the
    // call still refuses.
    EXPECT_EQ(Erro([] { TEstoqueReserva::MoveByPicking(1, 4, 0); }),
              u"O lote 1 tem mais de uma reserva em trânsito para o picking sem endereço; não se sabe qual "
              u"baixar."_s);
    // The message carries the numeric address code, not the address name shown in the reservation
    // lists.
    EXPECT_EQ(Erro([&] { TEstoqueReserva::MoveByPicking(1, 4, A); }),
              u"O lote 1 tem mais de uma reserva em trânsito para o picking no endereço "_s +
                  QString::number(A) + u"; não se sabe qual baixar."_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

// Address and lot are loaded on first read when their code is above 0; the setters take the code.
TEST_F(Reservas, AddressAndLotLoadedOnFirstRead)
{
    TEstoqueReserva r;
    EXPECT_EQ(r.Endereco(), nullptr);
    EXPECT_EQ(r.Lote(), nullptr);
    r.setCodigoEndereco(A);
    r.setCodigoLote(2);
    ASSERT_NE(r.Endereco(), nullptr);
    EXPECT_EQ(r.Endereco()->Endereco(), u"010100001"_s);
    ASSERT_NE(r.Lote(), nullptr);
    EXPECT_EQ(r.Lote()->Lote(), u"120"_s);
    // The address of A is already loaded here, so setting a new code must discard it for the next
    // read to return D.
    r.setCodigoEndereco(D);
    EXPECT_EQ(r.Endereco()->Endereco(), u"010201001"_s);
    // Setting the object also updates the code, keeping the two in step.
    r.setLote(TLote::PegarLote(3));
    EXPECT_EQ(r.CodigoLote(), 3);
    // Clearing the object resets the code to 0; with the old code kept, the next read would load D
    // again.
    r.setEndereco(nullptr);
    EXPECT_EQ(r.CodigoEndereco(), 0);
    EXPECT_EQ(r.Endereco(), nullptr);
}
} // namespace
