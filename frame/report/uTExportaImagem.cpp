/*
 * Renders the pages of a built document one by one and saves each to its own file through
 * TArquivoRelatorio. The extension is checked before anything is written, and the names returned
 * are those of files already saved. A document with no pages gives an empty list.
 */
#include "frame/report/uTExportaImagem.h"

#include "frame/core/uException.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTPintorRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"

#include <QFileInfo>
#include <QIODevice>

using namespace Qt::StringLiterals;

QStringList TExportaImagem::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo, double dpi)
{
    const QFileInfo info(arquivo);
    // The lower-case copy serves the checks; file names keep the extension as typed, so
    // "Foto.JPEG" is accepted as JPG and its second page becomes "Foto_2.JPEG".
    QString sufixo = info.suffix().toLower();
    if (sufixo == u"jpeg"_s)
        sufixo = u"jpg"_s;
    if (sufixo != u"png"_s && sufixo != u"jpg"_s)
        throw Exception(QString(u"Formato de imagem não suportado: "_s % info.suffix()));
    const QByteArray formato = sufixo == u"png"_s ? QByteArrayLiteral("PNG") : QByteArrayLiteral("JPG");
    QStringList arquivos;
    for (int p = 0; p < documento.Paginas(); ++p) {
        const QString nome = documento.Paginas() == 1
                                 ? arquivo
                                 : QString(info.path() % u'/' % info.completeBaseName() % u'_' %
                                           QString::number(p + 1) % u'.' % info.suffix());
        const QImage img = TPintorRelatorio::Renderizar(documento, p, dpi);
        TArquivoRelatorio::Gravar(nome, [&](QIODevice& d) {
            if (!img.save(&d, formato.constData(), 95))
                throw Exception(QString(u"Não foi possível gravar o arquivo \""_s % nome % u"\"."_s));
        });
        arquivos << nome;
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    return arquivos;
}
