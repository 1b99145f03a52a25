// What a grid does to its dataset on a title click and on a check-box cell, shared with
// the windows that do the same from their own controls.
#pragma once

#include <QBrush>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

class TClientDataSet;

// Sorts by the clicked field first, the earlier sort fields after it (ascending only).
void OrdenarGrid(TClientDataSet& pClientDataSet, const QString& pCampo);

// Turns the current row's 0 into 1 and 1 into 0 (other values stay); nothing when empty.
void SelecionarRegistro(TClientDataSet& pDataSet, const QString& pCampo);

// Fills the cell and draws the box for ValorCampo: 0 unchecked, 1 checked, any other
// value leaves the cell empty. The box is 16 pixels wide at the cell's middle, 1 below its top.
void ExibirCheckBox(QPainter* painter, const QRect& Rect, int ValorCampo, const QBrush& fundo,
                    const QWidget* widget = nullptr);
