/*
 * Styles cells through the grid's drawing hook and takes over check columns, both for painting and
 * for clicks. The base paint calls initStyleOption itself, which is how ordinary cells get the
 * hook's colours, while check cells call it directly before ExibirCheckBox. Toggling is left to
 * the grid's AlternarCheck.
 */
#include "frame/grid/uDelegateGrid.h"

#include "frame/grid/uDBGrid.h"
#include "frame/grid/uAcoesGrid.h"

#include <QMouseEvent>
#include <QPainter>

TDelegateGrid::TDelegateGrid(TDBGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

void TDelegateGrid::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (!FGrid->AoDesenhar())
        return;
    TDBGrid::TCorCelula cor;
    cor.Selecionada = opcao->state & QStyle::State_Selected;
    cor.Focada = FGrid->hasFocus();
    FGrid->AoDesenhar()(indice.row(), indice.column(), cor);
    if (cor.Fundo.isValid())
        opcao->backgroundBrush = cor.Fundo;
    if (cor.Texto.isValid()) {
        // Both roles are set so that the hook's text colour holds on selected and unselected rows
        // alike.
        opcao->palette.setColor(QPalette::Text, cor.Texto);
        opcao->palette.setColor(QPalette::HighlightedText, cor.Texto);
    }
    if (cor.Fonte)
        opcao->font = *cor.Fonte;
}

void TDelegateGrid::paint(QPainter* painter, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const
{
    if (!FGrid->ColunaCheckBox(indice.column())) {
        QStyledItemDelegate::paint(painter, opcao, indice);
        return;
    }
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    QBrush fundo = o.backgroundBrush.style() != Qt::NoBrush ? o.backgroundBrush : o.palette.base();
    // The highlight is used only when no background brush was set, so the hook's Fundo wins even
    // on a selected check cell.
    if ((o.state & QStyle::State_Selected) && o.backgroundBrush.style() == Qt::NoBrush)
        fundo = o.palette.highlight();
    const QVariant v = indice.data(Qt::EditRole);
    // NULL becomes -1, which draws no box; toInt alone would give 0, an unchecked one.
    const int valor = v.isNull() ? -1 : v.toInt();
    ExibirCheckBox(painter, o.rect, valor, fundo, o.widget);
}

bool TDelegateGrid::editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                                const QModelIndex& indice)
{
    if (evento->type() == QEvent::MouseButtonRelease && FGrid->ColunaCheckBox(indice.column()) &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        FGrid->AlternarCheck(indice.row(), indice.column());
        return true;
    }
    return QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice);
}
