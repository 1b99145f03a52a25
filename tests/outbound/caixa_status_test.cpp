// Where the returnable boxes are: the status analysis, the tracking list with its group sizes
// and the per-client count, over one warehouse of boxes in every status, on both backends.
#include "frame/core/uException.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/apoio_caixa_status.h"
#include "outbound/apoio_saida.h"
#include "outbound/uTCaixa.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// The boxes of apoio_caixa_status.h.
class CaixaStatus : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base class goes first because Conexao(), which the row writer S is built on in the
        // next step, belongs to it.
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
        // No test here writes rows of its own, so every expected list goes back to this one call;
        // a change to those rows shifts the expectations of several tests at once.
        CaixasEmCadaStatus(*S);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, so the row writer is gone before the base class
        // takes the database down.
        S.reset();
        BancoComModulos::TearDown();
    }

    // "box/order/volume" per row ("-" for no order data), in the order given.
    static QStringList Linhas(const TDataPacket& p, bool comQtd = false)
    {
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            // A null becomes "-" so that it can't be mistaken for an empty text or a 0 in the
            // expected rows.
            const auto campo = [&](const QString& nome) {
                return p.IsNull(i, nome) ? u"-"_s : p.AsString(i, nome);
            };
            // Box 1004 in volume 1 of order 102 gives "1004/102/1"; a box without an order gives
            // "1001/-/-".
            QString linha = campo(u"cdCaixa"_s) + u'/' + campo(u"cdSaida"_s) + u'/' + campo(u"nrVolume"_s);
            // With comQtd the group size goes in front, as in "2:1001/-/-"; only the tracking list
            // is read this way.
            if (comQtd)
                linha = p.AsString(i, u"Qtd"_s) + u':' + linha;
            linhas << linha;
        }
        return linhas;
    }

    std::unique_ptr<Saidas> S;
};

// The text of a date field left blank, with just its slashes; the reports have to take it like an
// empty text, not as an invalid date.
const QString SemData = u"  /  /    "_s;

} // namespace

