/*
 * Splits an outbound volume into two and fills volumes from the cross-docking stock, mostly with
 * statements that treat whole sets of rows. One split follows the conference: what was not checked
 * is copied to the new volume, then the old one is reduced to what was checked. The other follows
 * the collector: cuts are copied and product lines not yet separated are moved. Copying must come
 * before reducing, because the reduction wipes out the differences that the copies are computed
 * from. The new volume's key comes from the caller, and the row locks last only as long as the
 * caller's transaction.
 */
#include "outbound/uDmSaidaVolumeExtra.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

using namespace Qt::StringLiterals;

TdmSaidaVolumeExtra* dmSaidaVolumeExtra = nullptr;

namespace {
// The order type whose volumes are filled from the cross-docking stock.
constexpr int SaidaCrossDocking = 2;

// The dialect's ending that makes a SELECT hold the rows it reads. It goes at the very end of the
// statement, after any ORDER BY.
const QString& paraAtualizar()
{
    static const QString texto = TdmPrincipal::Principal().Dialeto().ParaAtualizar();
    return texto;
}

// The check rows "c" of the volume's row "alvo" at the same lot, kind and address.
QString conferenciaDaLinha(const QString& pAlvo, const QString& pVolume)
{
    // The fragment refers to the row being updated, so pAlvo is that table and pVolume the column
    // holding its volume: cdVolume for lot lines, cdRegistro for reservations. A missing address
    // counts as 0 on both sides, since NULL = NULL is not true in SQL and rows without an address
    // would otherwise never match.
    return u"FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = "_s + pVolume + u" AND c.cdLote = "_s +
           pAlvo + u".cdLote AND c.cdEstoqueTipo = "_s + pAlvo +
           u".cdEstoqueTipo AND COALESCE(c.cdEndereco, 0) = "
           u"COALESCE("_s +
           pAlvo + u".cdEndereco, 0)"_s;
}

// The check rows "c" of the volume of a product line's product.
const QString& conferenciaDoProduto()
{
    // Check rows know only their lot, so the product is reached through tbLote. The fragment works
    // only in statements on tbSaidaVolumeProduto, whose columns it names.
    static const QString texto =
        u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote "
        u"WHERE c.cdVolume = tbSaidaVolumeProduto.cdVolume AND l.cdProduto = tbSaidaVolumeProduto.cdProduto"_s;
    return texto;
}

// Whether the product line "vp" was separated by the collector.
const QString& separado()
{
    // Expects the product line under the alias "vp". qryMoverProdutos writes the same condition
    // out without the alias; change both together, or lot lines and product lines would be divided
    // by different rules.
    static const QString texto = u"(vp.CdUsuario IS NOT NULL AND vp.Separado > 0)"_s;
    return texto;
}
} // namespace

