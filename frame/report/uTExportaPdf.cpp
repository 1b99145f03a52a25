/*
 * Paints report pages into a PDF through one QPainter that stays open on a QPdfWriter from Iniciar
 * to Concluir. Gravar and EmMemoria differ in the device they supply; both go through Escrever,
 * which lets TEscritorPaginas drive the writer.
 */
#include "frame/report/uTExportaPdf.h"

#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTPintorRelatorio.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {
// Dots per inch, given both to the PDF writer and to the painting code, which must agree for sizes
// to come out right.
constexpr int Resolucao = 300;
}

TEscritorPdf::TEscritorPdf(QIODevice& destino) : FDestino(destino) {}

// Defined here, where QPainter and QPdfWriter are complete types, as unique_ptr needs to delete
// them.
TEscritorPdf::~TEscritorPdf() = default;

void TEscritorPdf::Iniciar(const TDocumentoRelatorio& documento)
{
    FPdf = std::make_unique<QPdfWriter>(&FDestino);
    FPdf->setResolution(Resolucao);
    FPdf->setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    FPdf->setTitle(documento.Titulo());
    FPdf->setCreator(u"Zafo WMS - Gestor"_s);
    FPdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                    documento.Paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    FPainter = std::make_unique<QPainter>(FPdf.get());
    FPrimeira = true;
}

void TEscritorPdf::Pagina(const TDocumentoRelatorio& documento, int pagina)
{
    // The PDF starts with its first page already open, so a new one is asked for from the second
    // on.
    if (!FPrimeira)
        FPdf->newPage();
    FPrimeira = false;
    TPintorRelatorio::Pintar(*FPainter, documento, pagina, Resolucao);
}

void TEscritorPdf::Concluir(const TDocumentoRelatorio&)
{
    // The painter must end before its PDF writer goes, and both before the caller uses the
    // device's contents.
    FPainter->end();
    FPainter.reset();
    FPdf.reset();
}

void TExportaPdf::Escrever(const TDocumentoRelatorio& documento, QIODevice& destino)
{
    TEscritorPdf escritor(destino);
    TEscritorPaginas::Escrever(documento, escritor);
}

void TExportaPdf::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    TArquivoRelatorio::Gravar(arquivo, [&](QIODevice& d) { Escrever(documento, d); });
}

QByteArray TExportaPdf::EmMemoria(const TDocumentoRelatorio& documento)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Escrever(documento, buffer);
    return bytes;
}
