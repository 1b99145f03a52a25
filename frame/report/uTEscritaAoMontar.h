// Writes a report as it is laid out: each page goes to the writer as soon as the builder
// finishes it and is then let go, so that memory stays that of one page however many rows
// the report has. Each page is told to the report's progress, with the total foreseen from
// the rows laid out so far.
#pragma once

#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"

class TEscritaAoMontar
{
public:
    // `construtor` is started (Iniciar) and has laid nothing out yet.
    static void Escrever(TConstrutorRelatorio& construtor, TEscritorPaginas& escritor);
};
