/*
 * Collects free helpers for scrambling, filtering, money, dates, elapsed time, CPF numbers and
 * address codes. The character filters share manter, and the other checks and conversions build on
 * them. Addresses go both ways: TMascaraEndereco turns digit pairs into letters for display, and
 * TraduzirEndereco turns a typed leading letter back into its pair. The functions keep no state
 * between calls, apart from the mask that AplicarMascara remembers per thread.
 */
#include "frame/uFuncoes.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/core/uMascaraEdicao.h"
#include "frame/uMascaraEndereco.h"

#include <QSysInfo>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

QString Versao()
{
    return QStringLiteral(WMS_VERSAO);
}

namespace {
// The scrambling key; stored passwords depend on it, so it never changes.
constexpr char16_t ChaveCriptografia[] = u"pq7wmbn2ktfzse9";

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ehLetraSemAcento(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

template <typename Filtro> QString manter(const QString& texto, Filtro filtro)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto)
        if (filtro(c))
            resultado.append(c);
    return resultado;
}
} // namespace

// XOR undoes itself, so the same call scrambles a text and restores it, and the length does not
// change.
QString Criptografar(const QString& texto)
{
    QString resultado = texto;
    // One pass per key character, each over the result of the previous one.
    for (const char16_t k : std::u16string_view(ChaveCriptografia))
        for (QChar& c : resultado)
            c = QChar(static_cast<char16_t>(c.unicode() ^ k));
    return resultado;
}

bool CriptografiaArmazenavel(const QString& texto)
{
    // A character that the key cancels out becomes code 0, and a text containing one is reported
    // as not storable.
    return !Criptografar(texto).contains(QChar(0));
}

QString RemoverCaracteres(const QString& texto)
{
    return manter(texto, ehDigito);
}

QString GetStrNumber(const QString& vText)
{
    return RemoverCaracteres(vText);
}

QString RemoverCaracteresEspeciais(const QString& texto)
{
    return manter(texto, [](QChar c) { return ehDigito(c) || ehLetraSemAcento(c); });
}

QString RemoverEspacos(const QString& texto)
{
    QString resultado = texto;
    resultado.remove(u' ');
    // The line above takes out plain spaces anywhere; this strips tabs and line breaks, but just
    // at the ends.
    return resultado.trimmed();
}

bool TemDigito(const QString& pTexto)
{
    // isDigit also accepts the decimal digits of other scripts, which ehDigito refuses.
    return std::any_of(pTexto.cbegin(), pTexto.cend(), [](QChar c) { return c.isDigit(); });
}

bool TeclaNumerica(QChar pKey)
{
    // Code 8 is Backspace, let through so that typing can still be corrected.
    return ehDigito(pKey) || pKey == QChar(8);
}

void SoNumeros(QChar& pKey)
{
    if (!TeclaNumerica(pKey))
        pKey = QChar();
}

QString Moeda(const QString& pValor)
{
    bool ok = false;
    // The digits are read as cents whatever the punctuation: "1.234,5" gives 12345, that is
    // 123.45. A text without digits or too long for 64 bits counts as 0.
    qint64 centavos = RemoverCaracteres(pValor).toLongLong(&ok);
    if (!ok)
        centavos = 0;
    return Format(u"%m"_s, {static_cast<double>(centavos) / 100.0});
}

bool ValidarCPF(const QString& pNumero)
{
    // Both tests are needed: exactly 11 characters, all of them 0 to 9. A punctuated number is
    // therefore refused, and the subtraction of '0' below stays within 0 to 9.
    if (pNumero.size() != 11 || RemoverCaracteres(pNumero).size() != 11)
        return false;
    // One digit repeated eleven times (000.000.000-00, 111.111.111-11 ...) passes the
    // check-digit sums but is no CPF.
    if (pNumero.count(pNumero.at(0)) == 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i)
        d[i] = pNumero.at(i).unicode() - u'0';
    // Weighted sum of the first n digits with weights n+1 down to 2, reduced modulo 11.
    const auto verificador = [](const int* digitos, int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += (n + 1 - i) * digitos[i];
        const int r = soma % 11;
        // For 111444777 the sum is 162, the remainder 8 and the digit 3; with that digit added the
        // sum is 204, the remainder 6 and the digit 5. Remainders 0 and 1 would give 11 and 10,
        // which are no single digit, so they become 0.
        return r < 2 ? 0 : 11 - r;
    };
    // The second check digit weighs the first one; when that differs the answer is false anyway.
    return verificador(d, 9) == d[9] && verificador(d, 10) == d[10];
}

namespace {
// Two-digit years fall within the 100 years that begin 50 years before now.
int comSeculo(int ano)
{
    const int base = QDate::currentDate().year() - 50;
    // In 2030 the base is 1980: 80 becomes 1980, while 79 becomes 1979, falls below the base and
    // ends as 2079.
    ano += base / 100 * 100;
    if (ano < base)
        ano += 100;
    return ano;
}

QDate lerData(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(u'/');
    if (partes.size() != 3)
        return {};
    int numeros[3];
    for (int i = 0; i < 3; ++i) {
        const QString& p = partes.at(i);
        // A three-digit year gets past this length test and is refused further down.
        if (p.isEmpty() || p.size() > (i == 2 ? 4 : 2) || RemoverCaracteres(p).size() != p.size())
            return {};
        numeros[i] = p.toInt();
    }
    int ano = numeros[2];
    if (partes.at(2).size() <= 2)
        ano = comSeculo(ano);
    else if (partes.at(2).size() != 4)
        return {};
    // An impossible day such as 31/02 gives an invalid QDate, on which ValidarData raises.
    return QDate(ano, numeros[1], numeros[0]);
}
} // namespace

