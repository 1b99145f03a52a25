#include "frame/core/uPulso.h"

namespace {
thread_local TPulso* gAtual = nullptr;
}

TPulso::TPulso(TOuvinte ouvinte) : FOuvinte(std::move(ouvinte)), FAnterior(gAtual)
{
    gAtual = this;
}

TPulso::~TPulso()
{
    gAtual = FAnterior;
}

void TPulso::Bater()
{
    TPulso* atual = gAtual;
    // The listener may itself run statements (showing a window that reads): those beats
    // are not heard again while it answers.
    if (!atual || !atual->FOuvinte || atual->FOuvindo)
        return;
    atual->FOuvindo = true;
    try {
        atual->FOuvinte();
    } catch (...) {
        atual->FOuvindo = false;
        throw;
    }
    atual->FOuvindo = false;
}
