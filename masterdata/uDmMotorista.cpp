/*
 * Looks up and searches drivers, answers the checks made before a save, and writes the driver with
 * its telephones. The caller owns the transaction: it reserves the table, runs the checks, inserts
 * or alters the driver, then rewrites the telephones under the driver's key. An insert has to come
 * before the telephones because it yields the key they are stored with. Values are bound by
 * position, in the order of the placeholders.
 */
#include "masterdata/uDmMotorista.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uStatusCarga.h"

using namespace Qt::StringLiterals;

TdmMotorista* dmMotorista = nullptr;

namespace {
// Shared by the search and the lookup so that both return the same columns. The inner joins mean a
// driver whose status or carrier row is missing appears in neither. The trailing space lets the
// WHERE clause follow directly.
const char16_t colunas[] =
    u"SELECT m.cdMotorista, m.nmMotorista, m.CPF, m.cdMotoristaStatus, s.nmMotoristaStatus, "
    u"m.cdTransportadora, "
    u"t.nmTransportadora FROM tbTransportadoraMotorista m "
    u"JOIN tbTransportadoraMotoristaStatus s ON s.cdMotoristaStatus = m.cdMotoristaStatus "
    u"JOIN tbTransportadora t ON t.cdTransportadora = m.cdTransportadora ";
} // namespace

TdmMotorista::TdmMotorista()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryPegar(TdmPrincipal::Principal(),
               QString::fromUtf16(colunas) + u"WHERE m.cdMotorista = :pCdMotorista"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdMotoristaStatus, nmMotoristaStatus FROM tbTransportadoraMotoristaStatus "
                      u"ORDER BY cdMotoristaStatus"_s),
      qryListarTelefones(TdmPrincipal::Principal(),
                         u"SELECT Telefone, Observacao FROM tbTransportadoraMotoristaTelefone "
                         u"WHERE cdMotorista = :pCdMotorista ORDER BY Telefone"_s),
      qryEmUso(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbRota WHERE cdMotorista = :pRota AND cdRotaStatus = "_s +
              CodigoSql(StatusAtivo::Ativo) +
              u") "
              u"OR EXISTS (SELECT 1 FROM tbCarga WHERE cdMotorista = :pCarga AND cdCargaStatus <> "_s +
              CodigoSql(StatusCarga::Entregue) +
              u") "
              u"THEN 1 ELSE 0 END AS EmUso"_s),
      // The stored CPF compared by its digits, whatever punctuation it was written with.
      qryComCPF(TdmPrincipal::Principal(),
                u"SELECT m.cdMotorista, m.nmMotorista, t.nmTransportadora FROM tbTransportadoraMotorista m "
                u"JOIN tbTransportadora t ON t.cdTransportadora = m.cdTransportadora "
                u"WHERE REPLACE(REPLACE(REPLACE(m.CPF, '.', ''), '-', ''), ' ', '') = :pDigitos "
                u"ORDER BY m.cdMotorista"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbTransportadoraMotorista SET nmMotorista = :pNome, CPF = :pCPF, "
                 u"cdMotoristaStatus = :pStatus, cdTransportadora = :pCdTransportadora "
                 u"WHERE cdMotorista = :pCdMotorista"_s),
      qryExcluirTelefones(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbTransportadoraMotoristaTelefone WHERE cdMotorista = :pCdMotorista"_s),
      qryInserirTelefone(TdmPrincipal::Principal(),
                         u"INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) "
                         u"VALUES (:pCdMotorista, :pTelefone, :pObservacao)"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM tbTransportadoraMotorista WHERE cdMotorista = :pCdMotorista"_s)
{
    // The search and the insert below are the two statements that need the dialect, so their text
    // is set here instead of in the initialiser list.
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The five conditions are joined by AND, so a filter not in use must be passed as %. Numeric
    // codes are compared as text to allow patterns: 1% finds 1, 10 and 153. The CPF is matched as
    // stored, punctuation included, unlike in MotoristasComCPF. A NULL CPF matches no pattern, not
    // even %.
    qryPesquisar.setSQL(QString::fromUtf16(colunas) + u"WHERE "_s + d.ComoTexto(u"m.cdMotorista"_s) +
                        u" LIKE :pCodigo ESCAPE '\\' AND m.nmMotorista "_s + d.LikeSemCaixa() +
                        u" :pNome ESCAPE '\\' AND m.CPF LIKE :pCPF ESCAPE '\\' AND "_s +
                        d.ComoTexto(u"m.cdMotoristaStatus"_s) + u" LIKE :pStatus ESCAPE '\\' AND "_s +
                        d.ComoTexto(u"m.cdTransportadora"_s) +
                        u" LIKE :pTransportadora ESCAPE '\\' ORDER BY m.nmMotorista, m.cdMotorista"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, CPF, cdMotoristaStatus, "
        u"cdTransportadora) VALUES ((SELECT COALESCE(MAX(cdMotorista), 0) + 1 FROM "
        u"tbTransportadoraMotorista), :pNome, :pCPF, :pStatus, :pCdTransportadora)"_s +
        d.Retornando(u"cdMotorista"_s));
}

TDataPacket TdmMotorista::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pCPF,
                                    const QString& pStatus, const QString& pCodigoTransportadora)
{
    // The values follow the order of the conditions in the statement: code, name, CPF, status,
    // carrier.
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pCPF), TextoSql(pStatus),
                                TextoSql(pCodigoTransportadora)});
}

