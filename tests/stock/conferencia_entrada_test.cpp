// The check of a receipt on both backends: accepted, segregated and returned counts with their
// limits and actions, the removal and clearing of counts with the line totals they leave, the
// lot a scanned label names and the lots under the supplier's minimum shelf life.
#include "apoio_entrada.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "stock/uTEntrada.h"
#include "support/uRespostas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Messages are compared whole, line breaks included. This one has \r\n after the heading where the
// segregated check has a lone \r, so the twins further down carry their own texts.
const QString Acima =
    u"[TEntrada] Quantidade do Lote inválida!\r\nA quantidade total dos Lotes está acima da quantidade do Produto."_s;
const QString Removido =
    u"[TEntrada] Produto inválido!\r\nO produto selecionado foi removido desta Entrada."_s;

// Receipt 10 of supplier 1 (minimum shelf life 6 months): product 100001 with 10 invoice
// units (lots 1 and 2), product 100002 with 8 (lot 3).
class ConferenciaEntrada : public BancoEntrada
{
protected:
    // The receipt is open, as no status is passed, and its lines start with NULL totals. Users,
    // products, lots 1 to 3 and the reasons come from the base fixture.
    void SetUp() override
    {
        BancoEntrada::SetUp();
        Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 1);
        Linha(10, 100001, 10);
        Linha(10, 100002, 8);
        // The object is loaded after the header and lines are written, so it describes the
        // complete receipt.
        E = TEntrada::PegarEntrada(u"10"_s);
    }
    void TearDown() override
    {
        // The receipt object is released before the base fixture is torn down, the reverse of the
        // order in SetUp.
        E.reset();
        BancoEntrada::TearDown();
    }

    // "user=units" of the working rows of a table for a lot (and reason), by user.
    QString Contagens(const QString& tabela, const QString& coluna, int lote, const QString& extra = {})
    {
        // Table and column names can't be bound as parameters, so they are joined into the text
        // together with the optional reason condition; the lot is bound. The ordering by user
        // keeps the resulting text stable, such as "1=6 2=4".
        const TDataPacket p = TQuery(Conexao(), u"SELECT cdUsuario, "_s + coluna + u" AS qt FROM "_s +
                                                    tabela + u" WHERE cdEntrada = 10 AND cdLote = :l"_s +
                                                    extra + u" ORDER BY cdUsuario"_s)
                                  .Listar({lote});
        QStringList r;
        for (int i = 0; i < p.RecordCount(); ++i)
            r << u"%1=%2"_s.arg(p.AsInteger(i, u"cdUsuario"_s)).arg(p.AsInteger(i, u"qt"_s));
        return r.join(u' ');
    }
    // The line's totals as "accepted/segregated/returned" (NULL as "-").
    QString Totais(qint64 produto)
    {
        const TDataPacket p =
            TQuery(Conexao(), u"SELECT qtEntrada, qtSegregada, qtDevolvida FROM tbEntradaProduto WHERE "
                              u"cdEntrada = 10 AND cdProduto = :p"_s)
                .Listar({produto});
        QStringList r;
        // NULL and 0 must stay apart: "-" is a line with no count at all, while 0 is a line
        // counted with zero units or reset by clearing.
        for (const QString& c : {u"qtEntrada"_s, u"qtSegregada"_s, u"qtDevolvida"_s})
            r << (p.Value(0, c).isNull() ? u"-"_s : QString::number(p.AsInteger(0, c)));
        return r.join(u'/');
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {}) const
    {
        // A NULL or absent value becomes 0 here, so this helper suits COUNT queries but can't tell
        // NULL from zero.
        return P->Valor(sql, valores).toInt();
    }

    std::unique_ptr<TEntrada> E;
};

