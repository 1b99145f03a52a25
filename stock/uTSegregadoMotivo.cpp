/*
 * Answers searches and deletions of segregation reasons by passing them to TdmSegregadoMotivo and
 * to the TMotivo base, which reaches its queries and message texts through the two overrides here.
 */
#include "stock/uTSegregadoMotivo.h"

#include "stock/uDmSegregadoMotivo.h"

using namespace Qt::StringLiterals;

TDataPacket TSegregadoMotivo::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmSegregadoMotivo::Modulo().Pesquisar(Filtro(pCodigo), Filtro(pNome));
}

void TSegregadoMotivo::Excluir(int pCodigo, THistorico& pHistorico)
{
    // A deletion needs no loaded reason, so a blank object carries the call.
    TSegregadoMotivo().ExcluirMotivo(pCodigo, pHistorico);
}

TDataPacket TSegregadoMotivo::ListarMotivoByProd(qint64 pCdProduto)
{
    return TdmSegregadoMotivo::Modulo().ListarMotivoByProd(pCdProduto);
}

TConsultasMotivo& TSegregadoMotivo::Consultas() const
{
    return TdmSegregadoMotivo::Modulo();
}

const TMotivo::TTextos& TSegregadoMotivo::Textos() const
{
    // Built once, on the first call, so the returned reference stays valid.
    static const TTextos textos{
        u"Código do Motivo de Segregação inválido!"_s, u"Informe o Nome do Motivo de Segregação!"_s,
        u"Cadastro de Novo Motivo de Segregação: "_s,  u"Alteração do Motivo de Segregação: "_s,
        u"Exclusão do Motivo de Segregado"_s,          false};
    return textos;
}
