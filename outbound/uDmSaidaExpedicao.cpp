/*
 * Runs the SQL that takes outbound volumes and orders through expedition and on to loading. For
 * the expedition batch it reads a volume's lot lines, turns its reservations into expedition ones,
 * moves the order on once its volumes allow it and clears stock rows left at 0. The remaining
 * methods serve the later steps: the volume's situation, removal of its running check, the lots of
 * an order and two loading lists. Only the removal of the check handles a database error itself;
 * elsewhere errors reach the caller, whose transaction holds the batch together.
 */
#include "outbound/uDmSaidaExpedicao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmSaidaExpedicao* dmSaidaExpedicao = nullptr;

namespace {
// The stock tables whose rows at 0 the expedition batch deletes.
QString excluirZerados(const QString& pTabela)
{
    // A table name can't be a bound parameter, so it is joined into the text; pass only fixed
    // names. Only rows at exactly 0 match, so a negative quantity stays visible in its table.
    return u"DELETE FROM "_s + pTabela + u" WHERE qtLote = 0"_s;
}
} // namespace

// The three savepoint statements must use the same name, as ExcluirConferenciaSemFalha runs them
// as a set on one connection. The current time comes from the dialect's own expression, so Agora
// has no SQL tied to one database.
TdmSaidaExpedicao::TdmSaidaExpedicao()
    : qryAgora(TdmPrincipal::Principal(), u"SELECT "_s + TdmPrincipal::Principal().Dialeto().Agora()),
      qryLinhasDoVolume(TdmPrincipal::Principal(),
                        u"SELECT vl.cdLote, vl.cdEstoqueTipo, COALESCE(vl.cdEndereco, 0) AS cdEndereco, "
                        u"COALESCE(e.NmEndereco, '') AS nmEndereco, vl.qtAtendida "
                        u"FROM tbSaidaVolumeLote vl LEFT JOIN TbEndereco e ON e.CdEndereco = vl.cdEndereco "
                        u"WHERE vl.cdVolume = :pCdVolume ORDER BY vl.cdLote, vl.cdEstoqueTipo, "
                        u"COALESCE(vl.cdEndereco, 0)"_s),
      qryReservasParaExpedicao(TdmPrincipal::Principal(), u"UPDATE tbEstoqueReserva SET cdEstoqueTipo = "_s +
                                                              CodigoSql(TipoEstoque::Expedicao) +
                                                              u", cdEndereco = NULL "
                                                              u"WHERE cdRegistro = :pCdVolume"_s),
      qrySaidaEmExpedicao(
          TdmPrincipal::Principal(),
          u"UPDATE tbSaida SET cdSaidaStatus = "_s + CodigoSql(StatusSaida::EmExpedicao) +
              u" WHERE cdSaida = :pCdSaida "
              u"AND (SELECT MIN(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = :pCdSaidaMenor) = 7 "
              u"AND NOT EXISTS (SELECT 1 FROM tbSaidaVolume r WHERE r.cdSaida = :pCdSaidaReconferencia "
              u"AND r.cdVolumeStatus IN ("_s +
              CodigoSql(StatusVolume::EmReconferencia) + u", "_s + CodigoSql(StatusVolume::Reconferido) +
              u"))"_s),
      qryExcluirEsperaZerada(TdmPrincipal::Principal(), excluirZerados(u"tbEstoqueEspera"_s)),
      qryExcluirCrossDockingZerado(TdmPrincipal::Principal(), excluirZerados(u"tbEstoqueCrossDocking"_s)),
      qryExcluirProducaoZerada(TdmPrincipal::Principal(), excluirZerados(u"tbEstoqueProducao"_s)),
      qryExcluirExpedicaoZerada(TdmPrincipal::Principal(), excluirZerados(u"tbEstoqueExpedicao"_s)),
      qrySituacaoDoVolume(TdmPrincipal::Principal(),
                          u"SELECT cdVolumeStatus, COALESCE(cdCaixa, 0) AS cdCaixa FROM tbSaidaVolume "
                          u"WHERE cdVolume = :pCdVolume"_s),
      qrySalvarPonto(TdmPrincipal::Principal(), u"SAVEPOINT wms_conferencia_volume"_s),
      qryExcluirConferencia(TdmPrincipal::Principal(),
                            u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :pCdVolume"_s),
      qryLiberarPonto(TdmPrincipal::Principal(), u"RELEASE SAVEPOINT wms_conferencia_volume"_s),
      qryVoltarAoPonto(TdmPrincipal::Principal(), u"ROLLBACK TO SAVEPOINT wms_conferencia_volume"_s),
      qryLotesDaSaida(TdmPrincipal::Principal(),
                      u"SELECT vl.cdLote, SUM(vl.qtAtendida) AS qtAtendida FROM tbSaidaVolumeLote vl "
                      u"JOIN tbSaidaVolume v ON v.cdVolume = vl.cdVolume "
                      u"WHERE v.cdSaida = :pCdSaida AND v.cdVolumeStatus <> "_s +
                          CodigoSql(StatusVolume::Cancelado) +
                          u" "
                          u"GROUP BY vl.cdLote HAVING SUM(vl.qtAtendida) > 0 ORDER BY vl.cdLote"_s),
      qryListarVolumesEmExpedicao(
          TdmPrincipal::Principal(),
          u"SELECT COALESCE(c.cdRota, 0) AS cdRota, "
          u"COALESCE(CAST(:pNomeOculto AS VARCHAR(255)), c.nmCliente) AS nmCliente, s.cdSaida, s.dtSaida, "
          u"COUNT(*) AS qtVolumes, "
          u"SUM(CASE WHEN v.cdVolumeStatus IN ("_s +
              CodigoSql(StatusVolume::Conferido) + u", "_s + CodigoSql(StatusVolume::EmExpedicao) +
              u") THEN 1 ELSE 0 END) AS qtConferidos, "
              u"SUM(CASE WHEN v.cdVolumeStatus = "_s +
              CodigoSql(StatusVolume::EmExpedicao) +
              u" THEN 1 ELSE 0 END) AS qtExpedicao "
              u"FROM tbSaida s JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida "
              u"LEFT JOIN tbCliente c ON c.cdCliente = s.cdCliente "
              u"WHERE v.cdVolumeStatus BETWEEN "_s +
              CodigoSql(StatusVolume::Processado) + u" AND "_s + CodigoSql(StatusVolume::EmExpedicao) +
              u" "
              u"GROUP BY c.cdRota, c.nmCliente, s.cdSaida, s.dtSaida "
              u"ORDER BY COALESCE(c.cdRota, 0), s.cdSaida"_s),
      qryListarVolumesConferenciaCarga(
          TdmPrincipal::Principal(),
          u"SELECT v.cdVolume, v.nrVolume, ct.nmCaixaTipo, "
          u"(SELECT MAX(st.NmEnderecoSetor) FROM tbSaidaVolumeProduto vp "
          u"JOIN vwProduto p ON p.cdProduto = vp.cdProduto "
          u"JOIN TbEnderecoSetor st ON st.CdEnderecoSetor = p.cdEnderecoSetor "
          u"WHERE vp.cdVolume = v.cdVolume) AS nmEnderecoSetor, "
          u"COALESCE((SELECT cc.cdVolume FROM tbCargaConferencia cc WHERE cc.cdVolume = v.cdVolume), 0) "
          u"AS Conferido "
          u"FROM tbSaidaVolume v LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
          u"WHERE v.cdSaida = :pCdSaida AND v.cdVolumeStatus IN ("_s +
              CodigoSql(StatusVolume::EmExpedicao) + u", "_s + CodigoSql(StatusVolume::Carregado) +
              u") ORDER BY v.nrVolume"_s)
{
}

QVariant TdmSaidaExpedicao::Agora()
{
    return qryAgora.Valor();
}

TDataPacket TdmSaidaExpedicao::LinhasDoVolume(qint64 pCdVolume)
{
    // The address is joined with a LEFT JOIN, so lines without one still appear, with 0 and an
    // empty name.
    return qryLinhasDoVolume.Listar({pCdVolume});
}

void TdmSaidaExpedicao::ReservasParaExpedicao(qint64 pCdVolume)
{
    // The address is cleared in the same statement as the kind, so a reservation is never left as
    // expedition while still pointing at a picking address.
    qryReservasParaExpedicao.Executar({pCdVolume});
}

void TdmSaidaExpedicao::SaidaEmExpedicao(qint64 pCdSaida)
{
    // The order is passed three times, once per placeholder. Volumes at 7, 7 and 6 have a minimum
    // of 6 and change nothing. Volumes at 7, 7 and 101 do have a minimum of 7, which is why the
    // NOT EXISTS is needed to hold the order back. An order without volumes has a NULL minimum and
    // is left alone too. The order's own current status is not looked at.
    qrySaidaEmExpedicao.Executar({pCdSaida, pCdSaida, pCdSaida});
}

// The deletes cover the whole tables, not just the lots of one volume. Run it after the batch's
// stock movements: rows that reach 0 later stay until the next call.
void TdmSaidaExpedicao::ExcluirEstoquesZerados()
{
    qryExcluirEsperaZerada.Executar();
    qryExcluirCrossDockingZerado.Executar();
    qryExcluirProducaoZerada.Executar();
    qryExcluirExpedicaoZerada.Executar();
}

TDataPacket TdmSaidaExpedicao::SituacaoDoVolume(qint64 pCdVolume)
{
    // Returned as a packet so that a missing volume shows as no row, which differs from a volume
    // without box, whose cdCaixa is 0.
    return qrySituacaoDoVolume.Listar({pCdVolume});
}

bool TdmSaidaExpedicao::ExcluirConferenciaSemFalha(qint64 pCdVolume)
{
    // A savepoint needs an open transaction. Without one the delete stands alone, so a failure has
    // no earlier work to endanger and is just reported as false.
    if (!Conexao().InTransaction()) {
        try {
            qryExcluirConferencia.Executar({pCdVolume});
            return true;
        } catch (const Exception&) {
            return false;
        }
    }
    // Stands outside the try: if the savepoint can't be set, there is nothing to return to and the
    // exception goes to the caller.
    qrySalvarPonto.Executar();
    try {
        // True means the delete ran, even when the volume had no check rows.
        qryExcluirConferencia.Executar({pCdVolume});
        qryLiberarPonto.Executar();
        return true;
    } catch (const Exception&) {
        // The rollback must come first, because some databases, PostgreSQL among them, refuse
        // other statements in a transaction after an error until it is rolled back. It undoes only
        // what followed the savepoint, so the caller's earlier changes survive. Rolling back to a
        // savepoint doesn't remove it, hence the release after it.
        qryVoltarAoPonto.Executar();
        qryLiberarPonto.Executar();
        return false;
    }
}

TDataPacket TdmSaidaExpedicao::LotesDaSaida(qint64 pCdSaida)
{
    // Units are summed over the order's volumes: a lot attended 5 in one and 3 in another gives
    // one row of 8, and a cancelled volume adds nothing.
    return qryLotesDaSaida.Listar({pCdSaida});
}

TDataPacket TdmSaidaExpedicao::ListarVolumesEmExpedicao(const QString& pNomeOculto)
{
    // An empty name is sent as null so that the COALESCE falls through to the client's own name;
    // an empty string would be taken as the name and blank the column. In the counts, an order
    // with volumes at 3, 6 and 7 shows 3 volumes, 2 checked and 1 in expedition, as the one at 7
    // counts as checked too.
    return qryListarVolumesEmExpedicao.Listar({pNomeOculto.isEmpty() ? QVariant() : QVariant(pNomeOculto)});
}

TDataPacket TdmSaidaExpedicao::ListarVolumesConferenciaCarga(qint64 pCdSaida)
{
    // Volumes already loaded stay in the list next to those still waiting, and Conferido tells
    // whether each is checked onto a load: its own code if so, otherwise 0.
    return qryListarVolumesConferenciaCarga.Listar({pCdSaida});
}
