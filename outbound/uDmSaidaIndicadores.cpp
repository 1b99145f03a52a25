/*
 * Computes the outbound indicators of a period: productivity, shortages, separation and conference
 * figures, daily and yearly output, and volumes per route or user. The constructor composes all
 * the statements once, from shared fragments and from the date and text expressions of the
 * connection's SQL dialect. Each public method then only binds its values by marker name and
 * returns the rows as a packet. The period bounds arrive as text and are compared with BETWEEN, so
 * both ends are included. Depending on the indicator, the period applies to the order date, to the
 * volume history or to the separation time of a product line.
 */
#include "outbound/uDmSaidaIndicadores.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <utility>

using namespace Qt::StringLiterals;

TdmSaidaIndicadores* dmSaidaIndicadores = nullptr;

namespace {
using TValoresNomeados = std::initializer_list<std::pair<const char16_t*, QVariant>>;

// Runs the query with its markers set by name (a name may stand at several places).
TDataPacket listar(TQuery& pQuery, TValoresNomeados pValores)
{
    // Binding by name lets one value serve a marker that is repeated in several parts of a
    // statement, and makes the order of the pairs irrelevant.
    for (const auto& [nome, valor] : pValores)
        pQuery.ParamByName(QString::fromUtf16(nome), valor);
    // The values are already set, so none are passed. Each caller has to name every marker of its
    // statement, as nothing here fills in one that was left out.
    return pQuery.Listar();
}

// The units of a volume: one per lot line of a closed manufacturer case (box type 0),
// else the attended units of its lot lines.
QString unidadesDoVolume(const QString& pVolume)
{
    // A closed case with three lot lines counts 3 whatever its quantities, while another box with
    // lines of 4 and 6 attended units counts 10. A volume without lot lines gives 0 instead of
    // null. pVolume must be qualified with an outer alias, because cdVolume exists in both inner
    // tables.
    return u"(SELECT COALESCE(SUM(CASE WHEN uv.cdCaixaTipo = 0 THEN 1 ELSE ul.qtAtendida END), 0) "
           u"FROM tbSaidaVolumeLote ul JOIN tbSaidaVolume uv ON uv.cdVolume = ul.cdVolume "
           u"WHERE ul.cdVolume = "_s +
           pVolume + u')';
}

// The shortage comparison of the ordered lines of the orders dated in the period: the
// ordered line (pd), the product lines of the order's volumes (vp: requested, and attended
// in volumes beyond status 5) and its lot lines per product (lt: requested; checked =
// requested of cancelled volumes plus attended of the others; cancelled; pending = requested
// of volumes at status 1 to 5).
QString comparacaoDeFaltas()
{
    // vp and lt are summed per order and product before the joins, so several volumes do not
    // repeat an ordered line. Example: 10 ordered, 10 on the product lines with 7 attended, 8 on
    // the lot lines with 7 attended give an automatic shortage of 10 - 8 = 2, a conference
    // shortage of 8 - 7 = 1 and a total of 10 - 7 = 3. A product in no volume has all 10 as not
    // printed and 0 as automatic shortage. The text ends after f, ready for the caller's SELECT.
    return u"WITH pd AS (SELECT sp.cdSaida, sp.cdProduto, sp.qtSolicitada FROM tbSaidaProduto sp "
           u"JOIN tbSaida ps ON ps.cdSaida = sp.cdSaida WHERE ps.dtSaida BETWEEN :pInicio AND :pFim), "
           u"vp AS (SELECT v.cdSaida, p.cdProduto, SUM(p.qtSolicitada) AS qtSolicitada, "
           u"SUM(CASE WHEN v.cdVolumeStatus > "_s +
           CodigoSql(StatusVolume::EmConferencia) +
           u" THEN p.qtAtendida ELSE 0 END) AS qtAtendida "
           u"FROM tbSaidaVolume v JOIN tbSaidaVolumeProduto p ON p.cdVolume = v.cdVolume "
           u"JOIN tbSaida vs ON vs.cdSaida = v.cdSaida WHERE vs.dtSaida BETWEEN :pInicio AND :pFim "
           u"GROUP BY v.cdSaida, p.cdProduto), "
           u"lt AS (SELECT v.cdSaida, lo.cdProduto, SUM(l.qtSolicitada) AS qtSolicitada, "
           u"SUM(CASE WHEN v.cdVolumeStatus = "_s +
           CodigoSql(StatusVolume::Cancelado) +
           u" THEN l.qtSolicitada ELSE l.qtAtendida END) AS qtConferida, "
           u"SUM(CASE WHEN v.cdVolumeStatus = "_s +
           CodigoSql(StatusVolume::Cancelado) +
           u" THEN l.qtSolicitada ELSE 0 END) AS qtCancelada, "
           u"SUM(CASE WHEN v.cdVolumeStatus BETWEEN "_s +
           CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::EmConferencia) +
           u" THEN l.qtSolicitada ELSE 0 END) AS qtPendente "
           u"FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume "
           u"JOIN tbLote lo ON lo.CdLote = l.cdLote JOIN tbSaida ls ON ls.cdSaida = v.cdSaida "
           u"WHERE ls.dtSaida BETWEEN :pInicio AND :pFim GROUP BY v.cdSaida, lo.cdProduto), "
           u"f AS (SELECT pd.cdSaida, pd.cdProduto, pd.qtSolicitada, "
           u"CASE WHEN vp.cdProduto IS NULL THEN pd.qtSolicitada ELSE 0 END AS qtNaoImpressa, "
           u"CASE WHEN COALESCE(lt.qtSolicitada, 0) > 0 THEN pd.qtSolicitada - lt.qtSolicitada "
           u"ELSE COALESCE(vp.qtSolicitada, 0) - COALESCE(lt.qtSolicitada, 0) END AS qtFaltaAutomatica, "
           u"COALESCE(lt.qtSolicitada, 0) - COALESCE(lt.qtConferida, 0) AS qtFaltaConferencia, "
           u"COALESCE(lt.qtPendente, 0) AS qtPendente, COALESCE(lt.qtCancelada, 0) AS qtCancelada, "
           u"pd.qtSolicitada - COALESCE(vp.qtAtendida, 0) AS qtFaltaTotal, "
           u"COALESCE(vp.qtAtendida, 0) AS qtAtendida, COALESCE(lt.qtConferida, 0) AS qtConferida "
           u"FROM pd LEFT JOIN vp ON vp.cdSaida = pd.cdSaida AND vp.cdProduto = pd.cdProduto "
           u"LEFT JOIN lt ON lt.cdSaida = pd.cdSaida AND lt.cdProduto = pd.cdProduto) "_s;
}