// One user's accepted units are bounded by the line: with 6 of 10 accepted, adding 4 passes,
// adding 5 does not; replacing sets the lot's only count up to the whole line.
TEST_F(ConferenciaEntrada, AcceptedUnitsAddUpToTheLineAndReplacingTakesEveryUsersCount)
{
    // Each step starts from the rows the previous one left, so the expected texts only hold in
    // this order. A refused step repeats the state before it, which shows that nothing was
    // written.
    struct Passo
    {
        const char* Nome;
        qint64 Produto;
        int Lote;
        int Usuario;
        int Quantidade;
        TTipoAcao Acao;
        QString Erro;
        QString Lote2; // working rows of lot 2 afterwards
        QString Linha; // totals of line 100001 afterwards
    };
    // The limit spans all users and lots of the line: 6 + 5 is above 10 and refused, 6 + 4 fills
    // it. Replacing drops every user's row of the lot first, so B may set 10 on a full line. After
    // the replacement with 4, lot 1 can take the other 6. The steps with a wrong lot or an unknown
    // user carry 0 units, so that the full line can't be the cause of the refusal.
    const Passo passos[] = {
        {"A counts 6", 100001, 2, 1, 6, taSomar, {}, u"1=6"_s, u"6/-/-"_s},
        {"A adds 5: above the line", 100001, 2, 1, 5, taSomar, Acima, u"1=6"_s, u"6/-/-"_s},
        {"A adds 4", 100001, 2, 1, 4, taSomar, {}, u"1=10"_s, u"10/-/-"_s},
        {"B adds 1 to a full line", 100001, 2, 2, 1, taSomar, Acima, u"1=10"_s, u"10/-/-"_s},
        {"B replaces with 11", 100001, 2, 2, 11, taSubstituir, Acima, u"1=10"_s, u"10/-/-"_s},
        {"B replaces with 10", 100001, 2, 2, 10, taSubstituir, {}, u"2=10"_s, u"10/-/-"_s},
        {"A accepts 0", 100001, 2, 1, 0, taSomar, {}, u"1=0 2=10"_s, u"10/-/-"_s},
        {"A counts -1", 100001, 2, 1, -1, taSomar,
         u"[TEntrada] Quantidade do Lote inválida!\r\nA quantidade do lote não pode ser menor que zero."_s,
         u"1=0 2=10"_s, u"10/-/-"_s},
        {"A replaces with 4", 100001, 2, 1, 4, taSubstituir, {}, u"1=4"_s, u"4/-/-"_s},
        {"Lot 1 gets the other 6", 100001, 1, 2, 6, taSomar, {}, u"1=4"_s, u"10/-/-"_s},
        {"A product without a line", 100003, 2, 1, 1, taSomar, Removido, u"1=4"_s, u"10/-/-"_s},
        {"A lot of another product", 100001, 3, 1, 0, taSomar,
         u"[TEntrada] Lote inválido!\rO Lote informado não está cadastrado para este Produto."_s, u"1=4"_s,
         u"10/-/-"_s},
        {"An unknown user", 100001, 2, 99, 0, taSomar,
         u"[TEntrada] Usuário inválido!\rO usuário informado não está cadastrado."_s, u"1=4"_s, u"10/-/-"_s},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.Nome);
        // Erro gives the message of the exception, or an empty text if none was thrown, so
        // accepted and refused steps share one comparison.
        EXPECT_EQ(Erro([&] { E->ConferirLote(p.Produto, p.Lote, p.Usuario, p.Quantidade, p.Acao, 0); }),
                  p.Erro);
        EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 2), p.Lote2);
        EXPECT_EQ(Totais(100001), p.Linha);
    }
}

