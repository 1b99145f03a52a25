#include "stock/uDmEstoqueTipo.h"

#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

namespace {
// The stored codes that the statements below compare with.
const QString EstoqueFora = QString::number(CodigoDe(TipoEstoque::Fora));
} // namespace

TdmEstoqueTipo* dmEstoqueTipo = nullptr;

TdmEstoqueTipo::TdmEstoqueTipo()
    : qryListarTipos(TdmPrincipal::Principal(), u"SELECT cdEstoqueTipo, nmEstoqueTipo FROM tbEstoqueTipo "
                                                u"WHERE cdEstoqueTipo <> "_s +
                                                    EstoqueFora + u" ORDER BY cdEstoqueTipo"_s)
{
}

TDataPacket TdmEstoqueTipo::ListarTipos()
{
    return qryListarTipos.Listar();
}
