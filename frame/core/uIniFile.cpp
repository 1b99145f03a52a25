/*
 * Keeps an INI file in memory as a list of lines and edits that list in place, so lines it does
 * not understand survive a write. The constructor decodes the file and remembers its encoding and
 * byte-order mark; reads and writes then find their line through LinhaDaChave. WriteString changes
 * the list and rewrites the whole file from it, with CRLF line ends.
 */
#include "frame/core/uIniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {
bool ehSecao(const QString& linha, QString* nome)
{
    const QString t = linha.trimmed();
    if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']')) {
        *nome = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    return false;
}

QByteArray codificar(const QString& texto, TIniFile::TCodificacao codificacao, bool comBom)
{
    QStringConverter::Encoding enc = QStringConverter::Utf8;
    if (codificacao == TIniFile::TCodificacao::Utf16LE)
        enc = QStringConverter::Utf16LE;
    else if (codificacao == TIniFile::TCodificacao::Utf16BE)
        enc = QStringConverter::Utf16BE;
    QStringEncoder encoder(enc, comBom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(texto);
}
} // namespace

TIniFile::TIniFile(QString arquivo) : FArquivo(std::move(arquivo))
{
    QFile f(FArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray dados = f.readAll();
    QString texto;
    if (dados.startsWith("\xFF\xFE")) {
        FCodificacao = TCodificacao::Utf16LE;
        FComBom = true;
        texto = QStringDecoder(QStringConverter::Utf16LE).decode(dados.mid(2));
    } else if (dados.startsWith("\xFE\xFF")) {
        FCodificacao = TCodificacao::Utf16BE;
        FComBom = true;
        texto = QStringDecoder(QStringConverter::Utf16BE).decode(dados.mid(2));
    } else if (dados.startsWith("\xEF\xBB\xBF")) {
        FComBom = true;
        texto = QString::fromUtf8(dados.mid(3));
    } else {
        texto = QString::fromUtf8(dados);
    }
    // CRLF goes first: replacing the lone CR before it would turn each CRLF into two line breaks.
    texto.replace(u"\r\n"_s, u"\n"_s);
    texto.replace(u'\r', u'\n');
    FLinhas = texto.split(u'\n');
    // A text ending in a line break splits into one empty line too many. WriteString puts the
    // final break back, so keeping that line would add a blank one at each load and write.
    if (!FLinhas.isEmpty() && FLinhas.constLast().isEmpty())
        FLinhas.removeLast();
    FCarregado = true;
}

// Gives the index of the key's line, or -1. When the key is absent, fimDaSecao is the place to
// insert it: just after the section's last line that is not blank, or -1 without the section. For
// "[A]", "x=1", "", "[B]" and a new key of A it is 2, before the blank line.
int TIniFile::LinhaDaChave(const QString& secao, const QString& chave, int* fimDaSecao) const
{
    bool naSecao = false;
    if (fimDaSecao)
        *fimDaSecao = -1;
    for (int i = 0; i < FLinhas.size(); ++i) {
        QString nome;
        if (ehSecao(FLinhas[i], &nome)) {
            // The search ends with the first section of that name; a later one with the same name
            // is not reached.
            if (naSecao)
                return -1;
            naSecao = nome.compare(secao, Qt::CaseInsensitive) == 0;
            if (naSecao && fimDaSecao)
                *fimDaSecao = i + 1;
            continue;
        }
        if (!naSecao)
            continue;
        const QString linha = FLinhas[i];
        if (!linha.trimmed().isEmpty() && fimDaSecao)
            *fimDaSecao = i + 1;
        const int igual = linha.indexOf(u'=');
        // With igual at 0 the line has no key and cannot match.
        if (igual > 0 && linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    const int i = LinhaDaChave(secao, chave, nullptr);
    if (i < 0)
        return padrao;
    const QString& linha = FLinhas[i];
    // The value keeps its blanks and any further "=", since the first one alone splits the line.
    return linha.mid(linha.indexOf(u'=') + 1);
}

int TIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const
{
    bool ok = false;
    const int valor = ReadString(secao, chave).trimmed().toInt(&ok);
    return ok ? valor : padrao;
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const
{
    return LinhaDaChave(secao, chave, nullptr) >= 0;
}

bool TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor)
{
    int fimDaSecao = -1;
    const int i = LinhaDaChave(secao, chave, &fimDaSecao);
    const QString linha = chave + u'=' + valor;
    if (i >= 0) {
        FLinhas[i] = linha;
    } else if (fimDaSecao >= 0) {
        FLinhas.insert(fimDaSecao, linha);
    } else {
        if (!FLinhas.isEmpty() && !FLinhas.constLast().trimmed().isEmpty())
            FLinhas.append(QString());
        FLinhas.append(u'[' + secao + u']');
        FLinhas.append(linha);
    }
    QSaveFile f(FArquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // commit replaces the old file and fails if an earlier write failed, so the result of write
    // needs no test here.
    f.write(codificar(FLinhas.join(u"\r\n"_s) + u"\r\n"_s, FCodificacao, FComBom));
    FCarregado = f.commit();
    return FCarregado;
}

bool TIniFile::WriteInteger(const QString& secao, const QString& chave, int valor)
{
    return WriteString(secao, chave, QString::number(valor));
}

bool TIniFile::Gravar(const QString& arquivo, const QString& texto, TCodificacao codificacao)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The constructor knows UTF-16 only by its mark, so the mark is written for it; UTF-8 goes
    // without.
    f.write(codificar(texto, codificacao, codificacao != TCodificacao::Utf8));
    return f.commit();
}
