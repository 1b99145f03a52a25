/*
 * Loads the whole tbSaidaStatus lookup through a single query, bound to the main connection at
 * construction.
 */
#include "outbound/uDmSaidaStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmSaidaStatus* dmSaidaStatus = nullptr;

TdmSaidaStatus::TdmSaidaStatus()
    : qryListar(TdmPrincipal::Principal(),
                u"SELECT cdSaidaStatus, nmSaidaStatus FROM tbSaidaStatus ORDER BY cdSaidaStatus"_s)
{
}
