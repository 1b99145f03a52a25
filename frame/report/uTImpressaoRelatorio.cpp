/*
 * Prints a page range of a built document on A4 in the document's orientation, painting each page
 * through TPintorRelatorio and reporting progress after it. The page setup comes before the
 * painter begins, so that it holds from the first page.
 */
#include "frame/report/uTImpressaoRelatorio.h"

#include "frame/core/uException.h"
#include "frame/report/uTPintorRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"

#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

void TImpressaoRelatorio::Imprimir(const TDocumentoRelatorio& documento, QPrinter& impressora)
{
    impressora.setFullPage(true);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageOrientation(documento.Paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (impressora.docName().isEmpty())
        impressora.setDocName(documento.Titulo());
    // The printer counts pages from 1, with 0 for no limit: 2 to 3 becomes indexes 1 to 2.
    int de = impressora.fromPage() > 0 ? impressora.fromPage() - 1 : 0;
    int ate = impressora.toPage() > 0 ? impressora.toPage() - 1 : documento.Paginas() - 1;
    ate = std::min(ate, documento.Paginas() - 1);
    QPainter painter;
    if (!painter.begin(&impressora))
        throw Exception(
            QString(u"Não foi possível iniciar a impressão de \""_s % documento.Titulo() % u"\"."_s));
    for (int p = de; p <= ate; ++p) {
        // Beginning the painter already opens the first page.
        if (p > de)
            impressora.newPage();
        TPintorRelatorio::Pintar(painter, documento, p, impressora.resolution());
        TProgressoRelatorio::Avancar(p - de + 1, ate - de + 1);
    }
    painter.end();
}
