#include "frame/report/uTModeloVisualizacao.h"

TModeloVisualizacao::TModeloVisualizacao(const TRelatorio& relatorio, QObject* parent)
    : QObject(parent), FRelatorio(relatorio), FEstado(relatorio.EstadoInicial())
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TModeloVisualizacao::ContinuarEmSegundoPlano);
}

void TModeloVisualizacao::Iniciar()
{
    Reconstruir();
}

void TModeloVisualizacao::Reconstruir()
{
    FTimer.stop();
    FConstrutor = FRelatorio.NovoConstrutor(FEstado);
    if (!FConstrutor->Continuar(1))
        FTimer.start();
    emit Alterado();
}

void TModeloVisualizacao::ContinuarEmSegundoPlano()
{
    if (!FConstrutor->Continuar(std::numeric_limits<int>::max(), FatiaMs))
        FTimer.start();
    emit Alterado();
}

void TModeloVisualizacao::ConcluirTudo()
{
    if (!FConstrutor || FConstrutor->Concluido())
        return;
    FTimer.stop();
    FConstrutor->Continuar();
    emit Alterado();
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
    for (const TLinhaDocumento& l : Documento().Pagina(pagina).Linhas)
        if (l.GrupoDrillDown >= 0 && l.Area.contains(mm))
            return l.GrupoDrillDown;
    return -1;
}

void TModeloVisualizacao::AlternarGrupo(int instancia)
{
    FEstado.Alternar(instancia);
    Reconstruir();
}

void TModeloVisualizacao::ExpandirTodos()
{
    FEstado.Todos(true);
    Reconstruir();
}

void TModeloVisualizacao::RecolherTodos()
{
    FEstado.Todos(false);
    Reconstruir();
}
