// The collection statements of TdmReposicao: the shared proposal of the day, its copy to an
// order, the collector lock and the collectors' lists.
#include "frame/core/uCodigoSql.h"
#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uDmReposicao.h"
#include "stock/uMotivoReserva.h"
#include "stock/uStatusReposicao.h"

using namespace Qt::StringLiterals;

namespace {
// The demand of the day's outbound orders of any type (status 1 to 3) beyond the whole boxes,
// per product, only where it is above 0.
QString demandaColeta()
{
    // The remainder is taken on each order line before the sum, so loose units of several lines
    // may add up to more than a box. With 12 to a box, lines of 30 and 5 give 6 + 5 = 11, and two
    // lines of 8 give 16. A package size of 0 or null falls to the ELSE, and the whole quantity
    // counts.
    const QString demanda = u"SUM(CASE WHEN p.Embalagem > 0 THEN sp.qtSolicitada % p.Embalagem "
                            u"ELSE sp.qtSolicitada END)"_s;
    // The text leaves :pDia and :pDiaSeguinte for the caller to bind; the day runs up to, but not
    // including, the second. The sum is repeated in the HAVING because standard SQL does not
    // accept the Demanda alias there.
    return u"SELECT sp.cdProduto, "_s + demanda +
           u" AS Demanda FROM tbSaida s JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida "
           u"JOIN tbProduto p ON p.cdProduto = sp.cdProduto WHERE s.cdSaidaStatus IN ("_s +
           CodigoSql(StatusSaida::Aberta) + u", "_s + CodigoSql(StatusSaida::Impressa) + u", "_s +
           CodigoSql(StatusSaida::EmSeparacao) +
           u") AND s.dtSaida >= :pDia AND s.dtSaida < :pDiaSeguinte GROUP BY sp.cdProduto HAVING "_s +
           demanda + u" > 0"_s;
}

// Rows of the proposal by the units a lot can give, earliest expiry first (no expiry last),
// then entry date, then address name.
QString ordemDaProposta()
{
    // The CASE terms put nulls last whatever the database's own rule for them is. Address and lot
    // close the list so that rows with equal dates still have one fixed order; without it the
    // running total in GerarProposta could share the units differently from run to run.
    return u"CASE WHEN DtVencimento IS NULL THEN 1 ELSE 0 END, DtVencimento, "
           u"CASE WHEN DtEntrada IS NULL THEN 1 ELSE 0 END, DtEntrada, NmEndereco, CdLote"_s;
}
} // namespace

// Turns the filters into text to append to an existing WHERE: each condition starts with " AND ",
// and no filters give an empty string. Column names and operators cannot be bound as parameters,
// so they must match a fixed list or the call throws; the values go to the end of pValores. The
// caller must therefore place this text after all its own markers, and have their values in the
// list before calling.
QString TdmReposicao::Condicoes(const TFiltrosReposicaoDm& pFiltros, const QStringList& pColunas,
                                QVariantList& pValores)
{
    static const QStringList operadores{u"="_s, u"<>"_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"LIKE"_s};
    QString sql;
    for (const TFiltroReposicaoDm& f : pFiltros) {
        QString coluna;
        // The name written into the SQL is the spelling from pColunas, which may carry what the
        // query needs; the filter's own text only selects it, ignoring case and outer spaces.
        for (const QString& c : pColunas)
            if (c.compare(f.Coluna.trimmed(), Qt::CaseInsensitive) == 0)
                coluna = c;
        if (coluna.isEmpty())
            throw Exception(u"A coluna \""_s + f.Coluna +
                            u"\" não pode ser usada como filtro desta lista."_s);
        // Unlike the column, the operator must match exactly: "like" or "= " is refused.
        if (!operadores.contains(f.Operador))
            throw Exception(u"Operador de filtro inválido: "_s + f.Operador);
        // The number is the position the value is about to take, so markers do not repeat and stay
        // in step with the list. With one value already there, two filters become :pFiltro1 and
        // :pFiltro2.
        const QString marcador = u":pFiltro"_s + QString::number(pValores.size());
        if (f.Operador == u"LIKE"_s) {
            // The text itself anywhere in the column: a "%" or "_" given is a plain character.
            sql += u" AND "_s + ConexaoDosModulos().Dialeto().ComoTexto(coluna) + u' ' +
                   ConexaoDosModulos().Dialeto().LikeSemCaixa() + u' ' + marcador + u" ESCAPE '\\'"_s;
            pValores << QVariant(FiltroContem(f.Valor.toString()));
        } else {
            // The value is bound as it came, without the conversion to text that the LIKE branch
            // makes on both sides.
            sql += u" AND "_s + coluna + u' ' + f.Operador + u' ' + marcador;
            pValores << f.Valor;
        }
    }
    return sql;
}

