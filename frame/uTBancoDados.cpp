/*
 * Reaches the main connection through the global dmPrincipal, which is tested for null before each
 * use.
 */
#include "frame/uTBancoDados.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

QString TBancoDados::ServidorBanco()
{
    if (!dmPrincipal)
        return {};
    return dmPrincipal->cntPrincipal.NomeServidor() + u" / "_s + dmPrincipal->cntPrincipal.NomeBanco();
}

void TBancoDados::AtualizarVersaoModulo(int pCdModulo, const QString& pVersao)
{
    // A version that cannot be written raises, whereas ServidorBanco just returns an empty text.
    if (!dmPrincipal)
        throw Exception(QString::fromUtf8(TdmPrincipal::MensagemErroConexao));
    dmPrincipal->QryAutorizhedNewVersion(pCdModulo, pVersao);
}
