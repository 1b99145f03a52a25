// How work windows sit in the main window's multiple-document area: each opens at its
// designed size, never below the size its layout asks for its fields, and keeps it; when
// it is larger than the free part of the area (a small screen), the area scrolls to show
// the rest instead of squashing the fields.
//
// Every work window opens the same way, whether from the menu or from another work window
// (a button, a double click on a row): inside the area, at most one per class (the one
// already open is reused), brought to the front and active, so that the toolbar and its keys
// act on it (AbrirNaArea, AbrirJanela). A drill-down level opens a new window each time
// instead, the earlier ones staying open (AbrirNovaJanela).
#pragma once

#include "frame/uRegistro.h"

#include <QString>

#include <functional>
#include <typeinfo>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TfrmPadrao;

// Scroll bars whenever a window reaches beyond the visible part of the area.
void PrepararArea(QMdiArea* area);
// Puts the window into the area in its frame at that size (not shown yet).
QMdiSubWindow* AdicionarJanela(QMdiArea* area, TfrmPadrao* janela);
// Shows the frame (again) and brings it to the front, moved into sight when it lies out of
// the visible part; the keyboard goes into it.
void MostrarNaArea(QMdiArea* area, QMdiSubWindow* moldura);

// The area a widget sits in (for a main window, the area it holds); none outside any.
QMdiArea* AreaDe(QWidget* origem);
// The work window open in the area under that class name, or none.
TfrmPadrao* JanelaDaClasse(QMdiArea* area, const QString& classe);

// Opens the work window of that class in the area: the one open is reused, or `criar` makes
// one that goes into the area; the user's right to it is tested when `testarDireito`; it is
// shown, `carregar` (when given) fills it, and it ends at the front, active. When a step
// fails the window goes (the next opening starts from scratch) and the failure is raised
// again. Returns the window (none when `criar` made none).
TfrmPadrao* AbrirNaArea(QMdiArea* area, const QString& classe, const TRegistro::TFabricaJanela& criar,
                        bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar = {});

// A window that a work window opens: as the menu opens it, in the area the origin sits in,
// under its class's own name (the name it is registered with). Outside any area (a window
// shown alone) it opens as a window of its own, owned by the origin's window.
TfrmPadrao* AbrirJanelaDe(QWidget* origem, const QString& classe, const TRegistro::TFabricaJanela& criar,
                          bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar);

// The window of class T opened through pAbrir (AbrirJanelaDe or AbrirNovaJanelaDe), made by
// its default constructor and filled as a T.
using TAbrirJanela = TfrmPadrao* (*)(QWidget*, const QString&, const TRegistro::TFabricaJanela&, bool,
                                     const std::function<void(TfrmPadrao&)>&);
template <class T>
T* AbrirJanelaPor(TAbrirJanela pAbrir, QWidget* origem, bool testarDireito,
                  const std::function<void(T&)>& carregar)
{
    return static_cast<T*>(pAbrir(
        origem, TRegistro::NomeDaClasse(typeid(T)), [] { return static_cast<TfrmPadrao*>(new T()); },
        testarDireito,
        [&carregar](TfrmPadrao& janela) {
            if (carregar)
                carregar(static_cast<T&>(janela));
        }));
}

template <class T>
T* AbrirJanela(QWidget* origem, bool testarDireito, const std::function<void(T&)>& carregar = {})
{
    return AbrirJanelaPor<T>(&AbrirJanelaDe, origem, testarDireito, carregar);
}

// The same, except that a new window of the class is made every time, whatever is open.
TfrmPadrao* AbrirNovaJanelaDe(QWidget* origem, const QString& classe, const TRegistro::TFabricaJanela& criar,
                              bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar);
template <class T>
T* AbrirNovaJanela(QWidget* origem, bool testarDireito, const std::function<void(T&)>& carregar = {})
{
    return AbrirJanelaPor<T>(&AbrirNovaJanelaDe, origem, testarDireito, carregar);
}
