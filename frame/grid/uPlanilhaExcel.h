// The spreadsheet export of a dataset: its visible rows and columns as an Excel XML
// spreadsheet (UTF-16), shared by the grids of the windows and the pivot tables.
#pragma once

#include <QList>
#include <QString>

class QTableView;
class TClientDataSet;

// One column of the worksheet: the dataset's field (its index) under that title.
struct TColunaPlanilha
{
    int Campo = -1;
    QString Titulo;
};

// The columns as a grid over the dataset shows them: in the visual order of its header's
// sections, hidden sections left out, under the captions of its header.
QList<TColunaPlanilha> ColunasDaGrade(const QTableView& pGrade);

// Writes the dataset's visible fields in their own order (except the check columns Ativo,
// Excluir and Remover) on a worksheet named pNomePlanilha, all or nothing; raises the file
// error.
void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo, const QString& pNomePlanilha);
// The same with the columns given (the check columns still left out).
void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo, const QString& pNomePlanilha,
                         const QList<TColunaPlanilha>& pColunas);
