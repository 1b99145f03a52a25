// A grid column drawn as a picture (a delete or remove button on every row), and the click
// on it.
#pragma once

#include <QString>

#include <functional>

class TDBGrid;

// Draws every cell of the column as the picture of the resource pIcone; a click on one of
// them moves the cursor to its row and runs pAoClicar.
void ColunaDeImagem(TDBGrid* pGrade, int pColuna, const QString& pIcone, std::function<void()> pAoClicar);