// The row keeps its first count moment; the last one and the authoriser follow later counts
// (an authoriser 0 keeps the one recorded); the line's first count is set once.
TEST_F(ConferenciaEntrada, LaterCountsKeepTheFirstMomentAndAnAuthoriserOnlyGivesWayToAnother)
{
    // The first count records user 2 as authoriser; the later calls show when that value is kept
    // and when it is replaced.
    E->ConferirLote(100001, 2, 1, 2, taSomar, 2);
    // Both moments are moved back to a past day. Without this every date would be today, and a
    // kept first moment could not be told from an overwritten one.
    P->Executar(u"UPDATE tbEntradaConferenciaLote SET DtConfIni = '2024-01-02', DtConfFin = '2024-01-02'"_s);
    P->Executar(u"UPDATE tbEntradaProduto SET DtConfIni = '2024-01-02' WHERE cdProduto = 100001"_s);
    E->ConferirLote(100001, 2, 1, 1, taSomar, 0);
    // Without a user condition this relies on lot 2 having a single row, which holds because user
    // 1 alone counts it here.
    const auto campo = [&](const QString& c) {
        return P->Valor(u"SELECT "_s + c +
                        u" FROM tbEntradaConferenciaLote WHERE cdEntrada = 10 AND cdLote = 2"_s);
    };
    // taSomar adds for accepted units: 2 + 1 gives 3. The segregated and returned checks treat the
    // same action differently, as their own test shows.
    EXPECT_EQ(campo(u"qtEntrada"_s).toInt(), 3);
    EXPECT_EQ(campo(u"CdUsuarioAuth"_s).toInt(), 2);
    EXPECT_EQ(campo(u"DtConfIni"_s).toDate(), QDate(2024, 1, 2));
    EXPECT_EQ(campo(u"DtConfFin"_s).toDate(), QDate::currentDate());
    EXPECT_FALSE(campo(u"HrFinal"_s).isNull());
    EXPECT_EQ(
        P->Valor(u"SELECT DtConfIni FROM tbEntradaProduto WHERE cdEntrada = 10 AND cdProduto = 100001"_s)
            .toDate(),
        QDate(2024, 1, 2));
    // An authoriser other than 0 takes the place of the one recorded, so 2 becomes 1.
    E->ConferirLote(100001, 2, 1, 1, taSomar, 1);
    EXPECT_EQ(campo(u"CdUsuarioAuth"_s).toInt(), 1);
    // The first count of a line sets its start.
    E->ConferirLote(100002, 3, 1, 1, taSomar, 0);
    EXPECT_EQ(
        P->Valor(u"SELECT DtConfIni FROM tbEntradaProduto WHERE cdEntrada = 10 AND cdProduto = 100002"_s)
            .toDate(),
        QDate::currentDate());
}

// Segregated and returned units: the twins differ only in their tables and their texts.
struct Gemeo
{
    const char* Nome;
    QString Tabela;
    QString Coluna;
    // Name of the reason column, which differs per table and is put into the condition handed to
    // Contagens.
    QString Motivo;
    // This member and Acima hide the file's constants of the same names inside the struct; the two
    // twins need texts that differ in their line breaks.
    QString Removido;
    QString Acima;
    // Wraps the method under test, so that one test body drives both. The arguments are product,
    // lot, user, reason, units and action, in that order.
    std::function<void(TEntrada&, qint64, int, int, int, int, TTipoAcao)> Conferir;
};

// Adds only the parameter to the receipt fixture; each twin gets a fresh SetUp, so one can't see
// the other's counts.
class ConferenciaPorMotivo : public ConferenciaEntrada, public ::testing::WithParamInterface<Gemeo>
{
};

