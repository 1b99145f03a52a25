/*
 * Finds and adds the parts of a layout; the finders return pointers into the layout's own storage,
 * good only while its lists stay unchanged, or null when no name matches.
 */
#include "frame/report/uTLayoutRelatorio.h"

TElemento* TBanda::Elemento(const QString& nome)
{
    for (TElemento& e : Elementos)
        if (e.Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

// The reference points into Elementos: finish setting the element before appending another, which
// may move the list's storage.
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

// In millimetres: with the default margins of 10, portrait gives 210 - 10 - 10 = 190 and landscape
// 277.
double TLayoutRelatorio::LarguraUtil() const
{
    return TamanhoPagina().width() - Margens.left() - Margens.right();
}

namespace {
// Every band of a layout, const or not.
template <typename Layout> auto todasAsBandas(Layout& l)
{
    using Banda = std::remove_reference_t<decltype((l.Dados))>;
    // Fixed bands come first, then groups, then details; Banda returns the first match, so this
    // order decides between equal names.
    QList<Banda*> bandas{&l.CabecalhoPagina, &l.CabecalhoColunas, &l.Dados, &l.Resumo, &l.RodapePagina};
    for (auto& g : l.Grupos)
        bandas << &g.Cabecalho << &g.Rodape;
    for (auto& d : l.Detalhes)
        bandas << &d.Cabecalho << &d.Dados << &d.Rodape;
    return bandas;
}
} // namespace

QList<TBanda*> TLayoutRelatorio::Bandas()
{
    return todasAsBandas(*this);
}

QList<const TBanda*> TLayoutRelatorio::Bandas() const
{
    return todasAsBandas(*this);
}

TBanda* TLayoutRelatorio::Banda(const QString& nome)
{
    for (TBanda* b : Bandas())
        if (b->Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}
