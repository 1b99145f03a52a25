/*
 * Lists the box type statuses through one fixed query without parameters, which the constructor
 * sets up on the main connection and ListarStatus runs.
 */
#include "masterdata/uDmCaixaTipoStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmCaixaTipoStatus* dmCaixaTipoStatus = nullptr;

TdmCaixaTipoStatus::TdmCaixaTipoStatus()
    : qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdCaixaTipoStatus, nmCaixaTipoStatus FROM tbCaixaTipoStatus "
                      u"ORDER BY cdCaixaTipoStatus"_s)
{
}

TDataPacket TdmCaixaTipoStatus::ListarStatus()
{
    return qryListarStatus.Listar();
}
