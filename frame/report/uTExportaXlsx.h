// Writes a built report as a spreadsheet (.xlsx): one sheet, one row per band line, the
// columns of the report's grid, numbers kept as numbers, bold and colours as printed, a
// page break where each report page begins, and the report's pictures.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

class TExportaXlsx
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
};
