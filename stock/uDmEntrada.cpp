/*
 * Reads receipts and their counts through queries on the main connection. The helpers at the top
 * build SQL text; the constructor sets the fixed statements once, while the two searches assemble
 * theirs at each call from the filters given. Counts stand in two sets of tables, stored and
 * working, and the lot, reason and user lists add both up. Those lists repeat markers and so set
 * values by name; the searches pass values by position, so their order must follow the markers.
 */
#include "stock/uDmEntrada.h"

#include "frame/uDmPrincipal.h"
#include "stock/uSqlEntrada.h"

using namespace Qt::StringLiterals;

TdmEntrada* dmEntrada = nullptr;

namespace {
// Asked of the principal module at each use, so that module must exist before the constructor's
// initializers build their texts.
const TDialetoSql& dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// A count moment of a date column and a time column as "yyyy-mm-dd hh:mm:ss" text (midnight
// when the time is missing), so that MIN and MAX order them alike on every backend.
QString momento(const QString& data, const QString& hora)
{
    // The hour is cut to 8 characters, so 08:15:30.250 becomes 08:15:30 and all moments have one
    // length. A missing date makes the whole text NULL; the callers leave such rows out with IS
    // NOT NULL.
    const TDialetoSql& d = dialeto();
    return d.DataComoTexto(data) + u" || ' ' || COALESCE(SUBSTR("_s + d.ComoTexto(hora) +
           u", 1, 8), '00:00:00')"_s;
}

// The filters the full search and the collectors' search share: code, invoice number and
// date, supplier code and name, type.
void filtrosComuns(QString& pSql, QVariantList& pValores, const TdmEntrada::TFiltroPesquisa& f)
{
    // Needs the receipt as e and the supplier as f, in a statement that already stands in its
    // WHERE, because conditions are joined with AND. Text and value are added together: one
    // without the other would shift the later values to wrong markers.
    const TDialetoSql& d = dialeto();
    sqlentrada::FiltrarCodigo(pSql, pValores, u"e.cdEntrada"_s, f.Codigo, u"pCdEntrada"_s);
    // The added wildcard opens the pattern on the left only: 345 finds 12345 but not 3456.
    if (f.NotaFiscal != u"%"_s) {
        pSql += u" AND e.nrNotaFiscal LIKE :pNrNotaFiscal"_s;
        pValores << QString(u'%' + f.NotaFiscal);
    }
    if (f.DataNotaFiscal != u"%"_s) {
        pSql += u" AND "_s + d.DataComoTexto(u"e.dtNotaFiscal"_s) + u" LIKE :pDtNotaFiscal"_s;
        pValores << f.DataNotaFiscal;
    }
    sqlentrada::FiltrarCodigo(pSql, pValores, u"e.cdFornecedor"_s, f.CodigoFornecedor, u"pCdFornecedor"_s);
    if (f.Fornecedor != u"%"_s) {
        pSql += u" AND f.nmFornecedor "_s + d.LikeSemCaixa() + u" :pNmFornecedor"_s;
        pValores << QString(u'%' + f.Fornecedor + u'%');
    }
    sqlentrada::FiltrarCodigo(pSql, pValores, u"e.cdEntradaTipo"_s, f.Tipo, u"pCdEntradaTipo"_s);
}

// The units of one kind counted for a receipt, stored and working rows together: cdLote,
// cdUsuario, the reason column when there is one, and the quantity as "qt".
QString contagens(const QString& pArmazenada, const QString& pTrabalho, const QString& pMotivo,
                  const QString& pQuantidade)
{
    // Both halves must list the same columns for the union. ALL matters: 5 units stored and 5 at
    // work for the same lot and user must give 10, while a plain UNION would merge the equal rows
    // and leave 5.
    const QString colunas = u"SELECT cdLote, cdUsuario, "_s +
                            (pMotivo.isEmpty() ? QString() : pMotivo + u", "_s) + pQuantidade +
                            u" AS qt FROM "_s;
    return colunas + pArmazenada + u" WHERE cdEntrada = :pCdEntrada UNION ALL "_s + colunas + pTrabalho +
           u" WHERE cdEntrada = :pCdEntrada"_s;
}

// Accepted, segregated and returned units of the receipt per lot and user, stored and
// working rows together, as qtE, qtS, qtD.
QString todasAsContagens()
{
    // Each table fills its own quantity and puts 0 in the other two, so the caller can sum per
    // column without joining the count tables, which would multiply rows. A lot with 8 accepted
    // and 2 segregated units gives 8, 0, 0 and 0, 2, 0, summed to 8, 2, 0.
    const auto parte = [](const QString& tabela, const QString& e, const QString& s,
                          const QString& dv) -> QString {
        return u"SELECT cdLote, cdUsuario, "_s + e + u" AS qtE, "_s + s + u" AS qtS, "_s + dv +
               u" AS qtD FROM "_s + tabela + u" WHERE cdEntrada = :pCdEntrada"_s;
    };
    return parte(u"tbEntradaLote"_s, u"qtEntrada"_s, u"0"_s, u"0"_s) + u" UNION ALL "_s +
           parte(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s, u"0"_s, u"0"_s) + u" UNION ALL "_s +
           parte(u"tbEntradaSegregado"_s, u"0"_s, u"qtSegregada"_s, u"0"_s) + u" UNION ALL "_s +
           parte(u"tbEntradaConferenciaSegregado"_s, u"0"_s, u"qtSegregada"_s, u"0"_s) + u" UNION ALL "_s +
           parte(u"tbEntradaDevolucao"_s, u"0"_s, u"0"_s, u"qtDevolvida"_s) + u" UNION ALL "_s +
           parte(u"tbEntradaConferenciaDevolucao"_s, u"0"_s, u"0"_s, u"qtDevolvida"_s);
}

QString listarLotes(bool pPorUsuario)
{
    // Starts from the counts, so an invoice lot without a count has no row. The invoice quantity
    // is matched by lot name and is 0 when the invoice does not name the lot. It is grouped, not
    // summed, because the join repeats it on each count row: 100 invoiced with counts of 60 and 40
    // must stay 100. The user's version also takes the counts under user 0.
    return u"SELECT l.CdLote AS cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, "
           u"COALESCE(pl.qtNotaFiscal, 0) AS qtNotaFiscal, SUM(c.qtE) AS qtEntrada, SUM(c.qtS) AS "
           u"qtSegregada, "
           u"SUM(c.qtD) AS qtDevolvida FROM ("_s +
           todasAsContagens() +
           u") c JOIN tbLote l ON l.CdLote = c.cdLote "
           u"LEFT JOIN tbEntradaProdutoLote pl ON pl.cdEntrada = :pCdEntrada AND pl.cdProduto = l.cdProduto "
           u"AND pl.nmLote = l.nmLote WHERE l.cdProduto = :pCdProduto"_s +
           (pPorUsuario ? u" AND (c.cdUsuario = :pCdUsuario OR c.cdUsuario = 0)"_s : QString()) +
           u" GROUP BY l.CdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, pl.qtNotaFiscal "
           u"ORDER BY l.nmLote, l.CdLote"_s;
}

// Segregated or returned units per lot and reason of one product.
QString listarMotivos(bool pSegregados, bool pPorUsuario)
{
    // The word chosen here forms the table, code and name columns alike: SegregadoMotivo gives
    // tbSegregadoMotivo, cdSegregadoMotivo and nmSegregadoMotivo. Units whose reason code has no
    // record are left out by the join. The user's version takes no counts of user 0, unlike
    // listarLotes.
    const QString motivo = pSegregados ? u"SegregadoMotivo"_s : u"DevolucaoMotivo"_s;
    const QString quantidade = pSegregados ? u"qtSegregada"_s : u"qtDevolvida"_s;
    const QString fonte = pSegregados ? contagens(u"tbEntradaSegregado"_s, u"tbEntradaConferenciaSegregado"_s,
                                                  u"cdSegregadoMotivo"_s, quantidade)
                                      : contagens(u"tbEntradaDevolucao"_s, u"tbEntradaConferenciaDevolucao"_s,
                                                  u"cdDevolucaoMotivo"_s, quantidade);
    return u"SELECT l.CdLote AS cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, c.cd"_s + motivo +
           u", m.nm"_s + motivo + u" AS nm"_s + motivo + u", SUM(c.qt) AS "_s + quantidade + u" FROM ("_s +
           fonte + u") c JOIN tbLote l ON l.CdLote = c.cdLote JOIN tb"_s + motivo + u" m ON m.cd"_s + motivo +
           u" = c.cd"_s + motivo + u" WHERE l.cdProduto = :pCdProduto"_s +
           (pPorUsuario ? u" AND c.cdUsuario = :pCdUsuario"_s : QString()) +
           u" GROUP BY l.CdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, c.cd"_s + motivo + u", m.nm"_s +
           motivo + u" ORDER BY l.nmLote, l.CdLote, c.cd"_s + motivo;
}

// Who counted what of one product: accepted units, or segregated / returned units with the
// reason's name.
QString listarUsuarios(const QString& pArmazenada, const QString& pTrabalho, const QString& pMotivo,
                       const QString& pQuantidade)
{
    // An empty pMotivo drops the reason from the columns, the join, the grouping and the order;
    // these must change together, or the SQL would name an alias m that is not joined. Grouping is
    // by user and lot name, so two lots of the same name in one product show as one line.
    const QString nome = pMotivo.isEmpty() ? QString() : u"m.nm"_s + pMotivo;
    return u"SELECT u.nmUsuario, l.nmLote, SUM(c.qt) AS qtLote"_s +
           (nome.isEmpty() ? QString() : u", "_s + nome + u" AS nm"_s + pMotivo) + u" FROM ("_s +
           contagens(pArmazenada, pTrabalho, pMotivo.isEmpty() ? QString() : u"cd"_s + pMotivo, pQuantidade) +
           u") c JOIN tbLote l ON l.CdLote = c.cdLote JOIN tbUsuario u ON u.cdUsuario = c.cdUsuario"_s +
           (nome.isEmpty() ? QString()
                           : u" JOIN tb"_s + pMotivo + u" m ON m.cd"_s + pMotivo + u" = c.cd"_s + pMotivo) +
           u" WHERE l.cdProduto = :pCdProduto GROUP BY u.nmUsuario, l.nmLote"_s +
           (nome.isEmpty() ? QString() : u", "_s + nome) + u" ORDER BY u.nmUsuario, l.nmLote"_s +
           (nome.isEmpty() ? QString() : u", "_s + nome);
}

// Runs a list with its values set by marker name (a name may stand at several markers).
TDataPacket listar(TQuery& pQuery, const QList<std::pair<QString, QVariant>>& pValores)
{
    for (const auto& [nome, valor] : pValores)
        pQuery.ParamByName(nome, valor);
    return pQuery.Listar();
}

// A list of one product of the receipt: every user's counts (user 0) or one user's.
TDataPacket listarDoUsuario(TQuery& pTodos, TQuery& pDoUsuario, int pCodigo, qint64 pProduto, int pUsuario)
{
    // The user's statement has one marker more, so each case sets just the values its own
    // statement holds.
    if (pUsuario == 0)
        return listar(pTodos, {{u"pCdEntrada"_s, pCodigo}, {u"pCdProduto"_s, pProduto}});
    return listar(pDoUsuario,
                  {{u"pCdEntrada"_s, pCodigo}, {u"pCdProduto"_s, pProduto}, {u"pCdUsuario"_s, pUsuario}});
}
} // namespace

