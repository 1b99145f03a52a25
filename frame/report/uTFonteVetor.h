// Report rows held in a plain vector (tests, small fixed lists, benchmarks).
#pragma once

#include "frame/report/uTFonteDados.h"

#include <QList>
#include <QVariantList>

class TFonteVetor : public TFonteDados
{
public:
    TFonteVetor() = default;
    TFonteVetor(QStringList campos, QList<QVariantList> linhas);

    void Adicionar(const QVariantList& linha) { FLinhas.append(linha); }

    QStringList Campos() const override { return FCampos; }
    int Linhas() const override { return int(FLinhas.size()); }
    QVariant Valor(int linha, int campo) const override;

private:
    QStringList FCampos;
    QList<QVariantList> FLinhas;
};
