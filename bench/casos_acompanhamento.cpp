// The outbound follow-up queries as their windows ask for them: the conference follow-up
// and the volume status for today and for every date, the client and service analyses for
// today and for the month that ends today, and the outbound of the busiest product over the
// month and the year.
#include "bench/uConsultas.h"
#include "bench/uSaidaMaisCheia.h"

#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate hoje()
{
    return QDate::currentDate();
}
// Gives the first day of a window that ends today, both ends included. The day is added after the
// month is taken off: on 15 March the result is 16 February, so 15 February stays outside.
// addMonths clamps to the last day of a shorter month, so 30 March in a common year goes to 28
// February and then to 1 March.
QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}
// Same rule as umMesAtras over a year: 15 March 2024 gives 16 March 2023. From 29 February 2024
// the clamp gives 28 February 2023, and the added day 1 March 2023.
QDate umAnoAtras()
{
    return hoje().addYears(-1).addDays(1);
}
QString texto(const QDate& pData)
{
    return pData.toString(u"dd/MM/yyyy"_s);
}
// Year, month and day run from the largest unit to the smallest with fixed widths, so these
// strings sort in date order even when compared as text.
QString inicio(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
}
// Closes the day at its last whole second, so that a window starting and ending on the same date
// still spans that day.
QString fim(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s;
}
// Only the start varies; the end is today in each case that uses this.
TValores periodo(const QDate& pDe)
{
    return TValores{{u"pInicio"_s, inicio(pDe)}, {u"pFim"_s, fim(hoje())}};
}
TValores todasAsDatas()
{
    return TValores{{u"pInicio"_s, u"1900-01-01 00:00:00"_s}, {u"pFim"_s, u"2999-12-31 23:59:59"_s}};
}
// Works on its own copy of the list and appends to the end. A name already present is not
// replaced, so callers pass only names that the period lacks.
TValores com(TValores pValores, std::initializer_list<std::pair<QString, QVariant>> pMais)
{
    for (const auto& v : pMais)
        pValores.push_back(v);
    return pValores;
}

// The static local runs the query on the first call and keeps the answer, so the call and the
// values of a case use the same product. Busiest means most rows in tbSaidaProduto, not the
// largest quantity; a tie goes to the lowest cdProduto.
qint64 produtoMaisPedido()
{
    static const qint64 produto =
        ValorDoBanco(u"SELECT cdProduto FROM tbSaidaProduto GROUP BY cdProduto ORDER BY COUNT(*) DESC, "
                     u"cdProduto LIMIT 1"_s)
            .toLongLong();
    return produto;
}

// A case pairs a name with two lambdas: the call as the window makes it, and the named values for
// the same filters. Dates and lookups stay inside the lambdas, so they are worked out when a
// lambda runs, not when this namespace-scope object is built. The blank sector of the call stands
// beside % in the values.
const TCasoConsulta conferenciaDia(
    "Saida.AcompanharConferenciaDia", [] { return TSaida::AcompanharConferencia(texto(hoje()), {}); },
    [] {
        return com(periodo(hoje()), {{u"pSetor"_s, u"%"_s}});
    });
// The blank date of the call is matched by the widest period, 1900 to 2999.
const TCasoConsulta conferenciaTodas(
    "Saida.AcompanharConferenciaTodas", [] { return TSaida::AcompanharConferencia({}, {}); },
    [] {
        return com(todasAsDatas(), {{u"pSetor"_s, u"%"_s}});
    });

// The four blank text filters of the call become % here, while the route range 0 to 999999 is the
// same on both sides and must be changed in both.
TValores analise(const QDate& pDe)
{
    return com(periodo(pDe), {{u"pTipo"_s, u"%"_s},
                              {u"pStatus"_s, u"%"_s},
                              {u"pSetor"_s, u"%"_s},
                              {u"pCliente"_s, u"%"_s},
                              {u"pRotaInicial"_s, 0},
                              {u"pRotaFinal"_s, 999999}});
}
const TCasoConsulta analiseDia(
    "Saida.RelAnalisePorClienteDia",
    [] { return TSaida::RelAnalisePorCliente(texto(hoje()), texto(hoje()), {}, {}, {}, {}, 0, 999999); },
    [] { return analise(hoje()); });
const TCasoConsulta analiseMes(
    "Saida.RelAnalisePorClienteMes",
    [] {
        return TSaida::RelAnalisePorCliente(texto(umMesAtras()), texto(hoje()), {}, {}, {}, {}, 0, 999999);
    },
    [] { return analise(umMesAtras()); });

// Shared by the movement and lot cases. An unfiltered route is 0 to 0 here, not 0 to 999999 as in
// analise, matching the zeros those calls pass.
TValores atendimento(const QDate& pDe)
{
    return com(periodo(pDe), {{u"pCliente"_s, 0},
                              {u"pTipo"_s, 0},
                              {u"pStatus"_s, 0},
                              {u"pRotaInicial"_s, 0},
                              {u"pRotaFinal"_s, 0}});
}
const TCasoConsulta movimentacaoDia(
    "Saida.SaidaMovimentacaoDia",
    [] { return TSaida::SaidaMovimentacao(0, 0, 0, 0, 0, texto(hoje()), texto(hoje())); },
    [] { return atendimento(hoje()); });
