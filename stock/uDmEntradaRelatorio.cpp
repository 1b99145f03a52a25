#include "stock/uDmEntradaRelatorio.h"

#include "frame/uDmPrincipal.h"
#include "stock/uSqlEntrada.h"

#include <array>

using namespace Qt::StringLiterals;

TdmEntradaRelatorio* dmEntradaRelatorio = nullptr;

namespace {
const TDialetoSql& dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// The receipt lines the follow-up looks at: those of the open receipts and of the receipts
// finished today (the server's date). A line counts as checked once its receipt is finished,
// or while open when its invoice units are all accounted for; its checked units are those
// accounted for while open and the invoice units once finished.
QString linhasAcompanhadas(const QString& pColunas)
{
    const QString contadas = u"(COALESCE(ep.qtEntrada, 0) + COALESCE(ep.qtSegregada, 0) + "
                             u"COALESCE(ep.qtDevolvida, 0))"_s;
    return u"SELECT "_s + pColunas +
           u", ep.qtNotaFiscal, CASE WHEN e.cdEntradaStatus = 2 OR ep.qtNotaFiscal = "_s + contadas +
           u" THEN 1 ELSE 0 END AS Conferido, CASE WHEN e.cdEntradaStatus = 2 THEN ep.qtNotaFiscal ELSE "_s +
           contadas +
           u" END AS qtConferida FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
           u"WHERE (e.cdEntradaStatus = 1 OR (e.cdEntradaStatus = 2 AND e.dtConferencia >= "_s +
           dialeto().Hoje() + u"))"_s;
}

const QString& somasAcompanhadas()
{
    static const QString texto =
        u"COUNT(*) AS qtItens, SUM(x.Conferido) AS qtItensConferidos, "
        u"SUM(x.qtNotaFiscal) AS qtUnidades, SUM(x.qtConferida) AS qtUnidadesConferidas"_s;
    return texto;
}

const std::array<QString, 12>& meses()
{
    static const std::array<QString, 12> nomes = {
        u"Janeiro"_s, u"Fevereiro"_s, u"Marco"_s,    u"Abril"_s,   u"Maio"_s,     u"Junho"_s,
        u"Julho"_s,   u"Agosto"_s,    u"Setembro"_s, u"Outubro"_s, u"Novembro"_s, u"Dezembro"_s};
    return nomes;
}

// Twelve sums of pQuantidade, one per month of pData: m1 ... m12.
QString somasPorMes(const QString& pData, const QString& pQuantidade)
{
    const QString mes = dialeto().ParteData(TParteData::Mes, pData);
    QString texto;
    for (int m = 1; m <= 12; ++m)
        texto += u", SUM(CASE WHEN "_s + mes + u" = "_s + QString::number(m) + u" THEN COALESCE("_s +
                 pQuantidade + u", 0) ELSE 0 END) AS m"_s + QString::number(m);
    return texto;
}
} // namespace