// Rebuilds the day's shared proposal: what each picking address lacks for the loose demand, and
// which lots supply it. One INSERT works out the quantity per product and lists its candidate
// lots, then one UPDATE shares that quantity among them. A product without a picking address, or
// whose address name falls outside the range in pFaixa (both ends included), gets no rows. The
// waiting area has no address of its own in tbEstoqueEspera, so its rows take pCdEnderecoEspera.
void TdmReposicao::GerarProposta(const TFaixaReposicao& pFaixa, int pCdEnderecoEspera)
{
    // Generations of two workstations run one after the other: the second waits for the first
    // to end, then rebuilds the table whole.
    TChave::Travar(Conexao(), u"TbReposicaoEndColeta"_s);
    // The three texts are set together, so one test stands for all of them. They hold no value of
    // the call, only markers, and serve every later call.
    if (qryLimparProposta.SQL().isEmpty()) {
        qryLimparProposta.setSQL(u"DELETE FROM TbReposicaoEndColeta"_s);
        // Reservations of this stock type are not deducted from the picking stock in the pck step.
        const QString transito = CodigoSql(TipoEstoque::ReposicaoFlowRack);
        // dem is the loose demand, and pck lowers it by the stock at the product's picking
        // address. Reservations for volumes of other days' orders are first taken off that stock;
        // those of the day are left in it, as their units are already in the demand. pal adds up
        // the source stock and qtd keeps the smaller of need and source. With demand 30, picking
        // stock 25 and 10 reserved for other days, the need is 30 - 15 = 15; a source balance of
        // 12 makes Qtd 12.
        qryInserirProposta.setSQL(
            u"WITH dem AS ("_s + demandaColeta() +
            u"), pck AS (SELECT d.cdProduto, d.Demanda - (COALESCE((SELECT SUM(ep.qtLote) FROM "
            u"tbEstoqueProducao ep "
            u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE l.cdProduto = d.cdProduto AND ep.cdEndereco = "
            u"p.cdEndereco), "
            u"0) - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r JOIN tbLote l ON l.CdLote = "
            u"r.cdLote "
            u"JOIN tbSaidaVolume v ON v.cdVolume = r.cdRegistro JOIN tbSaida so ON so.cdSaida = v.cdSaida "
            u"WHERE l.cdProduto = d.cdProduto AND r.cdEndereco = p.cdEndereco AND r.cdReservaMotivo = "_s +
            CodigoSql(MotivoReserva::VolumeSaida) + u" AND r.cdEstoqueTipo <> "_s + transito +
            u" AND (so.dtSaida < :pDia OR so.dtSaida >= :pDiaSeguinte)), 0)) AS QtRepo FROM dem d "
            u"JOIN tbProduto p ON p.cdProduto = d.cdProduto JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
            u"WHERE e.NmEndereco >= :pEndInicial AND e.NmEndereco <= :pEndFinal), "
            u"nec AS (SELECT cdProduto, QtRepo FROM pck WHERE QtRepo > 0), "
            u"res AS (SELECT r.cdEndereco, r.cdLote, SUM(r.qtReservada) AS qt FROM tbEstoqueReserva r "
            u"JOIN tbLote l ON l.CdLote = r.cdLote WHERE l.cdProduto IN (SELECT cdProduto FROM nec) "
            u"GROUP BY r.cdEndereco, r.cdLote), "
            u"pal AS (SELECT l.cdProduto, SUM(ep.qtLote - COALESCE(res.qt, 0)) AS Saldo FROM "
            u"tbEstoqueProducao ep "
            u"JOIN tbLote l ON l.CdLote = ep.cdLote JOIN TbEndereco ea ON ea.CdEndereco = ep.cdEndereco "
            u"LEFT JOIN res ON res.cdEndereco = ep.cdEndereco AND res.cdLote = ep.cdLote "
            u"WHERE ea.CdEnderecoTipo = 2 AND l.cdProduto IN (SELECT cdProduto FROM nec) GROUP BY "
            u"l.cdProduto "
            u"UNION ALL SELECT l.cdProduto, SUM(ee.qtLote) FROM tbEstoqueEspera ee JOIN tbLote l ON l.CdLote "
            u"= "
            u"ee.cdLote WHERE CAST(:pEspera AS INTEGER) = 1 AND l.cdProduto IN (SELECT cdProduto FROM nec) "
            u"GROUP BY l.cdProduto), "
            u"qtd AS (SELECT n.cdProduto, CASE WHEN n.QtRepo < t.Saldo THEN n.QtRepo ELSE t.Saldo END AS Qtd "
            u"FROM nec n JOIN (SELECT cdProduto, SUM(Saldo) AS Saldo FROM pal GROUP BY cdProduto) t "
            u"ON t.cdProduto = n.cdProduto) "
            u"INSERT INTO TbReposicaoEndColeta (CdProduto, QtSolicitada, CdEndereco, NmEndereco, CdLote, "
            u"QtLote, "
            u"DtVencimento, DtEntrada, QtRepo, StatusColeta) "
            u"SELECT q.cdProduto, q.Qtd, ep.cdEndereco, ea.NmEndereco, ep.cdLote, ep.qtLote, l.dtVencimento, "
            u"ep.dtEntrada, 0, 0 FROM qtd q JOIN tbLote l ON l.cdProduto = q.cdProduto "
            u"JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote JOIN TbEndereco ea ON ea.CdEndereco = "
            u"ep.cdEndereco "
            u"WHERE q.Qtd > 0 AND ea.CdEnderecoTipo = 2 "
            u"UNION ALL SELECT q.cdProduto, q.Qtd, CAST(:pCdEspera AS INTEGER), CAST(:pNmEspera AS "
            u"VARCHAR(20)), "
            u"ee.cdLote, ee.qtLote, l.dtVencimento, ee.dtEntrada, 0, 0 FROM qtd q "
            u"JOIN tbLote l ON l.cdProduto = q.cdProduto JOIN tbEstoqueEspera ee ON ee.cdLote = l.CdLote "
            u"WHERE q.Qtd > 0 AND CAST(:pEspera AS INTEGER) = 1"_s);
        // Set-wise: each row takes what its product still needs after the rows before it.
        const QString lote = u"CASE WHEN QtLote > 0 THEN QtLote ELSE 0 END"_s;
        // Antes is the total of the product's earlier rows, so what is still needed is
        // QtSolicitada - Antes. With 12 needed and lots of 5, 10 and 8, Antes is 0, 5 and 15, and
        // the rows take 5, 7 and 0. A negative lot counts as 0; otherwise it would lower Antes and
        // let later rows take too much. Product, address and lot together tie each result back to
        // its row.
        qryAlocarProposta.setSQL(
            u"UPDATE TbReposicaoEndColeta SET QtRepo = a.QtRepo FROM (SELECT CdProduto, CdEndereco, CdLote, "
            u"CASE WHEN QtSolicitada - Antes <= 0 THEN 0 WHEN "_s +
            lote + u" < QtSolicitada - Antes THEN "_s + lote +
            u" ELSE QtSolicitada - Antes END AS QtRepo FROM (SELECT CdProduto, CdEndereco, CdLote, QtLote, "
            u"QtSolicitada, COALESCE(SUM("_s +
            lote + u") OVER (PARTITION BY CdProduto ORDER BY "_s + ordemDaProposta() +
            u" ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS Antes FROM TbReposicaoEndColeta) x) "
            u"a "
            u"WHERE a.CdProduto = TbReposicaoEndColeta.CdProduto AND a.CdEndereco = "
            u"TbReposicaoEndColeta.CdEndereco "
            u"AND a.CdLote = TbReposicaoEndColeta.CdLote"_s);
    }
    // The order matters: the allocation reads the quantities just inserted, and the insert needs
    // an empty table. The rebuild also discards the marks left by CopiarProposta, since new rows
    // start with StatusColeta 0.
    qryLimparProposta.Executar();
    qryInserirProposta.ClearParams();
    qryInserirProposta.ParamByName(u"pDia"_s, pFaixa.Dia);
    qryInserirProposta.ParamByName(u"pDiaSeguinte"_s, pFaixa.Dia.addDays(1));
    qryInserirProposta.ParamByName(u"pEndInicial"_s, pFaixa.EnderecoInicial);
    qryInserirProposta.ParamByName(u"pEndFinal"_s, pFaixa.EnderecoFinal);
    // With 0, both waiting area parts return no rows: the one that adds to the balance and the one
    // that lists the lots. The two must agree, or the quantity would count units that no row can
    // supply.
    qryInserirProposta.ParamByName(u"pEspera"_s, pFaixa.BuscarAreaEspera ? 1 : 0);
    qryInserirProposta.ParamByName(u"pCdEspera"_s, pCdEnderecoEspera);
    qryInserirProposta.ParamByName(u"pNmEspera"_s, QString::fromUtf16(EstoqueTipo::EnderecoEspera));
    qryInserirProposta.Executar();
    qryAlocarProposta.Executar();
}