// Placeholders for the new volume in a select list are cast to BIGINT because no column comparison
// there tells the database their type. Codes for status, stock kind and reservation reason are
// written into the texts from their enumerations and take no place in the value lists.
TdmSaidaVolumeExtra::TdmSaidaVolumeExtra()
    : qryTravarVolume(
          TdmPrincipal::Principal(),
          u"SELECT cdVolumeStatus, cdSaida, cdCaixaTipo FROM tbSaidaVolume WHERE cdVolume = :pCdVolume"_s +
              paraAtualizar()),
      qryTravarLotesProduto(
          TdmPrincipal::Principal(),
          u"SELECT l.CdLote FROM tbLote l WHERE l.cdProduto = :pCdProduto ORDER BY l.CdLote"_s +
              paraAtualizar()),
      qryConferidos(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume AND qtConferida > 0"_s),
      qrySeparados(TdmPrincipal::Principal(),
                   u"SELECT COUNT(*) FROM tbSaidaVolumeProduto vp WHERE vp.cdVolume = :pCdVolume AND "_s +
                       separado()),
      qryIniciarVolumeNovo(TdmPrincipal::Principal(), u"UPDATE tbSaidaVolume SET cdVolumeStatus = "_s +
                                                          CodigoSql(StatusVolume::EmSeparacao) +
                                                          u" WHERE cdVolume = :pCdVolume"_s),
      qryRestosProdutos(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
          u"SELECT CAST(:pCdVolumeNovo AS BIGINT), vp.cdProduto, vp.qtSolicitada - x.qt, vp.qtSolicitada - "
          u"x.qt, "
          u"vp.qtEmbalagem "
          u"FROM tbSaidaVolumeProduto vp JOIN (SELECT l.cdProduto, SUM(c.qtConferida) AS qt "
          u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote WHERE c.cdVolume = "
          u":pCdVolume "
          u"GROUP BY l.cdProduto) x ON x.cdProduto = vp.cdProduto "
          u"WHERE vp.cdVolume = :pCdVolumeLinhas AND vp.qtSolicitada - x.qt > 0"_s),
      qryFaltasProdutos(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
          u"SELECT CAST(:pCdVolumeNovo AS BIGINT), f.cdProduto, f.qt, f.qt, COALESCE(sp.qtEmbalagem, 1) "
          u"FROM (SELECT l.cdProduto, SUM(c.qtSolicitada - c.qtConferida) AS qt "
          u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote "
          u"WHERE c.cdVolume = :pCdVolume AND c.qtSolicitada > c.qtConferida GROUP BY l.cdProduto) f "
          u"LEFT JOIN tbSaidaProduto sp ON sp.cdSaida = :pCdSaida AND sp.cdProduto = f.cdProduto"_s),
      qryFaltasLotes(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtAtendida) SELECT CAST(:pCdVolumeNovo AS BIGINT), c.cdLote, c.cdEstoqueTipo, c.cdEndereco, "
          u"SUM(c.qtSolicitada - c.qtConferida), SUM(c.qtSolicitada - c.qtConferida) "
          u"FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = :pCdVolume AND c.qtSolicitada > "
          u"c.qtConferida GROUP BY c.cdLote, c.cdEstoqueTipo, c.cdEndereco"_s),
      qryFaltasReservas(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
          u"cdReservaMotivo, cdRegistro) SELECT NULL, cdEstoqueTipo, cdEndereco, cdLote, "
          u"qtSolicitada, "_s +
              CodigoSql(MotivoReserva::VolumeSaida) +
              u", cdVolume FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolumeNovo "
              u"AND qtSolicitada > 0"_s),
      qryConferenciaAoConferido(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeConferencia SET qtSolicitada = qtConferida WHERE cdVolume = :pCdVolume"_s),
      qryProdutosAoConferido(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = (SELECT COALESCE(SUM(c.qtSolicitada), "
          u"0) "_s +
              conferenciaDoProduto() + u") WHERE cdVolume = :pCdVolume AND EXISTS (SELECT 1 "_s +
              conferenciaDoProduto() + u")"_s),
      qryProdutosAtendidos(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada WHERE cdVolume = :pCdVolume "
          u"AND qtAtendida > qtSolicitada"_s),
      qryLotesAoConferido(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeLote SET qtSolicitada = (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
              conferenciaDaLinha(u"tbSaidaVolumeLote"_s, u"tbSaidaVolumeLote.cdVolume"_s) +
              u"), qtAtendida = CASE WHEN qtAtendida > (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
              conferenciaDaLinha(u"tbSaidaVolumeLote"_s, u"tbSaidaVolumeLote.cdVolume"_s) +
              u") THEN (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
              conferenciaDaLinha(u"tbSaidaVolumeLote"_s, u"tbSaidaVolumeLote.cdVolume"_s) +
              u") ELSE qtAtendida END WHERE cdVolume = :pCdVolume AND EXISTS (SELECT 1 "_s +
              conferenciaDaLinha(u"tbSaidaVolumeLote"_s, u"tbSaidaVolumeLote.cdVolume"_s) + u")"_s),
      qryReservasAoConferido(
          TdmPrincipal::Principal(),
          u"UPDATE tbEstoqueReserva SET qtReservada = (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
              conferenciaDaLinha(u"tbEstoqueReserva"_s, u"tbEstoqueReserva.cdRegistro"_s) +
              u") WHERE cdReservaMotivo = "_s + CodigoSql(MotivoReserva::VolumeSaida) +
              u" AND cdRegistro = :pCdVolume AND EXISTS (SELECT 1 "_s +
              conferenciaDaLinha(u"tbEstoqueReserva"_s, u"tbEstoqueReserva.cdRegistro"_s) + u")"_s),
      qryExcluirConferenciaZerada(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume AND qtSolicitada <= 0"_s),
      qryExcluirProdutosZerados(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbSaidaVolumeProduto WHERE cdVolume = :pCdVolume AND qtSolicitada <= 0"_s),
      qryExcluirLotesZerados(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = :pCdVolume AND qtSolicitada <= 0"_s),
      qryExcluirReservasZeradas(TdmPrincipal::Principal(),
                                u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = "_s +
                                    CodigoSql(MotivoReserva::VolumeSaida) +
                                    u" AND cdRegistro = :pCdVolume AND qtReservada <= 0"_s),
      qryCortesProdutos(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
          u"SELECT CAST(:pCdVolumeNovo AS BIGINT), cdProduto, QtCorte, QtCorte, qtEmbalagem FROM "
          u"tbSaidaVolumeProduto "
          u"WHERE cdVolume = :pCdVolume AND QtCorte > 0"_s),
      qryCortesLotes(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
          u"qtAtendida) "
          u"SELECT CAST(:pCdVolumeNovo AS BIGINT), vl.cdLote, vl.cdEstoqueTipo, vl.cdEndereco, "
          u"vl.qtSolicitada - "
          u"vl.qtAtendida, "
          u"vl.qtSolicitada - vl.qtAtendida FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
          u"WHERE vl.cdVolume = :pCdVolume AND vl.qtSolicitada > vl.qtAtendida AND l.cdProduto IN "
          u"(SELECT cdProduto FROM tbSaidaVolumeProduto WHERE cdVolume = :pCdVolumeCortes AND QtCorte > 0)"_s),
      qryMoverLotes(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeLote SET cdVolume = :pCdVolumeNovo WHERE cdVolume = :pCdVolume AND "
          u"cdLote IN (SELECT l.CdLote FROM tbLote l JOIN tbSaidaVolumeProduto vp ON vp.cdProduto = "
          u"l.cdProduto WHERE vp.cdVolume = :pCdVolumeProdutos AND vp.QtCorte <= 0 AND NOT "_s +
              separado() + u")"_s),
      qryMoverProdutos(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeProduto SET cdVolume = :pCdVolumeNovo WHERE cdVolume = :pCdVolume "
          u"AND QtCorte <= 0 AND NOT (CdUsuario IS NOT NULL AND Separado > 0)"_s),
      qryExcluirConferenciaProduto(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume AND cdLote IN "
          u"(SELECT CdLote FROM tbLote WHERE cdProduto = :pCdProduto)"_s),
      qryDisponivelCrossDocking(
          TdmPrincipal::Principal(),
          u"SELECT cd.cdLote, cd.qtLote - COALESCE((SELECT SUM(c.qtConferida) FROM tbSaidaVolumeConferencia "
          u"c "
          u"JOIN tbSaidaVolume v ON v.cdVolume = c.cdVolume JOIN tbSaida s ON s.cdSaida = v.cdSaida "
          u"WHERE c.cdLote = cd.cdLote AND c.cdEstoqueTipo = "_s +
              CodigoSql(TipoEstoque::CrossDocking) + u" AND v.cdVolumeStatus = "_s +
              CodigoSql(StatusVolume::EmSeparacao) + u" AND s.cdSaidaTipo = "_s +
              QString::number(SaidaCrossDocking) +
              u"), 0) - COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r WHERE r.cdLote = "
              u"cd.cdLote "
              u"AND r.cdEstoqueTipo = "_s +
              CodigoSql(TipoEstoque::CrossDocking) +
              u"), 0) AS qtDisponivel FROM tbEstoqueCrossDocking cd JOIN tbLote l ON l.CdLote = cd.cdLote "
              u"WHERE l.cdProduto = :pCdProduto "
              u"ORDER BY CASE WHEN l.dtVencimento IS NULL THEN 1 ELSE 0 END, l.dtVencimento, cd.cdLote"_s),
      qryAtualizarConferencia(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaidaVolumeConferencia SET qtSolicitada = qtSolicitada + :pQuantidade, "
          u"qtConferida = qtConferida + :pQuantidadeConferida WHERE cdVolume = :pCdVolume "
          u"AND cdLote = :pCdLote AND cdEstoqueTipo = "_s +
              CodigoSql(TipoEstoque::CrossDocking) + u" AND cdEndereco IS NULL"_s),
      qryInserirConferencia(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
          u"qtSolicitada, qtConferida) VALUES (:pCdVolume, :pCdLote, "_s +
              CodigoSql(TipoEstoque::CrossDocking) + u", NULL, :pQuantidade, :pQuantidadeConferida)"_s),
      qryItensCrossDocking(
          TdmPrincipal::Principal(),
          u"SELECT sp.cdProduto, p.nmProduto, sp.qtSolicitada, sp.qtEmbalagem, "
          u"COALESCE((SELECT SUM(c.qtConferida) FROM tbSaidaVolumeConferencia c JOIN tbSaidaVolume v "
          u"ON v.cdVolume = c.cdVolume JOIN tbLote l ON l.CdLote = c.cdLote WHERE v.cdSaida = sp.cdSaida "
          u"AND l.cdProduto = sp.cdProduto), 0) + COALESCE((SELECT SUM(vp.qtAtendida) FROM "
          u"tbSaidaVolumeProduto vp "
          u"JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume WHERE v.cdSaida = sp.cdSaida AND vp.cdProduto = "
          u"sp.cdProduto AND v.cdVolumeStatus BETWEEN "_s +
              CodigoSql(StatusVolume::Separado) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
              u"), 0) AS qtAtendida FROM tbSaidaProduto sp JOIN tbProduto p ON p.cdProduto = sp.cdProduto "
              u"WHERE sp.cdSaida = :pCdSaida ORDER BY sp.cdProduto"_s)
{
}

// Reads the volume and holds its row, so the status seen here cannot be changed by another
// transaction while the caller acts on it. Call it before deciding anything from the status. No
// row means that the volume does not exist.
TDataPacket TdmSaidaVolumeExtra::TravarVolume(qint64 pCdVolume)
{
    // The plain mode of the failure seam (tests only) reads the row without holding it.
    if (TFalhaInjetada::ModoSimples())
        return TQuery(Conexao(), u"SELECT cdVolumeStatus, cdSaida, cdCaixaTipo FROM tbSaidaVolume "
                                 u"WHERE cdVolume = :pCdVolume"_s)
            .Listar({pCdVolume});
    return qryTravarVolume.Listar({pCdVolume});
}

// Makes transactions that draw on the same product take turns. The lots are read in key order, so
// two callers request them in the same sequence and do not end up waiting for each other. Call it
// before DisponivelCrossDocking, whose result is otherwise open to change by another writer.
void TdmSaidaVolumeExtra::TravarLotesDoProduto(qint64 pCdProduto)
{
    if (TFalhaInjetada::ModoSimples())
        return;
    // The returned rows are dropped on purpose: reading them is what takes the locks.
    qryTravarLotesProduto.Listar({pCdProduto});
}

// Counts check rows and not units: rows with 5, 0 and 2 units checked give 2.
int TdmSaidaVolumeExtra::ConferidosNaConferencia(qint64 pCdVolume)
{
    return qryConferidos.Valor({pCdVolume}).toInt();
}

// Counts product lines, whatever their quantities, that have both a user and a positive Separado.
int TdmSaidaVolumeExtra::SeparadosPeloColetor(qint64 pCdVolume)
{
    return qrySeparados.Valor({pCdVolume}).toInt();
}

// Sets the status without looking at the previous one and writes no history row.
void TdmSaidaVolumeExtra::IniciarVolumeNovo(qint64 pCdVolume)
{
    qryIniciarVolumeNovo.Executar({pCdVolume});
}

// Compares each product line with the sum of its check rows: 10 requested and 7 checked give the
// new volume a line of 3 requested and 3 attended, while 10 checked give no line. A product
// without check rows is skipped by the inner join. Lot lines and reservations are not created
// here, unlike in InserirFaltasDaConferencia.
void TdmSaidaVolumeExtra::InserirRestosDosProdutos(qint64 pCdVolume, qint64 pCdVolumeNovo)
{
    qryRestosProdutos.Executar({pCdVolumeNovo, pCdVolume, pCdVolume});
}

// Copies the shortage of each check row. With lot A at 6 requested and 4 checked, and lot B of the
// same product at 5 and 5, the new volume gets a product line of 2, a lot line of 2 for A and a
// reservation of 2. Run it before ReduzirAoConferido, after which requested equals checked and no
// shortage can be found.
void TdmSaidaVolumeExtra::InserirFaltasDaConferencia(qint64 pCdVolume, qint64 pCdSaida, qint64 pCdVolumeNovo)
{
    // The package size is taken from the order's product line and falls back to 1 when the order
    // has none for that product.
    qryFaltasProdutos.Executar({pCdVolumeNovo, pCdVolume, pCdSaida});
    qryFaltasLotes.Executar({pCdVolumeNovo, pCdVolume});
    // Reads the lot lines that the previous statement has just inserted; run earlier, it would
    // find nothing to reserve. It reserves every line of the new volume with requested units, so a
    // second run would add the reservations again.
    qryFaltasReservas.Executar({pCdVolumeNovo});
}

// Brings check rows, product lines, lot lines and reservations down to the checked units, then
// deletes what has reached 0. The updates all take their sums from the check rows, which sets the
// order of the steps.
void TdmSaidaVolumeExtra::ReduzirAoConferido(qint64 pCdVolume)
{
    // Goes first because the following sums read qtSolicitada of the check rows: a row of 6
    // requested and 4 checked must already say 4.
    qryConferenciaAoConferido.Executar({pCdVolume});
    // EXISTS limits the change to products that have check rows. Without it, a product never
    // checked would get a sum of 0 and be deleted below.
    qryProdutosAoConferido.Executar({pCdVolume});
    // Caps the attended units after the requested ones have changed: 10 attended against 7 now
    // requested become 7, while 5 attended stay 5.
    qryProdutosAtendidos.Executar({pCdVolume});
    // Requested and attended units change in one statement. The sum is repeated in the CASE
    // because, by the SQL standard, an assignment sees the row's old values and not the new
    // qtSolicitada.
    qryLotesAoConferido.Executar({pCdVolume});
    // Keeps the reserved stock equal to the reduced lot lines, so the units left out no longer
    // stay reserved for this volume. Only reservations made for outbound volumes are matched, as
    // cdRegistro means something only together with its reason.
    qryReservasAoConferido.Executar({pCdVolume});
    // Must wait until the updates are done. If a row checked at 0 were deleted earlier, EXISTS
    // would no longer find it, and its lot line and reservation would keep their old quantities.
    qryExcluirConferenciaZerada.Executar({pCdVolume});
    qryExcluirProdutosZerados.Executar({pCdVolume});
    qryExcluirLotesZerados.Executar({pCdVolume});
    qryExcluirReservasZeradas.Executar({pCdVolume});
}

// Leaves in the old volume the product lines that were separated or have a cut, and gives the new
// volume the cuts and the untouched lines. The steps read one another's tables, so their order
// matters. Reservations are not changed here.
void TdmSaidaVolumeExtra::SepararCortesDoColetor(qint64 pCdVolume, qint64 pCdVolumeNovo)
{
    // For a product with a cut of 2, the new volume gets a line of 2 requested and 2 attended; the
    // old line itself is not altered.
    qryCortesProdutos.Executar({pCdVolumeNovo, pCdVolume});
    // A lot line of a cut product passes on what is missing: 10 requested and 8 attended give a
    // new line of 2. The last value is the old volume again, for the subselect that finds the cut
    // products.
    qryCortesLotes.Executar({pCdVolumeNovo, pCdVolume, pCdVolume});
    // The lot lines first: which lots move is read from the product lines that stay.
    qryMoverLotes.Executar({pCdVolumeNovo, pCdVolume, pCdVolume});
    // Changes the volume of the lines themselves, so no copy remains in the old one. Done before
    // the lot lines, it would leave the subselect in qryMoverLotes without the products it looks
    // for.
    qryMoverProdutos.Executar({pCdVolumeNovo, pCdVolume});
}

// Removes the product's check rows for all its lots, stock kinds and addresses in the volume,
// since check rows can be tied to a product only through the lot.
void TdmSaidaVolumeExtra::ExcluirConferenciaDoProduto(qint64 pCdVolume, qint64 pCdProduto)
{
    qryExcluirConferenciaProduto.Executar({pCdVolume, pCdProduto});
}

// Per lot, takes from the cross-docking stock the units checked in cross-docking orders' volumes
// still in separation, and the units reserved: 100 in stock, 30 checked and 20 reserved leave 50.
// Lots that expire first come first, those without an expiry date last, and ties go by lot key.
// Lots with nothing left are not filtered out, so the caller must be ready for 0 or less.
TDataPacket TdmSaidaVolumeExtra::DisponivelCrossDocking(qint64 pCdProduto)
{
    TDataPacket disponivel = qryDisponivelCrossDocking.Listar({pCdProduto});
    // The plain mode (tests only) holds the writer between this read and its writes.
    if (TFalhaInjetada::ModoSimples())
        TFalhaInjetada::EsperarNoModoSimples(u"tbSaidaVolumeConferencia"_s);
    return disponivel;
}

// Adds to the existing row or creates it when the update finds none: 5 units and then 3 for the
// same lot leave one row of 8. Requested and checked units grow by the same amount, so these
// additions never create a shortage for InserirFaltasDaConferencia. Such rows have no address, and
// the update must test this with IS NULL because an equality would never match.
void TdmSaidaVolumeExtra::AdicionarConferenciaCrossDocking(qint64 pCdVolume, int pCdLote, int pQuantidade)
{
    if (qryAtualizarConferencia.Executar({pQuantidade, pQuantidade, pCdVolume, pCdLote}) == 0)
        qryInserirConferencia.Executar({pCdVolume, pCdLote, pQuantidade, pQuantidade});
}

// Attended units are the sum of two separate subselects, because joining check rows and product
// lines directly would multiply them. With 5 units checked and 8 attended in an already separated
// volume the result is 13. The status range is a BETWEEN on the codes, so it relies on their
// numeric order from Separado to Entregue.
TDataPacket TdmSaidaVolumeExtra::ListarItensCrossDocking(qint64 pCdSaida)
{
    return qryItensCrossDocking.Listar({pCdSaida});
}
