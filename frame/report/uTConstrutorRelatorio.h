// Lays a report out: from a layout, its named row sources and variables to a paginated
// document. The groups and their sums are worked out at the start (one pass over the rows);
// pages are then laid out on demand, the band printings of each row worked out as it is
// reached, so that a preview can show the first page while the rest is still being built,
// and a writer can take each page as it is finished and let it go (holding one page, however
// long the report).
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEstadoDrillDown.h"
#include "frame/report/uTFonteDados.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QDateTime>
#include <QHash>
#include <limits>
#include <functional>
#include <memory>
#include <optional>

class TConstrutorRelatorio
{
public:
    // Sources are keyed by name (the layout's main source and each detail's); borrowed.
    TConstrutorRelatorio(TLayoutRelatorio layout, QHash<QString, const TFonteDados*> fontes,
                         QHash<QString, QVariant> variaveis, TEstadoDrillDown estado);
    ~TConstrutorRelatorio();
    TConstrutorRelatorio(const TConstrutorRelatorio&) = delete;
    TConstrutorRelatorio& operator=(const TConstrutorRelatorio&) = delete;

    // Checks the layout against the sources (raises naming a missing field or source) and
    // prepares the band order, groups and sums.
    void Iniciar();
    // Lays out until `paginas` more pages are finished or `milissegundos` have passed
    // (-1: no limit); true once the whole report is laid out.
    bool Continuar(int paginas = std::numeric_limits<int>::max(), int milissegundos = -1);
    bool Concluido() const { return FConcluido; }
    // Pages whose every band is placed.
    int PaginasProntas() const;
    // How far the layout has gone, in thousandths of the main source's rows.
    int Progresso() const;
    // Lays out the rest, handing over every finished page not yet released (in order) and
    // releasing it once handed over.
    void Transmitir(const std::function<void(const TDocumentoRelatorio&, int pagina)>& pagina);

    const TDocumentoRelatorio& Documento() const { return *FDocumento; }
    std::unique_ptr<TDocumentoRelatorio> Entregar();
    const TEstadoDrillDown& Estado() const { return FEstado; }

    // Convenience: the whole document at once.
    static std::unique_ptr<TDocumentoRelatorio> Construir(const TLayoutRelatorio& layout,
                                                          const QHash<QString, const TFonteDados*>& fontes,
                                                          const QHash<QString, QVariant>& variaveis,
                                                          const TEstadoDrillDown& estado);

private:
    struct TToken;
    struct TElementoCompilado;
    struct TInstancia;
    struct TPasso;
    struct TDados;

    void Compilar(const TBanda& banda, int detalhe);
    // The group printings, in report order, with their rows.
    void MontarGrupos();
    // The band printings of the next row of the main source (after the last row: the
    // closing footers and the summary); false when none are left.
    bool ProximosPassos();
    void CalcularAgregados();
    // Over `linhas`, or without it over the rows `de` to `ate`.
    QVariant Agregar(const TElementoCompilado& e, const TFonteDados& fonte, const QList<int>* linhas, int de,
                     int ate) const;
    void Reiniciar(const TEstadoDrillDown& estado);
    void AbrirPagina();
    void FecharPagina();
    // Runs the band's hook and places the band at the current position; false when the
    // hook hid it.
    bool Preparar(const TPasso& passo, std::optional<TContextoLinha>& contexto);
    void Colocar(const TPasso& passo, const TContextoLinha* contexto);
    QVariant Resolver(const TToken& token, const TPasso& passo) const;
    QVariant ValorNomeado(const QString& nome, int instancia) const;
    QVariant CampoDoPasso(const QString& nome, const TPasso& passo) const;
    const QList<int>& LinhasDoDetalhe(int detalhe, int mestre) const;

    std::unique_ptr<TDados> D;
    TLayoutRelatorio FLayout;
    TEstadoDrillDown FEstado;
    std::unique_ptr<TDocumentoRelatorio> FDocumento;
    bool FConcluido = false;
};
