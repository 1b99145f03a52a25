// Grid routines shared by the windows: check-box cells, click-to-sort, toggling a
// selection flag, and the spreadsheet export of a dataset.
#pragma once

#include "frame/grid/uAcoesGrid.h"

#include <QBrush>
#include <QRect>
#include <QString>

#include <functional>

class QColor;
class QLabel;
class QPainter;
class QWidget;
class TClientDataSet;
class TDataPacket;
class TDBGrid;

// One colour of a grid's legend: the text in black on that colour.
QLabel* RotuloLegenda(const QString& pTexto, const QColor& pCor, QWidget* pPai);

// The grid shows the 0/1 field pColuna as check boxes (toggled by click and Space).
void ExibirCheckBox(TDBGrid* pGrid, const QString& pColuna);
// Space in the grid toggles the 0/1 field pCampo of the current row whatever column has
// the focus (the grid alone toggles only on the check column).
void MarcarComEspaco(TDBGrid* pGrid, const QString& pCampo);
// Shows a check list (Ativo, a code, a name) in the grid: the check column titled ".",
// the code hidden, the name titled pTitulo, ordered by the name, on its first row.
void CarregarListaMarcacao(TDBGrid* pGrid, TClientDataSet& pDataSet, const TDataPacket& pLista,
                           const QString& pCampoCodigo, const QString& pCampoNome, const QString& pTitulo);
// Sets the 0/1 field pCampo of every row to 1 (marcado) or 0; nothing on a closed or empty
// dataset. The cursor stays on its row.
void MarcarTodos(TClientDataSet& pDataSet, const QString& pCampo, bool marcado);

// Asks for a file name and writes the dataset's rows as an Excel XML spreadsheet.
void ExportarExcel(TClientDataSet& pDados);
// Writes the spreadsheet to the file (all or nothing), its worksheet named after the
// application; raises the file error (see frame/grid/uPlanilhaExcel.h).
void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo);
// The seam that asks for the file name (empty: cancelled); an empty function restores the dialog.
using TEscolhaArquivo = std::function<QString()>;
void DefinirEscolhaArquivoExportacao(TEscolhaArquivo escolha);
