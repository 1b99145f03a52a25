// A data packet: the result of a query as business methods hand it out and client datasets
// load it. A value type: field definitions plus one typed column per field (see
// TColunaPacote). Copying shares the columns; the first change to a shared column copies
// that column only.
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
#include <QSharedData>
#include <QVariant>

#include <functional>
#include <string_view>
#include <vector>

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

// The values of one field, stored by kind: integers, booleans (0/1), dates (Julian day
// numbers), times (milliseconds of the day) and date-times (milliseconds since the epoch,
// the local zone applied when the value was read) in one integer array; floats and
// currency in one array of doubles; texts as valid UTF-8 in one pool (each cell an offset
// and a length into it); a bitmap of nulls (no bitmap while the column has no null).
// QVariant appears only at the edges (Valor, Definir).
class TColunaPacote : public QSharedData
{
public:
    enum TArmazenamento
    {
        arInteiro,
        arReal,
        arTexto
    };

    explicit TColunaPacote(TFieldType tipo = ftString) : FTipo(tipo) {}

    static TArmazenamento ArmazenamentoDe(TFieldType tipo);
    // The integer an integer-kind column keeps for a value of the field's type (Julian day,
    // milliseconds of the day or since the epoch, 0/1).
    static qint64 InteiroDe(TFieldType tipo, const QVariant& valor);
    TFieldType Tipo() const { return FTipo; }
    TArmazenamento Armazenamento() const { return ArmazenamentoDe(FTipo); }
    qsizetype Tamanho() const { return FTamanho; }
    bool TemNulos() const { return !FNulos.empty(); }

    bool Nulo(qsizetype linha) const
    {
        return !FNulos.empty() && ((FNulos[size_t(linha) >> 6] >> (linha & 63)) & 1u);
    }
    qint64 Inteiro(qsizetype linha) const { return FInteiros[size_t(linha)]; }
    double Real(qsizetype linha) const { return FReais[size_t(linha)]; }
    std::string_view Texto(qsizetype linha) const
    {
        return {FPool.data() + FInicios[size_t(linha)], FTamanhos[size_t(linha)]};
    }
    const std::vector<qint64>& Inteiros() const { return FInteiros; }
    const std::vector<double>& Reais() const { return FReais; }

    // The value as a QVariant of the field's natural type (a null: a QVariant of no type).
    QVariant Valor(qsizetype linha) const;

    // Writing: values already converted to the field's type (TDataPacket::Converter).
    void Definir(qsizetype linha, const QVariant& valor);
    void Acrescentar(const QVariant& valor);
    void Inserir(qsizetype linha, const QVariant& valor);
    void Remover(qsizetype linha);
    void Limpar();
    void Reservar(qsizetype linhas);
    // Appends raw values of the column's kind (the loaders use these).
    void AcrescentarNulo();
    void AcrescentarInteiro(qint64 v)
    {
        FInteiros.push_back(v);
        ++FTamanho;
    }
    void AcrescentarReal(double v)
    {
        FReais.push_back(v);
        ++FTamanho;
    }
    // The bytes must be valid UTF-8.
    void AcrescentarTexto(std::string_view utf8);
    // Completes a column whose values were appended without their null bits.
    void AjustarNulos();
    // Hands the column its already filled arrays (the loaders build them in one pass).
    void AssumirInteiros(std::vector<qint64>&& v, std::vector<quint64>&& nulos);
    void AssumirReais(std::vector<double>&& v, std::vector<quint64>&& nulos);
    void AssumirTextos(std::vector<char>&& pool, std::vector<quint64>&& inicios,
                       std::vector<quint32>&& tamanhos, std::vector<quint64>&& nulos);
    // Memory the column holds (for the benchmarks' memory figures).
    qsizetype Bytes() const;

private:
    void MarcarNulo(qsizetype linha, bool nulo);
    void GravarTexto(qsizetype linha, const QString& texto);

    TFieldType FTipo;
    qsizetype FTamanho = 0;
    // Bytes of the pool no cell points to any more.
    qsizetype FMortos = 0;
    std::vector<qint64> FInteiros;
    std::vector<double> FReais;
    std::vector<char> FPool;
    std::vector<quint64> FInicios;
    std::vector<quint32> FTamanhos;
    std::vector<quint64> FNulos;
};

class TDataPacket
{
public:
    TDataPacket() = default;
    explicit TDataPacket(QList<TFieldDef> campos) : FCampos(std::move(campos)) { CriarColunas(); }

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
    // Adds a field at the end computed for each existing row (valor gets the row's number).
    void AddField(const TFieldDef& campo, const std::function<QVariant(int linha)>& valor);

    int RecordCount() const { return FCampos.isEmpty() ? 0 : FLinhas; }
    bool IsEmpty() const { return RecordCount() == 0; }
    QVariant Value(int linha, int campo) const { return FColunas[size_t(campo)]->Valor(linha); }
    // The typed column of a field (sorting, filters and reports read it without QVariant).
    const TColunaPacote& Coluna(int campo) const { return *FColunas[size_t(campo)]; }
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
    void Clear();
    void Reserve(int linhas);
    // Memory the columns hold.
    qsizetype Bytes() const;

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
    friend class TCargaPacote;
    using TPonteiroColuna = QExplicitlySharedDataPointer<TColunaPacote>;

    QVariantList Convertidos(const QVariantList& valores) const;
    // The column, copied first when another packet shares it.
    TColunaPacote& Mutavel(int campo);
    void CriarColunas();

    QList<TFieldDef> FCampos;
    std::vector<TPonteiroColuna> FColunas;
    int FLinhas = 0;
};
