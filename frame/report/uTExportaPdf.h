// Writes a built report as a PDF file (A4, the document's orientation).
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"

#include <QByteArray>
#include <memory>

class QIODevice;
class QPainter;
class QPdfWriter;

class TExportaPdf
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
    static QByteArray EmMemoria(const TDocumentoRelatorio& documento);
    static void Escrever(const TDocumentoRelatorio& documento, QIODevice& destino);
};

// The PDF writer, page by page: each page goes to the device as soon as it is painted.
class TEscritorPdf : public TEscritorPaginas
{
public:
    explicit TEscritorPdf(QIODevice& destino);
    ~TEscritorPdf() override;

    void Iniciar(const TDocumentoRelatorio& documento) override;
    void Pagina(const TDocumentoRelatorio& documento, int pagina) override;
    void Concluir(const TDocumentoRelatorio& documento) override;

private:
    QIODevice& FDestino;
    std::unique_ptr<QPdfWriter> FPdf;
    std::unique_ptr<QPainter> FPainter;
    bool FPrimeira = true;
};
