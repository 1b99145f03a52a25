/*
 * Gives exports a folder, a usable file name and a write that completes or raises. Both forms of
 * Gravar share one sequence of open, write, check and commit.
 */
#include "frame/report/uTArquivoRelatorio.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {
[[noreturn]] void Falhar(const QString& arquivo, const QString& erro)
{
    throw Exception(QString(u"Não foi possível gravar o arquivo \""_s % QDir::toNativeSeparators(arquivo) %
                            u"\": "_s % erro));
}
} // namespace

void TArquivoRelatorio::Gravar(const QString& arquivo, const TEscritor& escrever)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        Falhar(arquivo, f.errorString());
    try {
        escrever(f);
    } catch (...) {
        // Drops the temporary file; the writer's own exception then reaches the caller unchanged.
        f.cancelWriting();
        throw;
    }
    // Catches write errors that the writer did not check itself, before they can be committed.
    if (f.error() != QFileDevice::NoError)
        Falhar(arquivo, f.errorString());
    if (!f.commit())
        Falhar(arquivo, f.errorString());
}

void TArquivoRelatorio::Gravar(const QString& arquivo, const QByteArray& conteudo)
{
    Gravar(arquivo, [&](QIODevice& d) {
        if (d.write(conteudo) != conteudo.size())
            Falhar(arquivo, d.errorString());
    });
}

QString TArquivoRelatorio::PastaPadrao()
{
    const QString pasta = PastaDoPrograma() + u"Relatorio/"_s;
    // A failure raises nothing here; it surfaces when a file is opened in the folder.
    QDir().mkpath(pasta);
    return pasta;
}

QString TArquivoRelatorio::NomeDeArquivo(const QString& titulo)
{
    QString nome = titulo;
    // Replaced one for one: "Vendas 01/02: A" becomes "Vendas 01_02_ A".
    for (QChar& c : nome)
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = u'_';
    return nome;
}
