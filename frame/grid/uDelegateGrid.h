// How a TDBGrid draws its cells: the grid's drawing hook sets colours and font, check
// columns show a check box for 0 and 1, and a click on a check cell toggles it.
#pragma once

#include <QStyledItemDelegate>

class TDBGrid;

class TDelegateGrid : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TDelegateGrid(TDBGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                     const QModelIndex& indice) override;

private:
    TDBGrid* FGrid;
};