TdmEntradaRelatorio::TdmEntradaRelatorio()
    : qryAcompanharConferencia(
          TdmPrincipal::Principal(),
          u"SELECT f.cdFornecedor, f.nmFornecedor, COUNT(DISTINCT x.cdEntrada) AS qtEntradas, "
          u"COUNT(DISTINCT CASE WHEN x.cdEntradaStatus = 2 THEN x.cdEntrada END) AS qtEntradasConferidas, "_s +
              somasAcompanhadas() + u" FROM ("_s +
              linhasAcompanhadas(u"e.cdEntrada, e.cdFornecedor, e.cdEntradaStatus"_s) +
              u") x JOIN tbFornecedor f ON f.cdFornecedor = x.cdFornecedor "
              u"GROUP BY f.cdFornecedor, f.nmFornecedor ORDER BY f.nmFornecedor, f.cdFornecedor"_s),
      qryAcompanharConferenciaFornecedor(
          TdmPrincipal::Principal(),
          u"SELECT x.cdEntrada, x.dtEntrada, x.nrNotaFiscal, x.cdEntradaTipo, t.nmEntradaTipo, "
          u"x.cdEntradaStatus, "
          u"s.nmEntradaStatus, "_s +
              somasAcompanhadas() + u" FROM ("_s +
              linhasAcompanhadas(
                  u"e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.cdEntradaTipo, e.cdEntradaStatus"_s) +
              u" AND e.cdFornecedor = :pCdFornecedor) x JOIN tbEntradaTipo t ON t.cdEntradaTipo = "
              u"x.cdEntradaTipo "
              u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = x.cdEntradaStatus "
              u"GROUP BY x.cdEntrada, x.dtEntrada, x.nrNotaFiscal, x.cdEntradaTipo, t.nmEntradaTipo, "
              u"x.cdEntradaStatus, s.nmEntradaStatus ORDER BY x.dtEntrada, x.cdEntrada"_s),
      qryAcompanharConferenciaPedido(
          TdmPrincipal::Principal(),
          u"SELECT ep.cdProduto, p.nmProduto, ep.qtNotaFiscal AS qtUnidades, (COALESCE(ep.qtEntrada, 0) + "
          u"COALESCE(ep.qtSegregada, 0) + COALESCE(ep.qtDevolvida, 0)) AS qtUnidadesConferidas "
          u"FROM tbEntradaProduto ep JOIN tbProduto p ON p.cdProduto = ep.cdProduto "
          u"WHERE ep.cdEntrada = :pCdEntrada ORDER BY p.nmProduto, ep.cdProduto"_s),
      qryRelatorioLotesDivergentes(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, nmEntradaTipo, nmFornecedor "
          u"FROM vwEntradaLotesDivergentes WHERE "_s +
              dialeto().ComoTexto(u"cdEntrada"_s) + u" LIKE :pCdEntrada AND "_s +
              dialeto().ComoTexto(u"cdEntradaTipo"_s) + u" LIKE :pCdEntradaTipo AND "_s +
              dialeto().ComoTexto(u"cdFornecedor"_s) + u" LIKE :pCdFornecedor AND "_s +
              dialeto().ComoTexto(u"cdProduto"_s) +
              u" LIKE :pCdProduto AND COALESCE(nrNotaFiscal, '') LIKE :pNrNotaFiscal AND COALESCE("_s +
              dialeto().DataComoTexto(u"dtEntrada"_s) + u", '') LIKE :pDtEntrada AND COALESCE("_s +
              dialeto().DataComoTexto(u"dtNotaFiscal"_s) +
              u", '') LIKE :pDtNotaFiscal ORDER BY dtEntrada DESC, cdEntrada DESC"_s),
      qryRelatorioLotesDivergentesProdutos(TdmPrincipal::Principal(),
                                           u"SELECT DISTINCT cdProduto, nmProduto, nmEndereco "
                                           u"FROM vwEntradaLotesDivergentes WHERE cdEntrada = :pCdEntrada "
                                           u"ORDER BY nmProduto, cdProduto"_s),
      qryRelatorioLotesDivergentesLotes(TdmPrincipal::Principal(),
                                        u"SELECT DISTINCT cdProduto, nmLote, qtNotaFiscal, qtRecebida "
                                        u"FROM vwEntradaLotesDivergentes WHERE cdEntrada = :pCdEntrada "
                                        u"ORDER BY cdProduto, nmLote"_s),
      qryRelatorioEntradaPorProduto(TdmPrincipal::Principal()), qryValidadeMinima(TdmPrincipal::Principal()),
      QryAnaliseMovEntradaSaida(TdmPrincipal::Principal())
{
}

TDataPacket TdmEntradaRelatorio::RelatorioLotesDivergentes(const TFiltroDivergentes& f)
{
    return qryRelatorioLotesDivergentes.Listar({f.Codigo, f.Tipo, f.Fornecedor, f.Produto,
                                                QString(u'%' + f.NotaFiscal), f.DataEntrada,
                                                f.DataNotaFiscal});
}

