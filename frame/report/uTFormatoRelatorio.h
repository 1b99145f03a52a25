// Turns a field value into the text a report prints, in the Brazilian manner: decimal
// comma, dot thousands, dates day/month/year. Number patterns as "#,##0.00" (a comma
// asks for thousands, the places after the dot are the decimals); date patterns as Qt's.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class TFormatoRelatorio
{
public:
    static QString Formatar(const QVariant& valor, const QString& formato = {});
    // Integer and floating-point values (what a spreadsheet keeps as a number).
    static bool EhNumero(const QVariant& valor);
    // Appends `valor` with `casas` decimals as QString::number(valor, 'f', casas) writes it
    // (a dot before the decimals, no thousands), without building a string for it: the
    // writers of positioned pages write several per printed text.
    static void AcrescentarFixo(QByteArray& destino, double valor, int casas);
};