TEST_P(ConferenciaPorMotivo, SomarSetsTheUsersOwnCountAndSubstituirTakesEveryUsers)
{
    const Gemeo& g = GetParam();
    // Lot 2 is fixed and the product defaults to 100001, so a call shows just what varies: user,
    // reason, units and action. It returns the error text, empty on success.
    const auto conferir = [&](int usuario, int motivo, int quantidade, TTipoAcao acao,
                              qint64 produto = 100001) {
        return Erro([&] { g.Conferir(*E, produto, 2, usuario, motivo, quantidade, acao); });
    };
    const QString motivo1 = u" AND "_s + g.Motivo + u" = 1"_s;
    EXPECT_EQ(conferir(1, 1, 3, taSomar), QString());
    EXPECT_EQ(conferir(2, 1, 4, taSomar), QString());
    // 3 then 2 with taSomar: the user holds 2, the other user's 4 stay.
    EXPECT_EQ(conferir(1, 1, 2, taSomar), QString());
    // The second call of user 1 overwrote his 3 with 2 instead of adding up to 5.
    EXPECT_EQ(Contagens(g.Tabela, g.Coluna, 2, motivo1), u"1=2 2=4"_s);
    // Zero or less is refused; so are an unknown reason and a product without a line.
    const QString zero =
        u"[TEntrada] Quantidade do Lote inválida!\r\nA quantidade do lote deve ser maior do que zero."_s;
    EXPECT_EQ(conferir(1, 1, 0, taSomar), zero);
    EXPECT_EQ(conferir(1, 1, -2, taSomar), zero);
    // Only the beginning is compared, because the rest of the message depends on the kind of
    // reason.
    EXPECT_TRUE(conferir(1, 99, 1, taSomar).startsWith(u"[TEntrada] Motivo inválido!\r"_s));
    EXPECT_EQ(conferir(1, 1, 1, taSomar, 100003), g.Removido);
    // The line holds 6 of 10: the user may set his 2 to at most 6.
    EXPECT_EQ(conferir(1, 1, 7, taSomar), g.Acima);
    // The user's own 2 units are given back before the limit is applied: 10 less the 4 of user 2
    // leaves 6, so 7 is refused and 6 fills the line.
    EXPECT_EQ(conferir(1, 1, 6, taSomar), QString());
    EXPECT_EQ(Contagens(g.Tabela, g.Coluna, 2, motivo1), u"1=6 2=4"_s);
    // Another reason is a count of its own.
    EXPECT_EQ(conferir(2, 2, 1, taSubstituir), g.Acima);
    // Replacing: every user's count of lot and reason goes; at most the divergence plus them.
    EXPECT_EQ(conferir(2, 1, 11, taSubstituir), g.Acima);
    // The line is full, so the divergence is 0, and the 6 + 4 units being replaced are freed: 10
    // is the highest value that passes.
    EXPECT_EQ(conferir(2, 1, 10, taSubstituir), QString());
    EXPECT_EQ(Contagens(g.Tabela, g.Coluna, 2, motivo1), u"2=10"_s);
    // Only the total of the twin's own kind is filled; the other two stay NULL because nothing of
    // those kinds was counted.
    const QString totais = Totais(100001);
    EXPECT_EQ(totais, g.Tabela.contains(u"Segregado"_s) ? u"-/10/-"_s : u"-/-/10"_s);
}

// The last argument turns Nome into the suffix of the test name. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Gemeos, ConferenciaPorMotivo,
    ::testing::Values(
        Gemeo{"Segregated", u"tbEntradaConferenciaSegregado"_s, u"qtSegregada"_s, u"cdSegregadoMotivo"_s,
              u"[TEntrada] Produto inválido!\rO produto selecionado foi removido desta Entrada."_s,
              u"[TEntrada] Quantidade do Lote inválida!\rA quantidade total dos Lotes está acima da "
              u"quantidade do "
              u"Produto."_s,
              [](TEntrada& e, qint64 p, int l, int u, int m, int q, TTipoAcao a) {
                  e.ConferirSegregado(p, l, u, m, q, a);
              }},
        Gemeo{"Returned", u"tbEntradaConferenciaDevolucao"_s, u"qtDevolvida"_s, u"cdDevolucaoMotivo"_s,
              Removido, Acima,
              [](TEntrada& e, qint64 p, int l, int u, int m, int q, TTipoAcao a) {
                  e.ConferirDevolucao(p, l, u, m, q, a);
              }}),
    [](const ::testing::TestParamInfo<Gemeo>& i) { return std::string(i.param.Nome); });