QDate ValidarData(const QString& pData, const QString& pNome)
{
    const QDate data = lerData(pData);
    if (!data.isValid())
        throw Exception(pNome + u" inválida!"_s);
    return data;
}

void ValidarParametroTexto(QString& pParametro)
{
    pParametro = pParametro.trimmed();
    // The wildcard of SQL LIKE, so an empty filter matches any text.
    if (pParametro.isEmpty())
        pParametro = u"%"_s;
}

QString Calculatempo(const QDateTime& DataInicio, const QDateTime& DataTermino, bool CalcDias)
{
    // The order of the two moments does not matter, and fractions of a second are dropped. 93784
    // seconds give "1d 02:03:04" with CalcDias and "26:03:04" without.
    const qint64 segundosTotais = std::llabs(DataInicio.msecsTo(DataTermino)) / 1000;
    const qint64 dias = segundosTotais / 86400;
    const qint64 resto = segundosTotais % 86400;
    const qint64 horas = resto / 3600;
    const qint64 minutos = resto / 60 % 60;
    const qint64 segundos = resto % 60;
    const auto doisDigitos = [](qint64 n) { return QString::number(n).rightJustified(2, u'0'); };
    const QString minSeg = u':' + doisDigitos(minutos) + u':' + doisDigitos(segundos);
    if (CalcDias && dias > 0)
        return QString::number(dias) + u"d "_s + doisDigitos(horas) + minSeg;
    return doisDigitos(horas + 24 * dias) + minSeg;
}

namespace {
bool ehLetraMaiuscula(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
} // namespace

TMascaraEndereco::TMascaraEndereco(const QString& pMascara)
    : FEdicao(pMascara), FVazia(pMascara.trimmed().isEmpty())
{
    const qsizetype separador = pMascara.indexOf(u';');
    QString caracteres = separador < 0 ? QString() : pMascara.left(separador);
    caracteres.remove(u'.');
    FLetras.reserve(size_t(caracteres.size()));
    // One flag for each mask character before the ';', dots left out; true marks a position shown
    // as a letter.
    for (const QChar c : std::as_const(caracteres))
        FLetras.push_back(ehLetraMaiuscula(c));
}

QString TMascaraEndereco::Aplicar(const QString& pValor) const
{
    if (FVazia || pValor.trimmed().isEmpty())
        return pValor;
    QString montado;
    montado.reserve(qsizetype(FLetras.size()));
    const qsizetype tamanho = pValor.size();
    qsizetype posicao = 0;
    for (const bool letra : FLetras) {
        if (letra) {
            // A letter position uses up two digits of the value: 01 becomes A, 26 becomes Z and 99
            // stays as it is. With one letter and four other positions, "010203" gives "A0203". A
            // value that ends before a letter position raises, whereas other positions past the
            // end add nothing.
            const QString dois = pValor.mid(posicao, 2);
            bool numero = false;
            const int n = dois.toInt(&numero);
            if (!numero)
                throw Exception(u"'"_s + dois + u"' não é um valor inteiro válido"_s);
            if (n == 99)
                montado += u"99"_s;
            else
                montado += QChar(static_cast<char16_t>(n + 64));
            posicao += 2;
        } else {
            if (posicao < tamanho)
                montado += pValor.at(posicao);
            posicao += 1;
        }
    }
    return FEdicao.Formatar(montado);
}

QString AplicarMascara(const QString& pValor, const QString& pMascara)
{
    if (pValor.trimmed().isEmpty() || pMascara.trimmed().isEmpty())
        return pValor;
    // Lists show their codes one by one with the same mask: the last mask read is kept, per
    // thread, and read again only when another mask comes.
    thread_local QString ultimaMascara;
    thread_local std::optional<TMascaraEndereco> ultimaLida;
    if (!ultimaLida || ultimaMascara != pMascara) {
        // Read before its text is remembered: if reading throws, the optional is left empty and
        // the next call reads again.
        ultimaLida.emplace(pMascara);
        ultimaMascara = pMascara;
    }
    return ultimaLida->Aplicar(pValor);
}

QString TraduzirEndereco(const QString& pEndereco)
{
    QString texto = pEndereco.toUpper().trimmed();
    if (texto.isEmpty())
        return texto;
    texto.remove(u'.');
    if (!texto.isEmpty() && ehLetraMaiuscula(texto.at(0))) {
        const QChar letra = texto.at(0);
        // The letter becomes its place in the alphabet, in two digits: C is 67 - 64 = 3, so "C.02"
        // ends as "0302".
        texto.replace(letra, QString::number(letra.unicode() - 64).rightJustified(2, u'0'));
    }
    return texto;
}

QString LimparEnderecoDigitado(const QString& pEndereco)
{
    // " b-12.3 " loses its spaces, then its punctuation, and "b123" is translated to "02123".
    return TraduzirEndereco(RemoverCaracteresEspeciais(RemoverEspacos(pEndereco)));
}

QString EscolherMascara(TEscolhaMascara pRegra, const QString& pValor, const QString& pMascaraPicking,
                        const QString& pMascaraPallet)
{
    switch (pRegra) {
    case TEscolhaMascara::DoTipo:
        return pValor;
    case TEscolhaMascara::Picking:
        return pMascaraPicking;
    case TEscolhaMascara::PeloNivel:
        // The fifth and sixth characters decide: "01020003" has "00" there and takes the picking
        // mask. A value too short to have them takes the pallet mask.
        return pValor.mid(4, 2) == u"00"_s ? pMascaraPicking : pMascaraPallet;
    case TEscolhaMascara::PeloNomeDoTipo:
        return pValor.toUpper() == u"PALLET"_s ? pMascaraPallet : pMascaraPicking;
    }
    return pMascaraPicking;
}
