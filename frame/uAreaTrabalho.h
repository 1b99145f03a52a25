// How work windows sit in the main window's multiple-document area: each opens at its
// designed size, never below the size its layout asks for its fields, and keeps it; when
// it is larger than the free part of the area (a small screen), the area scrolls to show
// the rest instead of squashing the fields.
#pragma once

class QMdiArea;
class QMdiSubWindow;
class TfrmPadrao;

// Scroll bars whenever a window reaches beyond the visible part of the area.
void PrepararArea(QMdiArea* area);
// Puts the window into the area in its frame at that size (not shown yet).
QMdiSubWindow* AdicionarJanela(QMdiArea* area, TfrmPadrao* janela);
// Shows the frame (again) and brings it to the front, moved into sight when it lies out of
// the visible part.
void MostrarNaArea(QMdiArea* area, QMdiSubWindow* moldura);
