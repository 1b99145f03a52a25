#include "frame/uFuncoes.h"
#include "stock/uDmReposicaoAcompanhamento.h"
#include "stock/uTReposicao.h"

using namespace Qt::StringLiterals;

TDataPacket TReposicao::PesquisarConferencia(const QString& pData, const QString& pCodReposicao)
{
    // The code as typed, masked or not: its digits, 0 when none remain (or too many for a code).
    bool numero = false;
    int codigo = RemoverCaracteres(pCodReposicao).toInt(&numero);
    if (!numero)
        codigo = 0;
    const QString data = pData.trimmed().isEmpty() ? u"01/01/1900"_s : pData;
    return TdmReposicaoAcompanhamento::Modulo().PesquisarConferencia(ValidarData(data, u"Data"_s), codigo);
}

TDataPacket TReposicao::ListarConferenciaSetor(int pCodReposicao)
{
    return TdmReposicaoAcompanhamento::Modulo().ListarConferenciaSetor(pCodReposicao);
}

TDataPacket TReposicao::ListarConferenciaPorCodigo(int pCodReposicao)
{
    return TdmReposicaoAcompanhamento::Modulo().ListarConferenciaPorCodigo(pCodReposicao);
}
