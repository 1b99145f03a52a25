// The toolbar protocol between the main window and its work windows. It holds the seven
// toolbar actions (and the action of the second, never shown Save button), enables exactly
// the actions that the active work window offers, and routes a press to that window:
//
//   Novo  Ctrl+N -> Novo        Salvar   Ctrl+S -> the fixed sequence Salvar
//   Cancelar Esc -> Cancelar    Excluir  (none) -> the fixed sequence Excluir
//   Pesquisar F5 -> Pesquisar   Imprimir Ctrl+P -> Imprimir     Exportar F12 -> Exportar
//
// A press acts only while its action is enabled, except Esc, which always reaches the
// active work window. An exception inside the call (other than a silent EAbort) is shown in a message box
// captioned with the application title, and the window keeps its state. Any other active window (a modal
// dialog, the wait window, a preview) leaves every action disabled.
#pragma once

#include "frame/uAtalhos.h"

#include <QObject>

#include <array>

class QAction;
class QMdiArea;
class QShortcut;
class QWidget;
class TfrmPadrao;

class TProtocoloBarra : public QObject
{
    Q_OBJECT

public:
    // `area` is the main window's multiple-document area; the actions are children of this object.
    explicit TProtocoloBarra(QMdiArea* area, QObject* parent = nullptr);
    ~TProtocoloBarra() override;

    // actNovo, actSalvar, actCancelar, actExcluir, actPesquisar, actImprimir, actExportar.
    QAction* Acao(TAtalhos pAtalho) const { return FAcoes.at(pAtalho); }
    // The second Save button's action (enabled with Save); the main window keeps its button hidden.
    QAction* AcaoSalvarOculta() const { return FSalvarOculta; }

    // Makes the keys work in the main window: adds the actions to it and binds Esc.
    void InstalarEm(QWidget* janelaPrincipal);

    // The work window the toolbar acts on now, or none.
    TfrmPadrao* JanelaAtiva() const;

    // A button press or key: routed to the active work window as the table above says.
    void Executar(TAtalhos pAtalho);

public slots:
    // Disables every action, then enables those of the active work window.
    void HabilitarAtalhos();

private:
    void Chamar(TfrmPadrao* janela, TAtalhos pAtalho);
    void Acompanhar();

    QMdiArea* FArea;
    std::array<QAction*, QuantidadeDeAtalhos> FAcoes{};
    QAction* FSalvarOculta = nullptr;
    QShortcut* FEsc = nullptr;
};
