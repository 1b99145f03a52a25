/*
 * Returns the list of order statuses, fetched through the TdmSaidaStatus module.
 */
#include "outbound/uTSaidaStatus.h"

#include "outbound/uDmSaidaStatus.h"

TDataPacket TSaidaStatus::Listar()
{
    return TdmSaidaStatus::Modulo().Listar();
}
