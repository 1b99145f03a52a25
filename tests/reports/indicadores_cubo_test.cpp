// The computed summaries and traffic lights of the outbound pivot analyses, and the chart
// tables and page of the reconference analysis, as tables of cases (no database).
#include "frame/pivot/uTCubo.h"
#include "reports/uIndicadoresCubo.h"
#include "reports/uTGraficoReconferencia.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

namespace {
// The three lights the cases expect: green from the target up, yellow from the acceptable or
// minimum value up to the target, red below it.
const QColor Lima(0, 255, 0);
const QColor Amarelo(255, 255, 0);
const QColor Vermelho(255, 0, 0);

// Goes through the cube's own formatter, so the cases compare the text a cell shows and not the
// raw number.
QString Texto(const QVariant& v, const QString& formato)
{
    return TCubo::Formatar(v, formato);
}

// Flattens each row to "Label|Value|RGB", so that one list comparison checks the number of rows,
// their order and their contents.
QStringList Linhas(const TDataPacket& t)
{
    QStringList l;
    for (int i = 0; i < t.RecordCount(); ++i)
        l << t.AsString(i, u"Label"_s) + u'|' + t.AsString(i, u"Value"_s) + u'|' + t.AsString(i, u"RGB"_s);
    return l;
}
} // namespace