// Attended units per order and product of the lot lines in volumes at status 6 or above,
// neither the volume (11) nor the order (6) cancelled, for the orders dated in the period.
QString atendidoPorProduto()
{
    // Only the body of a common table expression: the caller writes the WITH before it. Grouping
    // by order and product lets the callers join it to an ordered line without multiplying that
    // line's requested units.
    return u"at AS (SELECT v.cdSaida, lo.cdProduto, SUM(l.qtAtendida) AS qtAtendida "
           u"FROM tbSaidaVolume v JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume "
           u"JOIN tbLote lo ON lo.CdLote = l.cdLote JOIN tbSaida a ON a.cdSaida = v.cdSaida "
           u"WHERE a.dtSaida BETWEEN :pInicio AND :pFim AND v.cdVolumeStatus >= "_s +
           CodigoSql(StatusVolume::Conferido) +
           u" "
           u"AND v.cdVolumeStatus <> "_s +
           CodigoSql(StatusVolume::Cancelado) + u" AND a.cdSaidaStatus <> "_s +
           CodigoSql(StatusSaida::Cancelada) + u" GROUP BY v.cdSaida, lo.cdProduto)"_s;
}

// The typed filters of the separator statistics over the order (s), its client (c) and the
// product (p) of the line.
QString filtrosDeSeparacao()
{
    // The value 0 switches a filter off. The text starts with AND, so it must follow an existing
    // WHERE whose statement has the aliases vp, p, c and s. The sector is tested with EXISTS,
    // which cannot repeat a line; a product without an address fails any sector other than 0.
    return u" AND (:pCdUsuario = 0 OR vp.CdUsuario = :pCdUsuario)"
           u" AND (:pSetor = 0 OR EXISTS (SELECT 1 FROM TbEndereco fe WHERE fe.CdEndereco = p.cdEndereco "
           u"AND fe.CdEnderecoSetor = :pSetor))"
           u" AND (:pRota = 0 OR c.cdRota = :pRota) AND (:pTipo = 0 OR s.cdSaidaTipo = :pTipo)"_s;
}
} // namespace

