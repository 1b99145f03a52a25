/*
 * Serves the check-in of receipts: arrivals still to be recorded, progress and performance of the
 * counting, labels of controlled products, the blind sheet, and the detail and mirror of finished
 * receipts. Most statements are fixed in the constructor; the performance and the label queries
 * are rebuilt at each call, because their columns or conditions depend on the arguments.
 * Statements that share a filter take its text from one helper and its values from a partner
 * helper, so the markers of each pair must be changed together. Status 1 stands for receipts still
 * open to arrival and counting, status 2 for finished ones.
 */
#include "stock/uDmEntradaCheckIn.h"

#include "frame/core/uLog.h"
#include "frame/uDmPrincipal.h"

#include <QSqlDriver>

using namespace Qt::StringLiterals;

TdmEntradaCheckIn* dmEntradaCheckIn = nullptr;

namespace {
const TDialetoSql& dialetoCheckIn()
{
    return TdmPrincipal::Principal().Dialeto();
}

// A count moment of a counted-lot row "a" as "yyyy-mm-dd hh:mm:ss" text (NULL without a
// date; midnight without an hour), so that the earliest and latest are found by text.
QString momentoDaContagem(const QString& pData, const QString& pHora)
{
    // The hour is cut to 8 characters, which drops fractions of a second. A row without a date
    // gives NULL, which MIN and MAX skip.
    return dialetoCheckIn().DataComoTexto(pData) + u" || ' ' || COALESCE(SUBSTR(CAST("_s + pHora +
           u" AS VARCHAR(20)), 1, 8), '00:00:00')"_s;
}

// The first count of a receipt's lots in a count table: MIN or MAX of the moments.
QString primeiraContagem(const QString& pFuncao, const QString& pTabela)
{
    // Works only inside a statement that calls the receipt r. Both functions look at the start of
    // a count, so MAX gives the moment the latest count began.
    return u"(SELECT "_s + pFuncao + u"("_s + momentoDaContagem(u"c.DtConfIni"_s, u"c.HrInicio"_s) +
           u") FROM "_s + pTabela + u" c WHERE c.cdEntrada = r.cdEntrada)"_s;
}

// The stored accepted rows of finished receipts of the check-in performance, with the sector
// of the product's picking address; the bounds switched off by their flags.
QString linhasDoCheckIn()
{
    // The text ends inside the WHERE, so a caller can add further conditions with AND. Address and
    // sector are joined loosely: units of a product without a picking address stay in, with a NULL
    // sector. With a flag at 0 its bound is true even for a row without a date; with the flag at 1
    // such a row drops out.
    return u"FROM tbEntradaLote a JOIN tbEntrada e ON e.cdEntrada = a.cdEntrada "
           u"JOIN tbLote l ON l.CdLote = a.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
           u"LEFT JOIN TbEndereco en ON en.CdEndereco = p.cdEndereco "
           u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = en.CdEnderecoSetor "
           u"WHERE e.cdEntradaStatus = 2 AND (:pComInicio = 0 OR a.DtConfIni >= :pInicio) "
           u"AND (:pComFim = 0 OR a.DtConfFin <= :pFim)"_s;
}

void limitesDoCheckIn(TQuery& pQuery, const QString& pInicio, const QString& pFim)
{
    // A date is bound even when its flag switches it off, so that the marker still holds a valid
    // date; the flag alone decides whether it counts.
    pQuery.ParamByName(u"pComInicio"_s, pInicio.isEmpty() ? 0 : 1);
    pQuery.ParamByName(u"pInicio"_s, pInicio.isEmpty() ? u"1900-01-01"_s : pInicio);
    pQuery.ParamByName(u"pComFim"_s, pFim.isEmpty() ? 0 : 1);
    pQuery.ParamByName(u"pFim"_s, pFim.isEmpty() ? u"2099-12-31"_s : pFim);
}

// The finished receipts of the detail and the mirror: receipt (0 any), check date as a date
// (the start 1900-01-01 is no bound) and invoice number (empty any).
QString entradasDoDetalhe()
{
    // The check moment is reduced to its day, so a receipt checked at 23:50 on the last day still
    // passes the end bound. The end has no switch: a receipt without a check date is left out even
    // when the start is off. Needs the receipt as e and its values from filtrosDoDetalhe.
    const QString dia = dialetoCheckIn().Data(u"e.dtConferencia"_s);
    return u"e.cdEntradaStatus = 2 AND (:pCdEntrada = 0 OR e.cdEntrada = :pCdEntrada) "
           u"AND (:pSemInicio = 1 OR "_s +
           dia + u" >= :pInicio) AND "_s + dia +
           u" <= :pFim AND (:pSemNota = 1 OR e.nrNotaFiscal = :pNrFiscal)"_s;
}

void filtrosDoDetalhe(TQuery& pQuery, const TdmEntradaCheckIn::TFiltroDetalhe& pFiltro)
{
    pQuery.ParamByName(u"pCdEntrada"_s, pFiltro.Entrada);
    // The start is switched off by this exact text; any other start is a real bound.
    pQuery.ParamByName(u"pSemInicio"_s, pFiltro.DataInicial == u"1900-01-01"_s ? 1 : 0);
    pQuery.ParamByName(u"pInicio"_s, pFiltro.DataInicial);
    pQuery.ParamByName(u"pFim"_s, pFiltro.DataFinal);
    pQuery.ParamByName(u"pSemNota"_s, pFiltro.NotaFiscal.isEmpty() ? 1 : 0);
    pQuery.ParamByName(u"pNrFiscal"_s, pFiltro.NotaFiscal.isEmpty() ? u""_s : pFiltro.NotaFiscal);
}

// The lots of the controlled products and their names.
const QString& controlados()
{
    // Needs the count rows as a. The inner join on the flag is itself the filter, so rows of other
    // products vanish, and the text ends in a blank so that a WHERE can follow.
    static const QString texto = u"JOIN tbLote l ON l.CdLote = a.cdLote "
                                 u"JOIN vwProduto p ON p.cdProduto = l.cdProduto AND p.ControlSNGPC = 1 "_s;
    return texto;
}
} // namespace

