// The product stock lists and the stock reports as their windows ask for them: the totals per
// product and per lot for all products, the stock per address of the busiest product, the
// near-expiry lots of the next six months, the products without movement in the last month,
// the registry report without filters, the bar-code list of all products and the reservations
// list without filters.
#include "bench/uConsultas.h"

#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "reports/uTRelatorioEstoqueReservas.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// The product with the most address stock rows.
qint64 produtoMovimentado()
{
    // The query runs on the first call only, so the measured call and the bound values name the
    // same product. On equal counts the lowest cdProduto wins, which keeps the choice the same
    // between runs on the same data; with no stock rows the result is 0.
    static const qint64 produto =
        ValorDoBanco(u"SELECT l.cdProduto FROM tbEstoqueProducao e JOIN tbLote l ON l.CdLote = e.cdLote "
                     u"GROUP BY l.cdProduto ORDER BY COUNT(*) DESC, l.cdProduto LIMIT 1"_s)
            .toLongLong();
    return produto;
}

// Writes a day the way the list calls below take it, day first. The bound values carry the QDate
// itself instead.
QString data(const QDate& d)
{
    return d.toString(u"dd/MM/yyyy"_s);
}

// The values are handed over as a function, not as a finished list. In cases that look up a
// product or a day first, a finished list would query the database during static initialisation.
const TCasoConsulta geralPorProduto(
    "Relatorio.EstoqueGeralProduto.Todos", [] { return TProduto::RelatorioEstoqueGeral({}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s}};
    });

const TCasoConsulta geralPorLote(
    "Relatorio.EstoqueGeralLote.Todos", [] { return TLote::RelatorioEstoqueGeral({}, {}); },
    [] {
        // An empty text set between two percent signs gives "%%", which in a LIKE matches the same
        // rows as the single "%".
        return TValores{{u"pProduto"_s, u"%"_s}, {u"pLote"_s, u"%%"_s}};
    });

const TCasoConsulta enderecosDoProduto(
    "Produto.ListarEnderecos.Movimentado", [] { return TProduto::ListarEnderecos(produtoMovimentado()); },
    [] {
        return TValores{{u"pCod_Prod"_s, produtoMovimentado()}};
    });

const TCasoConsulta vincendos(
    "Produto.ListarVincendos.SeisMeses",
    [] {
        // Each of the two functions reads the current date for itself, so their periods agree when
        // both run on the same day.
        const QDate hoje = QDate::currentDate();
        return TProduto::ListarVincendos({}, data(hoje), data(hoje.addMonths(6)));
    },
    [] {
        const QDate hoje = QDate::currentDate();
        // The bound end is the day after the one given to the call. From 31 August, six months
        // ahead is clamped to 28 February (29 in a leap year), and the extra day makes it 1 March.
        return TValores{{u"pDataInicial"_s, hoje},
                        {u"pDataFinal"_s, hoje.addMonths(6).addDays(1)},
                        {u"pSetor"_s, u"%"_s}};
    });

const TCasoConsulta semMovimentacao(
    "Produto.SemMovimentacao.UmMes",
    [] {
        const QDate hoje = QDate::currentDate();
        return TProduto::ListarProdutoSemMovimentacao({}, data(hoje.addMonths(-1)), data(hoje));
    },
    [] {
        // The same end rule as in vincendos: the call gets today as its last day and the statement
        // gets tomorrow. Going back a month from 31 March lands on the last day of February.
        const QDate hoje = QDate::currentDate();
        return TValores{{u"pDataInicial"_s, hoje.addMonths(-1)},
                        {u"pDataFinal"_s, hoje.addDays(1)},
                        {u"pSetor"_s, u"%"_s}};
    });

const TCasoConsulta cadastro(
    "Produto.PesquisarCadastro.SemFiltros",
    [] {
        // The packet has the three filter columns but no rows, which is how this case asks for no
        // filter at all.
        return TProduto::PesquisarCadastro(
            TDataPacket({TFieldDef(u"nmCampo"_s, ftString), TFieldDef(u"vlCampo1"_s, ftString),
                         TFieldDef(u"vlCampo2"_s, ftString)}));
    },
    [] {
        // With no filter the statement still needs a value for each parameter, so text fields get
        // "%" and ranges get their widest ends.
        TValores v = {{u"pCdProduto"_s, u"%"_s},
                      {u"pNmProduto"_s, u"%"_s},
                      {u"pCdFabricante"_s, u"%"_s},
                      {u"pCdProdutoControle"_s, u"%"_s},
                      {u"pLiquido"_s, u"%"_s},
                      {u"pCdEnderecoSetor"_s, u"%"_s},
                      {u"pEnderecoInicial"_s, QString()},
                      {u"pEnderecoFinal"_s, u"999999999999999999999"_s}};
        // Each name adds two numeric values, so Altura becomes pAlturaInicial = 0 and pAlturaFinal
        // = 999999999. The ten names add twenty values to the eight above; a name spelled
        // differently from the statement's parameter would leave that one unbound.
        for (const QString& campo :
             {u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s, u"Volume"_s, u"Peso"_s,
              u"EstoqueMinimo"_s, u"EstoqueMaximo"_s, u"ValidadeMinimaEntrada"_s, u"ValidadeMinimaSaida"_s}) {
            v.emplace_back(u"p"_s + campo + u"Inicial"_s, 0.0);
            v.emplace_back(u"p"_s + campo + u"Final"_s, 999999999.0);
        }
        return v;
    });

// No filter is set in the call, and the bare statement takes no parameters, hence the empty list.
const TCasoConsulta codigosDeBarras(
    "Produto.ListarEan.Todos", [] { return TProduto::ListarEan(0, 0, {}, 0); }, [] { return TValores{}; });

const TCasoConsulta reservas(
    "Relatorio.Reservas.Todos", [] { return TRelatorioEstoqueReservas::Listar({}); },
    [] {
        return TValores{{u"pProduto"_s, u"%"_s},
                        {u"pLote"_s, u"%%"_s},
                        {u"pTipo"_s, u"%"_s},
                        {u"pEnderecoInicial"_s, u"0"_s},
                        {u"pEnderecoFinal"_s, u"999999999999"_s},
                        {u"pSetor"_s, u"%"_s}};
    });
} // namespace
