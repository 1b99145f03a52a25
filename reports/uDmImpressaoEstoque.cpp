/*
 * Runs one fixed query, bound to the TdmPrincipal::Principal() connection at construction, and
 * returns its rows on each call.
 */
#include "reports/uDmImpressaoEstoque.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmImpressaoEstoque* dmImpressaoEstoque = nullptr;

TdmImpressaoEstoque::TdmImpressaoEstoque()
    : qryListarEstoqueSemEndereco(TdmPrincipal::Principal(), u"Select * from VEstoqueSemEndereco"_s)
{
}

TDataPacket TdmImpressaoEstoque::ListarEstoqueSemEndereco()
{
    return qryListarEstoqueSemEndereco.Listar();
}
