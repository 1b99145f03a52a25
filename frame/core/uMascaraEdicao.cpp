/*
 * Turns a mask text into a list of positions, each an input place or a fixed literal, and lays
 * values over it. The constructor classifies each character through tipoDoCaractere and keeps two
 * flags: whether values carry their literals and whether filling runs from the right. Formatar
 * picks one of two routines by the first flag; the second matters only to formatarSemLiterais.
 */
#include "frame/core/uMascaraEdicao.h"

using namespace Qt::StringLiterals;

namespace {

enum class TTipoCaractere
{
    Nenhum,
    Literal,
    Mascara,
    MascaraOpcional,
    Diretiva,
    SeparadorCampo,
    Campo
};

constexpr QChar Separador = u';';
// Shown for missing input, whatever blank character the mask's third part names.
constexpr QChar Blank = u' ';

// What the character at position i (0-based) of the mask is.
TTipoCaractere tipoDoCaractere(const QString& mascara, qsizetype i)
{
    const qsizetype n = mascara.size();
    if (i >= n)
        return TTipoCaractere::Nenhum;
    const QChar c = mascara.at(i);
    // The character after a "\" is a literal, unless that "\" was itself escaped.
    if (i > 0 && mascara.at(i - 1) == u'\\' && !(i > 1 && mascara.at(i - 2) == u'\\'))
        return TTipoCaractere::Literal;
    // In "00/00/0000;0;_" (14 characters) the first ";" is at 10, within the last four, so it
    // separates, and the "0" after it is a flag, not an input position.
    if (c == Separador && n >= 4 && i >= n - 4)
        return TTipoCaractere::SeparadorCampo;
    if (n >= 4 && i >= n - 4 && i > 0 && mascara.at(i - 1) == Separador &&
        !(i > 1 && mascara.at(i - 2) == u'\\'))
        return TTipoCaractere::Campo;
    switch (c.unicode()) {
    case u'!':
    case u'>':
    case u'<':
    case u'\\':
        return TTipoCaractere::Diretiva;
    case u'l':
    case u'a':
    case u'c':
    case u'#':
    case u'9':
        return TTipoCaractere::MascaraOpcional;
    case u'L':
    case u'A':
    case u'C':
    case u'0':
        return TTipoCaractere::Mascara;
    default:
        return TTipoCaractere::Literal;
    }
}

// Required and optional positions are formatted alike.
bool entrada(TTipoCaractere tipo)
{
    return tipo == TTipoCaractere::Mascara || tipo == TTipoCaractere::MascaraOpcional;
}

QChar literal(QChar c)
{
    return c == u'_' ? Blank : c;
}

} // namespace

TMascaraEdicao::TMascaraEdicao(const QString& pMascara)
{
    const qsizetype n = pMascara.size();
    FPosicoes.reserve(size_t(n));
    bool separadorVisto = false;
    bool invertidaVista = false;
    for (qsizetype i = 0; i < n; ++i) {
        const TTipoCaractere tipo = tipoDoCaractere(pMascara, i);
        // The flag of the second part: "0" drops the literals from the stored value.
        if (tipo == TTipoCaractere::SeparadorCampo && !separadorVisto) {
            // The first separator alone sets the flag; a mask without one keeps the default, true.
            separadorVisto = true;
            FSalvaLiterais = i + 1 < n && pMascara.at(i + 1) != u'0';
        }
        // "!" counts only before the first field separator.
        if (!separadorVisto && tipo == TTipoCaractere::Diretiva && pMascara.at(i) == u'!')
            invertidaVista = true;
        if (tipo == TTipoCaractere::Literal)
            FPosicoes.push_back({false, literal(pMascara.at(i))});
        else if (entrada(tipo))
            FPosicoes.push_back({true, Blank});
    }
    FInvertida = invertidaVista;
}

QString TMascaraEdicao::Formatar(const QString& pValor) const
{
    return FSalvaLiterais ? formatarComLiterais(pValor) : formatarSemLiterais(pValor);
}

QString TMascaraEdicao::formatarSemLiterais(const QString& valor) const
{
    // Literals are inserted into the value itself: "01022024" under "00/00/0000;0;_" becomes
    // "01/022024", then "01/02/2024"; "0102" gives "01/02/" and four blanks.
    QString resultado = valor;
    resultado.reserve(valor.size() + qsizetype(FPosicoes.size()));
    if (!FInvertida) {
        qsizetype posicao = 0;
        for (const TPosicao& p : FPosicoes) {
            if (!p.Entrada) {
                resultado.insert(std::min(posicao, resultado.size()), p.Literal);
                ++posicao;
            } else {
                if (posicao >= resultado.size())
                    resultado.append(Blank);
                ++posicao;
            }
        }
        return resultado;
    }
    // From the right: the value's last character goes to the last input position.
    qsizetype posicao = resultado.size();
    // posicao stays put at a literal, which lands to its right; once it is 0, missing inputs put
    // blanks in front. "12345" under "!000-0000;0" becomes "1-2345", then gets two blanks before
    // it.
    for (auto p = FPosicoes.rbegin(); p != FPosicoes.rend(); ++p) {
        if (!p->Entrada) {
            resultado.insert(posicao, p->Literal);
        } else {
            if (posicao < 1)
                resultado.prepend(Blank);
            else
                --posicao;
        }
    }
    return resultado;
}

// The result has one character per position, so value characters beyond the mask are dropped.
QString TMascaraEdicao::formatarComLiterais(const QString& valor) const
{
    QString resultado;
    resultado.reserve(qsizetype(FPosicoes.size()));
    qsizetype posicao = 0;
    for (const TPosicao& p : FPosicoes) {
        if (!p.Entrada) {
            resultado.append(p.Literal);
            // A literal already in the value is stepped over; a missing one is added without using
            // up a character of the value.
            if (posicao < valor.size() && valor.at(posicao) == p.Literal)
                ++posicao;
        } else {
            resultado.append(posicao < valor.size() ? valor.at(posicao) : Blank);
            ++posicao;
        }
    }
    return resultado;
}

QString FormatMaskText(const QString& pMascara, const QString& pValor)
{
    return TMascaraEdicao(pMascara).Formatar(pValor);
}
