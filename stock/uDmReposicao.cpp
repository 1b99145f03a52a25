/*
 * Builds and runs the SQL of the replenishment orders: which products need stock moved to their
 * picking address, and how an order, its products and its recorded lots are stored, changed and
 * listed. Small text functions supply shared SQL fragments, the constructor joins them into
 * long-lived queries on the main connection, and each method only fills in values and runs its
 * query. The three proposals are filled by name, the other statements by position, so value lists
 * must follow marker order. Attended totals and transit reservations are not touched by the lot
 * methods; the caller runs RecalcularAtendida and LiberarReservaTransito itself, inside its own
 * transaction where the steps belong together.
 */
#include "stock/uDmReposicao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"
#include "stock/uStatusReposicao.h"

using namespace Qt::StringLiterals;

// Stays outside the unnamed namespace because the header declares it extern and the base class
// takes its address as a template argument.
TdmReposicao* dmReposicao = nullptr;

namespace {
// Stored codes written into the statements.
const QString enderecoPallet = u"2"_s;
// Limits the demand only: the subqueries that subtract open volumes or reservations do not look at
// the order type, so orders of other types still reduce the available stock.
const QString tipoSaidaNormal = u"1"_s;

// Gives the parenthesised list for an IN condition. An order whose status leaves this list drops
// out of the demand, even on the asked day.
QString statusDemanda()
{
    return u"("_s + CodigoSql(StatusSaida::Aberta) + u", "_s + CodigoSql(StatusSaida::Impressa) + u", "_s +
           CodigoSql(StatusSaida::EmSeparacao) + u')';
}

// Per product with a picking address in the range: the day's demand of the outbound orders of
// type 1 (status 1 to 3) beyond the whole boxes, Σ (line mod Embalagem). The day is compared by
// its date part: an order stored with a time of day counts on its day.
QString demandaDoDia()
{
    // The remainder is taken per order line and then summed. With Embalagem 12, lines of 30 and 20
    // give 6 + 8 = 14, whereas the remainder of the total 50 would be 2. An Embalagem of 0 or NULL
    // falls to the ELSE and counts the whole line, which also avoids dividing by zero. The inner
    // join to TbEndereco drops products without a picking address, and both ends of the name range
    // are included.
    return u"SELECT sp.cdProduto, SUM(CASE WHEN p.Embalagem > 0 THEN sp.qtSolicitada % p.Embalagem "
           u"ELSE sp.qtSolicitada END) AS Demanda FROM tbSaida s "
           u"JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
           u"JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
           u"WHERE s.cdSaidaTipo = "_s +
           tipoSaidaNormal + u" AND s.cdSaidaStatus IN "_s + statusDemanda() +
           u" AND s.dtSaida >= :pDia AND s.dtSaida < :pDiaSeguinte "
           u"AND e.NmEndereco >= :pEndInicial AND e.NmEndereco <= :pEndFinal GROUP BY sp.cdProduto"_s;
}

// An outbound order dated on another day than the one asked.
QString outroDia(const QString& pSaida)
{
    // pSaida is the alias of tbSaida in the surrounding statement. The outer parentheses keep the
    // OR together when callers join it with AND; without them the other conditions would apply to
    // one half only. An order with a NULL dtSaida matches neither half and is not counted.
    return u"("_s + pSaida + u".dtSaida < :pDia OR "_s + pSaida + u".dtSaida >= :pDiaSeguinte)"_s;
}

// The stock of the product's lots on its picking address.
QString estoquePicking(const QString& pProduto)
{
    // pProduto is a column expression placed in the SQL text, such as d.cdProduto, not a value.
    // The address is read from the product's current record, so stock left on a former picking
    // address is not counted. COALESCE turns "no stock" into 0; a NULL would make the whole
    // subtraction NULL and the product would vanish from the proposal.
    return u"COALESCE((SELECT SUM(ep.qtLote) FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
           u"JOIN tbProduto pp ON pp.cdProduto = l.cdProduto WHERE l.cdProduto = "_s +
           pProduto + u" AND ep.cdEndereco = pp.cdEndereco), 0)"_s;
}

// The stock of the product's lots on pallet addresses.
QString estoquePallet(const QString& pProduto)
{
    // Sums over all pallet addresses, whatever the address range asked, since the range restricts
    // only the picking address. Yields 0 rather than NULL for the same reason as estoquePicking.
    return u"COALESCE((SELECT SUM(ep.qtLote) FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
           u"JOIN TbEndereco ea ON ea.CdEndereco = ep.cdEndereco WHERE l.cdProduto = "_s +
           pProduto + u" AND ea.CdEnderecoTipo = "_s + enderecoPallet + u"), 0)"_s;
}

// The product's stock in the waiting area.
QString estoqueEspera(const QString& pProduto)
{
    // This area's rows are summed without an address join. Each caller decides whether it counts:
    // the standard daily rule switches it by :pEspera, the capacity rule adds it unconditionally.
    return u"COALESCE((SELECT SUM(ee.qtLote) FROM tbEstoqueEspera ee JOIN tbLote l ON l.CdLote = ee.cdLote "
           u"WHERE l.cdProduto = "_s +
           pProduto + u"), 0)"_s;
}

// Fills the markers the three proposals share. They are set by name because the same name can
// occur several times in one statement, for instance :pDia in both demandaDoDia and outroDia.
// Markers special to one rule, such as :pEspera, are left to the caller.
void Faixa(TQuery& q, const TFaixaReposicao& f, bool pDia)
{
    // The capacity statement has no day markers, so its caller passes false.
    if (pDia) {
        q.ParamByName(u"pDia"_s, f.Dia);
        // The upper bound is exclusive: for 10 March the range runs from the start of 10 March up
        // to, but not including, 11 March, so an order at 18:30 on the 10th belongs to the day.
        q.ParamByName(u"pDiaSeguinte"_s, f.Dia.addDays(1));
    }
    q.ParamByName(u"pEndInicial"_s, f.EnderecoInicial);
    q.ParamByName(u"pEndFinal"_s, f.EnderecoFinal);
    q.ParamByName(u"pMascaraPicking"_s, f.MascaraPicking);
}

// Used in two opposite ways: reservaTransito selects this kind, while the collectors' rule
// excludes it from the reservations it subtracts.
const QString kindTransito = CodigoSql(TipoEstoque::ReposicaoFlowRack);

// The reservation in transit to picking of one lot at one address (0: without address).
QString reservaTransito()
{
    // Markers come in the order :pCdLote, :pSemEndereco, :pCdEndereco. The address needs two of
    // them because "cdEndereco = NULL" is never true in SQL: for address 0 the caller sends 0 and
    // NULL, so only the IS NULL branch can match; for address 15 it sends 15 and 15, so only the
    // equality can match. The reducing and the deleting statement share this condition and
    // therefore hit the same rows.
    return u"cdEstoqueTipo = "_s + kindTransito + u" AND cdReservaMotivo = "_s +
           CodigoSql(MotivoReserva::TransferenciaPicking) +
           u" AND cdRegistro = 0 AND cdLote = :pCdLote AND ((cdEndereco IS NULL AND "
           u"CAST(:pSemEndereco AS INTEGER) = 0) OR cdEndereco = :pCdEndereco)"_s;
}
} // namespace