TEST_F(CaixaStatus, AnalysisFollowsEachStatusAndTheFilters)
{
    // The fields after the label follow the parameter order of RelatorioStatus. An empty date text
    // sets no bound, and 0 for status, client or route sets no filter.
    struct Caso
    {
        const char* caso;
        QString inicio;
        QString fim;
        int status;
        int cliente;
        int rota;
        QStringList linhas;
    };
    // Ten rows for nine boxes, since 1003 has two volumes in order 101. They run available, at the
    // store, in transit, occupied, withdrawn, and that sequence is part of the check because the
    // lists are compared element by element.
    const QStringList todas{u"1001/-/-"_s,   u"1002/-/-"_s, u"1004/102/1"_s, u"1009/103/2"_s, u"1005/104/1"_s,
                            u"1010/102/2"_s, u"1008/-/-"_s, u"1003/101/1"_s, u"1003/101/2"_s, u"1006/-/-"_s};
    // The date cases follow from the order dates: 103 on 2 March, 101 on 5 March, 104 on 8 March,
    // 102 on 10 March. So 06/03/24 to 09/03/24 leaves only order 104, and boxes without an order
    // drop out as soon as either bound is given.
    const QList<Caso> casos{
        {"every box: used once, never used, withdrawn unused; occupied with its latest order only; at the "
         "store with the volume of the newest current-status row",
         {},
         {},
         0,
         0,
         0,
         todas},
        {"the empty mask is no bound", SemData, SemData, 0, 0, 0, todas},
        {"a start date drops the boxes not in use and the earlier orders",
         u"05/03/2024"_s,
         {},
         0,
         0,
         0,
         {u"1004/102/1"_s, u"1005/104/1"_s, u"1010/102/2"_s, u"1003/101/1"_s, u"1003/101/2"_s}},
        {"an end date bounds from above and keeps its own day to the last minute",
         {},
         u"05/03/2024"_s,
         0,
         0,
         0,
         {u"1009/103/2"_s, u"1003/101/1"_s, u"1003/101/2"_s}},
        {"a two-digit year", u"06/03/24"_s, u"09/03/24"_s, 0, 0, 0, {u"1005/104/1"_s}},
        {"an end before the start finds nothing", u"09/03/2024"_s, u"06/03/2024"_s, 0, 0, 0, {}},
        {"status at the store", {}, {}, 3, 0, 0, {u"1004/102/1"_s, u"1009/103/2"_s}},
        {"status available", {}, {}, 1, 0, 0, {u"1001/-/-"_s, u"1002/-/-"_s}},
        {"status withdrawn: only the unused one", {}, {}, 4, 0, 0, {u"1006/-/-"_s}},
        {"client", {}, {}, 0, 16, 0, {u"1004/102/1"_s, u"1009/103/2"_s, u"1010/102/2"_s}},
        {"route of the client", {}, {}, 0, 0, 4, {u"1003/101/1"_s, u"1003/101/2"_s}},
        {"status and route together", {}, {}, 5, 0, 5, {u"1010/102/2"_s}},
        {"client without a route", {}, {}, 0, 17, 0, {u"1005/104/1"_s}},
        {"a route of nobody", {}, {}, 0, 0, 99, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(Linhas(TCaixa::RelatorioStatus(k.inicio, k.fim, k.status, k.cliente, k.rota)), k.linhas);
    }
}

TEST_F(CaixaStatus, AnalysisRowsCarryTheBoxAndOrderColumns)
{
    const TDataPacket p = TCaixa::RelatorioStatus({}, {}, 0, 0, 0);
    // The rows are read by fixed index below, so the test stops here if the count differs.
    ASSERT_EQ(p.RecordCount(), 10);
    // 1004 at the store, with order 102.
    const int loja = 2;
    // Ties the index to the box: if the row order changes, the test ends here instead of reporting
    // a mismatch in each column.
    ASSERT_EQ(p.AsLargeInt(loja, u"cdCaixa"_s), 1004);
    EXPECT_EQ(p.AsString(loja, u"nmCaixaTipo"_s), u"AZUL"_s);
    EXPECT_EQ(p.AsString(loja, u"nmCaixaStatus"_s), u"Em Loja"_s);
    EXPECT_DOUBLE_EQ(p.AsFloat(loja, u"vlUnitario"_s), 12.5);
    // The date is that of order 102, which is later than order 103 although its number is lower.
    EXPECT_EQ(p.AsDateTime(loja, u"dtSaida"_s), Quando(10, 8));
    // The route is that of the order's client 16; Saidas::Saida writes no route on the order
    // itself.
    EXPECT_EQ(p.AsInteger(loja, u"cdRota"_s), 5);
    EXPECT_EQ(p.AsString(loja, u"nmRota"_s), u"ROTA SUL"_s);
    EXPECT_EQ(p.AsInteger(loja, u"cdCliente"_s), 16);
    EXPECT_EQ(p.AsString(loja, u"nmCliente"_s), u"DROGARIA MODELO"_s);
    // The volume has a status of its own, "Entregue", next to the box status "Em Loja" checked
    // above.
    EXPECT_EQ(p.AsInteger(loja, u"cdVolumeStatus"_s), CodigoDe(StatusVolume::Entregue));
    EXPECT_EQ(p.AsString(loja, u"nmVolumeStatus"_s), u"Entregue"_s);
    EXPECT_TRUE(p.IsNull(loja, u"cdCaixaMotivoRetirada"_s));
    // 1006 withdrawn, never used: its reason, no order data.
    const int retirada = 9;
    ASSERT_EQ(p.AsLargeInt(retirada, u"cdCaixa"_s), 1006);
    EXPECT_EQ(p.AsString(retirada, u"nmCaixaMotivoRetirada"_s), u"QUEBRADA"_s);
    // All nine order columns must be null, not 0 or empty text, which is what Linhas relies on to
    // print "-".
    for (const QString& campo : {u"cdSaida"_s, u"dtSaida"_s, u"nrVolume"_s, u"cdRota"_s, u"nmRota"_s,
                                 u"cdCliente"_s, u"nmCliente"_s, u"cdVolumeStatus"_s, u"nmVolumeStatus"_s})
        EXPECT_TRUE(p.IsNull(retirada, campo)) << campo.toStdString();
}

// The number before the colon is Qtd, the group size. Rows run by status and not by group, so 1008
// and 1006 carry the 2 of group 1 far from 1001 and 1002, and 1008 comes again with the 3 of the
// occupied group.
TEST_F(CaixaStatus, TrackingListsFourGroupsWithTheirSizes)
{
    // Group 1 counts the available boxes (2) and lists the unused ones of other statuses with
    // them; the occupied group (3 rows) lists its box without volumes too; the store and transit
    // groups take the latest order (1004 in 103 here, where the analysis shows 102).
    EXPECT_EQ(Linhas(TCaixa::RelRastreamentoStatus({}, {}, 0, 0, 0), true),
              (QStringList{u"2:1001/-/-"_s, u"2:1002/-/-"_s, u"2:1004/103/1"_s, u"2:1009/103/2"_s,
                           u"2:1005/104/1"_s, u"2:1010/102/2"_s, u"2:1008/-/-"_s, u"3:1008/-/-"_s,
                           u"3:1003/101/1"_s, u"3:1003/101/2"_s, u"2:1006/-/-"_s}));
    // The filters apply to the groups as listed; the sizes stay those of the groups.
    EXPECT_EQ(Linhas(TCaixa::RelRastreamentoStatus(u"05/03/2024"_s, u"05/03/2024"_s, 0, 0, 0), true),
              (QStringList{u"3:1003/101/1"_s, u"3:1003/101/2"_s}));
    // Both store boxes pass all three filters, so size and row count agree here; in the date case
    // above two rows carry a 3, as box 1008 is counted but has no order date.
    EXPECT_EQ(Linhas(TCaixa::RelRastreamentoStatus({}, {}, 3, 16, 5), true),
              (QStringList{u"2:1004/103/1"_s, u"2:1009/103/2"_s}));
}

TEST_F(CaixaStatus, PerClientCountTakesTheWholeEndDayAndTotalsBeforeTheFilters)
{
    // TCxa comes first and QtdCxa last in each text. CdRota is read as an integer, so client 17,
    // who has no route, shows 0 followed by an empty route name.
    const auto linhas = [](const TDataPacket& p) {
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << QStringList{p.AsString(i, u"TCxa"_s),
                             QString::number(p.AsInteger(i, u"CdRota"_s)),
                             p.AsString(i, u"NmRota"_s),
                             p.AsString(i, u"CdCliente"_s),
                             p.AsString(i, u"NmCliente"_s),
                             p.AsDateTime(i, u"DtSaida"_s).toString(u"dd/MM HH:mm"_s),
                             p.AsString(i, u"NmCaixaStatus"_s),
                             p.AsString(i, u"QtdCxa"_s)}
                     .join(u'|');
        return l;
    };
    const QString botica = u"1|0||17|BOTICA|08/03 12:00|Em Trânsito|1"_s;
    // The leading 3 is the total of client 16, made of the 2 boxes at the store in this row and
    // the 1 in transit in the next.
    const QString lojaSul = u"3|5|ROTA SUL|16|DROGARIA MODELO|02/03 09:00|Em Loja|2"_s;
    const QString transitoSul = u"3|5|ROTA SUL|16|DROGARIA MODELO|10/03 08:00|Em Trânsito|1"_s;
    // Route comes before client here, the reverse of RelatorioStatus.
    struct Caso
    {
        const char* caso;
        int rota;
        int cliente;
        QString inicio;
        QString fim;
        QStringList linhas;
    };
    // From 05/03 to 10/03 the store row is filtered out, yet the transit row keeps its total of 3.
    // Its order is dated 10/03 08:00, so an end bound at midnight of that day would lose it.
    const QList<Caso> casos{
        {"every route and client", 0, 0, {}, {}, {botica, lojaSul, transitoSul}},
        {"a client keeps its total over both statuses", 0, 16, {}, {}, {lojaSul, transitoSul}},
        {"a route", 5, 0, SemData, SemData, {lojaSul, transitoSul}},
        {"the end day counts to its last minute",
         0,
         0,
         u"05/03/2024"_s,
         u"10/03/2024"_s,
         {botica, transitoSul}},
        {"the start day from its first minute", 0, 0, u"02/03/2024"_s, u"02/03/2024"_s, {lojaSul}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(linhas(TCaixa::RelCaixaSitRotaCli(k.rota, k.cliente, k.inicio, k.fim)), k.linhas);
    }
}

TEST_F(CaixaStatus, DatesThatAreNoDatesAreRefusedByName)
{
    struct Caso
    {
        QString inicio;
        QString fim;
        QString mensagem;
    };
    // Covers a day the month lacks, a half-filled mask, a word and a month 13. The fourth case
    // leaves the start empty and the fifth gives a valid one, so the check gets as far as the end
    // date.
    const QList<Caso> casos{
        {u"31/02/2024"_s, {}, u"Data Inicial inválida!"_s},
        {u"12/__/____"_s, {}, u"Data Inicial inválida!"_s},
        {u"ontem"_s, {}, u"Data Inicial inválida!"_s},
        {{}, u"01/13/2024"_s, u"Data Final inválida!"_s},
        {u"01/03/2024"_s, u"99/99/9999"_s, u"Data Final inválida!"_s},
    };
    // The three reports must refuse the same input with the same message; the last one takes its
    // dates after route and client.
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString(k.inicio + u" - "_s + k.fim).toStdString());
        EXPECT_EQ(Erro([&] { TCaixa::RelatorioStatus(k.inicio, k.fim, 0, 0, 0); }), k.mensagem);
        EXPECT_EQ(Erro([&] { TCaixa::RelRastreamentoStatus(k.inicio, k.fim, 0, 0, 0); }), k.mensagem);
        EXPECT_EQ(Erro([&] { TCaixa::RelCaixaSitRotaCli(0, 0, k.inicio, k.fim); }), k.mensagem);
    }
}
