#include "stock/uDmEstoqueTipo.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEstoqueTipo* dmEstoqueTipo = nullptr;

TdmEstoqueTipo::TdmEstoqueTipo()
    : qryListarTipos(TdmPrincipal::Principal(), u"SELECT cdEstoqueTipo, nmEstoqueTipo FROM tbEstoqueTipo "
                                                u"WHERE cdEstoqueTipo <> 0 ORDER BY cdEstoqueTipo"_s)
{
}

TDataPacket TdmEstoqueTipo::ListarTipos()
{
    return qryListarTipos.Listar();
}