// Statements with a fixed text are given here in full; the search and the proposals get only their
// connection and receive their SQL in the body, where fragments are combined. Adding, removing or
// moving a marker in a positional statement means changing the value list of the method that runs
// it. A value used twice has two markers and is passed twice, such as :pQuantidade and
// :pQuantidadeBaixa. Codes from the enumerations are written into the text as constants and take
// no place in the lists.
TdmReposicao::TdmReposicao()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida, "
               u"CdUsuario, CdProduto, CdEndereco FROM tbReposicao WHERE cdReposicao = :pCdReposicao"_s),
      qryPesquisar(TdmPrincipal::Principal()), qryPesquisarData(TdmPrincipal::Principal()),
      qryProdutosDiaria(TdmPrincipal::Principal()), qryProdutosDiariaColetor(TdmPrincipal::Principal()),
      qryProdutosCapacidade(TdmPrincipal::Principal()),
      qryInserir(TdmPrincipal::Principal(),
                 u"INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, "
                 u"TipoColeta, DtSaida, CdUsuario, CdProduto, CdEndereco) VALUES ((SELECT "
                 u"COALESCE(MAX(cdReposicao), 0) + 1 FROM tbReposicao), "_s +
                     CodigoSql(StatusReposicao::Aguardando) +
                     u", :pCdReposicaoTipo, :pDtReposicao, :pTipoColeta, :pDtSaida, 0, 0, 0)"_s +
                     TdmPrincipal::Principal().Dialeto().Retornando(u"cdReposicao"_s)),
      qryInserirProduto(TdmPrincipal::Principal(),
                        u"INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, qtAtendida) "
                        u"VALUES (:pCdReposicao, :pCdProduto, :pQtSolicitada, 0)"_s),
      qryAlterarStatus(TdmPrincipal::Principal(),
                       u"UPDATE tbReposicao SET cdReposicaoStatus = :pCdReposicaoStatus "
                       u"WHERE cdReposicao = :pCdReposicao"_s),
      qryTravar(TdmPrincipal::Principal(),
                u"SELECT cdReposicaoStatus, TipoColeta FROM tbReposicao WHERE cdReposicao = :pCdReposicao"_s +
                    TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryConferirLote(TdmPrincipal::Principal(),
                      u"SELECT (SELECT COUNT(*) FROM tbLote WHERE CdLote = :pCdLote) AS Lote, "
                      u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = :pCdEnderecoOrigem) AS Origem, "
                      u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = :pCdEnderecoDestino) AS Destino, "
                      u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = :pCdEstoqueTipo) AS Tipo, "
                      u"(SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = :pCdUsuario) AS Usuario"_s),
      qryAlterarLote(
          TdmPrincipal::Principal(),
          u"UPDATE tbReposicaoLote SET cdEnderecoDestino = :pCdEnderecoDestino, qtReposta = "
          u":pQtReposta, "
          u"cdUsuario = :pCdUsuario WHERE cdReposicao = :pCdReposicao AND cdLote = :pCdLote "
          u"AND cdEstoqueTipoOrigem = :pCdEstoqueTipo AND cdEnderecoOrigem = :pCdEnderecoOrigem"_s),
      qryInserirLote(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, cdEstoqueTipoOrigem, "
          u"cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, qtReposta) VALUES ((SELECT "
          u"COALESCE(MAX(cdReposicaoLote), 0) + 1 FROM tbReposicaoLote), :pCdReposicao, :pCdLote, "
          u":pCdEstoqueTipo, :pCdEnderecoOrigem, :pCdEnderecoDestino, :pCdUsuario, :pQtReposta)"_s +
              TdmPrincipal::Principal().Dialeto().Retornando(u"cdReposicaoLote"_s)),
      qryAtenderColeta(TdmPrincipal::Principal(),
                       u"UPDATE TbReposicaoColeta SET QtAtendida = :pQtAtendida WHERE cdReposicao = "
                       u":pCdReposicao "
                       u"AND CdEndereco = :pCdEndereco AND CdLote = :pCdLote"_s),
      qryRecalcularAtendida(
          TdmPrincipal::Principal(),
          u"UPDATE tbReposicaoProduto SET qtAtendida = COALESCE((SELECT SUM(rl.qtReposta) FROM "
          u"tbReposicaoLote rl "
          u"JOIN tbLote l ON l.CdLote = rl.cdLote WHERE rl.cdReposicao = tbReposicaoProduto.cdReposicao "
          u"AND l.cdProduto = tbReposicaoProduto.cdProduto), 0) WHERE cdReposicao = :pCdReposicao"_s),
      qryExcluirLote(TdmPrincipal::Principal(),
                     u"DELETE FROM tbReposicaoLote WHERE cdReposicao = :pCdReposicao "
                     u"AND cdReposicaoLote = :pCdReposicaoLote"_s),
      qryExcluirLotes(TdmPrincipal::Principal(),
                      u"DELETE FROM tbReposicaoLote WHERE cdReposicao = :pCdReposicao"_s),
      qryLotesGravados(TdmPrincipal::Principal(),
                       u"SELECT cdLote, COALESCE(cdEnderecoOrigem, 0) AS cdEnderecoOrigem, qtReposta "
                       u"FROM tbReposicaoLote WHERE cdReposicao = :pCdReposicao ORDER BY cdReposicaoLote"_s),
      qryReduzirReserva(TdmPrincipal::Principal(),
                        u"UPDATE tbEstoqueReserva SET qtReservada = qtReservada - CASE WHEN qtReservada < "
                        u"CAST(:pQuantidade AS INTEGER) THEN qtReservada ELSE CAST(:pQuantidadeBaixa AS "
                        u"INTEGER) END WHERE "_s +
                            reservaTransito()),
      qryExcluirReservaZerada(TdmPrincipal::Principal(),
                              u"DELETE FROM tbEstoqueReserva WHERE qtReservada <= 0 AND "_s +
                                  reservaTransito()),
      qryListarLotes(
          TdmPrincipal::Principal(),
          u"SELECT rp.cdProduto, p.Embalagem, p.nmProduto, rp.qtSolicitada, rp.qtAtendida, "
          u"COALESCE(x.cdEnderecoDestino, p.cdEndereco) AS cdEnderecoDestino, ed.NmEndereco AS "
          u"nmEnderecoDestino, "
          u"x.cdReposicaoLote, x.cdLote, x.nmLote, x.dtVencimento, x.qtReposta, x.cdEstoqueTipoOrigem AS "
          u"cdEstoqueTipo, "
          u"et.nmEstoqueTipo, x.cdEnderecoOrigem, eo.NmEndereco AS nmEnderecoOrigem, x.cdUsuario, "
          u"CAST(:pMascaraPicking AS VARCHAR(50)) AS MascaraPicking, CAST(:pMascaraPallet AS VARCHAR(50)) AS "
          u"MascaraPallet, rp.cdReposicao AS CdReposicao FROM tbReposicaoProduto rp "
          u"JOIN tbProduto p ON p.cdProduto = rp.cdProduto "
          u"LEFT JOIN (SELECT rl.cdReposicaoLote, rl.cdLote, l.cdProduto, l.nmLote, l.dtVencimento, "
          u"rl.qtReposta, "
          u"rl.cdEstoqueTipoOrigem, rl.cdEnderecoOrigem, rl.cdEnderecoDestino, rl.cdUsuario FROM "
          u"tbReposicaoLote "
          u"rl "
          u"JOIN tbLote l ON l.CdLote = rl.cdLote WHERE rl.cdReposicao = :pCdReposicaoLote) x ON x.cdProduto "
          u"= "
          u"rp.cdProduto "
          u"LEFT JOIN TbEndereco ed ON ed.CdEndereco = COALESCE(x.cdEnderecoDestino, p.cdEndereco) "
          u"LEFT JOIN TbEndereco eo ON eo.CdEndereco = x.cdEnderecoOrigem "
          u"LEFT JOIN tbEstoqueTipo et ON et.cdEstoqueTipo = x.cdEstoqueTipoOrigem "
          u"WHERE rp.cdReposicao = :pCdReposicao "
          u"ORDER BY CASE WHEN eo.NmEndereco IS NULL THEN 1 ELSE 0 END, eo.NmEndereco, p.nmProduto, "
          u"rp.cdProduto, x.cdReposicaoLote"_s),
      qryRelatorioProdutos(
          TdmPrincipal::Principal(),
          u"SELECT r.cdReposicao, r.dtReposicao, rp.cdProduto, p.nmProduto, e.NmEndereco AS "
          u"nmEndereco, rp.qtSolicitada, p.Embalagem, CAST(:pMascaraPicking AS VARCHAR(50)) AS "
          u"MascaraPicking "
          u"FROM tbReposicaoProduto rp JOIN tbReposicao r ON r.cdReposicao = rp.cdReposicao "
          u"JOIN tbProduto p ON p.cdProduto = rp.cdProduto "
          u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE rp.cdReposicao = "
          u":pCdReposicao "
          u"ORDER BY e.NmEndereco, p.nmProduto, rp.cdProduto"_s),
      qryRelatorioEstoque(
          TdmPrincipal::Principal(),
          u"SELECT x.cdProduto, x.nmLote, x.dtVencimento, x.qtLote, x.dtEntrada, x.nmEndereco, "
          u"x.MascaraPallet, "
          u"x.Ordem FROM ("
          u"SELECT l.cdProduto, l.nmLote, l.dtVencimento, ep.qtLote, ep.dtEntrada, e.NmEndereco AS "
          u"nmEndereco, "
          u"CAST(:pMascaraPallet AS VARCHAR(50)) AS MascaraPallet, 1 AS Ordem FROM tbReposicaoProduto rp "
          u"JOIN tbLote l ON l.cdProduto = rp.cdProduto JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote "
          u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco WHERE rp.cdReposicao = :pCdReposicao AND "
          u"e.CdEnderecoTipo = "_s +
              enderecoPallet +
              u" UNION ALL SELECT l.cdProduto, l.nmLote, l.dtVencimento, ee.qtLote, ee.dtEntrada, "
              u"(SELECT t.nmEstoqueTipo FROM tbEstoqueTipo t WHERE t.cdEstoqueTipo = "_s +
              CodigoSql(TipoEstoque::Espera) +
              u"), CAST('' AS VARCHAR(50)), 2 FROM tbReposicaoProduto rp "
              u"JOIN tbLote l ON l.cdProduto = rp.cdProduto JOIN tbEstoqueEspera ee ON ee.cdLote = l.CdLote "
              u"WHERE rp.cdReposicao = :pCdReposicaoEspera AND CAST(:pAreaEspera AS INTEGER) = 1) x "
              u"ORDER BY x.cdProduto, x.Ordem, x.dtVencimento, x.dtEntrada, x.nmEndereco"_s)
{
    // EXISTS returns an order once however many of its products match, and both patterns must hold
    // for the same product: a code matching one product and an address matching another do not
    // find the order. The product code is turned into text so that LIKE can compare it. An order
    // without products, or whose products have no picking address, is not found.
    const QString filtro =
        u"SELECT r.cdReposicao, r.dtReposicao, t.nmReposicaoTipo, r.cdReposicaoStatus, "
        u"s.nmReposicaoStatus FROM tbReposicao r "
        u"JOIN tbReposicaoTipo t ON t.cdReposicaoTipo = r.cdReposicaoTipo "
        u"JOIN tbReposicaoStatus s ON s.cdReposicaoStatus = r.cdReposicaoStatus "
        u"WHERE EXISTS (SELECT 1 FROM tbReposicaoProduto rp JOIN tbProduto p ON p.cdProduto = "
        u"rp.cdProduto "
        u"JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE rp.cdReposicao = r.cdReposicao "
        u"AND "_s +
        Conexao().Dialeto().ComoTexto(u"rp.cdProduto"_s) +
        u" LIKE :pCdProduto AND e.NmEndereco LIKE :pEndereco)"_s;
    // Kept apart from the filter because the day condition has to go between the two. The order
    // number settles equal dates, which keeps the list stable.
    const QString ordem = u" ORDER BY r.dtReposicao DESC, r.cdReposicao DESC"_s;
    qryPesquisar.setSQL(filtro + ordem);
    // The day by its bounds: an order stored with a time of day is found on its day.
    qryPesquisarData.setSQL(filtro + u" AND r.dtReposicao >= :pDia AND r.dtReposicao < :pDiaSeguinte"_s +
                            ordem);

    // Relies on the alias v for tbSaidaVolume, which each subquery using it must declare. The
    // comparison depends on the numeric order of the status codes: each code below EmExpedicao
    // counts as open, so a new status has to be numbered with this in mind.
    const QString volumesAbertos = u"v.cdVolumeStatus < "_s + CodigoSql(StatusVolume::EmExpedicao);
    // Standard daily rule: picking stock less the fractional boxes of open volumes of other
    // days; pallet stock (and the waiting area when it counts) less the lot rows of open
    // volumes there.
    qryProdutosDiaria.setSQL(
        u"WITH dem AS ("_s + demandaDoDia() + u"), sal AS (SELECT d.cdProduto, d.Demanda, "_s +
        estoquePicking(u"d.cdProduto"_s) +
        u" - COALESCE((SELECT SUM(vp.qtSolicitada) FROM tbSaidaVolumeProduto vp "
        u"JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume JOIN tbSaida so ON so.cdSaida = v.cdSaida "
        u"WHERE vp.cdProduto = d.cdProduto AND "_s +
        volumesAbertos + u" AND v.cdCaixaTipo <> 0 AND "_s + outroDia(u"so"_s) + u"), 0) AS Picking, "_s +
        estoquePallet(u"d.cdProduto"_s) + u" + CASE WHEN CAST(:pEspera AS INTEGER) = 1 THEN "_s +
        estoqueEspera(u"d.cdProduto"_s) +
        u" ELSE 0 END - COALESCE((SELECT SUM(vl.qtSolicitada) FROM tbSaidaVolumeLote vl "
        u"JOIN tbSaidaVolume v ON v.cdVolume = vl.cdVolume JOIN tbLote l ON l.CdLote = vl.cdLote "
        u"LEFT JOIN TbEndereco ea ON ea.CdEndereco = vl.cdEndereco WHERE l.cdProduto = d.cdProduto AND "_s +
        volumesAbertos + u" AND (ea.CdEnderecoTipo = "_s + enderecoPallet +
        u" OR (CAST(:pEspera AS INTEGER) = 1 AND vl.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::Espera) +
        u"))), 0) AS Pallet FROM dem d) "
        u"SELECT p.cdProduto, p.nmProduto, e.NmEndereco AS nmEndereco, CASE WHEN sal.Demanda - sal.Picking < "
        u"sal.Pallet "
        u"THEN sal.Demanda - sal.Picking ELSE sal.Pallet END AS qtReposicao, CAST(:pMascaraPicking AS "
        u"VARCHAR(50)) AS MascaraPicking "
        u"FROM sal JOIN tbProduto p ON p.cdProduto = sal.cdProduto JOIN TbEndereco e ON e.CdEndereco = "
        u"p.cdEndereco "
        u"WHERE sal.Pallet > 0 AND sal.Picking < sal.Demanda ORDER BY e.NmEndereco, p.cdProduto"_s);

    // Daily rule of the collectors: reservations (not in transit) subtracted, each summed per
    // address and lot before it meets the stock, so a lot with several reservations counts its
    // stock once.
    qryProdutosDiariaColetor.setSQL(
        u"WITH dem AS ("_s + demandaDoDia() + u"), pck AS (SELECT d.cdProduto, d.Demanda, "_s +
        estoquePicking(u"d.cdProduto"_s) +
        u" - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r "
        u"JOIN tbLote l ON l.CdLote = r.cdLote JOIN tbProduto pp ON pp.cdProduto = l.cdProduto "
        u"JOIN tbSaidaVolume v ON v.cdVolume = r.cdRegistro JOIN tbSaida so ON so.cdSaida = v.cdSaida "
        u"WHERE l.cdProduto = d.cdProduto AND r.cdEndereco = pp.cdEndereco AND r.cdReservaMotivo = "_s +
        CodigoSql(MotivoReserva::VolumeSaida) + u" AND r.cdEstoqueTipo <> "_s + kindTransito + u" AND "_s +
        outroDia(u"so"_s) +
        u"), 0) AS EstPick FROM dem d WHERE d.Demanda > 0), "
        u"nec AS (SELECT cdProduto, Demanda - EstPick AS QtRepo, EstPick FROM pck WHERE Demanda > EstPick), "
        u"res AS (SELECT r.cdEndereco, r.cdLote, SUM(r.qtReservada) AS qtReservada FROM tbEstoqueReserva r "
        u"JOIN tbLote l ON l.CdLote = r.cdLote WHERE r.cdEstoqueTipo <> "_s +
        kindTransito +
        u" AND l.cdProduto IN (SELECT cdProduto FROM nec) GROUP BY r.cdEndereco, r.cdLote), "
        u"pal AS (SELECT l.cdProduto, SUM(ep.qtLote - COALESCE(res.qtReservada, 0)) AS Saldo "
        u"FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
        u"JOIN TbEndereco ea ON ea.CdEndereco = ep.cdEndereco "
        u"LEFT JOIN res ON res.cdEndereco = ep.cdEndereco AND res.cdLote = ep.cdLote "
        u"WHERE ea.CdEnderecoTipo = "_s +
        enderecoPallet +
        u" AND l.cdProduto IN (SELECT cdProduto FROM nec) GROUP BY l.cdProduto "
        u"UNION ALL SELECT l.cdProduto, SUM(ee.qtLote) FROM tbEstoqueEspera ee JOIN tbLote l ON l.CdLote = "
        u"ee.cdLote "
        u"WHERE CAST(:pEspera AS INTEGER) = 1 AND l.cdProduto IN (SELECT cdProduto FROM nec) GROUP BY "
        u"l.cdProduto), "
        u"tot AS (SELECT cdProduto, SUM(Saldo) AS Saldo FROM pal GROUP BY cdProduto), "
        u"fim AS (SELECT n.cdProduto, n.EstPick, CASE WHEN n.QtRepo < t.Saldo THEN n.QtRepo ELSE t.Saldo END "
        u"AS "
        u"qtReposicao "
        u"FROM nec n JOIN tot t ON t.cdProduto = n.cdProduto) "
        u"SELECT p.cdProduto, p.nmProduto, e.NmEndereco AS nmEndereco, f.qtReposicao, "
        u"CAST(:pMascaraPicking AS VARCHAR(50)) AS MascaraPicking, p.cdEndereco, p.Embalagem, f.EstPick "
        u"FROM fim f JOIN tbProduto p ON p.cdProduto = f.cdProduto JOIN TbEndereco e ON e.CdEndereco = "
        u"p.cdEndereco "
        u"WHERE f.qtReposicao > 0 ORDER BY p.nmProduto, p.cdProduto"_s);

    // Capacity rule: the waiting area always counts as a source here.
    qryProdutosCapacidade.setSQL(
        u"SELECT p.cdProduto, p.nmProduto, e.NmEndereco AS nmEndereco, p.EstoqueMaximo - x.Picking AS "
        u"qtReposicao, "
        u"CAST(:pMascaraPicking AS VARCHAR(50)) AS MascaraPicking FROM (SELECT pr.cdProduto, "_s +
        estoquePicking(u"pr.cdProduto"_s) + u" AS Picking, "_s + estoquePallet(u"pr.cdProduto"_s) + u" + "_s +
        estoqueEspera(u"pr.cdProduto"_s) +
        u" AS Fonte FROM tbProduto pr JOIN TbEndereco er ON er.CdEndereco = pr.cdEndereco "
        u"WHERE pr.EstoqueMaximo > 0 AND er.NmEndereco >= :pEndInicial AND er.NmEndereco <= :pEndFinal) x "
        u"JOIN tbProduto p ON p.cdProduto = x.cdProduto JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"WHERE x.Fonte > 0 AND x.Picking <= p.EstoqueMinimo AND p.EstoqueMaximo > x.Picking "
        u"ORDER BY e.NmEndereco, p.cdProduto"_s);
}

