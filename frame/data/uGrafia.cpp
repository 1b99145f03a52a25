#include "frame/data/uGrafia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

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
    const int n = sql.size();
    QString anterior;
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'') {
            ++i;
            while (i < n) {
                if (sql[i] == u'\'') {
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

QHash<QString, QString> carregarEsquema()
{
    QHash<QString, QString> grafias;
    QDir dir(u":/db/schema"_s);
    const QStringList arquivos = dir.entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        percorrer(texto, [&](const QString& ident, const QString&) {
            const QString chave = ident.toLower();
            // Prefer a spelling with capitals: it is the one the system names.
            auto it = grafias.find(chave);
            if (it == grafias.end())
                grafias.insert(chave, ident);
            else if (it.value() == chave && ident != chave)
                it.value() = ident;
            return false;
        });
    }
    return grafias;
}
} // namespace

QString TGrafia::DoEsquema(const QString& nome)
{
    static QMutex trava;
    static QHash<QString, QString> grafias;
    static bool carregado = false;
    QMutexLocker guarda(&trava);
    if (!carregado) {
        grafias = carregarEsquema();
        carregado = true;
    }
    return grafias.value(nome.toLower());
}

QString TGrafia::Restaurar(const QString& nome, const QString& sql)
{
    QString primeira;
    QString aposAs;
    percorrer(sql, [&](const QString& ident, const QString& anterior) {
        if (ident.compare(nome, Qt::CaseInsensitive) != 0)
            return false;
        if (anterior.compare(u"as"_s, Qt::CaseInsensitive) == 0) {
            aposAs = ident;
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
    const QString doEsquema = DoEsquema(nome);
    return doEsquema.isEmpty() ? nome : doEsquema;
}
