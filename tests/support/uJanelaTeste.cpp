/*
 * Builds a main window around an MDI area and a toolbar, and drives the widgets inside with focus
 * changes, keys and clicks. JanelaTeste owns the main window, and the area is its Qt child, so it
 * lives as long as that window. Actions end in Processar, so that the handlers they set off have
 * run before a test reads the result. The free routines find their widget through Controle, which
 * records a test failure and returns null for an unknown name; the callers then do nothing or
 * answer an empty text.
 */
#include "support/uJanelaTeste.h"

#include "frame/uAreaTrabalho.h"
#include "frame/uFrmPadrao.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uProtocoloBarra.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wmstest {

JanelaTeste::JanelaTeste() : FPrincipal(std::make_unique<QMainWindow>())
{
    FPrincipal->setObjectName(u"frmPrincipalTeste"_s);
    FPrincipal->resize(1000, 700);
    FArea = new QMdiArea(FPrincipal.get());
    PrepararArea(FArea);
    FPrincipal->setCentralWidget(FArea);
    FBarra = new TProtocoloBarra(FArea, FPrincipal.get());
    FBarra->InstalarEm(FPrincipal.get());
    MostrarAtiva(FPrincipal.get());
}

JanelaTeste::~JanelaTeste()
{
    // The child windows close while the area and the toolbar still exist, and Processar runs the
    // deletes this queued before the main window itself goes.
    FArea->closeAllSubWindows();
    Processar();
    FPrincipal.reset();
    Processar();
}

QMdiSubWindow* JanelaTeste::Adicionar(TfrmPadrao* janela)
{
    // As the main window opens its work windows.
    QMdiSubWindow* moldura = AdicionarJanela(FArea, janela);
    moldura->show();
    // Keyboard focus belongs to the active top-level window, and another window may have become
    // active since the constructor ran.
    MostrarAtiva(FPrincipal.get());
    FArea->setActiveSubWindow(moldura);
    Processar();
    // Called after the events have run, when the new child is already the active one.
    FBarra->HabilitarAtalhos();
    return moldura;
}

void JanelaTeste::Ativar(TfrmPadrao* janela)
{
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        FArea->setActiveSubWindow(moldura);
    Processar();
}

bool JanelaTeste::Habilitado(TAtalhos pAtalho) const
{
    return FBarra->Acao(pAtalho)->isEnabled();
}

TListaAtalhos JanelaTeste::Habilitados() const
{
    TListaAtalhos lista;
    for (int i = 0; i < QuantidadeDeAtalhos; ++i) {
        // The index is cast straight to the enum, so the actions must be numbered from 0 to
        // QuantidadeDeAtalhos - 1 without gaps.
        if (Habilitado(static_cast<TAtalhos>(i)))
            lista.append(static_cast<TAtalhos>(i));
    }
    return lista;
}

void JanelaTeste::Pressionar(TAtalhos pAtalho)
{
    QAction* acao = FBarra->Acao(pAtalho);
    // A disabled action is passed over without a test failure; a test that expects an effect has
    // to check for it.
    if (acao->isEnabled())
        acao->trigger();
    Processar();
}

void JanelaTeste::Tecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    // The focused widget may belong to a modal window rather than to FPrincipal; the active window
    // and then the main window are the fallbacks when nothing has the focus.
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo)
        alvo = QApplication::activeWindow();
    if (!alvo)
        alvo = FPrincipal.get();
    QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), modificadores);
    Processar();
}

void Processar()
{
    // processEvents does not deliver deferred deletes, so they are sent explicitly: first those
    // already queued, then those that the handlers run in between have posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Controle(QWidget* raiz, const QString& nome)
{
    // findChild searches descendants only, so raiz is compared by itself first.
    QWidget* controle = raiz->objectName() == nome ? raiz : raiz->findChild<QWidget*>(nome);
    if (!controle)
        ADD_FAILURE() << "no control named " << nome.toStdString();
    return controle;
}

void Focar(QWidget* raiz, const QString& nome)
{
    if (QWidget* controle = Controle(raiz, nome)) {
        // With this focus reason a QLineEdit selects its whole text, as when a user tabs into it,
        // so the next key typed replaces it.
        controle->setFocus(Qt::TabFocusReason);
        Processar();
    }
}

void Digitar(QWidget* raiz, const QString& nome, const QString& texto)
{
    QWidget* controle = Controle(raiz, nome);
    if (!controle)
        return;
    controle->setFocus(Qt::TabFocusReason);
    // Clearing comes before typing, so the change handlers see the text grow from empty: "12"
    // typed over "7" in a plain line edit passes through "", "1" and "12". A combo box without a
    // line edit matches no branch and keeps its value; the keys then go to its item search.
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        edit->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(controle); combo && combo->lineEdit())
        combo->lineEdit()->clear();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(controle))
        spin->clear();
    else if (auto* texto1 = qobject_cast<QPlainTextEdit*>(controle))
        texto1->clear();
    else if (auto* texto2 = qobject_cast<QTextEdit*>(controle))
        texto2->clear();
    QTest::keyClicks(controle, texto);
    Processar();
}

