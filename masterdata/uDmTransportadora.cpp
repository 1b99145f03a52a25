/*
 * Holds the SQL of the carriers and runs it for the search, the lookup, the check for use and the
 * writes of a save or delete. The constructor gives each query its text once, and the methods only
 * bind values, in the order of the parameters, and run it. EmUso is a question for the caller to
 * ask: neither Alterar nor Excluir consults it. The writes rely on the caller's transaction.
 */
#include "masterdata/uDmTransportadora.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uStatusCarga.h"

using namespace Qt::StringLiterals;

TdmTransportadora* dmTransportadora = nullptr;

namespace {
// Shared by the search and the lookup so that both return the same columns. The closing space
// matters, because each query appends its WHERE directly. A carrier whose status has no row in
// tbTransportadoraStatus is left out by the join.
const char16_t colunas[] =
    u"SELECT t.cdTransportadora, t.nmTransportadora, t.cdTransportadoraStatus, "
    u"s.nmTransportadoraStatus FROM tbTransportadora t "
    u"JOIN tbTransportadoraStatus s ON s.cdTransportadoraStatus = t.cdTransportadoraStatus ";
} // namespace

// In qryEmUso a route or load counts when either its driver or its truck belongs to the carrier,
// even if the other belongs to a different one. A null driver or truck matches nothing. Routes
// must be active, while loads count in any status but delivered.
TdmTransportadora::TdmTransportadora()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryPegar(TdmPrincipal::Principal(),
               QString::fromUtf16(colunas) + u"WHERE t.cdTransportadora = :pCdTransportadora"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdTransportadoraStatus, nmTransportadoraStatus FROM tbTransportadoraStatus "
                      u"ORDER BY cdTransportadoraStatus"_s),
      qryEmUso(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbRota r WHERE r.cdRotaStatus = "_s +
              CodigoSql(StatusAtivo::Ativo) +
              u" AND ("
              u"r.cdMotorista IN (SELECT cdMotorista FROM tbTransportadoraMotorista WHERE cdTransportadora "
              u"= :pA) "
              u"OR r.cdCaminhao IN (SELECT cdCaminhao FROM tbTransportadoraCaminhao WHERE cdTransportadora "
              u"= :pB))) "
              u"OR EXISTS (SELECT 1 FROM tbCarga c WHERE c.cdCargaStatus <> "_s +
              CodigoSql(StatusCarga::Entregue) +
              u" AND ("
              u"c.cdMotorista IN (SELECT cdMotorista FROM tbTransportadoraMotorista WHERE cdTransportadora "
              u"= :pC) "
              u"OR c.cdCaminhao IN (SELECT cdCaminhao FROM tbTransportadoraCaminhao WHERE cdTransportadora "
              u"= :pD))) "
              u"THEN 1 ELSE 0 END AS EmUso"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbTransportadora SET nmTransportadora = :pNome, cdTransportadoraStatus = :pStatus "
                 u"WHERE cdTransportadora = :pCdTransportadora"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM tbTransportadora WHERE cdTransportadora = :pCdTransportadora"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // Code and status are compared as text, so % matches every code and 1% finds 1, 10 and 125.
    // The code as second sort key fixes the order of carriers with equal names.
    qryPesquisar.setSQL(QString::fromUtf16(colunas) + u"WHERE "_s + d.ComoTexto(u"t.cdTransportadora"_s) +
                        u" LIKE :pCodigo ESCAPE '\\' AND t.nmTransportadora "_s + d.LikeSemCaixa() +
                        u" :pNome ESCAPE '\\' AND "_s + d.ComoTexto(u"t.cdTransportadoraStatus"_s) +
                        u" LIKE :pStatus ESCAPE '\\' ORDER BY t.nmTransportadora, t.cdTransportadora"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) "
        u"VALUES ((SELECT COALESCE(MAX(cdTransportadora), 0) + 1 FROM tbTransportadora), :pNome, "
        u":pStatus)"_s +
        d.Retornando(u"cdTransportadora"_s));
}

TDataPacket TdmTransportadora::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pStatus)});
}

TDataPacket TdmTransportadora::PegarTransportadora(int pCdTransportadora)
{
    return qryPegar.Listar({pCdTransportadora});
}

TDataPacket TdmTransportadora::ListarStatus()
{
    return qryListarStatus.Listar();
}

bool TdmTransportadora::EmUso(int pCdTransportadora)
{
    // The same code is given four times, once for each of the parameters pA to pD. The CASE yields
    // 1 or 0, so a carrier that does not exist gives false.
    return qryEmUso.Valor({pCdTransportadora, pCdTransportadora, pCdTransportadora, pCdTransportadora})
               .toInt() == 1;
}

int TdmTransportadora::Inserir(const QString& pNome, int pStatus)
{
    // The insert returns the key it computed, so no second read is needed. The highest code plus
    // one is used, 8 after 7 and 1 in an empty table, and NovaChave encloses the insert so that
    // two saves do not compute the same code.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbTransportadora"_s, [&] {
        return qryInserir.Valor({TextoSql(pNome), pStatus}).toLongLong();
    }));
}

int TdmTransportadora::Alterar(int pCdTransportadora, const QString& pNome, int pStatus)
{
    return qryAlterar.Executar({TextoSql(pNome), pStatus, pCdTransportadora});
}

// Deletes the carrier's own row and, unlike the delete of a route, releases nothing beforehand:
// its rows in tbTransportadoraMotorista and tbTransportadoraCaminhao are not touched by this
// statement. The result is 0 when no carrier has the code.
int TdmTransportadora::Excluir(int pCdTransportadora)
{
    return qryExcluir.Executar({pCdTransportadora});
}
