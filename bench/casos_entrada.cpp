// Receipt searches and reports as the windows make them: the receipt search of the month of
// the middle receipt and by the last four digits of its invoice number, the check follow-up,
// receipts by product over the year of the middle receipt (every product, and the product
// with the most lines), and the monthly in/out movement of that year.
#include "bench/uConsultas.h"
#include "bench/uEntradaDoMeio.h"

#include "stock/uTEntrada.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
using namespace entradadomeio;

const TCasoConsulta pesquisarMes(
    "Entrada.PesquisarMes",
    [] {
        return TEntrada::Pesquisar({}, inicioDoMes().toString(u"dd/MM/yyyy"_s),
                                   inicioDoMes().addMonths(1).addDays(-1).toString(u"dd/MM/yyyy"_s), {}, {},
                                   {}, {}, {}, {}, {}, {});
    },
    [] {
        return TValores{{u"pDtEntradaIni"_s, texto(inicioDoMes())},
                        {u"pDtEntradaFimSeguinte"_s, texto(inicioDoMes().addMonths(1))}};
    });

const TCasoConsulta pesquisarNota(
    "Entrada.PesquisarNotaFiscal",
    [] { return TEntrada::Pesquisar({}, {}, {}, finalDaNota(), {}, {}, {}, {}, {}, {}, {}); },
    [] {
        return TValores{{u"pNrNotaFiscal"_s, QString(u'%' + finalDaNota())}};
    });

const TCasoConsulta acompanhar(
    "Entrada.AcompanharConferencia", [] { return TEntrada::AcompanharConferencia(); },
    [] { return TValores{}; });

TValores valoresDoAno()
{
    return TValores{{u"pDataInicial"_s, texto(inicioDoAno())},
                    {u"pDataFinalSeguinte"_s, texto(inicioDoAno().addYears(1))}};
}

const TCasoConsulta porProdutoAno(
    "Entrada.RelatorioEntradaPorProdutoAno",
    [] {
        return TEntrada::RelatorioEntradaPorProduto(
            0, {}, inicioDoAno().toString(u"dd/MM/yyyy"_s),
            inicioDoAno().addYears(1).addDays(-1).toString(u"dd/MM/yyyy"_s));
    },
    valoresDoAno);

const TCasoConsulta umProdutoAno(
    "Entrada.RelatorioEntradaPorProdutoUmProdutoAno",
    [] {
        return TEntrada::RelatorioEntradaPorProduto(
            produtoComMaisLinhas(), {}, inicioDoAno().toString(u"dd/MM/yyyy"_s),
            inicioDoAno().addYears(1).addDays(-1).toString(u"dd/MM/yyyy"_s));
    },
    [] {
        TValores v = valoresDoAno();
        v.emplace_back(u"pCdProduto"_s, produtoComMaisLinhas());
        return v;
    });

const TCasoConsulta movimentacaoAno(
    "Entrada.AnaliseMovimentacaoEntrSaidaAno",
    [] { return TEntrada::AnaliseMovimentacaoEntrSaida(diaDoMeio().year(), 0, 0, 0); },
    [] {
        return TValores{{u"pInicioEntrada"_s, texto(inicioDoAno())},
                        {u"pFimEntrada"_s, texto(inicioDoAno().addYears(1))},
                        {u"pInicioSaida"_s, texto(inicioDoAno())},
                        {u"pFimSaida"_s, texto(inicioDoAno().addYears(1))}};
    });
} // namespace
