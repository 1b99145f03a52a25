// Where the boxes are, as the box reports ask: the status analysis of every box and of the
// month of the latest order, the tracking list the menu prints (every box), and the count of
// boxes at the stores and in transit per route and client.
#include "bench/uConsultas.h"

#include "outbound/uTCaixa.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// The month of the latest order: its first and last day.
QDate inicioDoMes()
{
    static const QDate dia = [] {
        const QDate ultima = QDate::fromString(
            ValorDoBanco(u"SELECT MAX(dtSaida) FROM tbSaida"_s).toString().left(10), u"yyyy-MM-dd"_s);
        return QDate(ultima.year(), ultima.month(), 1);
    }();
    return dia;
}

QDate fimDoMes()
{
    return inicioDoMes().addMonths(1).addDays(-1);
}

// The filters' values: no date bounds (or the month's), every status, client and route.
TValores filtros(bool pMes)
{
    const QVariant inicio = pMes ? QVariant(inicioDoMes().toString(u"yyyy-MM-dd"_s)) : QVariant();
    const QVariant fim = pMes ? QVariant(fimDoMes().toString(u"yyyy-MM-dd"_s)) : QVariant();
    const QVariant seguinte = pMes ? QVariant(fimDoMes().addDays(1).toString(u"yyyy-MM-dd"_s)) : QVariant();
    return {{u"pDtInicio"_s, inicio}, {u"pDtInicioLimite"_s, inicio},
            {u"pDtFinal"_s, fim},     {u"pDtFinalSeguinte"_s, seguinte},
            {u"pCdCaixaStatus"_s, 0}, {u"pCdCaixaStatusIgual"_s, 0},
            {u"pCdCliente"_s, 0},     {u"pCdClienteIgual"_s, 0},
            {u"pCdRota"_s, 0},        {u"pCdRotaIgual"_s, 0}};
}

const TCasoConsulta relatorioStatus(
    "Caixa.RelatorioStatus", [] { return TCaixa::RelatorioStatus({}, {}, 0, 0, 0); },
    [] { return filtros(false); });

const TCasoConsulta relatorioStatusMes(
    "Caixa.RelatorioStatusMes",
    [] {
        return TCaixa::RelatorioStatus(inicioDoMes().toString(u"dd/MM/yyyy"_s),
                                       fimDoMes().toString(u"dd/MM/yyyy"_s), 0, 0, 0);
    },
    [] { return filtros(true); });

const TCasoConsulta rastreamento(
    "Caixa.RelRastreamentoStatus", [] { return TCaixa::RelRastreamentoStatus({}, {}, 0, 0, 0); },
    [] { return filtros(false); });

const TCasoConsulta situacaoRotaCliente(
    "Caixa.RelCaixaSitRotaCli", [] { return TCaixa::RelCaixaSitRotaCli(0, 0, {}, {}); },
    [] {
        return TValores{{u"pCdRota"_s, 0},
                        {u"pCdRotaIgual"_s, 0},
                        {u"pCdCliente"_s, 0},
                        {u"pCdClienteIgual"_s, 0},
                        {u"pDataInicial"_s, QVariant()},
                        {u"pDataInicialLimite"_s, QVariant()},
                        {u"pDataFinal"_s, QVariant()},
                        {u"pDataFinalSeguinte"_s, QVariant()}};
    });
} // namespace
