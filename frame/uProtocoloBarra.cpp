/*
 * Links one set of toolbar actions and shortcuts to whichever TfrmPadrao is current in the MDI
 * area. HabilitarAtalhos refreshes the enabled state whenever the active subwindow, the focused
 * window or a window's own list of shortcuts changes. A triggered action goes through Executar,
 * which finds the target window again and checks the action, and then Chamar, which calls the
 * window's method and shows what it raises. InstalarEm must be called once with the main window
 * for the keys to work.
 */
#include "frame/uProtocoloBarra.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFrmPadrao.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {
// Indexed by the value of TAtalhos, like the key table in the constructor: a change in the
// enumeration's order must be repeated in both.
const char* const NomesDasAcoes[QuantidadeDeAtalhos] = {
    "actNovo", "actSalvar", "actCancelar", "actExcluir", "actPesquisar", "actImprimir", "actExportar"};
} // namespace

TProtocoloBarra::TProtocoloBarra(QMdiArea* area, QObject* parent) : QObject(parent), FArea(area)
{
    // Cancelar and Excluir have an empty sequence, so no key triggers their actions.
    const QKeySequence teclas[QuantidadeDeAtalhos] = {QKeySequence(Qt::CTRL | Qt::Key_N),
                                                      QKeySequence(Qt::CTRL | Qt::Key_S),
                                                      QKeySequence(),
                                                      QKeySequence(),
                                                      QKeySequence(Qt::Key_F5),
                                                      QKeySequence(Qt::CTRL | Qt::Key_P),
                                                      QKeySequence(Qt::Key_F12)};
    for (int i = 0; i < QuantidadeDeAtalhos; ++i) {
        const auto atalho = static_cast<TAtalhos>(i);
        auto* acao = new QAction(NomeDoAtalho(atalho), this);
        acao->setObjectName(QString::fromLatin1(NomesDasAcoes[i]));
        acao->setShortcut(teclas[i]);
        // Everything starts disabled; HabilitarAtalhos turns on what the current window offers.
        acao->setEnabled(false);
        connect(acao, &QAction::triggered, this, [this, atalho] { Executar(atalho); });
        FAcoes[i] = acao;
    }
    // Esc is bound apart (InstalarEm) because it acts even while Cancelar is disabled.
    FAcoes[aCancelar]->setToolTip(u"Cancelar (Esc)"_s);
    FAcoes[aPesquisar]->setToolTip(u"Pesquisar/Atualizar (F5)"_s);

    // A second save action without a shortcut of its own. It is enabled together with the main
    // one, which is the one Executar checks.
    FSalvarOculta = new QAction(NomeDoAtalho(aSalvar), this);
    FSalvarOculta->setObjectName(u"actSalvar2"_s);
    FSalvarOculta->setEnabled(false);
    connect(FSalvarOculta, &QAction::triggered, this, [this] { Executar(aSalvar); });

    connect(FArea, &QMdiArea::subWindowActivated, this, &TProtocoloBarra::HabilitarAtalhos);
    // Subwindow activation alone would miss a dialog or another top-level window taking the focus,
    // which also changes what JanelaAtiva returns.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TProtocoloBarra::HabilitarAtalhos);
}

TProtocoloBarra::~TProtocoloBarra() = default;

void TProtocoloBarra::InstalarEm(QWidget* janelaPrincipal)
{
    // An action's shortcut works only once the action belongs to a widget, here the main window.
    for (QAction* acao : FAcoes)
        janelaPrincipal->addAction(acao);
    janelaPrincipal->addAction(FSalvarOculta);
    FEsc = new QShortcut(QKeySequence(Qt::Key_Escape), janelaPrincipal);
    connect(FEsc, &QShortcut::activated, this, [this] { Executar(aCancelar); });
}

TfrmPadrao* TProtocoloBarra::JanelaAtiva() const
{
    // While a modal dialog is open no window is a target, so neither a shortcut nor Esc reaches
    // the form behind it.
    if (QApplication::activeModalWidget())
        return nullptr;
    const QWidget* ativa = QApplication::activeWindow();
    // Another top-level window of the program in front also blocks the commands. A null active
    // window is let through, since the program may simply not have the focus.
    if (ativa && ativa != FArea->window())
        return nullptr;
    // currentSubWindow still answers while the main window is inactive, when activeSubWindow would
    // give null.
    QMdiSubWindow* moldura = FArea->currentSubWindow();
    return moldura ? qobject_cast<TfrmPadrao*>(moldura->widget()) : nullptr;
}

void TProtocoloBarra::Acompanhar()
{
    const auto molduras = FArea->subWindowList();
    for (QMdiSubWindow* moldura : molduras) {
        // This runs at every refresh, so the unique connection is needed: otherwise each pass
        // would add one more call of HabilitarAtalhos per signal.
        if (auto* janela = qobject_cast<TfrmPadrao*>(moldura->widget()))
            connect(janela, &TfrmPadrao::AtalhosAlterados, this, &TProtocoloBarra::HabilitarAtalhos,
                    Qt::UniqueConnection);
    }
}

void TProtocoloBarra::HabilitarAtalhos()
{
    // Done before the early return below, so windows are followed even when none is the target at
    // the moment.
    Acompanhar();
    // All are switched off first, so an action the previous window offered does not stay enabled
    // for one that does not list it.
    for (QAction* acao : FAcoes)
        acao->setEnabled(false);
    FSalvarOculta->setEnabled(false);
    const TfrmPadrao* janela = JanelaAtiva();
    if (!janela)
        return;
    for (TAtalhos atalho : janela->Atalhos()) {
        // Values beyond the action table are skipped, which keeps the index in range.
        if (atalho < QuantidadeDeAtalhos)
            FAcoes[atalho]->setEnabled(true);
        if (atalho == aSalvar)
            FSalvarOculta->setEnabled(true);
    }
}

void TProtocoloBarra::Executar(TAtalhos pAtalho)
{
    TfrmPadrao* janela = JanelaAtiva();
    if (!janela)
        return;
    // Cancelar passes even when disabled, because Esc must reach the window at any time; the
    // others need their action enabled.
    if (pAtalho != aCancelar && !FAcoes.at(pAtalho)->isEnabled())
        return;
    Chamar(janela, pAtalho);
}

void TProtocoloBarra::Chamar(TfrmPadrao* janela, TAtalhos pAtalho)
{
    // Nothing raised by a window may leave a slot into Qt's event loop. EAbort is caught first so
    // that a deliberate stop shows no message box.
    try {
        switch (pAtalho) {
        case aNovo:
            janela->Novo();
            break;
        case aSalvar:
            janela->Salvar();
            break;
        case aCancelar:
            janela->Cancelar();
            break;
        case aExcluir:
            janela->Excluir();
            break;
        case aPesquisar:
            janela->Pesquisar();
            break;
        case aImprimir:
            janela->Imprimir();
            break;
        case aExportar:
            janela->Exportar();
            break;
        }
    } catch (const EAbort&) {
        // Stopped on purpose: nothing to say.
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    } catch (const std::exception& e) {
        TDialogo::Erro(QString::fromUtf8(e.what()), TituloDaAplicacao());
    }
}
