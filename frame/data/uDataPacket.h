// A data packet: the result of a query as business methods hand it out and client datasets
// load it. A value type (copying shares the rows until one side changes them): field
// definitions plus rows of QVariant stored flat, row after row.
//
// Values are normalised to the field's type, whatever the backend handed back:
// - integer: int; 64-bit integer: qlonglong; float and currency: double; boolean: bool;
//   text: QString; date: QDate; time: QTime; date-time: QDateTime; a null stays a null
//   QVariant of no type.
// - PostgreSQL reports its types: int2/int4 integer, int8 64-bit integer, numeric and
//   float float, bool boolean, date, time, timestamp, everything else text.
// - SQLite reports no types for dates and none for most declared integer types, so a
//   column's type is decided by its values: all non-null values integers gives integer
//   (64-bit integer when one of them does not fit 32 bits), any real gives float, texts
//   that all read as ISO dates "yyyy-mm-dd" give date, as "yyyy-mm-dd hh:mm:ss[.zzz]"
//   (or with "T") date-time, as "hh:mm:ss[.zzz]" time; any other text, text. A column
//   with no non-null value keeps the type the driver declares (text when none).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class TQuery;

enum TFieldType
{
    ftInteger,
    ftLargeint,
    ftFloat,
    ftCurrency,
    ftBoolean,
    ftString,
    ftDate,
    ftTime,
    ftDateTime
};

struct TFieldDef
{
    TFieldDef() = default;
    TFieldDef(QString nome, TFieldType tipo, int tamanho = 0, QString titulo = {}, bool visivel = true)
        : Name(std::move(nome)), DataType(tipo), Size(tamanho), DisplayLabel(std::move(titulo)),
          Visible(visivel)
    {
    }

    QString Name;
    TFieldType DataType = ftString;
    // Characters of a text field (0: not limited).
    int Size = 0;
    // Title shown in grids and exports; empty means the name.
    QString DisplayLabel;
    bool Visible = true;
    // Delphi-style display format ("#,##0.00", "0.00%", "dd/mm/yy hh:nn"); empty: the default.
    QString DisplayFormat;
    // Computed per row by the dataset's calculation routine (not read from the database).
    bool Calculado = false;

    QString Titulo() const { return DisplayLabel.isEmpty() ? Name : DisplayLabel; }
};

class TDataPacket
{
public:
    TDataPacket() = default;
    explicit TDataPacket(QList<TFieldDef> campos) : FCampos(std::move(campos)) {}

    // Reads the query from its current row to its end.
    static TDataPacket DaConsulta(TQuery& consulta);

    int FieldCount() const { return static_cast<int>(FCampos.size()); }
    const TFieldDef& Field(int i) const { return FCampos.at(i); }
    TFieldDef& Field(int i) { return FCampos[i]; }
    const QList<TFieldDef>& Fields() const { return FCampos; }
    // -1 when there is no such field (names compared without case).
    int FieldIndex(const QString& nome) const;
    // Raises an Exception naming the field when there is no such field.
    int IndiceDoCampo(const QString& nome) const;
    // Adds a field at the end; existing rows get a null there.
    void AddField(const TFieldDef& campo);

    int RecordCount() const
    {
        return FCampos.isEmpty() ? 0 : static_cast<int>(FValores.size() / FCampos.size());
    }
    bool IsEmpty() const { return FValores.isEmpty(); }
    const QVariant& Value(int linha, int campo) const
    {
        return FValores.at(qsizetype(linha) * FCampos.size() + campo);
    }
    // The value of a field named as the statement names it (an Exception naming the field
    // when there is none), and the same converted for the caller.
    QVariant Value(int linha, const QString& campo) const { return Value(linha, IndiceDoCampo(campo)); }
    QString AsString(int linha, const QString& campo) const { return Value(linha, campo).toString(); }
    int AsInteger(int linha, const QString& campo) const { return Value(linha, campo).toInt(); }
    qlonglong AsLargeInt(int linha, const QString& campo) const { return Value(linha, campo).toLongLong(); }
    double AsFloat(int linha, const QString& campo) const { return Value(linha, campo).toDouble(); }
    bool AsBoolean(int linha, const QString& campo) const { return Value(linha, campo).toBool(); }
    QDate AsDate(int linha, const QString& campo) const { return Value(linha, campo).toDate(); }
    QDateTime AsDateTime(int linha, const QString& campo) const { return Value(linha, campo).toDateTime(); }
    bool IsNull(int linha, const QString& campo) const { return Value(linha, campo).isNull(); }
    // Stores the value converted to the field's type (raises when it cannot be converted).
    void SetValue(int linha, int campo, const QVariant& valor);
    void SetValue(int linha, const QString& campo, const QVariant& valor)
    {
        SetValue(linha, IndiceDoCampo(campo), valor);
    }
    // A row's values in field order.
    QVariantList Row(int linha) const;
    // Appends or inserts a row of values (converted, missing ones null).
    void AppendRow(const QVariantList& valores);
    void InsertRow(int linha, const QVariantList& valores);
    void RemoveRow(int linha);
    void Clear() { FValores.clear(); }
    void Reserve(int linhas) { FValores.reserve(qsizetype(linhas) * FCampos.size()); }

    // The value converted to the field's type; an Exception naming the field when it cannot be.
    static QVariant Converter(const TFieldDef& campo, const QVariant& valor);
    // Orders two values: nulls first, numbers by value, dates by time, others as text.
    static int Comparar(const QVariant& a, const QVariant& b, Qt::CaseSensitivity caixa = Qt::CaseSensitive);
    // Reads ISO date, date-time and time texts as the databases write them.
    static QDate LerData(QStringView texto);
    static QDateTime LerDataHora(QStringView texto);
    // Whether the text is an ISO date-time that LerDataHora reads.
    static bool EhDataHora(QStringView texto);
    static QTime LerHora(QStringView texto);

private:
    QVariantList Convertidos(const QVariantList& valores) const;

    QList<TFieldDef> FCampos;
    QVariantList FValores;
};