TdmSaidaIndicadores::TdmSaidaIndicadores()
    : qryProdutividadeGeral(TdmPrincipal::Principal()), qryProdutividadeSeparacao(TdmPrincipal::Principal()),
      qryFaltas(TdmPrincipal::Principal()), qryEficienciaSeparacao(TdmPrincipal::Principal()),
      qryReconferencia(TdmPrincipal::Principal()), qryProdutividadeHora(TdmPrincipal::Principal()),
      qryProdutividadeDia(TdmPrincipal::Principal()), qryProdutividadeMes(TdmPrincipal::Principal()),
      qryProducaoDiaria(TdmPrincipal::Principal()), qryProdDiaItem(TdmPrincipal::Principal()),
      qryProducaoDiariaExcl(TdmPrincipal::Principal()), qryDhsSaidaAnual(TdmPrincipal::Principal()),
      qryIndicadorSeparacao(TdmPrincipal::Principal()), qryIndSeparacaoSintetico(TdmPrincipal::Principal()),
      qryIndSeparacaoCxFechada(TdmPrincipal::Principal()),
      qryIndSepCxFechSintetico(TdmPrincipal::Principal()), qryIndAnaliticoSep(TdmPrincipal::Principal()),
      qryIndicadorRota(TdmPrincipal::Principal()), qryAnaliseUsuario(TdmPrincipal::Principal())
{
    // Any of the queries could supply the dialect, since all are built on the same connection.
    // Date parts, differences in seconds and conversions to text go through it because their
    // spelling depends on the backend. The lambdas below hold it by reference, which is sound as
    // they run only inside this constructor.
    const TDialetoSql& d = qryFaltas.Conexao().Dialeto();

    // Per day, user and volume the seconds from the user's first to his last status 5 or 6
    // row of the volume within the period; pairs without time between are left out.
    qryProdutividadeGeral.setSQL(
        u"WITH t AS (SELECT h.cdUsuario, h.cdVolume, MIN(h.DataHora) AS Inicio, MAX(h.DataHora) AS Fim "
        u"FROM tbSaidaVolumeHistorico h WHERE h.cdVolumeStatus IN ("_s +
        CodigoSql(StatusVolume::EmConferencia) + u", "_s + CodigoSql(StatusVolume::Conferido) +
        u") "
        u"AND h.DataHora BETWEEN :pInicio AND :pFim GROUP BY h.cdUsuario, h.cdVolume), "
        u"p AS (SELECT t.cdUsuario, "_s +
        d.Data(u"t.Inicio"_s) + u" AS Data, "_s + d.DiferencaSegundos(u"t.Inicio"_s, u"t.Fim"_s) +
        u" AS Segundos, "_s + unidadesDoVolume(u"t.cdVolume"_s) +
        u" AS Unidades FROM t) "
        u"SELECT p.Data, p.cdUsuario AS CdUsuario, u.nmUsuario, SUM(p.Unidades) AS Unidades, "
        u"SUM(p.Segundos) AS Tempo, SUM(p.Unidades) * 3600 / SUM(p.Segundos) AS Produtividade "
        u"FROM p JOIN tbUsuario u ON u.cdUsuario = p.cdUsuario WHERE p.Segundos > 0 "
        u"GROUP BY p.Data, p.cdUsuario, u.nmUsuario ORDER BY p.Data, u.nmUsuario"_s);

    // The station is as long as the name of one picking address (type 1) less 3.
    qryProdutividadeSeparacao.setSQL(
        u"SELECT "_s + d.Data(u"h.DataHora"_s) +
        u" AS DataHora, lo.cdProduto, p.nmProduto, "
        u"COALESCE(SUBSTR(e.NmEndereco, 1, (SELECT CASE WHEN LENGTH(x.NmEndereco) > 3 "
        u"THEN LENGTH(x.NmEndereco) - 3 ELSE 0 END FROM TbEndereco x WHERE x.CdEnderecoTipo = 1 "
        u"ORDER BY x.CdEndereco LIMIT 1)), '') AS Estacao, e.NmEndereco AS nmEndereco, "
        u"COALESCE(st.NmEnderecoSetor, 'SEM SETOR') AS nmEnderecoSetor, COUNT(*) AS qtAcessos, "
        u"SUM(l.qtAtendida) AS qtUnidades "
        u"FROM tbSaidaVolumeHistorico h "
        u"JOIN tbSaidaVolume v ON v.cdVolume = h.cdVolume AND v.cdCaixaTipo <> 0 "
        u"JOIN tbSaidaVolumeLote l ON l.cdVolume = h.cdVolume AND l.qtAtendida > 0 "
        u"JOIN tbLote lo ON lo.CdLote = l.cdLote JOIN tbProduto p ON p.cdProduto = lo.cdProduto "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = l.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = e.CdEnderecoSetor "
        u"WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Conferido) +
        u" AND h.DataHora BETWEEN :pInicio AND :pFim "
        u"GROUP BY "_s +
        d.Data(u"h.DataHora"_s) +
        u", lo.cdProduto, p.nmProduto, e.NmEndereco, st.NmEnderecoSetor "
        u"ORDER BY 1, p.nmProduto, COALESCE(e.NmEndereco, '')"_s);

    // The filter is the same test as a total shortage above 0. Attended units count only from
    // volumes beyond status 5, so a line still being separated is listed too, with those units in
    // qtPendente. Route, address and sector are outer joins, so a shortage does not vanish because
    // one of them is not filled in.
    qryFaltas.setSQL(
        comparacaoDeFaltas() +
        u"SELECT s.cdSaida, s.dtSaida AS Data, s.nrDocumento, t.nmSaidaTipo, s.cdCliente, c.nmCliente, "
        u"c.cdRota, r.nmRota, f.cdProduto, p.nmProduto, e.NmEndereco AS nmEndereco, "
        u"st.NmEnderecoSetor AS nmEnderecoSetor, f.qtSolicitada, f.qtNaoImpressa, f.qtFaltaAutomatica, "
        u"f.qtFaltaConferencia, f.qtPendente, f.qtCancelada, f.qtFaltaTotal "
        u"FROM f JOIN tbSaida s ON s.cdSaida = f.cdSaida JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
        u"JOIN tbProduto p ON p.cdProduto = f.cdProduto LEFT JOIN TbEndereco e ON e.CdEndereco = "
        u"p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = e.CdEnderecoSetor "
        u"WHERE f.qtSolicitada > f.qtAtendida ORDER BY s.dtSaida, s.cdSaida, p.nmProduto"_s);

    // One row per order and sector of the product's address. Two ordered lines of 10 and 5 in one
    // sector, with 8 attended on the first and none on the second, give 15 requested and 8
    // attended. The 9 in ORDER BY is the position of nmEnderecoSetor, so a column inserted before
    // it changes the sorting.
    qryEficienciaSeparacao.setSQL(
        u"WITH "_s + atendidoPorProduto() +
        u" SELECT s.cdSaida, s.dtSaida, s.cdSaidaStatus, t.nmSaidaTipo, s.cdCliente, c.nmCliente, c.cdRota, "
        u"r.nmRota, COALESCE(st.NmEnderecoSetor, 'SEM SETOR') AS nmEnderecoSetor, "
        u"SUM(sp.qtSolicitada) AS qtSolicitada, COALESCE(SUM(at.qtAtendida), 0) AS qtAtendida "
        u"FROM tbSaida s JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida "
        u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = e.CdEnderecoSetor "
        u"LEFT JOIN at ON at.cdSaida = sp.cdSaida AND at.cdProduto = sp.cdProduto "
        u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim "
        u"GROUP BY s.cdSaida, s.dtSaida, s.cdSaidaStatus, t.nmSaidaTipo, s.cdCliente, c.nmCliente, c.cdRota, "
        u"r.nmRota, st.NmEnderecoSetor HAVING SUM(sp.qtSolicitada) > 0 "
        u"ORDER BY s.dtSaida, s.cdSaida, 9"_s);

    // The user code is compared as text because this report takes a LIKE pattern: "%" matches
    // every user, "7" only user 7.
    const QString usuarioHistorico = d.ComoTexto(u"h.cdUsuario"_s);
    // Gives 1 or 0 for whether the volume has a history row of that status by a matching user.
    // EXISTS keeps it at 1 when there are several such rows, which matters because the flag is
    // later multiplied by items and units.
    const auto marca = [&](int status) -> QString {
        // The alias h must stay as it is, since usuarioHistorico was written against it, and the
        // surrounding statement must expose the volume as vol.
        return u"CASE WHEN EXISTS (SELECT 1 FROM tbSaidaVolumeHistorico h WHERE h.cdVolume = vol.cdVolume "
               u"AND h.cdVolumeStatus = "_s +
               QString::number(status) + u" AND "_s + usuarioHistorico +
               u" LIKE :pCdUsuario) THEN 1 ELSE 0 END"_s;
    };
    // A volume's conference errors count only when the volume was reconferred (by a matching
    // user): they are what the reconference found, so the volumes and items with errors stay
    // within the reconferred ones.
    qryReconferencia.setSQL(
        // The volumes with product lines that attended something, with those lines and units.
        u"WITH vol AS (SELECT v.cdVolume, v.cdSaida, COUNT(*) AS Itens, SUM(a.qtAtendida) AS Unidades "
        u"FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
        u"JOIN tbSaidaVolumeProduto a ON a.cdVolume = v.cdVolume AND a.qtAtendida > 0 "
        u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim "
        u"AND (:pSetor = 0 OR EXISTS (SELECT 1 FROM tbSaidaVolumeProduto b JOIN tbProduto bp "
        u"ON bp.cdProduto = b.cdProduto JOIN TbEndereco be ON be.CdEndereco = bp.cdEndereco "
        u"WHERE b.cdVolume = v.cdVolume AND be.CdEnderecoSetor = :pSetor)) GROUP BY v.cdVolume, v.cdSaida), "
        u"f AS (SELECT vol.cdVolume, vol.cdSaida, vol.Itens, vol.Unidades, "_s +
        marca(6) + u" AS Conf, "_s + marca(102) +
        u" AS ReConf, "
        u"(SELECT COUNT(*) FROM tbSaidaVolumeErroConferencia er WHERE er.cdVolume = vol.cdVolume AND "_s +
        d.ComoTexto(u"er.cdUsuario"_s) +
        u" LIKE :pCdUsuario) AS Erros FROM vol) "
        u"SELECT s.cdSaida, s.dtSaida, s.nrDocumento, t.nmSaidaTipo, s.cdCliente, c.nmCliente, c.cdRota, "
        u"r.nmRota, f.cdVolume, 1 AS qtVolumes, 0 AS GH1Conf, 0 AS GH1ReConf, 0 AS GH1VolErros, "
        u"COUNT(*) OVER () AS Demanda, f.Conf AS qtVolumesConferidos, f.Conf * f.Itens AS qtItensConferidos, "
        u"f.Conf * f.Unidades AS qtUnidadesConferidas, f.ReConf AS qtVolumesReconferidos, "
        u"f.ReConf * f.Itens AS qtItensReconferidos, f.ReConf * f.Unidades AS qtUnidadesReconferidas, "
        u"CASE WHEN f.ReConf = 1 AND f.Erros > 0 THEN 1 ELSE 0 END AS qtVolumesErros, "
        u"f.ReConf * f.Erros AS qtItensErros "
        u"FROM f JOIN tbSaida s ON s.cdSaida = f.cdSaida JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
        u"ORDER BY s.cdSaida, f.cdVolume"_s);

    // The user's volumes by their status-5 row; the time runs to his status-6 row (0 when none).
    // Every period from pDe to pAte is listed, idle ones with 0.
    const auto individual = [&](TParteData parte) -> QString {
        // The recursive part counts from pDe to pAte, so 8 and 10 give the rows 8, 9 and 10, and
        // the outer join fills the idle ones with 0. Periods outside that range are dropped even
        // when they have volumes. The key is only the hour, day or month number: the same hour on
        // different days is added into one row. With 90 units in 1200 seconds the result is 90 *
        // 3600 / 1200 = 270 per hour, and a time of 0 gives 0 without dividing.
        return u"WITH RECURSIVE n (Periodo) AS (SELECT CAST(:pDe AS INTEGER) UNION ALL "
               u"SELECT Periodo + 1 FROM n WHERE Periodo < CAST(:pAte AS INTEGER)), "
               u"p AS (SELECT "_s +
               d.ParteData(parte, u"h5.DataHora"_s) + u" AS Periodo, "_s +
               unidadesDoVolume(u"h5.cdVolume"_s) + u" AS Unidades, COALESCE((SELECT "_s +
               d.DiferencaSegundos(u"h5.DataHora"_s, u"h6.DataHora"_s) +
               u" FROM tbSaidaVolumeHistorico h6 WHERE h6.cdVolume = h5.cdVolume AND h6.cdUsuario = "
               u"h5.cdUsuario "
               u"AND h6.cdVolumeStatus = "_s +
               CodigoSql(StatusVolume::Conferido) +
               u"), 0) AS Tempo FROM tbSaidaVolumeHistorico h5 "
               u"WHERE h5.cdUsuario = :pCdUsuario AND h5.cdVolumeStatus = "_s +
               CodigoSql(StatusVolume::EmConferencia) +
               u" "
               u"AND h5.DataHora BETWEEN :pInicio AND :pFim), "
               u"g AS (SELECT Periodo, SUM(Unidades) AS Unidades, SUM(Tempo) AS Tempo FROM p GROUP BY "
               u"Periodo) "
               u"SELECT n.Periodo, COALESCE(g.Unidades, 0) AS Unidades, COALESCE(g.Tempo, 0) AS Tempo, "
               u"CASE WHEN g.Tempo > 0 THEN g.Unidades * 3600 / g.Tempo ELSE 0 END AS Produtividade "
               u"FROM n LEFT JOIN g ON g.Periodo = n.Periodo ORDER BY n.Periodo"_s;
    };
    // The three statements differ only in the date part that forms the period, so pDe and pAte are
    // hours, days or months accordingly.
    qryProdutividadeHora.setSQL(individual(TParteData::Hora));
    qryProdutividadeDia.setSQL(individual(TParteData::Dia));
    qryProdutividadeMes.setSQL(individual(TParteData::Mes));

    // Extra volumes: status-5 rows of volumes that never were at status 1 or 2.
    qryProducaoDiaria.setSQL(
        u"WITH o AS (SELECT s.cdSaida, s.cdSaidaStatus, "_s + d.Data(u"s.dtSaida"_s) +
        u" AS Dia, "
        u"(SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida) AS Volumes, "
        u"(SELECT COUNT(*) FROM tbSaidaVolume v WHERE v.cdSaida = s.cdSaida AND v.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u") "
        u"AS Cancelados FROM tbSaida s WHERE s.dtSaida BETWEEN :pInicio AND :pFim), "
        u"x AS (SELECT "_s +
        d.Data(u"h.DataHora"_s) +
        u" AS Dia, COUNT(*) AS VolExtra FROM tbSaidaVolumeHistorico h "
        u"WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::EmConferencia) +
        u" AND h.DataHora BETWEEN :pInicio AND :pFim AND NOT EXISTS "
        u"(SELECT 1 FROM tbSaidaVolumeHistorico h2 WHERE h2.cdVolume = h.cdVolume AND h2.cdVolumeStatus IN "
        u"(1, 2)) "
        u"GROUP BY "_s +
        d.Data(u"h.DataHora"_s) + u") SELECT "_s + d.ParteData(TParteData::Dia, u"o.Dia"_s) +
        u" AS Dia, COUNT(*) AS Pedido, "
        u"SUM(CASE WHEN o.cdSaidaStatus = "_s +
        CodigoSql(StatusSaida::Finalizada) +
        u" THEN 1 ELSE 0 END) AS PedidoProd, "
        u"SUM(CASE WHEN o.cdSaidaStatus = "_s +
        CodigoSql(StatusSaida::Cancelada) +
        u" THEN 1 ELSE 0 END) AS PedidoCanc, SUM(o.Volumes) AS Demanda, "
        u"SUM(o.Cancelados) AS Cancelados, COALESCE(MAX(x.VolExtra), 0) AS VolExtra "
        u"FROM o LEFT JOIN x ON x.Dia = o.Dia GROUP BY o.Dia ORDER BY o.Dia"_s);

    // GROUP BY 1 groups on the day number itself, so a period over several months adds the same
    // day of each month into one row. Ordered lines with nothing attended still count on the
    // requested side, through the outer join.
    qryProdDiaItem.setSQL(u"WITH "_s + atendidoPorProduto() + u" SELECT "_s +
                          d.ParteData(TParteData::Dia, u"s.dtSaida"_s) +
                          u" AS Dia, SUM(sp.qtSolicitada) AS QtSolicitada, "
                          u"COALESCE(SUM(at.qtAtendida), 0) AS qtAtendida "
                          u"FROM tbSaida s JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida "
                          u"LEFT JOIN at ON at.cdSaida = sp.cdSaida AND at.cdProduto = sp.cdProduto "
                          u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim AND sp.qtSolicitada > 0 "
                          u"GROUP BY 1 ORDER BY 1"_s);

    // The filter compares with qtConferida, not with qtAtendida as qryFaltas does. Checked units
    // include those requested in cancelled volumes: a line whose 10 units all lie in a cancelled
    // volume has 10 checked and is left out here, while qryFaltas lists it when nothing was
    // attended.
    qryProducaoDiariaExcl.setSQL(comparacaoDeFaltas() + u"SELECT "_s +
                                 d.ParteData(TParteData::Dia, u"s.dtSaida"_s) +
                                 u" AS Dia, SUM(f.qtFaltaAutomatica) AS qtFaltaAutomatica, "
                                 u"SUM(f.qtFaltaConferencia) AS qtFaltaConferencia, "
                                 u"SUM(f.qtCancelada) AS qtCancelada "
                                 u"FROM f JOIN tbSaida s ON s.cdSaida = f.cdSaida "
                                 u"WHERE f.qtSolicitada > f.qtConferida GROUP BY 1 ORDER BY 1"_s);

    // The order status alone decides what counts, and the status of the volumes is not looked at.
    // The year is part of the grouping, so the same month of two years stays in two rows.
    qryDhsSaidaAnual.setSQL(u"SELECT "_s + d.ParteData(TParteData::Ano, u"s.dtSaida"_s) + u" AS Ano, "_s +
                            d.ParteData(TParteData::Mes, u"s.dtSaida"_s) +
                            u" AS Mes, SUM(l.qtAtendida) AS qtAtendida "
                            u"FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
                            u"JOIN tbSaidaVolumeLote l ON l.cdVolume = v.cdVolume "
                            u"WHERE s.cdSaidaStatus IN ("_s +
                            CodigoSql(StatusSaida::EmExpedicao) + u", "_s +
                            CodigoSql(StatusSaida::Finalizada) +
                            u") AND s.dtSaida BETWEEN :pInicio AND :pFim "
                            u"GROUP BY 1, 2 ORDER BY 1, 2"_s);

    // The separated product lines of the period (by their separation time) with the filters;
    // the picking address of the product joined when asked for.
    const auto linhasDeSeparacao = [&](bool pComEndereco) -> QString {
        // Starts at FROM and ends after the filters, so a caller puts its own columns before it
        // and its GROUP BY or ORDER BY after it. The alias e exists only with pComEndereco, and a
        // caller passing false must not name it. Lines without a separating user drop out through
        // the join with tbUsuario.
        return u"FROM tbSaidaVolumeProduto vp JOIN tbUsuario u ON u.cdUsuario = vp.CdUsuario "
               u"JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume JOIN tbSaida s ON s.cdSaida = v.cdSaida "
               u"JOIN tbCliente c ON c.cdCliente = s.cdCliente JOIN tbProduto p ON p.cdProduto = vp.cdProduto "_s +
               (pComEndereco ? u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "_s : QString()) +
               u"WHERE vp.DataHora BETWEEN :pInicio AND :pFim"_s + filtrosDeSeparacao();
    };
    // Used twice in the summary statement; as the markers are bound by name, both places get the
    // same period and filters.
    const QString linhasSeparadas = linhasDeSeparacao(false);
    // One row per user and day. In this result QtSolicitada is the attended units of the lines and
    // QtAtendida the separated packages turned into units: Separado 2 with a package of 12 gives
    // 24. SecTrab runs from the first to the last line of the day, pauses included, and is 0 for a
    // user with a single line.
    const QString diario = u"SELECT vp.CdUsuario, u.nmUsuario AS NmUsuario, "_s + d.Data(u"vp.DataHora"_s) +
                           u" AS Data, SUM(vp.qtAtendida) AS QtSolicitada, "
                           u"SUM(vp.Separado * vp.qtEmbalagem) AS QtAtendida, MIN(vp.DataHora) AS Inicio, "
                           u"MAX(vp.DataHora) AS Termino, COUNT(DISTINCT vp.cdVolume) AS QtVol, "_s +
                           d.DiferencaSegundos(u"MIN(vp.DataHora)"_s, u"MAX(vp.DataHora)"_s) +
                           u" AS SecTrab "_s + linhasSeparadas + u" GROUP BY vp.CdUsuario, u.nmUsuario, "_s +
                           d.Data(u"vp.DataHora"_s);
    // Columns 2 and 3 are the user's name and the day.
    qryIndicadorSeparacao.setSQL(diario + u" ORDER BY 2, 3"_s);
    // Units and seconds can be added up over the days, but volumes cannot: one worked on during
    // two days is in the QtVol of both. That is why n counts the distinct volumes over the whole
    // period again. It has one row per user, so MAX only carries its value through the grouping.
    // Adding SecTrab by day leaves out the nights between them. The d inside the text is the daily
    // result, not the dialect object.
    qryIndSeparacaoSintetico.setSQL(
        u"WITH d AS ("_s + diario + u"), n AS (SELECT vp.CdUsuario, COUNT(DISTINCT vp.cdVolume) AS QtVol "_s +
        linhasSeparadas +
        u" GROUP BY vp.CdUsuario) "
        u"SELECT d.CdUsuario, d.NmUsuario, SUM(d.QtSolicitada) AS QtSolicitada, SUM(d.QtAtendida) AS "
        u"QtAtendida, "
        u"MIN(d.Inicio) AS Inicio, MAX(d.Termino) AS Termino, MAX(n.QtVol) AS QtVol, SUM(d.SecTrab) AS "
        u"SecTrab "
        u"FROM d JOIN n ON n.CdUsuario = d.CdUsuario GROUP BY d.CdUsuario, d.NmUsuario ORDER BY 2"_s);

    // Closed cases (box type 0) not cancelled, by the user's status-6 rows of the period.
    const QString caixasFechadas =
        u"SELECT h.cdUsuario AS CdUsuario, u.nmUsuario AS NmUsuario, "_s + d.Data(u"s.dtSaida"_s) +
        u" AS DtSaida, vs.nmVolumeStatus AS Status, COUNT(*) AS TotVolume, "
        u"SUM((SELECT COALESCE(SUM(l.qtSolicitada), 0) FROM tbSaidaVolumeLote l WHERE l.cdVolume = "
        u"v.cdVolume)) "
        u"AS QtSolicitada, "
        u"SUM((SELECT COALESCE(SUM(l.qtAtendida), 0) FROM tbSaidaVolumeLote l WHERE l.cdVolume = "
        u"v.cdVolume)) "
        u"AS QtAtendida, MIN(h.DataHora) AS Inicio, MAX(h.DataHora) AS Termino, "_s +
        d.DiferencaSegundos(u"MIN(h.DataHora)"_s, u"MAX(h.DataHora)"_s) +
        u" AS SecTrab FROM tbSaidaVolumeHistorico h JOIN tbSaidaVolume v ON v.cdVolume = h.cdVolume "
        u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida JOIN tbCliente c ON c.cdCliente = s.cdCliente "
        u"JOIN tbUsuario u ON u.cdUsuario = h.cdUsuario "
        u"WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Conferido) + u" AND v.cdCaixaTipo = 0 AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"AND h.DataHora BETWEEN :pInicio AND :pFim AND (:pCdUsuario = 0 OR h.cdUsuario = :pCdUsuario) "
        u"AND (:pSetor = 0 OR EXISTS (SELECT 1 FROM tbSaidaVolumeProduto fp JOIN tbProduto p "
        u"ON p.cdProduto = fp.cdProduto JOIN TbEndereco fe ON fe.CdEndereco = p.cdEndereco "
        u"WHERE fp.cdVolume = v.cdVolume AND fe.CdEnderecoSetor = :pSetor)) "
        u"AND (:pRota = 0 OR c.cdRota = :pRota) AND (:pTipo = 0 OR s.cdSaidaTipo = :pTipo) "
        u"GROUP BY h.cdUsuario, u.nmUsuario, "_s +
        d.Data(u"s.dtSaida"_s) + u", vs.nmVolumeStatus"_s;
    // The units in caixasFechadas come from subqueries per volume instead of a join, since joined
    // lot lines would raise TotVolume once per line. Sorting is by user name, order date and
    // volume status name.
    qryIndSeparacaoCxFechada.setSQL(caixasFechadas + u" ORDER BY 2, 3, 4"_s);
    // Sums the detailed groups per user. SecTrab adds the span of each order date and status
    // group, so it need not equal the time from Inicio to Termino.
    qryIndSepCxFechSintetico.setSQL(
        u"SELECT x.CdUsuario, x.NmUsuario, SUM(x.TotVolume) AS TotVolume, SUM(x.QtSolicitada) AS "
        u"QtSolicitada, "
        u"SUM(x.QtAtendida) AS QtAtendida, MIN(x.Inicio) AS Inicio, MAX(x.Termino) AS Termino, "
        u"SUM(x.SecTrab) AS SecTrab FROM ("_s +
        caixasFechadas + u") x GROUP BY x.CdUsuario, x.NmUsuario ORDER BY 2"_s);

    // Needs the address join because it shows and sorts by e.NmEndereco. One row per product line,
    // without grouping. COALESCE in the sorting puts lines without an address first within their
    // volume, independent of how a backend orders nulls.
    qryIndAnaliticoSep.setSQL(
        u"SELECT vp.cdVolume AS CdVolume, vp.cdProduto AS CdProduto, p.nmProduto, "
        u"e.NmEndereco AS nmEndereco, vp.qtAtendida, vp.Separado * vp.qtEmbalagem AS Separado, "_s +
        d.Data(u"vp.DataHora"_s) + u" AS Dia "_s + linhasDeSeparacao(true) +
        u" ORDER BY vp.cdVolume, COALESCE(e.NmEndereco, ''), vp.cdProduto"_s);

    // Cancelled volumes have to be excluded explicitly: their status 11 is above 6 and would count
    // as checked. A route with 10 volumes, 4 of them at status 6 or above, shows Demanda 10 and
    // Conferido 4. A route with none checked is removed by HAVING, which repeats the expression
    // instead of using its column name. Clients without a route form a group of their own.
    qryIndicadorRota.setSQL(
        u"SELECT c.cdRota, r.nmRota AS NmRota, COUNT(*) AS Demanda, "
        u"SUM(CASE WHEN v.cdVolumeStatus >= "_s +
        CodigoSql(StatusVolume::Conferido) +
        u" THEN 1 ELSE 0 END) AS Conferido "
        u"FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
        u"WHERE s.dtSaida BETWEEN :pInicio AND :pFim AND s.cdSaidaStatus <> "_s +
        CodigoSql(StatusSaida::Cancelada) + u" AND v.cdVolumeStatus <> "_s +
        CodigoSql(StatusVolume::Cancelado) +
        u" "
        u"GROUP BY c.cdRota, r.nmRota HAVING SUM(CASE WHEN v.cdVolumeStatus >= "_s +
        CodigoSql(StatusVolume::Conferido) +
        u" THEN 1 ELSE 0 END) > 0 "
        u"ORDER BY c.cdRota"_s);

    // The rows are chosen by the history entry for dispatch, but nmVolumeStatus is the status the
    // volume has now. The window counts repeat on each row: with 3 entries of one user and 2 of
    // another, QtVol is 3 or 2 and TotVol is 5 on all of them.
    qryAnaliseUsuario.setSQL(
        u"SELECT s.cdSaida AS CdSaida, s.dtSaida AS Dtsaida, h.cdVolume AS CdVolume, vs.nmVolumeStatus, "
        u"h.DataHora, h.cdUsuario AS CdUsuario, u.nmUsuario, "
        u"COUNT(*) OVER (PARTITION BY h.cdUsuario) AS QtVol, COUNT(*) OVER () AS TotVol "
        u"FROM tbSaidaVolumeHistorico h JOIN tbSaidaVolume v ON v.cdVolume = h.cdVolume "
        u"JOIN tbSaidaVolumeStatus vs ON vs.cdVolumeStatus = v.cdVolumeStatus "
        u"JOIN tbSaida s ON s.cdSaida = v.cdSaida JOIN tbUsuario u ON u.cdUsuario = h.cdUsuario "
        u"WHERE h.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::EmExpedicao) +
        u" AND (:pCdUsuario = 0 OR h.cdUsuario = :pCdUsuario) "
        u"AND h.DataHora BETWEEN :pInicio AND :pFim ORDER BY u.nmUsuario, h.DataHora"_s);
}