// The control test also counts products without a picking address, whose address code is NULL or
// 0. The stock labels add up waiting and production stock per lot: 30 and 12 units give one row of
// 42, with receipt 0 because stock is not tied to a receipt. The two product and lot queries of
// the blind sheet return no quantities. Its bar codes keep five characters: 123 becomes 00000123
// and then 00123; two codes of a product that end alike come out once.
TdmEntradaCheckIn::TdmEntradaCheckIn()
    : qryEntradasSemChegada(
          TdmPrincipal::Principal(),
          u"SELECT e.cdEntrada AS CdEntrada, e.dtEntrada AS DtEntrada, e.nrNotaFiscal AS NrNotaFiscal, "
          u"e.dtNotaFiscal AS DtNotaFiscal, f.nmFornecedor, t.nmEntradaTipo AS Tipo FROM tbEntrada e "
          u"JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor "
          u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
          u"WHERE e.cdEntradaStatus = 1 AND e.DtChegadaCarga IS NULL ORDER BY e.dtEntrada, e.cdEntrada"_s),
      // The receipt's own conditions make a second workstation's write of the same arrival
      // change nothing: it waits for the first and then finds the arrival recorded.
      qryRegistrarChegada(TdmPrincipal::Principal(),
                          u"UPDATE tbEntrada SET DtChegadaCarga = :pDtChegada, HrChegadaCarga = :pHrChegada, "
                          u"TpMarcacao = :pTpMarcacao WHERE cdEntrada = :pCdEntrada AND cdEntradaStatus = 1 "
                          u"AND DtChegadaCarga IS NULL"_s),
      qryAcompanhamentoCheckIn(TdmPrincipal::Principal()), qrySetoresCheckIn(TdmPrincipal::Principal()),
      QryDesempenhoCheckIn(TdmPrincipal::Principal()),
      qryTemControlado(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbEntradaProduto ep JOIN vwProduto p ON p.cdProduto = ep.cdProduto "
          u"WHERE ep.cdEntrada = :pCdEntrada AND (CAST(:pCdProduto AS BIGINT) = 0 OR ep.cdProduto = "
          u":pCdProduto) "
          u"AND (p.ControlSNGPC = 1 OR COALESCE(p.cdEndereco, 0) = 0)"_s),
      qryEtqControlados(TdmPrincipal::Principal()),
      qryEtqControladosEstoque(
          TdmPrincipal::Principal(),
          u"WITH q AS (SELECT x.cdLote, SUM(x.qtLote) AS qtLote FROM (SELECT cdLote, qtLote FROM "
          u"tbEstoqueEspera "
          u"UNION ALL SELECT cdLote, qtLote FROM tbEstoqueProducao) x GROUP BY x.cdLote) "
          u"SELECT l.cdProduto AS CdProduto, 0 AS CdEntrada, l.CdLote, p.nmProduto AS NmProduto, "
          u"l.nmLote AS NmLote, l.dtFabricacao, l.dtVencimento, a.qtLote AS QtEntrada, 1 AS PrintEan "
          u"FROM q a "_s +
              controlados() +
              u"WHERE a.qtLote > 0 AND (CAST(:pCdProduto AS BIGINT) = 0 OR l.cdProduto = :pCdProduto) "
              u"ORDER BY p.nmProduto, l.nmLote, l.CdLote"_s),
      qrySalvarImpressaoEtiqueta(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntradaConferenciaLote SET PrintEan = 1 WHERE cdEntrada = :pCdEntrada "
          u"AND cdLote = :pCdLote"_s),
      qryPlanilhaCegaProdutos(
          TdmPrincipal::Principal(),
          u"SELECT p.cdProduto, p.nmProduto, p.Embalagem, p.Volume, p.cdFabricante, p.nmFabricante, p.nmEAN, "
          u"p.cdEndereco, p.nmEndereco FROM tbEntradaProduto ep JOIN vwProduto p ON p.cdProduto = "
          u"ep.cdProduto "
          u"WHERE ep.cdEntrada = :pCdEntrada ORDER BY p.nmProduto, p.cdProduto"_s),
      qryPlanilhaCegaLotes(
          TdmPrincipal::Principal(),
          u"SELECT cdProduto, nmLote FROM tbEntradaProdutoLote WHERE cdEntrada = :pCdEntrada "
          u"ORDER BY cdProduto, nmLote"_s),
      // The last five characters of "00000" and the bar code: short codes padded on the left.
      qryPlanilhaCegaEANs(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT b.cdProduto, SUBSTR('00000' || b.nmEAN, LENGTH('00000' || b.nmEAN) - 4, 5) AS "
          u"nmEAN "
          u"FROM tbProdutoEAN b WHERE b.cdProduto IN (SELECT ep.cdProduto FROM tbEntradaProduto ep "
          u"WHERE ep.cdEntrada = :pCdEntrada) ORDER BY b.cdProduto, nmEAN"_s),
      qryEntradaDetalhe(TdmPrincipal::Principal()), qryEntradaDetalheLote(TdmPrincipal::Principal()),
      qryEntradaEspelho(TdmPrincipal::Principal())
{
    // Each receipt once, with its line sums; the count moments from the stored lots once it
    // is finished, from the working lots while it is not.
    qryAcompanhamentoCheckIn.setSQL(
        u"WITH r AS (SELECT e.cdEntrada, e.dtEntrada, e.dtConferencia, e.cdEntradaStatus, e.DtChegadaCarga, "
        u"e.HrChegadaCarga FROM tbEntrada e WHERE (e.cdEntradaStatus = 2 AND e.dtConferencia BETWEEN "
        u":pInicio "
        u"AND :pFim) OR (e.cdEntradaStatus <> 2 AND e.dtEntrada BETWEEN :pInicio AND :pFim)), "
        u"s AS (SELECT ep.cdEntrada, SUM(ep.qtNotaFiscal) AS QtNotaFiscal, SUM(ep.qtEntrada) AS QtEntrada, "
        u"SUM(ep.qtSegregada) AS QtSegregado, SUM(ep.qtDevolvida) AS QtDevolvida FROM tbEntradaProduto ep "
        u"JOIN r ON r.cdEntrada = ep.cdEntrada GROUP BY ep.cdEntrada) "
        u"SELECT r.cdEntrada AS CdEntrada, r.dtEntrada AS DtEntrada, r.dtConferencia AS DtConferencia, "
        u"st.nmEntradaStatus AS NmEntradaStatus, r.DtChegadaCarga AS DiaChegada, r.HrChegadaCarga, "
        u"COALESCE(s.QtNotaFiscal, 0) AS QtNotaFiscal, COALESCE(s.QtEntrada, 0) AS QtEntrada, "
        u"COALESCE(s.QtSegregado, 0) AS QtSegregado, COALESCE(s.QtDevolvida, 0) AS QtDevolvida, "
        u"CASE WHEN r.cdEntradaStatus = 2 THEN COALESCE((SELECT SUM(w.qtLote) FROM tbEstoqueEspera w "
        u"WHERE w.cdLote IN (SELECT a.cdLote FROM tbEntradaLote a WHERE a.cdEntrada = r.cdEntrada)), 0) "
        u"ELSE 0 END AS QtEspera, "
        u"CASE WHEN r.cdEntradaStatus = 2 THEN "_s +
        primeiraContagem(u"MIN"_s, u"tbEntradaLote"_s) + u" ELSE "_s +
        primeiraContagem(u"MIN"_s, u"tbEntradaConferenciaLote"_s) +
        u" END AS IniConf, "
        u"CASE WHEN r.cdEntradaStatus = 2 THEN "_s +
        primeiraContagem(u"MAX"_s, u"tbEntradaLote"_s) + u" ELSE "_s +
        primeiraContagem(u"MAX"_s, u"tbEntradaConferenciaLote"_s) +
        u" END AS FimConf "
        u"FROM r JOIN tbEntradaStatus st ON st.cdEntradaStatus = r.cdEntradaStatus "
        u"LEFT JOIN s ON s.cdEntrada = r.cdEntrada "
        u"ORDER BY st.nmEntradaStatus, CASE WHEN r.dtConferencia IS NULL THEN 0 ELSE 1 END, r.dtConferencia, "
        u"r.dtEntrada, r.cdEntrada"_s);

    // Uses the same rows as the performance query, so for the same period every sector with counts
    // is offered as a column. Rows without a sector come from the loose joins and are excluded
    // here.
    qrySetoresCheckIn.setSQL(u"SELECT DISTINCT s.CdEnderecoSetor, s.NmEnderecoSetor "_s + linhasDoCheckIn() +
                             u" AND s.CdEnderecoSetor IS NOT NULL ORDER BY s.CdEnderecoSetor"_s);

    // Finished receipts, each with its line sums and the first-count days of its lines.
    qryEntradaDetalhe.setSQL(
        u"SELECT e.cdEntrada AS CdEntrada, t.nmEntradaTipo, e.cdFornecedor, f.nmFornecedor, "
        u"e.dtEntrada AS DtEntrada, e.dtConferencia, e.nrNotaFiscal, "
        u"COALESCE(SUM(ep.qtNotaFiscal), 0) AS QtFiscal, COALESCE(SUM(ep.qtEntrada), 0) AS QtEntra, "
        u"COALESCE(SUM(ep.qtSegregada), 0) AS QtSegr, COALESCE(SUM(ep.qtDevolvida), 0) AS QtDevol, "
        u"MIN(ep.DtConfIni) AS IniConf, MAX(ep.DtConfIni) AS FimConf "
        u"FROM tbEntrada e JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor "
        u"LEFT JOIN tbEntradaProduto ep ON ep.cdEntrada = e.cdEntrada WHERE "_s +
        entradasDoDetalhe() +
        u" GROUP BY e.cdEntrada, t.nmEntradaTipo, e.cdFornecedor, f.nmFornecedor, e.dtEntrada, "
        u"e.dtConferencia, e.nrNotaFiscal ORDER BY e.dtConferencia, e.cdEntrada"_s);

    // The stored counts of one receipt: accepted rows as they are, returned and segregated
    // units summed per lot and user over their reasons (two reasons with the same units are
    // two amounts, not one duplicate row).
    const QString produtoDoLote =
        u"JOIN tbLote l ON l.CdLote = a.cdLote JOIN vwProduto p ON p.cdProduto = l.cdProduto "
        u"LEFT JOIN tbUsuario u ON u.cdUsuario = a.cdUsuario WHERE a.cdEntrada = :pCdEntrada"_s;
    // Its columns must match, in number and order, those of the accepted rows it is united with: 0
    // stands for the amounts a table does not have, NULL for the moments and the authorizing user.
    // produtoDoLote already holds the WHERE, so the grouping can follow it directly.
    const auto porMotivo = [&](const QString& pTabela, const QString& pDevolvida, const QString& pSegregada,
                               const QString& pTipo) -> QString {
        return u"SELECT a.cdLote, l.cdProduto, p.nmProduto, p.nmEndereco, l.nmLote, 0 AS qtEntrada, "_s +
               pDevolvida + u" AS QtDevolvida, "_s + pSegregada +
               u" AS QtSegregada, a.cdUsuario, u.nmUsuario, NULL AS DtConfIni, NULL AS HrInicio, "
               u"NULL AS DtConfFin, NULL AS HrFinal, NULL AS CdUsuarioAuth, NULL AS UsuarioAuth, "_s +
               pTipo + u" AS Tipo FROM "_s + pTabela + u" a "_s + produtoDoLote +
               u" GROUP BY a.cdLote, l.cdProduto, p.nmProduto, p.nmEndereco, l.nmLote, a.cdUsuario, u.nmUsuario"_s;
    };
    // The join of the authorizing user must stand before produtoDoLote, which ends in the WHERE.
    // The outer select lets the rows be sorted by Tipo without returning it: accepted 1, returned
    // 2, segregated 3. Within a product, rows without a start hour go last on every backend, as
    // the CASE does not depend on where NULL sorts; returned and segregated rows are therefore
    // after the timed ones.
    qryEntradaDetalheLote.setSQL(
        u"SELECT x.cdLote, x.cdProduto AS CdProduto, x.nmProduto AS NmProduto, x.nmEndereco AS NmEndereco, "
        u"x.nmLote AS NmLote, x.qtEntrada, x.QtDevolvida, x.QtSegregada, x.cdUsuario, x.nmUsuario AS "
        u"NmUsuario, "
        u"x.DtConfIni, x.HrInicio, x.DtConfFin, x.HrFinal, x.CdUsuarioAuth, x.UsuarioAuth FROM ("
        u"SELECT a.cdLote, l.cdProduto, p.nmProduto, p.nmEndereco, l.nmLote, a.qtEntrada, 0 AS QtDevolvida, "
        u"0 AS QtSegregada, a.cdUsuario, u.nmUsuario, a.DtConfIni, a.HrInicio, a.DtConfFin, a.HrFinal, "
        u"a.CdUsuarioAuth, CASE WHEN a.CdUsuarioAuth = 0 THEN '' ELSE COALESCE(ua.nmUsuario, '') END AS "
        u"UsuarioAuth, 1 AS Tipo FROM tbEntradaLote a LEFT JOIN tbUsuario ua ON ua.cdUsuario = a.CdUsuarioAuth "_s +
        produtoDoLote + u" UNION ALL "_s +
        porMotivo(u"tbEntradaDevolucao"_s, u"SUM(a.qtDevolvida)"_s, u"0"_s, u"2"_s) + u" UNION ALL "_s +
        porMotivo(u"tbEntradaSegregado"_s, u"0"_s, u"SUM(a.qtSegregada)"_s, u"3"_s) +
        u") x ORDER BY x.nmProduto, CASE WHEN x.HrInicio IS NULL THEN 1 ELSE 0 END, x.HrInicio, x.nmLote, "
        u"x.cdUsuario, x.Tipo"_s);

    // Per finished receipt, product, lot and user the stored accepted units with what the
    // invoice declares for the lot's name (NULL when nothing), and the invoice lots nobody
    // counted (no user, 0 accepted).
    const QString filtros =
        entradasDoDetalhe() + u" AND (CAST(:pCdProduto AS BIGINT) = 0 OR l.cdProduto = :pCdProduto)"_s;
    // The same filter text serves both halves, so each must name the receipt e and the source of
    // cdProduto l: tbLote in the first, the invoice lots in the second. NOT EXISTS compares
    // receipt, product and lot name, so a counted lot does not appear again as uncounted. The
    // declared quantity is repeated on each user's row: a lot invoiced with 100 and counted as 60
    // and 40 by two users shows 100 twice, so it must not be summed over users.
    qryEntradaEspelho.setSQL(
        u"SELECT x.CdEntrada, x.CdProduto, p.nmProduto AS NmProduto, p.nmEndereco AS NmEndereco, x.NmLote, "
        u"x.DtFabricacao, x.DtVencimento, x.CdUsuario, x.NmUsuario, x.QtNotaFiscal, x.QtEntrada, "
        u"x.NmUsuarioAuth "
        u"FROM (SELECT a.cdEntrada AS CdEntrada, l.cdProduto AS CdProduto, l.nmLote AS NmLote, "
        u"l.dtFabricacao AS DtFabricacao, l.dtVencimento AS DtVencimento, a.cdUsuario AS CdUsuario, "
        u"COALESCE(u.nmUsuario, '') AS NmUsuario, (SELECT SUM(pl.qtNotaFiscal) FROM tbEntradaProdutoLote pl "
        u"WHERE pl.cdEntrada = a.cdEntrada AND pl.cdProduto = l.cdProduto AND pl.nmLote = l.nmLote) AS "
        u"QtNotaFiscal, a.qtEntrada AS QtEntrada, CASE WHEN a.CdUsuarioAuth = 0 THEN '' ELSE "
        u"COALESCE(ua.nmUsuario, '') END AS NmUsuarioAuth FROM tbEntradaLote a "
        u"JOIN tbEntrada e ON e.cdEntrada = a.cdEntrada JOIN tbLote l ON l.CdLote = a.cdLote "
        u"LEFT JOIN tbUsuario u ON u.cdUsuario = a.cdUsuario "
        u"LEFT JOIN tbUsuario ua ON ua.cdUsuario = a.CdUsuarioAuth WHERE "_s +
        filtros +
        u" UNION ALL SELECT l.cdEntrada, l.cdProduto, l.nmLote, l.dtFabricacao, l.dtVencimento, NULL, '', "
        u"l.qtNotaFiscal, 0, '' FROM tbEntradaProdutoLote l JOIN tbEntrada e ON e.cdEntrada = l.cdEntrada "
        u"WHERE "_s +
        filtros +
        u" AND NOT EXISTS (SELECT 1 FROM tbEntradaLote a JOIN tbLote c ON c.CdLote = a.cdLote "
        u"WHERE a.cdEntrada = l.cdEntrada AND c.cdProduto = l.cdProduto AND c.nmLote = l.nmLote)) x "
        u"JOIN vwProduto p ON p.cdProduto = x.CdProduto "
        u"ORDER BY x.CdEntrada, p.nmProduto, x.CdProduto, x.NmUsuario, x.NmLote, x.CdUsuario"_s);
}