// The receipt's count moments come from subqueries, so counts do not multiply its row: the
// earliest start separately from stored and working lots, the latest end from stored lots alone.
// The reason is joined loosely and read as 0 and empty text when there is none, so that such a
// receipt is still found. In the product list, qtDivergente is the invoice quantity less all
// counted units: 100 invoiced, 90 accepted, 4 segregated and 1 returned leave 5, and it is
// negative when more was counted than invoiced.
TdmEntrada::TdmEntrada()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.dtNotaFiscal, e.dtConferencia, "
               u"e.cdEntradaTipo, e.cdFornecedor, e.cdEntradaStatus, s.nmEntradaStatus, e.cdImpressaoStatus, "
               u"i.nmImpressaoStatus, COALESCE(e.cdSegregadoMotivo, 0) AS cdSegregadoMotivo, "
               u"COALESCE(m.nmSegregadoMotivo, '') AS nmSegregadoMotivo, e.DtChegadaCarga, "
               u"SUBSTR("_s +
                   dialeto().ComoTexto(u"e.HrChegadaCarga"_s) +
                   u", 1, 8) AS HrChegadaCarga, COALESCE(e.TpMarcacao, 0) AS TpMarcacao, "
                   u"(SELECT MIN("_s +
                   momento(u"a.DtConfIni"_s, u"a.HrInicio"_s) +
                   u") FROM tbEntradaLote a WHERE a.cdEntrada = e.cdEntrada AND a.DtConfIni IS NOT NULL) "
                   u"AS DtConfIniArmazenada, (SELECT MIN("_s +
                   momento(u"w.DtConfIni"_s, u"w.HrInicio"_s) +
                   u") FROM tbEntradaConferenciaLote w WHERE w.cdEntrada = e.cdEntrada AND w.DtConfIni IS "
                   u"NOT NULL) "
                   u"AS DtConfIniTrabalho, (SELECT MAX("_s +
                   momento(u"a.DtConfFin"_s, u"a.HrFinal"_s) +
                   u") FROM tbEntradaLote a WHERE a.cdEntrada = e.cdEntrada AND a.DtConfFin IS NOT NULL) AS "
                   u"DtConfFin "
                   u"FROM tbEntrada e JOIN tbEntradaStatus s ON s.cdEntradaStatus = e.cdEntradaStatus "
                   u"JOIN tbImpressaoStatus i ON i.cdImpressaoStatus = e.cdImpressaoStatus "
                   u"LEFT JOIN tbSegregadoMotivo m ON m.cdSegregadoMotivo = e.cdSegregadoMotivo "
                   u"WHERE e.cdEntrada = :pCdEntrada"_s),
      qryPesquisar(TdmPrincipal::Principal()), QryPesquisarColetor(TdmPrincipal::Principal()),
      qryListarProdutos(
          TdmPrincipal::Principal(),
          u"SELECT ep.cdProduto, p.nmProduto, COALESCE(p.nmEndereco, '') AS nmEndereco, p.Embalagem, "
          u"ep.qtNotaFiscal, COALESCE(ep.qtEntrada, 0) AS qtEntrada, COALESCE(ep.qtSegregada, 0) AS "
          u"qtSegregada, "
          u"COALESCE(ep.qtDevolvida, 0) AS qtDevolvida, ep.qtNotaFiscal - (COALESCE(ep.qtEntrada, 0) + "
          u"COALESCE(ep.qtSegregada, 0) + COALESCE(ep.qtDevolvida, 0)) AS qtDivergente "
          u"FROM tbEntradaProduto ep JOIN vwProduto p ON p.cdProduto = ep.cdProduto "
          u"WHERE ep.cdEntrada = :pCdEntrada ORDER BY p.nmProduto, ep.cdProduto"_s),
      qryListarLotes(TdmPrincipal::Principal(), listarLotes(false)),
      qryListarLotesUsuario(TdmPrincipal::Principal(), listarLotes(true)),
      qryListarSegregados(TdmPrincipal::Principal(), listarMotivos(true, false)),
      qryListarSegregadosUsuario(TdmPrincipal::Principal(), listarMotivos(true, true)),
      qryListarDevolvidos(TdmPrincipal::Principal(), listarMotivos(false, false)),
      qryListarDevolvidosUsuario(TdmPrincipal::Principal(), listarMotivos(false, true)),
      qryListarUsuarios(
          TdmPrincipal::Principal(),
          listarUsuarios(u"tbEntradaLote"_s, u"tbEntradaConferenciaLote"_s, {}, u"qtEntrada"_s)),
      qryListarUsuariosSegregados(TdmPrincipal::Principal(),
                                  listarUsuarios(u"tbEntradaSegregado"_s, u"tbEntradaConferenciaSegregado"_s,
                                                 u"SegregadoMotivo"_s, u"qtSegregada"_s)),
      qryListarUsuariosDevolvidos(TdmPrincipal::Principal(),
                                  listarUsuarios(u"tbEntradaDevolucao"_s, u"tbEntradaConferenciaDevolucao"_s,
                                                 u"DevolucaoMotivo"_s, u"qtDevolvida"_s)),
      qryListarProdutoLote(TdmPrincipal::Principal(),
                           u"SELECT * FROM tbEntradaProdutoLote WHERE cdEntrada = :pCdEntrada "
                           u"ORDER BY cdProduto, nmLote"_s),
      qryLerStatus(
          TdmPrincipal::Principal(),
          u"SELECT e.cdEntradaStatus, s.nmEntradaStatus FROM tbEntrada e "
          u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = e.cdEntradaStatus WHERE e.cdEntrada = :pCdEntrada"_s),
      qryAlterarImpressao(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntrada SET cdImpressaoStatus = :pCdImpressaoStatus WHERE cdEntrada = :pCdEntrada"_s),
      qryAlterarTipo(TdmPrincipal::Principal(),
                     u"UPDATE tbEntrada SET cdEntradaTipo = :pCdEntradaTipo WHERE cdEntrada = :pCdEntrada"_s)
{
}

TDataPacket TdmEntrada::Pesquisar(const TFiltroPesquisa& f)
{
    QVariantList valores;
    // The products are tested with EXISTS, not joined, so a receipt with three matching lines is
    // listed once. A receipt without product lines is not found, even with the product filter off.
    QString sql =
        u"SELECT e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.dtNotaFiscal, e.dtConferencia, "
        u"e.cdEntradaTipo, t.nmEntradaTipo, e.cdEntradaStatus, s.nmEntradaStatus, e.cdImpressaoStatus, "
        u"i.nmImpressaoStatus, e.cdFornecedor, f.nmFornecedor, "
        u"COALESCE(e.cdSegregadoMotivo, 0) AS cdSegregadoMotivo, "
        u"COALESCE(m.nmSegregadoMotivo, '') AS nmSegregadoMotivo FROM tbEntrada e "
        u"JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
        u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = e.cdEntradaStatus "
        u"JOIN tbImpressaoStatus i ON i.cdImpressaoStatus = e.cdImpressaoStatus "
        u"JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor "
        u"LEFT JOIN tbSegregadoMotivo m ON m.cdSegregadoMotivo = e.cdSegregadoMotivo "
        u"WHERE EXISTS (SELECT 1 FROM tbEntradaProduto ep WHERE ep.cdEntrada = e.cdEntrada"_s;
    // Has to come before the parenthesis is closed, since ep is known only inside the subquery;
    // its value is therefore the first in the list.
    sqlentrada::FiltrarCodigo(sql, valores, u"ep.cdProduto"_s, f.Produto, u"pCdProduto"_s);
    sql += u')';
    // A single bound is ignored. With days 1 to 3 the range runs up to, but not including, the
    // start of day 4, so a receipt of day 3 at 23:59 is found.
    if (f.DataInicial && f.DataFinal) {
        // The end day counts whole: the receipt date carries its hour.
        sql += u" AND e.dtEntrada >= :pDtEntradaIni AND e.dtEntrada < :pDtEntradaFimSeguinte"_s;
        valores << *f.DataInicial << f.DataFinal->addDays(1);
    }
    filtrosComuns(sql, valores, f);
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdEntradaStatus"_s, f.Status, u"pCdEntradaStatus"_s);
    sqlentrada::FiltrarCodigo(sql, valores, u"e.cdImpressaoStatus"_s, f.Impressao, u"pCdImpressaoStatus"_s);
    sql += u" ORDER BY e.dtEntrada DESC, e.cdEntrada DESC"_s;
    // The text depends on the filters, so it is set before each run, with the values collected in
    // marker order.
    qryPesquisar.setSQL(sql);
    return qryPesquisar.Listar(valores);
}

TDataPacket TdmEntrada::PesquisarColetor(const TFiltroPesquisa& f)
{
    QVariantList valores;
    // Status 1 is fixed here, so the filters Status, Impressao, Produto and the date range have no
    // effect in this search; the day comes from DataEntrada instead.
    QString sql = u"SELECT e.cdEntrada, e.dtEntrada, e.nrNotaFiscal, e.dtNotaFiscal, e.cdEntradaTipo, "
                  u"t.nmEntradaTipo, e.cdEntradaStatus, s.nmEntradaStatus, e.cdFornecedor, f.nmFornecedor "
                  u"FROM tbEntrada e JOIN tbEntradaTipo t ON t.cdEntradaTipo = e.cdEntradaTipo "
                  u"JOIN tbEntradaStatus s ON s.cdEntradaStatus = e.cdEntradaStatus "
                  u"JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor WHERE e.cdEntradaStatus = 1"_s;
    if (f.DataEntrada != u"%"_s) {
        sql += u" AND "_s + dialeto().DataComoTexto(u"e.dtEntrada"_s) + u" LIKE :pDtEntrada"_s;
        valores << f.DataEntrada;
    }
    filtrosComuns(sql, valores, f);
    // Oldest first, the reverse of the full search; the code settles the order of receipts with
    // the same date.
    sql += u" ORDER BY e.dtEntrada, e.cdEntrada"_s;
    QryPesquisarColetor.setSQL(sql);
    return QryPesquisarColetor.Listar(valores);
}

TDataPacket TdmEntrada::ListarLotes(int pCodigo, qint64 pProduto, int pUsuario)
{
    // For a user other than 0 the result also holds the counts under user 0, which the two reason
    // lists below do not add.
    return listarDoUsuario(qryListarLotes, qryListarLotesUsuario, pCodigo, pProduto, pUsuario);
}

TDataPacket TdmEntrada::ListarSegregados(int pCodigo, qint64 pProduto, int pUsuario)
{
    return listarDoUsuario(qryListarSegregados, qryListarSegregadosUsuario, pCodigo, pProduto, pUsuario);
}

TDataPacket TdmEntrada::ListarDevolvidos(int pCodigo, qint64 pProduto, int pUsuario)
{
    return listarDoUsuario(qryListarDevolvidos, qryListarDevolvidosUsuario, pCodigo, pProduto, pUsuario);
}

TDataPacket TdmEntrada::ListarUsuarios(int pTipo, int pCodigo, qint64 pProduto)
{
    // Any value other than 1 or 2 gives the accepted units.
    TQuery& q = pTipo == 1   ? qryListarUsuariosSegregados
                : pTipo == 2 ? qryListarUsuariosDevolvidos
                             : qryListarUsuarios;
    return listar(q, {{u"pCdEntrada"_s, pCodigo}, {u"pCdProduto"_s, pProduto}});
}
