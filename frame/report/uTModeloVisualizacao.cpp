/*
 * Drives a report builder for the preview. A rebuild lays out a new builder far enough to show,
 * then swaps it in and leaves the rest to a single-shot timer that rearms itself after each slice.
 * A layout error is kept in FErro, which stops the timer being rearmed and makes later writes fail
 * at once, until a successful rebuild clears it. Code that may process events while laying out or
 * writing stops the timer first, so that the background slot does not run in the middle.
 */
#include "frame/report/uTModeloVisualizacao.h"

#include "frame/core/uException.h"
#include "frame/report/uTEscritaAoMontar.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/report/uTExportaHtml.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {
// Hands the pages over to a writer, noting whether a failure came from the writer.
class TRepasse : public TEscritorPaginas
{
public:
    explicit TRepasse(TEscritorPaginas& escritor) : FEscritor(escritor) {}
    bool Falhou() const { return FFalhou; }

    void Iniciar(const TDocumentoRelatorio& d) override
    {
        Repassar([&] { FEscritor.Iniciar(d); });
    }
    void Pagina(const TDocumentoRelatorio& d, int p) override
    {
        Repassar([&] { FEscritor.Pagina(d, p); });
    }
    void Concluir(const TDocumentoRelatorio& d) override
    {
        Repassar([&] { FEscritor.Concluir(d); });
    }

private:
    // Marks the failure and rethrows it unchanged, so that Escrever can tell a writer's error from
    // a layout's.
    template <typename F> void Repassar(F&& f)
    {
        try {
            f();
        } catch (...) {
            FFalhou = true;
            throw;
        }
    }

    TEscritorPaginas& FEscritor;
    bool FFalhou = false;
};
} // namespace

TModeloVisualizacao::TModeloVisualizacao(const TRelatorio& relatorio, QObject* parent)
    : QObject(parent), FRelatorio(relatorio), FEstado(relatorio.EstadoInicial())
{
    // With interval 0 it fires when the event loop next runs; being single-shot, it needs a new
    // start after each slice, which lets input and painting in between.
    FTimer.setSingleShot(true);
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TModeloVisualizacao::ContinuarEmSegundoPlano);
}

void TModeloVisualizacao::Iniciar()
{
    Reconstruir(FEstado, [](const TConstrutorRelatorio& c) { return c.PaginasProntas() >= 1; });
}

void TModeloVisualizacao::Reconstruir(const TEstadoDrillDown& estado,
                                      const std::function<bool(const TConstrutorRelatorio&)>& pronto)
{
    auto novo = FRelatorio.NovoConstrutor(estado);
    // The new builder stays local here: an exception leaves the current pages, state and timer
    // untouched. One page at a time, so `pronto` is asked as early as possible.
    while (!novo->Concluido() && !pronto(*novo))
        novo->Continuar(1);
    FTimer.stop();
    FConstrutor = std::move(novo);
    FEstado = estado;
    FErro.clear();
    if (!FConstrutor->Concluido())
        FTimer.start();
    emit Alterado();
}

void TModeloVisualizacao::ContinuarEmSegundoPlano()
{
    // A timer slot: nothing may escape into the event loop.
    try {
        // Continuar returns true once the report is finished; until then another slice is
        // scheduled.
        if (!FConstrutor->Continuar(std::numeric_limits<int>::max(), FatiaMs))
            FTimer.start();
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Exception*>(&e);
        FErro = erro ? erro->Message() : QString::fromUtf8(e.what());
    }
    emit Alterado();
    if (!FErro.isEmpty())
        emit Falhou(FErro);
}

void TModeloVisualizacao::ConcluirTudo(const std::function<void(int paginas)>& aCadaFatia)
{
    if (!FErro.isEmpty())
        throw Exception(FErro);
    if (!FConstrutor || FConstrutor->Concluido())
        return;
    // The callback may run the event loop, and the timer's slot would then advance the same
    // builder from inside this loop.
    FTimer.stop();
    try {
        // The builder is looked up again after each slice: the callback may process events.
        while (FConstrutor &&
               !FConstrutor->Continuar(std::numeric_limits<int>::max(), aCadaFatia ? FatiaMs : -1))
            if (aCadaFatia)
                aCadaFatia(FConstrutor->PaginasProntas());
    } catch (const Exception& e) {
        // Kept so that later calls raise the same error at once instead of resuming a broken
        // layout.
        FErro = e.Message();
        emit Alterado();
        throw;
    } catch (const std::exception& e) {
        FErro = QString::fromUtf8(e.what());
        emit Alterado();
        throw;
    }
    emit Alterado();
}

