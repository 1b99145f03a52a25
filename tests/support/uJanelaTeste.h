// Windows under test. JanelaTeste is a main window of the tests' own: a multiple-document
// area with the toolbar protocol, so a work window opens as a child, the toolbar actions
// and keys act on the active child as in the program, and every message box is answered
// through a TRespostas (queue answers with Respostas().Responder, read what they said with
// Respostas().Mensagens()).
//
// The free routines reach controls by object name (edtCodigo, btnOK, lblTotal...) in any
// window: type into them, click them, send them keys, read what they show. AoAbrirModal
// answers the next modal window from inside its exec().
#pragma once

#include "frame/uAtalhos.h"
#include "support/uRespostas.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class TProtocoloBarra;
class TfrmPadrao;

namespace wmstest {

class JanelaTeste
{
public:
    JanelaTeste();
    ~JanelaTeste();
    JanelaTeste(const JanelaTeste&) = delete;
    JanelaTeste& operator=(const JanelaTeste&) = delete;

    QMainWindow& Principal() { return *FPrincipal; }
    QMdiArea& Area() { return *FArea; }
    TProtocoloBarra& Barra() { return *FBarra; }
    TRespostas& Respostas() { return FRespostas; }

    // Opens the work window as a child window, shown and active; returns it.
    template <class T> T* Abrir(T* janela)
    {
        Adicionar(janela);
        return janela;
    }
    QMdiSubWindow* Adicionar(TfrmPadrao* janela);
    // Makes the child window the active one.
    void Ativar(TfrmPadrao* janela);

    // Whether the toolbar button of the action is enabled now.
    bool Habilitado(TAtalhos pAtalho) const;
    // The actions whose buttons are enabled, in action order.
    TListaAtalhos Habilitados() const;
    // Clicks the toolbar button: nothing happens while it is disabled.
    void Pressionar(TAtalhos pAtalho);
    // A key pressed in the focused control of the active window (shortcuts included).
    void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

private:
    TRespostas FRespostas;
    std::unique_ptr<QMainWindow> FPrincipal;
    QMdiArea* FArea = nullptr;
    TProtocoloBarra* FBarra = nullptr;
};

// What a window test fixture holds: one work window open at a time in its own harness.
// A fixture derives from it beside its database fixture and calls Fechar() in TearDown,
// before the data modules go.
class JanelaAberta
{
protected:
    // Closes the window open before (if any) and opens a new one of that class.
    template <class T> T* Abrir()
    {
        FJanela.reset();
        FJanela = std::make_unique<JanelaTeste>();
        return FJanela->Abrir(new T());
    }
    void Fechar() { FJanela.reset(); }
    JanelaTeste& Janela() { return *FJanela; }
    TRespostas& Respostas() { return FJanela->Respostas(); }
    // The texts of the message boxes shown so far.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        return textos;
    }

private:
    std::unique_ptr<JanelaTeste> FJanela;
};

// Lets queued events run, closed windows' deferred deletes included.
void Processar();

// The control of that object name inside raiz (a failed test assertion when missing).
QWidget* Controle(QWidget* raiz, const QString& nome);
template <class T> T* Controle(QWidget* raiz, const QString& nome)
{
    return qobject_cast<T*>(Controle(raiz, nome));
}

// Focuses the field, empties it and types the text key by key (its handlers run).
void Digitar(QWidget* raiz, const QString& nome, const QString& texto);
// Focuses the control (as a click or Tab would).
void Focar(QWidget* raiz, const QString& nome);
// A mouse click on the button or control.
void Clicar(QWidget* raiz, const QString& nome);
// A key pressed and released in the control.
void Tecla(QWidget* raiz, const QString& nome, int tecla,
           Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// What the control shows: a label's or button's text, an edit's text, a combo box's
// current text, a spin box's text, a text editor's plain text.
QString Texto(QWidget* raiz, const QString& nome);
// The object name of the control that has the focus in the window of raiz.
QString Focado(QWidget* raiz);

// Runs acao with the next modal window once it is showing (within a few seconds).
void AoAbrirModal(std::function<void(QWidget* modal)> acao);

// Shows a top-level window and waits until it is the active window.
void MostrarAtiva(QWidget* janela);

// Lets events run until the condition holds (a timer brings it about) or the time runs out;
// answers whether it holds.
bool Aguardar(const std::function<bool()>& condicao, int ms = 10000);

// The text of the program's log file of this run.
QString TextoDoLog();

} // namespace wmstest
