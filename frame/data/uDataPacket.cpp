#include "frame/data/uDataPacket.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// The value of n digits at texto[i..i+n), or -1 when one of them is not a digit.
int digitos(QStringView texto, int i, int n)
{
    int v = 0;
    for (int k = i; k < i + n; ++k) {
        const char16_t c = texto[k].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

TFieldType tipoDoDriver(const QSqlField& campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return ftInteger;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    default:
        return ftString;
    }
}

[[noreturn]] void erroDeConversao(const TFieldDef& campo, const QVariant& valor)
{
    throw Exception(u"Valor '"_s + valor.toString() + u"' inválido para o campo '"_s + campo.Name + u"'."_s);
}

qlonglong paraInteiro(const TFieldDef& campo, const QVariant& valor)
{
    bool ok = false;
    qlonglong n = 0;
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        if (d != static_cast<double>(static_cast<qlonglong>(d)))
            erroDeConversao(campo, valor);
        return static_cast<qlonglong>(d);
    }
    case QMetaType::QString:
        n = valor.toString().trimmed().toLongLong(&ok);
        break;
    default:
        n = valor.toLongLong(&ok);
    }
    if (!ok)
        erroDeConversao(campo, valor);
    return n;
}

double paraReal(const TFieldDef& campo, const QVariant& valor)
{
    bool ok = false;
    double d = 0;
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString().trimmed();
        d = t.toDouble(&ok);
        if (!ok)
            d = QLocale().toDouble(t, &ok);
    } else if (valor.typeId() == QMetaType::Bool) {
        return valor.toBool() ? 1 : 0;
    } else {
        d = valor.toDouble(&ok);
    }
    if (!ok)
        erroDeConversao(campo, valor);
    return d;
}
} // namespace

QDate TDataPacket::LerData(QStringView texto)
{
    if (texto.size() < 10 || texto[4] != u'-' || texto[7] != u'-')
        return {};
    const int a = digitos(texto, 0, 4), m = digitos(texto, 5, 2), d = digitos(texto, 8, 2);
    if (a < 0 || m < 0 || d < 0)
        return {};
    return QDate(a, m, d);
}

QTime TDataPacket::LerHora(QStringView texto)
{
    if (texto.size() < 5 || texto[2] != u':')
        return {};
    const int h = digitos(texto, 0, 2), n = digitos(texto, 3, 2);
    int s = 0, z = 0;
    if (texto.size() == 5) {
    } else if (texto.size() >= 8 && texto[5] == u':') {
        s = digitos(texto, 6, 2);
        if (texto.size() > 8) {
            if (texto[8] != u'.' || texto.size() < 10)
                return {};
            // Fractions of any length; milliseconds are kept.
            const int nz = std::min<int>(3, static_cast<int>(texto.size()) - 9);
            z = digitos(texto, 9, nz);
            if (digitos(texto, 9, static_cast<int>(texto.size()) - 9) < 0 && texto.size() - 9 <= 9)
                return {};
            for (int k = nz; k < 3; ++k)
                z *= 10;
        }
    } else {
        return {};
    }
    if (h < 0 || n < 0 || s < 0 || z < 0)
        return {};
    return QTime(h, n, s, z);
}

namespace {
// The date and the time of an ISO date-time text; false when it is not one.
bool partesDaDataHora(QStringView texto, QDate& data, QTime& hora)
{
    if (texto.size() < 16 || (texto[10] != u' ' && texto[10] != u'T'))
        return false;
    data = TDataPacket::LerData(texto.first(10));
    hora = TDataPacket::LerHora(texto.sliced(11));
    return data.isValid() && hora.isValid();
}
} // namespace

QDateTime TDataPacket::LerDataHora(QStringView texto)
{
    QDate data;
    QTime hora;
    return partesDaDataHora(texto, data, hora) ? QDateTime(data, hora) : QDateTime();
}

bool TDataPacket::EhDataHora(QStringView texto)
{
    // Checked without building the date-time: its local-time conversion is the costly part.
    QDate data;
    QTime hora;
    return partesDaDataHora(texto, data, hora);
}

int TDataPacket::FieldIndex(const QString& nome) const
{
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].Name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TDataPacket::IndiceDoCampo(const QString& nome) const
{
    const int i = FieldIndex(nome);
    if (i < 0)
        throw Exception(u"Campo '"_s + nome + u"' não encontrado."_s);
    return i;
}

