// What a grid does to its dataset on a title click and on a check-box cell, shared with
// the windows that do the same from their own controls.
#pragma once

#include <QString>

class TClientDataSet;

// Sorts by the clicked field first, the earlier sort fields after it (ascending only).
void OrdenarGrid(TClientDataSet& pClientDataSet, const QString& pCampo);

// Turns the current row's 0 into 1 and 1 into 0 (other values stay); nothing when empty.
void SelecionarRegistro(TClientDataSet& pDataSet, const QString& pCampo);