// Adds up the proposal per address name; rows that got nothing in the allocation are left out.
// Rows already copied to an order still count, since StatusColeta is not tested. The mask is not a
// filter: it only comes back as a column on each row.
TDataPacket TdmReposicao::EnderecoColeta(const QString& pMascaraPallet, const TFiltrosReposicaoDm& pFiltros,
                                         const QStringList& pColunas)
{
    // The mask's marker is the first in the text, so its value opens the list and the filters are
    // numbered from 1.
    QVariantList valores{pMascaraPallet};
    const QString sql =
        u"SELECT NmEndereco, SUM(QtRepo) AS QtColeta, CAST(:pMascaraPallet AS VARCHAR(50)) AS "
        u"MascaraPallet FROM TbReposicaoEndColeta WHERE QtRepo <> 0"_s +
        Condicoes(pFiltros, pColunas, valores) + u" GROUP BY NmEndereco ORDER BY NmEndereco"_s;
    // The text depends on the columns and operators of the filters, not on their values, so it is
    // set again only when those change.
    if (qryEnderecoColeta.SQL() != sql)
        qryEnderecoColeta.setSQL(sql);
    return qryEnderecoColeta.Listar(valores);
}

// Moves the proposal rows that match the filters into the order and marks them as taken, so a
// second order made from the same proposal does not receive them again. QtAtendida starts at 0.
// Returns the result of the insert, not that of the mark.
int TdmReposicao::CopiarProposta(int pCdReposicao, const TFiltrosReposicaoDm& pFiltros,
                                 const QStringList& pColunas)
{
    // The same key as in GerarProposta, so the proposal is not rebuilt between the copy and the
    // mark.
    TChave::Travar(Conexao(), u"TbReposicaoEndColeta"_s);
    QVariantList copia{pCdReposicao};
    const QString copiar =
        u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
        u"QtAtendida) "
        u"SELECT CAST(:pCdReposicao AS INTEGER), CdEndereco, CdProduto, CdLote, QtLote, QtRepo, 0 "
        u"FROM TbReposicaoEndColeta WHERE QtRepo > 0 AND StatusColeta = 0"_s +
        Condicoes(pFiltros, pColunas, copia);
    // The mark needs a list of its own: it has no order code, so its filters are numbered from 0
    // while those of the copy start at 1. The conditions are otherwise the same, so both
    // statements reach the same rows.
    QVariantList marca;
    const QString marcar =
        u"UPDATE TbReposicaoEndColeta SET StatusColeta = 1 WHERE QtRepo > 0 AND StatusColeta = 0"_s +
        Condicoes(pFiltros, pColunas, marca);
    if (qryCopiarProposta.SQL() != copiar)
        qryCopiarProposta.setSQL(copiar);
    if (qryMarcarProposta.SQL() != marcar)
        qryMarcarProposta.setSQL(marcar);
    // The copy must come first. It takes only rows with StatusColeta 0, and after the mark it
    // would find none.
    const int copiadas = qryCopiarProposta.Executar(copia);
    qryMarcarProposta.Executar(marca);
    return copiadas;
}

