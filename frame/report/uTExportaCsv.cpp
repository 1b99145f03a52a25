#include "frame/report/uTExportaCsv.h"

#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTGradeRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"

using namespace Qt::StringLiterals;

QByteArray TExportaCsv::ParaWindows1252(const QString& texto)
{
    // Code points of the 0x80-0x9F row of Windows-1252 (0 where the row has no character).
    static const char16_t linha80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (linha80[i] && linha80[i] == u) {
                b = char(0x80 + i);
                break;
            }
        bytes.append(b);
    }
    return bytes;
}

QByteArray TExportaCsv::Conteudo(const TDocumentoRelatorio& documento)
{
    const TGradeRelatorio grade(documento);
    QString texto;
    for (int p = 0; p < documento.Paginas(); ++p) {
        for (const TLinhaGrade& l : grade.Linhas(documento, p)) {
            QStringList celulas(grade.Colunas());
            for (const auto& [coluna, item] : l.Celulas) {
                QString t = item->Texto;
                if (t.contains(u';') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r'))
                    t = u'"' % QString(t).replace(u"\""_s, u"\"\""_s) % u'"';
                celulas[coluna] = celulas.at(coluna).isEmpty() ? t : QString(celulas.at(coluna) % u' ' % t);
            }
            texto += celulas.join(u';') % u"\r\n"_s;
        }
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    return ParaWindows1252(texto);
}

void TExportaCsv::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    TArquivoRelatorio::Gravar(arquivo, Conteudo(documento));
}
