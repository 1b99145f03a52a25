// Writes an export file whole or not at all: the bytes go to a temporary file that only
// replaces the target when everything was written. Failures raise with the file's error.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

class TArquivoRelatorio
{
public:
    using TEscritor = std::function<void(QIODevice&)>;

    static void Gravar(const QString& arquivo, const TEscritor& escrever);
    static void Gravar(const QString& arquivo, const QByteArray& conteudo);
    // The default folder of exports ("Relatorio" under the program folder), created when
    // missing, with a trailing '/'.
    static QString PastaPadrao();
    // A caption turned into a file name: characters that a file name cannot hold become '_'.
    static QString NomeDeArquivo(const QString& titulo);
};
