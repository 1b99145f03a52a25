// The check of an outbound volume, on both backends: the running check built from the lot lines
// (and built again when the database refuses it), counting, the lots adjusted by the collector,
// the check finished, cancelled and done again by a second user, the end of the separation, the
// lists of the checking station with their support codes, and two workstations finishing one
// volume at once.
#include "apoio_saida.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "support/uErroTeste.h"
#include "support/uRespostas.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Statuses 6, 7 and 8 all give this text. It is compared character by character, so the \r\n in
// the middle is part of what is tested.
const QString JaConferido = u"Operação inválida!\r\nEste Volume já foi Conferido."_s;
// This one breaks its line with a lone \r, unlike JaConferido, and the comparison is exact.
const QString SomaDosLotes =
    u"Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do Produto."_s;

// Order 1 (type 1) with volume 10: product 1 from lot 11 at A and lot 12 at B, product 2 from
// lot 21 in the waiting area. Order 2 is a cross-docking order with volume 20.
class ConferenciaVolume : public BancoSaidas
{
protected:
    // Volume 10 starts at 5 with its lots fully attended (5 + 5 of product 1, 6 of product 2).
    // Volume 20 starts at 3 with 8 units asked, none attended and no lot lines, so any lot line a
    // test later finds on it was made by the operation under test.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Saida(1, 15, Hoje, 1, CodigoDe(StatusSaida::EmSeparacao));
        S->SaidaProduto(1, 1, 10);
        S->SaidaProduto(1, 2, 6);
        S->Volume(10, 1, 1, CodigoDe(StatusVolume::EmConferencia));
        S->VolumeProduto(10, 1, 10, 10);
        S->VolumeProduto(10, 2, 6, 6);
        S->VolumeLote(10, 11, 4, A, 5, 5);
        S->VolumeLote(10, 12, 4, B, 5, 5);
        S->VolumeLote(10, 21, 1, 0, 6, 6);
        S->Saida(2, 16, Hoje, 2, CodigoDe(StatusSaida::EmSeparacao));
        S->SaidaProduto(2, 1, 8);
        S->Volume(20, 2, 1, CodigoDe(StatusVolume::EmSeparacao));
        S->VolumeProduto(20, 1, 8, 0);
        // Every dialog is answered with OK at once and its text is kept in Caixas, so a test can
        // compare the boxes shown with the error raised. The lambda captures this fixture, so it
        // must not stay installed after the test: TearDown replaces it.
        TDialogo::DefinirRespondedor([this](const TMensagem& m) {
            Caixas << m.Texto;
            return mbOK;
        });
    }
    void TearDown() override
    {
        // A test that leaves early may still have a failure armed. It is disarmed first so that it
        // does not refuse statements of the base teardown or of the next test.
        TFalhaInjetada::Desarmar();
        // The test program's answerer again.
        TDialogo::DefinirRespondedor([](const TMensagem& m) { return RespostaPadrao(m); });
        BancoSaidas::TearDown();
    }

    // Each call loads a new object from the database. An object kept in a variable goes on holding
    // the status it was loaded with, which several tests use to play a station with an old view of
    // the volume.
    static std::unique_ptr<TSaidaVolume> Volume(qint64 codigo)
    {
        return TSaidaVolume::PegarVolume(QString::number(codigo));
    }
    // Writes a check row directly, without IniciarNovaConferencia, so a test can start from any
    // counted quantity. An address of 0 or less is stored as NULL, the way a lot without an
    // address is kept.
    void Conferencia(qint64 volume, int lote, int tipo, int endereco, int solicitada, int conferida) const
    {
        S->Executar(
            u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
            u"qtSolicitada, qtConferida) VALUES (:v, :l, :t, :e, :s, :c)"_s,
            {volume, lote, tipo, endereco > 0 ? QVariant(endereco) : QVariant(), solicitada, conferida});
    }
    // "lot/kind/address:requested/counted" per row of a table of the volume, ordered.
    QString Linhas(const QString& tabela, const QString& segunda, qint64 volume) const
    {
        // A missing address is read as 0, and the three sort columns give the rows a fixed order,
        // so the whole table can be compared as one string on either backend.
        const TDataPacket p = Listar(u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0) AS cdEndereco, "
                                     u"qtSolicitada, "_s +
                                         segunda + u" AS qt FROM "_s + tabela +
                                         u" WHERE cdVolume = :v ORDER BY cdLote, cdEstoqueTipo, cdEndereco"_s,
                                     {volume});
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            const int endereco = p.AsInteger(i, u"cdEndereco"_s);
            // Addresses A and B are printed as letters and others as numbers. Lot 11 of kind 4 at
            // A with 5 requested and 3 counted gives "11/4/A:5/3"; lot 21 of kind 1 without an
            // address gives "21/1/0:6/0".
            linhas << u"%1/%2/%3:%4/%5"_s.arg(p.AsInteger(i, u"cdLote"_s))
                          .arg(p.AsInteger(i, u"cdEstoqueTipo"_s))
                          .arg(endereco == A   ? u"A"_s
                               : endereco == B ? u"B"_s
                                               : QString::number(endereco))
                          .arg(p.AsInteger(i, u"qtSolicitada"_s))
                          .arg(p.AsInteger(i, u"qt"_s));
        }
        return linhas.join(u' ');
    }
    // The volume's check as text. An empty string means it has no check rows at all, which differs
    // from rows counted at 0.
    QString Checagem(qint64 volume) const
    {
        return Linhas(u"tbSaidaVolumeConferencia"_s, u"qtConferida"_s, volume);
    }
    // The same text for the lot lines, where the number after the slash is the attended quantity.
    QString Lotes(qint64 volume) const { return Linhas(u"tbSaidaVolumeLote"_s, u"qtAtendida"_s, volume); }
    // "lot:reserved" of the volume's outbound reservations.
    QString Reservas(qint64 volume) const
    {
        // Reservations are added up per lot over kinds and addresses, so a reservation made twice
        // shows up as a doubled number. Rows with another reason are left out, because cdRegistro
        // is only matched together with cdReservaMotivo = 1.
        const TDataPacket p =
            Listar(u"SELECT cdLote, SUM(qtReservada) AS qt FROM tbEstoqueReserva WHERE "
                   u"cdReservaMotivo = 1 AND cdRegistro = :v GROUP BY cdLote ORDER BY cdLote"_s,
                   {volume});
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i)
            linhas << u"%1:%2"_s.arg(p.AsInteger(i, u"cdLote"_s)).arg(p.AsInteger(i, u"qt"_s));
        return linhas.join(u' ');
    }
    // "product:attended" of the volume's product lines.
    QString Atendidos(qint64 volume) const
    {
        const TDataPacket p = Listar(
            u"SELECT cdProduto, qtAtendida FROM tbSaidaVolumeProduto WHERE cdVolume = :v ORDER BY cdProduto"_s,
            {volume});
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i)
            linhas << u"%1:%2"_s.arg(p.AsInteger(i, u"cdProduto"_s)).arg(p.AsInteger(i, u"qtAtendida"_s));
        return linhas.join(u' ');
    }
    // Some tests read in the middle of an open transaction and expect to see its uncommitted
    // changes, so these reads have to go through the same connection as the operation.
    TDataPacket Listar(const QString& sql, const QVariantList& valores) const
    {
        TQuery q(TdmPrincipal::Principal(), sql);
        return q.Listar(valores);
    }
    // Returns the first value as a number, so it serves for a COUNT(*) and also for reading a
    // single column such as cdCaixaStatus.
    int Contar(const QString& sql, const QVariantList& valores = {}) const
    {
        return S->Valor(sql, valores).toInt();
    }

    // A fixed moment keeps the rows the same on every run. History rows written with it all share
    // one time, so their time cannot tell which came first.
    const QDateTime Hoje{QDate(2025, 3, 10), QTime(8, 0)};
    QStringList Caixas;
};

