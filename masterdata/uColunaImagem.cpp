/*
 * Turns one grid column into a picture button: a delegate paints the icon over the normal cell,
 * and a click handler on the grid runs the callback for that column.
 */
#include "masterdata/uColunaImagem.h"

#include "frame/grid/uDBGrid.h"

#include <QIcon>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
class TDesenhoImagem : public QStyledItemDelegate
{
public:
    TDesenhoImagem(const QString& icone, QObject* pai) : QStyledItemDelegate(pai), FIcone(icone) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem fundo = opcao;
        initStyleOption(&fundo, indice);
        fundo.text.clear();
        QStyledItemDelegate::paint(pintor, fundo, indice);
        // Leaves 2 pixels free on each side of the shorter edge: a cell 100 by 24 gets a centred
        // 20 by 20 picture, and one of 4 pixels or less gets none.
        const int lado = qMin(opcao.rect.height(), opcao.rect.width()) - 4;
        if (lado <= 0)
            return;
        QRect area(0, 0, lado, lado);
        area.moveCenter(opcao.rect.center());
        FIcone.paint(pintor, area);
    }

private:
    QIcon FIcone;
};
} // namespace

void ColunaDeImagem(TDBGrid* pGrade, int pColuna, const QString& pIcone, std::function<void()> pAoClicar)
{
    // The view does not take ownership of a delegate, so the grid is made its parent.
    pGrade->setItemDelegateForColumn(pColuna, new TDesenhoImagem(pIcone, pGrade));
    // The handler lives as long as the grid, so whatever pAoClicar captures must too.
    QObject::connect(pGrade, &QAbstractItemView::clicked, pGrade,
                     [pColuna, aoClicar = std::move(pAoClicar)](const QModelIndex& indice) {
                         if (indice.isValid() && indice.column() == pColuna)
                             aoClicar();
                     });
}
