/*
 * Rearranges a dataset's sort list, flips a 0/1 field and paints the box for such a value. No
 * state is kept here: the sort order is read back from the dataset's IndexFieldNames on each call.
 */
#include "frame/grid/uAcoesGrid.h"

#include "frame/data/uClientDataSet.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

void OrdenarGrid(TClientDataSet& pClientDataSet, const QString& pCampo)
{
    // Names padded with one blank each side, so searches match whole names only.
    const QString c = u' ' + pCampo + u' ';
    QString l = pClientDataSet.IndexFieldNames();
    if (l.trimmed().isEmpty()) {
        pClientDataSet.setIndexFieldNames(c);
        return;
    }
    if (l == c)
        return;
    if (l.startsWith(QString(c + u';'))) {
        l.remove(0, c.size() + 1);
    } else {
        // The field's earlier place is cut out with the separator before it, so the name is not
        // listed twice: from " A ; B ", choosing B removes "; B " and gives " B ; A ".
        const qsizetype i = l.indexOf(QString(u';' + c));
        if (i >= 0)
            l.remove(i, c.size() + 1);
    }
    pClientDataSet.setIndexFieldNames(QString(c + u';' + l));
}

void SelecionarRegistro(TClientDataSet& pDataSet, const QString& pCampo)
{
    if (pDataSet.IsEmpty())
        return;
    TField& campo = pDataSet.FieldByName(pCampo);
    pDataSet.Edit();
    // NULL and values other than 0 and 1 stay, though the row still goes through Edit and Post.
    if (!campo.IsNull()) {
        const int valor = campo.AsInteger();
        if (valor == 0 || valor == 1)
            campo.setAsInteger(1 - valor);
    }
    pDataSet.Post();
}

void ExibirCheckBox(QPainter* painter, const QRect& Rect, int ValorCampo, const QBrush& fundo,
                    const QWidget* widget)
{
    // Filled before the value is tested, so a cell without a box still gets its background.
    painter->fillRect(Rect, fundo);
    if (ValorCampo != 0 && ValorCampo != 1)
        return;
    QStyleOptionViewItem o;
    // In a cell at left 100 and 40 wide the box starts at 100 + 20 - 8 = 112. A cell 12 high gets
    // a box 10 high.
    o.rect = QRect(Rect.left() + Rect.width() / 2 - 8, Rect.top() + 1, 16, std::min(16, Rect.height() - 2));
    o.state = QStyle::State_Enabled | (ValorCampo == 1 ? QStyle::State_On : QStyle::State_Off);
    QStyle* estilo = widget ? widget->style() : QApplication::style();
    estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &o, painter, widget);
}