// Each row must give its values in the order of these fields: product, lot, kind, address,
// requested. The order of the rows is kept and matters, since AjustarLotes hands out the counted
// units in that order.
TDataPacket PacoteLotes(const QList<QVariantList>& linhas)
{
    TDataPacket p({{u"cdProduto"_s, ftLargeint},
                   {u"cdLote"_s, ftInteger},
                   {u"cdEstoqueTipo"_s, ftInteger},
                   {u"cdEndereco"_s, ftInteger},
                   {u"qtSolicitada"_s, ftInteger}});
    for (const QVariantList& l : linhas)
        p.AppendRow(l);
    return p;
}
} // namespace

TEST_F(ConferenciaVolume, NewCheckTakesRequestedOrAttendedUnitsAndSkipsZeroLines)
{
    // Lot 11: 5 requested, 3 attended; lot 12: 4 requested, nothing attended; lot 21: nothing.
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 3 WHERE cdVolume = 10 AND cdLote = 11"_s);
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtSolicitada = 4, qtAtendida = 0 WHERE cdVolume = 10 AND "
                u"cdLote = 12"_s);
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtSolicitada = 0, qtAtendida = 0 WHERE cdVolume = 10 AND "
                u"cdLote = 21"_s);
    struct Caso
    {
        int status;
        QString esperado;
    };
    // At the first two statuses the check asks for the requested quantity, so lot 12 enters with
    // 4. At the last two it asks for the attended quantity: lot 11 enters with 3, and lot 12, with
    // nothing attended, gets no row. Lot 21 is zero in both columns and is skipped each time.
    const std::vector<Caso> casos{
        {CodigoDe(StatusVolume::EmSeparacao), u"11/4/A:5/0 12/4/B:4/0"_s},
        {CodigoDe(StatusVolume::EmConferencia), u"11/4/A:5/0 12/4/B:4/0"_s},
        {CodigoDe(StatusVolume::Conferido), u"11/4/A:3/0"_s},
        {CodigoDe(StatusVolume::EmReconferencia), u"11/4/A:3/0"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 10"_s, {c.status});
        // A check left from before goes.
        Conferencia(10, 21, 1, 0, 9, 9);
        // The 9/9 row just inserted must be gone afterwards: the new check replaces the old rows
        // and starts each lot with 0 counted.
        Volume(10)->IniciarNovaConferencia();
        EXPECT_EQ(Checagem(10), c.esperado);
    }
    // The first try succeeded in every case, so nothing was waited for.
    EXPECT_TRUE(Esperas.isEmpty());
}

