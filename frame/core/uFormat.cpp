/*
 * Expands a format whose specifiers read %[index:][-][width][.precision]type against a list of
 * variants. One loop copies plain characters, parses each specifier from left to right, converts
 * the argument its type letter calls for, pads the result and goes on after the letter. The
 * position of the next argument carries over between specifiers. A malformed specifier, a number
 * above the limit or a missing argument raises Exception, while surplus arguments are ignored.
 */
#include "frame/core/uFormat.h"

#include "frame/core/uException.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString alinhar(const QString& texto, int largura, bool aEsquerda)
{
    // The width is a minimum, so a longer text is kept whole.
    if (largura <= texto.size())
        return texto;
    return aEsquerda ? texto.leftJustified(largura, u' ') : texto.rightJustified(largura, u' ');
}

QString numeroComSeparadores(double valor, int casas)
{
    const QLocale local;
    return local.toString(valor, 'f', casas);
}

// Widths, precisions and argument indexes above this are refused: a format read from
// outside must not make the program build a text of gigabytes.
constexpr int MaiorNumeroDoFormato = 1024;
} // namespace

QString Format(const QString& formato, const QVariantList& argumentos)
{
    QString saida;
    saida.reserve(formato.size() + 16);
    int proximo = 0;
    const int n = formato.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = formato[i];
        if (c != u'%') {
            saida += c;
            continue;
        }
        if (i + 1 < n && formato[i + 1] == u'%') {
            saida += u'%';
            ++i;
            continue;
        }
        int j = i + 1;
        // Reads digits from j onwards; with none it returns false and leaves the target as it was.
        // Checking the limit after each digit keeps lido at 10249 or less, so it cannot overflow.
        auto lerNumero = [&](int* valor) {
            int inicio = j;
            int lido = 0;
            while (j < n && formato[j].isDigit()) {
                lido = lido * 10 + formato[j].digitValue();
                if (lido > MaiorNumeroDoFormato)
                    throw Exception(u"Formato inválido (largura, precisão ou índice acima de %1): "_s.arg(
                                        MaiorNumeroDoFormato) +
                                    formato);
                ++j;
            }
            if (j == inicio)
                return false;
            *valor = lido;
            return true;
        };
        int indice = -1;
        {
            // Digits are an index only when a colon follows; otherwise j goes back and they are
            // read again as the width, as in "%5d".
            const int salvo = j;
            int valor = 0;
            if (lerNumero(&valor) && j < n && formato[j] == u':') {
                indice = valor;
                ++j;
            } else {
                j = salvo;
            }
        }
        bool aEsquerda = false;
        if (j < n && formato[j] == u'-') {
            aEsquerda = true;
            ++j;
        }
        int largura = 0;
        lerNumero(&largura);
        int precisao = -1;
        if (j < n && formato[j] == u'.') {
            ++j;
            // A dot without digits means precision 0, not the type's default.
            precisao = 0;
            lerNumero(&precisao);
        }
        if (j >= n)
            throw Exception(u"Formato inválido: "_s + formato);
        const QChar tipo = formato[j].toLower();
        // Indexes count from zero and later specifiers continue from there: "%1:s %s" takes the
        // second and third arguments.
        if (indice >= 0)
            proximo = indice;
        if (proximo >= argumentos.size())
            throw Exception(u"Formato inválido ou incompatível com o argumento: "_s + formato);
        const QVariant& arg = argumentos[proximo++];
        QString texto;
        switch (tipo.unicode()) {
        case u'd':
        case u'u': {
            const qlonglong v = arg.toLongLong();
            // The magnitude as unsigned: the smallest 64-bit integer has no positive counterpart.
            texto = QString::number(v < 0 ? 0 - static_cast<qulonglong>(v) : static_cast<qulonglong>(v));
            // Precision is a minimum number of digits, and the sign is added after the zeros: -5
            // under "%.3d" gives "-005".
            if (precisao > texto.size())
                texto = texto.rightJustified(precisao, u'0');
            if (v < 0)
                texto.prepend(u'-');
            break;
        }
        case u'x':
            texto = QString::number(arg.toULongLong(), 16).toUpper();
            if (precisao > texto.size())
                texto = texto.rightJustified(precisao, u'0');
            break;
        case u's':
            texto = arg.toString();
            // For text the precision is a maximum length: "%.2s" cuts "abc" to "ab".
            if (precisao >= 0)
                texto = texto.left(precisao);
            break;
        case u'f':
            texto = QLocale().toString(arg.toDouble(), 'f', precisao < 0 ? 2 : precisao);
            texto.remove(QLocale().groupSeparator());
            break;
        case u'n':
            texto = numeroComSeparadores(arg.toDouble(), precisao < 0 ? 2 : precisao);
            break;
        case u'm':
            texto = QLocale().toCurrencyString(arg.toDouble());
            break;
        case u'e':
            // Precision here counts significant digits but Qt counts decimals, hence one less:
            // "%.3e" asks for two decimals.
            texto = QLocale().toString(arg.toDouble(), 'e', precisao < 0 ? 15 : std::max(precisao - 1, 0));
            break;
        case u'g':
            texto = QLocale().toString(arg.toDouble(), 'g', precisao < 0 ? 15 : precisao);
            texto.remove(QLocale().groupSeparator());
            break;
        default:
            throw Exception(u"Formato inválido: "_s + formato);
        }
        saida += alinhar(texto, largura, aEsquerda);
        // j stands on the type letter, and the loop's own increment steps past it.
        i = j;
    }
    return saida;
}