// Reads without holding the row; Travar is the one to use when a change depends on the status
// read.
TDataPacket TdmReposicao::Pegar(int pCdReposicao)
{
    return qryPegar.Listar({pCdReposicao});
}

// Both texts go to LIKE exactly as received, so wildcards have to be put in by the caller; a text
// without them matches only the identical value.
TDataPacket TdmReposicao::Pesquisar(const QString& pCdProduto, const QString& pEndereco, const QDate& pDia)
{
    // A null or impossible date selects the statement without day bounds instead of running one
    // that would match nothing.
    if (!pDia.isValid())
        return qryPesquisar.Listar({pCdProduto, pEndereco});
    return qryPesquisarData.Listar({pCdProduto, pEndereco, pDia, pDia.addDays(1)});
}

// Proposes the smaller of what picking lacks and what the sources hold. With demand 14, picking 5
// and pallet 30 the result is 9; with pallet 6 it is 6. Subtracted volumes can push Picking below
// 0, and the shortage then grows: demand 14 and picking -3 ask for 17. Only volumes of other days
// reduce the picking stock, while on the pallet side open volumes of any day do. Products whose
// picking covers the demand, or whose sources are at 0 or below, give no row.
TDataPacket TdmReposicao::ProdutosDiaria(const TFaixaReposicao& pFaixa)
{
    // The query object lives across calls, so its values are cleared before the new range is
    // filled in.
    qryProdutosDiaria.ClearParams();
    Faixa(qryProdutosDiaria, pFaixa, true);
    qryProdutosDiaria.ParamByName(u"pEspera"_s, pFaixa.BuscarAreaEspera ? 1 : 0);
    return qryProdutosDiaria.Listar();
}

