/*
 * Holds the pages of a report under fixed numbers while letting finished ones go from the front,
 * so the layout can reuse their storage.
 */
#include "frame/report/uTDocumentoRelatorio.h"

TDocumentoRelatorio::TDocumentoRelatorio(QString titulo, QSizeF tamanhoPagina)
    : FTitulo(std::move(titulo)), FTamanho(tamanhoPagina)
{
}

TPaginaDocumento& TDocumentoRelatorio::NovaPagina()
{
    // A released page's lists keep their capacity: the next page fills them without
    // allocating again.
    FPaginas.append(std::move(FReserva));
    FReserva = TPaginaDocumento();
    return FPaginas.last();
}

void TDocumentoRelatorio::Liberar(int pagina)
{
    // With pages 3 to 7 held, Liberar(5) gives n = 2: pages 3 and 4 go and FLiberadas becomes 5. A
    // number already released gives 0, and one past the end releases all held pages.
    const int n = std::clamp(pagina - FLiberadas, 0, int(FPaginas.size()));
    if (n == 0)
        return;
    FReserva = std::move(FPaginas[n - 1]);
    FReserva.Itens.clear();
    FReserva.Linhas.clear();
    FPaginas.remove(0, n);
    FLiberadas += n;
}

const QImage& TDocumentoRelatorio::Imagem(const QString& chave) const
{
    // Static, so the reference returned for an unknown key stays valid.
    static const QImage vazia;
    auto it = FImagens.constFind(chave);
    return it == FImagens.constEnd() ? vazia : it.value();
}

QStringList TDocumentoRelatorio::Textos(int pagina) const
{
    QStringList textos;
    for (const TItemDocumento& i : Pagina(pagina).Itens)
        if (i.Tipo == TTipoElemento::Texto)
            textos << i.Texto;
    return textos;
}
