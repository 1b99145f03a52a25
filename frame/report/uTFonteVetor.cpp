/*
 * Serves rows from memory; a row shorter than the field list gives invalid values for the fields
 * it lacks.
 */
#include "frame/report/uTFonteVetor.h"

TFonteVetor::TFonteVetor(QStringList campos, QList<QVariantList> linhas)
    : FCampos(std::move(campos)), FLinhas(std::move(linhas))
{
}

QVariant TFonteVetor::Valor(int linha, int campo) const
{
    if (linha < 0 || linha >= FLinhas.size())
        return {};
    const QVariantList& l = FLinhas.at(linha);
    return campo >= 0 && campo < l.size() ? l.at(campo) : QVariant();
}
