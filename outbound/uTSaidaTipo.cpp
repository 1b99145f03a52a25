/*
 * Returns the list of order types, fetched through the TdmSaidaTipo module.
 */
#include "outbound/uTSaidaTipo.h"

#include "outbound/uDmSaidaTipo.h"

TDataPacket TSaidaTipo::ListarTipos()
{
    return TdmSaidaTipo::Modulo().ListarTipos();
}
