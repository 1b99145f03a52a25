/*
 * Reads and writes the receipt types. One shared SELECT joins each type to its check kind and
 * stock kind, and both the full list and the single lookup append their own ending to it. The
 * remaining statements act on tbEntradaTipo alone. New codes are computed from the largest one in
 * the table, so the writes belong in the caller's transaction.
 */
#include "stock/uDmEntradaTipo.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEntradaTipo* dmEntradaTipo = nullptr;

namespace {
const QString& listar()
{
    // Built once, on first use. It ends in a blank and has neither WHERE nor ORDER BY, so a caller
    // can append either one directly.
    static const QString sql =
        u"SELECT t.cdEntradaTipo, t.nmEntradaTipo, t.cdEntradaTipoConferencia, c.nmEntradaTipoConferencia, "
        u"t.cdEstoqueTipo, e.nmEstoqueTipo FROM tbEntradaTipo t "
        u"JOIN tbEntradaTipoConferencia c ON c.cdEntradaTipoConferencia = t.cdEntradaTipoConferencia "
        u"JOIN tbEstoqueTipo e ON e.cdEstoqueTipo = t.cdEstoqueTipo "_s;
    return sql;
}
} // namespace

TdmEntradaTipo::TdmEntradaTipo()
    : qryListar(TdmPrincipal::Principal(), listar() + u"ORDER BY t.cdEntradaTipo"_s),
      qryPegar(TdmPrincipal::Principal(), listar() + u"WHERE t.cdEntradaTipo = :pCodigo"_s),
      qryOutroComNome(TdmPrincipal::Principal(),
                      u"SELECT MIN(cdEntradaTipo) FROM tbEntradaTipo "
                      u"WHERE nmEntradaTipo = :pNome AND cdEntradaTipo <> :pCodigo"_s),
      qryInserir(TdmPrincipal::Principal()),
      qrySalvar(TdmPrincipal::Principal(),
                u"UPDATE tbEntradaTipo SET nmEntradaTipo = :pNome, cdEstoqueTipo = :pCdEstoqueTipo, "
                u"cdEntradaTipoConferencia = :pCdEntradaTipoConferencia WHERE cdEntradaTipo = :pCodigo"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbEntradaTipo WHERE cdEntradaTipo = :pCodigo"_s)
{
    // System types (codes up to 1000) never take part in the new code.
    qryInserir.setSQL(u"INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, "
                      u"cdEntradaTipoConferencia) VALUES ((SELECT COALESCE(MAX(cdEntradaTipo), 1000) + 1 "
                      u"FROM tbEntradaTipo WHERE cdEntradaTipo > 1000), :pNome, :pCdEstoqueTipo, "
                      u":pCdEntradaTipoConferencia)"_s +
                      Conexao().Dialeto().Retornando(u"cdEntradaTipo"_s));
}

TDataPacket TdmEntradaTipo::ListarTipos()
{
    return qryListar.Listar();
}

TDataPacket TdmEntradaTipo::PegarTipo(int pCodigo)
{
    return qryPegar.Listar({pCodigo});
}

// MIN over no matching row gives NULL, which toInt() turns into 0, the answer for a free name.
// Passing the type's own code keeps it from clashing with itself when it is saved under an
// unchanged name.
int TdmEntradaTipo::OutroTipoComNome(const QString& pNome, int pCodigo)
{
    return qryOutroComNome.Valor({pNome, pCodigo}).toInt();
}

void TdmEntradaTipo::Reservar()
{
    TChave::Travar(Conexao(), u"tbEntradaTipo"_s);
}

// The insert runs as a callback of TChave::NovaChave and yields the code the database returns.
// With 7, 1001 and 1004 stored, MAX looks only at 1001 and 1004, so the new code is 1005.
int TdmEntradaTipo::Inserir(const TDados& pDados)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbEntradaTipo"_s, [&] {
        return qryInserir.Valor({pDados.Nome, pDados.CodigoEstoqueTipo, pDados.CodigoTipoConferencia})
            .toLongLong();
    }));
}

// The values follow the order of the placeholders in the UPDATE, so the code comes last, after the
// three new values.
int TdmEntradaTipo::Alterar(int pCodigo, const TDados& pDados)
{
    return qrySalvar.Executar({pDados.Nome, pDados.CodigoEstoqueTipo, pDados.CodigoTipoConferencia, pCodigo});
}

int TdmEntradaTipo::Excluir(int pCodigo)
{
    return qryExcluir.Executar({pCodigo});
}
