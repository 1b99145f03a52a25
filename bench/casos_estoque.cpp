// The stock-area lists and lookups: each area's list for one product and for every product, the
// available stock per lot on one address and the collector's inquiry of one address (the
// address holding stock nearest the middle of the address stock).
#include "bench/uConsultas.h"

#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueSegregado.h"

using namespace Qt::StringLiterals;

namespace {
// A product with stock on an address, and that address.
qint64 produtoComEstoque()
{
    // The static local keeps the first result, so the call and the expected values of a case see
    // the same product. The offset is half the stock row count: with 1001 rows it skips 500 and
    // reads the 501st. The count is taken without the join, so the row is the middle one only
    // while the join neither drops nor repeats rows.
    static const qint64 produto =
        ValorDoBanco(
            u"SELECT l.cdProduto FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
            u"ORDER BY ep.cdEndereco, ep.cdLote LIMIT 1 OFFSET (SELECT COUNT(*) / 2 FROM tbEstoqueProducao)"_s)
            .toLongLong();
    return produto;
}

QString enderecoComEstoque()
{
    // The same order and offset as in produtoComEstoque, so both land on the same stock row.
    // Change them together, or the product and address cases would pair a product with an address
    // that does not hold it.
    static const QString endereco =
        ValorDoBanco(u"SELECT e.NmEndereco FROM tbEstoqueProducao ep JOIN TbEndereco e ON e.CdEndereco = "
                     u"ep.cdEndereco ORDER BY ep.cdEndereco, ep.cdLote LIMIT 1 "
                     u"OFFSET (SELECT COUNT(*) / 2 FROM tbEstoqueProducao)"_s)
            .toString();
    return endereco;
}

// The searches take the product as text, while most expected values carry it as a number; both
// forms come from the one cached code.
QString produtoTexto()
{
    return QString::number(produtoComEstoque());
}

// Expected values when lot, address range and sector are left blank: wildcards for lot and sector,
// and a range wide enough to stand for no limit. The product is a QVariant because it is a number
// in one case and the text "%" in the other.
TValores valoresEndereco(const QVariant& produto)
{
    return TValores{{u"pProduto"_s, produto},
                    {u"pLote"_s, u"%%%"_s},
                    {u"pEnderecoInicial"_s, u"0"_s},
                    {u"pEnderecoFinal"_s, u"999999999999"_s},
                    {u"pSetor"_s, u"%"_s}};
}

// The waiting, cross-docking and expedition lists share these two parameters, since their calls
// pass only product and lot.
TValores valoresArea(const QVariant& produto)
{
    return TValores{{u"pProduto"_s, produto}, {u"pLote"_s, u"%%%"_s}};
}

// The lookups sit inside lambdas because this object is built during static initialization; a
// direct call in the arguments would query the database at that point.
const TCasoConsulta enderecoProduto(
    "Estoque.Endereco.ListarEstoqueProduto",
    [] { return TEstoqueProducao::ListarEstoque(produtoTexto(), {}, {}, {}, {}); },
    [] { return valoresEndereco(produtoComEstoque()); });
const TCasoConsulta enderecoTodos(
    "Estoque.Endereco.ListarEstoqueTodos", [] { return TEstoqueProducao::ListarEstoque({}, {}, {}, {}, {}); },
    [] { return valoresEndereco(u"%"_s); });

const TCasoConsulta esperaProduto(
    "Estoque.Espera.ListarEstoqueProduto", [] { return TEstoqueEspera::ListarEstoque(produtoTexto(), {}); },
    [] { return valoresArea(produtoComEstoque()); });
const TCasoConsulta esperaTodos(
    "Estoque.Espera.ListarEstoqueTodos", [] { return TEstoqueEspera::ListarEstoque({}, {}); },
    [] { return valoresArea(u"%"_s); });

const TCasoConsulta crossProduto(
    "Estoque.CrossDocking.ListarEstoqueProduto",
    [] { return TEstoqueCrossDocking::ListarEstoque(produtoTexto(), {}); },
    [] { return valoresArea(produtoComEstoque()); });
const TCasoConsulta crossTodos(
    "Estoque.CrossDocking.ListarEstoqueTodos", [] { return TEstoqueCrossDocking::ListarEstoque({}, {}); },
    [] { return valoresArea(u"%"_s); });

const TCasoConsulta expedicaoProduto(
    "Estoque.Expedicao.ListarEstoqueProduto",
    [] { return TEstoqueExpedicao::ListarEstoque(produtoTexto(), {}); },
    [] { return valoresArea(produtoComEstoque()); });
const TCasoConsulta expedicaoTodos(
    "Estoque.Expedicao.ListarEstoqueTodos", [] { return TEstoqueExpedicao::ListarEstoque({}, {}); },
    [] { return valoresArea(u"%"_s); });

// The segregated list also filters by manufacturer and reason, and each blank one is expected as
// "%".
TValores valoresSegregado(const QVariant& produto)
{
    return TValores{
        {u"pProduto"_s, produto}, {u"pLote"_s, u"%%%"_s}, {u"pFabricante"_s, u"%"_s}, {u"pMotivo"_s, u"%"_s}};
}

const TCasoConsulta segregadoProduto(
    "Estoque.Segregado.ListarEstoqueProduto",
    [] { return TEstoqueSegregado::ListarEstoque(produtoTexto(), {}, {}, {}); },
    [] { return valoresSegregado(produtoComEstoque()); });
const TCasoConsulta segregadoTodos(
    "Estoque.Segregado.ListarEstoqueTodos", [] { return TEstoqueSegregado::ListarEstoque({}, {}, {}, {}); },
    [] { return valoresSegregado(u"%"_s); });

// The last argument, 1, is the value expected in pAddEspera.
const TCasoConsulta porProdutoEndereco(
    "Estoque.Endereco.GetEstoqueByProdEnd",
    [] { return TEstoqueProducao::GetEstoqueByProdEnd(produtoComEstoque(), enderecoComEstoque(), 1); },
    [] {
        // The product goes in twice per group, as a code and as text for pNmEan. The names ending
        // in 2 repeat address, product and text, so both groups must be kept equal.
        return TValores{{u"pNmEndereco"_s, enderecoComEstoque()},
                        {u"pCdProduto"_s, produtoComEstoque()},
                        {u"pNmEan"_s, produtoTexto()},
                        {u"pAddEspera"_s, 1},
                        {u"pNmEndereco2"_s, enderecoComEstoque()},
                        {u"pCdProduto2"_s, produtoComEstoque()},
                        {u"pNmEan2"_s, produtoTexto()}};
    });

const TCasoConsulta coletorEndereco(
    "Estoque.Endereco.PegarEstoqueConsultaColetor",
    [] { return TEstoqueProducao::PegarEstoqueConsultaColetor(enderecoComEstoque(), u"0"_s); },
    [] {
        // Only the address is expected as a parameter; the "0" given as second argument has no
        // entry here.
        return TValores{{u"pEndereco"_s, enderecoComEstoque()}};
    });
} // namespace