// Records on the order who is collecting it, and at which product and address. The update tests
// only the order code and replaces whatever user was stored, so a caller that cares about the
// current holder has to check before calling.
void TdmReposicao::Bloquear(int pCdReposicao, int pCdUsuario, qint64 pCdProduto, int pCdEndereco,
                            bool pParcial)
{
    // The partial form only sets the user to 0; the product and address last recorded stay on the
    // order.
    if (pParcial) {
        qryBloquear.setSQL(u"UPDATE tbReposicao SET CdUsuario = 0 WHERE cdReposicao = :pCdReposicao"_s);
        qryBloquear.Executar({pCdReposicao});
        return;
    }
    // One query object serves both forms, so its text is set on each call and the values follow
    // the marker order, with the order code last.
    qryBloquear.setSQL(u"UPDATE tbReposicao SET CdUsuario = :pCdUsuario, CdProduto = :pCdProduto, "
                       u"CdEndereco = :pCdEndereco WHERE cdReposicao = :pCdReposicao"_s);
    qryBloquear.Executar({pCdUsuario, pCdProduto, pCdEndereco, pCdReposicao});
}

// Status 0 lists the waiting and in-progress orders together; another value lists that status
// alone. Picking and Pallet each describe just the first address by name: an order for several
// sectors shows one of them, with 'PICKING A' cut to 'A'. Both are null when the order has no such
// address.
TDataPacket TdmReposicao::ListarReposicao(int pStatus)
{
    if (qryListarReposicao.SQL().isEmpty())
        qryListarReposicao.setSQL(
            u"SELECT r.cdReposicao, (SELECT REPLACE(s.NmEnderecoSetor, 'PICKING ', '') FROM "
            u"tbReposicaoProduto rp "
            u"JOIN tbProduto p ON p.cdProduto = rp.cdProduto JOIN TbEndereco e ON e.CdEndereco = "
            u"p.cdEndereco "
            u"JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor WHERE rp.cdReposicao = "
            u"r.cdReposicao "
            u"ORDER BY e.NmEndereco LIMIT 1) AS Picking, (SELECT e.NmEndereco FROM TbReposicaoColeta c "
            u"JOIN TbEndereco e ON e.CdEndereco = c.CdEndereco WHERE c.cdReposicao = r.cdReposicao "
            u"ORDER BY e.NmEndereco LIMIT 1) AS Pallet, st.nmReposicaoStatus, r.TipoColeta FROM tbReposicao "
            u"r "
            u"JOIN tbReposicaoStatus st ON st.cdReposicaoStatus = r.cdReposicaoStatus "
            u"WHERE (CAST(:pTodos AS INTEGER) = 0 AND r.cdReposicaoStatus IN ("_s +
            CodigoSql(StatusReposicao::Aguardando) + u", "_s + CodigoSql(StatusReposicao::EmAndamento) +
            u")) OR r.cdReposicaoStatus = :pStatus ORDER BY r.cdReposicao DESC"_s);
    // The status is bound twice, first as the switch for the open orders and then as the value
    // compared.
    return qryListarReposicao.Listar({pStatus, pStatus});
}

// Joins the order's collection rows, one per lot and address, to its product row and groups them
// by product. The join repeats the requested quantity on each lot, hence MAX: 10 units collected
// from three lots stay 10, where SUM would give 30. The attended quantity belongs to the lot row
// and is summed. Without a product row the requested quantity is 0.
TDataPacket TdmReposicao::ItensColeta(int pCdReposicao)
{
    if (qryItensColeta.SQL().isEmpty())
        qryItensColeta.setSQL(
            u"SELECT p.cdProduto, p.nmProduto, e.NmEndereco AS EnderecoDestino, p.Embalagem, "
            u"COALESCE(MAX(rp.qtSolicitada), 0) AS QtSolicitada, SUM(c.QtAtendida) AS QtAtendida "
            u"FROM TbReposicaoColeta c JOIN tbProduto p ON p.cdProduto = c.CdProduto "
            u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco LEFT JOIN tbReposicaoProduto rp "
            u"ON rp.cdReposicao = c.cdReposicao AND rp.cdProduto = c.CdProduto WHERE c.cdReposicao = "
            u":pCdReposicao "
            u"GROUP BY p.cdProduto, p.nmProduto, e.NmEndereco, p.Embalagem ORDER BY p.nmProduto, p.cdProduto"_s);
    return qryItensColeta.Listar({pCdReposicao});
}

