// Answers message boxes for tests and keeps what they said.
#pragma once

#include "frame/core/uDialogo.h"

#include <QList>

class TRespostas
{
public:
    // Installs itself as the dialog answerer; restores the previous one when destroyed.
    TRespostas();
    ~TRespostas();
    TRespostas(const TRespostas&) = delete;
    TRespostas& operator=(const TRespostas&) = delete;

    // The next boxes get these answers in order; afterwards the default button (or OK/Yes).
    void Responder(std::initializer_list<TBotao> respostas);

    const QList<TMensagem>& Mensagens() const { return FMensagens; }
    void Limpar() { FMensagens.clear(); }

private:
    QList<TMensagem> FMensagens;
    QList<TBotao> FFila;
};

// The answer a test gives when it says nothing: the default button, else OK, else Yes.
TBotao RespostaPadrao(const TMensagem& m);