// A volume's units and seconds go to the day on which the user's time on it began. For 120 units
// in 1800 seconds the productivity is 120 * 3600 / 1800 = 240 units per hour. The history is
// compared by date and time, so pFim has to reach as far into the last day as is wanted.
TDataPacket TdmSaidaIndicadores::ProdutividadeGeral(const QString& pInicio, const QString& pFim)
{
    return listar(qryProdutividadeGeral, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

// The station is the front part of the address name: when the picking address with the lowest code
// has 8 characters, each name is cut to its first 5. An access is one lot line with attended units
// under a status 6 history row, and closed cases are not included.
TDataPacket TdmSaidaIndicadores::ProdutividadeSeparacao(const QString& pInicio, const QString& pFim)
{
    return listar(qryProdutividadeSeparacao, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::Faltas(const QString& pInicio, const QString& pFim)
{
    // Each marker stands in three parts of the shortage comparison, so ordered, product and lot
    // lines are all taken from the same order dates.
    return listar(qryFaltas, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::EficienciaSeparacao(const QString& pInicio, const QString& pFim)
{
    // The same two values limit both the orders listed and the attended units joined to them.
    return listar(qryEficienciaSeparacao, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

// pCdUsuario is text here, a pattern and not a code with 0 for all. The sector picks a volume if
// one of its products belongs there, and then all its attended lines count. For a volume of 4
// items and 30 units, checked but not reconferred, with 2 errors recorded, the row shows 4 items
// and 30 units checked and 0 for reconferred and errors. Demanda repeats the number of rows
// returned.
TDataPacket TdmSaidaIndicadores::Reconferencia(const QString& pInicio, const QString& pFim,
                                               const QString& pCdUsuario, int pSetor)
{
    return listar(qryReconferencia,
                  {{u"pInicio", pInicio}, {u"pFim", pFim}, {u"pCdUsuario", pCdUsuario}, {u"pSetor", pSetor}});
}

TDataPacket TdmSaidaIndicadores::ProdutividadeIndividual(int pCdUsuario, const QString& pInicio,
                                                         const QString& pFim, TParteData pParte, int pDe,
                                                         int pAte)
{
    // A part other than Hora or Dia, the year included, runs the monthly statement.
    TQuery& q = pParte == TParteData::Hora
                    ? qryProdutividadeHora
                    : (pParte == TParteData::Dia ? qryProdutividadeDia : qryProdutividadeMes);
    // pDe and pAte are in the unit of pParte, for example 0 to 23 for hours or 1 to 12 for months.
    // The user is matched exactly, so 0 does not mean all users as it does in the separation
    // statistics.
    return listar(q, {{u"pDe", pDe},
                      {u"pAte", pAte},
                      {u"pCdUsuario", pCdUsuario},
                      {u"pInicio", pInicio},
                      {u"pFim", pFim}});
}

// Orders and extra volumes are joined on the full date, and only the output reduces it to the day
// number. The count of extra volumes repeats for every order of the day: 3 orders and 2 extra
// volumes give the value 2 three times, so MAX is taken where a sum would give 6. A day with extra
// volumes but no orders gets no row.
TDataPacket TdmSaidaIndicadores::ProducaoDiaria(const QString& pInicio, const QString& pFim)
{
    return listar(qryProducaoDiaria, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::ProdDiaItem(const QString& pInicio, const QString& pFim)
{
    // The period is compared with the order date, not with the day the units were attended.
    return listar(qryProdDiaItem, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::ProducaoDiariaExcl(const QString& pInicio, const QString& pFim)
{
    // The days are those of the order date as well, and only lines still short of checked units
    // contribute to the three sums.
    return listar(qryProducaoDiariaExcl, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::DhsSaidaAnual(const QString& pInicio, const QString& pFim)
{
    // Months in which no order qualifies are missing from the result; they are not filled with
    // zeros.
    return listar(qryDhsSaidaAnual, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

namespace {
// The five separation statements use the same six markers, so this one helper can bind them all. A
// marker added to one of those statements must also be given a value here.
TDataPacket separacao(TQuery& pQuery, const QString& pInicio, const QString& pFim, int pCdUsuario,
                      const TFiltroSeparacao& pFiltro)
{
    // A filter field left at 0 means no restriction, as does a user code of 0.
    return listar(pQuery, {{u"pInicio", pInicio},
                           {u"pFim", pFim},
                           {u"pCdUsuario", pCdUsuario},
                           {u"pSetor", pFiltro.CodigoSetor},
                           {u"pRota", pFiltro.CodigoRota},
                           {u"pTipo", pFiltro.CodigoSaidaTipo}});
}
} // namespace

TDataPacket TdmSaidaIndicadores::IndicadorSeparacao(const QString& pInicio, const QString& pFim,
                                                    int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    // Per user and day; the QtVol values of several days may include the same volume and should
    // not be added up.
    return separacao(qryIndicadorSeparacao, pInicio, pFim, pCdUsuario, pFiltro);
}

TDataPacket TdmSaidaIndicadores::IndSeparacaoSintetico(const QString& pInicio, const QString& pFim,
                                                       int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    // Per user over the whole period, with each volume counted once.
    return separacao(qryIndSeparacaoSintetico, pInicio, pFim, pCdUsuario, pFiltro);
}

TDataPacket TdmSaidaIndicadores::IndSeparacaoCxFechada(const QString& pInicio, const QString& pFim,
                                                       int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    // The period selects the checking entries in the history, but the rows are grouped by the
    // order's date, so DtSaida can lie outside the period.
    return separacao(qryIndSeparacaoCxFechada, pInicio, pFim, pCdUsuario, pFiltro);
}

TDataPacket TdmSaidaIndicadores::IndSepCxFechSintetico(const QString& pInicio, const QString& pFim,
                                                       int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    // TotVolume is a plain sum of the detailed groups, so it counts status 6 history entries.
    return separacao(qryIndSepCxFechSintetico, pInicio, pFim, pCdUsuario, pFiltro);
}

TDataPacket TdmSaidaIndicadores::IndAnaliticoSep(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                                 const TFiltroSeparacao& pFiltro)
{
    // The single lines behind the figures of IndicadorSeparacao: same period, same filters,
    // Separado already turned into units.
    return separacao(qryIndAnaliticoSep, pInicio, pFim, pCdUsuario, pFiltro);
}

TDataPacket TdmSaidaIndicadores::IndicadorRota(const QString& pInicio, const QString& pFim)
{
    // The period is that of the order date; it does not tell when a volume was checked.
    return listar(qryIndicadorRota, {{u"pInicio", pInicio}, {u"pFim", pFim}});
}

TDataPacket TdmSaidaIndicadores::RelatorioAnaliseUsuario(int pCdUsuario, const QString& pInicio,
                                                         const QString& pFim)
{
    // With pCdUsuario at 0 all users are listed, and TotVol then covers all of them. For a single
    // user it equals his QtVol.
    return listar(qryAnaliseUsuario, {{u"pCdUsuario", pCdUsuario}, {u"pInicio", pInicio}, {u"pFim", pFim}});
}
