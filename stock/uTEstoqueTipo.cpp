/*
 * Hands on the list of stock kinds from the data module.
 */
#include "stock/uTEstoqueTipo.h"

#include "stock/uDmEstoqueTipo.h"

TDataPacket TEstoqueTipo::ListarTipos()
{
    return TdmEstoqueTipo::Modulo().ListarTipos();
}