// Works in stages: the demand less the free picking stock gives the need, which is then capped by
// the sources' balance. With demand 20 and 8 free in picking, 12 are needed; pallets of 10 with 4
// reserved leave 6, and 3 in the waiting area raise that to 9, so 9 are proposed. The waiting area
// is not reduced by reservations. A product with no demand or no source is left out. Rows also
// carry the address code, Embalagem and EstPick, and are sorted by product name, not by address.
TDataPacket TdmReposicao::ProdutosDiariaColetor(const TFaixaReposicao& pFaixa)
{
    qryProdutosDiariaColetor.ClearParams();
    Faixa(qryProdutosDiariaColetor, pFaixa, true);
    qryProdutosDiariaColetor.ParamByName(u"pEspera"_s, pFaixa.BuscarAreaEspera ? 1 : 0);
    return qryProdutosDiariaColetor.Listar();
}

// Proposes filling up to EstoqueMaximo once picking has fallen to EstoqueMinimo or below. With
// limits 10 and 50, a picking stock of 10 proposes 40 and one of 11 proposes nothing. The sources
// only have to hold something; they do not cap the quantity. Dia and BuscarAreaEspera have no
// effect here.
TDataPacket TdmReposicao::ProdutosCapacidade(const TFaixaReposicao& pFaixa)
{
    qryProdutosCapacidade.ClearParams();
    Faixa(qryProdutosCapacidade, pFaixa, false);
    return qryProdutosCapacidade.Listar();
}

