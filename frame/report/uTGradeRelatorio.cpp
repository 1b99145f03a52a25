/*
 * Turns positioned texts into a table in two stages. The constructors gather the rounded left
 * edges of the texts, with the widest text at each, and DefinirColunas fixes the columns from
 * them. Linhas then reads one page, groups each band's texts by rounded top and places them by
 * left edge. Both stages share Entra and Borda, so the same bands and the same rounding apply to
 * columns and rows.
 */
#include "frame/report/uTGradeRelatorio.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {
// Positions closer than this fall into the same column or row (mm).
double Arredondar(double mm)
{
    // To the nearest half millimetre: 10.2 gives 10.0 and 10.3 gives 10.5. Multiples of one half
    // are exact in a double, so the results can serve as map keys and be compared with ==.
    return std::round(mm * 2) / 2;
}

void Medir(QMap<double, double>& larguras, const QRectF& area)
{
    const double x = TGradeRelatorio::Borda(area);
    larguras[x] = std::max(larguras.value(x), area.width());
}
} // namespace

double TGradeRelatorio::Borda(const QRectF& area)
{
    return Arredondar(area.left());
}

bool TGradeRelatorio::Entra(TTipoBanda tipo, int pagina)
{
    // Pages count from zero, so page 0 is the one that keeps its header and column titles.
    return tipo != TTipoBanda::RodapePagina &&
           (pagina == 0 || (tipo != TTipoBanda::CabecalhoPagina && tipo != TTipoBanda::CabecalhoColunas));
}

TGradeRelatorio::TGradeRelatorio(const TDocumentoRelatorio& documento)
{
    QMap<double, double> larguras; // left edge -> widest item starting there
    for (int p = 0; p < documento.Paginas(); ++p) {
        const TPaginaDocumento& pagina = documento.Pagina(p);
        for (const TLinhaDocumento& l : pagina.Linhas)
            if (Entra(l.Tipo, p))
                for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i)
                    if (pagina.Itens.at(i).Tipo == TTipoElemento::Texto)
                        Medir(larguras, pagina.Itens.at(i).Area);
    }
    DefinirColunas(larguras);
}

TGradeRelatorio::TGradeRelatorio(const TLayoutRelatorio& layout)
{
    QMap<double, double> larguras;
    for (const TBanda* b : layout.Bandas())
        if (b->Usada() && Entra(b->Tipo, 0))
            for (const TElemento& e : b->Elementos)
                if (e.Visivel && e.Tipo == TTipoElemento::Texto)
                    Medir(larguras, e.Area.translated(layout.Margens.left(), 0));
    // The left margin is added before rounding, since rounding the parts apart could pick another
    // edge: 0.2 + 0.2 gives 0.5, not 0.
    DefinirColunas(larguras);
}

TGradeRelatorio::TGradeRelatorio(const QMap<double, double>& larguras)
{
    DefinirColunas(larguras);
}

void TGradeRelatorio::DefinirColunas(const QMap<double, double>& larguras)
{
    FPosicoes = larguras.keys();
    // A column reaches to the next edge, even if its text is wider; the last has no next edge and
    // takes its widest text. Edges 10 and 40 with widths 50 and 25 give columns of 30 and 25.
    for (int i = 0; i < FPosicoes.size(); ++i)
        FLarguras << (i + 1 < FPosicoes.size() ? FPosicoes.at(i + 1) - FPosicoes.at(i)
                                               : larguras.value(FPosicoes.at(i)));
}

// The cells point into the page's items, so the rows must not outlive them.
QList<TLinhaGrade> TGradeRelatorio::Linhas(const TDocumentoRelatorio& documento, int p) const
{
    QList<TLinhaGrade> linhas;
    const TPaginaDocumento& pagina = documento.Pagina(p);
    bool primeira = p > 0;
    // The texts of a band printing by their rounded top, in the document's order where tops
    // are equal (a band holds a handful: sorted by insertion, which keeps that order).
    QVarLengthArray<QPair<double, const TItemDocumento*>, 32> textos;
    for (const TLinhaDocumento& l : pagina.Linhas) {
        if (!Entra(l.Tipo, p))
            continue;
        textos.clear();
        for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i) {
            const TItemDocumento& item = pagina.Itens.at(i);
            if (item.Tipo != TTipoElemento::Texto)
                continue;
            const double topo = Arredondar(item.Area.top());
            qsizetype j = textos.size();
            textos.append({topo, &item});
            for (; j > 0 && textos[j - 1].first > topo; --j)
                std::swap(textos[j - 1], textos[j]);
        }
        for (qsizetype i = 0; i < textos.size();) {
            TLinhaGrade& linha = linhas.emplace_back();
            linha.Tipo = l.Tipo;
            // The mark waits for the first row really produced, so skipped bands and bands without
            // texts do not use it up.
            linha.NovaPagina = primeira;
            primeira = false;
            const double topo = textos[i].first;
            for (; i < textos.size() && textos[i].first == topo; ++i) {
                const TItemDocumento* item = textos[i].second;
                // A text at an edge the columns lack goes to the next column (or the last).
                const auto it = std::lower_bound(FPosicoes.cbegin(), FPosicoes.cend(), Borda(item->Area));
                // With edges 10 and 40, a text at 25 goes to column 1, and one at 60 is held back
                // to column 1 too. With no columns this is -1 and the text is dropped.
                const int coluna = std::min(int(it - FPosicoes.cbegin()), Colunas() - 1);
                if (coluna >= 0)
                    linha.Celulas.append({coluna, item});
            }
            std::sort(linha.Celulas.begin(), linha.Celulas.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
    }
    return linhas;
}
