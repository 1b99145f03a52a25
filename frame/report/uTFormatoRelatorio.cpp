#include "frame/report/uTFormatoRelatorio.h"

#include <QDate>
#include <QDateTime>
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

QString FormatarNumero(double valor, const QString& formato)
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
    const int casas = ponto < 0 ? 0 : int(padrao.size()) - ponto - 1;
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    if (!padrao.contains(u','))
        local.setNumberOptions(QLocale::OmitGroupSeparator);
    return formato.left(ini) % local.toString(valor, 'f', casas) % formato.mid(fim);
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
        return valor.toDate().toString(formato.isEmpty() ? u"dd/MM/yyyy"_s : formato);
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime d = valor.toDateTime();
        if (!formato.isEmpty())
            return d.toString(formato);
        // A date with no time of day prints as a date only.
        return d.time() == QTime(0, 0) ? d.toString(u"dd/MM/yyyy"_s) : d.toString(u"dd/MM/yyyy hh:mm:ss"_s);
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