// The INSERT computes the number itself and hands it back through the dialect's returning clause,
// so the value read is that of the row just written. User, product and address start at 0, and
// pDtSaida is a QVariant so that it can be stored as NULL.
int TdmReposicao::Inserir(int pCdTipo, const QDateTime& pData, int pTipoColeta, const QVariant& pDtSaida)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbReposicao"_s, [&] {
        return qryInserir.Valor({pCdTipo, pData, pTipoColeta, pDtSaida}).toLongLong();
    }));
}

// The attended quantity starts at 0 and changes later through RecalcularAtendida.
void TdmReposicao::InserirProduto(int pCdReposicao, qint64 pCdProduto, int pQtSolicitada)
{
    qryInserirProduto.Executar({pCdReposicao, pCdProduto, pQtSolicitada});
}

// Writes whatever status it is given, without checking the step from the old one. The status comes
// first in the list because SET precedes WHERE in the statement.
int TdmReposicao::AlterarStatus(int pCdReposicao, int pCdStatus)
{
    return qryAlterarStatus.Executar({pCdStatus, pCdReposicao});
}

// Needs an open transaction that also contains the following changes; once it ends, the status
// read here may no longer hold.
TDataPacket TdmReposicao::Travar(int pCdReposicao)
{
    return qryTravar.Listar({pCdReposicao});
}

