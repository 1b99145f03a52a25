// The rows a report reads: a list of field names, a row count and the value of a field
// in a row. Adapters wrap item models (client datasets) and plain vectors.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class TFonteDados
{
public:
    virtual ~TFonteDados() = default;

    virtual QStringList Campos() const = 0;
    virtual int Linhas() const = 0;
    virtual QVariant Valor(int linha, int campo) const = 0;

    // Index of a field, compared without case as the datasets do; -1 when absent.
    int IndiceDoCampo(const QString& nome) const;
    // As above, but raises an error that names the field.
    int CampoObrigatorio(const QString& nome, const QString& relatorio) const;
};