void TDataPacket::AddField(const TFieldDef& campo)
{
    if (FieldIndex(campo.Name) >= 0)
        throw Exception(u"Campo '"_s + campo.Name + u"' duplicado."_s);
    const int linhas = RecordCount();
    const qsizetype velho = FCampos.size();
    FCampos.append(campo);
    if (linhas == 0)
        return;
    QVariantList novos;
    novos.reserve(qsizetype(linhas) * FCampos.size());
    for (int l = 0; l < linhas; ++l) {
        for (qsizetype c = 0; c < velho; ++c)
            novos.append(FValores.at(l * velho + c));
        novos.append(QVariant());
    }
    FValores = std::move(novos);
}

QVariant TDataPacket::Converter(const TFieldDef& campo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    const int tipo = valor.typeId();
    switch (campo.DataType) {
    case ftInteger: {
        if (tipo == QMetaType::Int)
            return valor;
        const qlonglong n = paraInteiro(campo, valor);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            erroDeConversao(campo, valor);
        return static_cast<int>(n);
    }
    case ftLargeint:
        return tipo == QMetaType::LongLong ? valor : QVariant(paraInteiro(campo, valor));
    case ftFloat:
    case ftCurrency:
        return tipo == QMetaType::Double ? valor : QVariant(paraReal(campo, valor));
    case ftBoolean:
        if (tipo == QMetaType::Bool)
            return valor;
        if (tipo == QMetaType::QString) {
            const QString t = valor.toString().trimmed();
            if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0)
                return true;
            if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0)
                return false;
        }
        return paraInteiro(campo, valor) != 0;
    case ftString:
        if (tipo == QMetaType::QString)
            return valor;
        if (tipo == QMetaType::Double)
            return QString::number(valor.toDouble(), 'g', 15);
        return valor.toString();
    case ftDate: {
        if (tipo == QMetaType::QDate)
            return valor;
        if (tipo == QMetaType::QDateTime)
            return valor.toDateTime().date();
        const QString t = valor.toString().trimmed();
        QDate d = LerData(t);
        if (!d.isValid())
            d = QDate::fromString(t, u"dd/MM/yyyy"_s);
        if (!d.isValid())
            erroDeConversao(campo, valor);
        return d;
    }
    case ftTime: {
        if (tipo == QMetaType::QTime)
            return valor;
        if (tipo == QMetaType::QDateTime)
            return valor.toDateTime().time();
        const QTime h = LerHora(valor.toString().trimmed());
        if (!h.isValid())
            erroDeConversao(campo, valor);
        return h;
    }
    case ftDateTime: {
        if (tipo == QMetaType::QDateTime)
            return valor;
        if (tipo == QMetaType::QDate)
            return valor.toDate().startOfDay();
        const QString t = valor.toString().trimmed();
        QDateTime dh = LerDataHora(t);
        if (!dh.isValid()) {
            const QDate d = t.size() == 10 ? LerData(t) : QDate();
            dh = d.isValid() ? d.startOfDay() : QDateTime::fromString(t, u"dd/MM/yyyy HH:mm:ss"_s);
        }
        if (!dh.isValid())
            erroDeConversao(campo, valor);
        return dh;
    }
    }
    return valor;
}

void TDataPacket::SetValue(int linha, int campo, const QVariant& valor)
{
    FValores[qsizetype(linha) * FCampos.size() + campo] = Converter(FCampos.at(campo), valor);
}

QVariantList TDataPacket::Row(int linha) const
{
    return FValores.mid(qsizetype(linha) * FCampos.size(), FCampos.size());
}

QVariantList TDataPacket::Convertidos(const QVariantList& valores) const
{
    QVariantList linha(FCampos.size());
    for (qsizetype c = 0; c < FCampos.size() && c < valores.size(); ++c)
        linha[c] = Converter(FCampos.at(c), valores.at(c));
    return linha;
}

void TDataPacket::AppendRow(const QVariantList& valores)
{
    FValores.append(Convertidos(valores));
}

void TDataPacket::InsertRow(int linha, const QVariantList& valores)
{
    const QVariantList nova = Convertidos(valores);
    FValores.insert(qsizetype(linha) * FCampos.size(), nova.size(), QVariant());
    for (qsizetype c = 0; c < nova.size(); ++c)
        FValores[qsizetype(linha) * FCampos.size() + c] = nova.at(c);
}

void TDataPacket::RemoveRow(int linha)
{
    FValores.remove(qsizetype(linha) * FCampos.size(), FCampos.size());
}