TDataPacket TdmEntradaRelatorio::RelatorioEntradaPorProduto(const TFiltroPorProduto& f)
{
    // ent: the receipts of the period; lin: their lines of the product filter with the
    // product's line count and invoice units; lot: the stored counts above 0 of those receipts
    // per product and lot name, of the lots of the product and lot filters.
    QVariantList valores{f.DataInicial, f.DataFinal.addDays(1)};
    QString linhas =
        u"SELECT ep.cdEntrada, ent.dtEntrada, t.nmEntradaTipo, s.nmEntradaStatus, ent.nrNotaFiscal, "
        u"fo.nmFornecedor, ep.cdProduto, p.nmProduto, ep.qtNotaFiscal, "
        u"COUNT(*) OVER (PARTITION BY ep.cdProduto) AS ttlEntradas, "
        u"SUM(ep.qtNotaFiscal) OVER (PARTITION BY ep.cdProduto) AS ttlNotaFiscal FROM ent "
        u"JOIN tbEntradaProduto ep ON ep.cdEntrada = ent.cdEntrada "
        u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = ent.cdEntradaTipo "
        u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = ent.cdEntradaStatus "
        u"JOIN tbFornecedor fo ON fo.cdFornecedor = ent.cdFornecedor "
        u"JOIN tbProduto p ON p.cdProduto = ep.cdProduto WHERE 1 = 1"_s;
    sqlentrada::FiltrarCodigo(linhas, valores, u"ep.cdProduto"_s, f.Produto, u"pCdProduto"_s);
    const auto contagem = [](const QString& tabela, const QString& e, const QString& s, const QString& d,
                             const QString& qt) -> QString {
        return u"SELECT a.cdEntrada, a.cdLote, "_s + e + u" AS qtE, "_s + s + u" AS qtS, "_s + d +
               u" AS qtD FROM "_s + tabela + u" a JOIN ent ON ent.cdEntrada = a.cdEntrada WHERE a."_s + qt +
               u" > 0"_s;
    };
    QString lotes =
        u"SELECT c.cdEntrada, l.cdProduto, l.nmLote, SUM(c.qtE) AS qtEntrada, SUM(c.qtS) AS qtSegregada, "
        u"SUM(c.qtD) AS qtDevolvida FROM ("_s +
        contagem(u"tbEntradaLote"_s, u"a.qtEntrada"_s, u"0"_s, u"0"_s, u"qtEntrada"_s) + u" UNION ALL "_s +
        contagem(u"tbEntradaSegregado"_s, u"0"_s, u"a.qtSegregada"_s, u"0"_s, u"qtSegregada"_s) +
        u" UNION ALL "_s +
        contagem(u"tbEntradaDevolucao"_s, u"0"_s, u"0"_s, u"a.qtDevolvida"_s, u"qtDevolvida"_s) +
        u") c JOIN tbLote l ON l.CdLote = c.cdLote WHERE 1 = 1"_s;
    sqlentrada::FiltrarCodigo(lotes, valores, u"l.cdProduto"_s, f.Produto, u"pCdProdutoLote"_s);
    sqlentrada::FiltrarCodigo(lotes, valores, u"c.cdLote"_s, f.Lote, u"pCdLote"_s);
    lotes += u" GROUP BY c.cdEntrada, l.cdProduto, l.nmLote"_s;
    const QString sql =
        u"WITH ent AS (SELECT e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.cdEntradaTipo, e.cdEntradaStatus, "
        u"e.cdFornecedor FROM tbEntrada e WHERE e.dtEntrada >= :pDataInicial AND e.dtEntrada < "
        u":pDataFinalSeguinte), "
        u"lin AS ("_s +
        linhas + u"), lot AS ("_s + lotes +
        u") SELECT lin.cdEntrada, lin.dtEntrada, lin.nmEntradaTipo, lin.nmEntradaStatus, lin.nrNotaFiscal, "
        u"lin.nmFornecedor, lin.cdProduto, lin.nmProduto, lin.qtNotaFiscal, lin.ttlEntradas, "
        u"lin.ttlNotaFiscal, "
        u"COALESCE(lot.nmLote, '') AS nmLote, COALESCE(lot.qtEntrada, 0) AS qtEntrada, "
        u"COALESCE(lot.qtSegregada, 0) AS qtSegregada, COALESCE(lot.qtDevolvida, 0) AS qtDevolvida, "
        u"SUM(COALESCE(lot.qtEntrada, 0)) OVER (PARTITION BY lin.cdProduto) AS ttlEntrada, "
        u"SUM(COALESCE(lot.qtSegregada, 0)) OVER (PARTITION BY lin.cdProduto) AS ttlSegregado, "
        u"SUM(COALESCE(lot.qtDevolvida, 0)) OVER (PARTITION BY lin.cdProduto) AS ttlDevolvido FROM lin "
        u"LEFT JOIN lot ON lot.cdEntrada = lin.cdEntrada AND lot.cdProduto = lin.cdProduto "
        u"ORDER BY lin.cdProduto, lin.dtEntrada, lin.cdEntrada, COALESCE(lot.nmLote, '')"_s;
    qryRelatorioEntradaPorProduto.setSQL(sql);
    return qryRelatorioEntradaPorProduto.Listar(valores);
}