// Returns nothing for an order whose TipoColeta is 0. QtSolicitada here is the part assigned to
// the lot, not the product's total, and EstLote is the lot's stock as it was copied with the
// proposal, not the present one.
TDataPacket TdmReposicao::RelatorioColeta(int pCdReposicao)
{
    if (qryRelatorioColeta.SQL().isEmpty())
        qryRelatorioColeta.setSQL(
            u"SELECT c.cdReposicao AS CdReposicao, ea.NmEndereco AS EndPallet, c.CdProduto AS Cdproduto, "
            u"p.nmProduto AS NmProduto, ep.NmEndereco AS EndPicking, l.nmLote AS NmLote, l.dtVencimento, "
            u"c.QtLote AS EstLote, c.QtRepo AS QtSolicitada FROM TbReposicaoColeta c "
            u"JOIN tbReposicao r ON r.cdReposicao = c.cdReposicao JOIN TbEndereco ea ON ea.CdEndereco = "
            u"c.CdEndereco "
            u"JOIN tbProduto p ON p.cdProduto = c.CdProduto LEFT JOIN TbEndereco ep ON ep.CdEndereco = "
            u"p.cdEndereco "
            u"JOIN tbLote l ON l.CdLote = c.CdLote WHERE c.cdReposicao = :pCdReposicao AND r.TipoColeta <> 0 "
            u"ORDER BY ea.NmEndereco, p.nmProduto, l.nmLote"_s);
    return qryRelatorioColeta.Listar({pCdReposicao});
}

// Lists the collection rows of the orders in the period, with the product totals beside the
// quantities of each lot. A 0 in the order, status, product, user or pTipoColeta argument turns
// that filter off; the period always applies and excludes pFim. A lot not yet recorded in
// tbReposicaoLote appears with no user, and drops out once a user is given. The address join is an
// inner one, so the waiting area's code needs its own row in TbEndereco.
TDataPacket TdmReposicao::Analise(int pCdReposicao, int pStatus, qint64 pCdProduto, const QDateTime& pInicio,
                                  const QDateTime& pFim, int pTipoColeta, int pCdUsuario,
                                  int pCdEnderecoEspera)
{
    if (qryAnalise.SQL().isEmpty())
        qryAnalise.setSQL(
            u"SELECT c.cdReposicao AS CdReposicao, r.dtReposicao AS DtReposicao, c.CdProduto, p.nmProduto AS "
            u"NmProduto, ep.NmEndereco AS NmPicking, rp.qtSolicitada AS QtSolicitada, rp.qtAtendida AS "
            u"QtRepo, "
            u"CASE WHEN c.CdEndereco = :pCdEspera THEN CAST(:pTextoEspera AS VARCHAR(50)) ELSE ea.NmEndereco "
            u"END "
            u"AS NmPallet, l.nmLote AS NmLote, l.dtVencimento AS DtVencimento, c.QtRepo AS QtLoteSoli, "
            u"c.QtAtendida AS QtLoteRepo, st.nmReposicaoStatus AS Status, rl.cdUsuario AS CdUsuario, "
            u"u.nmUsuario AS NmUsuario FROM TbReposicaoColeta c JOIN tbReposicao r ON r.cdReposicao = "
            u"c.cdReposicao "
            u"JOIN tbReposicaoStatus st ON st.cdReposicaoStatus = r.cdReposicaoStatus "
            u"JOIN TbEndereco ea ON ea.CdEndereco = c.CdEndereco JOIN tbProduto p ON p.cdProduto = "
            u"c.CdProduto "
            u"LEFT JOIN TbEndereco ep ON ep.CdEndereco = p.cdEndereco JOIN tbLote l ON l.CdLote = c.CdLote "
            u"LEFT JOIN tbReposicaoProduto rp ON rp.cdReposicao = c.cdReposicao AND rp.cdProduto = "
            u"c.CdProduto "
            u"LEFT JOIN tbReposicaoLote rl ON rl.cdReposicao = c.cdReposicao AND rl.cdLote = c.CdLote "
            u"AND COALESCE(rl.cdEnderecoOrigem, :pCdEsperaLote) = c.CdEndereco "
            u"LEFT JOIN tbUsuario u ON u.cdUsuario = rl.cdUsuario "
            u"WHERE (CAST(:pTodasOrdens AS INTEGER) = 0 OR c.cdReposicao = :pCdReposicao) "
            u"AND r.dtReposicao >= :pInicio AND r.dtReposicao < :pFim "
            u"AND (CAST(:pTodosStatus AS INTEGER) = 0 OR r.cdReposicaoStatus = :pStatus) "
            u"AND (CAST(:pTodosProdutos AS BIGINT) = 0 OR c.CdProduto = :pCdProduto) "
            u"AND (CAST(:pTodosUsuarios AS INTEGER) = 0 OR rl.cdUsuario = :pCdUsuario) "
            u"AND (CAST(:pTipoColeta AS INTEGER) = 0 "
            u"OR (CAST(:pParcial AS INTEGER) = 1 AND rp.qtSolicitada > rp.qtAtendida) "
            u"OR (CAST(:pTotal AS INTEGER) = 2 AND rp.qtSolicitada <= rp.qtAtendida) "
            u"OR (CAST(:pNenhum AS INTEGER) = 3 AND rp.qtAtendida = 0)) "
            u"ORDER BY p.nmProduto, c.CdProduto, ea.NmEndereco, l.nmLote"_s);
    TQuery& q = qryAnalise;
    q.ClearParams();
    q.ParamByName(u"pCdEspera"_s, pCdEnderecoEspera);
    q.ParamByName(u"pTextoEspera"_s, QString::fromUtf16(EstoqueTipo::TextoEspera));
    // tbReposicaoLote may hold a null origin, which is read as the waiting area; putting its code
    // in place of the null lets the row meet the collection row.
    q.ParamByName(u"pCdEsperaLote"_s, pCdEnderecoEspera);
    // Each argument is bound once as the switch, tested against 0, and once as the value compared.
    // Binding by name keeps these pairs independent of their place in the text.
    q.ParamByName(u"pTodasOrdens"_s, pCdReposicao);
    q.ParamByName(u"pCdReposicao"_s, pCdReposicao);
    q.ParamByName(u"pInicio"_s, pInicio);
    q.ParamByName(u"pFim"_s, pFim);
    q.ParamByName(u"pTodosStatus"_s, pStatus);
    q.ParamByName(u"pStatus"_s, pStatus);
    q.ParamByName(u"pTodosProdutos"_s, pCdProduto);
    q.ParamByName(u"pCdProduto"_s, pCdProduto);
    q.ParamByName(u"pTodosUsuarios"_s, pCdUsuario);
    q.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    // Chooses by the product's quantities, not by the order's TipoColeta column: 1 is requested
    // above attended, 2 is attended in full or more, 3 is nothing attended. The cases overlap: 10
    // requested and 0 attended is found by both 1 and 3. Another non-zero value matches no row.
    q.ParamByName(u"pTipoColeta"_s, pTipoColeta);
    q.ParamByName(u"pParcial"_s, pTipoColeta);
    q.ParamByName(u"pTotal"_s, pTipoColeta);
    q.ParamByName(u"pNenhum"_s, pTipoColeta);
    return q.Listar();
}

