/*
 * Recovers the capitals of a column name from the statement that produced it or, failing that,
 * from the SQL schema scripts in the application's resources. The scripts are read once, on first
 * use, into a dictionary with lower-case keys: one general spelling per identifier, plus the
 * columns of each table and view. percorrer is the scanner behind both the loading of the scripts
 * and the search in a statement.
 */
#include "frame/data/uGrafia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
bool inicioIdent(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool parteIdent(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Calls f(identifier, previousIdentifier) for each identifier outside literals and comments.
template <typename F> void percorrer(const QString& sql, F f)
{
    // f returns true to stop the scan. The previous identifier is forgotten at any other visible
    // character, so in "as (nome" nome does not count as following as, while blanks between the
    // two are allowed. Names in double quotes are skipped and never reach f.
    const int n = sql.size();
    QString anterior;
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'') {
            ++i;
            while (i < n) {
                if (sql[i] == u'\'') {
                    // A doubled quote stays inside the literal; without this, the words after it
                    // would be read as identifiers.
                    if (i + 1 < n && sql[i + 1] == u'\'') {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'"') {
            const int fim = sql.indexOf(u'"', i + 1);
            i = fim < 0 ? n : fim + 1;
        } else if (inicioIdent(c)) {
            int j = i + 1;
            while (j < n && parteIdent(sql[j]))
                ++j;
            const QString ident = sql.mid(i, j - i);
            if (f(ident, anterior))
                return;
            anterior = ident;
            i = j;
        } else {
            if (!c.isSpace())
                anterior.clear();
            ++i;
        }
    }
}

struct TDicionario
{
    // Any spelling of an identifier, preferring one with capitals.
    QHash<QString, QString> Geral;
    // Columns of each table and view: object -> column -> spelling.
    QHash<QString, QHash<QString, QString>> PorObjeto;
};

// Splits the text between the parentheses (or the select list) at its top-level commas.
QStringList partesDeNivelZero(const QString& texto)
{
    // "a, f(b, c), 'x,y'" gives three parts: the other commas are inside parentheses or a literal.
    // A doubled quote flips emLiteral twice and so changes nothing. The last part is added even
    // when empty, so callers must cope with a part that has no identifier.
    QStringList partes;
    int nivel = 0;
    int inicio = 0;
    bool emLiteral = false;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\'')
            emLiteral = !emLiteral;
        if (emLiteral)
            continue;
        if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        else if (c == u',' && nivel == 0) {
            partes.append(texto.mid(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    partes.append(texto.mid(inicio));
    return partes;
}

QStringList identificadores(const QString& texto)
{
    QStringList ids;
    percorrer(texto, [&](const QString& ident, const QString&) {
        ids.append(ident);
        return false;
    });
    return ids;
}

// The column spellings of "CREATE TABLE x (...)" and "CREATE VIEW x AS SELECT ... FROM".
void registrarObjetos(const QString& texto, TDicionario& d)
{
    static const QRegularExpression tabela(u"CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\("_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression visao(u"CREATE\\s+VIEW\\s+(\\w+)\\s+AS\\s+SELECT\\b"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList restricoes = {u"primary"_s, u"foreign"_s, u"unique"_s, u"check"_s,
                                           u"constraint"_s};
    for (auto it = tabela.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The pattern has already consumed the opening parenthesis, hence the start at 1. The loop
        // ends one past the closing one, which i - 1 - inicio leaves out, and inner pairs such as
        // NUMERIC(5,2) do not end it early.
        int nivel = 1;
        int i = m.capturedEnd();
        const int inicio = i;
        for (; i < texto.size() && nivel > 0; ++i) {
            if (texto[i] == u'(')
                ++nivel;
            else if (texto[i] == u')')
                --nivel;
        }
        auto& colunas = d.PorObjeto[m.captured(1).toLower()];
        for (const QString& parte : partesDeNivelZero(texto.mid(inicio, i - 1 - inicio))) {
            const QStringList ids = identificadores(parte);
            // A column definition starts with its name, while a table constraint starts with one
            // of the listed words and names no new column.
            if (!ids.isEmpty() && !restricoes.contains(ids.first().toLower()))
                colunas.insert(ids.first().toLower(), ids.first());
        }
    }
    for (auto it = visao.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The select list runs to the first FROM outside parentheses.
        int nivel = 0;
        int i = m.capturedEnd();
        const int inicio = i;
        static const QRegularExpression from(u"^\\s*FROM\\b"_s, QRegularExpression::CaseInsensitiveOption);
        for (; i < texto.size(); ++i) {
            if (texto[i] == u'(')
                ++nivel;
            else if (texto[i] == u')')
                --nivel;
            else if (nivel == 0 && texto[i].isSpace() && from.match(texto.mid(i, 8)).hasMatch())
                break;
        }
        auto& colunas = d.PorObjeto[m.captured(1).toLower()];
        for (const QString& parte : partesDeNivelZero(texto.mid(inicio, i - inicio))) {
            const QStringList ids = identificadores(parte);
            if (!ids.isEmpty())
                colunas.insert(ids.last().toLower(), ids.last());
        }
    }
}

TDicionario carregarEsquema()
{
    TDicionario d;
    QDir dir(u":/db/schema"_s);
    // Sorted by name, so the result does not depend on directory order when scripts spell a word
    // differently.
    const QStringList arquivos = dir.entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        percorrer(texto, [&](const QString& ident, const QString&) {
            const QString chave = ident.toLower();
            // Prefer a spelling with capitals: it is the one the system names.
            auto it = d.Geral.find(chave);
            if (it == d.Geral.end())
                d.Geral.insert(chave, ident);
            else if (it.value() == chave && ident != chave)
                it.value() = ident;
            return false;
        });
        registrarObjetos(texto, d);
    }
    return d;
}

const TDicionario& dicionario()
{
    static QMutex trava;
    static TDicionario d;
    static bool carregado = false;
    // Held while loading, so simultaneous first calls load once. The reference may be used after
    // the lock is released because nothing changes d afterwards. carregarEsquema must not call
    // this function: the mutex is not recursive.
    QMutexLocker guarda(&trava);
    if (!carregado) {
        d = carregarEsquema();
        carregado = true;
    }
    return d;
}
} // namespace

// Returns an empty string for a word the scripts do not contain; Restaurar relies on that to fall
// back to the name it was given.
QString TGrafia::DoEsquema(const QString& nome)
{
    return dicionario().Geral.value(nome.toLower());
}

// Sources in order: an alias after as, the first mention in the statement, a table or view it
// names, the whole schema, and last the name unchanged. With "select c.Nome as nmCliente",
// nmcliente comes back as nmCliente.
QString TGrafia::Restaurar(const QString& nome, const QString& sql)
{
    QString primeira;
    QString aposAs;
    percorrer(sql, [&](const QString& ident, const QString& anterior) {
        if (ident.compare(nome, Qt::CaseInsensitive) != 0)
            return false;
        if (anterior.compare(u"as"_s, Qt::CaseInsensitive) == 0) {
            aposAs = ident;
            // An alias settles the matter and stops the scan; a plain mention is just remembered,
            // since an alias may still follow.
            return true;
        }
        if (primeira.isEmpty())
            primeira = ident;
        return false;
    });
    if (!aposAs.isEmpty())
        return aposAs;
    if (!primeira.isEmpty())
        return primeira;
    // "select *": the spelling of the first table or view of the statement that has the column.
    const QString chave = nome.toLower();
    QString doObjeto;
    percorrer(sql, [&](const QString& ident, const QString&) {
        const auto objeto = dicionario().PorObjeto.constFind(ident.toLower());
        if (objeto == dicionario().PorObjeto.constEnd())
            return false;
        // Empty when this table or view lacks the column, and the scan then goes on to the next
        // one named in the statement.
        doObjeto = objeto->value(chave);
        return !doObjeto.isEmpty();
    });
    if (!doObjeto.isEmpty())
        return doObjeto;
    const QString doEsquema = DoEsquema(nome);
    return doEsquema.isEmpty() ? nome : doEsquema;
}