// Checks the five codes in one round trip. An origin address of 0 normally reports Origem 0, so
// the caller has to tell "none asked" from "not found" by the value it passed.
TDataPacket TdmReposicao::ConferirLote(int pCdLote, int pCdEnderecoOrigem, int pCdEnderecoDestino,
                                       int pCdEstoqueTipo, int pCdUsuario)
{
    return qryConferirLote.Listar(
        {pCdLote, pCdEnderecoOrigem, pCdEnderecoDestino, pCdEstoqueTipo, pCdUsuario});
}

// A result of 0 means no recorded row matches this order, lot, kind and origin. The quantity
// replaces the old one and is not added to it.
int TdmReposicao::AlterarLote(int pCdReposicao, int pCdLote, int pCdEstoqueTipo, int pCdEnderecoOrigem,
                              int pCdEnderecoDestino, int pCdUsuario, int pQtReposta)
{
    // With NULL the comparison in the WHERE is never true, so a lot without an origin address is
    // never updated here and the result is 0.
    const QVariant origem = pCdEnderecoOrigem > 0 ? QVariant(pCdEnderecoOrigem) : QVariant();
    return qryAlterarLote.Executar(
        {pCdEnderecoDestino, pQtReposta, pCdUsuario, pCdReposicao, pCdLote, pCdEstoqueTipo, origem});
}

