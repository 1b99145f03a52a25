// Prints a built report on a printer already chosen (pages in the printer's range).
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

class QPrinter;

class TImpressaoRelatorio
{
public:
    static void Imprimir(const TDocumentoRelatorio& documento, QPrinter& impressora);
};
