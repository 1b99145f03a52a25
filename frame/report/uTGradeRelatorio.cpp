#include "frame/report/uTGradeRelatorio.h"

#include "frame/report/uTProgressoRelatorio.h"

#include <QMap>
#include <algorithm>

namespace {
// Positions closer than this fall into the same column or row (mm).
double Arredondar(double mm)
{
    return std::round(mm * 2) / 2;
}
} // namespace

TGradeRelatorio::TGradeRelatorio(const TDocumentoRelatorio& documento)
{
    struct TBruta
    {
        TTipoBanda Tipo;
        bool NovaPagina;
        QMap<double, QList<const TItemDocumento*>> PorAltura;
    };
    QList<TBruta> brutas;
    QMap<double, double> larguras; // left edge -> widest item starting there
    for (int p = 0; p < documento.Paginas(); ++p) {
        const TPaginaDocumento& pagina = documento.Pagina(p);
        bool primeira = true;
        for (const TLinhaDocumento& l : pagina.Linhas) {
            if (l.Tipo == TTipoBanda::RodapePagina)
                continue;
            if (p > 0 && (l.Tipo == TTipoBanda::CabecalhoPagina || l.Tipo == TTipoBanda::CabecalhoColunas))
                continue;
            TBruta b{l.Tipo, p > 0 && primeira, {}};
            for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i) {
                const TItemDocumento& item = pagina.Itens.at(i);
                if (item.Tipo != TTipoElemento::Texto)
                    continue;
                b.PorAltura[Arredondar(item.Area.top())].append(&item);
                const double x = Arredondar(item.Area.left());
                larguras[x] = std::max(larguras.value(x), item.Area.width());
            }
            if (b.PorAltura.isEmpty())
                continue;
            primeira = false;
            brutas.append(b);
        }
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    FPosicoes = larguras.keys();
    for (int i = 0; i < FPosicoes.size(); ++i)
        FLarguras << (i + 1 < FPosicoes.size() ? FPosicoes.at(i + 1) - FPosicoes.at(i)
                                               : larguras.value(FPosicoes.at(i)));
    for (const TBruta& b : brutas) {
        bool primeira = true;
        for (const auto& itens : b.PorAltura) {
            TLinhaGrade l;
            l.Tipo = b.Tipo;
            l.NovaPagina = b.NovaPagina && primeira;
            primeira = false;
            for (const TItemDocumento* item : itens) {
                const int coluna = int(
                    std::lower_bound(FPosicoes.cbegin(), FPosicoes.cend(), Arredondar(item->Area.left())) -
                    FPosicoes.cbegin());
                l.Celulas.append({coluna, item});
            }
            std::sort(l.Celulas.begin(), l.Celulas.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            FLinhas.append(l);
        }
    }
}
