#include "frame/report/uTFormatoRelatorio.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QLocale& Brasil()
{
    static const QLocale local = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return local;
}

const QLocale& BrasilComGrupos()
{
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

// A number pattern read once: the text around it, the decimals and the thousands.
struct TPadraoNumero
{
    QString Antes, Depois;
    int Casas = 0;
    bool Grupos = false;
};

TPadraoNumero lerPadrao(const QString& formato)
{
    // The pattern is the run of # 0 , . characters; anything around it is kept as text.
    static const QString simbolos = u"#0,."_s;
    int ini = 0;
    while (ini < formato.size() && !simbolos.contains(formato.at(ini)))
        ++ini;
    int fim = ini;
    while (fim < formato.size() && simbolos.contains(formato.at(fim)))
        ++fim;
    const QString padrao = formato.mid(ini, fim - ini);
    const int ponto = int(padrao.indexOf(u'.'));
    TPadraoNumero p;
    p.Antes = formato.left(ini);
    p.Depois = formato.mid(fim);
    p.Casas = ponto < 0 ? 0 : int(padrao.size()) - ponto - 1;
    p.Grupos = padrao.contains(u',');
    return p;
}

QString FormatarNumero(double valor, const QString& formato)
{
    // Reports print many cells with the same few patterns: the last ones are kept read.
    thread_local QHash<QString, TPadraoNumero> lidos;
    auto it = lidos.constFind(formato);
    if (it == lidos.constEnd()) {
        if (lidos.size() > 64)
            lidos.clear();
        it = lidos.insert(formato, lerPadrao(formato));
    }
    const QLocale& local = it->Grupos ? BrasilComGrupos() : Brasil();
    return it->Antes % local.toString(valor, 'f', it->Casas) % it->Depois;
}

// "dd/MM/yyyy" and "dd/MM/yyyy hh:mm:ss", the default patterns, written without parsing them.
QString dataPadrao(const QDate& d, const QTime* h = nullptr)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return h ? QDateTime(d, *h).toString(u"dd/MM/yyyy hh:mm:ss"_s) : d.toString(u"dd/MM/yyyy"_s);
    char16_t b[19];
    auto dois = [&b](int i, int v) {
        b[i] = char16_t(u'0' + v / 10);
        b[i + 1] = char16_t(u'0' + v % 10);
    };
    dois(0, d.day());
    b[2] = u'/';
    dois(3, d.month());
    b[5] = u'/';
    dois(6, d.year() / 100);
    dois(8, d.year() % 100);
    if (!h)
        return QString(reinterpret_cast<const QChar*>(b), 10);
    b[10] = u' ';
    dois(11, h->hour());
    b[13] = u':';
    dois(14, h->minute());
    b[16] = u':';
    dois(17, h->second());
    return QString(reinterpret_cast<const QChar*>(b), 19);
}

} // namespace

QString TFormatoRelatorio::Formatar(const QVariant& valor, const QString& formato)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (EhNumero(valor)) {
        if (!formato.isEmpty())
            return FormatarNumero(valor.toDouble(), formato);
        if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
            return Brasil().toString(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        return Brasil().toString(valor.toLongLong());
    }
    if (valor.typeId() == QMetaType::QDate)
        return formato.isEmpty() ? dataPadrao(valor.toDate()) : valor.toDate().toString(formato);
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime d = valor.toDateTime();
        if (!formato.isEmpty())
            return d.toString(formato);
        // A date with no time of day prints as a date only.
        const QDate dia = d.date();
        const QTime hora = d.time();
        return hora == QTime(0, 0) ? dataPadrao(dia) : dataPadrao(dia, &hora);
    }
    if (valor.typeId() == QMetaType::QTime)
        return valor.toTime().toString(formato.isEmpty() ? u"hh:mm:ss"_s : formato);
    if (!formato.isEmpty() && valor.typeId() == QMetaType::QString) {
        // A numeric pattern on a text that holds a number (as some data packets give).
        bool ok = false;
        const double d = valor.toString().toDouble(&ok);
        if (ok && (formato.contains(u'0') || formato.contains(u'#')))
            return FormatarNumero(d, formato);
    }
    return valor.toString();
}

bool TFormatoRelatorio::EhNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}
