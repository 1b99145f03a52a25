/*
 * Serves the print statuses, ordered by code, from one fixed query on the main connection that is
 * run at each call.
 */
#include "frame/uDmImpressaoStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmImpressaoStatus* dmImpressaoStatus = nullptr;

TdmImpressaoStatus::TdmImpressaoStatus()
    : qryListarStatus(TdmPrincipal::Principal(), u"SELECT cdImpressaoStatus, nmImpressaoStatus "
                                                 u"FROM tbImpressaoStatus ORDER BY cdImpressaoStatus"_s)
{
}

TDataPacket TdmImpressaoStatus::dspListarStatus()
{
    return qryListarStatus.Listar();
}