TEST_F(ConferenciaVolume, NewCheckIsTriedFiveTimesOneSecondApart)
{
    struct Caso
    {
        const char* nome;
        int falhas;
        bool erro;
        QList<int> esperas;
    };
    // The waits lie between tries, so five tries have at most four of them. After the fifth
    // failure the error is raised at once, with no fifth wait.
    const std::vector<Caso> casos{
        {"four failures, then success", 4, false, {1000, 1000, 1000, 1000}},
        {"five failures raise", 5, true, {1000, 1000, 1000, 1000}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Esperas.clear();
        S->Executar(u"DELETE FROM tbSaidaVolumeConferencia"_s);
        // An older check with 1 counted is left in place. If all tries fail, it must still be
        // there, which shows that each try is undone as a whole, the delete included.
        Conferencia(10, 11, 4, A, 1, 1);
        // Loaded before the failure is armed, because the statements that load the volume would
        // otherwise be counted too.
        const auto v = Volume(10);
        // The second statement of each try (after the begin) is refused.
        TFalhaInjetada::Armar(2, TFalhaInjetada::TTipo::Erro, c.falhas);
        const QString erro = Erro([&] { v->IniciarNovaConferencia(); });
        EXPECT_EQ(TFalhaInjetada::Disparos(), c.falhas);
        // Disarmed before the assertions below, since they run queries of their own.
        TFalhaInjetada::Desarmar();
        EXPECT_EQ(!erro.isEmpty(), c.erro) << erro.toStdString();
        EXPECT_EQ(Esperas, c.esperas);
        EXPECT_FALSE(Conexao().InTransaction());
        // After success the rows come from the lot lines at status 5, so 5, 5 and 6 are requested
        // and nothing is counted. After five failures the old 1/1 row is still the only one.
        EXPECT_EQ(Checagem(10), c.erro ? u"11/4/A:1/1"_s : u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/0"_s);
    }
    // Inside a caller's transaction the first failure is raised, without waiting.
    Esperas.clear();
    const auto v = Volume(10);
    {
        TTransacao transacao(Conexao());
        // The transaction is already open here, so the operation's first own statement is number 1
        // and not 2. Five failures are armed but a single one may fire: a retry would have to undo
        // work that belongs to the caller.
        TFalhaInjetada::Armar(1, TFalhaInjetada::TTipo::Erro, 5);
        EXPECT_FALSE(Erro([&] { v->IniciarNovaConferencia(); }).isEmpty());
        EXPECT_EQ(TFalhaInjetada::Disparos(), 1);
        // Four failures are still pending. They are cleared inside the block, so that the end of
        // the transaction is not refused.
        TFalhaInjetada::Desarmar();
    }
    EXPECT_TRUE(Esperas.isEmpty());
}

// A count replaces the previous one and is not added to it: 4 and then 5 leaves 5, not 9. The
// cases share one check, so each expected text carries on from the case before it, and the order
// of the table matters.
TEST_F(ConferenciaVolume, CountingALot)
{
    Volume(10)->IniciarNovaConferencia();
    struct Caso
    {
        const char* nome;
        int lote;
        int quantidade;
        QString erro;
        QString checagem;
    };
    const QString codigo = u"Informe esse Código(Zafo_854/121 "_s;
    // Counting more than was requested is accepted (7 of 6 for lot 21), and 0 takes a count back.
    // A negative number or a lot without a row in the check is refused, and the rows stay as the
    // previous case left them.
    const std::vector<Caso> casos{
        {"a count", 11, 4, {}, u"11/4/A:5/4 12/4/B:5/0 21/1/0:6/0"_s},
        {"counted again", 11, 5, {}, u"11/4/A:5/5 12/4/B:5/0 21/1/0:6/0"_s},
        {"zero", 11, 0, {}, u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/0"_s},
        {"above the request", 21, 7, {}, u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/7"_s},
        {"negative", 12, -1, codigo + u"Quantidade inválida!"_s, u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/7"_s},
        {"a lot out of the check", 99, 1,
         codigo + u"Operação inválida!\rO Lote 99 não está na conferência deste Volume."_s,
         u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/7"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Caixas.clear();
        // The volume is loaded again for each count, so the counts are carried by the check rows
        // and not by one object.
        EXPECT_EQ(Erro([&] { Volume(10)->ConferirItem(c.lote, c.quantidade); }), c.erro);
        // The box shows what is raised.
        EXPECT_EQ(Caixas, c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(Checagem(10), c.checagem);
    }
}

// AjustarLotes replaces the check rows of one product with the rows of the packet and spreads the
// counted total over them, filling each lot up to its requested quantity before going to the next.
// Other products' rows are not touched.
TEST_F(ConferenciaVolume, LotsAdjustedByTheCollector)
{
    struct Caso
    {
        const char* nome;
        int produto, total, conferida;
        QList<QVariantList> lotes;
        QString erro;
        QString checagem;
    };
    const QString inicial = u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/0"_s;
    // With 7 counted over two lots of 5, the first in the packet gets 5 and the second 2; turning
    // the packet round turns the result round. The requested quantities of the product's rows must
    // add up to its total, so 5 + 4 = 9 is refused for 10. In the last case 6 matches 6, so the
    // sum rule passes and only the lot's owner is left to refuse it.
    const std::vector<Caso> casos{
        {"7 over 5 and 5",
         1,
         10,
         7,
         {{1, 11, 4, A, 5}, {1, 12, 4, B, 5}},
         {},
         u"11/4/A:5/5 12/4/B:5/2 21/1/0:6/0"_s},
        {"all counted",
         1,
         10,
         10,
         {{1, 11, 4, A, 5}, {1, 12, 4, B, 5}},
         {},
         u"11/4/A:5/5 12/4/B:5/5 21/1/0:6/0"_s},
        {"the packet's order decides",
         1,
         10,
         7,
         {{1, 12, 4, B, 5}, {1, 11, 4, A, 5}},
         {},
         u"11/4/A:5/2 12/4/B:5/5 21/1/0:6/0"_s},
        {"address 0 stored as none", 1, 10, 3, {{1, 11, 1, 0, 10}}, {}, u"11/1/0:10/3 21/1/0:6/0"_s},
        {"other products' rows ignored",
         2,
         6,
         6,
         {{1, 11, 4, A, 5}, {2, 21, 1, 0, 6}},
         {},
         u"11/4/A:5/0 12/4/B:5/0 21/1/0:6/6"_s},
        {"9 for 10", 1, 10, 7, {{1, 11, 4, A, 5}, {1, 12, 4, B, 4}}, SomaDosLotes, inicial},
        {"negative count",
         1,
         10,
         -1,
         {{1, 11, 4, A, 5}, {1, 12, 4, B, 5}},
         u"Quantidade inválida!"_s,
         inicial},
        {"a lot of another product",
         1,
         6,
         6,
         {{1, 21, 1, 0, 6}},
         u"Operação inválida!\rO Lote 21 não pertence ao Produto 1."_s,
         inicial},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto v = Volume(10);
        // A new check for each case makes the cases independent, unlike those of CountingALot.
        v->IniciarNovaConferencia();
        EXPECT_EQ(Erro([&] { v->AjustarLotes(c.produto, c.total, c.conferida, PacoteLotes(c.lotes)); }),
                  c.erro);
        EXPECT_EQ(Checagem(10), c.checagem);
    }
    // Refusals here are raised without a dialog, whereas ConferirItem also shows a box.
    EXPECT_TRUE(Caixas.isEmpty());
}

// Finishing rebuilds the lot lines, the reservations and the attended quantities of the product
// lines from the check, then removes the check and moves the status to 6.
TEST_F(ConferenciaVolume, FinishedCheckTakesTheLotsFromTheCheck)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdCaixaTipo = 0 WHERE cdVolume = 10"_s);
    Conferencia(10, 11, 4, A, 5, 5);
    Conferencia(10, 12, 4, B, 5, 2);
    Conferencia(10, 21, 1, 0, 6, 0);
    // Lot 11 is already reserved with 5 for this volume. The expected result is still 11:5 and not
    // 11:10, so finishing replaces the reservations and does not add to them.
    S->Reserva(4, A, 11, 5, 1, 10);
    const auto v = Volume(10);
    THistorico h = Historico();
    v->RegistrarConferido(h);
    // The requested quantity is kept and the attended one becomes the count. Lot 21 was counted at
    // 0 and still keeps its line; it just gets no reservation.
    EXPECT_EQ(Lotes(10), u"11/4/A:5/5 12/4/B:5/2 21/1/0:6/0"_s);
    // Only what was counted stays reserved.
    EXPECT_EQ(Reservas(10), u"11:5 12:2"_s);
    // Product 1 is the sum of its lots, 5 + 2 = 7.
    EXPECT_EQ(Atendidos(10), u"1:7 2:0"_s);
    EXPECT_EQ(Checagem(10), QString());
    EXPECT_EQ(S->StatusDoVolume(10), CodigoDe(StatusVolume::Conferido));
    // The object in memory must follow the row, because a screen may go on using it after the
    // call.
    EXPECT_EQ(v->CodigoStatus(), CodigoDe(StatusVolume::Conferido));
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = 10 AND cdVolumeStatus = 6"_s),
        1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = 10"_s), 1);
}

// Finishing is all or nothing: when the lot lines cannot be replaced, the status, the lot lines
// and the check must all be as they were, with no transaction left open.
TEST_F(ConferenciaVolume, FinishedCheckWhoseLotLinesCannotBeReplaced)
{
    Conferencia(10, 11, 4, A, 5, 1);
    const auto v = Volume(10);
    THistorico h = Historico();
    // The begin, the volume's row held for its status and again before its check is counted,
    // then the delete of its lot lines, refused.
    TFalhaInjetada::Armar(5);
    // The failure is armed after the object and the history are built, so that only the statements
    // of RegistrarConferido count towards the fifth. An added or removed statement there moves the
    // point that is refused.
    const QString erro = Erro([&] { v->RegistrarConferido(h); });
    EXPECT_TRUE(TFalhaInjetada::Disparou());
    TFalhaInjetada::Desarmar();
    // The caller gets this fixed text for the refused delete.
    EXPECT_EQ(erro, u"Erro ao atualizar Lotes conforme conferência!!!"_s);
    EXPECT_EQ(S->StatusDoVolume(10), CodigoDe(StatusVolume::EmConferencia));
    EXPECT_EQ(Lotes(10), u"11/4/A:5/5 12/4/B:5/5 21/1/0:6/6"_s);
    EXPECT_EQ(Checagem(10), u"11/4/A:5/1"_s);
    EXPECT_FALSE(Conexao().InTransaction());
}

TEST_F(ConferenciaVolume, ClearedCheckIsThisVolumesOnlyAndGoesWithTheCaller)
{
    Conferencia(10, 11, 4, A, 5, 1);
    Conferencia(20, 12, 2, 0, 3, 3);
    {
        // The clearing takes part in the caller's transaction: inside it the rows are gone, and
        // after the rollback they are back.
        TTransacao transacao(Conexao());
        Volume(10)->LimparConferencia();
        EXPECT_EQ(Checagem(10), QString());
        transacao.Rollback();
    }
    EXPECT_EQ(Checagem(10), u"11/4/A:5/1"_s);
    Volume(10)->LimparConferencia();
    EXPECT_EQ(Checagem(10), QString());
    // Volume 20 has a check of its own, which shows that the delete is limited to one volume.
    EXPECT_EQ(Checagem(20), u"12/2/0:3/3"_s);
}

TEST_F(ConferenciaVolume, FinishedCheckRefusedByTheStatusReadAgain)
{
    struct Caso
    {
        int status;
        QString erro;
    };
    const QString finalizado = u"Operação inválida!\r\nEste Volume já foi Finalizado."_s;
    // Three refusals cover the closed statuses: 6 to 8 are already checked, 9 and 10 finished, 11
    // cancelled.
    const std::vector<Caso> casos{
        {6, JaConferido}, {7, JaConferido}, {8, JaConferido},
        {9, finalizado},  {10, finalizado}, {11, u"Operação inválida!\r\nEste Volume já foi Cancelado."_s},
    };
    // One check row serves all the cases, because a refused finish must not consume it.
    Conferencia(10, 11, 4, A, 5, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        // The object still holds 5: the status is read again from the volume's row.
        const auto v = Volume(10);
        // Changed after the object was loaded, as another station would do it. Setting it before
        // the load would test the object's own status and not the second read.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 10"_s, {c.status});
        THistorico h = Historico();
        EXPECT_EQ(Erro([&] { v->RegistrarConferido(h); }), c.erro);
        // Although the call is refused, the object takes over the status it has just read.
        EXPECT_EQ(v->CodigoStatus(), c.status);
        EXPECT_EQ(Lotes(10), u"11/4/A:5/5 12/4/B:5/5 21/1/0:6/6"_s);
        EXPECT_EQ(Checagem(10), u"11/4/A:5/1"_s);
        EXPECT_EQ(S->StatusDoVolume(10), c.status);
    }
    // A refused finish leaves no history row, over all six cases.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30"_s), 0);
}

// The same call is made at 6 and then at 5 on one set of rows. The first must change nothing, so
// the second still finds the check, both status-5 history rows and the occupied box.
TEST_F(ConferenciaVolume, CancelledCheckOnlyAtFive)
{
    S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 1000, 100);
    S->Caixa(900, 1, 2);
    S->Executar(u"UPDATE tbSaidaVolume SET cdCaixaTipo = 1, cdCaixa = 900 WHERE cdVolume = 10"_s);
    S->Historico(10, 4, 2, Hoje);
    // Two users each have a status-5 row, and cancelling removes both, so the delete does not
    // depend on who cancels. The status-4 row is there beside them.
    S->Historico(10, 5, 2, Hoje);
    S->Historico(10, 5, 1, Hoje);
    Conferencia(10, 11, 4, A, 5, 1);
    // At 6 nothing happens.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = 10"_s);
    THistorico h = Historico();
    Volume(10)->CancelarConferencia(h);
    EXPECT_EQ(S->StatusDoVolume(10), 6);
    EXPECT_EQ(Checagem(10), u"11/4/A:5/1"_s);
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = 10 AND cdVolumeStatus = 5"_s),
        2);
    EXPECT_EQ(Contar(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900"_s), 2);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30"_s), 0);
    // At 5: check and status-5 history gone, the box released, back to 4.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 5 WHERE cdVolume = 10"_s);
    const auto v = Volume(10);
    v->CancelarConferencia(h);
    EXPECT_EQ(S->StatusDoVolume(10), 4);
    // No box is 0 in the object and NULL in the volume's row.
    EXPECT_EQ(v->CodigoCaixa(), 0);
    EXPECT_EQ(Checagem(10), QString());
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = 10 AND cdVolumeStatus = 5"_s),
        0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolume = 10 AND cdCaixa IS NULL"_s), 1);
    EXPECT_EQ(Contar(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900"_s), 1);
    // Exactly one history row: the call at 6 wrote none.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = 10"_s), 1);
}

// Follows one object through the second check: 6 to 101 when it starts and 101 to 102 when it
// ends. The end takes the lots from the check just as the first finish does.
TEST_F(ConferenciaVolume, ReconferenceBatch)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = 10"_s);
    // Kept before the operations, to compare with at the end.
    const int statusSaida = S->StatusDaSaida(1);
    // A check left from the first round. Starting the second must clear it, or its 5 units would
    // be taken as counted again.
    Conferencia(10, 11, 4, A, 5, 5);
    THistorico h = Historico();
    const auto v = Volume(10);
    v->RegistrarEmReconferencia(h);
    EXPECT_EQ(S->StatusDoVolume(10), 101);
    EXPECT_EQ(Checagem(10), QString());
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = 10 AND cdVolumeStatus = 101 "
               u"AND cdUsuario = 1"_s),
        1);
    // Read while there is still a single matching history row, since the second operation adds
    // another.
    EXPECT_EQ(
        S->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = 10"_s).toString(),
        u"Em Reconferência"_s);
    // Counted again: 4 of lot 11 and all of lot 21.
    Conferencia(10, 11, 4, A, 5, 4);
    // Lot 12 gets no check row here. Its lot line therefore disappears at the end, whereas a row
    // counted at 0 would have kept the line.
    Conferencia(10, 21, 1, 0, 6, 6);
    v->RegistrarReconferido(h);
    EXPECT_EQ(S->StatusDoVolume(10), 102);
    EXPECT_EQ(Lotes(10), u"11/4/A:5/4 21/1/0:6/6"_s);
    EXPECT_EQ(Reservas(10), u"11:4 21:6"_s);
    EXPECT_EQ(Atendidos(10), u"1:4 2:6"_s);
    EXPECT_EQ(Checagem(10), QString());
    // One history row for the start of the second check and one for its end.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = 10"_s), 2);
    // The order's status is not recomputed here.
    EXPECT_EQ(S->StatusDaSaida(1), statusSaida);
}

// Cancelling removes the current user's 101 row and goes back to a status that another user left
// in the history. Rows with 101 are passed over, and when no other user's row is left the volume
// goes to 6.
TEST_F(ConferenciaVolume, ReconferenceCancelledGoesBackToAnotherUsersStatus)
{
    struct Caso
    {
        const char* nome;
        QList<QVariantList> historico; // status, user
        int esperado;
    };
    // The current user is 1. In the second case user 2 has both 6 and 102, and 102 wins. In the
    // third, user 2's own 101 is skipped, so his 6 is used. In the fourth only user 1 has rows, so
    // the 6 comes from the fallback.
    const std::vector<Caso> casos{
        {"another user checked it", {{4, 2}, {6, 2}, {101, 1}}, 6},
        {"another user reconferred it", {{6, 2}, {102, 2}, {101, 1}}, 102},
        {"another user's 101 does not count", {{6, 2}, {101, 2}, {101, 1}}, 6},
        {"only this user's rows", {{5, 1}, {6, 1}, {101, 1}}, 6},
        {"no history at all", {{101, 1}}, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 101 WHERE cdVolume = 10"_s);
        for (const QVariantList& l : c.historico)
            S->Historico(10, l.at(0).toInt(), l.at(1).toInt(), Hoje);
        Conferencia(10, 11, 4, A, 5, 5);
        THistorico h = Historico();
        const auto v = Volume(10);
        v->CancelarReconferencia(h);
        EXPECT_EQ(S->StatusDoVolume(10), c.esperado);
        EXPECT_EQ(v->CodigoStatus(), c.esperado);
        EXPECT_EQ(Checagem(10), QString());
        EXPECT_EQ(
            Contar(
                u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 101 AND cdUsuario = 1"_s),
            0);
        // Just one row goes, the current user's 101; another user's 101 and the older rows stay.
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico"_s), c.historico.size() - 1);
    }
}

// Only a finished check counts: 5 and 101 mean it was merely started, while 6 and 102 mean it was
// ended by that user.
TEST_F(ConferenciaVolume, UserWhoChecked)
{
    S->Historico(10, 5, 1, Hoje);
    S->Historico(10, 101, 1, Hoje);
    // Loaded once, before the later history rows are added, so ValidarUsuarioConferencia has to
    // read the history on each call.
    const auto v = Volume(10);
    EXPECT_FALSE(v->ValidarUsuarioConferencia(1));
    S->Historico(10, 102, 1, Hoje);
    EXPECT_TRUE(v->ValidarUsuarioConferencia(1));
    EXPECT_FALSE(v->ValidarUsuarioConferencia(2));
    S->Historico(10, 6, 2, Hoje);
    EXPECT_TRUE(v->ValidarUsuarioConferencia(2));
}

// Every operation's status change, from the status it starts at.
TEST_F(ConferenciaVolume, StatusChangesOfEveryOperation)
{
    // Types 1 and 2 are the normal and the cross-docking order. A third type is needed for the
    // case where RegistrarSeparado does nothing.
    S->Executar(u"INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (3, 'Transferência')"_s);
    using TAcao = std::function<void(TSaidaVolume&, THistorico&)>;
    struct Caso
    {
        const char* nome;
        qint64 volume;
        int tipoSaida;
        int antes;
        TAcao acao;
        // The same number as antes means that the operation either was refused or had nothing to
        // do.
        int depois;
    };
    const TAcao iniciar = [](TSaidaVolume& v, THistorico&) { v.IniciarNovaConferencia(); };
    const TAcao conferir = [](TSaidaVolume& v, THistorico&) { v.ConferirItem(11, 1); };
    // A packet that passes AjustarLotes's rules: one lot of product 2, with 6 requested for a
    // total of 6.
    const TAcao ajustar = [](TSaidaVolume& v, THistorico&) {
        v.AjustarLotes(2, 6, 6, PacoteLotes({{2, 21, 1, 0, 6}}));
    };
    const TAcao limpar = [](TSaidaVolume& v, THistorico&) { v.LimparConferencia(); };
    const TAcao conferido = [](TSaidaVolume& v, THistorico& h) { v.RegistrarConferido(h); };
    const TAcao cancelar = [](TSaidaVolume& v, THistorico& h) { v.CancelarConferencia(h); };
    const TAcao emReconferencia = [](TSaidaVolume& v, THistorico& h) { v.RegistrarEmReconferencia(h); };
    const TAcao reconferido = [](TSaidaVolume& v, THistorico& h) { v.RegistrarReconferido(h); };
    const TAcao cancelarReconferencia = [](TSaidaVolume& v, THistorico& h) { v.CancelarReconferencia(h); };
    const TAcao separado = [](TSaidaVolume& v, THistorico& h) { v.RegistrarSeparado(h); };
    // clang-format off
    const std::vector<Caso> casos{
        {"new check", 10, 1, 5, iniciar, 5},
        {"count", 10, 1, 5, conferir, 5},
        {"lots adjusted", 10, 1, 5, ajustar, 5},
        {"check cleared", 10, 1, 5, limpar, 5},
        {"checked from 5", 10, 1, 5, conferido, 6},
        {"checked from 4 (no guard below 6)", 10, 1, 4, conferido, 6},
        {"checked refused at 6", 10, 1, 6, conferido, 6},
        {"checked refused at 9", 10, 1, 9, conferido, 9},
        {"checked refused at 11", 10, 1, 11, conferido, 11},
        {"check cancelled at 5", 10, 1, 5, cancelar, 4},
        {"check cancelled at 4: nothing", 10, 1, 4, cancelar, 4},
        {"check cancelled at 6: nothing", 10, 1, 6, cancelar, 6},
        {"in reconference", 10, 1, 6, emReconferencia, 101},
        {"reconferred", 10, 1, 101, reconferido, 102},
        {"reconference cancelled", 10, 1, 101, cancelarReconferencia, 6},
        {"separated, normal order", 10, 1, 3, separado, 4},
        {"separated, cross docking", 20, 2, 3, separado, 4},
        {"separated, other type: nothing", 20, 3, 3, separado, 3},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order type belongs to the order and not to the volume, so it is changed through the
        // volume's order.
        S->Executar(u"UPDATE tbSaida SET cdSaidaTipo = :t WHERE cdSaida = (SELECT cdSaida FROM tbSaidaVolume "
                    u"WHERE cdVolume = :v)"_s,
                    {c.tipoSaida, c.volume});
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"_s,
                    {c.antes, c.volume});
        // Each case gets a new check, because the operations that end one remove it and refuse to
        // run without one.
        S->Executar(u"DELETE FROM tbSaidaVolumeConferencia"_s);
        Conferencia(c.volume, 11, 4, A, 5, 5);
        Conferencia(c.volume, 21, 1, 0, 6, 6);
        // Loaded after both updates, so the object starts with the type and status of the case.
        const auto v = Volume(c.volume);
        THistorico h = Historico();
        // The refused cases raise here on purpose. The message is dropped, since other tests
        // compare the texts and this one looks at the resulting status only.
        Erro([&] { c.acao(*v, h); });
        EXPECT_EQ(S->StatusDoVolume(c.volume), c.depois);
    }
}

// A cross-docking volume has no lot lines of its own before this point: ending its separation
// creates them from the check, together with the reservations.
TEST_F(ConferenciaVolume, SeparatedCrossDockingTakesTheCheckAndJoinsTheCallersTransaction)
{
    Conferencia(20, 11, 2, 0, 5, 5);
    Conferencia(20, 12, 2, 0, 3, 3);
    // Inside a caller's transaction that is rolled back nothing stays.
    {
        TTransacao transacao(Conexao());
        THistorico h = Historico();
        Volume(20)->RegistrarSeparado(h);
        // The operation must not commit or roll back a transaction that it did not open.
        EXPECT_TRUE(Conexao().InTransaction());
        transacao.Rollback();
    }
    EXPECT_EQ(S->StatusDoVolume(20), 3);
    EXPECT_EQ(Lotes(20), QString());
    EXPECT_EQ(Checagem(20), u"11/2/0:5/5 12/2/0:3/3"_s);
    THistorico h = Historico();
    // The same call without an outer transaction now has to keep its work by itself.
    Volume(20)->RegistrarSeparado(h);
    EXPECT_EQ(S->StatusDoVolume(20), 4);
    EXPECT_EQ(Lotes(20), u"11/2/0:5/5 12/2/0:3/3"_s);
    EXPECT_EQ(Reservas(20), u"11:5 12:3"_s);
    // 5 of lot 11 and 3 of lot 12 make the 8 units asked for product 1.
    EXPECT_EQ(Atendidos(20), u"1:8"_s);
    EXPECT_EQ(Checagem(20), QString());
}

// Ending a check that is no longer there (a second station, or the same one twice) is refused
// and keeps the lot lines and reservations the first end left.
TEST_F(ConferenciaVolume, ACheckEndedOnceCannotBeEndedAgain)
{
    const QString semConferencia =
        u"Operação inválida!\r\nEste Volume não possui conferência em andamento."_s;
    using TAcao = std::function<void(TSaidaVolume&, THistorico&)>;
    const struct
    {
        const char* nome;
        qint64 volume;
        int antes;
        TAcao acao;
        int depois;
    } casos[] = {
        {"reconferred", 10, 101, [](TSaidaVolume& v, THistorico& h) { v.RegistrarReconferido(h); }, 102},
        {"separated, cross docking", 20, 3, [](TSaidaVolume& v, THistorico& h) { v.RegistrarSeparado(h); },
         4},
        {"checked from 4", 10, 4, [](TSaidaVolume& v, THistorico& h) { v.RegistrarConferido(h); }, 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rebuilds the database for each case. TearDown comes first because the test framework has
        // already run SetUp, and the framework's own TearDown at the end then pairs with the last
        // SetUp made here.
        TearDown();
        SetUp();
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"_s,
                    {c.antes, c.volume});
        // The row suits the volume: kind 2 without an address for the cross-docking one, kind 4 at
        // A for the other. With 4 of 5 counted, the lines that the first end leaves differ from a
        // full count.
        Conferencia(c.volume, 11, c.volume == 20 ? 2 : 4, c.volume == 20 ? 0 : A, 5, 4);
        THistorico h = Historico();
        c.acao(*Volume(c.volume), h);
        EXPECT_EQ(S->StatusDoVolume(c.volume), c.depois);
        const QString lotes = Lotes(c.volume);
        const QString reservas = Reservas(c.volume);
        // Without this, two empty strings would compare as equal below and the test would prove
        // nothing.
        EXPECT_FALSE(lotes.isEmpty());
        // Back to the status before, as a second station that read it earlier would find it.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = :v"_s,
                    {c.antes, c.volume});
        THistorico h2 = Historico();
        // The status allows the operation again, so only the lack of check rows can refuse it. If
        // it went on, the lot lines and reservations would be rebuilt from an empty check and the
        // first result would be lost.
        EXPECT_EQ(Erro([&] { c.acao(*Volume(c.volume), h2); }), semConferencia);
        EXPECT_EQ(Lotes(c.volume), lotes);
        EXPECT_EQ(Reservas(c.volume), reservas);
    }
}

TEST_F(ConferenciaVolume, ListsOfTheCheckingStation)
{
    // The main bar code is shown, whatever the others.
    S->EAN(1, 1, u"7890000000019"_s, false, 1);
    S->EAN(2, 1, u"7890000000002"_s, true, 1);
    Conferencia(10, 11, 4, A, 5, 5);
    Conferencia(10, 12, 4, B, 5, 1);
    Conferencia(10, 21, 1, 0, 6, 6);
    const auto v = Volume(10);
    const TDataPacket lotes = v->ListarConferenciaLotes();
    // ASSERT and not EXPECT, because the lines below read rows by index.
    ASSERT_EQ(lotes.RecordCount(), 3);
    EXPECT_EQ(lotes.AsInteger(0, u"cdLote"_s), 11);
    EXPECT_EQ(lotes.AsString(0, u"nmLote"_s), u"L11"_s);
    EXPECT_EQ(lotes.AsInteger(0, u"cdEndereco"_s), A);
    // Lot 21 has no address, and the list gives it as 0.
    EXPECT_EQ(lotes.AsInteger(2, u"cdEndereco"_s), 0);
    EXPECT_EQ(lotes.AsInteger(1, u"qtConferida"_s), 1);
    const TDataPacket produtos = v->ListarConferenciaProdutos();
    ASSERT_EQ(produtos.RecordCount(), 3);
    QStringList linhas;
    for (int i = 0; i < produtos.RecordCount(); ++i)
        linhas << u"%1 %2 %3 %4 %5/%6"_s.arg(produtos.AsLargeInt(i, u"cdProduto"_s))
                      .arg(produtos.AsString(i, u"nmEAN"_s), produtos.AsString(i, u"nmEndereco"_s))
                      .arg(produtos.AsInteger(i, u"qtEmbalagem"_s))
                      .arg(produtos.AsInteger(i, u"qtSolicitada"_s))
                      .arg(produtos.AsInteger(i, u"qtConferida"_s));
    // One line per lot and address, so product 1 appears twice. Product 2 has neither bar code nor
    // address, and the two empty texts leave three spaces in a row.
    EXPECT_EQ(linhas, (QStringList{u"2   1 6/6"_s, u"1 7890000000002 010100001 1 5/5"_s,
                                   u"1 7890000000002 010102001 1 5/1"_s}));
    // A failing read shows its support code and raises the same text.
    struct Caso
    {
        const char* nome;
        std::function<void()> lista;
        QString codigo;
    };
    const std::vector<Caso> casos{
        {"lots", [&] { v->ListarConferenciaLotes(); }, u"Informe esse Código: Himd_673/105 "_s},
        {"products", [&] { v->ListarConferenciaProdutos(); }, u"Informe esse Código: Zafo_026/528 "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Caixas.clear();
        // The first statement of each list is the one refused. The volume was loaded above, so its
        // own read is not affected.
        TFalhaInjetada::Armar(1);
        const QString erro = Erro(c.lista);
        TFalhaInjetada::Desarmar();
        EXPECT_TRUE(erro.startsWith(c.codigo)) << erro.toStdString();
        // Something must follow the support code, or the message would give the code without the
        // reason.
        EXPECT_GT(erro.size(), c.codigo.size());
        // One box only, with exactly the text that is raised.
        EXPECT_EQ(Caixas, QStringList{erro});
    }
}

TEST_F(ConferenciaVolume, StockWhereTheShortProductsLie)
{
    // The mask of pallet addresses comes from this parameter and is shown in brackets in the
    // expected rows.
    S->Parametro(u"endMascaraPallet"_s, u"99.99.99.999;0;_"_s);
    // Product 1 is short (9 of 10 counted), product 2 is not.
    Conferencia(10, 11, 4, A, 5, 5);
    Conferencia(10, 12, 4, B, 5, 4);
    Conferencia(10, 21, 1, 0, 6, 6);
    // Pallet B holds 30 of lot 12, of which volume 10 asks 5 (volume 31, in expedition, no longer
    // counts), and 5 of lot 11, all asked by volume 30 (at 3). The waiting area holds 8 of lot 11,
    // 3 of them asked by volume 30. Picking A is not a pallet; product 2 is not short.
    S->NoEndereco(B, 12, 30, Hoje);
    S->NoEndereco(B, 11, 5, Hoje);
    S->NoEndereco(A, 11, 50, Hoje);
    S->Espera(11, 8, Hoje);
    S->Espera(21, 9, Hoje);
    S->Volume(30, 1, 2, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeLote(30, 11, 1, 0, 3, 3);
    S->VolumeLote(30, 11, 4, B, 5, 5);
    S->Volume(31, 1, 3, CodigoDe(StatusVolume::EmExpedicao));
    // If this volume were still counted, lot 12 at B would show 30 - 5 - 7 = 18 and not 25.
    S->VolumeLote(31, 12, 4, B, 7, 7);
    // Loads the volume and reads the list anew on each call, so the parameter changed between the
    // two calls takes effect.
    const auto listar = [&] {
        const TDataPacket p = Volume(10)->ListarEstoquePendenciaConferencia();
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i)
            linhas << u"%1 %2 %3 %4 [%5] %6"_s.arg(p.AsInteger(i, u"Ordem"_s))
                          .arg(p.AsLargeInt(i, u"cdProduto"_s))
                          .arg(p.AsString(i, u"nmEndereco"_s), p.AsString(i, u"nmLote"_s),
                               p.AsString(i, u"endMascara"_s))
                          .arg(p.AsInteger(i, u"qtLote"_s));
        return linhas;
    };
    // With 0 the waiting area is left out of the list, and only pallet B can appear.
    S->Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    // Lot 11 at B: 5 - 5 = 0, not listed; lot 12 at B: 30 - 5.
    EXPECT_EQ(listar(), (QStringList{u"1 1 010102001 L12 [99.99.99.999;0;_] 25"_s}));
    S->Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    // The waiting area adds lot 11 with 8 - 3 = 5. It comes after the pallets, with Ordem 2 and no
    // mask. Lot 21 also lies there, but its product is not short.
    EXPECT_EQ(listar(),
              (QStringList{u"1 1 010102001 L12 [99.99.99.999;0;_] 25"_s, u"2 1 99.999.999 L11 [] 5"_s}));
}

// ---------------------------------------------------------------- two workstations

namespace {
constexpr int Estacoes = 4;

// Arguments: program folder, worker index. Writes "ok" or "recusa<TAB>message".
const bool ConferidoRegistrado = RegistrarTrabalho(u"conferido"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    // Any wait inside the volume's operations returns at once in this worker.
    TSaidaVolume::DefinirEspera([](int) {});
    // Loaded before the start, as a station shows it: all see it at 5.
    const auto volume = TSaidaVolume::PegarVolume(u"10"_s);
    AguardarLargada();
    try {
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        SalvarDeNovoEmConflito([&] { volume->RegistrarConferido(h); });
        std::cerr << "ok" << std::endl;
    } catch (const Exception& e) {
        // A copy, because replace changes the text in place.
        QString m = e.Message();
        // The parent splits the output at each \n, so line breaks within the message are written
        // as visible \r and \n to keep the result on one line.
        std::cerr << "recusa\t" << m.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s).toStdString()
                  << std::endl;
    }
    // A refusal is an expected result and also ends with 0. Which of the two happened is told by
    // the text on the error output.
    return 0;
});
} // namespace

// All stations load the volume at 5, so the object's status cannot hold any of them back. The
// status read again inside RegistrarConferido must let one through and refuse the others.
TEST_F(ConferenciaVolume, StationsFinishingOneVolumeAtOnce)
{
    Conferencia(10, 11, 4, A, 5, 5);
    Conferencia(10, 12, 4, B, 5, 2);
    Conferencia(10, 21, 1, 0, 6, 6);
    const auto r = RodarTrabalhadores(u"conferido"_s, Estacoes, {Pasta()});
    int ok = 0;
    int recusas = 0;
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        for (const QString& linha : r[w].Erro.split(u'\n')) {
            // Other lines on the error output are ignored, so extra messages from a worker do not
            // upset the two counts.
            if (linha == u"ok"_s)
                ++ok;
            else if (linha.startsWith(u"recusa\t"_s)) {
                ++recusas;
                // The word "recusa" and the tab take 7 characters. The rest is JaConferido with
                // its line break in the escaped form that the worker writes.
                EXPECT_EQ(linha.mid(7), u"Operação inválida!\\r\\nEste Volume já foi Conferido."_s);
            }
        }
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(recusas, Estacoes - 1);
    EXPECT_EQ(S->StatusDoVolume(10), 6);
    // The result of exactly one finish: the counts 5, 2 and 6 as attended, reserved once each, and
    // below a single history row.
    EXPECT_EQ(Lotes(10), u"11/4/A:5/5 12/4/B:5/2 21/1/0:6/6"_s);
    EXPECT_EQ(Reservas(10), u"11:5 12:2 21:6"_s);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = 10"_s), 1);
}
