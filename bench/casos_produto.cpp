// Product searches as the windows make them: the search dialog by a part of a name (blank
// code), the universal lookup by a bar code typed with extra leading zeros, and the lots of
// a product as the lot window lists them (the product whose lot count is nearest 40).
#include "bench/uConsultas.h"

#include "masterdata/uTProduto.h"

using namespace Qt::StringLiterals;

namespace {
// The first four letters of the first product's name: a part of many names.
QString parteDoNome()
{
    static const QString parte =
        ValorDoBanco(u"SELECT SUBSTR(nmProduto, 1, 4) FROM tbProduto ORDER BY cdProduto LIMIT 1"_s)
            .toString();
    return parte;
}

// The middle bar code of the table, typed with three extra leading zeros.
QString codigoComZeros()
{
    static const QString codigo = u"000"_s + ValorDoBanco(u"SELECT nmEAN FROM tbProdutoEAN WHERE cdEAN = "
                                                          u"(SELECT MAX(cdEAN) / 2 FROM tbProdutoEAN)"_s)
                                                 .toString();
    return codigo;
}

qint64 produtoCom40Lotes()
{
    static const qint64 produto =
        ValorDoBanco(
            u"SELECT cdProduto FROM tbLote GROUP BY cdProduto ORDER BY ABS(COUNT(*) - 40), cdProduto "
            u"LIMIT 1"_s)
            .toLongLong();
    return produto;
}

const TCasoConsulta pesquisarPorNome(
    "Produto.PesquisarNome", [] { return TProduto::Pesquisar({}, parteDoNome(), {}); },
    [] {
        return TValores{{u"pNome"_s, QString(u'%' + parteDoNome() + u'%')}};
    });

// The lookup hands back an object: its one row stands for it.
const TCasoConsulta pegarPorCodigoDeBarras(
    "Produto.PegarProdutoEANComZeros",
    [] {
        const auto produto = TProduto::PegarProduto(codigoComZeros());
        TDataPacket linha({TFieldDef(u"cdProduto"_s, ftLargeint)});
        linha.AppendRow({produto->Codigo()});
        return linha;
    },
    [] {
        QString semZeros = codigoComZeros();
        while (semZeros.startsWith(u'0'))
            semZeros.remove(0, 1);
        return TValores{{u"pCodigo"_s, codigoComZeros().toLongLong()}, {u"pEAN"_s, semZeros}};
    });

const TCasoConsulta lotesDoProduto(
    "Produto.ListarLotes", [] { return TProduto::ListarLotes(produtoCom40Lotes()); },
    [] {
        return TValores{{u"pCodigo"_s, produtoCom40Lotes()}};
    });
} // namespace
