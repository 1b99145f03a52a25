// Writes each page of a built report as a picture (PNG or JPEG, by the file's extension):
// "name.png" for a one-page report, "name_1.png", "name_2.png"... otherwise.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

class TExportaImagem
{
public:
    // Returns the files written.
    static QStringList Gravar(const TDocumentoRelatorio& documento, const QString& arquivo, double dpi = 150);
};
