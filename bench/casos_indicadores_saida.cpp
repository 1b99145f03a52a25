// The outbound indicator analyses as the pivot windows ask for them, over the month and over
// the year that end today, and the individual productivity of the busiest checker for the
// current month and year.
#include "bench/uConsultas.h"

#include "outbound/uTSaida.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Pairs each TSaida call with the parameter values of its statement, as named cases. Most calls
// take the two dates as dd/MM/yyyy text, while periodo gives the same dates with hours in
// yyyy-MM-dd form. The individual cases pass a user and a number instead of dates, so their second
// lambda works out the whole calendar period itself. Both lambdas of a case must stay in step when
// a period or filter changes.
QString texto(const QDate& pData)
{
    return pData.toString(u"dd/MM/yyyy"_s);
}
QString inicio(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
}
QString fim(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s;
}
QDate hoje()
{
    return QDate::currentDate();
}
QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}
// On 10/05/2024 this gives 11/05/2023, so the closing day's date is not counted twice. From
// 29/02/2024 addYears falls back to 28/02/2023 and the period opens on 01/03/2023.
QDate umAnoAtras()
{
    return hoje().addYears(-1).addDays(1);
}
TValores periodo(const QDate& pDe)
{
    return TValores{{u"pInicio"_s, inicio(pDe)}, {u"pFim"_s, fim(hoje())}};
}
// Extends periodo with the "%" and 0 that the two reconferencia cases also pass to the call;
// change them together.
TValores reconferencia(const QDate& pDe)
{
    TValores v = periodo(pDe);
    v.emplace_back(u"pCdUsuario"_s, u"%"_s);
    v.emplace_back(u"pSetor"_s, 0);
    return v;
}

// Asked of the database on the first call and kept until the program ends, so the call and its
// values use the same user. Being a function, it runs no query until a case needs it.
int conferente()
{
    // The second sort key settles ties: if users 7 and 12 have the same count, 7 is taken on every
    // run.
    static const int usuario =
        ValorDoBanco(u"SELECT cdUsuario FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 6 "
                     u"GROUP BY cdUsuario ORDER BY COUNT(*) DESC, cdUsuario LIMIT 1"_s)
            .toInt();
    return usuario;
}

const TCasoConsulta produtividadeMes(
    "Saida.RelatorioProdutividadeGeralMes",
    [] { return TSaida::RelatorioProdutividadeGeral(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta produtividadeAno(
    "Saida.RelatorioProdutividadeGeralAno",
    [] { return TSaida::RelatorioProdutividadeGeral(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta separacaoMes(
    "Saida.RelatorioProdutividadeSeparacaoMes",
    [] { return TSaida::RelatorioProdutividadeSeparacao(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta separacaoAno(
    "Saida.RelatorioProdutividadeSeparacaoAno",
    [] { return TSaida::RelatorioProdutividadeSeparacao(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta faltasMes(
    "Saida.RelatorioFaltasMes", [] { return TSaida::RelatorioFaltas(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta faltasAno(
    "Saida.RelatorioFaltasAno", [] { return TSaida::RelatorioFaltas(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta eficienciaMes(
    "Saida.RelatorioEficienciaSeparacaoMes",
    [] { return TSaida::RelatorioEficienciaSeparacao(texto(umMesAtras()), texto(hoje())); },
    [] { return periodo(umMesAtras()); });
const TCasoConsulta eficienciaAno(
    "Saida.RelatorioEficienciaSeparacaoAno",
    [] { return TSaida::RelatorioEficienciaSeparacao(texto(umAnoAtras()), texto(hoje())); },
    [] { return periodo(umAnoAtras()); });
const TCasoConsulta reconferenciaMes(
    "Saida.RelatorioReconferenciaMes",
    [] { return TSaida::RelatorioReconferencia(texto(umMesAtras()), texto(hoje()), u"%"_s, 0); },
    [] { return reconferencia(umMesAtras()); });
const TCasoConsulta reconferenciaAno(
    "Saida.RelatorioReconferenciaAno",
    [] { return TSaida::RelatorioReconferencia(texto(umAnoAtras()), texto(hoje()), u"%"_s, 0); },
    [] { return reconferencia(umAnoAtras()); });

// The whole current month / year, as the query asks for it.
const TCasoConsulta individualMes(
    "Saida.RelatorioProdutividadeIndividualMes",
    [] { return TSaida::RelatorioProdutividadeIndividual(conferente(), 1); },
    [] {
        // Read once, so that the year, month and number of days below come from the same date.
        const QDate h = hoje();
        // pDe and pAte number the days of the month, 1 to 29 in February 2024, and pInicio and
        // pFim span those same days.
        return TValores{{u"pDe"_s, 1},
                        {u"pAte"_s, h.daysInMonth()},
                        {u"pCdUsuario"_s, conferente()},
                        {u"pInicio"_s, inicio(QDate(h.year(), h.month(), 1))},
                        {u"pFim"_s, fim(QDate(h.year(), h.month(), h.daysInMonth()))}};
    });
// The 2 goes with the yearly values below, as the 1 in individualMes goes with the monthly ones.
const TCasoConsulta individualAno(
    "Saida.RelatorioProdutividadeIndividualAno",
    [] { return TSaida::RelatorioProdutividadeIndividual(conferente(), 2); },
    [] {
        const int ano = hoje().year();
        // Here pDe and pAte number the months, and the period runs to 31/12 even when that is
        // still ahead.
        return TValores{{u"pDe"_s, 1},
                        {u"pAte"_s, 12},
                        {u"pCdUsuario"_s, conferente()},
                        {u"pInicio"_s, inicio(QDate(ano, 1, 1))},
                        {u"pFim"_s, fim(QDate(ano, 12, 31))}};
    });
} // namespace
