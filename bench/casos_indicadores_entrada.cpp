// The inbound indicator analyses as the pivot windows ask for them, over the month and over
// the year that end today: the efficiency per day and the general and individual
// productivity.
#include "bench/uConsultas.h"

#include "stock/uTEntrada.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Pairs each TEntrada call with the parameter values of its statement, as named cases. The first
// lambda of a case makes the call and the second lists the values, so both must describe the same
// period. The dates are worked out from hoje() whenever a lambda is called. The reports take them
// as dd/MM/yyyy text and the dashboards as QDate or year and month, while the values are written
// as yyyy-MM-dd.
QString texto(const QDate& pData)
{
    return pData.toString(u"dd/MM/yyyy"_s);
}
QDate hoje()
{
    return QDate::currentDate();
}
// The extra day keeps last month's same date out: on 15/03 the period opens on 16/02. addMonths
// stops at the end of a shorter month, so 31/03/2023 gives 28/02 and then 01/03.
QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}
QDate umAnoAtras()
{
    return hoje().addYears(-1).addDays(1);
}
// The end is fixed at today's last second, so this fits only calls whose final date is hoje().
TValores periodo(const QDate& pDe)
{
    return TValores{{u"pInicio"_s, QString(pDe.toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s)},
                    {u"pFim"_s, QString(hoje().toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s)}};
}

const TCasoConsulta eficienciaMes(
    "Entrada.RelatorioEficienciaMes",
    [] { return TEntrada::RelatorioEficiencia(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta eficienciaAno(
    "Entrada.RelatorioEficienciaAno",
    [] { return TEntrada::RelatorioEficiencia(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta produtividadeGeralMes(
    "Entrada.RelatorioProdutividadeGeralMes",
    [] { return TEntrada::RelatorioProdutividadeGeral(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta produtividadeGeralAno(
    "Entrada.RelatorioProdutividadeGeralAno",
    [] { return TEntrada::RelatorioProdutividadeGeral(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta produtividadeIndividualMes(
    "Entrada.RelatorioProdutividadeIndividualMes",
    [] { return TEntrada::RelatorioProdutividadeIndividual(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta produtividadeIndividualAno(
    "Entrada.RelatorioProdutividadeIndividualAno",
    [] { return TEntrada::RelatorioProdutividadeIndividual(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
} // namespace

// The receiving dashboards over the month that ends today (every receipt), and the year that
// ends with the current month.
namespace {
// pHora must be null-terminated, since fromUtf16 gets no length, and must bring its own leading
// space.
QString diaDe(const QDate& pData, const char16_t* pHora)
{
    return pData.toString(u"yyyy-MM-dd"_s) + QString::fromUtf16(pHora);
}
// Only the check period varies; the other values go with the 0 and the empty arguments that both
// callers pass.
TValores filtrosDoPainel(const QString& pCheckInicio, const QString& pCheckFim)
{
    return TValores{{u"pCdEntrada"_s, 0},
                    {u"pReceboInicio"_s, u"1900-01-01 00:00:00"_s},
                    {u"pReceboFim"_s, u"2099-12-31 23:59:59"_s},
                    {u"pNrFiscal"_s, u""_s},
                    {u"pCheckInicio"_s, pCheckInicio},
                    {u"pCheckFim"_s, pCheckFim}};
}

const TCasoConsulta painel01(
    "Entrada.DshEntrada01Mes", [] { return TEntrada::DshEntrada01(0, umMesAtras(), hoje()); },
    [] {
        return TValores{{u"pCdEntrada"_s, 0},
                        {u"pComInicio"_s, 1},
                        {u"pComFim"_s, 1},
                        {u"pInicio"_s, diaDe(umMesAtras(), u" 00:00:00")},
                        {u"pFim"_s, diaDe(hoje(), u" 23:59:59")}};
    });
// Both ends go as bare dates here, without the hours that painel01 adds.
const TCasoConsulta painelUsuarios(
    "Entrada.DhsEntrPorUsuarioMes", [] { return TEntrada::DhsEntrPorUsuario(0, umMesAtras(), hoje()); },
    [] {
        return TValores{{u"pCdEntrada"_s, 0},
                        {u"pInicio"_s, umMesAtras().toString(u"yyyy-MM-dd"_s)},
                        {u"pFim"_s, hoje().toString(u"yyyy-MM-dd"_s)}};
    });
const TCasoConsulta painelAnual(
    "Entrada.DhsEntradaAnual",
    [] { return TEntrada::DhsEntradaAnual(0, {}, {}, {}, hoje().year(), hoje().month()); },
    [] {
        const QDate base(hoje().year(), hoje().month(), 1);
        // Twelve whole months, the current one included: in March 2024 base is 01/03, so the
        // period runs from 01/04/2023 to 31/03/2024 (day 1 plus 30), even past today.
        return filtrosDoPainel(diaDe(base.addMonths(-11), u" 00:00:00"),
                               diaDe(base.addDays(base.daysInMonth() - 1), u" 23:59:59"));
    });
const TCasoConsulta painelSetores(
    "Entrada.DhsEntradaMesSetor",
    [] { return TEntrada::DhsEntradaMesSetor(0, {}, {}, {}, hoje().year(), hoje().month()); },
    [] {
        const QDate base(hoje().year(), hoje().month(), 1);
        // The month's end is found as in painelAnual, but the start is base itself, so the period
        // is one month.
        return filtrosDoPainel(diaDe(base, u" 00:00:00"),
                               diaDe(base.addDays(base.daysInMonth() - 1), u" 23:59:59"));
    });
} // namespace