const TCasoConsulta movimentacaoMes(
    "Saida.SaidaMovimentacaoMes",
    [] { return TSaida::SaidaMovimentacao(0, 0, 0, 0, 0, texto(umMesAtras()), texto(hoje())); },
    [] { return atendimento(umMesAtras()); });
const TCasoConsulta lotesDia(
    "Saida.SaidasLoteDia", [] { return TSaida::SaidasLote(0, 0, 0, 0, 0, texto(hoje()), texto(hoje())); },
    [] { return atendimento(hoje()); });
const TCasoConsulta lotesMes(
    "Saida.SaidasLoteMes",
    [] { return TSaida::SaidasLote(0, 0, 0, 0, 0, texto(umMesAtras()), texto(hoje())); },
    [] { return atendimento(umMesAtras()); });

// The blank lot of the call becomes %, and the product comes from the same kept lookup that the
// call uses.
TValores porProduto(const QDate& pDe)
{
    return com(periodo(pDe), {{u"pProduto"_s, produtoMaisPedido()}, {u"pLote"_s, u"%"_s}});
}
const TCasoConsulta porProdutoMes(
    "Saida.RelatorioSaidaPorProdutoMes",
    [] {
        return TSaida::RelatorioSaidaPorProduto(produtoMaisPedido(), {}, texto(umMesAtras()), texto(hoje()));
    },
    [] { return porProduto(umMesAtras()); });
const TCasoConsulta porProdutoAno(
    "Saida.RelatorioSaidaPorProdutoAno",
    [] {
        return TSaida::RelatorioSaidaPorProduto(produtoMaisPedido(), {}, texto(umAnoAtras()), texto(hoje()));
    },
    [] { return porProduto(umAnoAtras()); });

// Takes a finished period instead of a start date, so it serves both today and todasAsDatas. The
// box type uses -1 for its blank filter, where the others use 0.
TValores status(TValores pPeriodo)
{
    return com(std::move(pPeriodo),
               {{u"pSaida"_s, 0}, {u"pRota"_s, 0}, {u"pSetor"_s, 0}, {u"pTipoCaixa"_s, -1}});
}
// This call takes a two-digit year, such as 05/03/24, so texto, which writes four digits, does not
// fit here.
const TCasoConsulta statusDia(
    "SaidaVolume.RelatorioStatusDia",
    [] { return TSaidaVolume::RelatorioStatus(hoje().toString(u"dd/MM/yy"_s), {}, {}, {}, {}); },
    [] { return status(periodo(hoje())); });
// The date is an empty edit mask, with the slashes left between spaces, rather than an empty
// string; its counterpart is the period of every date.
const TCasoConsulta statusTodas(
    "SaidaVolume.RelatorioStatusTodas",
    [] { return TSaidaVolume::RelatorioStatus(u"  /  /  "_s, {}, {}, {}, {}); },
    [] { return status(todasAsDatas()); });
// The lower levels of the conference follow-up, for the route and the client with the most
// orders and the order with the most volumes still in separation or conference, and the
// cross-docking service of the busiest product.
using saidamaischeia::clienteMaisPedidos;
using saidamaischeia::rotaMaisCheia;
using saidamaischeia::saidaEmConferencia;
// The route is looked up inside both lambdas, so the call and its values filter by what the same
// function returns.
const TCasoConsulta conferenciaRota(
    "Saida.AcompanharConferenciaRotaTodas",
    [] { return TSaida::AcompanharConferenciaRota({}, {}, rotaMaisCheia()); },
    [] {
        return com(todasAsDatas(), {{u"pSetor"_s, u"%"_s}, {u"pRota"_s, rotaMaisCheia()}});
    });
const TCasoConsulta conferenciaCliente(
    "Saida.AcompanharConferenciaClienteTodas",
    [] { return TSaida::AcompanharConferenciaCliente({}, {}, clienteMaisPedidos()); },
    [] {
        return com(todasAsDatas(), {{u"pSetor"_s, u"%"_s}, {u"pCliente"_s, clienteMaisPedidos()}});
    });
// The order alone selects the rows, so the values carry neither a period nor a sector.
const TCasoConsulta conferenciaSaida(
    "Saida.AcompanharConferenciaSaida",
    [] { return TSaida::AcompanharConferenciaSaida(saidaEmConferencia()); },
    [] {
        return TValores{{u"pSaida"_s, saidaEmConferencia()}};
    });
const TCasoConsulta atendimentoCrossDocking(
    "Saida.RelatorioAtendimentoCrossDocking",
    [] { return TSaida::RelatorioAtendimentoCrossDocking(produtoMaisPedido()); },
    [] {
        return TValores{{u"pProduto"_s, produtoMaisPedido()}};
    });
} // namespace
