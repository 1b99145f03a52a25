/*
 * Reads the user statuses, sorted by name, with one fixed query on the main connection, the same
 * rows at every call unless the table changes.
 */
#include "frame/uDmUsuarioStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuarioStatus* dmUsuarioStatus = nullptr;

TdmUsuarioStatus::TdmUsuarioStatus()
    : qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdUsuarioStatus, nmUsuarioStatus FROM tbUsuarioStatus "
                      u"ORDER BY nmUsuarioStatus"_s)
{
}

TDataPacket TdmUsuarioStatus::dspListarStatus()
{
    return qryListarStatus.Listar();
}
