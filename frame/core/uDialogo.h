// The one routine through which all code shows a message box. Tests replace the
// answerer, so no test ever waits on a modal box. Texts keep their "\r"; only the
// display turns it into a line break. A box is never blank: an empty text (a fault of
// the caller) becomes "Erro sem descrição" with the place that asked for the box.
#pragma once

#include <QString>
#include <functional>
#include <source_location>

enum class TIcone
{
    Nenhum,
    Informacao,
    Aviso,
    Erro,
    Pergunta
};

enum TBotao : int
{
    mbNenhum = 0,
    mbOK = 0x1,
    mbCancel = 0x2,
    mbYes = 0x4,
    mbNo = 0x8,
};

struct TMensagem
{
    QString Texto;
    QString Titulo;
    TIcone Icone = TIcone::Nenhum;
    int Botoes = mbOK;
    TBotao Padrao = mbNenhum;
};

class TDialogo
{
public:
    using TRespondedor = std::function<TBotao(const TMensagem&)>;

    // Shows the box (or hands it to the answerer) and returns the button chosen.
    static TBotao Mensagem(const QString& texto, const QString& titulo, TIcone icone = TIcone::Informacao,
                           int botoes = mbOK, TBotao padrao = mbNenhum,
                           std::source_location origem = std::source_location::current());

    static void Informacao(const QString& texto, const QString& titulo,
                           std::source_location origem = std::source_location::current());
    static void Erro(const QString& texto, const QString& titulo,
                     std::source_location origem = std::source_location::current());
    static bool Confirmar(const QString& texto, const QString& titulo, TIcone icone = TIcone::Pergunta,
                          TBotao padrao = mbYes,
                          std::source_location origem = std::source_location::current());

    // Replaces the answerer; an empty function restores the real message box.
    static void DefinirRespondedor(TRespondedor respondedor);

    // The text as the screen shows it: "\r\n" and "\r" become line breaks.
    static QString TextoParaTela(const QString& texto);
};
