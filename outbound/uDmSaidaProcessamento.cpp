/*
 * Plans how an order is split into volumes, writes those volumes with their products and lots, and
 * lists the separation labels. ListarCaixaFechada and ListarCaixaFracionada only propose stock;
 * the caller chooses quantities and stores them through InserirVolume, then InserirProduto and
 * InserirLote. To reserve lots for an existing volume, the locks of TravarVolume and
 * TravarLotesDoVolume have to come before EstoqueParaReserva, so that the balances read still hold
 * when the lots are written. Most SQL is assembled once, at construction, by the functions of the
 * unnamed namespace in the dialect of the main connection; values are bound by position, in the
 * order the placeholders appear in the text.
 */
#include "outbound/uDmSaidaProcessamento.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "outbound/uDmSaida.h"

using namespace Qt::StringLiterals;

TdmSaidaProcessamento* dmSaidaProcessamento = nullptr;

namespace {
// The constructor's initialisers already build SQL through this function, so TdmPrincipal has to
// exist before this module is created.
const TDialetoSql& dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// Whole months from today to the lot "l"'s expiry (whole days ÷ 30) reach the product "p"'s
// minimum shelf life (none: 0 months). A lot already past its expiry never does; a lot without
// expiry always does.
QString validadeSuficiente(const QString& pMinimo)
{
    // With 95 days left, 95 / 30 gives 3 whole months, enough for a minimum of 3 but not of 4. The
    // separate >= 0 test is needed because a lot 10 days past its expiry would give -10 / 30 = 0
    // in whole numbers and pass a minimum of 0.
    const QString dias = dialeto().DiferencaDias(dialeto().Hoje(), u"l.dtVencimento"_s);
    return u"(l.dtVencimento IS NULL OR ("_s + dias + u" >= 0 AND "_s + dias + u" / 30 >= "_s + pMinimo +
           u"))"_s;
}

// The ordering key of a stock row of the lot reservation: the class ("1" picking, "2" other
// address, "3" waiting area), the lot's expiry as eight digits (a lot without expiry last) and
// the entry time "yyyy-mm-dd hh:mm:ss" of the row pEntrada.
QString chave(const QString& pClasse, const QString& pEntrada)
{
    // Each leading part has a fixed width, so comparing the texts compares class, then expiry,
    // then entry. A picking row expiring on 2030-03-31 and entered on 2030-01-02 08:00:00 gives
    // "1202-> 0331" joined as "1203003312030-01-02 08:00:00". A missing expiry becomes 99999999,
    // which sorts after every real date of the same class.
    return pClasse + u" || COALESCE(REPLACE("_s + dialeto().DataComoTexto(u"l.dtVencimento"_s) +
           u", '-', ''), '99999999') || "_s + dialeto().DataHoraComoTexto(pEntrada);
}

// The product row "vp" of the volume with its product "p" and the product's lots "l".
const QString& produtosDoVolume()
{
    // Ends in a comma so that each half of the union can add its own stock columns. A package of 0
    // is read as 1, which lets the minimum of one package further on work for such products too.
    static const QString texto =
        u"SELECT vp.cdProduto, COALESCE(p.cdEndereco, 0) AS cdEnderecoPicking, vp.qtSolicitada, "
        u"CASE WHEN vp.qtEmbalagem > 0 THEN vp.qtEmbalagem ELSE 1 END AS qtEmbalagem, "_s;
    return texto;
}

// Supplies the aliases vp, p and l that the columns above and the stock joins rely on; renaming
// one here breaks both halves of sqlReservarLotes.
const QString& lotesDoVolume()
{
    static const QString texto =
        u"FROM tbSaidaVolumeProduto vp JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
        u"JOIN tbLote l ON l.cdProduto = vp.cdProduto "_s;
    return texto;
}

// Blocking reservations (BloqueiaEstoque = 1) of the lot pLote at kind pTipo and at the
// address of the condition pEndereco.
QString reservasBloqueantes(const QString& pLote, int pTipo, const QString& pEndereco)
{
    // SUM over no reservations is NULL, which would make the available quantity NULL and drop the
    // row from the result; COALESCE turns it into 0. Reservations whose reason does not block
    // stock are left out, so they do not lower the balance.
    return u"COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r JOIN tbEstoqueReservaMotivo m "
           u"ON m.cdReservaMotivo = r.cdReservaMotivo WHERE r.cdLote = "_s +
           pLote + u" AND r.cdEstoqueTipo = "_s + QString::number(pTipo) + u" AND "_s + pEndereco +
           u" AND m.BloqueiaEstoque = 1), 0)"_s;
}

// Joins address stock and waiting-area stock into one list per product, in the order in which it
// is to be used. The expiry only orders the rows here; the minimum shelf life is not a condition
// of this query, as it is for address stock in the two plans.
QString sqlReservarLotes()
{
    // The balance is computed in the inner select so that the outer one can filter and sort by it.
    // A row of 20 units with 15 blocked leaves 5, and is dropped when the package is 6.
    // Waiting-area rows carry address 0, and their reservations are matched with COALESCE because
    // a missing address may be stored as NULL. The class leads the key, so a picking row comes
    // before another address even when its lot expires later.
    return u"SELECT x.cdProduto, x.cdEnderecoPicking, x.qtSolicitada, x.qtEmbalagem, x.cdLote, "
           u"x.cdEstoqueTipo, x.cdEndereco, x.Chave, x.qtDisponivel FROM ("_s +
           produtosDoVolume() + u"ep.cdLote, 4 AS cdEstoqueTipo, ep.cdEndereco, "_s +
           chave(u"CASE WHEN e.CdEnderecoTipo = 1 THEN '1' ELSE '2' END"_s, u"ep.dtEntrada"_s) +
           u" AS Chave, ep.qtLote - "_s +
           reservasBloqueantes(u"ep.cdLote"_s, 4, u"r.cdEndereco = ep.cdEndereco"_s) +
           u" AS qtDisponivel "_s + lotesDoVolume() +
           u"JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote JOIN TbEndereco e ON e.CdEndereco = "
           u"ep.cdEndereco "
           u"WHERE vp.cdVolume = :pCdVolume "
           u"UNION ALL "_s +
           produtosDoVolume() + u"es.cdLote, 1 AS cdEstoqueTipo, 0 AS cdEndereco, "_s +
           chave(u"'3'"_s, u"es.dtEntrada"_s) + u" AS Chave, es.qtLote - "_s +
           reservasBloqueantes(u"es.cdLote"_s, 1, u"COALESCE(r.cdEndereco, 0) = 0"_s) +
           u" AS qtDisponivel "_s + lotesDoVolume() +
           u"JOIN tbEstoqueEspera es ON es.cdLote = l.CdLote "
           u"WHERE vp.cdVolume = :pCdVolumeEspera AND :pAreaEspera = 1) x "
           u"WHERE x.qtDisponivel >= x.qtEmbalagem ORDER BY x.cdProduto, x.Chave, x.cdEndereco, x.cdLote"_s;
}

// The status of a volume, read from its row.
constexpr char16_t StatusDoVolume[] = u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = :pCdVolume";

// The closed-case plan: the order's lines reaching one package (0 read as 1), each with the
// pallet stock of its lots that has the product's shelf life (Ordem 1) and, with the waiting
// area, the waiting-area stock (Ordem 2); reservations of the same lot and address subtracted
// (kinds 4 and 7 on pallets, 1 in the waiting area), and the collections not yet started of open
// replenishments when asked; rows still reaching one package.
QString sqlCaixaFechada()
{
    const TDialetoSql& d = dialeto();
    // The package is that of the product, whereas the fractional plan takes the one of the order
    // line. The CASE avoids a division by zero: a product with package 0 gets qtCaixas 0.
    const QString linhas =
        u"sp.cdProduto, p.Embalagem, CASE WHEN p.Embalagem > 0 THEN sp.qtSolicitada / p.Embalagem ELSE 0 END "
        u"AS qtCaixas, "_s;
    const QString produtos = u"FROM tbSaidaProduto sp JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
                             u"JOIN tbLote l ON l.cdProduto = sp.cdProduto "_s;
    // An order line of 10 units with a package of 12 never enters this plan and is left to the
    // fractional one.
    const QString umaEmbalagem =
        u"sp.qtSolicitada >= CASE WHEN p.Embalagem > 0 THEN p.Embalagem ELSE 1 END"_s;
    // Unlike the lot reservation, this subtracts reservations of any reason, blocking or not. A
    // pallet row of 40 with 20 reserved and 10 in collections not yet started leaves 10 when
    // collections are deducted, below a package of 12, so it is dropped; without the deduction 20
    // remain and it is listed. Both halves must keep the same columns in the same order for the
    // union. The CASE in the ORDER BY puts lots without expiry last whatever the database does
    // with NULL when sorting.
    return u"SELECT c.Ordem, c.cdProduto, c.Embalagem, c.qtCaixas, c.cdEstoqueTipo, c.cdEndereco, "
           u"c.nmEndereco, "
           u"c.cdLote, c.dtVencimento, c.dtEntrada, c.qtDisponivel FROM (SELECT 1 AS Ordem, "_s +
           linhas +
           u"4 AS cdEstoqueTipo, ep.cdEndereco, e.NmEndereco AS nmEndereco, ep.cdLote, l.dtVencimento, "_s +
           d.Data(u"ep.dtEntrada"_s) +
           u" AS dtEntrada, ep.qtLote - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r "
           u"WHERE r.cdLote = ep.cdLote AND r.cdEndereco = ep.cdEndereco AND r.cdEstoqueTipo IN ("_s +
           CodigoSql(TipoEstoque::Endereco) + u", "_s + CodigoSql(TipoEstoque::ReposicaoFlowRack) +
           u")), 0) "
           u"- CASE WHEN :pDesconsiderarReposicao = 1 THEN COALESCE((SELECT SUM(rc.QtRepo) "
           u"FROM TbReposicaoColeta rc JOIN tbReposicao rp ON rp.cdReposicao = rc.cdReposicao "
           u"WHERE rc.CdLote = ep.cdLote AND rc.CdEndereco = ep.cdEndereco AND rp.cdReposicaoStatus IN (1, "
           u"2) "
           u"AND rc.QtAtendida = 0), 0) ELSE 0 END AS qtDisponivel "_s +
           produtos +
           u"JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote JOIN TbEndereco e ON e.CdEndereco = "
           u"ep.cdEndereco "
           u"WHERE sp.cdSaida = :pCdSaida AND e.CdEnderecoTipo = 2 AND "_s +
           umaEmbalagem + u" AND "_s + validadeSuficiente(u"COALESCE(p.ValidadeMinimaSaida, 0)"_s) +
           u" UNION ALL SELECT 2 AS Ordem, "_s + linhas +
           u"1 AS cdEstoqueTipo, 0 AS cdEndereco, '' AS nmEndereco, es.cdLote, l.dtVencimento, "_s +
           d.Data(u"es.dtEntrada"_s) +
           u" AS dtEntrada, es.qtLote - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r "
           u"WHERE r.cdLote = es.cdLote AND r.cdEstoqueTipo = "_s +
           CodigoSql(TipoEstoque::Espera) +
           u" AND COALESCE(r.cdEndereco, 0) = 0), 0) "
           u"AS qtDisponivel "_s +
           produtos +
           u"JOIN tbEstoqueEspera es ON es.cdLote = l.CdLote "
           u"WHERE sp.cdSaida = :pCdSaidaEspera AND :pAreaEspera = 1 AND "_s +
           umaEmbalagem +
           u") c WHERE c.qtDisponivel >= CASE WHEN c.Embalagem > 0 THEN c.Embalagem ELSE 1 END "
           u"ORDER BY c.cdProduto, c.Ordem, CASE WHEN c.dtVencimento IS NULL THEN 1 ELSE 0 END, "
           u"c.dtVencimento, "
           u"c.dtEntrada, c.nmEndereco"_s;
}

// The fractional plan in one statement: what the order's volumes already hold, what is left of
// each line (package, volume and weight 0 read as 1), the stock of the products whose rest
// reaches one package (address stock of lots with the shelf life and one package in the row,
// the waiting area when asked), what is promised to others (blocking reservations; returnable
// boxes of other orders of the same type not yet in separation), and the lines whose rest and
// free stock both reach one package.
QString sqlCaixaFracionada()
{
    // Take a line of 30 in packages of 6 whose volumes already hold 24: the rest of 6 keeps it in
    // pendente. Address rows of 4 and 10 count as 10, since 4 is below one package; a waiting area
    // of 8 makes 18. With 5 reserved and 6 in other orders' boxes, 7 stay free, so the line is
    // returned with qtSolicitada 6 and qtDisponivel 7. UNION ALL matters in estoque and prometido:
    // a plain UNION would merge two equal sums of one product and count them once.
    return u"WITH ja AS (SELECT vp.cdProduto, SUM(vp.qtSolicitada) AS qt FROM tbSaidaVolume v "
           u"JOIN tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume WHERE v.cdSaida = :pCdSaida "
           u"GROUP BY vp.cdProduto), "
           u"item AS (SELECT sp.cdProduto, s.cdSaidaTipo, COALESCE(e.NmEndereco, '') AS nmEndereco, "
           u"COALESCE(e.CdEnderecoRua, 0) AS cdEnderecoRua, COALESCE(p.ValidadeMinimaSaida, 0) AS Validade, "
           u"CASE WHEN sp.qtEmbalagem > 0 THEN sp.qtEmbalagem ELSE 1 END AS qtEmbalagem, "
           u"CASE WHEN p.Volume > 0 THEN p.Volume ELSE 1 END AS VolumeProduto, "
           u"CASE WHEN p.Peso > 0 THEN p.Peso ELSE 1 END AS PesoProduto, "
           u"sp.qtSolicitada - COALESCE(ja.qt, 0) AS qtRestante "
           u"FROM tbSaidaProduto sp JOIN tbSaida s ON s.cdSaida = sp.cdSaida "
           u"JOIN tbProduto p ON p.cdProduto = sp.cdProduto LEFT JOIN TbEndereco e ON e.CdEndereco = "
           u"p.cdEndereco "
           u"LEFT JOIN ja ON ja.cdProduto = sp.cdProduto WHERE sp.cdSaida = :pCdSaidaItens), "
           u"pendente AS (SELECT * FROM item WHERE qtRestante >= qtEmbalagem), "
           u"estoque AS (SELECT i.cdProduto, SUM(ep.qtLote) AS qt FROM pendente i "
           u"JOIN tbLote l ON l.cdProduto = i.cdProduto JOIN tbEstoqueProducao ep ON ep.cdLote = l.CdLote "
           u"WHERE ep.qtLote >= i.qtEmbalagem AND "_s +
           validadeSuficiente(u"i.Validade"_s) +
           u" GROUP BY i.cdProduto "
           u"UNION ALL SELECT i.cdProduto, SUM(es.qtLote) AS qt FROM pendente i "
           u"JOIN tbLote l ON l.cdProduto = i.cdProduto JOIN tbEstoqueEspera es ON es.cdLote = l.CdLote "
           u"WHERE :pAreaEspera = 1 GROUP BY i.cdProduto), "
           u"prometido AS (SELECT i.cdProduto, SUM(r.qtReservada) AS qt FROM pendente i "
           u"JOIN tbLote l ON l.cdProduto = i.cdProduto JOIN tbEstoqueReserva r ON r.cdLote = l.CdLote "
           u"JOIN tbEstoqueReservaMotivo m ON m.cdReservaMotivo = r.cdReservaMotivo "
           u"WHERE m.BloqueiaEstoque = 1 AND (r.cdEstoqueTipo = "_s +
           CodigoSql(TipoEstoque::Endereco) + u" OR (r.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::Espera) +
           u" "
           u"AND :pAreaEsperaReservas = 1)) GROUP BY i.cdProduto "
           u"UNION ALL SELECT i.cdProduto, SUM(vp.qtSolicitada) AS qt FROM pendente i "
           u"JOIN tbSaidaVolumeProduto vp ON vp.cdProduto = i.cdProduto "
           u"JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume JOIN tbSaida o ON o.cdSaida = v.cdSaida "
           u"WHERE v.cdCaixaTipo <> 0 AND v.cdVolumeStatus IN ("_s +
           CodigoSql(StatusVolume::Processado) + u", "_s + CodigoSql(StatusVolume::Impresso) +
           u") AND o.cdSaida <> :pCdSaidaOutras "
           u"AND o.cdSaidaTipo = i.cdSaidaTipo AND o.cdSaidaStatus IN ("_s +
           CodigoSql(StatusSaida::Aberta) + u", "_s + CodigoSql(StatusSaida::Impressa) +
           u") GROUP BY i.cdProduto), "
           u"saldo AS (SELECT i.cdProduto, i.qtEmbalagem, i.qtRestante, i.VolumeProduto, i.PesoProduto, "
           u"i.cdEnderecoRua, i.nmEndereco, "
           u"COALESCE((SELECT SUM(t.qt) FROM estoque t WHERE t.cdProduto = i.cdProduto), 0) - "
           u"COALESCE((SELECT SUM(t.qt) FROM prometido t WHERE t.cdProduto = i.cdProduto), 0) AS "
           u"qtDisponivel "
           u"FROM pendente i) "
           u"SELECT cdProduto, qtEmbalagem, qtRestante AS qtSolicitada, VolumeProduto, PesoProduto, "
           u"cdEnderecoRua, "
           u"nmEndereco, qtDisponivel FROM saldo WHERE qtDisponivel >= qtEmbalagem "
           u"ORDER BY cdEnderecoRua, nmEndereco, cdProduto"_s;
}

// The client code's last three digits, zero-padded.
QString tresDigitos(const QString& pCodigo)
{
    const QString texto = dialeto().ComoTexto(pCodigo);
    // The start position skips as many characters as the code has, so three remain: "7" becomes
    // "0007", read from position 2 as "007", and "12345" becomes "00012345", read from position 6
    // as "345".
    return u"SUBSTR('000' || "_s + texto + u", LENGTH("_s + texto + u") + 1, 3)"_s;
}
} // namespace

