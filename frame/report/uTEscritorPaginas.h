// A writer of a report's pages (PDF, spreadsheet...) that takes them one at a time: from a
// whole document, or from the builder as each page is finished, so that a report of any
// length is written holding a single page.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

class TEscritorPaginas
{
public:
    virtual ~TEscritorPaginas() = default;

    // Before the first page: the document gives its title and page size.
    virtual void Iniciar(const TDocumentoRelatorio& documento) = 0;
    virtual void Pagina(const TDocumentoRelatorio& documento, int pagina) = 0;
    // After the last page (the document then holds none of them when it was written as laid out).
    virtual void Concluir(const TDocumentoRelatorio& documento) = 0;

    // Every page of a built document, each one told to the report's progress.
    static void Escrever(const TDocumentoRelatorio& documento, TEscritorPaginas& escritor);
};
