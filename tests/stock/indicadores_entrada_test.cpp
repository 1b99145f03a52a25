// The inbound indicator queries of TEntrada on a crafted week of receipts, on both backends:
// the period rule, the efficiency per day (lines counted from their receipt day to their
// check day), the productivity per receipt and per user and product, the volumes rounded up
// and the products without a positive Embalagem.
#include "apoio_entrada_indicadores.h"
#include "frame/data/uFalhaInjetada.h"
#include "stock/uTEntrada.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "support/uErroTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Runs the inbound reports, charts and dashboards of TEntrada against one crafted set of receipts,
// which Recebimentos writes before each test. The expected numbers rest mainly on five receipts:
// 10 (54 units, 02/03 to 04/03), 11 (10 units, open since 03/03), 12 (7 units, 25/02 to 03/03), 13
// (100 units, received and checked on 20/02) and 14 (50 units, open since 09/03). Tests that need
// other data change the rows through R before they query. The same receipts give different totals
// by day, month, user or sector, and the tests fix those differences.
class IndicadoresEntrada : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // Built after the base SetUp, on the connection of that fixture, and before Semana, which
        // writes the receipts.
        R = std::make_unique<Recebimentos>(Conexao());
        R->Semana();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, because it was built on that fixture's
        // connection.
        R.reset();
        BancoComModulos::TearDown();
    }

    std::unique_ptr<Recebimentos> R;
};

// The order here fixes the column order of the expected texts. After Data, the six fields also
// follow chart types 0 to 5 of GraficosEficiencia.
const QStringList CamposEficiencia = {u"Data"_s,
                                      u"qtNotas"_s,
                                      u"qtNotasConferidas"_s,
                                      u"qtVolumes"_s,
                                      u"qtVolumesConferidos"_s,
                                      u"qtUnidades"_s,
                                      u"qtUnidadesConferidas"_s};
} // namespace

TEST_F(IndicadoresEntrada, ThePeriodQueriesRefuseBadDatesBeforeAnyQuery)
{
    // The three reports share one period rule, so each of them goes through the whole table of
    // cases below.
    const std::function<void(const QString&, const QString&)> consultas[] = {
        [](const QString& a, const QString& b) { TEntrada::RelatorioEficiencia(a, b); },
        [](const QString& a, const QString& b) { TEntrada::RelatorioProdutividadeGeral(a, b); },
        [](const QString& a, const QString& b) { TEntrada::RelatorioProdutividadeIndividual(a, b); },
    };
    // An impossible day, letters, a blank mask and month 13 are reported for the date at fault. A
    // start after the end has a message of its own, while the same day at both ends is a valid
    // period, so nothing is raised and the expected text is empty.
    const struct
    {
        QString Inicial;
        QString Final;
        QString Esperado;
    } casos[] = {
        {u"32/03/2026"_s, u"01/04/2026"_s, u"Data Inicial inválida!"_s},
        {u"ab/03/2026"_s, u"01/04/2026"_s, u"Data Inicial inválida!"_s},
        {u"01/03/2026"_s, u"  /  /    "_s, u"Data Final inválida!"_s},
        {u"01/03/2026"_s, u"01/13/2026"_s, u"Data Final inválida!"_s},
        {u"10/03/2026"_s, u"09/03/2026"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {u"05/03/2026"_s, u"05/03/2026"_s, QString()},
    };
    for (const auto& consulta : consultas)
        for (const auto& c : casos) {
            SCOPED_TRACE(QString(c.Inicial + u" - "_s + c.Final).toStdString());
            EXPECT_EQ(Erro([&] { consulta(c.Inicial, c.Final); }), c.Esperado);
        }
}

TEST_F(IndicadoresEntrada, TheEfficiencyRefusesAPeriodOfMoreThanTenYears)
{
    const QString mensagem = u"Período inválido!\rO período não pode passar de dez anos."_s;
    // One day more than ten years; the period ending on 01/03/2026, tested below, is the longest
    // allowed from this start.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioEficiencia(u"01/03/2016"_s, u"02/03/2026"_s); }), mensagem);
    EXPECT_EQ(Erro([] { TEntrada::RelatorioEficiencia(u"01/03/2026"_s, u"01/03/2206"_s); }), mensagem);
    // Exactly ten years still runs (and lists only the days on which something counts).
    EXPECT_EQ(Erro([] { TEntrada::RelatorioEficiencia(u"01/03/2016"_s, u"01/03/2026"_s); }), QString());
    // The productivity lists no days: a long period is allowed.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioProdutividadeGeral(u"01/01/2000"_s, u"31/12/2030"_s); }),
              QString());
}

// Receipt 10 arrives on Monday and is checked on Wednesday: it counts on Monday, Tuesday and
// Wednesday, as checked only on Wednesday; receipt 11 stays open and still counts on the days
// after without any new receipt; receipt 12 arrived before the period and counts from its
// first day; receipts 13 (finished before) and 14 (arrives after) are left out.
TEST_F(IndicadoresEntrada, EfficiencyCountsALineOnEveryDayFromItsReceiptToItsCheck)
{
    // On 02/03 receipts 10 and 12 give 54 + 7 = 61 units and 5 + 1 = 6 volumes. On 03/03 receipt
    // 11 adds 10 units but no volume, as its product has Embalagem 0, and receipt 12 is checked.
    // On 04/03 there are 54 + 10 = 64 units, 54 of them checked. From then on receipt 11 alone
    // remains.
    EXPECT_EQ(
        LinhasDoPacote(TEntrada::RelatorioEficiencia(u"02/03/2026"_s, u"06/03/2026"_s), CamposEficiencia),
        (QStringList{
            u"2026-03-02|2|0|6|0|61|0"_s,
            u"2026-03-03|3|1|6|1|71|7"_s,
            u"2026-03-04|2|1|5|5|64|54"_s,
            u"2026-03-05|1|0|0|0|10|0"_s,
            u"2026-03-06|1|0|0|0|10|0"_s,
        }));
}

