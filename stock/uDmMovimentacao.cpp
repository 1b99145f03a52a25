/*
 * Records lot movements, reads a lot's quantity by stock kind, and answers the movement histories
 * and dashboard sums. The reports either join the older MovimentacaoEstoque rows with the
 * tbMovimentacao log, or combine receipts, exits and adjustments. Their SQL is put together in the
 * constructor from the text helpers below, several of which end inside an open WHERE so that more
 * AND conditions can follow. An optional product or user filter changes the SQL text, so each
 * combination has its own query; the public methods pick it by testing the code against 0 and bind
 * the values by name.
 */
#include "stock/uDmMovimentacao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTipoMovimentacao.h"

using namespace Qt::StringLiterals;

TdmMovimentacao* dmMovimentacao = nullptr;

namespace {
// Yields an optional piece of SQL. When the condition is false the parameter named in the piece is
// absent too, so the caller binds no value for it.
QString Se(bool pCondicao, const QString& pTexto)
{
    return pCondicao ? pTexto : QString();
}

// The period of a date-time column: from the first day to before the day after the last.
QString Periodo(const QString& pColuna)
{
    return pColuna + u" >= :pInicio AND "_s + pColuna + u" < :pFim"_s;
}

// The address code text shown for the waiting-area pseudo-address.
QString NomeEndereco(const QString& pColuna)
{
    // Only the displayed text changes; joins and filters go on using the raw column. A NULL
    // address matches no WHEN and stays NULL through the ELSE.
    return u"CASE WHEN "_s + pColuna + u" = '"_s + QString::fromUtf16(EstoqueTipo::EnderecoEspera) +
           u"' THEN '"_s + QString::fromUtf16(EstoqueTipo::TextoEspera) + u"' ELSE "_s + pColuna + u" END"_s;
}

// The internal movements of the log: out of the waiting area, cross docking or an address, into
// an address, both addresses existing.
QString InternasDoLog()
{
    // The inner joins drop a movement with a NULL address, which Inserir stores for codes not
    // above 0. The user comes by LEFT JOIN, so a movement whose user is not found stays, with a
    // NULL name. SqlHistoricoMovimentacaoInterna adds its own joins by searching for the text
    // "LEFT JOIN tbUsuario", so that wording must stay and occur once.
    return u"FROM tbMovimentacao mv "
           u"JOIN TbEndereco eo ON eo.CdEndereco = mv.cdEnderecoOrigem "
           u"JOIN TbEndereco ed ON ed.CdEndereco = mv.cdEnderecoDestino "
           u"LEFT JOIN tbUsuario u ON u.cdUsuario = mv.cdUsuario "
           u"WHERE mv.cdMovimentacaoTipo = "_s +
           CodigoSql(TipoMovimentacao::Interna) +
           u" AND (mv.Origem IN ('Área de Espera', 'Cross Docking') "
           u"OR mv.Origem LIKE 'Endereço nº: %') AND "_s +
           Periodo(u"mv.DataHora"_s);
}

// The older movement rows of the user (matched by name) when one is given.
QString UsuarioAntigo(bool pUmUsuario)
{
    // The filter arrives as a code but is compared with a name, so the subquery translates it. A
    // code not in tbUsuario makes the subquery NULL, and the condition then matches no row.
    return Se(pUmUsuario,
              u" AND m.Usuario = (SELECT nmUsuario FROM tbUsuario WHERE cdUsuario = :pCdUsuario)"_s);
}

// The rows the dashboards add up: DataHora, Usuario, Qt.
QString FonteDosPaineis(bool pUmUsuario)
{
    // UNION ALL keeps equal rows, so two identical movements of 5 add up to 10, where a plain
    // UNION would count only one. The columns are matched by position and take their names from
    // the first SELECT. The user filter goes into both halves under one parameter name.
    return u"SELECT m.DataHora AS DataHora, m.Usuario AS Usuario, m.QtdMovimentacao AS Qt "
           u"FROM MovimentacaoEstoque m WHERE "_s +
           Periodo(u"m.DataHora"_s) + UsuarioAntigo(pUmUsuario) +
           u" UNION ALL SELECT mv.DataHora, u.nmUsuario, mv.qtMovimentada "_s + InternasDoLog() +
           Se(pUmUsuario, u" AND mv.cdUsuario = :pCdUsuario"_s);
}

// Receipts of checked receipts, exits of finished orders, adjustments: the conditions after the
// date of each, and the columns summed.
QString Entradas(bool pUmProduto)
{
    return u"FROM tbEntrada e JOIN tbEntradaProdutoLote pl ON pl.cdEntrada = e.cdEntrada "
           u"WHERE e.cdEntradaStatus = 2"_s +
           Se(pUmProduto, u" AND pl.cdProduto = :pCdProduto"_s);
}
QString Saidas(bool pUmProduto)
{
    // BETWEEN takes in every volume status whose code lies from EmExpedicao to Entregue, so a new
    // status numbered inside that range would count as shipped too. Both the order and the volume
    // must meet their conditions.
    return u"FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
           u"JOIN tbSaidaVolumeLote vl ON vl.cdVolume = v.cdVolume JOIN tbLote l ON l.CdLote = vl.cdLote "
           u"WHERE s.cdSaidaStatus IN ("_s +
           CodigoSql(StatusSaida::EmExpedicao) + u", "_s + CodigoSql(StatusSaida::Finalizada) +
           u") AND v.cdVolumeStatus BETWEEN "_s + CodigoSql(StatusVolume::EmExpedicao) + u" AND "_s +
           CodigoSql(StatusVolume::Entregue) + Se(pUmProduto, u" AND l.cdProduto = :pCdProduto"_s);
}
QString Ajustes(bool pUmProduto)
{
    // Adjustments carry their own sign, so they are added as stored, while the exits have to be
    // negated or subtracted by the SQL that uses them.
    return u"FROM Ajuste a WHERE a.QtdAjuste <> 0"_s + Se(pUmProduto, u" AND a.CodProduto = :pCdProduto"_s);
}

QString SqlSaldoDesde(bool pUmProduto)
{
    // Net change from the given day on, with no upper limit: 100 received, 30 shipped and an
    // adjustment of -5 give 65. Each sum has its own COALESCE because SUM over no rows is NULL,
    // and one NULL would turn the whole result into NULL.
    return u"SELECT COALESCE((SELECT SUM(pl.qtNotaFiscal) "_s + Entradas(pUmProduto) +
           u" AND e.dtEntrada >= :pInicio), 0) - COALESCE((SELECT SUM(vl.qtAtendida) "_s +
           Saidas(pUmProduto) + u" AND s.dtSaida >= :pInicio), 0) + COALESCE((SELECT SUM(a.QtdAjuste) "_s +
           Ajustes(pUmProduto) + u" AND a.DataHora >= :pInicio), 0) AS qtd_estoque"_s;
}

// The lot's quantity in an area table, NULL without a row.
QString QuantidadeDe(const QString& pTabela, const QString& pCondicao = {})
{
    // The extra condition is glued straight onto the WHERE, so it has to begin with a space and
    // AND.
    return u"SELECT qtLote FROM "_s + pTabela + u" WHERE cdLote = :pCdLote"_s + pCondicao;
}
} // namespace