// Does not look for an existing row: a second call with the same lot and origin adds another one,
// and RecalcularAtendida sums both.
int TdmReposicao::InserirLote(int pCdReposicao, int pCdLote, int pCdEstoqueTipo, int pCdEnderecoOrigem,
                              int pCdEnderecoDestino, int pCdUsuario, int pQtReposta)
{
    const QVariant origem = pCdEnderecoOrigem > 0 ? QVariant(pCdEnderecoOrigem) : QVariant();
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbReposicaoLote"_s, [&] {
        return qryInserirLote
            .Valor(
                {pCdReposicao, pCdLote, pCdEstoqueTipo, origem, pCdEnderecoDestino, pCdUsuario, pQtReposta})
            .toLongLong();
    }));
}

// Sets the quantity outright, so repeating the call with the same value changes nothing. The
// number of rows matched is not reported.
void TdmReposicao::AtenderColeta(int pCdReposicao, int pCdEndereco, int pCdLote, int pQtAtendida)
{
    qryAtenderColeta.Executar({pQtAtendida, pCdReposicao, pCdEndereco, pCdLote});
}

// Recomputes from the lot rows instead of adding differences, so it can be repeated without harm,
// but it must run after the lots have changed. Lots of 5 and 7 give 12; with the 7 deleted it
// gives 5, and with none left COALESCE gives 0. It updates all products of the order at once.
void TdmReposicao::RecalcularAtendida(int pCdReposicao)
{
    qryRecalcularAtendida.Executar({pCdReposicao});
}

