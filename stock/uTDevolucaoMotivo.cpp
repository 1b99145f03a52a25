/*
 * Supplies the inherited reason logic of TMotivo with the return-reason query module and message
 * texts. Searches go straight to that module, while a deletion runs the inherited routine on a
 * temporary object.
 */
#include "stock/uTDevolucaoMotivo.h"

#include "stock/uDmDevolucaoMotivo.h"

using namespace Qt::StringLiterals;

TDataPacket TDevolucaoMotivo::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmDevolucaoMotivo::Modulo().Pesquisar(Filtro(pCodigo), Filtro(pNome));
}

void TDevolucaoMotivo::Excluir(int pCodigo, THistorico& pHistorico)
{
    TDevolucaoMotivo().ExcluirMotivo(pCodigo, pHistorico);
}

TConsultasMotivo& TDevolucaoMotivo::Consultas() const
{
    return TdmDevolucaoMotivo::Modulo();
}

const TMotivo::TTextos& TDevolucaoMotivo::Textos() const
{
    // Built once on the first call, so the reference handed out stays valid afterwards.
    static const TTextos textos{
        u"Código do Motivo de Devolução inválido!"_s, u"Informe o Nome do Motivo de Devolução!"_s,
        u"Cadastro de Novo Motivo de Devolução: "_s,  u"Alteração do Motivo de Devolução: "_s,
        u"Exclusão do Motivo de Devolução"_s,         true};
    return textos;
}