QString TdmMovimentacao::SqlHistoricoMovimentacao(bool pUmProduto)
{
    // Receipts are listed line by line, while exits and adjustments are grouped: two volumes of
    // one order holding 4 and 6 of the same lot become a single row of -10. The LEFT JOIN to
    // tbLote keeps a receipt whose lot is not registered, with no expiry date. The receipt part
    // repeats the conditions of Entradas because that join must stand before the WHERE.
    return u"SELECT h.Documento, h.Data, h.CdProduto, h.NmLote, h.DtVencimento, h.Quant, h.Tipo, "
           u"p.nmProduto AS NmProduto FROM ("
           u"SELECT e.cdEntrada AS Documento, e.dtEntrada AS Data, pl.cdProduto AS CdProduto, "
           u"pl.nmLote AS NmLote, lt.dtVencimento AS DtVencimento, pl.qtNotaFiscal AS Quant, 'Entrada' AS "
           u"Tipo "
           u"FROM tbEntrada e JOIN tbEntradaProdutoLote pl ON pl.cdEntrada = e.cdEntrada "
           u"LEFT JOIN tbLote lt ON lt.cdProduto = pl.cdProduto AND lt.nmLote = pl.nmLote "
           u"WHERE e.cdEntradaStatus = 2 AND "_s +
           Periodo(u"e.dtEntrada"_s) + Se(pUmProduto, u" AND pl.cdProduto = :pCdProduto"_s) +
           u" UNION ALL SELECT s.cdSaida, s.dtSaida, l.cdProduto, l.nmLote, l.dtVencimento, "
           u"-SUM(vl.qtAtendida), 'Saida' "_s +
           Saidas(pUmProduto) + u" AND "_s + Periodo(u"s.dtSaida"_s) +
           u" GROUP BY s.cdSaida, s.dtSaida, l.cdProduto, l.nmLote, l.dtVencimento"
           u" UNION ALL SELECT a.CodAjuste, a.DataHora, a.CodProduto, a.Lote, a.DtVencimento, "
           u"SUM(a.QtdAjuste), "
           u"'Inventario' "_s +
           Ajustes(pUmProduto) + u" AND "_s + Periodo(u"a.DataHora"_s) +
           u" GROUP BY a.CodAjuste, a.DataHora, a.CodProduto, a.Lote, a.DtVencimento"
           u") h LEFT JOIN tbProduto p ON p.cdProduto = h.CdProduto "
           u"ORDER BY h.CdProduto, h.Data, h.Tipo, h.Documento"_s;
}

