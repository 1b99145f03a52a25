// The searches of the pivot analyses over the month that ends today that the other case files
// do not cover: the expedition productivity and the two error analyses (their year cases
// live in casos_erros_saida.cpp).
#include "bench/uConsultas.h"

#include "outbound/uTCarga.h"
#include "outbound/uTSaidaVolumeErro.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate umMesAtras()
{
    return QDate::currentDate().addMonths(-1).addDays(1);
}
QString texto(const QDate& pData)
{
    return pData.toString(u"dd/MM/yyyy"_s);
}
TValores periodo(const QString& pInicio, const QString& pFim)
{
    return TValores{{pInicio, QString(umMesAtras().toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s)},
                    {pFim, QString(QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s)}};
}

const TCasoConsulta produtividadeExpedicao(
    "Carga.RelatorioProdutividadeMes",
    [] { return TCarga::RelatorioProdutividade(texto(umMesAtras()), texto(QDate::currentDate())); },
    [] { return periodo(u"pDtInicial"_s, u"pDtFinal"_s); });

const TCasoConsulta errosConferenciaMes(
    "SaidaVolumeErro.RelatorioErrosConferenciaMes",
    [] {
        return TSaidaVolumeErro::RelatorioErrosConferencia(texto(umMesAtras()), texto(QDate::currentDate()));
    },
    [] { return periodo(u"pDataInicial"_s, u"pDataFinal"_s); });

const TCasoConsulta errosSeparacaoMes(
    "SaidaVolumeErro.RelatorioErrosSeparacaoMes",
    [] {
        return TSaidaVolumeErro::RelatorioErrosSeparacao(texto(umMesAtras()), texto(QDate::currentDate()));
    },
    [] { return periodo(u"pDataInicial"_s, u"pDataFinal"_s); });
} // namespace
