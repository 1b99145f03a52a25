// Report rows read from any item model, in the model's row order. Field names come from
// the horizontal header: the UserRole value when the model gives one, else the displayed
// title; over a client dataset they are its field names (its titles are display labels).
#pragma once

#include "frame/report/uTFonteDados.h"

#include <QPointer>
#include <QAbstractItemModel>

class TFonteModelo : public TFonteDados
{
public:
    explicit TFonteModelo(const QAbstractItemModel* modelo);

    QStringList Campos() const override;
    int Linhas() const override;
    QVariant Valor(int linha, int campo) const override;

private:
    QPointer<const QAbstractItemModel> FModelo;
};
