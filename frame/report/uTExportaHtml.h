// Writes a built report as one HTML page of fixed width, each report page a box with its
// texts placed as printed; pictures go to PNG files in the folder "<name>_arquivos" beside it.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

class TExportaHtml
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
};
