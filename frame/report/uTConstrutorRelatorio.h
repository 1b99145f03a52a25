// Lays a report out: from a layout, its named row sources and variables to a paginated
// document. The order of band printings is worked out at the start (cheap: one pass over
// the rows, which also sums the groups); pages are then laid out on demand, so that a
// preview can show the first page while the rest is still being built.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEstadoDrillDown.h"
#include "frame/report/uTFonteDados.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QDateTime>
#include <QHash>
#include <limits>
#include <memory>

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
    // How far the layout has gone, in thousandths of the band printings.
    int Progresso() const;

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
    void MontarPassos(const TEstadoDrillDown& estado);
    void CalcularAgregados();
    QVariant Agregar(const TElementoCompilado& e, const TFonteDados& fonte, const QList<int>& linhas) const;
    void Reiniciar();
    void AbrirPagina();
    void FecharPagina();
    // Runs the band's hook and places the band at the current position; false when the
    // hook hid it.
    bool Preparar(const TPasso& passo, std::unique_ptr<TContextoLinha>& contexto);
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