void TModeloVisualizacao::Escrever(TEscritorPaginas& escritor)
{
    if (!FErro.isEmpty())
        throw Exception(FErro);
    if (!FConstrutor)
        return;
    // All pages are held, so they are written from the document without a second layout.
    if (FConstrutor->Concluido()) {
        TEscritorPaginas::Escrever(FConstrutor->Documento(), escritor);
        return;
    }
    TRepasse repasse(escritor);
    // The writer may process events (a progress dialog): the background layout stays still.
    FTimer.stop();
    // Runs on return and on exception alike. After a layout error FErro is already set by then, so
    // the preview stays stopped; after a writer's error it resumes.
    const auto retomar = qScopeGuard([this] {
        if (FErro.isEmpty() && FConstrutor && !FConstrutor->Concluido())
            FTimer.start();
    });
    try {
        TEscritaAoMontar::Escrever(*FRelatorio.NovoConstrutor(FEstado), repasse);
    } catch (const std::exception& e) {
        // Only an error that did not pass through the writer belongs to the layout and is
        // recorded; both kinds are raised to the caller.
        if (!repasse.Falhou()) {
            const auto* erro = dynamic_cast<const Exception*>(&e);
            FErro = erro ? erro->Message() : QString::fromUtf8(e.what());
            emit Alterado();
        }
        throw;
    }
}

void TModeloVisualizacao::ExportarCsv(const QString& arquivo)
{
    // The layout's columns unless the whole report is at hand (TExportaCsv makes sure
    // either way that the columns are those of the texts written).
    const TGradeRelatorio previstas =
        Concluido() ? TGradeRelatorio(Documento()) : TGradeRelatorio(FRelatorio.Layout());
    TExportaCsv::Gravar([this](TEscritorPaginas& escritor) { Escrever(escritor); }, previstas, arquivo);
}

void TModeloVisualizacao::ExportarHtml(const QString& arquivo)
{
    TExportaHtml::Gravar([this](TEscritorPaginas& escritor) { Escrever(escritor); }, arquivo);
}

bool TModeloVisualizacao::Concluido() const
{
    return FConstrutor && FConstrutor->Concluido();
}

int TModeloVisualizacao::Paginas() const
{
    return FConstrutor ? FConstrutor->PaginasProntas() : 0;
}

int TModeloVisualizacao::GrupoEm(int pagina, const QPointF& mm) const
{
    if (pagina < 0 || pagina >= Paginas())
        return -1;
    // Only lines that carry a drill-down group count; the first one containing the point wins.
    for (const TLinhaDocumento& l : Documento().Pagina(pagina).Linhas)
        if (l.GrupoDrillDown >= 0 && l.Area.contains(mm))
            return l.GrupoDrillDown;
    return -1;
}

int TModeloVisualizacao::AlternarGrupo(int instancia)
{
    // Works on a copy, since FEstado may change only once the rebuild has succeeded.
    TEstadoDrillDown estado = FEstado;
    estado.Alternar(instancia);
    // Pages are searched once each as they are finished.
    int verificadas = 0;
    int achada = -1;
    // The predicate is asked again after each step, and the counter outlives the calls: with 3
    // pages searched and 4 ready, only page index 3 is looked at. If the header is never found,
    // the whole report gets laid out and -1 is returned.
    Reconstruir(estado, [&](const TConstrutorRelatorio& c) {
        for (; verificadas < c.PaginasProntas(); ++verificadas)
            for (const TLinhaDocumento& l : c.Documento().Pagina(verificadas).Linhas)
                if (l.GrupoDrillDown == instancia) {
                    achada = verificadas;
                    return true;
                }
        return false;
    });
    return achada;
}

void TModeloVisualizacao::ExpandirTodos(int manterPagina)
{
    TEstadoDrillDown estado = FEstado;
    estado.Todos(true);
    // Pages count from 0, so keeping page 4 needs 5 pages ready; a negative number is taken as the
    // first page.
    Reconstruir(estado, [manterPagina](const TConstrutorRelatorio& c) {
        return c.PaginasProntas() > std::max(0, manterPagina);
    });
}

void TModeloVisualizacao::RecolherTodos(int manterPagina)
{
    TEstadoDrillDown estado = FEstado;
    estado.Todos(false);
    // Collapsing can leave fewer pages than `manterPagina`; the layout then simply runs to its
    // end, and the caller must check Paginas() before going back to that page.
    Reconstruir(estado, [manterPagina](const TConstrutorRelatorio& c) {
        return c.PaginasProntas() > std::max(0, manterPagina);
    });
}
