// What the preview shows: the pages of a report as they are laid out. The first page is
// laid out at once and the rest in short slices while the window is idle, so a large report
// shows its first page without waiting for the last. Collapsing or expanding a drill-down
// group lays the report out again with the new state.
#pragma once

#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTRelatorio.h"

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <memory>

class TModeloVisualizacao : public QObject
{
    Q_OBJECT

public:
    // The report is borrowed and must outlive the model.
    explicit TModeloVisualizacao(const TRelatorio& relatorio, QObject* parent = nullptr);

    // Lays out the first page now; the others follow in the background.
    void Iniciar();
    // Lays out what is left now (before printing or exporting).
    void ConcluirTudo();

    bool Concluido() const;
    // Pages ready to show.
    int Paginas() const;
    const TDocumentoRelatorio& Documento() const { return FConstrutor->Documento(); }
    const TRelatorio& Relatorio() const { return FRelatorio; }

    // The drill-down group printing whose header lies at `mm` on page `pagina`, or -1.
    int GrupoEm(int pagina, const QPointF& mm) const;
    bool Expandido(int instancia) const { return FEstado.Expandido(instancia); }
    void AlternarGrupo(int instancia);
    void ExpandirTodos();
    void RecolherTodos();
    const TEstadoDrillDown& Estado() const { return FEstado; }

    // Milliseconds of layout per idle slice.
    static constexpr int FatiaMs = 40;

signals:
    // Pages were added or the report was laid out again.
    void Alterado();

private:
    void Reconstruir();
    void ContinuarEmSegundoPlano();

    const TRelatorio& FRelatorio;
    TEstadoDrillDown FEstado;
    std::unique_ptr<TConstrutorRelatorio> FConstrutor;
    QTimer FTimer;
};
