/*
 * Answers the stock questions about products by lot, address, expiry and movement, and also serves
 * the product search, the bar-code sheet and the outbound volumes of a station. The constructor
 * builds the SQL once from small helpers that return fragments, with the connection's dialect
 * supplying the text cast and the case-blind LIKE. The methods then only bind values and run the
 * query, except the bar-code sheet, whose text depends on its filters and is put together on each
 * call. Values are bound by position and a repeated placeholder takes its value again at each
 * place, so a change in the order of the SQL must be followed in the method's value list.
 */
#include "masterdata/uDmProdutoEstoque.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmProdutoEstoque* dmProdutoEstoque = nullptr;

namespace {
// Runs pQuery with that text, prepared again only when the text changes.
TDataPacket listarCom(TQuery& pQuery, const QString& pSql, const QVariantList& pValores)
{
    if (pQuery.SQL() != pSql)
        pQuery.setSQL(pSql);
    return pQuery.Listar(pValores);
}

// A lot's quantity in one area (0 when none).
QString somaDoLote(const QString& tabela)
{
    // The subquery refers to the outer row as l, so it only works inside a SELECT that names
    // tbLote l.
    return u"COALESCE((SELECT SUM(x.qtLote) FROM "_s + tabela + u" x WHERE x.cdLote = l.CdLote), 0)"_s;
}

// The per-product sum of a quantity column of a per-lot table, as a derived table to join on
// cdProduto.
QString somaDoProduto(const QString& tabela, const QString& coluna, const QString& alias,
                      const QString& condicao = {})
{
    // Summing inside the derived table leaves one row per product, so several of these joins can
    // stand side by side without multiplying each other's rows. A product with no rows in the
    // table gets NULL in q, which the caller has to coalesce. The condition may use the aliases a
    // and l; the outer query must name the product table p.
    return u"LEFT JOIN (SELECT l.cdProduto, SUM(a."_s + coluna + u") AS q FROM "_s + tabela +
           u" a JOIN tbLote l ON l.CdLote = a.cdLote "_s +
           (condicao.isEmpty() ? QString() : u"WHERE "_s + condicao) + u" GROUP BY l.cdProduto) "_s + alias +
           u" ON "_s + alias + u".cdProduto = p.cdProduto "_s;
}

// The key of the waiting-area pseudo-address.
const QString& enderecoEspera()
{
    // Used as a single value, so the name must belong to one row of TbEndereco. If there is none
    // the key is NULL, and the waiting-area rows drop out at the join with TbEndereco in the
    // address list.
    static const QString sql = u"(SELECT w.CdEndereco FROM TbEndereco w WHERE w.NmEndereco = '99999999')"_s;
    return sql;
}
} // namespace

// These names are spliced into the search both as columns of vwProduto and as parts of placeholder
// names, so each must be a real column of the view. Their order is also the order in which
// PesquisarCadastro has to supply the ranges.
const QStringList& TdmProdutoEstoque::CamposNumericos()
{
    static const QStringList campos = {
        u"Embalagem"_s,          u"Altura"_s,        u"Largura"_s,
        u"Comprimento"_s,        u"Volume"_s,        u"Peso"_s,
        u"EstoqueMinimo"_s,      u"EstoqueMaximo"_s, u"ValidadeMinimaEntrada"_s,
        u"ValidadeMinimaSaida"_s};
    return campos;
}