TEST_F(IndicadoresEntrada, EfficiencyListsOnlyTheDaysOnWhichALineCounts)
{
    // Whether a receipt is taken at all depends on the whole period, not on the day. In the first
    // case receipt 10 has arrived by 02/03 but is finished on 04/03, after the period, so that day
    // shows 7 units and not 61. Open receipts are taken: the 17 on 03/03 is 7 + 10, and the 60 on
    // 09/03 is 10 + 50.
    const struct
    {
        const char* Caso;
        QString Inicial;
        QString Final;
        QStringList Esperado;
    } casos[] = {
        {"receipt 12 counts from its receipt day when it is finished within the period",
         u"24/02/2026"_s,
         u"03/03/2026"_s,
         {u"2026-02-25|1|0|1|0|7|0"_s, u"2026-02-26|1|0|1|0|7|0"_s, u"2026-02-27|1|0|1|0|7|0"_s,
          u"2026-02-28|1|0|1|0|7|0"_s, u"2026-03-01|1|0|1|0|7|0"_s, u"2026-03-02|1|0|1|0|7|0"_s,
          u"2026-03-03|2|1|1|1|17|7"_s}},
        {"a receipt finished after the period is not taken", u"25/02/2026"_s, u"02/03/2026"_s, {}},
        {"receipt 14 joins on the day it arrives",
         u"09/03/2026"_s,
         u"09/03/2026"_s,
         {u"2026-03-09|2|0|5|0|60|0"_s}},
        {"receipt 13 counted as checked on its own day",
         u"20/02/2026"_s,
         u"20/02/2026"_s,
         {u"2026-02-20|1|1|9|9|100|100"_s}},
        {"no receipt at all", u"01/01/2026"_s, u"31/01/2026"_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioEficiencia(c.Inicial, c.Final), CamposEficiencia),
                  c.Esperado);
    }
}

TEST_F(IndicadoresEntrada, GeneralProductivityHasOneRowPerReceiptFinishedInThePeriod)
{
    // Rows follow the time of the check, so receipt 12 precedes receipt 10. The 54 units of
    // receipt 10 are those of its lines; accepted, segregated and returned come to 48 + 3 + 1 = 52
    // and are separate figures.
    const TDataPacket p = TEntrada::RelatorioProdutividadeGeral(u"01/03/2026"_s, u"06/03/2026"_s);
    // Volumes rounded up per line: 30 / 12 -> 3, 24 / 12 -> 2, 7 / 12 -> 1; NULL counts as 0.
    EXPECT_EQ(LinhasDoPacote(p, {u"dtConferencia"_s, u"cdEntrada"_s, u"nrNotaFiscal"_s, u"nmEntradaTipo"_s,
                                 u"nmFornecedor"_s, u"qtNotas"_s, u"qtItens"_s, u"qtUnidades"_s,
                                 u"qtVolumes"_s, u"qtEntrada"_s, u"qtSegregada"_s, u"qtDevolvida"_s}),
              (QStringList{
                  u"2026-03-03 09:00:00|12|555|Compra|DISTRIBUIDORA SUL|1|1|7|1|7|0|0"_s,
                  u"2026-03-04 10:00:00|10|0123|Compra|DISTRIBUIDORA SUL|1|2|54|5|48|3|1"_s,
              }));
    // Receipts 11 and 14 are still open, so they give no row here.
    EXPECT_TRUE(TEntrada::RelatorioProdutividadeGeral(u"05/03/2026"_s, u"31/03/2026"_s).IsEmpty());
}

TEST_F(IndicadoresEntrada, IndividualProductivityReadsTheStoredCountsPerUserAndProduct)
{
    // The accepted units of receipt 10 add up to 20 + 21 + 10 = 51 here, against 48 in the general
    // report. The two reports read different rows, so one expected set cannot be derived from the
    // other.
    const TDataPacket p = TEntrada::RelatorioProdutividadeIndividual(u"01/03/2026"_s, u"06/03/2026"_s);
    // Units = accepted + segregated + returned; volumes rounded up (21 / 12 -> 2, 3 / 12 -> 1).
    // The working count of the open receipt 11 is not read.
    EXPECT_EQ(LinhasDoPacote(p, {u"cdEntrada"_s, u"nrNotaFiscal"_s, u"nmUsuario"_s, u"cdProduto"_s,
                                 u"nmProduto"_s, u"qtVolumes"_s, u"qtUnidades"_s, u"qtEntrada"_s,
                                 u"qtSegregada"_s, u"qtDevolvida"_s}),
              (QStringList{
                  u"12|555|BRUNO|1|DIPIRONA|1|7|7|0|0"_s,
                  u"10|0123|ANA|1|DIPIRONA|2|21|20|0|1"_s,
                  u"10|0123|ANA|2|PARACETAMOL|2|21|21|0|0"_s,
                  u"10|0123|BRUNO|1|DIPIRONA|1|10|10|0|0"_s,
                  u"10|0123|BRUNO|2|PARACETAMOL|1|3|0|3|0"_s,
              }));
    for (const QString& campo : {u"dtConferencia"_s, u"nmEntradaTipo"_s, u"nmFornecedor"_s})
        EXPECT_GE(p.FieldIndex(campo), 0) << campo.toStdString();
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(u"ProdIndividual.Sql"_s)))
        << "the statement goes to the debug log, not to a file";
}

