/*
 * Reads clients and changes their route through queries bound to the main connection. The select
 * list is shared, so each lookup returns the same columns, with a missing route as 0. The search
 * text is finished in the constructor body because its case handling depends on the database
 * dialect.
 */
#include "masterdata/uDmCliente.h"

#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmCliente* dmCliente = nullptr;

namespace {
const QString& colunas()
{
    // Built at the first call and kept, so the constructor's queries all start from the same text;
    // the trailing space lets a WHERE follow directly.
    static const QString texto =
        u"SELECT cdCliente, nmCliente, COALESCE(cdRota, 0) AS cdRota FROM tbCliente "_s;
    return texto;
}
} // namespace

TdmCliente::TdmCliente()
    : qryPegarCliente(TdmPrincipal::Principal(), colunas() + u"WHERE cdCliente = :pCdCliente"_s),
      qryPegarNomeCliente(TdmPrincipal::Principal(),
                          colunas() + u"WHERE nmCliente = :pNmCliente ORDER BY cdCliente"_s),
      qryPesquisar(TdmPrincipal::Principal()),
      qryAlterarRota(TdmPrincipal::Principal(),
                     u"UPDATE tbCliente SET cdRota = :pCdRota WHERE cdCliente = :pCdCliente"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(colunas() + u"WHERE "_s + d.ComoTexto(u"cdCliente"_s) +
                        u" LIKE :pCodigo ESCAPE '\\' AND nmCliente "_s + d.LikeSemCaixa() +
                        u" :pNome ESCAPE '\\' ORDER BY nmCliente, cdCliente"_s);
}

TDataPacket TdmCliente::PegarCliente(int pCdCliente)
{
    return qryPegarCliente.Listar({pCdCliente});
}

TDataPacket TdmCliente::PegarNomeCliente(const QString& pNome)
{
    return qryPegarNomeCliente.Listar({TextoSql(pNome)});
}

TDataPacket TdmCliente::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome)});
}

int TdmCliente::AlterarRota(int pCdCliente, int pCdRota)
{
    // The values follow the order of the markers in the statement, route before client, which is
    // the reverse of the parameters.
    return qryAlterarRota.Executar({pCdRota, pCdCliente});
}
