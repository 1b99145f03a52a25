// Readers of the ISO date, time and date-time texts the databases write, over UTF-8 bytes
// (straight from the drivers) and UTF-16 (QString), and the conversions between those
// values and the integers a packet column keeps. No reader overflows on hostile text:
// digit runs are bounded before they are accumulated.
#pragma once

#include <QtGlobal>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace leituraiso {

// Julian day of 1970-01-01 (the epoch).
constexpr qint64 DiaDaEpoca = 2440588;
constexpr qint64 MsPorDia = 86400000;

// The value of n digits at s[i..i+n), or -1 when one of them is not a digit (n <= 9).
template <typename C> int Digitos(const C* s, qsizetype i, qsizetype n)
{
    int v = 0;
    for (qsizetype k = i; k < i + n; ++k) {
        const auto c = static_cast<char16_t>(s[k]);
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "yyyy-mm-dd" at the start of s (n >= 10): the Julian day, or false.
template <typename C> bool Data(const C* s, qsizetype n, qint64& dia)
{
    if (n < 10 || s[4] != C('-') || s[7] != C('-'))
        return false;
    const int a = Digitos(s, 0, 4), m = Digitos(s, 5, 2), d = Digitos(s, 8, 2);
    if (a < 0 || m < 0 || d < 0 || !QDate::isValid(a, m, d))
        return false;
    dia = QDate(a, m, d).toJulianDay();
    return true;
}

// The shape of a time text, so that a value can be written back exactly as it was read.
struct TFormaHora
{
    // 0: "hh:mm"; 1: "hh:mm:ss"; 2: with a fraction of Fracao digits (1 to 3).
    int Partes = 0;
    int Fracao = 0;
    bool operator==(const TFormaHora&) const = default;
};

// "hh:mm[:ss[.fff...]]" (all of s): milliseconds of the day, or false. Fractions of any
// length are read to the millisecond; `forma` receives the shape of the text (Fracao 9
// when it had more than three digits and cannot be written back exactly).
template <typename C> bool Hora(const C* s, qsizetype n, qint64& ms, TFormaHora* forma = nullptr)
{
    if (n < 5 || s[2] != C(':'))
        return false;
    const int h = Digitos(s, 0, 2), mi = Digitos(s, 3, 2);
    int seg = 0, z = 0;
    TFormaHora f;
    if (n == 5) {
    } else if (n >= 8 && s[5] == C(':')) {
        f.Partes = 1;
        seg = Digitos(s, 6, 2);
        if (n > 8) {
            if (s[8] != C('.') || n < 10)
                return false;
            const qsizetype nf = n - 9;
            for (qsizetype k = 9; k < n; ++k)
                if (s[k] < C('0') || s[k] > C('9'))
                    return false;
            const int lidos = static_cast<int>(std::min<qsizetype>(3, nf));
            z = Digitos(s, 9, lidos);
            for (int k = lidos; k < 3; ++k)
                z *= 10;
            f.Partes = 2;
            // Over three digits the text cannot be rebuilt from milliseconds.
            f.Fracao = nf <= 3 ? static_cast<int>(nf) : 9;
        }
    } else {
        return false;
    }
    if (h < 0 || mi < 0 || seg < 0 || !QTime::isValid(h, mi, seg, z))
        return false;
    ms = ((qint64(h) * 60 + mi) * 60 + seg) * 1000 + z;
    if (forma)
        *forma = f;
    return true;
}

// "yyyy-mm-dd hh:mm[:ss[.fff]]" (or "T" between): the day and the milliseconds of the day.
template <typename C>
bool DataHora(const C* s, qsizetype n, qint64& dia, qint64& ms, TFormaHora* forma = nullptr,
              char* separador = nullptr)
{
    if (n < 16 || (s[10] != C(' ') && s[10] != C('T')))
        return false;
    if (!Data(s, 10, dia) || !Hora(s + 11, n - 11, ms, forma))
        return false;
    if (separador)
        *separador = static_cast<char>(s[10]);
    return true;
}

// A date-time offset written after the time ("+hh", "-hh:mm", "+hhmm", "Z"), in seconds.
inline bool Deslocamento(std::string_view t, int& segundos)
{
    if (t == "Z") {
        segundos = 0;
        return true;
    }
    if (t.size() < 3 || (t[0] != '+' && t[0] != '-'))
        return false;
    const int h = Digitos(t.data(), 1, 2);
    int m = 0;
    if (t.size() == 6 && t[3] == ':')
        m = Digitos(t.data(), 4, 2);
    else if (t.size() == 5)
        m = Digitos(t.data(), 3, 2);
    else if (t.size() != 3)
        return false;
    if (h < 0 || m < 0)
        return false;
    segundos = (h * 60 + m) * 60 * (t[0] == '-' ? -1 : 1);
    return true;
}

// Local wall-clock time to milliseconds since the epoch. The offset of the local zone is
// found once per day (and remembered); only days with a change of offset are converted
// value by value.
class TFusoLocal
{
public:
    qint64 ParaEpoca(qint64 dia, qint64 msDoDia)
    {
        qint64 deslocamento = 0;
        if (!DeslocamentoDoDia(dia, deslocamento))
            return QDateTime(QDate::fromJulianDay(dia), QTime::fromMSecsSinceStartOfDay(int(msDoDia)))
                .toMSecsSinceEpoch();
        return (dia - DiaDaEpoca) * MsPorDia + msDoDia - deslocamento * 1000;
    }

private:
    // False when the offset changes during that day.
    bool DeslocamentoDoDia(qint64 dia, qint64& deslocamento)
    {
        if (dia == FUltimoDia) {
            deslocamento = FUltimo;
            return FUltimoFixo;
        }
        auto it = FDias.find(dia);
        if (it == FDias.end()) {
            // A day whose midnight and the next day's midnight both exist with the same
            // offset has no change in between.
            const QDateTime inicio = QDate::fromJulianDay(dia).startOfDay();
            const QDateTime proximo = QDate::fromJulianDay(dia + 1).startOfDay();
            const bool fixo = inicio.time() == QTime(0, 0) && proximo.time() == QTime(0, 0) &&
                              inicio.offsetFromUtc() == proximo.offsetFromUtc();
            it = FDias.emplace(dia, fixo ? qint64(inicio.offsetFromUtc()) : Variavel).first;
        }
        FUltimoDia = dia;
        FUltimo = it->second;
        FUltimoFixo = it->second != Variavel;
        deslocamento = FUltimo;
        return FUltimoFixo;
    }

    static constexpr qint64 Variavel = std::numeric_limits<qint64>::min();
    std::unordered_map<qint64, qint64> FDias;
    qint64 FUltimoDia = std::numeric_limits<qint64>::min();
    qint64 FUltimo = 0;
    bool FUltimoFixo = false;
};

// Writes the milliseconds of a day as a time text of that shape ("hh:mm", "hh:mm:ss", with fraction).
inline int EscreverHora(char* saida, qint64 ms, const TFormaHora& forma)
{
    const int h = int(ms / 3600000), mi = int(ms / 60000 % 60), s = int(ms / 1000 % 60), z = int(ms % 1000);
    int n = 0;
    auto dois = [&](int v) {
        saida[n++] = char('0' + v / 10);
        saida[n++] = char('0' + v % 10);
    };
    dois(h);
    saida[n++] = ':';
    dois(mi);
    if (forma.Partes >= 1) {
        saida[n++] = ':';
        dois(s);
    }
    if (forma.Partes == 2) {
        saida[n++] = '.';
        const int digitos[] = {z / 100, z / 10 % 10, z % 10};
        for (int k = 0; k < forma.Fracao; ++k)
            saida[n++] = char('0' + digitos[k]);
    }
    return n;
}

// Writes a Julian day as "yyyy-mm-dd".
inline int EscreverData(char* saida, qint64 dia)
{
    int a = 0, m = 0, d = 0;
    QDate::fromJulianDay(dia).getDate(&a, &m, &d);
    saida[0] = char('0' + a / 1000 % 10);
    saida[1] = char('0' + a / 100 % 10);
    saida[2] = char('0' + a / 10 % 10);
    saida[3] = char('0' + a % 10);
    saida[4] = '-';
    saida[5] = char('0' + m / 10);
    saida[6] = char('0' + m % 10);
    saida[7] = '-';
    saida[8] = char('0' + d / 10);
    saida[9] = char('0' + d % 10);
    return 10;
}

// Whether the bytes are valid UTF-8 (ASCII runs checked eight bytes at a time).
bool Utf8Valido(std::string_view t);

} // namespace leituraiso