// Lists the reservations made for transfer to picking; one without an address comes from the
// waiting area and shows its text instead. The inner SELECT is wrapped as x so that the filters
// can use the output names, such as NmPallet, which a WHERE at the same level could not see. The 1
// = 1 gives the filters' leading AND something to follow.
TDataPacket TdmReposicao::TransferenciasPicking(const TFiltrosReposicaoDm& pFiltros,
                                                const QStringList& pColunas)
{
    QVariantList valores{QString::fromUtf16(EstoqueTipo::TextoEspera)};
    const QString sql =
        u"SELECT x.* FROM (SELECT l.cdProduto AS Cdproduto, p.nmProduto AS NmProduto, l.nmLote AS NmLote, "
        u"l.dtVencimento AS DtVencimento, CASE WHEN r.cdEndereco IS NULL THEN CAST(:pTextoEspera AS "
        u"VARCHAR(50)) "
        u"ELSE ea.NmEndereco END AS NmPallet, r.qtReservada AS QtReservada, s.NmEnderecoSetor AS "
        u"nmEnderecoSetor, ep.NmEndereco AS NmPicking FROM tbEstoqueReserva r JOIN tbLote l ON l.CdLote = "
        u"r.cdLote "
        u"JOIN tbProduto p ON p.cdProduto = l.cdProduto LEFT JOIN TbEndereco ea ON ea.CdEndereco = "
        u"r.cdEndereco "
        u"LEFT JOIN TbEndereco ep ON ep.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = ep.CdEnderecoSetor WHERE r.cdReservaMotivo = "_s +
        CodigoSql(MotivoReserva::TransferenciaPicking) + u") x WHERE 1 = 1"_s +
        Condicoes(pFiltros, pColunas, valores) +
        u" ORDER BY x.nmEnderecoSetor, x.NmProduto, x.DtVencimento"_s;
    if (qryTransferencias.SQL() != sql)
        qryTransferencias.setSQL(sql);
    return qryTransferencias.Listar(valores);
}

