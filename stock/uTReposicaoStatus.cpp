/*
 * Turns the rows that TdmReposicaoStatus reads from the database into status objects, or hands
 * them on as a packet.
 */
#include "stock/uTReposicaoStatus.h"

#include "stock/uDmReposicaoStatus.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TReposicaoStatus> TReposicaoStatus::PegarStatus(int pCodigo)
{
    const TDataPacket linha = TdmReposicaoStatus::Modulo().Pegar(pCodigo);
    // The raise has to leave the method here, since row 0 is read next.
    if (linha.IsEmpty())
        TReposicaoStatus().LogExceptionSemPrefixo(u"Código do Status da Reposição não encontrado!"_s);
    return std::make_unique<TReposicaoStatus>(linha.AsInteger(0, u"cdReposicaoStatus"_s),
                                              linha.AsString(0, u"nmReposicaoStatus"_s));
}

TDataPacket TReposicaoStatus::ListaStatus()
{
    return TdmReposicaoStatus::Modulo().Listar();
}