// Removing counts: user 0 is every user, reason 0 (segregated) every reason; the line's
// totals follow, NULL once nothing is left.
TEST_F(ConferenciaEntrada, RemovingCountsByUserAndReasonRecomputesTheLine)
{
    // Both users count each kind, 5 accepted, 2 segregated and 2 returned, together 9 of the
    // line's 10 units. The segregated rows use a different reason per user, the returned ones the
    // same reason.
    E->ConferirLote(100001, 2, 1, 3, taSomar, 0);
    E->ConferirLote(100001, 2, 2, 2, taSomar, 0);
    // A row in the stored table as well, to show that removing a user's accepted count deletes it
    // from both tables.
    Aceitas(u"tbEntradaLote"_s, 10, 2, 1, 1);
    E->ConferirSegregado(100001, 2, 1, 1, 1, taSomar);
    E->ConferirSegregado(100001, 2, 2, 2, 1, taSomar);
    E->ConferirDevolucao(100001, 2, 1, 1, 1, taSomar);
    E->ConferirDevolucao(100001, 2, 2, 1, 1, taSomar);
    EXPECT_EQ(Totais(100001), u"5/2/2"_s);

    E->ExcluirLote(100001, 2, 1);
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 2), u"2=2"_s);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLote WHERE cdEntrada = 10"_s), 0);
    EXPECT_EQ(Totais(100001), u"2/2/2"_s);
    E->ExcluirLote(100001, 2, 0);
    // With no rows left the total is NULL, not 0, so the line reads as never counted.
    EXPECT_EQ(Totais(100001), u"-/2/2"_s);

    // User 2 segregated under reason 2, so reason 1 matches no row. That is no error, and the
    // totals stay as they were.
    E->ExcluirSegregado(100001, 2, 2, 1);
    EXPECT_EQ(Totais(100001), u"-/2/2"_s);
    // Reason 0 drops the condition on the reason but keeps the one on the user, so the row of user
    // 1 survives.
    E->ExcluirSegregado(100001, 2, 2, 0);
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaSegregado"_s, u"qtSegregada"_s, 2), u"1=1"_s);
    E->ExcluirSegregado(100001, 2, 0, 0);
    EXPECT_EQ(Totais(100001), u"-/-/2"_s);

    E->ExcluirDevolucao(100001, 2, 2, 2);
    EXPECT_EQ(Totais(100001), u"-/-/2"_s);
    E->ExcluirDevolucao(100001, 2, 2, 1);
    EXPECT_EQ(Totais(100001), u"-/-/1"_s);
    // User 0 again covers every user, here within reason 1, and removes the last returned unit,
    // which user 1 held.
    E->ExcluirDevolucao(100001, 2, 0, 1);
    EXPECT_EQ(Totais(100001), u"-/-/-"_s);
    // A product without a line on the receipt is refused on removal with the same text as on
    // counting.
    EXPECT_EQ(Erro([&] { E->ExcluirLote(100003, 2, 0); }), Removido);
}

