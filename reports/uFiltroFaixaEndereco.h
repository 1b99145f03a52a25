// What the address reports share: the sector list with a tick column and the address range
// typed in two edits.
#pragma once

#include <QList>
#include <QString>

#include <utility>

class QLineEdit;
class TClientDataSet;
class TDBGrid;

// Every sector in the grid, by code, none ticked: the tick column "." (pLarguraMarca pixels
// wide) first, then "Cód" and "Setor"; the cursor on the first row.
void CarregarSetoresMarcados(TDBGrid* pGrid, TClientDataSet& pSetores, int pLarguraMarca);
// The codes of the ticked sectors, in list order.
QList<int> SetoresMarcados(const TClientDataSet& pSetores);

// The range of the two edits: each bound without blanks and dots (pTraduzir: a street letter
// read back as its number, as typed bounds are). A bound that is then no code of digits, or a
// final bound before the initial one, focuses its edit and raises "Endereço Inicial
// inválido!", "Endereço Final inválido!" or "O Endereço Final é menor que o Endereço Inicial."
// Empty bounds stay empty.
std::pair<QString, QString> LerFaixaEndereco(QLineEdit* pInicial, QLineEdit* pFinal, bool pTraduzir);