TEST(IndicadoresCubo, PickingEfficiencyTruncatesToTwoDecimalsAndGuardsZero)
{
    // Rounding would turn 2/3 into 66,67%, so that row expects 66,66%. The 29 and 57 rows guard
    // the other side: cutting the raw binary product would lose a hundredth and show 28,99% for
    // 29/100.
    const struct
    {
        double Atendida, Solicitada;
        QString Texto;
    } casos[] = {
        {99999, 100000, u"99,99%"_s}, // truncated, not rounded to 100,00%
        {29, 100, u"29,00%"_s},       // 0.29 × 10000 in binary floating point is 2899.99...
        {57, 100, u"57,00%"_s},
        {1, 3, u"33,33%"_s},
        {2, 3, u"66,66%"_s},
        {10, 10, u"100,00%"_s},
        {12, 10, u"120,00%"_s},
        {0, 10, u"0,00%"_s},
        {5, 0, QString()}, // nothing requested: an empty cell
        {0, 0, QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto(EficienciaSeparacao(c.Atendida, c.Solicitada), u"0.00%"_s), c.Texto)
            << c.Atendida << "/" << c.Solicitada;
}

TEST(IndicadoresCubo, UnitsPerHourIsTheWholePartAndEmptyWithoutTime)
{
    // The rate is units × 3600 / seconds: 50 units in 360 s give 500. A null QVariant as the
    // expected value stands for zero seconds.
    const struct
    {
        double Unidades, Segundos;
        QVariant Esperado;
    } casos[] = {
        {100, 600, qint64(600)}, {50, 360, qint64(500)}, {399, 3600, qint64(399)},
        {7, 3600, qint64(7)},    {1, 7, qint64(514)}, // 514.28...
        {5, 0, QVariant()},      {0, 0, QVariant()},
    };
    for (const auto& c : casos) {
        const QVariant v = ProdutividadeHora(c.Unidades, c.Segundos);
        // Nullness is compared first because toLongLong() of a null variant returns 0, which would
        // pass for a real rate of zero.
        EXPECT_EQ(v.isNull(), c.Esperado.isNull()) << c.Unidades << "/" << c.Segundos;
        if (!c.Esperado.isNull()) {
            EXPECT_EQ(v.toLongLong(), c.Esperado.toLongLong()) << c.Unidades << "/" << c.Segundos;
        }
    }
    // No time: no text and no colour, never "inf" or "nan".
    const TSemaforoCubo s{u"fldProdutividade"_s, 600, 400};
    EXPECT_EQ(Texto(ProdutividadeHora(5, 0), u"###,###,###,###0"_s), QString());
    EXPECT_FALSE(s.Cor(ProdutividadeHora(5, 0)).isValid());
    // The limits of 600 and 400 do not suit a fraction, but they play no part here: a null value
    // must give an invalid colour whatever the limits.
    EXPECT_FALSE(s.Cor(EficienciaSeparacao(5, 0)).isValid());
}

TEST(IndicadoresCubo, TrafficLightsOfConferenceAndPicking)
{
    // Conference: target 600, acceptable 400.
    const TSemaforoCubo conferencia{u"fldProdutividade"_s, 600, 400};
    // Picking: 100 % and the minimum 95 %, the cell holding a fraction of one.
    const TSemaforoCubo separacao{u"fldEficiencia"_s, 1.0, 95 / 100.0};
    const struct
    {
        const char* Caso;
        const TSemaforoCubo& Semaforo;
        // Values come from the real calculations, so truncation takes part in the choice of
        // colour: 99999/100000 becomes 0.9999, which is below 1.0 and therefore yellow. Both
        // limits belong to the better colour.
        QVariant Valor;
        QColor Cor;
    } casos[] = {
        {"650 u/h", conferencia, ProdutividadeHora(650, 3600), Lima},
        {"600 u/h, the target itself", conferencia, ProdutividadeHora(600, 3600), Lima},
        {"500 u/h", conferencia, ProdutividadeHora(500, 3600), Amarelo},
        {"400 u/h, the acceptable itself", conferencia, ProdutividadeHora(400, 3600), Amarelo},
        {"399 u/h", conferencia, ProdutividadeHora(399, 3600), Vermelho},
        {"100 %", separacao, EficienciaSeparacao(10, 10), Lima},
        {"above 100 %", separacao, EficienciaSeparacao(11, 10), Lima},
        {"99.999 % reads 99.99 %", separacao, EficienciaSeparacao(99999, 100000), Amarelo},
        {"95 %, the minimum itself", separacao, EficienciaSeparacao(95, 100), Amarelo},
        {"94.99 %", separacao, EficienciaSeparacao(9499, 10000), Vermelho},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.Semaforo.Cor(c.Valor), c.Cor) << c.Caso;
}

TEST(IndicadoresCubo, ReconferencePercentagesOfACell)
{
    // Unlike the picking efficiency, a zero base reads 0,00% here and not an empty cell. Item
    // errors can outnumber the reconferred items, so their percentage stops at 100: 7 of 5 would
    // otherwise read 140,00%.
    const struct
    {
        const char* Caso;
        QVariant Valor;
        QString Texto;
    } casos[] = {
        {"4 of 10 reconferred", Percentual(4, 10), u"40,00%"_s},
        {"no base", Percentual(3, 0), u"0,00%"_s},
        {"item errors below the reconferred", PercentualItensErros(1, 4), u"25,00%"_s},
        {"7 errors of 5 reconferred items", PercentualItensErros(7, 5), u"100,00%"_s},
        {"errors equal to the reconferred", PercentualItensErros(5, 5), u"100,00%"_s},
        {"errors without reconferred items", PercentualItensErros(3, 0), u"0,00%"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto(c.Valor, u"0.00%"_s), c.Texto) << c.Caso;
    // 3725 s is 1 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(Texto(3725, u"%.2d:%.2d:%.2d"_s), u"01:02:05"_s);
    // Hours do not wrap at a full day: 90061 s is 25 × 3600 + 60 + 1.
    EXPECT_EQ(Texto(90061, u"%.2d:%.2d:%.2d"_s), u"25:01:01"_s);
}

// Ten checked volumes, four reconferred, one of them with errors.
TEST(GraficoReconferencia, TotalsTablesAndLabels)
{
    // AppendRow fills the fields by position, so the values in the rows below must keep this
    // column order.
    TDataPacket linhas(
        {TFieldDef(u"qtVolumesConferidos"_s, ftInteger), TFieldDef(u"qtVolumesReconferidos"_s, ftInteger),
         TFieldDef(u"qtItensConferidos"_s, ftInteger), TFieldDef(u"qtItensReconferidos"_s, ftInteger),
         TFieldDef(u"qtUnidadesConferidas"_s, ftInteger), TFieldDef(u"qtUnidadesReconferidas"_s, ftInteger),
         TFieldDef(u"qtVolumesErros"_s, ftInteger), TFieldDef(u"qtItensErros"_s, ftInteger),
         TFieldDef(u"Demanda"_s, ftInteger)});
    for (int i = 0; i < 10; ++i) {
        // Rows 0 to 3 are reconferred, with 3 items and 30 units each, giving 4, 12 and 120. Row 0
        // alone has errors: one volume with two wrong items.
        const bool reconf = i < 4;
        linhas.AppendRow(
            {1, reconf ? 1 : 0, 3, reconf ? 3 : 0, 30, reconf ? 30 : 0, i == 0 ? 1 : 0, i == 0 ? 2 : 0, 12});
    }
    // A volume of the period not checked counts in the demand only.
    linhas.AppendRow({0, 0, 0, 0, 0, 0, 0, 0, 12});
    const TTotaisReconferencia t = TTotaisReconferencia::De(linhas);
    // The demand is 12 in all eleven rows and the total is still 12, not 132: it is not added up
    // over the rows. The extra parentheses keep the commas of the braced lists from splitting the
    // macro's arguments.
    EXPECT_EQ((QList<qint64>{t.VC, t.VR, t.IC, t.IR, t.UC, t.UR, t.VE, t.IE, t.D}),
              (QList<qint64>{10, 4, 30, 12, 300, 120, 1, 2, 12}));
    const TGraficoReconferencia g(t);
    const QString c = u"227,233,235"_s, a = u"30,182,203"_s;
    EXPECT_EQ(Linhas(g.CdsVolConferido()),
              (QStringList{u"Conferidos|10|"_s + c, u"ReConferidos 40,00%|4|"_s + a}));
    EXPECT_EQ(Linhas(g.CdsItensConferido()),
              (QStringList{u"Conferidos|30|"_s + c, u"ReConferidos 40,00%|12|"_s + a}));
    EXPECT_EQ(Linhas(g.CdsUnidConferido()),
              (QStringList{u"Conferida|300|"_s + c, u"ReConferida 40,00%|120|"_s + a}));
    // These labels carry no percentage, and only the first bar has the base colour.
    EXPECT_EQ(Linhas(g.CdsVolumesLines()),
              (QStringList{u"Demanda|12|"_s + c, u"Conferido|10|"_s + a, u"ReConferido|4|"_s + a}));
    EXPECT_EQ(Linhas(g.CdsVolErros()), (QStringList{u"Reconferidos|4|"_s + c, u"Erros 25,00%|1|"_s + a}));
    // Chart percentages are rounded: 2/12 is 16.666... and reads 16,67, where the picking
    // efficiency would cut it to 16,66.
    EXPECT_EQ(Linhas(g.CdsItensErros()), (QStringList{u"Reconferidos|12|"_s + c, u"Erros 16,67%|2|"_s + a}));
}

TEST(GraficoReconferencia, ZeroBasesReadZero)
{
    // The counters not set here are expected to start at zero. Volumes thus test a zero part over
    // a base of 5, while units and both error tables test a zero base.
    TTotaisReconferencia t;
    t.VC = 5;
    t.IC = 9;
    t.D = 5;
    const TGraficoReconferencia g(t);
    EXPECT_EQ(g.CdsVolErros().AsString(1, u"Label"_s), u"Erros 0,00%"_s);
    EXPECT_EQ(g.CdsItensErros().AsString(1, u"Label"_s), u"Erros 0,00%"_s);
    EXPECT_EQ(g.CdsVolConferido().AsString(1, u"Label"_s), u"ReConferidos 0,00%"_s);
    EXPECT_EQ(g.CdsUnidConferido().AsString(1, u"Label"_s), u"ReConferida 0,00%"_s);
    // This Percentual returns finished text without the percent sign, unlike the one in
    // IndicadoresCubo, which returns a value for the cube to format.
    EXPECT_EQ(TGraficoReconferencia::Percentual(2, 3), u"66,67"_s);
    EXPECT_EQ(TGraficoReconferencia::Percentual(100, 100), u"100,00"_s);
}

TEST(GraficoReconferencia, PageHoldsTheLibraryTheHeadingAndSixCharts)
{
    TTotaisReconferencia t;
    t.VC = 10;
    t.VR = 4;
    t.VE = 1;
    const QString html = TGraficoReconferencia(t).Html();
    // This must stop the test, since contains() is true for an empty string and the next check
    // would then pass without a library.
    ASSERT_FALSE(TGraficoReconferencia::Biblioteca().isEmpty()) << "chart library not built into the program";
    EXPECT_TRUE(html.contains(TGraficoReconferencia::Biblioteca()));
    EXPECT_TRUE(html.contains(u"<h4>Análise Reconferência de Volumes</h4>"_s));
    // The count runs over the whole page, embedded library included, so a match inside the library
    // text would also raise it.
    EXPECT_EQ(html.count(u"new Chart("_s), 6);
    EXPECT_EQ(html.count(u"<canvas"_s), 6);
    // No script or style comes from elsewhere.
    EXPECT_FALSE(html.contains(u"<script src"_s));
    EXPECT_FALSE(html.contains(u"<link"_s));
    // The rows: A, B and C; D; E and F, each separated by a line break.
    const qsizetype a = html.indexOf(u"graficoA"_s), d = html.indexOf(u"graficoD"_s),
                    e = html.indexOf(u"graficoE"_s);
    // indexOf gives -1 for a missing chart, which would make the slices below meaningless, so the
    // order is asserted first.
    ASSERT_TRUE(a > 0 && d > a && e > d);
    EXPECT_TRUE(html.mid(a, d - a).contains(u"<br>"_s));
    // No break between A and C, but one between A and D, places the line break after the first
    // mention of C.
    EXPECT_FALSE(html.mid(a, html.indexOf(u"graficoC"_s) - a).contains(u"<br>"_s));
}
