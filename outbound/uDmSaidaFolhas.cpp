/*
 * Composes the SQL of the separation sheets once, in the constructor, and afterwards only binds
 * values to it and returns the rows as packets. Small static helpers write the expressions that
 * several sheets share, so a quantity, an address mask or a bar code comes out the same on each of
 * them. Values are bound by position, so each list must follow the order of the markers in its
 * statement. The divergence sheet without a period lists what is not yet marked as printed, and
 * the marking is a separate call that takes a box and volume off it.
 */
#include "outbound/uDmSaidaFolhas.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoControle.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmSaidaFolhas* dmSaidaFolhas = nullptr;

// Text for one quantity: 5 units with a package of 1 give "5 Un", 24 units with a package of 12
// give "2 Cx(12)". The test for a package of 1 or less comes first, so a package of 0 never
// reaches the division. The brackets around both arguments keep the division right when an
// argument is itself a compound expression.
QString TdmSaidaFolhas::TextoQuantidade(const QString& pUnidades, const QString& pEmbalagem)
{
    return u"CASE WHEN "_s + pEmbalagem + u" <= 1 THEN CAST("_s + pUnidades +
           u" AS VARCHAR(20)) || ' Un' ELSE CAST(("_s + pUnidades + u") / ("_s + pEmbalagem +
           u") AS VARCHAR(20)) || ' Cx(' || CAST("_s + pEmbalagem + u" AS VARCHAR(20)) || ')' END"_s;
}

// The marker names come without the colon, which is added here, so the masks stay bound values.
// Every branch is cast to the same text type, which also gives the bare markers a type. A lot line
// whose address was not found by the outer join has no address type and ends in the blank ELSE.
QString TdmSaidaFolhas::MascaraDoLote(const QString& pTipoEstoque, const QString& pTipoEndereco,
                                      const QString& pMarcadorPicking, const QString& pMarcadorPallet)
{
    return u"CASE WHEN "_s + pTipoEstoque + u" <> "_s + CodigoSql(TipoEstoque::Endereco) +
           u" THEN CAST('' AS VARCHAR(50)) WHEN "_s + pTipoEndereco + u" = "_s +
           QString::number(EnderecoPicking) + u" THEN CAST(:"_s + pMarcadorPicking +
           u" AS VARCHAR(50)) WHEN "_s + pTipoEndereco + u" = "_s + QString::number(EnderecoPallet) +
           u" THEN CAST(:"_s + pMarcadorPallet + u" AS VARCHAR(50)) ELSE CAST('' AS VARCHAR(50)) END"_s;
}

// MIN keeps the subquery to one value when several codes are flagged as main, and COALESCE turns
// the null of no match into blank text. pProduto must carry the alias of the outer statement,
// since a bare cdProduto would be taken from b and match every row.
QString TdmSaidaFolhas::EanPrincipal(const QString& pProduto)
{
    return u"COALESCE((SELECT MIN(b.nmEAN) FROM tbProdutoEAN b WHERE b.cdProduto = "_s + pProduto +
           u" AND b.Principal = 1), '')"_s;
}