QString TdmMovimentacao::SqlHistoricoMovimentacaoInterna(bool pUmProduto, bool pUmUsuario)
{
    // The ELSE also covers an address or type that the LEFT JOINs did not find, since Tipo_Rep is
    // NULL then. An origin falls back to "entrada" and a destination to "saida".
    const auto tipoAntigo = [](const QString& pTipo, const char16_t* pPadrao) -> QString {
        return u"CASE "_s + pTipo + u".Tipo_Rep WHEN 'S' THEN 'flowrack' WHEN 'N' THEN 'pallet' ELSE '"_s +
               QString::fromUtf16(pPadrao) + u"' END"_s;
    };
    // Both halves must list the same twelve columns in the same order, because UNION ALL matches
    // them by position. The older half filters the user by name and the log half by code, both fed
    // by the same pCdUsuario.
    return u"SELECT h.DataHora, h.CodProduto, h.Produto, h.Usuario, h.EnderecoOrigem, h.TipoOrigem, "
           u"h.EnderecoDestino, h.TipoDestino, h.Lote, h.DtFabricacao, h.DtVencimento, h.QtdMovimentacao "
           u"FROM ("
           u"SELECT m.DataHora AS DataHora, m.CodProduto AS CodProduto, vp.nmProduto AS Produto, "
           u"m.Usuario AS Usuario, "_s +
           NomeEndereco(u"m.EnderecoOrigem"_s) + u" AS EnderecoOrigem, "_s +
           tipoAntigo(u"tor"_s, u"entrada") + u" AS TipoOrigem, "_s + NomeEndereco(u"m.EnderecoDestino"_s) +
           u" AS EnderecoDestino, "_s + tipoAntigo(u"tde"_s, u"saida") +
           u" AS TipoDestino, m.Lote AS Lote, m.DtFabricacao AS DtFabricacao, m.DtVencimento AS "
           u"DtVencimento, "
           u"m.QtdMovimentacao AS QtdMovimentacao FROM MovimentacaoEstoque m "
           u"LEFT JOIN vwProduto vp ON vp.cdProduto = m.CodProduto "
           u"LEFT JOIN Endereco xo ON xo.localizacao = m.EnderecoOrigem "
           u"LEFT JOIN Tipo tor ON tor.Cod_Tipo = xo.Cod_Tipo "
           u"LEFT JOIN Endereco xd ON xd.localizacao = m.EnderecoDestino "
           u"LEFT JOIN Tipo tde ON tde.Cod_Tipo = xd.Cod_Tipo WHERE "_s +
           Periodo(u"m.DataHora"_s) + Se(pUmProduto, u" AND m.CodProduto = :pCdProduto"_s) +
           UsuarioAntigo(pUmUsuario) +
           u" UNION ALL SELECT mv.DataHora, l.cdProduto, p.nmProduto, u.nmUsuario, "_s +
           NomeEndereco(u"eo.NmEndereco"_s) + u", teo.NmEnderecoTipo, "_s + NomeEndereco(u"ed.NmEndereco"_s) +
           u", ted.NmEnderecoTipo, l.nmLote, l.dtFabricacao, l.dtVencimento, mv.qtMovimentada "_s +
           InternasDoLog().replace(
               u"LEFT JOIN tbUsuario"_s,
               u"JOIN tbLote l ON l.CdLote = mv.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
               u"JOIN TbEnderecoTipo teo ON teo.CdEnderecoTipo = eo.CdEnderecoTipo "
               u"JOIN TbEnderecoTipo ted ON ted.CdEnderecoTipo = ed.CdEnderecoTipo LEFT JOIN tbUsuario"_s) +
           Se(pUmProduto, u" AND l.cdProduto = :pCdProduto"_s) +
           Se(pUmUsuario, u" AND mv.cdUsuario = :pCdUsuario"_s) +
           u") h ORDER BY h.DataHora, h.EnderecoOrigem, h.EnderecoDestino"_s;
}