// Reads the moves to picking from the movement log, where the order is found by its negated code
// in flgIntegracao: order 120 is searched as -120. A 0 for order, user or product means no
// restriction. The period excludes pFim.
TDataPacket TdmReposicao::MovimentacoesPicking(const QDateTime& pInicio, const QDateTime& pFim,
                                               int pCdReposicao, int pCdUsuario, qint64 pCdProduto,
                                               const TFiltrosReposicaoDm& pFiltros,
                                               const QStringList& pColunas)
{
    // The period bounds the log by its date index before the text of Origem is looked at.
    QVariantList valores{pInicio,      pFim,          u"%Reposição: Movimentação para Picking%"_s,
                         pCdReposicao, -pCdReposicao, pCdUsuario,
                         pCdUsuario,   pCdProduto,    pCdProduto};
    // The nine values above follow the marker order of this text, so the first filter becomes
    // :pFiltro9; a new marker here needs its value at the same place in the list.
    const QString sql =
        u"SELECT x.* FROM (SELECT l.cdProduto, p.nmProduto, ed.NmEndereco AS NmPicking, l.nmLote, "
        u"l.dtVencimento, eo.NmEndereco AS NmPallet, 0 AS CdRegistro, m.qtMovimentada AS QtReservada, "
        u"s.NmEnderecoSetor AS nmEnderecoSetor, m.DataHora AS DtInicio, m.cdUsuario AS Cdusuario, "
        u"u.nmUsuario, "
        u"m.flgIntegracao FROM tbMovimentacao m JOIN tbLote l ON l.CdLote = m.cdLote "
        u"JOIN tbProduto p ON p.cdProduto = l.cdProduto LEFT JOIN TbEndereco eo ON eo.CdEndereco = "
        u"m.cdEnderecoOrigem "
        u"LEFT JOIN TbEndereco ed ON ed.CdEndereco = m.cdEnderecoDestino "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = ed.CdEnderecoSetor "
        u"LEFT JOIN tbUsuario u ON u.cdUsuario = m.cdUsuario "
        u"WHERE m.DataHora >= :pInicio AND m.DataHora < :pFim AND m.Origem LIKE :pOrigem "
        u"AND (CAST(:pTodasOrdens AS INTEGER) = 0 OR m.flgIntegracao = :pFlgIntegracao) "
        u"AND (CAST(:pTodosUsuarios AS INTEGER) = 0 OR m.cdUsuario = :pCdUsuario) "
        u"AND (CAST(:pTodosProdutos AS BIGINT) = 0 OR l.cdProduto = :pCdProduto)) x WHERE 1 = 1"_s +
        Condicoes(pFiltros, pColunas, valores) +
        u" ORDER BY x.nmEnderecoSetor, x.cdProduto, x.dtVencimento"_s;
    if (qryMovimentacoes.SQL() != sql)
        qryMovimentacoes.setSQL(sql);
    return qryMovimentacoes.Listar(valores);
}

// Lists the order's lots with what is free at their origin now, not the stock copied with the
// proposal. Pallet lots come from tbEstoqueProducao and lose the reservations at that address: 20
// in stock with 5 and 3 reserved leave 12. Waiting area lots come from tbEstoqueEspera and lose
// the reservations that have no address. A lot no longer present at its origin is not listed.
TDataPacket TdmReposicao::LotesColeta(int pCdReposicao, int pCdEnderecoEspera)
{
    if (qryLotesColeta.SQL().isEmpty()) {
        // Both halves of the UNION start with these columns, so they keep the same number and
        // order; the column names come from the first half.
        const QString colunas =
            u"SELECT c.CdProduto, p.nmProduto AS NmProduto, p.cdEndereco AS CdEndDestino, "
            u"ed.NmEndereco AS EnderecoDestino, p.Embalagem, c.QtRepo AS qtSolicitada, c.CdLote, "
            u"l.nmLote, l.dtVencimento, "_s;
        const QString juncoes =
            u" FROM TbReposicaoColeta c JOIN tbProduto p ON p.cdProduto = c.CdProduto "
            u"JOIN tbLote l ON l.CdLote = c.CdLote LEFT JOIN TbEndereco ed ON ed.CdEndereco = "
            u"p.cdEndereco "
            u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = ed.CdEnderecoSetor "_s;
        qryLotesColeta.setSQL(
            u"SELECT x.* FROM ("_s + colunas +
            u"ep.qtLote - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r WHERE r.cdEndereco = "
            u"c.CdEndereco AND r.cdLote = c.CdLote), 0) AS QtLote, ep.dtEntrada, c.CdEndereco AS "
            u"CdEndOrigem, "
            u"eo.NmEndereco AS EnderecoOrigem, 1 AS Ordem, s.ExigirLote"_s +
            juncoes +
            u"JOIN tbEstoqueProducao ep ON ep.cdEndereco = c.CdEndereco AND ep.cdLote = c.CdLote "
            u"JOIN TbEndereco eo ON eo.CdEndereco = c.CdEndereco WHERE c.cdReposicao = :pCdReposicao "
            u"AND eo.CdEnderecoTipo = 2 UNION ALL "_s +
            colunas +
            u"ee.qtLote - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r WHERE r.cdEndereco IS "
            u"NULL "
            u"AND r.cdLote = c.CdLote), 0), ee.dtEntrada, c.CdEndereco, (SELECT t.nmEstoqueTipo FROM "
            u"tbEstoqueTipo t WHERE t.cdEstoqueTipo = "_s +
            CodigoSql(TipoEstoque::Espera) + u"), 2, s.ExigirLote"_s + juncoes +
            u"JOIN tbEstoqueEspera ee ON ee.cdLote = c.CdLote WHERE c.cdReposicao = :pCdReposicaoEspera "
            u"AND c.CdEndereco = :pCdEspera AND ee.qtLote > 0) x ORDER BY x.EnderecoOrigem, x.dtVencimento, "
            u"x.dtEntrada"_s);
    }
    // The order code is given once for each half, then the waiting area's address code for the
    // second.
    return qryLotesColeta.Listar({pCdReposicao, pCdReposicao, pCdEnderecoEspera});
}

