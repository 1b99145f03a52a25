#include "frame/report/uTDocumentoRelatorio.h"

TDocumentoRelatorio::TDocumentoRelatorio(QString titulo, QSizeF tamanhoPagina)
    : FTitulo(std::move(titulo)), FTamanho(tamanhoPagina)
{
}

TPaginaDocumento& TDocumentoRelatorio::NovaPagina()
{
    FPaginas.append(TPaginaDocumento());
    return FPaginas.last();
}

const QImage& TDocumentoRelatorio::Imagem(const QString& chave) const
{
    static const QImage vazia;
    auto it = FImagens.constFind(chave);
    return it == FImagens.constEnd() ? vazia : it.value();
}

QStringList TDocumentoRelatorio::Textos(int pagina) const
{
    QStringList textos;
    for (const TItemDocumento& i : FPaginas.at(pagina).Itens)
        if (i.Tipo == TTipoElemento::Texto)
            textos << i.Texto;
    return textos;
}
