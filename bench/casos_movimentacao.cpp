// The movement histories and dashboards: the history of the busiest product over a year and of
// every product over a month, the internal-movement history and the three dashboards over the
// last month of movements.
#include "bench/uConsultas.h"

#include "stock/uTMovimentacao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// The day of the last movement of the log: the periods end there.
QDate ultimoDia()
{
    static const QDate dia = ValorDoBanco(u"SELECT MAX(DataHora) FROM tbMovimentacao"_s).toDateTime().date();
    return dia;
}

QDate inicioDoMes()
{
    return ultimoDia().addMonths(-1).addDays(1);
}

// The product with most receipt lots.
qint64 produtoMaisMovimentado()
{
    static const qint64 produto =
        ValorDoBanco(u"SELECT cdProduto FROM tbEntradaProdutoLote GROUP BY cdProduto ORDER BY COUNT(*) DESC, "
                     u"cdProduto LIMIT 1"_s)
            .toLongLong();
    return produto;
}

QString texto(const QDate& dia)
{
    return dia.toString(u"dd/MM/yyyy"_s);
}

// The values of a period as the statements receive them (the end is the day after the last).
TValores periodo(const QDate& inicio, const QDate& fim)
{
    return TValores{{u"pInicio"_s, inicio.toString(Qt::ISODate)},
                    {u"pFim"_s, fim.addDays(1).toString(Qt::ISODate)}};
}

const TCasoConsulta historicoProdutoAno(
    "Movimentacao.HistoricoProdutoAno",
    [] {
        return TMovimentacao::HistoricoMovimentacao(produtoMaisMovimentado(), texto(ultimoDia().addYears(-1)),
                                                    texto(ultimoDia()));
    },
    [] {
        TValores v = periodo(ultimoDia().addYears(-1), ultimoDia());
        v.emplace_back(u"pCdProduto"_s, produtoMaisMovimentado());
        return v;
    });

const TCasoConsulta historicoTodosMes(
    "Movimentacao.HistoricoTodosMes",
    [] { return TMovimentacao::HistoricoMovimentacao(0, texto(inicioDoMes()), texto(ultimoDia())); },
    [] { return periodo(inicioDoMes(), ultimoDia()); });

const TCasoConsulta historicoInternaMes(
    "Movimentacao.HistoricoInternaMes",
    [] {
        return TMovimentacao::HistoricoMovimentacaoInterna(0, 0, texto(inicioDoMes()), texto(ultimoDia()));
    },
    [] { return periodo(inicioDoMes(), ultimoDia()); });

const TCasoConsulta painelDiario(
    "Movimentacao.DshMovDiariaMes",
    [] { return TMovimentacao::DshMovDiaria(inicioDoMes().startOfDay(), ultimoDia().startOfDay(), 0); },
    [] { return periodo(inicioDoMes(), ultimoDia()); });

const TCasoConsulta painelMensal(
    "Movimentacao.DshMovMensalMes",
    [] { return TMovimentacao::DshMovMensal(inicioDoMes().startOfDay(), ultimoDia().startOfDay(), 0); },
    [] { return periodo(inicioDoMes(), ultimoDia()); });

const TCasoConsulta painelTop(
    "Movimentacao.DshMovMensalTop10",
    [] { return TMovimentacao::DshMovMensalTop10(ultimoDia().month(), ultimoDia().year(), 10); },
    [] {
        const QDate inicio(ultimoDia().year(), ultimoDia().month(), 1);
        TValores v = periodo(inicio, inicio.addMonths(1).addDays(-1));
        v.emplace_back(u"pQuantos"_s, 10);
        return v;
    });
} // namespace