TdmSaidaFolhas::TdmSaidaFolhas()
    : qryListarItensImpressao(TdmPrincipal::Principal()), qryRelatorioQuebraLote(TdmPrincipal::Principal()),
      qryImpressaoDivergencia(TdmPrincipal::Principal()),
      qryImpressaoDivergenciaProdutos(TdmPrincipal::Principal()),
      qryImpressaoDivergenciaEstoque(TdmPrincipal::Principal()),
      qryMarcarDivergenciaImpressa(TdmPrincipal::Principal(),
                                   u"UPDATE TbSeparacaoCaixa SET PrintDivergencia = 1 "
                                   u"WHERE CdCaixa = :pCdCaixa AND CdVolume = :pCdVolume"_s)
{
    // In the pick list, x holds one row per product, kind and address, so lots of 5 and 7 units on
    // one address become a single line of 12. A product without such lot lines finds no x and
    // falls back to its picking address, the picking mask and the units of the product line. The
    // cross join with t neither drops nor repeats lines, because a sum without grouping gives
    // exactly one row.
    const QString porEndereco = CodigoSql(TipoEstoque::Endereco);

    // Lot lines with attended units summed per product, kind and address: several lots on one
    // address are picked from one place.
    qryListarItensImpressao.setSQL(
        u"SELECT vp.cdVolume AS CdVolume, vp.cdProduto, CASE WHEN x.cdProduto IS NULL THEN "
        u"COALESCE(pe.NmEndereco, '') WHEN x.cdEstoqueTipo = "_s +
        porEndereco +
        u" THEN COALESCE(e.NmEndereco, '') ELSE COALESCE(et.nmEstoqueTipo, '') END AS nmEndereco, "
        u"CASE WHEN x.cdProduto IS NULL THEN CAST(:pMascaraPickingProduto AS VARCHAR(50)) ELSE "_s +
        MascaraDoLote(u"x.cdEstoqueTipo"_s, u"e.CdEnderecoTipo"_s, u"pMascaraPicking"_s,
                      u"pMascaraPallet"_s) +
        u" END AS endMascara, "_s +
        TextoQuantidade(u"COALESCE(x.qtAtendida, vp.qtAtendida)"_s, u"vp.qtEmbalagem"_s) +
        u" AS qtSolicitada, p.nmProduto, "_s + EanPrincipal(u"vp.cdProduto"_s) +
        u" AS nmEAN, vp.qtEmbalagem, t.QtUnid, 0 AS qtConferida "
        u"FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
        u"LEFT JOIN TbEndereco pe ON pe.CdEndereco = p.cdEndereco "
        u"LEFT JOIN (SELECT l.cdProduto, vl.cdEstoqueTipo, vl.cdEndereco, SUM(vl.qtAtendida) AS qtAtendida "
        u"FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
        u"WHERE vl.cdVolume = :pCdVolumeLotes AND vl.qtAtendida > 0 "
        u"GROUP BY l.cdProduto, vl.cdEstoqueTipo, vl.cdEndereco) x ON x.cdProduto = vp.cdProduto "
        u"LEFT JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = x.cdEstoqueTipo "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = x.cdEndereco "
        u"CROSS JOIN (SELECT COALESCE(SUM(u.qtAtendida), 0) AS QtUnid FROM tbSaidaVolumeProduto u "
        u"WHERE u.cdVolume = :pCdVolumeUnidades) t "
        u"WHERE vp.cdVolume = :pCdVolume AND vp.qtAtendida > 0 "
        u"ORDER BY nmEndereco, vp.cdProduto, x.cdEstoqueTipo"_s);

    // Here the lot lines are not summed, as the sheet shows each lot by itself. The count takes
    // distinct lots: one lot spread over two addresses counts 1 and is left out, two lots count 2
    // and all their lines appear. The product line is joined only for its package size.
    qryRelatorioQuebraLote.setSQL(
        u"SELECT CASE WHEN vl.cdEstoqueTipo = "_s + porEndereco +
        u" THEN COALESCE(e.NmEndereco, '') ELSE COALESCE(et.nmEstoqueTipo, '') END AS nmEndereco, "_s +
        MascaraDoLote(u"vl.cdEstoqueTipo"_s, u"e.CdEnderecoTipo"_s, u"pMascaraPicking"_s,
                      u"pMascaraPallet"_s) +
        u" AS endMascara, p.cdProduto, p.nmProduto, "_s + EanPrincipal(u"p.cdProduto"_s) +
        u" AS nmEAN, l.nmLote, l.dtVencimento, "_s +
        TextoQuantidade(u"vl.qtSolicitada"_s, u"vp.qtEmbalagem"_s) +
        u" AS qtSolicitada "
        u"FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
        u"JOIN tbProduto p ON p.cdProduto = l.cdProduto "
        u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = vl.cdVolume AND vp.cdProduto = l.cdProduto "
        u"LEFT JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = vl.cdEstoqueTipo "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = vl.cdEndereco "
        u"WHERE vl.cdVolume = :pCdVolume AND p.cdProdutoControle = "_s +
        CodigoSql(TipoControle::Lote) +
        u" AND (SELECT COUNT(DISTINCT ql.cdLote) FROM tbSaidaVolumeLote ql JOIN tbLote qp ON qp.CdLote = "
        u"ql.cdLote WHERE ql.cdVolume = vl.cdVolume AND qp.cdProduto = l.cdProduto) > 1 "
        u"ORDER BY nmEndereco, l.dtVencimento, l.nmLote, vl.cdLote"_s);

    // The divergent lines of the returnable-box volumes whose box separation is not yet
    // printed; the two sheets differ in how Separado is compared and in the period.
    const QString divergencia =
        u"SELECT sc.CdCaixa, v.cdVolume AS CdVolume, sc.DtFinalizacao, v.cdSaida AS CdSaida, "
        u"s.dtSaida AS DtSaida, vp.cdProduto AS CdProduto, p.nmProduto AS NmProduto, "
        u"vp.qtSolicitada AS QtSolicitada, vp.qtAtendida AS QtAtendida, vp.qtEmbalagem AS QtEmbalagem, "
        u"vp.Separado "
        u"FROM TbSeparacaoCaixa sc JOIN tbSaidaVolume v ON v.cdVolume = sc.CdVolume "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
        u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
        u"WHERE sc.PrintDivergencia = 0 AND v.cdCaixaTipo = "_s +
        QString::number(CaixaRetornavel) + u" AND vp.Separado > 0 AND "_s;
    const QString ordem = u" ORDER BY sc.DtFinalizacao, v.cdVolume, vp.cdProduto"_s;
    // The shared text ends in an open AND, so a condition has to follow it. With 24 units
    // attended, a package of 12 and Separado 2, this sheet lists the line because 24 > 2, while
    // the period sheet compares 24 with 2 * 12 and leaves it out.
    qryImpressaoDivergencia.setSQL(divergencia + u"vp.qtAtendida > vp.Separado"_s + ordem);
    // The order's day by its bounds: an order stored with a time of day is in the period of
    // its day.
    FSqlDadosImpressaoDivergencia = divergencia +
                                    u"vp.qtAtendida > vp.Separado * vp.qtEmbalagem AND s.dtSaida >= "
                                    u":pDataInicial AND s.dtSaida < :pDataFinalSeguinte"_s +
                                    ordem;

    // Neither the box type nor the printed mark is looked at, so a volume can be listed again
    // after it was marked. The outer join keeps products that have no picking address, with a
    // blank name.
    qryImpressaoDivergenciaProdutos.setSQL(
        u"SELECT COALESCE(pe.NmEndereco, '') AS NmEndereco, vp.cdVolume AS CdVolume, vp.cdProduto AS "
        u"CdProduto, "
        u"p.nmProduto AS NmProduto, vp.qtSolicitada AS QtSolicitada, vp.qtAtendida AS QtAtendida, "
        u"vp.Separado, "
        u"CAST(:pMascaraPicking AS VARCHAR(50)) AS MascaraPicking "
        u"FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
        u"LEFT JOIN TbEndereco pe ON pe.CdEndereco = p.cdEndereco "
        u"WHERE vp.cdVolume = :pCdVolume AND vp.Separado > 0 AND vp.qtAtendida > vp.Separado "
        u"ORDER BY p.nmProduto, vp.cdProduto"_s);

    // Both halves of the union must give the same columns in the same order and types, hence the
    // cast blank in place of the pallet mask. The names come from the first half. With pAreaEspera
    // at 0 the second half yields no rows, so one statement serves both cases.
    qryImpressaoDivergenciaEstoque.setSQL(
        u"SELECT x.cdProduto, x.nmLote, x.dtVencimento, x.qtLote, x.dtEntrada, x.nmEndereco, "
        u"x.MascaraPallet, "
        u"x.Ordem FROM (SELECT l.cdProduto, l.nmLote, l.dtVencimento, ep.qtLote, ep.dtEntrada, "
        u"e.NmEndereco AS nmEndereco, CAST(:pMascaraPallet AS VARCHAR(50)) AS MascaraPallet, 1 AS Ordem "
        u"FROM tbLote l JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote "
        u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
        u"WHERE l.cdProduto = :pCdProduto AND ep.qtLote > 0 AND e.CdEnderecoTipo = "_s +
        QString::number(EnderecoPallet) +
        u" UNION ALL SELECT l.cdProduto, l.nmLote, l.dtVencimento, ee.qtLote, ee.dtEntrada, "
        u"(SELECT t.nmEstoqueTipo FROM tbEstoqueTipo t WHERE t.cdEstoqueTipo = "_s +
        CodigoSql(TipoEstoque::Espera) +
        u"), CAST('' AS VARCHAR(50)), 2 FROM tbLote l JOIN tbEstoqueEspera ee ON ee.cdLote = l.CdLote "
        u"WHERE l.cdProduto = :pCdProdutoEspera AND ee.qtLote > 0 AND CAST(:pAreaEspera AS INTEGER) = 1) x "
        u"ORDER BY x.Ordem, x.dtVencimento, x.dtEntrada, x.nmEndereco"_s);
}

