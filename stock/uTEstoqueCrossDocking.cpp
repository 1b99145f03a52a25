/*
 * Passes cross-docking stock changes and listings to the data module; only the listing prepares
 * its arguments, running both text filters through ValidarParametroTexto first.
 */
#include "stock/uTEstoqueCrossDocking.h"

#include "frame/uFuncoes.h"
#include "stock/uDmEstoqueCrossDocking.h"

void TEstoqueCrossDocking::Salvar(int pCodigoLote, int pQtdLote)
{
    TdmEstoqueCrossDocking::Modulo().Salvar(pCodigoLote, pQtdLote);
}

TDataPacket TEstoqueCrossDocking::ListarEstoque(QString pProduto, QString pLote)
{
    ValidarParametroTexto(pProduto);
    ValidarParametroTexto(pLote);
    return TdmEstoqueCrossDocking::Modulo().ListarEstoque(pProduto, pLote);
}
