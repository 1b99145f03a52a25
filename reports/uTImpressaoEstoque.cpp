/*
 * Checks and reshapes the filter of the occupation printout before handing it to TEndereco, and
 * passes the list of stock without an address straight through.
 */
#include "reports/uTImpressaoEstoque.h"

#include "frame/core/uException.h"
#include "masterdata/uTEndereco.h"
#include "reports/uDmImpressaoEstoque.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TDataPacket TImpressaoEstoque::OcupacaoEnderecos(const QList<int>& pSetores, const QString& pEnderecoInicial,
                                                 const QString& pEnderecoFinal, QChar pSituacao)
{
    // Lower case is accepted, and a wrong letter is refused before anything is read.
    const QChar situacao = pSituacao.toUpper();
    if (situacao != u'T' && situacao != u'O' && situacao != u'D')
        throw Exception(u"Situação inválida!"_s);
    // Codes 3 and 7 go out as "3,7", an empty list as an empty text.
    QStringList setores;
    for (int s : pSetores)
        setores << QString::number(s);
    // The rows of the occupation window itself, so that the printout lists what it shows.
    return TEndereco::GetEnderecoOcupacao(setores.join(u','), QString(situacao), pEnderecoInicial.trimmed(),
                                          pEnderecoFinal.trimmed());
}

TDataPacket TImpressaoEstoque::EstoqueSemEndereco()
{
    return TdmImpressaoEstoque::Modulo().ListarEstoqueSemEndereco();
}
