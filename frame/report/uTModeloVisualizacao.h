// What the preview shows: the pages of a report as they are laid out. The first page is
// laid out at once and the rest in short slices while the window is idle, so a large report
// shows its first page without waiting for the last. Collapsing or expanding a drill-down
// group lays the report out again with the new state, at once as far as the page the user
// is on. An error while laying out in the background stops the layout and is reported by
// a signal; the pages already laid out stay readable.
#pragma once

#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTRelatorio.h"

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <memory>

class TModeloVisualizacao : public QObject
{
    Q_OBJECT

public:
    // The report is borrowed and must outlive the model.
    explicit TModeloVisualizacao(const TRelatorio& relatorio, QObject* parent = nullptr);

    // Lays out the first page now (raising a bad report's error); the others follow in the
    // background.
    void Iniciar();
    // Lays out what is left now (before printing or exporting); `aCadaFatia`, when given, is
    // called with the pages done after each slice. Raises the error that stopped the
    // layout, if one did.
    void ConcluirTudo(const std::function<void(int paginas)>& aCadaFatia = {});

    bool Concluido() const;
    // The background layout stopped on an error (its message), or empty.
    const QString& Erro() const { return FErro; }
    // Pages ready to show.
    int Paginas() const;
    // How far the layout has gone, in thousandths.
    int Progresso() const { return FConstrutor ? FConstrutor->Progresso() : 0; }
    const TDocumentoRelatorio& Documento() const { return FConstrutor->Documento(); }
    const TRelatorio& Relatorio() const { return FRelatorio; }

    // Writes the report as the preview shows it (its drill-down state) a page at a time:
    // the pages held when the whole report is laid out; else the report laid out once more
    // beside the preview (TEscritaAoMontar), each page let go once written, while the
    // preview's own layout waits. An error of that layout stops the preview's too, as if
    // the preview had met it (ConcluirTudo); an error of the writer leaves it as it was.
    void Escrever(TEscritorPaginas& escritor);
    // The CSV and HTML exports, written so.
    void ExportarCsv(const QString& arquivo);
    void ExportarHtml(const QString& arquivo);

    // The drill-down group printing whose header lies at `mm` on page `pagina`, or -1.
    int GrupoEm(int pagina, const QPointF& mm) const;
    bool Expandido(int instancia) const { return FEstado.Expandido(instancia); }
    // Opens or closes a group and returns the page that now holds its header (-1 when it
    // prints on none). On an error the previous state and pages stay and the error is raised.
    int AlternarGrupo(int instancia);
    // Open or close every group, laying out at once as far as page `manterPagina` (or the
    // end); on an error the previous state and pages stay and the error is raised.
    void ExpandirTodos(int manterPagina = 0);
    void RecolherTodos(int manterPagina = 0);
    const TEstadoDrillDown& Estado() const { return FEstado; }

    // Milliseconds of layout per idle slice.
    static constexpr int FatiaMs = 40;

signals:
    // Pages were added or the report was laid out again.
    void Alterado();
    // The background layout stopped on an error.
    void Falhou(const QString& mensagem);

private:
    // Builds the report with `estado` and lays it out until `pronto` holds (or the end);
    // only then does it replace the current one.
    void Reconstruir(const TEstadoDrillDown& estado,
                     const std::function<bool(const TConstrutorRelatorio&)>& pronto);
    void ContinuarEmSegundoPlano();

    const TRelatorio& FRelatorio;
    TEstadoDrillDown FEstado;
    std::unique_ptr<TConstrutorRelatorio> FConstrutor;
    QString FErro;
    QTimer FTimer;
};
