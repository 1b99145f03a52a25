#include "frame/uAreaTrabalho.h"

#include "frame/uFrmPadrao.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
// The class name a window was opened under (the menu's and the registration's name).
const char* const PropriedadeClasse = "classeDaJanela";

bool DaClasse(const TfrmPadrao* janela, const QString& classe)
{
    return janela && janela->property(PropriedadeClasse).toString() == classe;
}

// The window goes with its frame, if it has one.
void Descartar(TfrmPadrao* janela)
{
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        delete moldura;
    else
        delete janela;
}

// The field that takes the keyboard when the window comes to the front: the one it had last,
// else its first control that takes Tab.
QWidget* CampoDoFoco(QWidget* janela)
{
    if (QWidget* ultimo = janela->focusWidget(); ultimo && ultimo->isEnabled() && ultimo->isVisible())
        return ultimo;
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        if (janela->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return janela;
}

// Where a window opens: how the open one of a class is found, how a new one is put there and
// how it is brought to the front.
struct TLugar
{
    std::function<TfrmPadrao*()> Procurar;
    std::function<void(TfrmPadrao*)> Colocar;
    std::function<void(TfrmPadrao*)> Mostrar;
};

TfrmPadrao* Abrir(const TLugar& lugar, const QString& classe, const TRegistro::TFabricaJanela& criar,
                  bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar)
{
    QPointer<TfrmPadrao> janela = lugar.Procurar();
    try {
        if (!janela) {
            janela = criar ? criar() : nullptr;
            if (!janela)
                return nullptr;
            janela->setProperty(PropriedadeClasse, classe);
            lugar.Colocar(janela);
        }
        if (testarDireito)
            janela->ValidarAcesso();
        lugar.Mostrar(janela);
        if (carregar) {
            carregar(*janela);
            // What the load showed (the wait window, a message) gave the keyboard back to the
            // window active before it: the opened one comes to the front again.
            if (janela)
                lugar.Mostrar(janela);
        }
        return janela;
    } catch (...) {
        if (janela)
            Descartar(janela);
        throw;
    }
}
} // namespace

void PrepararArea(QMdiArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QMdiSubWindow* AdicionarJanela(QMdiArea* area, TfrmPadrao* janela)
{
    // The designed size, grown to what the layout needs for every field at its own height.
    QSize desenhado = janela->size();
    if (const QLayout* layout = janela->layout())
        desenhado = desenhado.expandedTo(layout->totalSizeHint());
    // Smaller than that the fields would squash: the frame keeps it and the area scrolls.
    janela->setMinimumSize(janela->minimumSize().expandedTo(desenhado));
    QMdiSubWindow* moldura = area->addSubWindow(janela);
    moldura->adjustSize();
    const QSize borda = moldura->size() - janela->size();
    moldura->resize((desenhado + borda).expandedTo(moldura->minimumSizeHint()));
    return moldura;
}

void MostrarNaArea(QMdiArea* area, QMdiSubWindow* moldura)
{
    if (moldura->isMinimized())
        moldura->showNormal();
    else
        moldura->show();
    // A frame wholly or partly out of sight comes to the top-left corner of what is visible.
    const QRect visivel = area->viewport()->rect();
    if (!visivel.isEmpty() && !visivel.contains(moldura->geometry()))
        moldura->move(visivel.topLeft());
    area->setActiveSubWindow(moldura);
    moldura->raise();
    // The area makes active whichever frame holds the keyboard: left in the window that asked
    // for this one (the grid just double-clicked), it would take that window back to the
    // front as soon as the main window is activated again.
    const QWidget* foco = QApplication::focusWidget();
    if (QWidget* janela = moldura->widget(); janela && foco != moldura && !moldura->isAncestorOf(foco))
        CampoDoFoco(janela)->setFocus(Qt::OtherFocusReason);
}

QMdiArea* AreaDe(QWidget* origem)
{
    for (QWidget* w = origem; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(w); moldura && moldura->mdiArea())
            return moldura->mdiArea();
        if (w->isWindow())
            break;
    }
    return origem && origem->isWindow() ? origem->findChild<QMdiArea*>() : nullptr;
}

TfrmPadrao* JanelaDaClasse(QMdiArea* area, const QString& classe)
{
    const auto molduras = area->subWindowList();
    for (QMdiSubWindow* moldura : molduras) {
        auto* janela = qobject_cast<TfrmPadrao*>(moldura->widget());
        if (DaClasse(janela, classe))
            return janela;
    }
    return nullptr;
}

namespace {
// Where a window of the class opens in the area; with pReusar the one open is taken again.
TLugar LugarNaArea(QMdiArea* area, const QString& classe, bool pReusar)
{
    return TLugar{[area, &classe, pReusar]() -> TfrmPadrao* {
                      return pReusar ? JanelaDaClasse(area, classe) : nullptr;
                  },
                  [area](TfrmPadrao* janela) { AdicionarJanela(area, janela); },
                  [area](TfrmPadrao* janela) {
                      MostrarNaArea(area, qobject_cast<QMdiSubWindow*>(janela->parentWidget()));
                  }};
}

// Outside any area: a window of its own in front of the origin's window, which owns it;
// with pReusar one per class and owner.
TLugar LugarSozinha(QWidget* origem, const QString& classe, bool pReusar)
{
    QWidget* dono = origem ? origem->window() : nullptr;
    return TLugar{[dono, &classe, pReusar]() -> TfrmPadrao* {
                      if (!dono || !pReusar)
                          return nullptr;
                      const auto filhas = dono->findChildren<TfrmPadrao*>(Qt::FindDirectChildrenOnly);
                      for (TfrmPadrao* filha : filhas)
                          if (DaClasse(filha, classe))
                              return filha;
                      return nullptr;
                  },
                  [dono](TfrmPadrao* janela) {
                      if (dono)
                          janela->setParent(dono, janela->windowFlags() | Qt::Window);
                  },
                  [](TfrmPadrao* janela) {
                      janela->show();
                      janela->raise();
                      janela->activateWindow();
                  }};
}

TfrmPadrao* AbrirDe(QWidget* origem, const QString& classe, const TRegistro::TFabricaJanela& criar,
                    bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar, bool pReusar)
{
    if (QMdiArea* area = AreaDe(origem))
        return Abrir(LugarNaArea(area, classe, pReusar), classe, criar, testarDireito, carregar);
    return Abrir(LugarSozinha(origem, classe, pReusar), classe, criar, testarDireito, carregar);
}
} // namespace

TfrmPadrao* AbrirNaArea(QMdiArea* area, const QString& classe, const TRegistro::TFabricaJanela& criar,
                        bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar)
{
    return Abrir(LugarNaArea(area, classe, true), classe, criar, testarDireito, carregar);
}

TfrmPadrao* AbrirJanelaDe(QWidget* origem, const QString& classe, const TRegistro::TFabricaJanela& criar,
                          bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar)
{
    return AbrirDe(origem, classe, criar, testarDireito, carregar, true);
}

TfrmPadrao* AbrirNovaJanelaDe(QWidget* origem, const QString& classe, const TRegistro::TFabricaJanela& criar,
                              bool testarDireito, const std::function<void(TfrmPadrao&)>& carregar)
{
    return AbrirDe(origem, classe, criar, testarDireito, carregar, false);
}