TDataPacket TdmEntradaRelatorio::RelatorioValidadeMinima(const TFiltroValidade& f)
{
    const TDialetoSql& d = dialeto();
    const auto diferenca = [&](TParteData parte) -> QString {
        return u"("_s + d.ParteData(parte, u"vm.dtVencimento"_s) + u" - "_s +
               d.ParteData(parte, u"vm.dtValidadeMinima"_s) + u')';
    };
    QVariantList valores{f.DataInicial, f.DataFinal.addDays(1)};
    QString sql =
        u"SELECT e.cdEntrada, e.dtEntrada, t.nmEntradaTipo, e.nrNotaFiscal, fo.nmFornecedor, l.cdProduto, "
        u"p.nmProduto, l.nmLote, vm.dtVencimento, vm.dtValidadeMinima, "_s +
        diferenca(TParteData::Ano) + u" * 12 + "_s + diferenca(TParteData::Mes) +
        u" AS Meses, uc.nmUsuario AS Conferente, ur.nmUsuario AS Responsavel "
        u"FROM tbEntradaLoteValidadeMinima vm JOIN tbEntrada e ON e.cdEntrada = vm.cdEntrada "
        u"JOIN tbEntradaLote el ON el.cdEntrada = vm.cdEntrada AND el.cdLote = vm.cdLote "
        u"JOIN tbLote l ON l.CdLote = vm.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
        u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"JOIN tbFornecedor fo ON fo.cdFornecedor = e.cdFornecedor "
        u"JOIN tbUsuario uc ON uc.cdUsuario = el.cdUsuario JOIN tbUsuario ur ON ur.cdUsuario = vm.cdUsuario "
        u"WHERE e.cdEntradaStatus = 2 AND e.dtEntrada >= :pDataInicial "
        u"AND e.dtEntrada < :pDataFinalSeguinte"_s;
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdEntrada"_s, f.Codigo, u"pCdEntrada"_s);
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdEntradaTipo"_s, f.Tipo, u"pCdEntradaTipo"_s);
    if (f.NotaFiscal != u"%"_s) {
        sql += u" AND e.nrNotaFiscal LIKE :pNrNotaFiscal"_s;
        valores << f.NotaFiscal;
    }
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdFornecedor"_s, f.Fornecedor, u"pCdFornecedor"_s);
    sqlentrada::FiltrarCodigo(sql, valores, u"l.cdProduto"_s, f.Produto, u"pCdProduto"_s);
    sql += u" ORDER BY e.dtEntrada, e.cdEntrada, l.nmLote, uc.nmUsuario"_s;
    qryValidadeMinima.setSQL(sql);
    return qryValidadeMinima.Listar(valores);
}

TDataPacket TdmEntradaRelatorio::AnaliseMovimentacaoEntrSaida(int pAno, qint64 pProduto, int pSetor,
                                                              int pFabricante)
{
    // ent / sai: inbound units by the month of the check, outbound units by the month of the
    // order, per product; prod: every product of either side.
    const QDate inicio(pAno, 1, 1);
    QVariantList valores{inicio, inicio.addYears(1)};
    QString entradas = u"SELECT ep.cdProduto"_s + somasPorMes(u"e.dtConferencia"_s, u"ep.qtEntrada"_s) +
                       u" FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada "
                       u"WHERE e.dtConferencia >= :pInicioEntrada AND e.dtConferencia < :pFimEntrada"_s;
    if (pProduto != 0) {
        entradas += u" AND ep.cdProduto = :pCdProdutoEntrada"_s;
        valores << pProduto;
    }
    entradas += u" GROUP BY ep.cdProduto"_s;
    valores << inicio << inicio.addYears(1);
    QString saidas = u"SELECT vp.cdProduto"_s + somasPorMes(u"s.dtSaida"_s, u"vp.QtAtendida"_s) +
                     u" FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                     u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume "
                     u"WHERE s.dtSaida >= :pInicioSaida AND s.dtSaida < :pFimSaida"_s;
    if (pProduto != 0) {
        saidas += u" AND vp.cdProduto = :pCdProdutoSaida"_s;
        valores << pProduto;
    }
    saidas += u" GROUP BY vp.cdProduto"_s;
    QString colunas;
    for (int m = 1; m <= 12; ++m) {
        const QString n = QString::number(m);
        colunas += u", COALESCE(ent.m"_s + n + u", 0) AS E"_s + meses().at(size_t(m - 1)) +
                   u", COALESCE(sai.m"_s + n + u", 0) AS S"_s + meses().at(size_t(m - 1));
    }
    QString sql =
        u"WITH ent AS ("_s + entradas + u"), sai AS ("_s + saidas +
        u"), prod AS (SELECT cdProduto FROM ent UNION SELECT cdProduto FROM sai) "
        u"SELECT prod.cdProduto AS CdProduto, p.nmProduto AS NmProduto, p.Embalagem, p.Altura, p.Largura, "
        u"p.Comprimento, p.Volume, p.Peso AS \"Peso(g)\", p.nmFabricante, p.nmEnderecoSetor AS Setor"_s +
        colunas +
        u" FROM prod LEFT JOIN vwProduto p ON p.cdProduto = prod.cdProduto "
        u"LEFT JOIN ent ON ent.cdProduto = prod.cdProduto LEFT JOIN sai ON sai.cdProduto = prod.cdProduto "
        u"WHERE 1 = 1"_s;
    if (pSetor != 0) {
        sql += u" AND p.cdEnderecoSetor = :pCdEnderecoSetor"_s;
        valores << pSetor;
    }
    if (pFabricante != 0) {
        sql += u" AND p.cdFabricante = :pCdFabricante"_s;
        valores << pFabricante;
    }
    sql += u" ORDER BY p.nmProduto, prod.cdProduto"_s;
    QryAnaliseMovEntradaSaida.setSQL(sql);
    return QryAnaliseMovEntradaSaida.Listar(valores);
}