// A product with Embalagem 0: the efficiency shows 0 volumes for its lines; the productivity
// names the product instead of failing with a division by zero (PostgreSQL) or giving
// nothing (SQLite).
TEST_F(IndicadoresEntrada, AProductWithoutEmbalagemGivesZeroVolumesOrIsNamed)
{
    // Finishes receipt 11, the one with product 3, on 05/03, which brings it into the productivity
    // reports of that period.
    R->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 2, dtConferencia = '2026-03-05 10:00:00' "
                u"WHERE cdEntrada = 11"_s);
    EXPECT_EQ(
        LinhasDoPacote(TEntrada::RelatorioEficiencia(u"05/03/2026"_s, u"05/03/2026"_s), CamposEficiencia),
        QStringList{u"2026-03-05|1|1|0|0|10|10"_s});

    const QString mensagem =
        u"Operação inválida!\rO produto 3 - SEM EMBALAGEM não tem embalagem cadastrada; não é possível "
        u"calcular os volumes."_s;
    EXPECT_EQ(Erro([] { TEntrada::RelatorioProdutividadeGeral(u"01/03/2026"_s, u"06/03/2026"_s); }),
              mensagem);
    // The individual figures read the stored counts only: none of product 3 yet.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioProdutividadeIndividual(u"01/03/2026"_s, u"06/03/2026"_s); }),
              QString());
    // Stores a count of 10 units of product 3 by user 30. With it the individual report meets the
    // product too and has to name it.
    R->Contagem(11, 3, 30, 10);
    EXPECT_EQ(Erro([] { TEntrada::RelatorioProdutividadeIndividual(u"01/03/2026"_s, u"06/03/2026"_s); }),
              mensagem);
    // Outside the period the product does not matter.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioProdutividadeGeral(u"01/03/2026"_s, u"04/03/2026"_s); }),
              QString());
}

// ---------------------------------------------------------------- month and year forms

TEST_F(IndicadoresEntrada, MonthAndYearFormsRefuseWhatFormsNoDate)
{
    const QString mes = u"Operação inválida!\rO Mês e o Ano informados não formam uma data válida."_s;
    const QString ano = u"Operação inválida!\rO Ano informado não forma uma data válida."_s;
    // The month forms judge month and year together and the year forms the year alone, hence the
    // two messages. DhsEntradaAnual looks at the month just when a base year is given: 2024 with
    // month 13 raises, 0 with month 13 does not.
    const struct
    {
        const char* Caso;
        std::function<void()> Chamada;
        QString Esperado;
    } casos[] = {
        {"month 13", [] { TEntrada::RelatorioEficienciaDiario(13, 2026, -1); }, mes},
        {"month 0", [] { TEntrada::RelatorioEficienciaDiario(0, 2026, 0); }, mes},
        {"year 0 of a month", [] { TEntrada::RelatorioProdutividadeIndividualDiario(2, 0, 30); }, mes},
        {"year 0", [] { TEntrada::RelatorioEficienciaMensal(0, 0); }, ano},
        {"year 10000", [] { TEntrada::RelatorioProdutividadeIndividualMensal(10000, 30); }, ano},
        {"base month 13", [] { TEntrada::DhsEntradaAnual(0, {}, {}, {}, 2024, 13); }, mes},
        {"a chart type beyond 6", [] { TEntrada::GraficosEficiencia(u"02/03/2026"_s, u"06/03/2026"_s, 7); },
         u"Operação inválida!\rTipo de gráfico inválido."_s},
        {"base year 0 switches the month filter off", [] { TEntrada::DhsEntradaAnual(0, {}, {}, {}, 0, 13); },
         QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Erro(c.Chamada), c.Esperado);
    }
}

// Receipts received or checked on a day count on that day (12, received in February, on its
// check day; 10 once on its receipt day and once on its check day); days without receipts
// are listed at 0 with Eficiencia 0; boxes are units ÷ Embalagem rounded down.
TEST_F(IndicadoresEntrada, DailyEfficiencyListsEveryDayOfTheMonth)
{
    // March cannot be calculated in boxes while product 3 has Embalagem 0. With 4, receipt 11
    // makes 10 / 4 = 2 boxes.
    R->Executar(u"UPDATE tbProduto SET Embalagem = 4 WHERE cdProduto = 3"_s);
    const TDataPacket p = TEntrada::RelatorioEficienciaDiario(3, 2026, -1);
    ASSERT_EQ(p.RecordCount(), 31);
    const QStringList linhas = LinhasDoPacote(
        p, {u"Data"_s, u"vlMeta"_s, u"vlAceitavel"_s, u"QtCaixa"_s, u"QtCaixaConferidas"_s, u"QtNotas"_s,
            u"QtNotasConferidas"_s, u"qtUnidades"_s, u"qtUnidadesConferidas"_s, u"Eficiencia"_s});
    // On the 2nd receipt 10 gives 30 / 12 + 24 / 12 = 2 + 2 = 4 boxes. On the 3rd receipt 11
    // arrives and receipt 12 is checked: 10 + 7 = 17 units, 7 of them checked, 7 / 17 = 41.18%;
    // those 7 units make 0 boxes. Receipt 11 is not carried on to the 4th, unlike in
    // RelatorioEficiencia.
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{
                                    u"1|95|85|0|0|0|0|0|0|0"_s,
                                    u"2|95|85|4|0|1|0|54|0|0"_s,
                                    u"3|95|85|2|0|2|1|17|7|41.18"_s,
                                    u"4|95|85|4|4|1|1|54|54|100"_s,
                                }));
    // Receipt 14 makes 50 / 12 = 4 boxes here, while the period report rounds the same line up to
    // 5 volumes.
    EXPECT_EQ(linhas.at(8), u"9|95|85|4|0|1|0|50|0|0"_s);
    EXPECT_EQ(linhas.at(30), u"31|95|85|0|0|0|0|0|0|0"_s);

    // The chart of the same month, as texts.
    const TDataPacket g = TEntrada::RelatorioEficienciaDiario(3, 2026, 0);
    ASSERT_EQ(g.RecordCount(), 31) << "March 2026 lies wholly before today";
    EXPECT_EQ(LinhasDoPacote(g, {u"Label"_s, u"VlMeta"_s, u"VlAceitavel"_s, u"QtNotas"_s, u"QtNotasConf"_s,
                                 u"QtUnid"_s, u"QtUnidConf"_s, u"Eficiencia"_s})
                  .at(2),
              u"03/03|95|85|2|1|17|7|41.18"_s);
    // The chart of the current month stops at today.
    const QDate hoje = QDate::currentDate();
    // The expected count depends on the day of the run, since the days after today are not listed.
    EXPECT_EQ(TEntrada::RelatorioEficienciaDiario(hoje.month(), hoje.year(), 0).RecordCount(), hoje.day());
}

