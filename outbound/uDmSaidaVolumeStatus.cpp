/*
 * Sets up on the main connection the query that PegarStatus runs to look up one volume status by
 * code.
 */
#include "outbound/uDmSaidaVolumeStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmSaidaVolumeStatus* dmSaidaVolumeStatus = nullptr;

TdmSaidaVolumeStatus::TdmSaidaVolumeStatus()
    : qryPegarStatus(TdmPrincipal::Principal(),
                     u"SELECT cdVolumeStatus, nmVolumeStatus FROM tbSaidaVolumeStatus "
                     u"WHERE cdVolumeStatus = :pCdVolumeStatus"_s)
{
}
