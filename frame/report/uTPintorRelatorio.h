// Paints a page of a built document on any paint device (preview image, printer, PDF),
// converting millimetres to the device's dots.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

#include <QImage>

class QPainter;

class TPintorRelatorio
{
public:
    // Paints page `pagina` with its top-left corner at the painter's origin; `dpi` is the
    // device's resolution (dots per inch).
    static void Pintar(QPainter& painter, const TDocumentoRelatorio& documento, int pagina, double dpi);
    // The page as a picture on white.
    static QImage Renderizar(const TDocumentoRelatorio& documento, int pagina, double dpi);
    // Millimetres to dots.
    static QRectF EmPontos(const QRectF& mm, double dpi);
};
