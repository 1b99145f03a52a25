/*
 * Reads and writes a connection line by one set of quoting rules: Ler splits the text into pairs
 * and undoes the quotes, Citar adds the quotes Ler needs. Cortar builds on Ler and checks the
 * order of the keys before picking values by position; Montar joins the values through Citar. A
 * change to the quoting in Ler or Citar must be matched in the other.
 */
#include "frame/core/uLinhaDataLink.h"

#include "frame/core/uException.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
bool branco(QChar c)
{
    return c.isSpace();
}
} // namespace

QList<TLinhaDataLink::TPar> TLinhaDataLink::Ler(const QString& texto)
{
    QList<TPar> pares;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        // Separators in a row are skipped, so an empty element gives no pair.
        while (i < n && (branco(texto[i]) || texto[i] == u';'))
            ++i;
        if (i >= n)
            break;
        // The key, up to the first "=" (keys of this file never hold one; a value may begin
        // with "=", as files written before quoting existed show).
        QString chave;
        bool temValor = false;
        while (i < n && texto[i] != u';') {
            if (texto[i] == u'=') {
                temValor = true;
                ++i;
                break;
            }
            chave += texto[i++];
        }
        TPar par{chave.trimmed(), {}};
        if (temValor) {
            // Blanks go first so that a quote after them still opens a quoted value.
            while (i < n && branco(texto[i]))
                ++i;
            if (i < n && (texto[i] == u'"' || texto[i] == u'\'')) {
                const QChar aspa = texto[i++];
                while (i < n) {
                    if (texto[i] == aspa) {
                        // A doubled quote stands for one and the value goes on: "a""b" gives a"b.
                        // Without a closing quote the value runs to the end of the text.
                        if (i + 1 < n && texto[i + 1] == aspa) {
                            par.Valor += aspa;
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    par.Valor += texto[i++];
                }
                // Whatever follows the closing quote up to the separator is not part of the value.
                while (i < n && texto[i] != u';')
                    ++i;
            } else {
                const qsizetype inicio = i;
                while (i < n && texto[i] != u';')
                    ++i;
                par.Valor = texto.mid(inicio, i - inicio).trimmed();
            }
        }
        pares.append(par);
    }
    return pares;
}

QString TLinhaDataLink::Citar(const QString& valor)
{
    // Tested before the early return, as a line break inside a value would not call for quotes.
    if (valor.contains(u'\r') || valor.contains(u'\n'))
        throw Exception(u"Valor com quebra de linha não pode ser gravado no arquivo de conexão."_s);
    const bool citar =
        valor.contains(u';') || valor.startsWith(u'"') || valor.startsWith(u'\'') || valor != valor.trimmed();
    if (!citar)
        return valor;
    // The three forms in turn: a;b becomes "a;b", a";b becomes 'a";b', and a";'b becomes "a"";'b".
    if (!valor.contains(u'"'))
        return u'"' + valor + u'"';
    if (!valor.contains(u'\''))
        return u'\'' + valor + u'\'';
    QString dobrado = valor;
    dobrado.replace(u"\""_s, u"\"\""_s);
    return u'"' + dobrado + u'"';
}

TLinhaDataLink::TValores TLinhaDataLink::Cortar(const QString& linha)
{
    static const QStringList ordem = {u"Password"_s, u"Persist Security Info"_s, u"User ID"_s,
                                      u"Initial Catalog"_s, u"Data Source"_s};
    // The line starts with the bare provider; the prefix makes it a pair like the others, at index
    // 0, so ordem[i] is matched with chaves[i + 1].
    const QList<TPar> pares = Ler(u"Provider="_s + linha);
    QStringList chaves;
    for (const TPar& p : pares)
        chaves.append(p.Chave);
    // A different count keeps the loop from running, so chaves[i + 1] stays in range.
    bool emOrdem = pares.size() == ordem.size() + 1;
    for (qsizetype i = 0; emOrdem && i < ordem.size(); ++i)
        emOrdem = chaves[i + 1].compare(ordem[i], Qt::CaseInsensitive) == 0;
    if (!emOrdem)
        throw Exception(u"Arquivo de conexão com as chaves "_s + chaves.mid(1).join(u", "_s) +
                        u"; esperadas: "_s + ordem.join(u", "_s) + u", nesta ordem."_s);
    TValores v;
    v.Provider = pares[0].Valor;
    v.Password = pares[1].Valor;
    // Index 2, Persist Security Info, is checked for its place but its value is not kept.
    v.UserId = pares[3].Valor;
    v.InitialCatalog = pares[4].Valor;
    v.DataSource = pares[5].Valor;
    return v;
}

QString TLinhaDataLink::Montar(const TValores& v)
{
    return Citar(v.Provider) + u";Password="_s + Citar(v.Password) +
           u";Persist Security Info=True;User ID="_s + Citar(v.UserId) + u";Initial Catalog="_s +
           Citar(v.InitialCatalog) + u";Data Source="_s + Citar(v.DataSource);
}
