/*
 * Passes reads straight to the dataset and keeps no rows; the guarded pointer turns null once the
 * dataset is destroyed, and the source then reads as empty.
 */
#include "frame/report/uTFonteDataSet.h"

#include "frame/data/uClientDataSet.h"

TFonteDataSet::TFonteDataSet(const TClientDataSet* dataset) : FDataSet(dataset) {}

QStringList TFonteDataSet::Campos() const
{
    QStringList campos;
    if (!FDataSet)
        return campos;
    for (int i = 0; i < FDataSet->FieldCount(); ++i)
        campos << FDataSet->FieldDef(i).Name;
    return campos;
}

int TFonteDataSet::Linhas() const
{
    return FDataSet ? FDataSet->RecordCount() : 0;
}

QVariant TFonteDataSet::Valor(int linha, int campo) const
{
    // Out-of-range positions give an invalid value, which prints as nothing.
    if (!FDataSet || linha < 0 || linha >= FDataSet->RecordCount() || campo < 0 ||
        campo >= FDataSet->FieldCount())
        return {};
    return FDataSet->Valor(linha, campo);
}
