/*
 * Fetches the list of receipt statuses straight from the data module.
 */
#include "stock/uTEntradaStatus.h"

#include "stock/uDmEntradaStatus.h"

TDataPacket TEntradaStatus::ListarStatus()
{
    return TdmEntradaStatus::Modulo().ListarStatus();
}
