// The spreadsheet export of a dataset: its visible rows and columns as an Excel XML
// spreadsheet (UTF-16), shared by the grids of the windows and the pivot tables.
#pragma once

#include <QString>

class TClientDataSet;

// Writes the dataset's visible fields (except the check columns Ativo, Excluir and Remover)
// on a worksheet named pNomePlanilha, all or nothing; raises the file error.
void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo, const QString& pNomePlanilha);