TDataPacket TdmSaidaFolhas::ListarItensImpressao(qint64 pCdVolume, const QString& pMascaraPicking,
                                                 const QString& pMascaraPallet)
{
    // In marker order: picking mask for products without lot lines, the two masks for lot lines,
    // then the volume for the lot subquery, the unit total and the outer filter.
    return qryListarItensImpressao.Listar(
        {pMascaraPicking, pMascaraPicking, pMascaraPallet, pCdVolume, pCdVolume, pCdVolume});
}

TDataPacket TdmSaidaFolhas::RelatorioQuebraLote(qint64 pCdVolume, const QString& pMascaraPicking,
                                                const QString& pMascaraPallet)
{
    return qryRelatorioQuebraLote.Listar({pMascaraPicking, pMascaraPallet, pCdVolume});
}

// Reading does not mark anything: the same lines come back until MarcarDivergenciaImpressa has run
// for their box and volume.
TDataPacket TdmSaidaFolhas::ImpressaoDivergencia()
{
    return qryImpressaoDivergencia.Listar();
}

TDataPacket TdmSaidaFolhas::DadosImpressaoDivergencia(const QDate& pDataInicial, const QDate& pDataFinal)
{
    // The last day is moved on by one because the statement compares with "less than": for 1 to 31
    // March it reads up to, but not including, 1 April.
    const std::unique_ptr<TQuery> dados =
        TdmPrincipal::GetDataSet(FSqlDadosImpressaoDivergencia, {pDataInicial, pDataFinal.addDays(1)});
    // The query object is owned here and is freed on return, after the packet has been built from
    // it.
    return TDataPacket::DaConsulta(*dados);
}

TDataPacket TdmSaidaFolhas::ImpressaoDivergenciaProdutos(qint64 pCdVolume, const QString& pMascaraPicking)
{
    return qryImpressaoDivergenciaProdutos.Listar({pMascaraPicking, pCdVolume});
}

TDataPacket TdmSaidaFolhas::ImpressaoDivergenciaEstoque(qint64 pCdProduto, const QString& pMascaraPallet,
                                                        bool pAreaEspera)
{
    // The product goes in twice, once for each half of the union, and the flag goes in as 1 or 0
    // because the statement compares an integer.
    return qryImpressaoDivergenciaEstoque.Listar(
        {pMascaraPallet, pCdProduto, pCdProduto, pAreaEspera ? 1 : 0});
}

int TdmSaidaFolhas::MarcarDivergenciaImpressa(qint64 pCdCaixa, qint64 pCdVolume)
{
    // Box and volume must both match, so other volumes of the same box stay unprinted. No matching
    // row means nothing is updated.
    return qryMarcarDivergenciaImpressa.Executar({pCdCaixa, pCdVolume});
}
