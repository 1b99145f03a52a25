/*
 * Keeps each thread's listeners as a stack linked through the objects themselves, so they must be
 * destroyed on their own thread, in reverse order of creation.
 */
#include "frame/report/uTProgressoRelatorio.h"

#include "frame/core/uPulso.h"

namespace {
thread_local TProgressoRelatorio* gAtual = nullptr;
}

TProgressoRelatorio::TProgressoRelatorio(TAvanco avanco) : FAvanco(std::move(avanco)), FAnterior(gAtual)
{
    gAtual = this;
}

TProgressoRelatorio::~TProgressoRelatorio()
{
    gAtual = FAnterior;
}

void TProgressoRelatorio::Avancar(int feitas, int total)
{
    for (TProgressoRelatorio* p = gAtual; p; p = p->FAnterior)
        if (p->FAvanco)
            p->FAvanco(feitas, total);
    TPulso::Bater();
}
