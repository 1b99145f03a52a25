// Writes a built report as a spreadsheet (.xlsx): one sheet, one row per band line, the
// columns of the report's grid, numbers kept as numbers, bold and colours as printed, a
// page break where each report page begins, and the report's pictures.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"
#include "frame/report/uTGradeRelatorio.h"

#include <memory>

class TExportaXlsx
{
public:
    // `memoriaConstante`: see TEscritorXlsx (texts in their cells, no shared table).
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo,
                       bool memoriaConstante = false);
};

// The spreadsheet writer, page by page. In constant memory each row goes to disk as it is
// written (texts then stay in their cells instead of the shared table), so a report of any
// length is written in the same memory.
class TEscritorXlsx : public TEscritorPaginas
{
public:
    TEscritorXlsx(QString arquivo, TGradeRelatorio grade, bool memoriaConstante);
    ~TEscritorXlsx() override;

    void Iniciar(const TDocumentoRelatorio& documento) override;
    void Pagina(const TDocumentoRelatorio& documento, int pagina) override;
    void Concluir(const TDocumentoRelatorio& documento) override;

private:
    struct TDados;
    std::unique_ptr<TDados> D;
};