// Both keys are required, so a lot row number belonging to another order deletes nothing and
// returns 0.
int TdmReposicao::ExcluirLote(int pCdReposicao, int pCdReposicaoLote)
{
    return qryExcluirLote.Executar({pCdReposicao, pCdReposicaoLote});
}

// If the reservations of these lots are still to be released, LotesGravados has to be read first,
// since the lots and quantities are gone afterwards.
void TdmReposicao::ExcluirLotes(int pCdReposicao)
{
    qryExcluirLotes.Executar({pCdReposicao});
}

// A missing origin comes back as 0, the same convention LiberarReservaTransito expects, so each
// row can be passed on unchanged. Rows come in the order of their numbers.
TDataPacket TdmReposicao::LotesGravados(int pCdReposicao)
{
    return qryLotesGravados.Listar({pCdReposicao});
}

// With 10 units reserved, releasing 4 leaves 6. Releasing 12 subtracts only the 10 present, and
// the row left at 0 is then deleted. When no reservation matches, both statements simply change
// nothing.
void TdmReposicao::LiberarReservaTransito(int pCdLote, int pCdEndereco, int pQuantidade)
{
    const QVariant endereco = pCdEndereco > 0 ? QVariant(pCdEndereco) : QVariant();
    // The quantity fills two markers, the comparison and the subtraction; the address goes once as
    // a plain number and once as a value that is NULL for 0, as reservaTransito needs.
    qryReduzirReserva.Executar({pQuantidade, pQuantidade, pCdLote, pCdEndereco, endereco});
    // Has to follow the reduction, which is what brings the row to 0.
    qryExcluirReservaZerada.Executar({pCdLote, pCdEndereco, endereco});
}

// Starts from the order's products, so a product without recorded lots still gives one row, with
// the lot columns NULL and the product's own picking address as destination. A product with three
// lots gives three rows, each repeating its requested and attended totals. Rows without an origin
// address are sorted last. The order number is passed twice, for the lots and for the products.
TDataPacket TdmReposicao::ListarLotes(int pCdReposicao, const QString& pMascaraPicking,
                                      const QString& pMascaraPallet)
{
    return qryListarLotes.Listar({pMascaraPicking, pMascaraPallet, pCdReposicao, pCdReposicao});
}

// Sorted by picking address name. A product without such an address is still listed, with
// nmEndereco NULL.
TDataPacket TdmReposicao::RelatorioProdutos(int pCdReposicao, const QString& pMascaraPicking)
{
    return qryRelatorioProdutos.Listar({pMascaraPicking, pCdReposicao});
}

// Lists where each product of the order can be taken from: pallet addresses first (Ordem 1), then
// the waiting area (Ordem 2), each by earliest expiry and then earliest entry. A lot on two pallet
// addresses gives two rows. With pAreaEspera false the second half of the UNION yields no rows.
// Quantities are the raw stock, with no reservations subtracted.
TDataPacket TdmReposicao::RelatorioEstoque(int pCdReposicao, const QString& pMascaraPallet, bool pAreaEspera)
{
    return qryRelatorioEstoque.Listar({pMascaraPallet, pCdReposicao, pCdReposicao, pAreaEspera ? 1 : 0});
}
