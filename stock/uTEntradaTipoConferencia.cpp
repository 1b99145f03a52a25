/*
 * Fetches the list of check kinds straight from the data module.
 */
#include "stock/uTEntradaTipoConferencia.h"

#include "stock/uDmEntradaTipoConferencia.h"

TDataPacket TEntradaTipoConferencia::ListarTipos()
{
    return TdmEntradaTipoConferencia::Modulo().ListarTipos();
}
