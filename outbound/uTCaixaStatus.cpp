/*
 * Fetches the list of box statuses through the TdmCaixa data module.
 */
#include "outbound/uTCaixaStatus.h"

#include "outbound/uDmCaixa.h"

TDataPacket TCaixaStatus::ListarStatus()
{
    return TdmCaixa::Modulo().ListarStatus();
}