QString TdmMovimentacao::SqlDshMovDiaria(const TDialetoSql& pDialeto, bool pUmUsuario)
{
    // The day expression comes from the dialect and is repeated unchanged in SELECT and GROUP BY,
    // so that the times of one day fall into one row per user.
    const QString dia = pDialeto.Data(u"h.DataHora"_s);
    return u"SELECT "_s + dia + u" AS DtMovimentacao, h.Usuario, SUM(h.Qt) AS QtMovimentacao FROM ("_s +
           FonteDosPaineis(pUmUsuario) + u") h GROUP BY "_s + dia + u", h.Usuario ORDER BY 1, 2"_s;
}

QString TdmMovimentacao::SqlDshMovMensal(bool pUmUsuario)
{
    return u"SELECT h.Usuario, SUM(h.Qt) AS QtMovimentacao FROM ("_s + FonteDosPaineis(pUmUsuario) +
           u") h GROUP BY h.Usuario ORDER BY h.Usuario"_s;
}

QString TdmMovimentacao::SqlDshMovMensalTop()
{
    // The inner query picks the largest sums, ties going to the first name, and the outer one only
    // puts the chosen rows in name order. With A 50, B 80 and C 10 and a limit of 2, B and A are
    // picked and returned as A, B. A LIMIT moved outside would cut by name instead of quantity.
    return u"SELECT t.Usuario, t.QtMovimentacao FROM (SELECT h.Usuario, SUM(h.Qt) AS QtMovimentacao FROM ("_s +
           FonteDosPaineis(false) +
           u") h GROUP BY h.Usuario ORDER BY 2 DESC, 1 LIMIT :pQuantos) t ORDER BY t.Usuario"_s;
}