void Clicar(QWidget* raiz, const QString& nome)
{
    QWidget* controle = Controle(raiz, nome);
    if (!controle)
        return;
    // click() needs no mouse position and does nothing on a disabled button; other widgets get a
    // left click at their centre.
    if (auto* botao = qobject_cast<QAbstractButton*>(controle))
        botao->click();
    else
        QTest::mouseClick(controle, Qt::LeftButton);
    Processar();
}

void Tecla(QWidget* raiz, const QString& nome, int tecla, Qt::KeyboardModifiers modificadores)
{
    if (QWidget* controle = Controle(raiz, nome)) {
        // The key goes straight to the named control, whether or not it has the focus, unlike in
        // JanelaTeste::Tecla.
        QTest::keyClick(controle, static_cast<Qt::Key>(tecla), modificadores);
        Processar();
    }
}

QString Texto(QWidget* raiz, const QString& nome)
{
    QWidget* controle = Controle(raiz, nome);
    // A null controle makes each cast below give null too, so a missing control falls through to
    // the empty result.
    if (auto* rotulo = qobject_cast<QLabel*>(controle))
        return rotulo->text();
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(controle))
        return combo->currentText();
    if (auto* botao = qobject_cast<QAbstractButton*>(controle))
        return botao->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(controle))
        return spin->text();
    if (auto* texto1 = qobject_cast<QPlainTextEdit*>(controle))
        return texto1->toPlainText();
    if (auto* texto2 = qobject_cast<QTextEdit*>(controle))
        return texto2->toPlainText();
    return {};
}

QString Focado(QWidget* raiz)
{
    // The window remembers its focus widget even while it is not active, so this does not depend
    // on activation as QApplication::focusWidget does.
    const QWidget* foco = raiz->window()->focusWidget();
    return foco ? foco->objectName() : QString();
}

void AoAbrirModal(std::function<void(QWidget* modal)> acao)
{
    // Must be registered before the call that opens the modal window: exec() blocks its caller,
    // but its event loop keeps firing this timer.
    auto* espera = new QTimer(qApp);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    espera->setInterval(10);
    // A handler registered from inside a modal window waits for the next one: the window
    // that was active at registration may still be open while its answer is typed.
    const QPointer<QWidget> anterior = QApplication::activeModalWidget();
    QObject::connect(espera, &QTimer::timeout, espera, [espera, inicio, anterior, acao = std::move(acao)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal != anterior) {
            // Stopped before acao runs, because acao may process events and a running timer would
            // then find the same window and answer it twice. Those events may also delete espera,
            // so it is not used after the call.
            espera->stop();
            espera->deleteLater();
            acao(modal);
            return;
        }
        if (inicio->elapsed() > 30000) {
            espera->stop();
            espera->deleteLater();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    espera->start();
}

void MostrarAtiva(QWidget* janela)
{
    janela->show();
    janela->activateWindow();
    // activateWindow is only a request to the window system; this tells Qt itself which window is
    // active.
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela))
        ADD_FAILURE() << "window did not become active";
}

bool Aguardar(const std::function<bool()>& condicao, int ms)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condicao() && tempo.elapsed() < ms)
        QTest::qWait(10);
    // Evaluated once more, so a condition met during the last wait still counts. It runs at least
    // twice, so it should have no side effects.
    return condicao();
}

QString TextoDoLog()
{
    QFile arquivo(TLoggerSingleton::ObterInstancia().LogFilePath());
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

} // namespace wmstest
