/*
 * Drives a writer from the builder's Transmitir callback: Iniciar comes before it, Concluir after
 * it, and each page is written before its progress is told.
 */
#include "frame/report/uTEscritaAoMontar.h"

#include "frame/report/uTProgressoRelatorio.h"

#include <algorithm>

void TEscritaAoMontar::Escrever(TConstrutorRelatorio& construtor, TEscritorPaginas& escritor)
{
    escritor.Iniciar(construtor.Documento());
    construtor.Transmitir([&](const TDocumentoRelatorio& documento, int pagina) {
        escritor.Pagina(documento, pagina);
        const int feitas = pagina + 1;
        const int progresso = construtor.Progresso();
        // Progress counts in thousandths: 3 pages at 250 foresee 12. Until the builder ends, the
        // total stays at least one page ahead.
        const int previstas = construtor.Concluido() ? construtor.PaginasProntas()
                              : progresso > 0
                                  ? int(std::max<qint64>(feitas + 1, qint64(feitas) * 1000 / progresso))
                                  : feitas + 1;
        TProgressoRelatorio::Avancar(feitas, previstas);
    });
    escritor.Concluir(construtor.Documento());
}