// Clearing an open receipt returns it to uncounted; a finished one keeps its lines.
TEST_F(ConferenciaEntrada, ClearingResetsTheLinesOfAnOpenReceiptOnly)
{
    // Status 1 is an open receipt and 2 a finished one; both passes make the same counts and
    // differ only in the status at the moment of clearing.
    for (const int status : {1, 2}) {
        SCOPED_TRACE(status);
        // The counting is always done on an open receipt; the status under test is set just before
        // LimparConferencia.
        P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 1 WHERE cdEntrada = 10"_s);
        E->ConferirLote(100001, 2, 1, 3, taSomar, 0);
        E->ConferirSegregado(100001, 2, 1, 1, 1, taSomar);
        E->ConferirDevolucao(100002, 3, 1, 1, 2, taSomar);
        E->ConferirLoteAbaixoValidadeMinima(2, 1, QDate::currentDate().startOfDay(),
                                            QDate::currentDate().addMonths(6).startOfDay());
        Aceitas(u"tbEntradaLote"_s, 10, 3, 2, 1);
        P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = :s WHERE cdEntrada = 10"_s, {status});
        E->LimparConferencia();
        for (const QString& t : {u"tbEntradaConferenciaLote"_s, u"tbEntradaConferenciaSegregado"_s,
                                 u"tbEntradaConferenciaDevolucao"_s})
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM "_s + t), 0) << t.toStdString();
        // The stored row is left alone under both statuses; clearing empties only the working
        // tables.
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLote"_s), 1);
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima"_s), status == 1 ? 0 : 1);
        // Clearing an open receipt writes 0 in all three totals, unlike the removal of single
        // counts, which leaves NULL. On the finished receipt the line keeps 3 accepted and 1
        // segregated, although the rows behind them are gone.
        EXPECT_EQ(Totais(100001), status == 1 ? u"0/0/0"_s : u"3/1/-"_s);
        EXPECT_EQ(Totais(100002), status == 1 ? u"0/0/0"_s : u"-/-/2"_s);
        // Counts the lines that still have a start date or hour: none after clearing an open
        // receipt, both lines on a finished one.
        EXPECT_EQ(
            Inteiro(u"SELECT COUNT(*) FROM tbEntradaProduto WHERE DtConfIni IS NOT NULL OR HrInicio IS NOT "
                    u"NULL"_s),
            status == 1 ? 0 : 2);
        P->Executar(u"DELETE FROM tbEntradaLote"_s);
        P->Executar(u"DELETE FROM tbEntradaLoteValidadeMinima"_s);
        // The first pass leaves the totals at 0. They go back to NULL so that the second pass can
        // expect "-" for the kinds it doesn't count.
        P->Executar(
            u"UPDATE tbEntradaProduto SET qtEntrada = NULL, qtSegregada = NULL, qtDevolvida = NULL"_s);
    }
}

// A receipt that was not loaded changes nothing.
TEST_F(ConferenciaEntrada, ARecepitNotLoadedIsRefused)
{
    // Built directly instead of through PegarEntrada, so the object has no receipt behind it. The
    // same guard must stop both counting and clearing.
    TEntrada vazia;
    const QString erro = u"[TEntrada] Operação inválida!\rNenhuma Entrada foi carregada."_s;
    EXPECT_EQ(Erro([&] { vazia.ConferirLote(100001, 2, 1, 1, taSomar, 0); }), erro);
    EXPECT_EQ(Erro([&] { vazia.LimparConferencia(); }), erro);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote"_s), 0);
}