TEST_F(IndicadoresEntrada, MonthlyEfficiencyListsTheTwelveMonths)
{
    R->Executar(u"UPDATE tbProduto SET Embalagem = 4 WHERE cdProduto = 3"_s);
    const TDataPacket p = TEntrada::RelatorioEficienciaMensal(2026, 0);
    const QStringList linhas = LinhasDoPacote(
        p, {u"Data"_s, u"vlMeta"_s, u"vlAceitavel"_s, u"qtUnidades"_s, u"qtUnidadesConferidas"_s});
    ASSERT_EQ(linhas.size(), 12);
    // A receipt counts once in each month in which it is received or checked. February has receipt
    // 13 and the arrival of 12, 100 + 7 = 107. March has 54 + 10 + 50 and the check of 12, 121 in
    // all, with 54 + 7 = 61 checked. The 7 units of receipt 12 are therefore in both months, but
    // the 54 of receipt 10, received and checked in March, are there once.
    EXPECT_EQ(linhas.mid(0, 4),
              (QStringList{u"1|95|85|0|0"_s, u"2|95|85|107|100"_s, u"3|95|85|121|61"_s, u"4|95|85|0|0"_s}));
    // Type 2 is read here for its percentage: 100 / 107 = 93.46 and 61 / 121 = 50.41.
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioEficienciaMensal(2026, 2),
                             {u"Data"_s, u"qtUnidades"_s, u"qtUnidadesConferidas"_s, u"Eficiencia"_s})
                  .mid(1, 2),
              (QStringList{u"2|107|100|93.46"_s, u"3|121|61|50.41"_s}));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(TEntrada::RelatorioEficienciaMensal(hoje.year(), 1).RecordCount(), hoje.month())
        << "type 1 stops at the current month";
    // Type 2 keeps all twelve months even in the current year, where type 1 stops early.
    EXPECT_EQ(TEntrada::RelatorioEficienciaMensal(hoje.year(), 2).RecordCount(), 12);
}

TEST_F(IndicadoresEntrada, DailyAndMonthlyEfficiencyAreEmptyWithoutALevelParameter)
{
    R->Executar(u"UPDATE tbProduto SET Embalagem = 4 WHERE cdProduto = 3"_s);
    // The parameters are removed one at a time, so the lack of either one must be enough to empty
    // the result.
    for (const QString& parametro :
         {u"entIndicadoresEficienciaMeta"_s, u"entIndicadoresEficienciaAceitavel"_s}) {
        SCOPED_TRACE(parametro.toStdString());
        // Kept so that the value can be written back at the end of the pass. Without that, the
        // second pass would run with both parameters missing and show nothing about the second
        // one.
        const QString valor =
            R->Valor(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = :n"_s, {parametro}).toString();
        R->Executar(u"DELETE FROM tbParametro WHERE nmParametro = :n"_s, {parametro});
        EXPECT_EQ(TEntrada::RelatorioEficienciaDiario(3, 2026, -1).RecordCount(), 0);
        EXPECT_EQ(TEntrada::RelatorioEficienciaDiario(3, 2026, 0).RecordCount(), 0);
        EXPECT_EQ(TEntrada::RelatorioEficienciaMensal(2026, 0).RecordCount(), 0);
        // The field must exist even without the parameter, so that a reader looking it up by name
        // finds it.
        EXPECT_GE(TEntrada::RelatorioEficienciaMensal(2026, 1).FieldIndex(u"Eficiencia"_s), 0);
        // The row returns under a new cdParametro, the highest plus one. The check after the loop
        // shows that the name and the value are enough for the report to work again.
        R->Executar(u"INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) "
                    u"VALUES ((SELECT MAX(cdParametro) + 1 FROM tbParametro), :n, :v)"_s,
                    {parametro, valor});
    }
    EXPECT_EQ(TEntrada::RelatorioEficienciaMensal(2026, 0).RecordCount(), 12);
}

TEST_F(IndicadoresEntrada, BoxesOfAProductWithoutEmbalagemNameIt)
{
    // Product 3 keeps its Embalagem of 0 in this test, so March, the month of receipt 11, raises.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioEficienciaDiario(3, 2026, -1); }),
              u"Operação inválida!\rO produto 3 - SEM EMBALAGEM não tem embalagem cadastrada; não é possível "
              u"calcular os volumes."_s);
    EXPECT_EQ(TEntrada::RelatorioEficienciaDiario(2, 2026, -1).RecordCount(), 28) << "February has none";
}

TEST_F(IndicadoresEntrada, EfficiencyChartValuesByType)
{
    // The index is the chart type. Types 0 to 5 repeat the efficiency columns for the same days.
    // Type 6 is checked units over units with two decimals, 7 / 71 = 9.86 and 54 / 64 = 84.38, and
    // it shows 0.00 where nothing was checked.
    const QStringList esperado[] = {
        {u"02/03|2"_s, u"03/03|3"_s, u"04/03|2"_s, u"05/03|1"_s},
        {u"02/03|0"_s, u"03/03|1"_s, u"04/03|1"_s, u"05/03|0"_s},
        {u"02/03|6"_s, u"03/03|6"_s, u"04/03|5"_s, u"05/03|0"_s},
        {u"02/03|0"_s, u"03/03|1"_s, u"04/03|5"_s, u"05/03|0"_s},
        {u"02/03|61"_s, u"03/03|71"_s, u"04/03|64"_s, u"05/03|10"_s},
        {u"02/03|0"_s, u"03/03|7"_s, u"04/03|54"_s, u"05/03|0"_s},
        {u"02/03|0.00"_s, u"03/03|9.86"_s, u"04/03|84.38"_s, u"05/03|0.00"_s},
    };
    for (int tipo = 0; tipo <= 6; ++tipo) {
        SCOPED_TRACE(tipo);
        const TDataPacket g = TEntrada::GraficosEficiencia(u"02/03/2026"_s, u"05/03/2026"_s, tipo);
        EXPECT_EQ(LinhasDoPacote(g, {u"Label"_s, u"Value"_s}), esperado[tipo]);
        // The colour is the same on each row, whatever the type or the value.
        for (int i = 0; i < g.RecordCount(); ++i)
            EXPECT_EQ(g.AsString(i, u"RGB"_s), u"227,233,235"_s);
    }
}

