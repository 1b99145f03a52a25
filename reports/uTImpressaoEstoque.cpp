#include "reports/uTImpressaoEstoque.h"

#include "frame/core/uException.h"
#include "reports/uDmImpressaoEstoque.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TDataPacket TImpressaoEstoque::OcupacaoEnderecos(const QList<int>& pSetores, const QString& pEnderecoInicial,
                                                 const QString& pEnderecoFinal, QChar pSituacao)
{
    const QChar situacao = pSituacao.toUpper();
    if (situacao != u'T' && situacao != u'O' && situacao != u'D')
        throw Exception(u"Situação inválida!"_s);
    QStringList setores;
    for (int s : pSetores)
        setores << QString::number(s);
    return TdmImpressaoEstoque::Modulo().ListarOcupacao(setores.join(u','), pEnderecoInicial.trimmed(),
                                                        pEnderecoFinal.trimmed(), QString(situacao));
}

TDataPacket TImpressaoEstoque::EstoqueSemEndereco()
{
    return TdmImpressaoEstoque::Modulo().ListarEstoqueSemEndereco();
}
