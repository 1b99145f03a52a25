// A field of a client dataset: reads and writes the value of the dataset's active record
// (the current row, the row being edited or inserted, or the row being calculated).
// Reading a null gives 0, "" or an invalid date; a value that cannot be converted raises
// an Exception naming the field.
#pragma once

#include "frame/data/uDataPacket.h"

#include <QDateTime>

class TClientDataSet;

class TField
{
public:
    TField(TClientDataSet& dataSet, int indice) : FDataSet(dataSet), FIndice(indice) {}
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    int Index() const { return FIndice; }
    const TFieldDef& Def() const;
    const QString& FieldName() const { return Def().Name; }
    TFieldType DataType() const { return Def().DataType; }
    int Size() const { return Def().Size; }
    QString DisplayLabel() const { return Def().Titulo(); }
    void setDisplayLabel(const QString& titulo);
    bool Visible() const { return Def().Visible; }
    void setVisible(bool visivel);
    const QString& DisplayFormat() const { return Def().DisplayFormat; }
    void setDisplayFormat(const QString& formato);

    QVariant Value() const;
    QVariant AsVariant() const { return Value(); }
    bool IsNull() const { return Value().isNull(); }
    int AsInteger() const;
    qlonglong AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    bool AsBoolean() const;
    QString AsString() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    // The value as grids show it (display format, Brazilian dates and numbers).
    QString DisplayText() const;

    // Setters work in edit or insert mode (and on calculated fields while calculating).
    void setValue(const QVariant& valor);
    void setAsVariant(const QVariant& valor) { setValue(valor); }
    void setAsInteger(int valor) { setValue(valor); }
    void setAsLargeInt(qlonglong valor) { setValue(valor); }
    void setAsFloat(double valor) { setValue(valor); }
    void setAsCurrency(double valor) { setValue(valor); }
    void setAsBoolean(bool valor) { setValue(valor); }
    void setAsString(const QString& valor) { setValue(valor); }
    void setAsDateTime(const QDateTime& valor) { setValue(valor); }
    void setAsDate(const QDate& valor) { setValue(valor); }
    void Clear() { setValue(QVariant()); }

    // A value of a field as text for display: the display format, else the default
    // Brazilian rendering (dd/MM/yyyy dates, decimal comma).
    static QString Formatar(const TFieldDef& campo, const QVariant& valor);
    // The plain text of a value (AsString): no display format, the workstation's decimal separator.
    static QString Texto(const TFieldDef& campo, const QVariant& valor);

private:
    TClientDataSet& FDataSet;
    int FIndice;
};
