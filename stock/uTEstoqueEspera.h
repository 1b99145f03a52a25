// The waiting area (tbEstoqueEspera, kind 1): received stock not yet on an address, per lot.
// Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEstoqueEspera : public TPadrao
{
public:
    // Applies a signed quantity to the lot inside the caller's transaction: added to the row,
    // the row deleted at exactly 0; a missing row is inserted (dtEntrada = server time) for a
    // positive change. A negative change to a lot without a row raises, so that the caller's
    // movement rolls back instead of taking stock from nothing.
    static void Salvar(int pCodigoLote, int pQtdLote);
    // cdProduto, nmProduto, cdLote, nmLote, dtFabricacao, dtVencimento, qtLote, qtReservada
    // (kind-1 reservations), dtEntrada, Embalagem, Altura, largura, Comprimento, Volume, Peso and
    // the picking address NmEndereco; blank filters match everything, the lot anywhere.
    static TDataPacket ListarEstoque(QString pProduto, QString pLote);
    // cdLote, nmLote, dtFabricacao, dtVencimento, qtLote, qtReservada (asked by unfinished
    // outbound volumes from the waiting area), qtDisponivel of the product's lots.
    static TDataPacket ListarLotes(qint64 pCodProduto);

private:
    // Class operations only: never instantiated.
    TEstoqueEspera() = default;
};