// The flags passed to each SQL builder must agree with the query's name, since the public methods
// choose by that name. The connection has to exist already, as its dialect supplies the time and
// day expressions.
TdmMovimentacao::TdmMovimentacao()
    : qryConferir(
          TdmPrincipal::Principal(),
          u"SELECT (SELECT COUNT(*) FROM tbLote WHERE CdLote = :pCdLote) AS Lote, "
          u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = :pEstoqueOrigem) AS EstoqueOrigem, "
          u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = :pEstoqueDestino) AS EstoqueDestino, "
          u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = :pCdEnderecoOrigem) AS EnderecoOrigem, "
          u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = :pCdEnderecoDestino) AS EnderecoDestino"_s),
      qryEspera(TdmPrincipal::Principal(), QuantidadeDe(u"tbEstoqueEspera"_s)),
      qryCrossDocking(TdmPrincipal::Principal(), QuantidadeDe(u"tbEstoqueCrossDocking"_s)),
      qrySegregado(TdmPrincipal::Principal(),
                   u"SELECT SUM(qtLote) FROM tbEstoqueSegregado WHERE cdLote = :pCdLote"_s),
      qryEndereco(TdmPrincipal::Principal(),
                  QuantidadeDe(u"tbEstoqueProducao"_s, u" AND cdEndereco = :pCdEndereco"_s)),
      qryExpedicao(TdmPrincipal::Principal(), QuantidadeDe(u"tbEstoqueExpedicao"_s)),
      qryInserir(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, "
          u"Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
          u"flgIntegracao) VALUES (:pCdUsuario, :pCdLote, :pCdEnderecoOrigem, :pCdEnderecoDestino, "_s +
              TdmPrincipal::Principal().Dialeto().Agora() +
              u", :pOrigem, :pDestino, :pQtMovimentada, :pQtFinalOrigem, :pQtFinalDestino, "
              u":pCdMovimentacaoTipo, :pFlgIntegracao)"_s),
      qryHistorico(TdmPrincipal::Principal(), SqlHistoricoMovimentacao(false)),
      qryHistoricoProduto(TdmPrincipal::Principal(), SqlHistoricoMovimentacao(true)),
      qrySaldo(TdmPrincipal::Principal(), SqlSaldoDesde(false)),
      qrySaldoProduto(TdmPrincipal::Principal(), SqlSaldoDesde(true)),
      qryInterna(TdmPrincipal::Principal(), SqlHistoricoMovimentacaoInterna(false, false)),
      qryInternaProduto(TdmPrincipal::Principal(), SqlHistoricoMovimentacaoInterna(true, false)),
      qryInternaUsuario(TdmPrincipal::Principal(), SqlHistoricoMovimentacaoInterna(false, true)),
      qryInternaProdutoUsuario(TdmPrincipal::Principal(), SqlHistoricoMovimentacaoInterna(true, true)),
      qryDiaria(TdmPrincipal::Principal(), SqlDshMovDiaria(TdmPrincipal::Principal().Dialeto(), false)),
      qryDiariaUsuario(TdmPrincipal::Principal(), SqlDshMovDiaria(TdmPrincipal::Principal().Dialeto(), true)),
      qryMensal(TdmPrincipal::Principal(), SqlDshMovMensal(false)),
      qryMensalUsuario(TdmPrincipal::Principal(), SqlDshMovMensal(true)),
      qryTop(TdmPrincipal::Principal(), SqlDshMovMensalTop())
{
}

TDataPacket TdmMovimentacao::ListarComNomes(TQuery& pQuery,
                                            const QList<std::pair<QString, QVariant>>& pValores)
{
    // Binding by name matters here because the report texts repeat pInicio, pFim and the filter
    // parameters in several places, and one binding is given for each name.
    for (const auto& [nome, valor] : pValores)
        pQuery.ParamByName(nome, valor);
    return pQuery.Listar();
}

TDataPacket TdmMovimentacao::Conferir(int pCdLote, int pEstoqueOrigem, int pEstoqueDestino,
                                      int pCdEnderecoOrigem, int pCdEnderecoDestino)
{
    // Counting each key separately returns one row whatever is missing, and a 0 shows which key
    // was not found.
    return qryConferir.Listar(
        {pCdLote, pEstoqueOrigem, pEstoqueDestino, pCdEnderecoOrigem, pCdEnderecoDestino});
}

QVariant TdmMovimentacao::Quantidade(int pEstoque, int pCdLote, int pCdEndereco)
{
    // A segregated lot can have a row for each reason, so its quantity is a sum. The address code
    // counts only for the Endereco kind, and an unlisted kind gives an invalid QVariant, not 0.
    switch (pEstoque) {
    case CodigoDe(TipoEstoque::Espera):
        return qryEspera.Valor({pCdLote});
    case CodigoDe(TipoEstoque::CrossDocking):
        return qryCrossDocking.Valor({pCdLote});
    case CodigoDe(TipoEstoque::Segregado):
        return qrySegregado.Valor({pCdLote});
    case CodigoDe(TipoEstoque::Endereco):
        return qryEndereco.Valor({pCdLote, pCdEndereco});
    case CodigoDe(TipoEstoque::Expedicao):
        return qryExpedicao.Valor({pCdLote});
    default:
        return {};
    }
}

