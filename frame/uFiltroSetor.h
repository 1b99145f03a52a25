// The sector filter of the report windows: the list of sectors to choose one from, or the
// grid of sectors with a tick column to choose several. The window hands over the sectors
// (a packet with cdEnderecoSetor and nmEnderecoSetor, in the order to show) and reads back
// the choice; this unit knows no business class.
#pragma once

#include "frame/data/uDataPacket.h"

#include <QList>
#include <QString>

class QComboBox;
class QWidget;
class TClientDataSet;
class TDBGrid;

// The list "cbbSetor": "Todos" (code empty) first when pTodos, then each sector of the packet
// by name, its code as the item's data; the first item chosen.
QComboBox* CriarListaSetor(QWidget* pPai, const TDataPacket& pSetores, bool pTodos);

// The sectors of the packet in the grid, by code, none ticked: the tick column "."
// (pLarguraMarca pixels wide) first, then "Cód" and "Setor"; the cursor on the first row.
void CarregarSetoresMarcados(TDBGrid* pGrid, TClientDataSet& pSetores, TDataPacket pLista, int pLarguraMarca);
// The codes of the ticked sectors, in list order (none while the grid is not loaded).
QList<int> SetoresMarcados(const TClientDataSet& pSetores);
