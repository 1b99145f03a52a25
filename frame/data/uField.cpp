/*
 * Turns a field's stored value into typed values and into text. The typed readers answer null with
 * zero, false or an empty date, and otherwise convert through TDataPacket::Converter using a copy
 * of the field definition with the wanted type. Text takes two routes: AsString goes through
 * Texto, which ignores the display format, while DisplayText goes through Formatar, which applies
 * it. The helpers at the top interpret Delphi-style number and date formats for that second route.
 */
#include "frame/data/uField.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
QLocale localSemGrupos()
{
    // Keeps the default locale's decimal mark and drops only the thousands separators.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// Delphi numeric display formats: "#,##0.00", "0.00%", "###,##0", ",0.000", "#####0.000 m3".
QString formatarNumero(const QString& formato, double valor)
{
    // Only the section before the first semicolon is used; negative values get a minus sign
    // further down.
    QString f = formato.section(u';', 0, 0);
    const qsizetype ini = f.indexOf(QRegularExpression(u"[#0.,]"_s));
    // A format without any placeholder is returned as it stands, and the number does not appear.
    if (ini < 0)
        return f;
    qsizetype fim = f.size() - 1;
    // Walks back over trailing literal text: "#####0.000 m3" splits into the core "#####0.000" and
    // the suffix " m3".
    while (fim > ini && !u"#0.,"_s.contains(f[fim]))
        --fim;
    QString prefixo = f.left(ini), sufixo = f.mid(fim + 1);
    const QString nucleo = f.mid(ini, fim - ini + 1);
    prefixo.remove(u'"').remove(u'\'');
    sufixo.remove(u'"').remove(u'\'');
    // A percent sign outside the core scales the value: 0.125 with "0.00%" shows 12.50%, using the
    // locale's decimal mark.
    if (sufixo.contains(u'%') || prefixo.contains(u'%'))
        valor *= 100;
    const qsizetype ponto = nucleo.indexOf(u'.');
    const QString inteira = ponto < 0 ? nucleo : nucleo.left(ponto);
    const QString decimal = ponto < 0 ? QString() : nucleo.mid(ponto + 1);
    const int minDec = static_cast<int>(decimal.count(u'0'));
    const int maxDec = minDec + static_cast<int>(decimal.count(u'#'));
    const int minInt = static_cast<int>(inteira.count(u'0'));
    // The position of the comma does not matter; ",0.000" groups by thousands just as "#,##0.000"
    // does.
    const bool grupos = inteira.contains(u',');

    // Rounds to the most decimals allowed; the loop below then drops trailing zeros down to the
    // required count. With "0.0##", 1.5 becomes "1.500" and then "1.5".
    QString texto = QString::number(std::abs(valor), 'f', maxDec);
    QString parteInt = texto.section(u'.', 0, 0);
    QString parteDec = texto.section(u'.', 1);
    while (parteDec.size() > minDec && parteDec.endsWith(u'0'))
        parteDec.chop(1);
    // Without a 0 in the integer part, a lone zero is dropped: "#.##" shows 0.5 as ".5". A value
    // of 0 would leave nothing, so it falls back to "0" below.
    if (parteInt == u"0"_s && minInt == 0)
        parteInt.clear();
    while (parteInt.size() < minInt)
        parteInt.prepend(u'0');
    const QLocale local;
    // Inserts from the right so that earlier positions stay valid: 1234567 gets separators at 4
    // and then at 1.
    if (grupos)
        for (qsizetype i = parteInt.size() - 3; i > 0; i -= 3)
            parteInt.insert(i, local.groupSeparator());
    QString saida = parteInt;
    if (!parteDec.isEmpty())
        saida += local.decimalPoint() + parteDec;
    if (saida.isEmpty())
        saida = u"0"_s;
    // Looks at the rounded digits, so -0.001 with "0.00" shows "0.00" and not "-0.00".
    const bool negativo = valor < 0 && saida.contains(QRegularExpression(u"[1-9]"_s));
    return prefixo + (negativo ? u"-"_s : QString()) + saida + sufixo;
}

// Delphi date tokens to Qt: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss zzz, "m"
// after an hour meaning minutes; quoted text copied.
QString formatoDeData(const QString& delphi)
{
    QString qt;
    bool depoisDeHora = false;
    for (qsizetype i = 0; i < delphi.size();) {
        const QChar c = delphi[i];
        const QChar m = c.toLower();
        qsizetype n = 1;
        // Measures the run of the same letter, ignoring case, and the whole run is then translated
        // as one token.
        while (i + n < delphi.size() && delphi[i + n].toLower() == m)
            ++n;
        if (c == u'"' || c == u'\'') {
            // A quote that is never closed takes the rest of the format as literal text.
            const qsizetype fim = delphi.indexOf(c, i + 1);
            const QString lit = delphi.mid(i + 1, (fim < 0 ? delphi.size() : fim) - i - 1);
            qt += u'\'' + lit + u'\'';
            i = fim < 0 ? delphi.size() : fim + 1;
            continue;
        }
        if (m == u'd') {
            qt += QString(n, u'd');
        } else if (m == u'y') {
            qt += n <= 2 ? u"yy"_s : u"yyyy"_s;
        } else if (m == u'm') {
            // An hour token makes only the next m run mean minutes: "hh:mm dd/mm" becomes "HH:mm
            // dd/MM". Separators do not clear the flag.
            qt += depoisDeHora ? QString(std::min<qsizetype>(n, 2), u'm') : QString(n, u'M');
            depoisDeHora = false;
        } else if (m == u'n') {
            qt += QString(std::min<qsizetype>(n, 2), u'm');
        } else if (m == u'h') {
            qt += QString(std::min<qsizetype>(n, 2), u'H');
            depoisDeHora = true;
        } else if (m == u's') {
            qt += QString(std::min<qsizetype>(n, 2), u's');
        } else if (m == u'z') {
            qt += u"zzz"_s;
        } else if (c.isLetter()) {
            // Other letters are quoted, because Qt would read some of them as tokens of its own,
            // such as t for the time zone.
            qt += u'\'' + QString(n, c) + u'\'';
        } else {
            qt += QString(n, c);
        }
        i += n;
    }
    return qt;
}
} // namespace

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    // Changing the type on a copy steers the conversion and leaves the field's own definition
    // untouched.
    TFieldDef d = Def();
    d.DataType = ftInteger;
    return TDataPacket::Converter(d, v).toInt();
}

