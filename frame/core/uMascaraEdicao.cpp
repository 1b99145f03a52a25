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

bool entrada(TTipoCaractere tipo)
{
    return tipo == TTipoCaractere::Mascara || tipo == TTipoCaractere::MascaraOpcional;
}

QChar literal(QChar c)
{
    return c == u'_' ? Blank : c;
}

// The flag of the second part: "0" drops the literals from the stored value.
bool salvaLiterais(const QString& mascara)
{
    for (qsizetype i = 0; i < mascara.size(); ++i)
        if (tipoDoCaractere(mascara, i) == TTipoCaractere::SeparadorCampo)
            return i + 1 < mascara.size() && mascara.at(i + 1) != u'0';
    return true;
}

bool invertida(const QString& mascara)
{
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const TTipoCaractere tipo = tipoDoCaractere(mascara, i);
        if (tipo == TTipoCaractere::SeparadorCampo)
            break;
        if (tipo == TTipoCaractere::Diretiva && mascara.at(i) == u'!')
            return true;
    }
    return false;
}

QString formatarSemLiterais(const QString& mascara, const QString& valor)
{
    QString resultado = valor;
    if (!invertida(mascara)) {
        qsizetype posicao = 0;
        for (qsizetype i = 0; i < mascara.size(); ++i) {
            const TTipoCaractere tipo = tipoDoCaractere(mascara, i);
            if (tipo == TTipoCaractere::Literal) {
                resultado.insert(std::min(posicao, resultado.size()), literal(mascara.at(i)));
                ++posicao;
            } else if (entrada(tipo)) {
                if (posicao >= resultado.size())
                    resultado.append(Blank);
                ++posicao;
            }
        }
        return resultado;
    }
    // From the right: the value's last character goes to the last input position.
    qsizetype posicao = resultado.size();
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        const TTipoCaractere tipo = tipoDoCaractere(mascara, i);
        if (tipo == TTipoCaractere::Literal) {
            resultado.insert(posicao, literal(mascara.at(i)));
        } else if (entrada(tipo)) {
            if (posicao < 1)
                resultado.prepend(Blank);
            else
                --posicao;
        }
    }
    return resultado;
}

QString formatarComLiterais(const QString& mascara, const QString& valor)
{
    QString resultado;
    qsizetype posicao = 0;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const TTipoCaractere tipo = tipoDoCaractere(mascara, i);
        if (tipo == TTipoCaractere::Literal) {
            const QChar c = literal(mascara.at(i));
            resultado.append(c);
            if (posicao < valor.size() && valor.at(posicao) == c)
                ++posicao;
        } else if (entrada(tipo)) {
            resultado.append(posicao < valor.size() ? valor.at(posicao) : Blank);
            ++posicao;
        }
    }
    return resultado;
}

} // namespace

QString FormatMaskText(const QString& pMascara, const QString& pValor)
{
    if (salvaLiterais(pMascara))
        return formatarComLiterais(pMascara, pValor);
    return formatarSemLiterais(pMascara, pValor);
}
