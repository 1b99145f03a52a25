// Writes a report as one HTML page of fixed width, each report page a box with its
// texts placed as printed; pictures go to PNG files in the folder "<name>_arquivos" beside it.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"

#include <QByteArray>
#include <functional>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

class QIODevice;

class TExportaHtml
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
    // A report written as it is laid out: `paginas` hands its pages to the writer it is given.
    static void Gravar(const std::function<void(TEscritorPaginas&)>& paginas, const QString& arquivo);
};

// The HTML writer, page by page: each page goes to the device as soon as it is written, a
// picture to its file the first time a page shows it.
class TEscritorHtml : public TEscritorPaginas
{
public:
    // `arquivo` is the page's file, beside which the pictures' folder goes.
    TEscritorHtml(QIODevice& destino, const QString& arquivo);

    void Iniciar(const TDocumentoRelatorio& documento) override;
    void Pagina(const TDocumentoRelatorio& documento, int pagina) override;
    void Concluir(const TDocumentoRelatorio& documento) override;

private:
    void Mm(double valor);
    void Cor(const QColor& cor);
    // A text with its markup characters escaped, in UTF-8.
    void Texto(const QString& texto);
    void Descarregar();

    QIODevice& FDestino;
    QFileInfo FInfo;
    QString FPastaImagens;
    QHash<QString, QString> FImagens; // document key -> relative file
    QByteArray FBloco;
    QStringEncoder FUtf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};