qlonglong TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    TFieldDef d = Def();
    d.DataType = ftLargeint;
    return TDataPacket::Converter(d, v).toLongLong();
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    TFieldDef d = Def();
    d.DataType = ftFloat;
    return TDataPacket::Converter(d, v).toDouble();
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    TFieldDef d = Def();
    d.DataType = ftBoolean;
    return TDataPacket::Converter(d, v).toBool();
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    // A time alone is placed on 1899-12-30, Delphi's day zero, so AsDate returns that day for a
    // time field.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    TFieldDef d = Def();
    d.DataType = ftDateTime;
    return TDataPacket::Converter(d, v).toDateTime();
}

QDate TField::AsDate() const
{
    return AsDateTime().date();
}

QString TField::AsString() const
{
    return Texto(Def(), Value());
}

QString TField::DisplayText() const
{
    return Formatar(Def(), Value());
}

QString TField::Texto(const TFieldDef& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives 0.3.
        return localSemGrupos().toString(valor.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return valor.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QDate:
        return valor.toDate().toString(u"dd/MM/yyyy"_s);
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    case QMetaType::QTime:
        return valor.toTime().toString(u"HH:mm:ss"_s);
    default:
        Q_UNUSED(campo);
        return valor.toString();
    }
}

QString TField::Formatar(const TFieldDef& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QString& f = campo.DisplayFormat;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return f.isEmpty() ? valor.toString() : formatarNumero(f, valor.toDouble());
    case QMetaType::Double:
        if (!f.isEmpty())
            return formatarNumero(f, valor.toDouble());
        // Reached only without a display format; an explicit format takes precedence over the
        // currency symbol.
        if (campo.DataType == ftCurrency)
            return QLocale().toCurrencyString(valor.toDouble(), QLocale().currencySymbol(), 2);
        return localSemGrupos().toString(valor.toDouble(), 'g', 15);
    case QMetaType::Bool:
        // The display wording differs from the True and False that Texto returns, so code
        // comparing text must know which route produced it.
        return valor.toBool() ? u"Sim"_s : u"Não"_s;
    case QMetaType::QDate:
        return valor.toDate().toString(f.isEmpty() ? u"dd/MM/yyyy"_s : formatoDeData(f));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(f.isEmpty() ? u"dd/MM/yyyy HH:mm:ss"_s : formatoDeData(f));
    case QMetaType::QTime:
        return valor.toTime().toString(f.isEmpty() ? u"HH:mm:ss"_s : formatoDeData(f));
    default:
        return valor.toString();
    }
}
