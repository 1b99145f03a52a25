/*
 * Asks the model again on each call and keeps only a guarded pointer, so a destroyed model gives
 * no fields and no rows.
 */
#include "frame/report/uTFonteModelo.h"

#include "frame/data/uClientDataSet.h"

TFonteModelo::TFonteModelo(const QAbstractItemModel* modelo) : FModelo(modelo) {}

QStringList TFonteModelo::Campos() const
{
    QStringList campos;
    if (!FModelo)
        return campos;
    if (const auto* dataset = qobject_cast<const TClientDataSet*>(FModelo.data())) {
        for (int c = 0; c < dataset->FieldCount(); ++c)
            campos << dataset->FieldDef(c).Name;
        return campos;
    }
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        QVariant nome = FModelo->headerData(c, Qt::Horizontal, Qt::UserRole);
        // A column with neither name still adds an empty one, so that positions in this list keep
        // matching the model's column numbers.
        if (!nome.isValid() || nome.toString().isEmpty())
            nome = FModelo->headerData(c, Qt::Horizontal, Qt::DisplayRole);
        campos << nome.toString();
    }
    return campos;
}

int TFonteModelo::Linhas() const
{
    // Called without a parent index, rowCount counts top-level rows only; children in a tree model
    // are not read.
    return FModelo ? FModelo->rowCount() : 0;
}

QVariant TFonteModelo::Valor(int linha, int campo) const
{
    if (!FModelo)
        return {};
    // EditRole carries the stored value (a date stays a date); DisplayRole is the fallback.
    const QModelIndex i = FModelo->index(linha, campo);
    QVariant v = FModelo->data(i, Qt::EditRole);
    if (!v.isValid())
        v = FModelo->data(i, Qt::DisplayRole);
    return v;
}