// The lot a label names, by the product's control kind.
TEST_F(ConferenciaEntrada, LocalizarLoteByControlKind)
{
    // This count makes lot 2 part of the receipt. Without it kinds 1 and 2 would refuse the lot
    // like any other outside the receipt.
    E->ConferirLote(100001, 2, 2, 1, taSomar, 0);
    const QDate vencimento2 = QDate::currentDate().addDays(20);
    // Lot 2 is named after its expiry as yyMMdd, so the search by name and the one by expiry lead
    // to the same lot. An expiry on 05/03/2030 would give "300305".
    P->Executar(u"UPDATE tbLote SET nmLote = :n WHERE CdLote = 2"_s, {vencimento2.toString(u"yyMMdd"_s)});
    const QString automatico = QDate::currentDate().addMonths(120).toString(u"yyMMdd"_s);
    struct Caso
    {
        const char* Nome;
        int Controle;
        QString Lote;
        QString Vencimento;
        QString Erro;
        QString Achado; // name of the lot returned; empty: none
    };
    // Each kind ignores what it doesn't need: kind 2 the lot text, kind 3 the expiry passed in.
    // Kind 4 returns no lot and raises no error. Kind 3 comes last because it creates a lot and
    // adds it to the receipt.
    const Caso casos[] = {
        {"Kind 1 finds the lot by its name",
         1,
         vencimento2.toString(u"yyMMdd"_s),
         {},
         {},
         vencimento2.toString(u"yyMMdd"_s)},
        {"Kind 1 refuses a lot outside the receipt",
         1,
         u"A124"_s,
         {},
         u"[TEntrada] Lote inválido!\rO Lote informado não faz parte desta Entrada ou foi removido."_s,
         {}},
        {"Kind 2 reads the expiry",
         2,
         u"ignorado"_s,
         vencimento2.toString(u"dd/MM/yyyy"_s),
         {},
         vencimento2.toString(u"yyMMdd"_s)},
        {"Kind 2 refuses an unknown expiry",
         2,
         {},
         u"01/01/2031"_s,
         u"[TEntrada] Lote inválido!\rO Lote informado não faz parte desta Entrada ou foi removido."_s,
         {}},
        {"Kind 2 refuses a text that is no date",
         2,
         {},
         u"31/02/2031"_s,
         u"[TEntrada] Data de Vencimento inválida!"_s,
         {}},
        {"Kind 4 gives nothing", 4, u"XYZ"_s, {}, {}, {}},
        {"Kind 3 makes an automatic lot", 3, {}, u"01/01/2031"_s, {}, automatico},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        P->Executar(u"UPDATE tbProduto SET cdProdutoControle = :c WHERE cdProduto = 100001"_s, {c.Controle});
        // The product is loaded after the update, so that the object carries the control kind of
        // this case.
        auto produto = TProduto::PegarProduto(u"100001"_s);
        std::unique_ptr<TLote> lote;
        EXPECT_EQ(Erro([&] { lote = E->LocalizarLote(*produto, 1, c.Lote, c.Vencimento); }), c.Erro);
        // If the call throws, the pointer is never assigned and stays null, which matches the
        // empty name expected in the refused cases.
        EXPECT_EQ(lote ? lote->Lote() : QString(), c.Achado);
        if (lote) {
            EXPECT_EQ(lote->LoteAntigo(), lote->Lote());
            EXPECT_EQ(lote->CodigoProduto(), 100001);
            EXPECT_GT(lote->Codigo(), 0);
        }
    }
    // The automatic lot expires in 120 months and is part of the receipt with a count of 0.
    const int codigo =
        Inteiro(u"SELECT CdLote FROM tbLote WHERE nmLote = :n AND cdProduto = 100001"_s, {automatico});
    // The expiry comes from the current day plus 120 months and not from the 01/01/2031 given in
    // the case.
    EXPECT_EQ(P->Valor(u"SELECT dtVencimento FROM tbLote WHERE CdLote = :c"_s, {codigo}).toDate(),
              QDate::currentDate().addMonths(120));
    // The row belongs to user 1, the one passed to LocalizarLote, and its 0 units use up nothing
    // of the line.
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, codigo), u"1=0"_s);
    // Lots 1 and 2 plus the automatic one: the other cases created nothing.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbLote WHERE cdProduto = 100001"_s), 3);
}

