/*
 * Answers message boxes in place of a user: each message is recorded, then answered from the queue
 * in order or, once that is empty, by RespostaPadrao.
 */
#include "support/uRespostas.h"

TBotao RespostaPadrao(const TMensagem& m)
{
    if (m.Padrao != mbNenhum)
        return m.Padrao;
    if (m.Botoes & mbOK)
        return mbOK;
    return mbYes;
}

TRespostas::TRespostas()
{
    TDialogo::DefinirRespondedor([this](const TMensagem& m) {
        FMensagens.append(m);
        if (!FFila.isEmpty())
            return FFila.takeFirst();
        return RespostaPadrao(m);
    });
}

TRespostas::~TRespostas()
{
    // The lambda set by the constructor holds this, so it must be replaced before the object goes.
    TDialogo::DefinirRespondedor([](const TMensagem& m) { return RespostaPadrao(m); });
}

void TRespostas::Responder(std::initializer_list<TBotao> respostas)
{
    for (TBotao b : respostas)
        FFila.append(b);
}
