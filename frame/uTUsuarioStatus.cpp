/*
 * Hands on the status list of the TdmUsuarioStatus data module unfiltered.
 */
#include "frame/uTUsuarioStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmUsuarioStatus.h"

using namespace Qt::StringLiterals;

TDataPacket TUsuarioStatus::ListarStatus()
{
    return TdmUsuarioStatus::Modulo().dspListarStatus();
}