TDataPacket TdmEntradaCheckIn::AcompanhamentoCheckIn(const QString& pInicio, const QString& pFim)
{
    // Finished receipts are chosen by check date, the others by receipt date, both ends included.
    // The line sums are made per receipt before the join, so each receipt keeps one row, with
    // zeros when it has no lines. QtEspera is what now waits of the receipt's lots, whichever
    // receipt brought the units, and is 0 until the receipt is finished.
    qryAcompanhamentoCheckIn.ParamByName(u"pInicio"_s, pInicio);
    qryAcompanhamentoCheckIn.ParamByName(u"pFim"_s, pFim);
    return qryAcompanhamentoCheckIn.Listar();
}

TDataPacket TdmEntradaCheckIn::SetoresCheckIn(const QString& pInicio, const QString& pFim)
{
    limitesDoCheckIn(qrySetoresCheckIn, pInicio, pFim);
    return qrySetoresCheckIn.Listar();
}

TDataPacket TdmEntradaCheckIn::DesempenhoCheckIn(const QList<TSetor>& pSetores, const QString& pInicio,
                                                 const QString& pFim)
{
    // One conditional sum per sector: the codes are bound, the column names quoted as
    // identifiers by the driver. A name the driver cannot quote as one identifier gets a
    // neutral one; every column is given the sector's name once the rows are read (also past
    // the length the server keeps of an identifier).
    const QSqlDriver* driver = QryDesempenhoCheckIn.Conexao().Banco().driver();
    QString colunas;
    for (int i = 0; i < pSetores.size(); ++i) {
        // The quoted name is compared with plain quoting, inner quotes doubled. A driver that
        // takes a point as a separator turns A.B into two identifiers, the texts differ, and the
        // first sector gets the alias Setor1 instead. An empty name is replaced in the same way.
        const QString& nome = pSetores.at(i).Coluna;
        QString identificador = driver->escapeIdentifier(nome, QSqlDriver::FieldName);
        if (nome.isEmpty() || identificador != u'"' + QString(nome).replace(u'"', u"\"\""_s) + u'"')
            identificador =
                driver->escapeIdentifier(u"Setor"_s + QString::number(i + 1), QSqlDriver::FieldName);
        // Each part brings its own leading comma, so with no sectors the statement is still valid
        // and returns the total alone.
        colunas += u", SUM(CASE WHEN x.CdEnderecoSetor = :pSetor"_s + QString::number(i + 1) +
                   u" THEN x.qtEntrada ELSE 0 END) AS "_s + identificador;
    }
    // TotalSKU sums all the user's rows, including those without a sector or of a sector not
    // passed in, so it can exceed the sum of the sector columns.
    QryDesempenhoCheckIn.setSQL(u"SELECT x.CdUsuario, u.nmUsuario AS NmUsuario"_s + colunas +
                                u", SUM(x.qtEntrada) AS TotalSKU FROM (SELECT a.cdUsuario AS CdUsuario, "
                                u"s.CdEnderecoSetor, a.qtEntrada "_s +
                                linhasDoCheckIn() +
                                u") x LEFT JOIN tbUsuario u ON u.cdUsuario = x.CdUsuario "
                                u"GROUP BY x.CdUsuario, u.nmUsuario ORDER BY u.nmUsuario, x.CdUsuario"_s);
    LogDebug(u"Desempenho do CheckIn: "_s + QryDesempenhoCheckIn.SQL());
    // The markers exist only once the new text is set, and are numbered from 1 as in the loop
    // above.
    for (int i = 0; i < pSetores.size(); ++i)
        QryDesempenhoCheckIn.ParamByName(u"pSetor"_s + QString::number(i + 1), pSetores.at(i).Codigo);
    limitesDoCheckIn(QryDesempenhoCheckIn, pInicio, pFim);
    TDataPacket linhas = QryDesempenhoCheckIn.Listar();
    // Fields 0 and 1 are the user's code and name, so the first sector is field 2 and the total
    // follows the last sector. A column added before the sectors would need this offset changed.
    for (int i = 0; i < pSetores.size(); ++i)
        linhas.Field(2 + i).Name = pSetores.at(i).Coluna;
    return linhas;
}