TDataPacket TdmMotorista::PegarMotorista(int pCdMotorista)
{
    return qryPegar.Listar({pCdMotorista});
}

TDataPacket TdmMotorista::ListarStatus()
{
    return qryListarStatus.Listar();
}

TDataPacket TdmMotorista::ListarTelefones(int pCdMotorista)
{
    return qryListarTelefones.Listar({pCdMotorista});
}

bool TdmMotorista::EmUso(int pCdMotorista)
{
    // The code is bound twice, once for the routes and once for the loads. The CASE yields 1 or 0
    // and not a missing row, so a driver with no active route but one undelivered load gives 1,
    // and an unknown driver gives 0. A load with a NULL status does not count, because <> against
    // NULL is not true.
    return qryEmUso.Valor({pCdMotorista, pCdMotorista}).toInt() == 1;
}

TDataPacket TdmMotorista::MotoristasComCPF(const QString& pDigitos)
{
    // The parameter must hold digits only, since just the stored side is stripped: a stored
    // 111.222.333-44 is compared as 11122233344. More than one driver may come back, and when an
    // existing driver is being saved its own row can be among them.
    return qryComCPF.Listar({TextoSql(pDigitos)});
}

void TdmMotorista::Reservar()
{
    // Taken before the CPF check, it keeps another workstation from adding or changing a driver
    // between that check and the write.
    TChave::Travar(Conexao(), u"tbTransportadoraMotorista"_s);
}

int TdmMotorista::Inserir(const QString& pNome, const QString& pCPF, int pStatus, int pCdTransportadora)
{
    // The insert returns the key it stored, ready for RegravarTelefones. A largest code of 57
    // gives 58, and an empty table gives 1.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbTransportadoraMotorista"_s, [&] {
        return qryInserir.Valor({TextoSql(pNome), TextoSql(pCPF), pStatus, pCdTransportadora}).toLongLong();
    }));
}

int TdmMotorista::Alterar(int pCdMotorista, const QString& pNome, const QString& pCPF, int pStatus,
                          int pCdTransportadora)
{
    // The driver's code is bound last because it stands in the WHERE clause; 0 rows means no
    // driver has that code.
    return qryAlterar.Executar({TextoSql(pNome), TextoSql(pCPF), pStatus, pCdTransportadora, pCdMotorista});
}

void TdmMotorista::RegravarTelefones(int pCdMotorista, const TDataPacket& pTelefones)
{
    // The list is replaced instead of compared: with A and B stored and B and C passed, both old
    // rows go and B and C are inserted. An empty packet leaves the driver without telephones. A
    // failure after this delete would lose the old numbers unless the caller's transaction is
    // rolled back.
    qryExcluirTelefones.Executar({pCdMotorista});
    for (int i = 0; i < pTelefones.RecordCount(); ++i)
        qryInserirTelefone.Executar({pCdMotorista, TextoSql(pTelefones.AsString(i, u"Telefone"_s)),
                                     TextoSql(pTelefones.AsString(i, u"Observacao"_s))});
}

int TdmMotorista::Excluir(int pCdMotorista)
{
    // The telephones belong to the driver and go with it; any other row that refers to the
    // driver makes the last delete fail.
    qryExcluirTelefones.Executar({pCdMotorista});
    // The count covers the driver alone, so 0 means no such driver. If this delete fails, the
    // telephones removed above come back only when the caller rolls back.
    return qryExcluir.Executar({pCdMotorista});
}