namespace {
// What the values of one SQLite column say about its type.
TFieldType tipoPelosValores(const QVariantList& valores, qsizetype coluna, qsizetype largura,
                            TFieldType declarado)
{
    bool algum = false, numeros = false, largos = false, reais = false, textos = false;
    bool datas = true, datasHoras = true, horas = true;
    for (qsizetype i = coluna; i < valores.size(); i += largura) {
        const QVariant& v = valores.at(i);
        if (v.isNull())
            continue;
        algum = true;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int: {
            numeros = true;
            const qlonglong n = v.toLongLong();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                largos = true;
            break;
        }
        case QMetaType::Double:
            reais = numeros = true;
            break;
        case QMetaType::QString: {
            textos = true;
            if (!datas && !datasHoras && !horas)
                break;
            const QString t = v.toString();
            datas = datas && t.size() == 10 && TDataPacket::LerData(t).isValid();
            datasHoras = datasHoras && TDataPacket::EhDataHora(t);
            horas = horas && t.size() <= 12 && TDataPacket::LerHora(t).isValid();
            break;
        }
        default:
            return declarado;
        }
    }
    if (!algum)
        return declarado;
    // Declared REAL/NUMERIC and BOOLEAN columns hold integers too.
    if (!textos && (declarado == ftFloat || declarado == ftBoolean))
        return declarado;
    if (textos) {
        if (numeros)
            return ftString;
        return datas ? ftDate : datasHoras ? ftDateTime : horas ? ftTime : ftString;
    }
    if (reais)
        return ftFloat;
    return largos ? ftLargeint : ftInteger;
}
} // namespace

namespace {
// The variant type a field's values have once converted.
int tipoNatural(TFieldType tipo)
{
    switch (tipo) {
    case ftInteger:
        return QMetaType::Int;
    case ftLargeint:
        return QMetaType::LongLong;
    case ftFloat:
    case ftCurrency:
        return QMetaType::Double;
    case ftBoolean:
        return QMetaType::Bool;
    case ftString:
        return QMetaType::QString;
    case ftDate:
        return QMetaType::QDate;
    case ftTime:
        return QMetaType::QTime;
    case ftDateTime:
        return QMetaType::QDateTime;
    }
    return QMetaType::UnknownType;
}
} // namespace

TDataPacket TDataPacket::DaConsulta(TQuery& consulta)
{
    TDataPacket pacote;
    const QSqlRecord registro = consulta.Consulta().record();
    const int n = consulta.FieldCount();
    for (int i = 0; i < n; ++i) {
        TFieldDef campo;
        campo.Name = consulta.FieldName(i);
        campo.DataType = tipoDoDriver(registro.field(i));
        if (campo.DataType == ftString && registro.field(i).length() > 0)
            campo.Size = registro.field(i).length();
        pacote.FCampos.append(campo);
    }
    if (n == 0)
        return pacote;
    QSqlQuery& q = consulta.Consulta();
    while (!consulta.Eof()) {
        for (int i = 0; i < n; ++i)
            pacote.FValores.append(q.value(i));
        consulta.Next();
    }
    if (consulta.Conexao().Backend() == TBackend::SQLite)
        for (int i = 0; i < n; ++i)
            pacote.FCampos[i].DataType = tipoPelosValores(pacote.FValores, i, n, pacote.FCampos[i].DataType);
    // Normalise every value to its field's type (dates out of text, numeric text to double);
    // values already of that type are left in place.
    for (int i = 0; i < n; ++i) {
        const TFieldDef& campo = pacote.FCampos.at(i);
        const int natural = tipoNatural(campo.DataType);
        for (qsizetype k = i; k < pacote.FValores.size(); k += n) {
            QVariant& v = pacote.FValores[k];
            if (v.isNull()) {
                if (v.isValid())
                    v = QVariant();
                continue;
            }
            if (v.typeId() != natural)
                v = Converter(campo, v);
        }
    }
    return pacote;
}

namespace {
bool numerico(int tipo)
{
    switch (tipo) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

template <typename T> int tres(const T& x, const T& y)
{
    return x < y ? -1 : y < x ? 1 : 0;
}
} // namespace

int TDataPacket::Comparar(const QVariant& a, const QVariant& b, Qt::CaseSensitivity caixa)
{
    if (a.isNull() || b.isNull())
        return a.isNull() ? (b.isNull() ? 0 : -1) : 1;
    const int ta = a.typeId(), tb = b.typeId();
    if (numerico(ta) && numerico(tb)) {
        if (ta != QMetaType::Double && tb != QMetaType::Double)
            return tres(a.toLongLong(), b.toLongLong());
        return tres(a.toDouble(), b.toDouble());
    }
    if (ta == tb) {
        switch (ta) {
        case QMetaType::QDate:
            return tres(a.toDate(), b.toDate());
        case QMetaType::QDateTime:
            return tres(a.toDateTime(), b.toDateTime());
        case QMetaType::QTime:
            return tres(a.toTime(), b.toTime());
        default:
            break;
        }
    }
    return a.toString().compare(b.toString(), caixa);
}
