#include "reports/uTImpressaoEstoque.h"

#include "reports/uDmImpressaoEstoque.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TDataPacket TImpressaoEstoque::OcupacaoEnderecos(const QList<int>& pSetores, const QString& pEnderecoInicial,
                                                 const QString& pEnderecoFinal)
{
    QStringList setores;
    for (int s : pSetores)
        setores << QString::number(s);
    return TdmImpressaoEstoque::Modulo().ListarOcupacao(setores.join(u','), pEnderecoInicial.trimmed(),
                                                        pEnderecoFinal.trimmed());
}

TDataPacket TImpressaoEstoque::EstoqueSemEndereco()
{
    return TdmImpressaoEstoque::Modulo().ListarEstoqueSemEndereco();
}
