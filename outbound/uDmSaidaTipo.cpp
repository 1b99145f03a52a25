/*
 * Loads the whole tbSaidaTipo lookup through a single query, bound to the main connection at
 * construction.
 */
#include "outbound/uDmSaidaTipo.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmSaidaTipo* dmSaidaTipo = nullptr;

TdmSaidaTipo::TdmSaidaTipo()
    : qryListarTipos(TdmPrincipal::Principal(),
                     u"SELECT cdSaidaTipo, nmSaidaTipo FROM tbSaidaTipo ORDER BY cdSaidaTipo"_s)
{
}
