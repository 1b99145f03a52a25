/*
 * Fetches replenishment types through TdmReposicaoTipo, one as an object the caller owns or all as
 * a packet of rows.
 */
#include "stock/uTReposicaoTipo.h"

#include "stock/uDmReposicaoTipo.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TReposicaoTipo> TReposicaoTipo::PegarTipo(int pCodigo)
{
    const TDataPacket linha = TdmReposicaoTipo::Modulo().Pegar(pCodigo);
    if (linha.IsEmpty())
        TReposicaoTipo().LogExceptionSemPrefixo(u"Código do Tipo da Reposição não encontrado!"_s);
    // Reads row 0, which exists because an empty packet raised above.
    return std::make_unique<TReposicaoTipo>(linha.AsInteger(0, u"cdReposicaoTipo"_s),
                                            linha.AsString(0, u"nmReposicaoTipo"_s));
}

TDataPacket TReposicaoTipo::ListarTipos()
{
    return TdmReposicaoTipo::Modulo().Listar();
}
