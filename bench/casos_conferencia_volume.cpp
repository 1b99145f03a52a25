// Lists of the checking station: the products of the running check of the volume with the
// largest check, and where more stock lies for the short products of the check that holds the
// product with the most stock rows.
#include "bench/uConsultas.h"

#include "frame/uTParametro.h"
#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

namespace {
qint64 volumeComMaiorConferencia()
{
    static const qint64 volume =
        ValorDoBanco(u"SELECT cdVolume FROM tbSaidaVolumeConferencia GROUP BY cdVolume "
                     u"ORDER BY COUNT(*) DESC, cdVolume LIMIT 1"_s)
            .toLongLong();
    return volume;
}

// The volume whose check holds the product with the most address stock rows.
qint64 volumeDoProdutoMaisMovimentado()
{
    static const qint64 volume =
        ValorDoBanco(
            u"SELECT c.cdVolume FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote "
            u"JOIN (SELECT lp.cdProduto, COUNT(*) AS qt FROM tbEstoqueProducao ep JOIN tbLote lp "
            u"ON lp.CdLote = ep.cdLote GROUP BY lp.cdProduto) e ON e.cdProduto = l.cdProduto "
            u"ORDER BY e.qt DESC, c.cdVolume LIMIT 1"_s)
            .toLongLong();
    return volume;
}

std::unique_ptr<TSaidaVolume> volume(qint64 pCodigo)
{
    auto v = std::make_unique<TSaidaVolume>();
    v->setCodigo(pCodigo);
    return v;
}

const TCasoConsulta conferenciaProdutos(
    "SaidaVolume.ListarConferenciaProdutos",
    [] { return volume(volumeComMaiorConferencia())->ListarConferenciaProdutos(); },
    [] {
        return TValores{{u"pCdVolume"_s, volumeComMaiorConferencia()}};
    });

const TCasoConsulta estoquePendencia(
    "SaidaVolume.ListarEstoquePendenciaConferencia",
    [] { return volume(volumeDoProdutoMaisMovimentado())->ListarEstoquePendenciaConferencia(); },
    [] {
        const qint64 v = volumeDoProdutoMaisMovimentado();
        return TValores{{u"pMascara"_s, TParametro::PegarParametro(u"endMascaraPallet"_s)},
                        {u"pCdVolume"_s, v},
                        {u"pAreaEspera"_s,
                         TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s ? 1 : 0},
                        {u"pCdVolumeEspera"_s, v}};
    });
} // namespace
