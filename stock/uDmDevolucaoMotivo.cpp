/*
 * Gives the shared reason queries the table and columns of the return reasons.
 */
#include "stock/uDmDevolucaoMotivo.h"

using namespace Qt::StringLiterals;

TdmDevolucaoMotivo* dmDevolucaoMotivo = nullptr;

TdmDevolucaoMotivo::TdmDevolucaoMotivo()
    : TConsultasMotivo(u"tbDevolucaoMotivo"_s, u"cdDevolucaoMotivo"_s, u"nmDevolucaoMotivo"_s)
{
}
