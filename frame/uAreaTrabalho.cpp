#include "frame/uAreaTrabalho.h"

#include "frame/uFrmPadrao.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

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
}