TEST_F(IndicadoresEntrada, IndividualProductivityPerDayAndPerMonth)
{
    const TDataPacket dias = TEntrada::RelatorioProdutividadeIndividualDiario(3, 2026, 30);
    ASSERT_EQ(dias.RecordCount(), 31);
    // User 30 has 21 + 21 = 42 on the 4th, with the one returned unit included. The units this
    // user counted in open receipt 11 stay out, as they are working counts.
    EXPECT_EQ(LinhasDoPacote(dias, {u"Data"_s, u"qtConferida"_s}).mid(2, 3),
              (QStringList{u"3|0"_s, u"4|42"_s, u"5|0"_s}));
    // User 31 has 7 from receipt 12 on the 3rd and 10 + 3 = 13 from receipt 10 on the 4th, the 3
    // being segregated units.
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioProdutividadeIndividualDiario(3, 2026, 31),
                             {u"Data"_s, u"qtConferida"_s})
                  .mid(2, 2),
              (QStringList{u"3|7"_s, u"4|13"_s}));
    EXPECT_EQ(TEntrada::RelatorioProdutividadeIndividualDiario(2, 2026, 30).RecordCount(), 28);
    const QStringList meses = LinhasDoPacote(TEntrada::RelatorioProdutividadeIndividualMensal(2026, 30),
                                             {u"Data"_s, u"qtConferida"_s});
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses.mid(0, 4), (QStringList{u"1|0"_s, u"2|100"_s, u"3|42"_s, u"4|0"_s}));
}

