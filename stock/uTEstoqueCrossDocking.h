// The cross-docking stock (tbEstoqueCrossDocking, kind 2), per lot. Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEstoqueCrossDocking : public TPadrao
{
public:
    // Applies a signed quantity to the lot inside the caller's transaction: added to the row or
    // inserted with the change itself (also a negative one); then the lot's rows at 0 go.
    static void Salvar(int pCodigoLote, int pQtdLote);
    // cdProduto, nmProduto, cdLote, nmLote, dtFabricacao, dtVencimento, qtLote, qtReservada
    // (kind-2 reservations); blank filters match everything, the lot anywhere in the name.
    static TDataPacket ListarEstoque(QString pProduto, QString pLote);

private:
    // Class operations only: never instantiated.
    TEstoqueCrossDocking() = default;
};
