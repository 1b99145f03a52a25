#include "frame/report/uTFormatoRelatorio.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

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

// Whether the value lies exactly half-way between two numbers of `casas` decimals: the
// standard conversion then rounds to the even one, QLocale away from zero. With the value
// as m * 2^e (m an integer), value * 10^casas = m * 5^casas / 2^(-e - casas), and 5^casas
// is odd: the fraction is exactly one half when m has exactly -e - casas - 1 trailing zeros.
bool Empate(double valor, int casas)
{
    int expoente = 0;
    const double fracao = std::frexp(std::abs(valor), &expoente);
    const auto m = quint64(std::ldexp(fracao, 53));
    const int e = expoente - 53;
    return m != 0 && std::countr_zero(m) == -e - casas - 1;
}

// A number with `casas` decimals as QLocale writes it in Brazil (dots between thousands
// when asked, a comma before the decimals), written digit by digit from the exact
// conversion of the standard library: QLocale's own took most of the time of laying a
// report out. Values it would write otherwise (not finite, too large, exactly half-way,
// a negative that rounds to zero) go to it.
QString Fixo(double valor, int casas, bool grupos)
{
    const QLocale& local = grupos ? BrasilComGrupos() : Brasil();
    if (!std::isfinite(valor) || std::abs(valor) >= 1e15 || casas < 0 || casas > 15 || Empate(valor, casas))
        return local.toString(valor, 'f', casas);
    char b[40];
    const auto [fimConvertido, erro] = std::to_chars(b, b + sizeof b, valor, std::chars_format::fixed, casas);
    const char* const fim = fimConvertido;
    if (erro != std::errc())
        return local.toString(valor, 'f', casas);
    const char* p = b;
    const bool negativo = *p == '-';
    if (negativo) {
        ++p;
        if (std::all_of(p, fim, [](char c) { return c == '0' || c == '.'; }))
            return local.toString(valor, 'f', casas);
    }
    const char* ponto = std::find(p, fim, '.');
    const qsizetype inteiros = ponto - p;
    char16_t saida[64];
    int n = 0;
    if (negativo)
        saida[n++] = u'-';
    for (qsizetype i = 0; i < inteiros; ++i) {
        if (grupos && i > 0 && (inteiros - i) % 3 == 0)
            saida[n++] = u'.';
        saida[n++] = char16_t(p[i]);
    }
    if (ponto < fim) {
        saida[n++] = u',';
        for (const char* c = ponto + 1; c < fim; ++c)
            saida[n++] = char16_t(*c);
    }
    return QString(reinterpret_cast<const QChar*>(saida), n);
}

QString FormatarNumero(double valor, const QString& formato)
{
    // Reports print many cells with the same few patterns: the last ones are kept read, and
    // the very last one at hand (a column of numbers asks for the same one row after row).
    thread_local QHash<QString, TPadraoNumero> lidos;
    thread_local QString ultimo;
    thread_local const TPadraoNumero* padrao = nullptr;
    if (!padrao || formato != ultimo) {
        auto it = lidos.constFind(formato);
        if (it == lidos.constEnd()) {
            if (lidos.size() > 64)
                lidos.clear();
            it = lidos.insert(formato, lerPadrao(formato));
        }
        ultimo = formato;
        padrao = &*it;
    }
    const QString numero = Fixo(valor, padrao->Casas, padrao->Grupos);
    return padrao->Antes.isEmpty() && padrao->Depois.isEmpty()
               ? numero
               : QString(padrao->Antes % numero % padrao->Depois);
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
        // Without thousands, QLocale writes Brazil's integers as plain digits.
        return QString::number(valor.toLongLong());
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

void TFormatoRelatorio::AcrescentarFixo(QByteArray& destino, double valor, int casas)
{
    // Qt writes the sign of a negative that rounds to zero and rounds half-way values away
    // from zero: those (and values the exact conversion would write at length) go to it.
    if (std::isfinite(valor) && !std::signbit(valor) && valor < 1e15 && casas >= 0 && casas <= 15 &&
        !Empate(valor, casas)) {
        char b[40];
        const auto [fim, erro] = std::to_chars(b, b + sizeof b, valor, std::chars_format::fixed, casas);
        if (erro == std::errc()) {
            destino.append(b, fim - b);
            return;
        }
    }
    destino += QString::number(valor, 'f', casas).toLatin1();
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
