/*
 * Supplies the list of receipt statuses in code order through one fixed query that takes no
 * parameters.
 */
#include "stock/uDmEntradaStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEntradaStatus* dmEntradaStatus = nullptr;

TdmEntradaStatus::TdmEntradaStatus()
    : qryListar(TdmPrincipal::Principal(),
                u"SELECT cdEntradaStatus, nmEntradaStatus FROM tbEntradaStatus ORDER BY cdEntradaStatus"_s)
{
}
