/*
 * Hands a whole document to a writer in page order; one with no pages still gets Iniciar and
 * Concluir.
 */
#include "frame/report/uTEscritorPaginas.h"

#include "frame/report/uTProgressoRelatorio.h"

void TEscritorPaginas::Escrever(const TDocumentoRelatorio& documento, TEscritorPaginas& escritor)
{
    escritor.Iniciar(documento);
    for (int p = 0; p < documento.Paginas(); ++p) {
        escritor.Pagina(documento, p);
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    escritor.Concluir(documento);
}