// Prepares the queries whose text never changes; qryEtiquetaSeparacao stays without SQL because
// its conditions depend on the filter of each call. qryTravarLotes sorts by lot so that two
// sessions locking overlapping lots take them in the same order and do not block each other in a
// cycle. qryAtualizarLote reads a NULL address as 0, matching the way InserirLote stores it.
TdmSaidaProcessamento::TdmSaidaProcessamento()
    : qryInserirVolume(TdmPrincipal::Principal()),
      qryAtualizarProduto(TdmPrincipal::Principal(),
                          u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = qtSolicitada + :pQuantidade, "
                          u"qtAtendida = qtAtendida + :pQuantidadeAtendida "
                          u"WHERE cdVolume = :pCdVolume AND cdProduto = :pCdProduto"_s),
      qryInserirProduto(TdmPrincipal::Principal(),
                        u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                        u"qtEmbalagem) VALUES (:pCdVolume, :pCdProduto, :pQtSolicitada, :pQtAtendida, "
                        u":pQtEmbalagem)"_s),
      qryAtualizarLote(TdmPrincipal::Principal(),
                       u"UPDATE tbSaidaVolumeLote SET qtSolicitada = qtSolicitada + :pQuantidade, "
                       u"qtAtendida = qtAtendida + :pQuantidadeAtendida WHERE cdVolume = :pCdVolume "
                       u"AND cdLote = :pCdLote AND cdEstoqueTipo = :pCdEstoqueTipo "
                       u"AND COALESCE(cdEndereco, 0) = :pCdEndereco"_s),
      qryInserirLote(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtAtendida) VALUES (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, "
          u":pQtAtendida)"_s),
      qryExcluirLotes(TdmPrincipal::Principal(),
                      u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolume"_s),
      qryTravarVolume(TdmPrincipal::Principal(),
                      QString::fromUtf16(StatusDoVolume) + dialeto().ParaAtualizar()),
      qryTravarLotes(TdmPrincipal::Principal(),
                     u"SELECT l.CdLote FROM tbLote l WHERE l.cdProduto IN (SELECT vp.cdProduto FROM "
                     u"tbSaidaVolumeProduto vp WHERE vp.cdVolume = :pCdVolume) ORDER BY l.CdLote"_s +
                         dialeto().ParaAtualizar()),
      qryReservarLotes(TdmPrincipal::Principal(), sqlReservarLotes()),
      qryCaixaFechada(TdmPrincipal::Principal(), sqlCaixaFechada()),
      qryCaixaFracionada(TdmPrincipal::Principal(), sqlCaixaFracionada()),
      qryEtiquetaSeparacao(TdmPrincipal::Principal()),
      qryEtqSeparacaoFracionada(
          TdmPrincipal::Principal(),
          u"SELECT cdSaida, cdVolume, nrVolume FROM tbSaidaVolume WHERE cdSaida = :pCdSaida "
          u"AND cdCaixaTipo = 1 AND cdVolumeStatus = "_s +
              CodigoSql(StatusVolume::Processado) + u" ORDER BY cdVolume"_s),
      qryEtqFracionadaPorSetor(TdmPrincipal::Principal(),
                               u"SELECT COUNT(*) FROM tbSaidaVolumeProduto vp "
                               u"JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
                               u"JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
                               u"WHERE vp.cdVolume = :pCdVolume AND e.CdEnderecoSetor = :pCdEnderecoSetor"_s)
{
    // Both keys are computed inside the insert, with the table held.
    qryInserirVolume.setSQL(
        u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) VALUES ("
        u"(SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume), :pCdSaida, "
        u"(SELECT COALESCE(MAX(nrVolume), 0) + 1 FROM tbSaidaVolume WHERE cdSaida = :pCdSaidaNumero), "
        u":pCdCaixaTipo, 1)"_s +
        dialeto().Retornando(u"cdVolume"_s));
}

// Returns the new cdVolume, handed back by the insert itself. The order code is bound twice, once
// for the row and once for the numbering inside the order: with volumes 1 to 3 present the next
// gets nrVolume 4, and the first of an order gets 1. The insert must stay inside NovaChave,
// because two sessions computing MAX + 1 at the same time would arrive at the same keys.
qint64 TdmSaidaProcessamento::InserirVolume(qint64 pCdSaida, int pCdCaixaTipo)
{
    return TChave::NovaChave(Conexao(), u"tbSaidaVolume"_s, [&] {
        return qryInserirVolume.Valor({pCdSaida, pCdSaida, pCdCaixaTipo}).toLongLong();
    });
}

// Adds to the product's row in the volume, or creates it when the update changes no row. Calls
// with 6 and then 4 leave one row of 10. The quantity goes to both qtSolicitada and qtAtendida,
// and pEmbalagem is used only by the insert: an existing row keeps its package.
void TdmSaidaProcessamento::InserirProduto(qint64 pCdVolume, qint64 pCdProduto, int pQuantidade,
                                           int pEmbalagem)
{
    if (qryAtualizarProduto.Executar({pQuantidade, pQuantidade, pCdVolume, pCdProduto}) == 0)
        qryInserirProduto.Executar({pCdVolume, pCdProduto, pQuantidade, pQuantidade, pEmbalagem});
}

// Accumulates like InserirProduto, but a row is identified by volume, lot, stock kind and address
// together, so the same lot taken from two addresses gives two rows. Pass address 0 for stock
// without one, as the waiting-area rows of the queries above do.
void TdmSaidaProcessamento::InserirLote(qint64 pCdVolume, int pCdLote, int pCdEstoqueTipo, int pCdEndereco,
                                        int pQuantidade)
{
    // Address 0 is stored as a typed NULL, not as 0. The update finds that row again through its
    // COALESCE; without it, a second call for the same waiting-area lot would insert another row
    // instead of adding to the first.
    if (qryAtualizarLote.Executar(
            {pQuantidade, pQuantidade, pCdVolume, pCdLote, pCdEstoqueTipo, pCdEndereco}) == 0)
        qryInserirLote.Executar(
            {pCdVolume, pCdLote, pCdEstoqueTipo,
             pCdEndereco > 0 ? QVariant(pCdEndereco) : QVariant(QMetaType(QMetaType::Int)), pQuantidade,
             pQuantidade});
}

// Deletes only the lot rows. The product rows stay, and EstoqueParaReserva starts from them, so
// the lots of the volume can be chosen again afterwards.
void TdmSaidaProcessamento::ExcluirLotes(qint64 pCdVolume)
{
    qryExcluirLotes.Executar({pCdVolume});
}

// Reads the volume's status and holds its row, so another session cannot change the status between
// this check and the writes that depend on it. The hold lasts as long as the transaction, which
// the caller has to have open.
int TdmSaidaProcessamento::TravarVolume(qint64 pCdVolume)
{
    // The plain mode of the failure seam (tests only) reads the status without holding it.
    const QVariant status = TFalhaInjetada::ModoSimples()
                                ? TQuery(Conexao(), QString::fromUtf16(StatusDoVolume)).Valor({pCdVolume})
                                : qryTravarVolume.Valor({pCdVolume});
    // -1 tells the caller that there is no status to read, as when the volume does not exist.
    return status.isNull() ? -1 : status.toInt();
}

// Holds the lots of every product in the volume, not just those already chosen, since the
// reservation may pick any of them. It has to run before EstoqueParaReserva: locking after the
// read would let two sessions count on the same balance. In the plain mode nothing is held.
void TdmSaidaProcessamento::TravarLotesDoVolume(qint64 pCdVolume)
{
    if (TFalhaInjetada::ModoSimples())
        return;
    // The rows returned are of no use; the query is run for the locks it takes.
    qryTravarLotes.Listar({pCdVolume});
}

// Returns the candidate rows in order of use, without distributing the requested quantity over
// them; that is left to the caller. Products without a row reaching one package do not appear, so
// a missing product means a shortage, not an error.
TDataPacket TdmSaidaProcessamento::EstoqueParaReserva(qint64 pCdVolume, bool pAreaEspera)
{
    // The volume is passed twice, once for each half of the union. A waiting-area flag of 0 makes
    // the second half return nothing.
    TDataPacket estoque = qryReservarLotes.Listar({pCdVolume, pCdVolume, pAreaEspera ? 1 : 0});
    // The plain mode (tests only) holds the writer between this read and its writes.
    if (TFalhaInjetada::ModoSimples())
        TFalhaInjetada::EsperarNoModoSimples(u"tbEstoqueReserva"_s);
    return estoque;
}

TDataPacket TdmSaidaProcessamento::ListarCaixaFechada(qint64 pCdSaida, bool pAreaEspera,
                                                      bool pDesconsiderarReposicao)
{
    // The values follow the placeholders in the SQL text, not the parameters of the method: the
    // replenishment flag comes first because it stands in the select list, ahead of both WHERE
    // clauses.
    return qryCaixaFechada.Listar({pDesconsiderarReposicao ? 1 : 0, pCdSaida, pCdSaida, pAreaEspera ? 1 : 0});
}

TDataPacket TdmSaidaProcessamento::ListarCaixaFracionada(qint64 pCdSaida, bool pAreaEspera)
{
    const int espera = pAreaEspera ? 1 : 0;
    // In order: the volumes already made, the order's lines, the waiting area in the stock, the
    // waiting area in the reservations, and the order to exclude from the other orders' boxes.
    // Both waiting-area flags must agree, or reservations would be deducted from stock that was
    // not counted.
    return qryCaixaFracionada.Listar({pCdSaida, pCdSaida, espera, espera, pCdSaida});
}

// Lists one row per lot of the volumes with cdCaixaTipo 0 still in the processed status. The
// filtered orders are found in a subquery because it joins the order lines: joined directly, an
// order with 5 lines could repeat each label 5 times. The outer aliases differ from the inner
// ones, which keeps the filter conditions bound to the inner tables.
TDataPacket TdmSaidaProcessamento::EtiquetaSeparacao(const TFiltroProcessar& pFiltro)
{
    const TDialetoSql& d = qryEtiquetaSeparacao.Conexao().Dialeto();
    // The orders are those of the processing list with the same filters.
    QString sql =
        u"SELECT sa.cdSaida, sa.dtSaida, COALESCE(cl.cdRota, 0) AS cdRota, "_s +
        tresDigitos(u"cl.cdCliente"_s) +
        u" AS cdCliente, v.cdVolume, v.nrVolume, pr.cdProduto, pr.nmProduto, "
        u"COALESCE(pe.NmEndereco, '') AS nmEnderecoProduto, l.nmLote, l.dtVencimento, vl.qtSolicitada, "
        u"vl.cdEstoqueTipo, CASE WHEN vl.cdEstoqueTipo = "_s +
        CodigoSql(TipoEstoque::Espera) +
        u" THEN 'Área de Espera' "
        u"ELSE COALESCE(le.NmEndereco, '') END AS nmEnderecoEstoque "
        u"FROM tbSaidaVolume v JOIN tbSaida sa ON sa.cdSaida = v.cdSaida "
        u"JOIN tbCliente cl ON cl.cdCliente = sa.cdCliente "
        u"JOIN tbSaidaVolumeLote vl ON vl.cdVolume = v.cdVolume JOIN tbLote l ON l.CdLote = vl.cdLote "
        u"JOIN tbProduto pr ON pr.cdProduto = l.cdProduto LEFT JOIN TbEndereco pe ON pe.CdEndereco = "
        u"pr.cdEndereco "
        u"LEFT JOIN TbEndereco le ON le.CdEndereco = vl.cdEndereco "
        u"WHERE v.cdCaixaTipo = 0 AND v.cdVolumeStatus = "_s +
        CodigoSql(StatusVolume::Processado) +
        u" AND v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s "
        u"JOIN tbCliente c ON c.cdCliente = s.cdCliente JOIN tbSaidaProduto sp ON sp.cdSaida = s.cdSaida "
        u"JOIN tbProduto p ON p.cdProduto = sp.cdProduto LEFT JOIN TbEndereco e ON e.CdEndereco = "
        u"p.cdEndereco "
        u"WHERE "_s;
    QVariantList valores;
    // The text ends in WHERE at this point, so at least one condition has to be added here for the
    // statement to be valid. Conditions and values grow together, and the values must keep the
    // order of their placeholders.
    CondicoesProcessar(sql, valores, d, pFiltro);
    sql += u") ORDER BY vl.cdEstoqueTipo, nmEnderecoEstoque DESC, pr.cdProduto, cdRota, cl.cdCliente, "
           u"sa.cdSaida, "
           u"v.nrVolume"_s;
    // The text is set again only when the conditions differ from the last call; calls with the
    // same conditions reuse the statement and change only the bound values.
    if (qryEtiquetaSeparacao.SQL() != sql)
        qryEtiquetaSeparacao.setSQL(sql);
    return qryEtiquetaSeparacao.Listar(valores);
}

// Covers the volumes with cdCaixaTipo 1, which EtiquetaSeparacao leaves out. A volume that has
// moved on from the processed status is no longer listed.
TDataPacket TdmSaidaProcessamento::EtqSeparacaoFracionada(qint64 pCdSaida)
{
    return qryEtqSeparacaoFracionada.Listar({pCdSaida});
}

// True when at least one product of the volume has its picking address in the sector. Products
// without a picking address drop out in the join and count for no sector, so a volume made up only
// of them gives false for every one.
bool TdmSaidaProcessamento::EtqFracionadaPorSetor(qint64 pCdVolume, int pCdEnderecoSetor)
{
    return qryEtqFracionadaPorSetor.Valor({pCdVolume, pCdEnderecoSetor}).toInt() > 0;
}