bool TdmEntradaCheckIn::TemControlado(int pCdEntrada, qint64 pCdProduto)
{
    qryTemControlado.ParamByName(u"pCdEntrada"_s, pCdEntrada);
    qryTemControlado.ParamByName(u"pCdProduto"_s, pCdProduto);
    // One matching line is enough. Product 0 asks about the whole receipt; a product that is not
    // on the receipt gives false.
    return qryTemControlado.Valor().toInt() > 0;
}

TDataPacket TdmEntradaCheckIn::EtqControlados(const TFiltroEtiqueta& pFiltro)
{
    // Each filter joins the statement only when given; every value is bound.
    const bool armazenados = !pFiltro.DataInicial.isEmpty();
    const QString dia = qryEtqControlados.Conexao().Dialeto().Data(u"e.dtConferencia"_s);
    // A start date selects the stored counts, its absence the working ones. Units are summed over
    // the users, but PrintEan is part of the grouping: a lot with some counts marked as printed
    // and others not gives two rows.
    QString sql = u"SELECT l.cdProduto AS CdProduto, a.cdEntrada AS CdEntrada, a.cdLote AS CdLote, "
                  u"p.nmProduto AS NmProduto, l.nmLote AS NmLote, l.dtFabricacao, l.dtVencimento, "
                  u"SUM(a.qtEntrada) AS QtEntrada, a.PrintEan FROM "_s +
                  (armazenados ? u"tbEntradaLote"_s : u"tbEntradaConferenciaLote"_s) +
                  u" a JOIN tbEntrada e ON e.cdEntrada = a.cdEntrada "_s + controlados() +
                  u"WHERE e.cdEntradaStatus = :pStatus AND (:pCdEntrada = 0 OR a.cdEntrada = :pCdEntrada)"_s;
    if (pFiltro.Produto != 0)
        sql += u" AND l.cdProduto = :pCdProduto"_s;
    if (armazenados)
        sql += u" AND "_s + dia + u" >= :pDtInicial"_s;
    if (!pFiltro.DataFinal.isEmpty())
        sql += u" AND "_s + dia + u" <= :pDtFinal"_s;
    if (!pFiltro.NotaFiscal.isEmpty())
        sql += u" AND e.nrNotaFiscal = :pNrFiscal"_s;
    sql += u" GROUP BY l.cdProduto, a.cdEntrada, a.cdLote, p.nmProduto, l.nmLote, l.dtFabricacao, "
           u"l.dtVencimento, a.PrintEan ORDER BY p.nmProduto, l.nmLote, a.cdEntrada, a.PrintEan"_s;
    qryEtqControlados.setSQL(sql);
    LogDebug(u"Etiquetas de controlados: "_s + sql);
    // The status must go with the table chosen above: stored counts with finished receipts,
    // working counts with open ones.
    qryEtqControlados.ParamByName(u"pStatus"_s, armazenados ? 2 : 1);
    qryEtqControlados.ParamByName(u"pCdEntrada"_s, pFiltro.Entrada);
    // These tests repeat the ones that built the text, so that each marker present gets its value;
    // a new filter needs both places.
    if (pFiltro.Produto != 0)
        qryEtqControlados.ParamByName(u"pCdProduto"_s, pFiltro.Produto);
    if (armazenados)
        qryEtqControlados.ParamByName(u"pDtInicial"_s, pFiltro.DataInicial);
    if (!pFiltro.DataFinal.isEmpty())
        qryEtqControlados.ParamByName(u"pDtFinal"_s, pFiltro.DataFinal);
    if (!pFiltro.NotaFiscal.isEmpty())
        qryEtqControlados.ParamByName(u"pNrFiscal"_s, pFiltro.NotaFiscal);
    return qryEtqControlados.Listar();
}

