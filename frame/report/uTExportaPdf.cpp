#include "frame/report/uTExportaPdf.h"

#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTPintorRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

void TExportaPdf::Escrever(const TDocumentoRelatorio& documento, QIODevice& destino)
{
    constexpr int resolucao = 300;
    QPdfWriter pdf(&destino);
    pdf.setResolution(resolucao);
    pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    pdf.setTitle(documento.Titulo());
    pdf.setCreator(u"Zafo WMS - Gestor"_s);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  documento.Paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter(&pdf);
    for (int p = 0; p < documento.Paginas(); ++p) {
        if (p > 0)
            pdf.newPage();
        TPintorRelatorio::Pintar(painter, documento, p, resolucao);
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    painter.end();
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
