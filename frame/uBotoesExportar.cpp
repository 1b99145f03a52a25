/*
 * Guards exports with one shared test, in which an inactive dataset counts as empty; callers
 * choose between a quiet false and an exception with their message.
 */
#include "frame/uBotoesExportar.h"

#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFuncoesGrid.h"

bool TemDados(const TClientDataSet& pDados)
{
    return pDados.Active() && !pDados.IsEmpty();
}

bool ExportarSeHouver(TClientDataSet& pDados)
{
    if (!TemDados(pDados))
        return false;
    ExportarExcel(pDados);
    return true;
}

void ExigirDados(const TClientDataSet& pDados, const QString& pMensagem)
{
    if (!TemDados(pDados))
        throw Exception(pMensagem);
}
