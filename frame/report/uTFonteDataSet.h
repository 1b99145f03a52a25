// Report rows read from a client dataset as it shows them: only the rows that pass its
// filter (and master link), in its index order, with the fields under their names (not
// their display labels). Read live: the dataset must outlive the report's builds.
#pragma once

#include "frame/report/uTFonteDados.h"

#include <QPointer>

class TClientDataSet;

class TFonteDataSet : public TFonteDados
{
public:
    explicit TFonteDataSet(const TClientDataSet* dataset);

    QStringList Campos() const override;
    int Linhas() const override;
    QVariant Valor(int linha, int campo) const override;

private:
    QPointer<const TClientDataSet> FDataSet;
};