// Lots under the supplier's 6 months: lot 2 expires in 20 days; lot 3 in two years.
TEST_F(ConferenciaEntrada, VerificarValidadesAsksAndRecountsOnlyOnYes)
{
    // Two users count the short-dated lot 2, so the test can show that everyone's count goes and
    // not just that of the user who runs the check. Lot 3 is the control.
    E->ConferirLote(100001, 2, 2, 5, taSomar, 0);
    E->ConferirLote(100001, 2, 1, 1, taSomar, 0);
    E->ConferirLote(100002, 3, 2, 3, taSomar, 0);
    TRespostas respostas;
    // The answer is queued before the call, which then takes it in place of a dialog.
    respostas.Responder({mbNo});
    bool abortou = false;
    try {
        // Answering No ends in EAbort rather than a normal return, so a caller's following steps
        // don't run.
        E->VerificarValidades(1);
    } catch (const EAbort&) {
        abortou = true;
    }
    EXPECT_TRUE(abortou);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    const TMensagem& m = respostas.Mensagens().at(0);
    EXPECT_EQ(m.Texto,
              u"Existem Lotes com Data de Vencimento abaixo da Validade Mínima!\rO sistema irá REMOVER "
              u"esses Lotes para nova conferência.\r\rDeseja continuar?"_s);
    EXPECT_EQ(m.Titulo, u"Confirmação"_s);
    EXPECT_EQ(m.Icone, TIcone::Aviso);
    EXPECT_EQ(m.Botoes, mbYes | mbNo);
    // After No both users still have their units.
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 2), u"1=1 2=5"_s);

    respostas.Responder({mbYes});
    E->VerificarValidades(1);
    // After Yes both counts are gone and user 1, who ran the check, holds a row of 0. That row
    // keeps the lot on the receipt for the new count.
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 2), u"1=0"_s);
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 3), u"2=3"_s);
    // The total is 0 and not NULL because the zero row still exists.
    EXPECT_EQ(Totais(100001), u"0/-/-"_s);

    // A supplier without a minimum: nothing asked.
    P->Executar(u"UPDATE tbEntrada SET cdFornecedor = 2 WHERE cdEntrada = 10"_s);
    // The recorded messages are dropped, so that an empty list below means this last call asked
    // nothing.
    respostas.Limpar();
    E->ConferirLote(100001, 2, 2, 5, taSomar, 0);
    // The receipt object is not loaded again after the supplier changed, so this passes only if
    // the check uses the supplier now in the database.
    E->VerificarValidades(1);
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
    EXPECT_EQ(Contagens(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, 2), u"1=0 2=5"_s);
}

TEST_F(ConferenciaEntrada, ALotUnderTheMinimumIsRecordedOncePerUser)
{
    const QDateTime vence = QDate(2024, 7, 1).startOfDay();
    E->ConferirLoteAbaixoValidadeMinima(2, 1, vence, QDate(2024, 9, 1).startOfDay());
    // Same lot and user with a later minimum: the existing row is updated, so two users make 2
    // rows out of three calls and the October date replaces September.
    E->ConferirLoteAbaixoValidadeMinima(2, 1, vence, QDate(2024, 10, 1).startOfDay());
    E->ConferirLoteAbaixoValidadeMinima(2, 2, vence, QDate(2024, 10, 1).startOfDay());
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = 10"_s), 2);
    EXPECT_EQ(
        P->Valor(u"SELECT dtValidadeMinima FROM tbEntradaLoteValidadeMinima WHERE cdUsuario = 1"_s).toDate(),
        QDate(2024, 10, 1));
    // The lot and the user are both checked before the row is recorded.
    EXPECT_EQ(Erro([&] { E->ConferirLoteAbaixoValidadeMinima(404, 1, vence, vence); }),
              u"[TEntrada] Lote inválido!\rO Lote informado não está cadastrado."_s);
    EXPECT_EQ(Erro([&] { E->ConferirLoteAbaixoValidadeMinima(2, 99, vence, vence); }),
              u"[TEntrada] Usuário inválido!\rO usuário informado não está cadastrado."_s);
}

// Inside a caller's transaction a count joins it: the caller's rollback takes it away.
TEST_F(ConferenciaEntrada, ACountJoinsTheCallersTransaction)
{
    {
        TTransacao t(Conexao());
        E->ConferirLote(100001, 2, 1, 3, taSomar, 0);
        // The count must leave the outer transaction open; if it committed by itself, the rollback
        // below would have nothing left to undo.
        EXPECT_TRUE(Conexao().InTransaction());
        t.Rollback();
    }
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote"_s), 0);
    // The line's total is undone together with the count row, as both were written in the same
    // transaction.
    EXPECT_EQ(Totais(100001), u"-/-/-"_s);
    E->ConferirLote(100001, 2, 1, 3, taSomar, 0);
    // Called without an outer transaction, the method completes its own and leaves none open on
    // the connection.
    EXPECT_FALSE(Conexao().InTransaction());
}

} // namespace
