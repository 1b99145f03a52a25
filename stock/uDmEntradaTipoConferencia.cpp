/*
 * Supplies the list of receipt check kinds in code order through one fixed query, run again each
 * time the list is asked for.
 */
#include "stock/uDmEntradaTipoConferencia.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEntradaTipoConferencia* dmEntradaTipoConferencia = nullptr;

TdmEntradaTipoConferencia::TdmEntradaTipoConferencia()
    : qryListar(TdmPrincipal::Principal(),
                u"SELECT cdEntradaTipoConferencia, nmEntradaTipoConferencia "
                u"FROM tbEntradaTipoConferencia ORDER BY cdEntradaTipoConferencia"_s)
{
}
