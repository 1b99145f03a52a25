#include "frame/report/uTLayoutRelatorio.h"

TElemento* TBanda::Elemento(const QString& nome)
{
    for (TElemento& e : Elementos)
        if (e.Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

TElemento& TBanda::Texto(const QString& nome, const QRectF& area, const QString& texto,
                         const QString& formato)
{
    TElemento e;
    e.Nome = nome;
    e.Area = area;
    e.Texto = texto;
    e.Formato = formato;
    Elementos.append(e);
    return Elementos.last();
}

QSizeF TLayoutRelatorio::TamanhoPagina() const
{
    return Paisagem ? QSizeF(297, 210) : QSizeF(210, 297);
}

double TLayoutRelatorio::LarguraUtil() const
{
    return TamanhoPagina().width() - Margens.left() - Margens.right();
}

QList<TBanda*> TLayoutRelatorio::Bandas()
{
    QList<TBanda*> bandas{&CabecalhoPagina, &CabecalhoColunas, &Dados, &Resumo, &RodapePagina};
    for (TGrupo& g : Grupos)
        bandas << &g.Cabecalho << &g.Rodape;
    for (TDetalhe& d : Detalhes)
        bandas << &d.Cabecalho << &d.Dados << &d.Rodape;
    return bandas;
}

TBanda* TLayoutRelatorio::Banda(const QString& nome)
{
    for (TBanda* b : Bandas())
        if (b->Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}
