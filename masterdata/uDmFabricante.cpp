/*
 * Reads manufacturers through two statements kept for the module's lifetime: a lookup by key with
 * fixed text, and a name search whose LIKE comes from the connection's dialect.
 */
#include "masterdata/uDmFabricante.h"

#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmFabricante* dmFabricante = nullptr;

TdmFabricante::TdmFabricante()
    : qryPegarFabricante(TdmPrincipal::Principal(), u"SELECT cdFabricante, nmFabricante FROM tbFabricante "
                                                    u"WHERE cdFabricante = :pCdFabricante"_s),
      qryPesquisar(TdmPrincipal::Principal())
{
    // The text is completed here because the dialect is reached through the query's own
    // connection; ordering by code after name keeps equal names in a steady order.
    qryPesquisar.setSQL(u"SELECT cdFabricante, nmFabricante FROM tbFabricante WHERE nmFabricante "_s +
                        qryPesquisar.Conexao().Dialeto().LikeSemCaixa() +
                        u" :pNome ESCAPE '\\' ORDER BY nmFabricante, cdFabricante"_s);
}

TDataPacket TdmFabricante::PegarFabricante(int pCdFabricante)
{
    return qryPegarFabricante.Listar({pCdFabricante});
}

TDataPacket TdmFabricante::Pesquisar(const QString& pNome)
{
    return qryPesquisar.Listar({TextoSql(pNome)});
}
