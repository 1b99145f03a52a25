/*
 * Fetches the list of print statuses from the TdmImpressaoStatus data module.
 */
#include "frame/uTImpressaoStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmImpressaoStatus.h"

using namespace Qt::StringLiterals;

TDataPacket TImpressaoStatus::ListarStatus()
{
    return TdmImpressaoStatus::Modulo().dspListarStatus();
}
