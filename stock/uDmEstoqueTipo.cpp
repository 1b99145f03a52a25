/*
 * Reads the stock kinds through one query whose text is fixed in the constructor. The kind coded
 * Fora is filtered out in the SQL, so the returned list needs no further filtering for it.
 */
#include "stock/uDmEstoqueTipo.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmEstoqueTipo* dmEstoqueTipo = nullptr;

TdmEstoqueTipo::TdmEstoqueTipo()
    : qryListarTipos(TdmPrincipal::Principal(), u"SELECT cdEstoqueTipo, nmEstoqueTipo FROM tbEstoqueTipo "
                                                u"WHERE cdEstoqueTipo <> "_s +
                                                    CodigoSql(TipoEstoque::Fora) +
                                                    u" ORDER BY cdEstoqueTipo"_s)
{
}

TDataPacket TdmEstoqueTipo::ListarTipos()
{
    return qryListarTipos.Listar();
}