// Lists all the lots in stock of the order's products, whether or not the order has collection
// rows for them. Quantities are the full stock, with no reservation taken off, unlike LotesColeta.
// The requested quantity is the product's and repeats on each of its lots, so it must not be
// summed over the rows.
TDataPacket TdmReposicao::LotesPallet(int pCdReposicao, const QString& pMascaraPallet,
                                      const QString& pMascaraPicking, bool pAreaEspera)
{
    if (qryLotesPallet.SQL().isEmpty()) {
        const QString colunas =
            u"SELECT r.cdReposicao, r.dtReposicao, rp.cdProduto, p.nmProduto, ed.NmEndereco AS "
            u"EnderecoDestino, p.Embalagem, rp.qtSolicitada, l.nmLote, l.dtVencimento, "_s;
        const QString mascaras = u"CAST(:pMascaraPallet AS VARCHAR(50)) AS MascaraPallet, "
                                 u"CAST(:pMascaraPicking AS VARCHAR(50)) AS MascaraPicking, "_s;
        const QString juncoes =
            u" FROM tbReposicaoProduto rp JOIN tbReposicao r ON r.cdReposicao = rp.cdReposicao "
            u"JOIN tbProduto p ON p.cdProduto = rp.cdProduto LEFT JOIN TbEndereco ed ON "
            u"ed.CdEndereco = p.cdEndereco JOIN tbLote l ON l.cdProduto = rp.cdProduto "_s;
        qryLotesPallet.setSQL(
            u"SELECT x.* FROM ("_s + colunas +
            u"ep.qtLote, ep.dtEntrada, eo.NmEndereco AS EnderecoOrigem, "_s + mascaras + u"1 AS Ordem"_s +
            juncoes +
            u"JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote JOIN TbEndereco eo ON eo.CdEndereco = "
            u"ep.cdEndereco "
            u"WHERE rp.cdReposicao = :pCdReposicao AND eo.CdEnderecoTipo = 2 UNION ALL "_s +
            colunas +
            u"ee.qtLote, ee.dtEntrada, (SELECT t.nmEstoqueTipo FROM tbEstoqueTipo t WHERE t.cdEstoqueTipo = "_s +
            CodigoSql(TipoEstoque::Espera) + u"), "_s +
            u"CAST(:pMascaraPalletEspera AS VARCHAR(50)), CAST(:pMascaraPickingEspera AS VARCHAR(50)), 2"_s +
            juncoes +
            u"JOIN tbEstoqueEspera ee ON ee.cdLote = l.CdLote WHERE rp.cdReposicao = :pCdReposicaoEspera "
            u"AND CAST(:pAreaEspera AS INTEGER) = 1) x ORDER BY x.cdProduto, x.dtVencimento, x.dtEntrada, "
            u"x.EnderecoOrigem"_s);
    }
    // The masks and the order code appear in both halves under different marker names, so each is
    // given twice; the last value switches the waiting area half on or off.
    return qryLotesPallet.Listar({pMascaraPallet, pMascaraPicking, pCdReposicao, pMascaraPallet,
                                  pMascaraPicking, pCdReposicao, pAreaEspera ? 1 : 0});
}

// Shows the reservations of one stock type, either row by row with their origin or added up per
// lot. A lot with 4 units reserved from one pallet and 6 from another gives two rows, or a single
// one with Saldo 10 and no origin. Only the summed form leaves out reservations that are not above
// 0.
TDataPacket TdmReposicao::EmTransito(bool pSomados)
{
    const QString destino = u"SELECT l.cdProduto AS CdProduto, p.nmProduto AS NmProduto, p.cdEndereco AS "
                            u"CdEnderecoDestino, ed.NmEndereco AS NmEnderecoDestino, p.Embalagem, "_s;
    const QString lote = u"r.cdLote AS CdLote, l.nmLote AS NmLote, l.dtVencimento AS DtVencimento, "_s;
    const QString juncoes = u" FROM tbEstoqueReserva r JOIN tbLote l ON l.CdLote = r.cdLote "
                            u"JOIN tbProduto p ON p.cdProduto = l.cdProduto LEFT JOIN TbEndereco ed ON "
                            u"ed.CdEndereco = p.cdEndereco "
                            u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = ed.CdEnderecoSetor "_s;
    const QString transito = u"WHERE r.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::ReposicaoFlowRack);
    if (pSomados) {
        // Each form has its own query object, so alternating between them does not replace the
        // text of the other.
        if (qryEmTransitoSomado.SQL().isEmpty())
            qryEmTransitoSomado.setSQL(
                destino + lote + u"SUM(r.qtReservada) AS Saldo, s.ExigirLote"_s + juncoes + transito +
                u" AND r.qtReservada > 0 GROUP BY l.cdProduto, p.nmProduto, p.cdEndereco, ed.NmEndereco, "
                u"p.Embalagem, r.cdLote, l.nmLote, l.dtVencimento, s.ExigirLote "
                u"ORDER BY p.nmProduto, l.dtVencimento, l.nmLote"_s);
        return qryEmTransitoSomado.Listar();
    }
    if (qryEmTransito.SQL().isEmpty())
        qryEmTransito.setSQL(
            destino +
            u"r.cdEndereco AS CdEnderecoOrigem, CASE WHEN r.cdEndereco IS NULL THEN "
            u"CAST(:pTextoEspera AS VARCHAR(50)) ELSE eo.NmEndereco END AS NmEnderecoOrigem, "_s +
            lote + u"r.qtReservada AS Saldo, s.ExigirLote"_s + juncoes +
            u"LEFT JOIN TbEndereco eo ON eo.CdEndereco = r.cdEndereco "_s + transito +
            u" ORDER BY p.nmProduto, l.dtVencimento, l.nmLote, eo.NmEndereco, r.cdReserva"_s);
    // The only marker is the text shown as origin when the reservation has no address.
    return qryEmTransito.Listar({QString::fromUtf16(EstoqueTipo::TextoEspera)});
}