TDataPacket TdmEntradaCheckIn::EtqControladosEstoque(qint64 pCdProduto)
{
    // Product 0 lists every controlled product with units in the waiting or production stock.
    qryEtqControladosEstoque.ParamByName(u"pCdProduto"_s, pCdProduto);
    return qryEtqControladosEstoque.Listar();
}

TDataPacket TdmEntradaCheckIn::EntradaDetalhe(const TFiltroDetalhe& pFiltro)
{
    // A finished receipt without product lines still appears, with quantities 0 and no count days,
    // because its lines are joined loosely.
    filtrosDoDetalhe(qryEntradaDetalhe, pFiltro);
    return qryEntradaDetalhe.Listar();
}

TDataPacket TdmEntradaCheckIn::EntradaDetalheLote(int pCdEntrada)
{
    // The receipt marker stands in all three parts of the union and is set once, by name.
    qryEntradaDetalheLote.ParamByName(u"pCdEntrada"_s, pCdEntrada);
    return qryEntradaDetalheLote.Listar();
}

TDataPacket TdmEntradaCheckIn::EntradaEspelho(const TFiltroDetalhe& pFiltro)
{
    filtrosDoDetalhe(qryEntradaEspelho, pFiltro);
    // Set apart from the shared filters because the detail query has no product marker; 0 means
    // any product.
    qryEntradaEspelho.ParamByName(u"pCdProduto"_s, pFiltro.Produto);
    return qryEntradaEspelho.Listar();
}
