// The inbound report windows as the user meets them, each search loaded into the window's grid
// and measured beside the same statement run bare: the divergent lots of the day of the receipt
// with the most divergent lots and by the last four digits of its invoice number, the drill
// window's two lists for that receipt, receipts by product over the year for the product with
// the most lines and for every product over the month, and the lots under the minimum shelf
// life over the month.
#include "bench/uConsultas.h"
#include "bench/uEntradaDoMeio.h"

#include "frame/data/uClientDataSet.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentesProdutos.h"
#include "reports/uFrmRelatorioEntradaPorProduto.h"
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"
#include "stock/uTEntrada.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
using namespace entradadomeio;

QDate fimDoMes()
{
    return inicioDoMes().addMonths(1).addDays(-1);
}

void definir(QWidget* pJanela, const QString& pCampo, const QString& pTexto)
{
    pJanela->findChild<QLineEdit*>(pCampo)->setText(pTexto);
}

// ---------------------------------------------------------------- divergent lots

TfrmRelatorioEntradaLotesDivergentes& divergentes()
{
    static auto* janela = new TfrmRelatorioEntradaLotesDivergentes();
    return *janela;
}

// The receipt with the most divergent lots (read once; the view is what the cases measure, so
// a receipt picked without it would list nothing): its day and the last four digits of its
// invoice number are the window's filters, and its lists the drill-down's.
QVariant daEntradaDivergente(const QString& coluna)
{
    return ValorDoBanco(u"SELECT "_s + coluna +
                        u" FROM tbEntrada WHERE cdEntrada = (SELECT cdEntrada FROM vwEntradaLotesDivergentes "
                        u"GROUP BY cdEntrada ORDER BY COUNT(*) DESC, cdEntrada LIMIT 1)"_s);
}

int entradaDivergente()
{
    static const int entrada = daEntradaDivergente(u"cdEntrada"_s).toInt();
    return entrada;
}

QDate diaDivergente()
{
    static const QDate dia =
        QDate::fromString(daEntradaDivergente(u"dtEntrada"_s).toString().left(10), u"yyyy-MM-dd"_s);
    return dia;
}

QString notaDivergente()
{
    static const QString ultimos = daEntradaDivergente(u"nrNotaFiscal"_s).toString().right(4);
    return ultimos;
}

TValores valoresDivergentes(const QString& pNota, const QString& pDia)
{
    return TValores{{u"pCdEntrada"_s, u"%"_s},   {u"pCdEntradaTipo"_s, u"%"_s}, {u"pCdFornecedor"_s, u"%"_s},
                    {u"pCdProduto"_s, u"%"_s},   {u"pNrNotaFiscal"_s, pNota},   {u"pDtEntrada"_s, pDia},
                    {u"pDtNotaFiscal"_s, u"%"_s}};
}

const TCasoConsulta divergentesDia(
    "EntradaLotesDivergentes.JanelaDia",
    [] {
        definir(&divergentes(), u"edtNotaFiscal"_s, {});
        definir(&divergentes(), u"edtDtEntrada"_s, diaDivergente().toString(u"dd/MM/yy"_s));
        divergentes().Pesquisar();
        return divergentes().Entradas().Data();
    },
    [] { return valoresDivergentes(u"%%"_s, texto(diaDivergente())); });

const TCasoConsulta divergentesNota(
    "EntradaLotesDivergentes.JanelaNotaFiscal",
    [] {
        definir(&divergentes(), u"edtNotaFiscal"_s, notaDivergente());
        definir(&divergentes(), u"edtDtEntrada"_s, diaDivergente().toString(u"dd/MM/yy"_s));
        divergentes().Pesquisar();
        return divergentes().Entradas().Data();
    },
    [] { return valoresDivergentes(QString(u'%' + notaDivergente()), u"%"_s); });

const TCasoConsulta divergentesProdutos(
    "Entrada.RelatorioLotesDivergentesProdutos",
    [] { return TEntrada::RelatorioLotesDivergentesProdutos(entradaDivergente()); },
    [] {
        return TValores{{u"pCdEntrada"_s, entradaDivergente()}};
    });

const TCasoConsulta divergentesLotes(
    "Entrada.RelatorioLotesDivergentesLotes",
    [] { return TEntrada::RelatorioLotesDivergentesLotes(entradaDivergente()); },
    [] {
        return TValores{{u"pCdEntrada"_s, entradaDivergente()}};
    });

// The drill window's whole load: the receipt, its products and its lots (the last statement).
TfrmRelatorioEntradaLotesDivergentesProdutos& drill()
{
    static auto* janela = new TfrmRelatorioEntradaLotesDivergentesProdutos();
    return *janela;
}

const TCasoConsulta divergentesJanelaProdutos(
    "EntradaLotesDivergentes.JanelaProdutos",
    [] {
        drill().MostrarEntrada(QString::number(entradaDivergente()));
        return drill().Lotes().Data();
    },
    [] {
        return TValores{{u"pCdEntrada"_s, entradaDivergente()}};
    },
    TLimiteCaso::CargaDeJanela);

// ---------------------------------------------------------------- receipts by product

TfrmRelatorioEntradaPorProduto& porProdutoAno()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioEntradaPorProduto();
        definir(j, u"edtCodigo"_s, QString::number(produtoComMaisLinhas()));
        definir(j, u"edtDtInicial"_s, inicioDoAno().toString(u"dd/MM/yyyy"_s));
        definir(j, u"edtDtFinal"_s, inicioDoAno().addYears(1).addDays(-1).toString(u"dd/MM/yyyy"_s));
        return j;
    }();
    return *janela;
}

const TCasoConsulta porProdutoUmAno(
    "EntradaPorProduto.JanelaUmProdutoAno",
    [] {
        porProdutoAno().Pesquisar();
        return porProdutoAno().Entradas().Data();
    },
    [] {
        return TValores{{u"pDataInicial"_s, texto(inicioDoAno())},
                        {u"pDataFinalSeguinte"_s, texto(inicioDoAno().addYears(1))},
                        {u"pCdProduto"_s, produtoComMaisLinhas()}};
    });

TfrmRelatorioEntradaPorProduto& porProdutoMes()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioEntradaPorProduto();
        definir(j, u"edtDtInicial"_s, inicioDoMes().toString(u"dd/MM/yyyy"_s));
        definir(j, u"edtDtFinal"_s, fimDoMes().toString(u"dd/MM/yyyy"_s));
        return j;
    }();
    return *janela;
}

TValores valoresDoMes()
{
    return TValores{{u"pDataInicial"_s, texto(inicioDoMes())},
                    {u"pDataFinalSeguinte"_s, texto(inicioDoMes().addMonths(1))}};
}

const TCasoConsulta porProdutoTodosMes(
    "EntradaPorProduto.JanelaMes",
    [] {
        porProdutoMes().Pesquisar();
        return porProdutoMes().Entradas().Data();
    },
    valoresDoMes);

// ---------------------------------------------------------------- minimum shelf life

TfrmRelatorioEntradaValidadeMinima& validadeMinima()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioEntradaValidadeMinima();
        definir(j, u"edtDtInicial"_s, inicioDoMes().toString(u"dd/MM/yy"_s));
        definir(j, u"edtDtFinal"_s, fimDoMes().toString(u"dd/MM/yy"_s));
        return j;
    }();
    return *janela;
}

const TCasoConsulta validadeMinimaMes(
    "EntradaValidadeMinima.JanelaMes",
    [] {
        validadeMinima().Pesquisar();
        return validadeMinima().Entradas().Data();
    },
    valoresDoMes);
} // namespace