// QryListaEan gets no text here, because ListarEan composes it from the filters of each call.
TdmProdutoEstoque::TdmProdutoEstoque()
    : qryListarLotesEstoque(TdmPrincipal::Principal()), QryListarEnderecos(TdmPrincipal::Principal()),
      qryTipoReposicao(TdmPrincipal::Principal()), qryRelatorioEstoqueGeral(TdmPrincipal::Principal()),
      qryListarVincendos(TdmPrincipal::Principal()), qryProdutoSemMovimentacao(TdmPrincipal::Principal()),
      qryPesquisarCadastro(TdmPrincipal::Principal()), QryListaEan(TdmPrincipal::Principal()),
      qryEstoqueDisponivel(TdmPrincipal::Principal()), qryListarSaidas(TdmPrincipal::Principal())
{
    const TDialetoSql& d = Conexao().Dialeto();

    // One row per lot with stock in at least one of the four areas, ranked by the first area that
    // holds any: a lot with 3 waiting and 10 in tbEstoqueProducao comes out with QtLote 13 and
    // Ordem 1. ORDER BY 7 means Ordem by its position, so a column inserted before it would change
    // the sorting.
    qryListarLotesEstoque.setSQL(
        u"SELECT y.CdProduto, y.CdLote, y.NmLote, y.dtFabricacao, y.DtVencimento, "
        u"y.e + y.p + y.s + y.c AS QtLote, "
        u"CASE WHEN y.e > 0 THEN 1 WHEN y.p > 0 THEN 2 WHEN y.s > 0 THEN 3 ELSE 4 END AS Ordem FROM ("
        u"SELECT l.cdProduto AS CdProduto, l.CdLote AS CdLote, l.nmLote AS NmLote, l.dtFabricacao AS "
        u"dtFabricacao, "
        u"l.dtVencimento AS DtVencimento, "_s +
        somaDoLote(u"tbEstoqueEspera"_s) + u" AS e, "_s + somaDoLote(u"tbEstoqueProducao"_s) + u" AS p, "_s +
        somaDoLote(u"tbEstoqueSegregado"_s) + u" AS s, "_s + somaDoLote(u"tbEstoqueCrossDocking"_s) +
        u" AS c FROM tbLote l WHERE l.cdProduto = :pCodigo) y WHERE y.e + y.p + y.s + y.c > 0 "
        u"ORDER BY 7, y.NmLote, y.CdLote"_s);

    // The three parts keyed by address and lot; reservations without address and the waiting
    // area count on the pseudo-address. Rows without an entry date sort after the others.
    QryListarEnderecos.setSQL(
        u"SELECT l.cdProduto AS CdProduto, l.nmLote AS Lote, e.NmEndereco AS Localizacao, "
        u"t.NmEnderecoTipo AS Tipo, SUM(x.qt) AS Quantidade, SUM(x.res) AS QtReservada, "
        u"SUM(x.qt) - SUM(x.res) AS Saldo, l.dtFabricacao AS DtFabricacao, l.dtVencimento AS DtVencimento, "
        u"MAX(x.entrada) AS Entrada FROM ("
        u"SELECT ep.cdEndereco AS cdEndereco, ep.cdLote AS cdLote, ep.qtLote AS qt, 0 AS res, "
        u"ep.dtEntrada AS entrada FROM tbEstoqueProducao ep JOIN tbLote la ON la.CdLote = ep.cdLote "
        u"WHERE la.cdProduto = :pCod_Prod "
        u"UNION ALL SELECT COALESCE(r.cdEndereco, "_s +
        enderecoEspera() +
        u"), r.cdLote, 0, r.qtReservada, NULL FROM tbEstoqueReserva r JOIN tbLote lb ON lb.CdLote = r.cdLote "
        u"WHERE r.cdEstoqueTipo = "_s +
        CodigoSql(TipoEstoque::Endereco) +
        u" AND lb.cdProduto = :pCod_Prod "
        u"UNION ALL SELECT "_s +
        enderecoEspera() +
        u", es.cdLote, es.qtLote, 0, es.dtEntrada FROM tbEstoqueEspera es JOIN tbLote lc ON lc.CdLote = "
        u"es.cdLote "
        u"WHERE lc.cdProduto = :pCod_Prod) x "
        u"JOIN tbLote l ON l.CdLote = x.cdLote "
        u"JOIN TbEndereco e ON e.CdEndereco = x.cdEndereco "
        u"JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
        u"JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
        u"GROUP BY l.cdProduto, l.CdLote, l.nmLote, e.NmEndereco, t.NmEnderecoTipo, l.dtFabricacao, "
        u"l.dtVencimento "
        u"ORDER BY l.cdProduto, l.dtVencimento, CASE WHEN MAX(x.entrada) IS NULL THEN 1 ELSE 0 END, "
        u"MAX(x.entrada) DESC, e.NmEndereco"_s);

    // The inner join leaves out an address whose Cod_Tipo has no row in Tipo.
    qryTipoReposicao.setSQL(u"SELECT t.Tipo_Rep FROM Endereco e JOIN Tipo t ON t.Cod_Tipo = e.Cod_Tipo "
                            u"WHERE e.localizacao = :pEndereco"_s);

    // The IS NOT NULL tests look at the join key and not at the sum, so a product is listed once
    // it has a row in any of the five tables, even if its quantities add up to 0. The code is cast
    // to text for LIKE: the pattern 12% finds 12, 120 and 1234.
    qryRelatorioEstoqueGeral.setSQL(
        u"SELECT p.cdProduto, p.nmProduto, COALESCE(e.NmEndereco, '') AS nmEndereco, "
        u"COALESCE(es.q, 0) AS qtEspera, COALESCE(cd.q, 0) AS qtCrossDocking, COALESCE(pr.q, 0) AS "
        u"qtProducao, "
        u"COALESCE(ex.q, 0) AS qtExpedicao, COALESCE(rs.q, 0) AS qtReservada FROM tbProduto p "_s +
        somaDoProduto(u"tbEstoqueEspera"_s, u"qtLote"_s, u"es"_s) +
        somaDoProduto(u"tbEstoqueCrossDocking"_s, u"qtLote"_s, u"cd"_s) +
        somaDoProduto(u"tbEstoqueProducao"_s, u"qtLote"_s, u"pr"_s) +
        somaDoProduto(u"tbEstoqueExpedicao"_s, u"qtLote"_s, u"ex"_s) +
        somaDoProduto(u"tbEstoqueReserva"_s, u"qtReservada"_s, u"rs"_s,
                      u"a.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::Endereco)) +
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE "_s + d.ComoTexto(u"p.cdProduto"_s) +
        u" LIKE :pCodigo ESCAPE '\\' AND (es.cdProduto IS NOT NULL OR cd.cdProduto IS NOT NULL OR "
        u"pr.cdProduto IS NOT NULL OR ex.cdProduto IS NOT NULL OR rs.cdProduto IS NOT NULL) "
        u"ORDER BY p.cdProduto"_s);

    // The product's sector: the sector of its picking address ('' when none).
    const QString setorDoProduto = u"COALESCE("_s + d.ComoTexto(u"pe.CdEnderecoSetor"_s) + u", '')"_s;
    // The first part covers the waiting area, whose rows have no address and show the name of the
    // stock type instead; the second covers the addresses. The sector filter looks at the
    // product's picking address, not at the place where the lot lies. A product without one has
    // the sector '', which the pattern % still accepts.
    qryListarVincendos.setSQL(
        u"SELECT 1 AS cdEstoqueTipo, t.nmEstoqueTipo AS nmEndereco, p.cdProduto, p.nmProduto, l.nmLote, "
        u"l.dtVencimento, es.qtLote FROM tbEstoqueEspera es JOIN tbLote l ON l.CdLote = es.cdLote "
        u"JOIN tbProduto p ON p.cdProduto = l.cdProduto LEFT JOIN TbEndereco pe ON pe.CdEndereco = "
        u"p.cdEndereco "
        u"JOIN tbEstoqueTipo t ON t.cdEstoqueTipo = "_s +
        CodigoSql(TipoEstoque::Espera) +
        u" "
        u"WHERE l.dtVencimento >= :pDataInicial AND l.dtVencimento < :pDataFinal AND "_s +
        setorDoProduto +
        u" LIKE :pSetor "
        u"UNION ALL SELECT 4, e.NmEndereco, p.cdProduto, p.nmProduto, l.nmLote, l.dtVencimento, ep.qtLote "
        u"FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
        u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
        u"JOIN tbProduto p ON p.cdProduto = l.cdProduto LEFT JOIN TbEndereco pe ON pe.CdEndereco = "
        u"p.cdEndereco "
        u"WHERE l.dtVencimento >= :pDataInicial AND l.dtVencimento < :pDataFinal AND "_s +
        setorDoProduto + u" LIKE :pSetor"_s);

    // The products moved in the period are listed once each (DISTINCT): a month of a large
    // warehouse's order lines is far more than PostgreSQL hashes for NOT IN, which then reads
    // them all again for every stock row; the distinct products fit.
    qryProdutoSemMovimentacao.setSQL(
        u"SELECT DISTINCT p.cdProduto AS CdProduto, p.nmProduto AS NmProduto, f.nmFabricante AS "
        u"NmFabricante, "
        u"e.NmEndereco AS NmEndereco, s.NmEnderecoSetor AS NmEnderecoSetor, e.CdEnderecoTipo AS "
        u"CdEnderecoTipo, "
        u"t.NmEnderecoTipo AS NmEnderecoTipo, es.Quantidade AS Quantidade, es.DTVENCTO AS DtVencto "
        u"FROM Estoque es JOIN tbProduto p ON p.cdProduto = es.COD_PROD "
        u"LEFT JOIN tbFabricante f ON f.cdFabricante = p.cdFabricante "
        u"JOIN TbEndereco e ON e.NmEndereco = es.LOCALIZACAO "
        u"JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
        u"LEFT JOIN TbEndereco pe ON pe.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = pe.CdEnderecoSetor WHERE "_s +
        setorDoProduto +
        u" LIKE :pSetor AND p.cdProduto NOT IN (SELECT DISTINCT mp.cdProduto FROM tbEntrada m "
        u"JOIN tbEntradaProduto mp ON mp.cdEntrada = m.cdEntrada "
        u"WHERE m.dtEntrada >= :pDataInicial AND m.dtEntrada < :pDataFinal) "
        u"AND p.cdProduto NOT IN (SELECT DISTINCT sp.cdProduto FROM tbSaida sa JOIN tbSaidaProduto sp ON "
        u"sp.cdSaida = "
        u"sa.cdSaida "
        u"WHERE sa.dtSaida >= :pDataInicial AND sa.dtSaida < :pDataFinal) "
        u"ORDER BY 2, 1, 4"_s);

    // Numeric ranges compared as numbers, the same on both backends.
    QString faixas;
    // For Altura this adds a test of v.Altura between :pAlturaInicial and :pAlturaFinal. An
    // unfilled column counts as 0, so a range starting at 1 leaves the product out, and a start
    // above the end matches nothing.
    for (const QString& campo : CamposNumericos())
        faixas += u" AND CAST(COALESCE(v."_s + campo + u", 0) AS DOUBLE PRECISION) BETWEEN :p"_s + campo +
                  u"Inicial AND :p"_s + campo + u"Final"_s;
    // NULL LIKE '%' is not true in SQL; without the COALESCE a product lacking a manufacturer,
    // control type or sector would vanish even when that filter is left open.
    const auto comoTexto = [&d](const QString& coluna) -> QString {
        return u"COALESCE("_s + d.ComoTexto(coluna) + u", '')"_s;
    };
    // Liquido is filtered by its stored value as text, so the pattern is 1 and not the SIM shown
    // in the result. The address range compares names as text, where 10 comes before 9.
    qryPesquisarCadastro.setSQL(
        u"SELECT v.cdProduto, v.nmProduto, v.nmEAN, v.nmFabricante, v.nmProdutoControle, v.Embalagem, "
        u"v.Altura, "
        u"v.Largura, v.Comprimento, v.Volume, v.Peso, CASE WHEN v.Liquido = 1 THEN 'SIM' ELSE 'NÃO' END AS "
        u"Liquido, "
        u"v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada, v.ValidadeMinimaSaida, v.nmEndereco, "
        u"v.nmEnderecoSetor FROM vwProduto v WHERE "_s +
        d.ComoTexto(u"v.cdProduto"_s) + u" LIKE :pCdProduto ESCAPE '\\' AND v.nmProduto "_s +
        d.LikeSemCaixa() + u" :pNmProduto ESCAPE '\\' AND "_s + comoTexto(u"v.cdFabricante"_s) +
        u" LIKE :pCdFabricante ESCAPE '\\' AND "_s + comoTexto(u"v.cdProdutoControle"_s) +
        u" LIKE :pCdProdutoControle ESCAPE '\\' AND "_s + comoTexto(u"v.Liquido"_s) +
        u" LIKE :pLiquido ESCAPE '\\' AND "_s + comoTexto(u"v.cdEnderecoSetor"_s) +
        u" LIKE :pCdEnderecoSetor ESCAPE '\\' AND v.nmEndereco BETWEEN :pEnderecoInicial AND :pEnderecoFinal"_s +
        faixas + u" ORDER BY v.cdProduto"_s);

    // Counts tbEstoqueProducao only and does not subtract reservations. SUM over no rows is NULL,
    // hence the COALESCE to 0.
    qryEstoqueDisponivel.setSQL(u"SELECT COALESCE(SUM(ep.qtLote), 0) FROM tbEstoqueProducao ep "
                                u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE l.cdProduto = :pCodigo"_s);

    // One row per volume and product line, for the clients assigned to the station. qtAtendida
    // adds the checked quantities over all lots of the product in that volume: 10 requested, with
    // 4 checked of one lot and 3 of another, gives 7. A volume already fully checked stays in the
    // list while its status is one of the three.
    qryListarSaidas.setSQL(
        u"SELECT c.cdCliente, c.nmCliente, ec.Cor, s.cdSaida, v.cdVolume, vp.qtSolicitada, "
        u"COALESCE((SELECT SUM(vc.qtConferida) FROM tbSaidaVolumeConferencia vc JOIN tbLote l ON l.CdLote = "
        u"vc.cdLote "
        u"WHERE vc.cdVolume = v.cdVolume AND l.cdProduto = vp.cdProduto), 0) AS qtAtendida, vp.qtEmbalagem "
        u"FROM tbEstacaoCliente ec JOIN tbCliente c ON c.cdCliente = ec.cdCliente "
        u"JOIN tbSaida s ON s.cdCliente = ec.cdCliente AND s.cdSaidaTipo = 2 "
        u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus IN ("_s +
        CodigoSql(StatusVolume::Processado) + u", "_s + CodigoSql(StatusVolume::Impresso) + u", "_s +
        CodigoSql(StatusVolume::EmSeparacao) +
        u") "
        u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume AND vp.cdProduto = :pCodigo "
        u"WHERE ec.cdEstacao = :pCodigoEstacao ORDER BY c.cdCliente, s.cdSaida, v.cdVolume"_s);
}

TDataPacket TdmProdutoEstoque::ListarLotesEstoque(qint64 pCodigo)
{
    return qryListarLotesEstoque.Listar({pCodigo});
}

// Stock rows enter the union with 0 reserved and reservations with 0 stock, so one grouping yields
// both sums: 10 units with 4 reserved give Saldo 6. It has to stay UNION ALL, since a plain UNION
// would merge equal rows and lose their quantity.
TDataPacket TdmProdutoEstoque::ListarEnderecos(qint64 pCodigo)
{
    // Once for each of the three parts of the union.
    return QryListarEnderecos.Listar({pCodigo, pCodigo, pCodigo});
}

QVariant TdmProdutoEstoque::TipoReposicao(const QString& pEndereco)
{
    return qryTipoReposicao.Valor({TextoSql(pEndereco)});
}

TDataPacket TdmProdutoEstoque::RelatorioEstoqueGeral(const QString& pCodigo)
{
    return qryRelatorioEstoqueGeral.Listar({TextoSql(pCodigo)});
}

TDataPacket TdmProdutoEstoque::ListarVincendos(const QString& pSetor, const QDate& pInicial,
                                               const QDate& pFinal)
{
    // The SQL tests for less than the day after, so the final day counts in full: with 31 March as
    // the end, a value of 31 March at 14:30 is still inside.
    const QDate fim = pFinal.addDays(1);
    // Both halves of the union repeat the two dates and the sector.
    return qryListarVincendos.Listar({pInicial, fim, TextoSql(pSetor), pInicial, fim, TextoSql(pSetor)});
}

// Starts from the stock rows, so a product without stock never appears, and one lying on several
// addresses gives a row for each. Either an entry or an exit within the period is enough to leave
// the product out.
TDataPacket TdmProdutoEstoque::ListarProdutoSemMovimentacao(const QString& pSetor, const QDate& pInicial,
                                                            const QDate& pFinal)
{
    const QDate fim = pFinal.addDays(1);
    return qryProdutoSemMovimentacao.Listar({TextoSql(pSetor), pInicial, fim, pInicial, fim});
}

// The texts are complete LIKE patterns, as no wildcard is added here: 12 finds only that code, 12%
// also 120. A literal % or _ must come escaped with a backslash.
TDataPacket TdmProdutoEstoque::PesquisarCadastro(const TFiltroCadastro& pFiltro)
{
    QVariantList valores = {TextoSql(pFiltro.Produto),         TextoSql(pFiltro.Nome),
                            TextoSql(pFiltro.Fabricante),      TextoSql(pFiltro.Controle),
                            TextoSql(pFiltro.Liquido),         TextoSql(pFiltro.Setor),
                            TextoSql(pFiltro.EnderecoInicial), TextoSql(pFiltro.EnderecoFinal)};
    // Faixas must hold one pair for each name of CamposNumericos, in the same order; a missing or
    // swapped pair would shift the values against their placeholders.
    for (const TFiltroCadastro::TFaixa& faixa : pFiltro.Faixas)
        valores << faixa.Inicial << faixa.Final;
    return qryPesquisarCadastro.Listar(valores);
}

// Turns the bar codes of a product from rows into the columns EAN01 to EAN10, by numbering them
// and then grouping by product. Products without a bar code are absent, because the numbered codes
// drive the join.
TDataPacket TdmProdutoEstoque::ListarEan(qint64 pCdProduto, int pCdProdutoControle,
                                         const QList<int>& pFiltroSetor, bool pPorNome)
{
    QVariantList valores;
    // The highest CdEan gets number 1, so a product with more than ten codes keeps those with the
    // highest keys and the rest are cut by n.n <= 10.
    QString numerados = u"SELECT b.cdProduto, b.nmEAN, ROW_NUMBER() OVER (PARTITION BY b.cdProduto "
                        u"ORDER BY b.CdEan DESC) AS n FROM tbProdutoEAN b"_s;
    QString filtro;
    // The inner condition spares numbering the codes of the whole table for a single product. The
    // second use has its own placeholder name, and its value is added further down.
    if (pCdProduto != 0) {
        numerados += u" WHERE b.cdProduto = :pCdProduto"_s;
        filtro += u" AND v.cdProduto = :pCdProduto2"_s;
        valores << pCdProduto;
    }
    if (pCdProdutoControle != 0)
        filtro += u" AND v.cdProdutoControle = :pCdProdutoControle"_s;
    // An empty list must skip this condition, since IN () is not valid SQL. Two sectors give
    // :pSetor0, :pSetor1.
    if (!pFiltroSetor.isEmpty()) {
        QStringList marcadores;
        for (int i = 0; i < pFiltroSetor.size(); ++i)
            marcadores << u":pSetor"_s + QString::number(i);
        filtro += u" AND v.cdEnderecoSetor IN ("_s + marcadores.join(u", "_s) + u')';
    }
    QString colunas;
    // In each group at most one row has the number i, so MAX merely picks its code. A product with
    // three codes fills EAN01 to EAN03 and leaves the others NULL.
    for (int i = 1; i <= 10; ++i)
        colunas += u", MAX(CASE WHEN n.n = "_s + QString::number(i) + u" THEN n.nmEAN END) AS EAN"_s +
                   QString::number(i).rightJustified(2, u'0');
    const QString sql =
        u"SELECT v.cdProduto AS CdProduto, v.nmProduto AS NmProduto, v.Embalagem, v.Altura, "
        u"v.Largura, v.Comprimento, v.Volume, v.Peso, v.nmFabricante AS NmFabricante, "
        u"v.nmEnderecoSetor AS NmEnderecoSetor, v.nmProdutoControle AS NmProdutoControle"_s +
        colunas + u" FROM ("_s + numerados +
        u") n JOIN vwProduto v ON v.cdProduto = n.cdProduto WHERE n.n <= 10"_s + filtro +
        u" GROUP BY v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, "
        u"v.Volume, v.Peso, v.nmFabricante, v.nmEnderecoSetor, v.nmProdutoControle ORDER BY "_s +
        (pPorNome ? u"v.nmProduto, v.cdProduto"_s : u"v.cdProduto"_s);
    // From here the values follow the order of the conditions in filtro: product 7, control type 2
    // and sectors 4 and 5 end up as 7, 7, 2, 4, 5, the first 7 belonging to the numbering
    // subquery.
    if (pCdProduto != 0)
        valores << pCdProduto;
    if (pCdProdutoControle != 0)
        valores << pCdProdutoControle;
    for (int setor : pFiltroSetor)
        valores << setor;
    // The filter values stay out of the text, so another call with the same kinds of filter,
    // number of sectors and sorting reuses the prepared statement.
    return listarCom(QryListaEan, sql, valores);
}

int TdmProdutoEstoque::EstoqueDisponivel(qint64 pCodigo)
{
    return qryEstoqueDisponivel.Valor({pCodigo}).toInt();
}

TDataPacket TdmProdutoEstoque::ListarSaidas(qint64 pCodigo, int pCodigoEstacao)
{
    // The product comes first because its placeholder stands in a join, ahead of the station's in
    // the WHERE.
    return qryListarSaidas.Listar({pCodigo, pCodigoEstacao});
}