void TdmMovimentacao::Inserir(int pCdUsuario, int pCdLote, int pCdEnderecoOrigem, int pCdEnderecoDestino,
                              const QString& pOrigem, const QString& pDestino, int pQtMovimentada,
                              int pQtFinalOrigem, int pQtFinalDestino, int pCdMovimentacaoTipo,
                              int pFlgIntegracao)
{
    // An address code of 0 or less is stored as NULL, meaning no address. The list must follow the
    // parameter order of the INSERT; the time is not in it because the server's clock fills that
    // column.
    qryInserir.Executar(
        {pCdUsuario, pCdLote, pCdEnderecoOrigem > 0 ? QVariant(pCdEnderecoOrigem) : QVariant(),
         pCdEnderecoDestino > 0 ? QVariant(pCdEnderecoDestino) : QVariant(), pOrigem, pDestino,
         pQtMovimentada, pQtFinalOrigem, pQtFinalDestino, pCdMovimentacaoTipo, pFlgIntegracao});
}

TDataPacket TdmMovimentacao::HistoricoMovimentacao(qint64 pCdProduto, const QDate& pInicio, const QDate& pFim)
{
    // The caller's last day is included: the SQL tests for less than pFim, so the following day is
    // bound and a movement at 23:59 on the last day still counts.
    if (pCdProduto == 0)
        return ListarComNomes(qryHistorico, {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}});
    return ListarComNomes(
        qryHistoricoProduto,
        {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}, {u"pCdProduto"_s, pCdProduto}});
}

QVariant TdmMovimentacao::SaldoDesde(qint64 pCdProduto, const QDate& pDia)
{
    // Product 0 means all products together. No end day is bound, because the sum runs on from
    // pDia.
    const TDataPacket saldo =
        pCdProduto == 0
            ? ListarComNomes(qrySaldo, {{u"pInicio"_s, pDia}})
            : ListarComNomes(qrySaldoProduto, {{u"pInicio"_s, pDia}, {u"pCdProduto"_s, pCdProduto}});
    return saldo.IsEmpty() ? QVariant() : saldo.Value(0, u"qtd_estoque"_s);
}

TDataPacket TdmMovimentacao::HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario,
                                                          const QDate& pInicio, const QDate& pFim)
{
    // The values are collected under the same tests against 0 that choose the query below, so the
    // names bound are those present in its text. A new filter has to be added in both places.
    QList<std::pair<QString, QVariant>> valores = {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}};
    if (pCdProduto != 0)
        valores.append({u"pCdProduto"_s, pCdProduto});
    if (pCdUsuario != 0)
        valores.append({u"pCdUsuario"_s, pCdUsuario});
    TQuery& q = pCdProduto != 0 ? (pCdUsuario != 0 ? qryInternaProdutoUsuario : qryInternaProduto)
                                : (pCdUsuario != 0 ? qryInternaUsuario : qryInterna);
    return ListarComNomes(q, valores);
}

TDataPacket TdmMovimentacao::DshMovDiaria(const QDate& pInicio, const QDate& pFim, int pCdUsuario)
{
    // User 0 selects the text without a user condition, giving a row for each day and user.
    if (pCdUsuario == 0)
        return ListarComNomes(qryDiaria, {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}});
    return ListarComNomes(
        qryDiariaUsuario,
        {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}, {u"pCdUsuario"_s, pCdUsuario}});
}

TDataPacket TdmMovimentacao::DshMovMensal(const QDate& pInicio, const QDate& pFim, int pCdUsuario)
{
    // Nothing here limits the sum to a month: each user gets one total for whatever period is
    // passed.
    if (pCdUsuario == 0)
        return ListarComNomes(qryMensal, {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}});
    return ListarComNomes(
        qryMensalUsuario,
        {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}, {u"pCdUsuario"_s, pCdUsuario}});
}

TDataPacket TdmMovimentacao::DshMovMensalTop(const QDate& pInicio, const QDate& pFim, int pQuantos)
{
    // pQuantos is bound as the LIMIT, so fewer rows come back when the period has fewer users.
    return ListarComNomes(qryTop,
                          {{u"pInicio"_s, pInicio}, {u"pFim"_s, pFim.addDays(1)}, {u"pQuantos"_s, pQuantos}});
}