TEST_F(IndicadoresEntrada, AnnualDashboardByMonthOfCheckWithItsFilters)
{
    // Around the twelve months that end with March 2024.
    const auto entrada = [this](int codigo, const QDateTime& conferida) {
        // The receipt date is one day before the check, and the accepted quantity equals the
        // receipt code, so a total such as 22 tells which receipt it came from.
        R->Entrada(codigo, u"A"_s + QString::number(codigo), conferida.addDays(-1), conferida);
        R->Linha(codigo, 1, 10, codigo);
    };
    entrada(20, QDateTime(QDate(2023, 3, 31), QTime(12, 0)));
    entrada(21, QDateTime(QDate(2023, 4, 1), QTime(8, 0)));
    // Late on the last day still counts, while midnight of the next day, in the row below, does
    // not: the upper bound is the start of 1 April and excludes it.
    entrada(22, QDateTime(QDate(2024, 3, 31), QTime(23, 0)));
    entrada(23, QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    const QStringList campos{u"AnoBase"_s, u"MesBase"_s, u"QtEntrada"_s};
    // The packets are queried while this table is being built, so the four receipts above must
    // exist by then. Base year and month go by the check, the date range by the receipt: with
    // March as the range, receipt 12, received on 25/02, drops out and 48 of the 55 units remain.
    // A start on 25/02 brings it back.
    const struct
    {
        const char* Caso;
        TDataPacket Pacote;
        QStringList Esperado;
    } casos[] = {
        {"no filter",
         TEntrada::DhsEntradaAnual(0, {}, {}, {}, 0, 0),
         {u"2023|3|20"_s, u"2023|4|21"_s, u"2024|3|22"_s, u"2024|4|23"_s, u"2026|2|100"_s, u"2026|3|55"_s}},
        {"2024/3 covers April 2023 to March 2024",
         TEntrada::DhsEntradaAnual(0, {}, {}, {}, 2024, 3),
         {u"2023|4|21"_s, u"2024|3|22"_s}},
        {"a receipt", TEntrada::DhsEntradaAnual(10, {}, {}, {}, 0, 0), {u"2026|3|48"_s}},
        {"an invoice number", TEntrada::DhsEntradaAnual(0, {}, {}, u"555"_s, 0, 0), {u"2026|3|7"_s}},
        {"a receipt-date range",
         TEntrada::DhsEntradaAnual(0, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, 0, 0),
         {u"2026|3|48"_s}},
        {"only a start", TEntrada::DhsEntradaAnual(0, QDate(2026, 2, 25), {}, {}, 2026, 3), {u"2026|3|55"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(LinhasDoPacote(c.Pacote, campos), c.Esperado);
    }
}

// ---------------------------------------------------------------- dashboards

TEST_F(IndicadoresEntrada, ReceiptDashboardOverTheReceiptsCheckedWithinTheDates)
{
    // This quantity and the next belong to stored lots and make the 5 + 4 = 9 expected in
    // QtEspera.
    R->NaArea(u"tbEstoqueEspera"_s, 1, 5);
    R->NaArea(u"tbEstoqueEspera"_s, 2, 4);
    R->NaArea(u"tbEstoqueEspera"_s, 3, 9); // counted by the open receipt 11 only: not stored
    const QStringList campos{u"QtNotaFiscal"_s, u"QtEntrada"_s, u"QtSegregado"_s, u"QtDevolvida"_s,
                             u"QtEspera"_s};
    // Without dates the 221 is 54 + 10 + 7 + 100 + 50, open receipts included. Once a date is
    // given, receipts without a check drop out, and from 01/03 the sum is 54 + 7 = 61. The lot
    // with 4 units is in receipts 10 and 13, yet the total stays 9, as each lot is added once. A
    // period without checks still gives one row, of zeros.
    const struct
    {
        const char* Caso;
        int Entrada;
        QDate Inicial;
        QDate Final;
        QString Esperado;
    } casos[] = {
        {"every receipt, open ones too, each stored lot once", 0, {}, {}, u"221|155|3|1|9"_s},
        {"one receipt", 10, {}, {}, u"54|48|3|1|9"_s},
        {"a start only", 0, QDate(2026, 3, 1), {}, u"61|55|3|1|9"_s},
        {"the check day of receipt 10", 0, QDate(2026, 3, 4), QDate(2026, 3, 4), u"54|48|3|1|9"_s},
        {"an end only", 0, {}, QDate(2026, 2, 28), u"100|100|0|0|4"_s},
        {"nothing checked", 0, QDate(2026, 1, 1), QDate(2026, 1, 31), u"0|0|0|0|0"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(LinhasDoPacote(TEntrada::DshEntrada01(c.Entrada, c.Inicial, c.Final), campos),
                  QStringList{c.Esperado});
    }
}

TEST_F(IndicadoresEntrada, UserDashboardFromStoredOrWorkingCounts)
{
    // Gives the counts of a receipt the same day as start and end. The table name is joined into
    // the text because SQL cannot bind an identifier as a parameter; the values are bound.
    const auto datas = [this](const QString& tabela, int entrada, const QString& dia) {
        R->Executar(u"UPDATE "_s + tabela + u" SET DtConfIni = :d, DtConfFin = :d2 WHERE cdEntrada = :e"_s,
                    {dia, dia, entrada});
    };
    datas(u"tbEntradaLote"_s, 10, u"2026-03-04"_s);
    datas(u"tbEntradaLote"_s, 12, u"2026-03-03"_s);
    datas(u"tbEntradaLote"_s, 13, u"2026-02-20"_s);
    // An open receipt has its counts in this other table, which is read when that receipt is asked
    // for by its code.
    datas(u"tbEntradaConferenciaLote"_s, 11, u"2026-03-05"_s);
    const QStringList campos{u"CdUsuario"_s, u"NmUsuario"_s, u"Entrada"_s};
    // These are accepted units: ANA has 20 + 21 = 41 from receipt 10 and 100 from receipt 13,
    // BRUNO 10 + 7 = 17. The returned and segregated units that the productivity per day includes
    // are not in these sums. Without a receipt code the working counts are left out as well, so
    // ANA's 4 from receipt 11 appear in the one case that names it.
    const struct
    {
        const char* Caso;
        int Entrada;
        QDate Inicial;
        QDate Final;
        QStringList Esperado;
    } casos[] = {
        {"every stored count", 0, {}, {}, {u"30|ANA|141"_s, u"31|BRUNO|17"_s}},
        {"stored counts within March",
         0,
         QDate(2026, 3, 1),
         QDate(2026, 3, 31),
         {u"30|ANA|41"_s, u"31|BRUNO|17"_s}},
        {"a finished receipt", 10, {}, {}, {u"30|ANA|41"_s, u"31|BRUNO|10"_s}},
        {"an open receipt: its working counts", 11, {}, {}, {u"30|ANA|4"_s}},
        {"an open receipt counted before the start", 11, QDate(2026, 3, 6), {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(LinhasDoPacote(TEntrada::DhsEntrPorUsuario(c.Entrada, c.Inicial, c.Final), campos),
                  c.Esperado);
    }
}

TEST_F(IndicadoresEntrada, SectorDashboardsOfTheMonthOfCheck)
{
    R->Setor(2, u"MEDICAMENTOS"_s);
    const int endereco = R->Endereco(u"010100001"_s, 2);
    // Product 1 now belongs to sector 2 and product 2 stays without an address, so the two sector
    // rows split the units by product.
    R->Executar(u"UPDATE tbProduto SET cdEndereco = :e WHERE cdProduto = 1"_s, {endereco});
    const QStringList entrada{u"nmEnderecoSetor"_s, u"QtEntrada"_s};
    // In March product 1 has 27 + 7 = 34 units and product 2 has 21. Year and month select that
    // one month, not the twelve that end with it, so February's 100 are missing there; 0 and 0
    // lift the filter and give 100 + 21 = 121. The returned units go by the month alone: receipt
    // 12 and invoice x are passed, yet the 1 unit of receipt 10 appears.
    const struct
    {
        const char* Caso;
        TDataPacket Pacote;
        QStringList Campos;
        QStringList Esperado;
    } casos[] = {
        {"accepted in March",
         TEntrada::DhsEntradaMesSetor(0, {}, {}, {}, 2026, 3),
         entrada,
         {u"MEDICAMENTOS|34"_s, u"Não endereçado|21"_s}},
        {"accepted of one receipt",
         TEntrada::DhsEntradaMesSetor(10, {}, {}, {}, 2026, 3),
         entrada,
         {u"MEDICAMENTOS|27"_s, u"Não endereçado|21"_s}},
        {"accepted of an invoice",
         TEntrada::DhsEntradaMesSetor(0, {}, {}, u"555"_s, 2026, 3),
         entrada,
         {u"MEDICAMENTOS|7"_s}},
        {"accepted of the receipts received from 01/03",
         TEntrada::DhsEntradaMesSetor(0, QDate(2026, 3, 1), {}, {}, 2026, 3),
         entrada,
         {u"MEDICAMENTOS|27"_s, u"Não endereçado|21"_s}},
        {"accepted in February",
         TEntrada::DhsEntradaMesSetor(0, {}, {}, {}, 2026, 2),
         entrada,
         {u"Não endereçado|100"_s}},
        {"accepted in any month",
         TEntrada::DhsEntradaMesSetor(0, {}, {}, {}, 0, 0),
         entrada,
         {u"MEDICAMENTOS|34"_s, u"Não endereçado|121"_s}},
        {"returned in March, other filters ignored",
         TEntrada::DhsDevolucaoMesSetor(12, {}, {}, u"x"_s, 2026, 3),
         {u"nmEnderecoSetor"_s, u"QtDevolvida"_s},
         {u"MEDICAMENTOS|1"_s, u"Não endereçado|0"_s}},
        {"segregated in March",
         TEntrada::DhsSegregadoMesSetor(0, {}, {}, {}, 2026, 3),
         {u"nmEnderecoSetor"_s, u"QtSegregada"_s},
         {u"MEDICAMENTOS|0"_s, u"Não endereçado|3"_s}},
        {"accepted per sector of the month",
         TEntrada::DhsEntrPorSetor(3, 2026),
         {u"nmEnderecoSetor"_s, u"QtEntra"_s},
         {u"MEDICAMENTOS|34"_s, u"Não endereçado|21"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(LinhasDoPacote(c.Pacote, c.Campos), c.Esperado);
    }
    EXPECT_EQ(Erro([] { TEntrada::DhsEntrPorSetor(13, 2026); }),
              u"Operação inválida!\rO Mês e o Ano informados não formam uma data válida."_s);
}

// ---------------------------------------------------------------- outbound production

namespace {
// Thursday 05/03/2026: product 1 picked in sector 2 MEDICAMENTOS, product 2 without address.
// Order 100 (status 2): product 1 10 (volume 1000, status 7, case: 10 requested, 8 served),
// product 2 6 (volume 1001, status 3, box: 4 requested, nothing yet); order 101 cancelled
// (status 6): product 1 5, no volume; order 102 unprocessed: product 2 3; order 103 (status
// 3): product 1 4 in the cancelled case 1002. Volume 1000 went through 1, 5 and 6; 1002 was
// added at the conference (5 without 1 or 2).
class ProducaoSaida : public IndicadoresEntrada
{
protected:
    void SetUp() override
    {
        // The inbound fixture runs first, because it creates R and the products used by the orders
        // below.
        IndicadoresEntrada::SetUp();
        const auto as = [](int hora, int minuto = 0) {
            return QDateTime(QDate(2026, 3, 5), QTime(hora, minuto));
        };
        R->Setor(2, u"MEDICAMENTOS"_s);
        const int endereco = R->Endereco(u"010100001"_s, 2);
        // Product 2 gets no address, which puts its units under SEM SETOR in the reports.
        R->Executar(u"UPDATE tbProduto SET cdEndereco = :e WHERE cdProduto = 1"_s, {endereco});
        R->Cliente(7, u"FARMACIA"_s);
        R->Saida(100, as(0), 7, CodigoDe(StatusSaida::Impressa));
        R->Pedido(100, 1, 10);
        R->Pedido(100, 2, 6);
        R->Volume(1000, 100, 1, CodigoDe(StatusVolume::EmExpedicao));
        // Requested 10 and served 8: the missing 2 are expected as the shortage of the conference.
        R->VolumeProduto(1000, 1, 10, 8);
        R->VolumeLote(1000, 1, endereco, 10, 8);
        // The last argument sets this volume apart as a box. Volumes 1000 and 1002 are written
        // without it and count as closed cases.
        R->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmSeparacao), 5);
        R->VolumeProduto(1001, 2, 4, 0);
        R->VolumeLote(1001, 2, 0, 4, 0);
        R->Saida(101, as(0), 7, CodigoDe(StatusSaida::Cancelada));
        // With no volume behind them, these 5 units are left out of the requested units but appear
        // among the shortages.
        R->Pedido(101, 1, 5);
        R->Saida(102, as(0), 7, CodigoDe(StatusSaida::Aberta));
        R->Pedido(102, 2, 3);
        R->Saida(103, as(0), 7, CodigoDe(StatusSaida::EmSeparacao));
        R->Pedido(103, 1, 4);
        R->Volume(1002, 103, 1, CodigoDe(StatusVolume::Cancelado));
        R->VolumeProduto(1002, 1, 4, 0);
        R->VolumeLote(1002, 1, endereco, 4, 0);
        R->Historico(1000, CodigoDe(StatusVolume::Processado), 30, as(7));
        R->Historico(1000, CodigoDe(StatusVolume::EmConferencia), 30, as(9));
        // The moment at which the volume reaches status 6. RelatorioProducaoTempo gives this 10:00
        // as the end of the day's production.
        R->Historico(1000, CodigoDe(StatusVolume::Conferido), 30, as(10));
        // No earlier entry is written for volume 1002, and that makes it the one extra volume of
        // the day.
        R->Historico(1002, CodigoDe(StatusVolume::EmConferencia), 31, as(9, 30));
    }
    // The orders are dated at midnight and this moment is 15:00, so the reports have to match by
    // day and not by time.
    const QDateTime Dia{QDate(2026, 3, 5), QTime(15, 0)};
};
} // namespace

TEST_F(ProducaoSaida, RequestedAndServedUnitsPerSector)
{
    // Sector 2 requests 10 + 4 = 14 through orders 100 and 103; the 5 units of cancelled order 101
    // are out, but the cancelled volume 1002 does not take away the 4 of its order. Product 2
    // gives 6 + 3 = 9, with the unprocessed order included.
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioProducao(Dia), {u"CdEnderecoSetor"_s, u"nmEnderecoSetor"_s,
                                                                u"QtSolicitada"_s, u"qtAtendida"_s}),
              (QStringList{u"2|MEDICAMENTOS|14|8"_s, u"0|SEM SETOR|9|0"_s}));
    EXPECT_TRUE(TEntrada::RelatorioProducao(Dia.addDays(1)).IsEmpty());
}

TEST_F(ProducaoSaida, ShortagesPerSector)
{
    // Here cancelled order 101 does count. Product 1 has 10 + 5 + 4 = 19 units ordered and 14 in
    // volumes, so 5 are missing; adding 2 not served and 4 in the cancelled volume gives 11.
    // Product 2 has 9 ordered and 4 in volumes, so 5 are missing, and with 4 not served the total
    // is 9. The columns qtNaoImpressa and qtPendente are not added to that total.
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioProducaoExcl(Dia),
                             {u"CdEnderecoSetor"_s, u"nmEnderecoSetor"_s, u"qtNaoImpressa"_s,
                              u"qtFaltaAutomatica"_s, u"qtFaltaConferencia"_s, u"qtPendente"_s,
                              u"qtCancelada"_s, u"QtFaltaTotal"_s}),
              (QStringList{u"2|MEDICAMENTOS|5|5|2|0|4|11"_s, u"0|SEM SETOR|3|5|4|4|0|9"_s}));
}

TEST_F(ProducaoSaida, OrdersAndVolumesOfTheDayInOneRow)
{
    const TDataPacket p = TEntrada::RelatorioProducaoVolume(Dia);
    // The four orders include the cancelled one. The three volumes split into one in separation,
    // one in expedition and one cancelled, and order 102 is the one not yet processed.
    EXPECT_EQ(LinhasDoPacote(p, {u"dtSaida"_s, u"NSaida"_s, u"Volumes"_s, u"CxaFechada"_s, u"PedNaoProc"_s,
                                 u"Processados"_s, u"Impressos"_s, u"EmSeparacao"_s, u"Separados"_s,
                                 u"EmConferencia"_s, u"Conferidos"_s, u"EmExpedicao"_s, u"Carregados"_s,
                                 u"EmTransito"_s, u"Entregues"_s, u"Cancelados"_s, u"VolExtra"_s}),
              QStringList{u"2026-03-05|4|3|2|1|0|0|1|0|0|0|1|0|0|0|1|1"_s});
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioProducaoVolume(Dia.addDays(1)),
                             {u"NSaida"_s, u"Volumes"_s, u"VolExtra"_s}),
              QStringList{u"0|0|0"_s})
        << "a day without orders still gives its row";
}

