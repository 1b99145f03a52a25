// The inbound indicator analyses as the pivot windows ask for them, over the month and over
// the year that end today: the efficiency per day and the general and individual
// productivity.
#include "bench/uConsultas.h"

#include "stock/uTEntrada.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QString texto(const QDate& pData)
{
    return pData.toString(u"dd/MM/yyyy"_s);
}
QDate hoje()
{
    return QDate::currentDate();
}
QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}
QDate umAnoAtras()
{
    return hoje().addYears(-1).addDays(1);
}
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
