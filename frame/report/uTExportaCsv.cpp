#include "frame/report/uTExportaCsv.h"

#include "frame/report/uTArquivoRelatorio.h"

#include <QBuffer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Windows-1252 bytes of a text appended to `destino`.
void AcrescentarWindows1252(QByteArray& destino, QStringView texto)
{
    // Code points of the 0x80-0x9F row of Windows-1252 (0 where the row has no character).
    static const char16_t linha80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    char* b = destino.data() + inicio;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *b++ = char(u);
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 32; ++i)
            if (linha80[i] && linha80[i] == u) {
                byte = char(0x80 + i);
                break;
            }
        *b++ = byte;
    }
}

// A cell's text as the file holds it: quoted (its quotes doubled) when it holds the
// separator, a quote or a line break.
void AcrescentarCelula(QByteArray& destino, const QString& texto)
{
    for (const QChar c : texto)
        if (c == u';' || c == u'"' || c == u'\n' || c == u'\r') {
            destino += '"';
            AcrescentarWindows1252(destino, QString(texto).replace(u"\""_s, u"\"\""_s));
            destino += '"';
            return;
        }
    AcrescentarWindows1252(destino, texto);
}

constexpr qsizetype Bloco = 1 << 16;

} // namespace

QByteArray TExportaCsv::ParaWindows1252(const QString& texto)
{
    QByteArray bytes;
    AcrescentarWindows1252(bytes, texto);
    return bytes;
}

TEscritorCsv::TEscritorCsv(QIODevice& destino, TGradeRelatorio grade)
    : FDestino(destino), FGrade(std::move(grade)), FLarguras(FGrade.Colunas(), -1)
{
}

void TEscritorCsv::Iniciar(const TDocumentoRelatorio&)
{
    FBloco.reserve(2 * Bloco);
}

void TEscritorCsv::Pagina(const TDocumentoRelatorio& documento, int pagina)
{
    const int ultima = FGrade.Colunas() - 1;
    for (const TLinhaGrade& l : FGrade.Linhas(documento, pagina)) {
        // The cells come ordered by column; texts sharing a column are joined by a space,
        // an empty one taking the place of none.
        int coluna = 0;
        bool vazia = true;
        for (const auto& [c, item] : l.Celulas) {
            for (; coluna < c; ++coluna) {
                FBloco += ';';
                vazia = true;
            }
            if (!vazia)
                FBloco += ' ';
            AcrescentarCelula(FBloco, item->Texto);
            vazia = vazia && item->Texto.isEmpty();
            // Whether the columns given are those of the texts written.
            const double borda = TGradeRelatorio::Borda(item->Area);
            if (borda == FGrade.Posicao(c))
                FLarguras[c] = std::max(FLarguras.at(c), item->Area.width());
            else
                FFora[borda] = std::max(FFora.value(borda), item->Area.width());
        }
        for (; coluna < ultima; ++coluna)
            FBloco += ';';
        FBloco += "\r\n";
    }
    if (FBloco.size() >= Bloco)
        Descarregar();
}

void TEscritorCsv::Concluir(const TDocumentoRelatorio&)
{
    Descarregar();
}

void TEscritorCsv::Descarregar()
{
    // A failed write is raised by the file's owner (TArquivoRelatorio) from its error.
    FDestino.write(FBloco);
    FBloco.clear();
}

bool TEscritorCsv::ColunasConferem() const
{
    return FFora.isEmpty() && !FLarguras.contains(-1.0);
}

TGradeRelatorio TEscritorCsv::ColunasImpressas() const
{
    QMap<double, double> larguras = FFora;
    for (int c = 0; c < FLarguras.size(); ++c)
        if (FLarguras.at(c) >= 0)
            larguras[FGrade.Posicao(c)] = FLarguras.at(c);
    return TGradeRelatorio(larguras);
}

QByteArray TExportaCsv::Conteudo(const TDocumentoRelatorio& documento)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    TEscritorCsv escritor(destino, TGradeRelatorio(documento));
    TEscritorPaginas::Escrever(documento, escritor);
    return bytes;
}

void TExportaCsv::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    Gravar([&](TEscritorPaginas& escritor) { TEscritorPaginas::Escrever(documento, escritor); },
           TGradeRelatorio(documento), arquivo);
}

void TExportaCsv::Gravar(const std::function<void(TEscritorPaginas&)>& paginas,
                         const TGradeRelatorio& previstas, const QString& arquivo)
{
    // When the columns were not those, the first file is dropped (its temporary file
    // removed, the target untouched) and the pages written again with the right ones.
    struct TOutrasColunas
    {
        TGradeRelatorio Grade;
    };
    try {
        TArquivoRelatorio::Gravar(arquivo, [&](QIODevice& destino) {
            TEscritorCsv escritor(destino, previstas);
            paginas(escritor);
            if (!escritor.ColunasConferem())
                throw TOutrasColunas{escritor.ColunasImpressas()};
        });
    } catch (const TOutrasColunas& outras) {
        TArquivoRelatorio::Gravar(arquivo, [&](QIODevice& destino) {
            TEscritorCsv escritor(destino, outras.Grade);
            paginas(escritor);
        });
    }
}
