// The external report project: a layout file beside the program ("RuvoWMS.rav") whose
// reports are run by name, with the parameters Modulo, Versao and Usuario.
#pragma once

#include "frame/report/uTLayoutRelatorio.h"

#include <QList>

class TProjetoRelatorio
{
public:
    // Reads the project (raises naming the file when it cannot be read or parsed).
    explicit TProjetoRelatorio(QString arquivo);

    // "RuvoWMS.rav" in the program folder, else "../../../Comum/RuvoWMS.rav" relative to
    // it; empty when neither exists.
    static QString Localizar();

    const QString& Arquivo() const { return FArquivo; }
    QStringList Nomes() const;
    // Raises naming the report when the project has none of that name.
    const TLayoutRelatorio& Relatorio(const QString& nome) const;

private:
    QString FArquivo;
    QList<TLayoutRelatorio> FRelatorios;
};