TEST_F(ProducaoSaida, ProductionTimeOfTheLatestDaysOnTheSameWeekday)
{
    const auto volume = [this](qint64 saida, const QDate& dataSaida, qint64 codigo, int status, int servida,
                               const QDateTime& seis) {
        // Creates the order on its first use, because three of the volumes below share order 200.
        if (R->Valor(u"SELECT COUNT(*) FROM tbSaida WHERE cdSaida = :s"_s, {saida}).toInt() == 0)
            R->Saida(saida, QDateTime(dataSaida, QTime(0, 0)), 7, CodigoDe(StatusSaida::EmSeparacao));
        // The last two digits of the code serve as the volume number, which keeps the numbers
        // distinct within an order.
        R->Volume(codigo, saida, int(codigo % 100), status);
        R->VolumeLote(codigo, 1, 0, servida, servida);
        if (seis.isValid())
            R->Historico(codigo, CodigoDe(StatusVolume::Conferido), 30, seis);
    };
    // Thursday 26/02: two volumes reach 6 at 08:00 and 09:30:15; a third is still at 4.
    volume(200, QDate(2026, 2, 26), 2000, 7, 5, QDateTime(QDate(2026, 2, 26), QTime(8, 0)));
    // This is 1 h 30 min 15 s after the first volume, the 5415 seconds expected as Tempo.
    volume(200, QDate(2026, 2, 26), 2001, 6, 3, QDateTime(QDate(2026, 2, 26), QTime(9, 30, 15)));
    // Without an entry for status 6, its 2 units are expected as pending and not as served.
    volume(200, QDate(2026, 2, 26), 2002, 4, 2, QDateTime());
    // Thursday 19/02's order, produced on Friday 20/02.
    volume(201, QDate(2026, 2, 19), 2010, 8, 4, QDateTime(QDate(2026, 2, 20), QTime(7, 0)));
    // A Wednesday order and one after the moment: left out.
    volume(202, QDate(2026, 3, 4), 2020, 6, 1, QDateTime(QDate(2026, 3, 4), QTime(8, 0)));
    volume(203, QDate(2026, 3, 12), 2030, 6, 1, QDateTime(QDate(2026, 3, 12), QTime(8, 0)));
    const QStringList campos{u"Data"_s,        u"Tempo"_s,   u"VolProd"_s,
                             u"PrdAtendida"_s, u"PrdPend"_s, u"FinalProd"_s};
    // The fixture's Thursday 05/03 (volume 1000 at 6 at 10:00, now 7, 8 served) comes first.
    EXPECT_EQ(LinhasDoPacote(TEntrada::RelatorioProducaoTempo(Dia), campos),
              (QStringList{u"2026-03-05|0|1|8|0|2026-03-05 10:00:00"_s,
                           u"2026-02-26|5415|1|8|2|2026-02-26 09:30:15"_s,
                           u"2026-02-20|0|1|0|0|2026-02-20 07:00:00"_s}));
    // Only the five latest days.
    for (int semana = 1; semana <= 4; ++semana) {
        const QDate quinta = QDate(2026, 1, 1).addDays(7 * semana);
        volume(210 + semana, quinta, 2100 + semana, 7, 1, QDateTime(quinta, QTime(8, 0)));
    }
    EXPECT_EQ(
        LinhasDoPacote(TEntrada::RelatorioProducaoTempo(Dia), {u"Data"_s}),
        (QStringList{u"2026-03-05"_s, u"2026-02-26"_s, u"2026-02-20"_s, u"2026-01-29"_s, u"2026-01-22"_s}));
}

TEST_F(ProducaoSaida, AFailureIsRaisedBareAndLeavesNoTransactionOpen)
{
    // Arms the failure with a higher number on each pass and stops at the first pass in which it
    // does not fire.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TFalhaInjetada::Armar(k);
        const QString mensagem = Erro([this] { TEntrada::RelatorioProducao(Dia); });
        // Read before the failure is disarmed, so that the answer belongs to the call just made.
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        if (!disparou)
            break;
        EXPECT_FALSE(mensagem.isEmpty());
        EXPECT_FALSE(mensagem.startsWith(u"[TEntrada]"_s)) << mensagem.toStdString();
        // A transaction left open here would still be active when the next query uses this
        // connection.
        EXPECT_FALSE(Conexao().InTransaction());
        // With the failure disarmed the same report has to work again on the same connection and
        // give its two sector rows.
        EXPECT_EQ(TEntrada::RelatorioProducao(Dia).RecordCount(), 2);
    }
}
