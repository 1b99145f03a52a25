// A small INI file in the Windows manner: sections and keys compared without case,
// "key=value" lines, UTF-16 (with byte-order mark) or UTF-8 text. Writing keeps the
// other lines and the file's encoding.
#pragma once

#include <QString>
#include <QStringList>

class TIniFile
{
public:
    explicit TIniFile(QString arquivo);

    // False when the file does not exist or cannot be read.
    bool Carregado() const { return FCarregado; }
    const QString& Arquivo() const { return FArquivo; }

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    int ReadInteger(const QString& secao, const QString& chave, int padrao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;

    // Writes the key at once; returns false when the file cannot be written.
    bool WriteString(const QString& secao, const QString& chave, const QString& valor);
    bool WriteInteger(const QString& secao, const QString& chave, int valor);

    enum class TCodificacao
    {
        Utf8,
        Utf16LE,
        Utf16BE
    };
    // Writes a whole new file.
    static bool Gravar(const QString& arquivo, const QString& texto, TCodificacao codificacao);

private:
    int LinhaDaChave(const QString& secao, const QString& chave, int* fimDaSecao) const;

    QString FArquivo;
    QStringList FLinhas;
    TCodificacao FCodificacao = TCodificacao::Utf8;
    bool FComBom = false;
    bool FCarregado = false;
};
