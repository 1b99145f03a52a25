/*
 * Gives the windows derived from it a common life: opening, typing, saving, deleting and closing.
 * Salvar and Excluir are fixed sequences that call the virtual hooks a descendant fills in, and
 * vgHabilitado tells whether typing is in progress, which Cancelar and Escape consult. Errors
 * travel as Exception: ComClasse puts the window's class name in front, and Tratar shows the
 * message where nobody above could catch it. ComAguarde runs long work and shows the wait window
 * when it takes too long.
 */
#include "frame/uFrmPadrao.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/core/uPulso.h"
#include "frame/report/uImprimirRelatorio.h"
#include "frame/uAplicacao.h"
#include "frame/uFrmAguarde.h"
#include "frame/uFrmUsuarioValidar.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "frame/uTUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {
// Plain pointers to objects owned elsewhere. A window copies both when it is built, so they must
// be set earlier and the objects must outlive the window; a later change does not reach windows
// already open.
TUsuario* gUsuarioLogado = nullptr;
TImpressora* gImpressora = nullptr;

// Watches a record window's code field for the moment the user leaves it.
class TSaidaDoCodigo : public QObject
{
public:
    // Child of the field it watches, so it is destroyed with that field at the latest.
    TSaidaDoCodigo(QLineEdit* campo, const QWidget* janela, std::function<void()> sair)
        : QObject(campo), FCampo(campo), FJanela(janela), FSair(std::move(sair))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Loading may open a message or disable the field, and each takes the focus away again;
        // FCarregando stops that second FocusOut from starting another load. An empty or disabled
        // field loads nothing.
        if (objeto == FCampo && evento->type() == QEvent::FocusOut && !FCarregando && FCampo->isEnabled() &&
            !FCampo->text().trimmed().isEmpty()) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // The keyboard going to another work window of the main window's area is no more
            // leaving the field than going to another program is.
            const QWidget* novo = QApplication::focusWidget();
            // With no focused widget at all, the move still counts as leaving the field.
            const bool outraJanela = novo && !FJanela->isAncestorOf(novo);
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !outraJanela) {
                FCarregando = true;
                // Resets the flag even when FSair raises; otherwise the field would never load
                // again.
                const auto fim = qScopeGuard([this] { FCarregando = false; });
                FSair();
            }
        }
        // The event is watched, not consumed: the field still handles its own loss of focus.
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit* FCampo;
    const QWidget* FJanela;
    std::function<void()> FSair;
    bool FCarregando = false;
};
} // namespace

TfrmPadrao::TfrmPadrao(QWidget* parent) : QDialog(parent)
{
    // A closed window destroys itself, so whoever opens one must not use the pointer after
    // closing, unless the descendant turns this off as the login does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Form Padrão"_s);

    vgUsuario = gUsuarioLogado;
    vgPath = PastaDoPrograma();
    vgImpressora = gImpressora;
    vgNomeComputador = NomeDoComputador();
    // Descendants set their own start state in their constructors.
    TfrmPadrao::Desabilitar();
    vSysInfo = LerSysInfo();
    // "Form aberto." waits until the descendant exists (RegistrarAbertura): logged from here,
    // it would always name TfrmPadrao.
}

TfrmPadrao::~TfrmPadrao()
{
    // The fields lose the focus while the window goes: that is no leaving of a code field.
    for (const QPointer<QObject>& saida : std::as_const(FSaidasDoCodigo))
        delete saida.data();
    // The other windows were disabled for the wait; without this they would stay so after this
    // window is gone.
    if (FAguarde)
        OcultarAguarde();
}

void TfrmPadrao::DefinirUsuarioLogado(TUsuario* usuario)
{
    gUsuarioLogado = usuario;
}

TUsuario* TfrmPadrao::UsuarioLogado()
{
    return gUsuarioLogado;
}

void TfrmPadrao::DefinirImpressora(TImpressora* impressora)
{
    gImpressora = impressora;
}

TfrmPadrao::TSysInfo TfrmPadrao::LerSysInfo()
{
    TSysInfo info;
    info.OS = QSysInfo::prettyProductName();
    info.KeyBoard =
        QGuiApplication::inputMethod() ? QGuiApplication::inputMethod()->locale().name() : QString();
    // Width and height in pixels, such as "1920x1080"; empty when there is no screen.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QSize tamanho = tela->size();
        info.Screen = QString::number(tamanho.width()) + u'x' + QString::number(tamanho.height());
    }
    return info;
}

// ---------------------------------------------------------------- hooks

void TfrmPadrao::AtualizarHistorico()
{
    // Created at the first save or deletion, then reused; LimparVariaveis releases it. All the
    // fields below are set again each time, so nothing remains from the previous operation.
    if (!vgHistorico)
        vgHistorico = std::make_unique<THistorico>();
    // A null date-time: the history row takes the server's time.
    vgHistorico->setDataHora(QDateTime());
    vgHistorico->setCodigoUsuario(vgUsuario ? vgUsuario->Codigo() : 0);
    vgHistorico->setCodigoFuncao(vgCodigoFuncao);
    vgHistorico->setEstacao(vgNomeComputador);
    vgHistorico->setModulo(NomeDaAplicacao());
    vgHistorico->setVersao(Versao());
    // The note starts empty; a descendant's SalvarRegistro or ExcluirRegistro runs after this and
    // can fill it.
    vgHistorico->setObservacao(QString());
}

void TfrmPadrao::Desabilitar()
{
    vgHabilitado = false;
}

void TfrmPadrao::ExcluirRegistro() {}

void TfrmPadrao::Habilitar()
{
    vgHabilitado = true;
}

void TfrmPadrao::Limpar() {}

void TfrmPadrao::LimparVariaveis()
{
    vgHistorico.reset();
}

void TfrmPadrao::SalvarRegistro() {}

void TfrmPadrao::Novo()
{
    Limpar();
}

void TfrmPadrao::Cancelar()
{
    // With no typing in progress there is nothing to lose, so Cancelar simply closes the window.
    if (!vgHabilitado) {
        Fechar();
        return;
    }
    if (TDialogo::Mensagem(u"Deseja CANCELAR a digitação?"_s, u"Cancelar"_s, TIcone::Pergunta,
                           mbYes | mbNo) == mbNo)
        return;
    Desabilitar();
    Limpar();
}

void TfrmPadrao::Pesquisar() {}

void TfrmPadrao::Imprimir() {}

void TfrmPadrao::Exportar() {}

// ---------------------------------------------------------------- fixed sequences

void TfrmPadrao::Salvar()
{
    // The history data must be ready before the hook runs. If SalvarRegistro raises, the rest is
    // skipped: no success message appears and the window stays enabled with what was typed.
    Log(u"Salvando registro..."_s);
    AtualizarHistorico();
    SalvarRegistro();
    Log(u"Registro salvo com sucesso."_s);
    TDialogo::Mensagem(u"Registro salvo com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
    Desabilitar();
}

void TfrmPadrao::Excluir()
{
    if (TDialogo::Mensagem(u"Deseja EXCLUIR o registro selecionado?"_s, u"Excluir"_s, TIcone::Aviso,
                           mbYes | mbNo) != mbYes)
        return;
    // As in Salvar, an exception from the hook skips the success message, and the fields keep the
    // record.
    Log(u"Excluindo registro..."_s);
    AtualizarHistorico();
    ExcluirRegistro();
    Log(u"Registro excluído com sucesso."_s);
    TDialogo::Mensagem(u"Registro excluído com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
    Limpar();
    Desabilitar();
    FocarProximoControle();
}

// ---------------------------------------------------------------- rights

void TfrmPadrao::ValidarAcesso()
{
    // No logged-in user is treated like a user without the right.
    if (!vgUsuario || !TUsuario::ValidarAcessoUserFunction(*vgUsuario, vgCodigoFuncao))
        LogException(u"Acesso não permitido!\rVocê não tem permissão de acesso para esta função."_s);
}

int TfrmPadrao::ValidarPermissao(int pCodigoFuncao)
{
    // The result is the code of whoever authorised the action. If user 7 has the right, it is 7;
    // if he has not and user 12 authorises, it is 12.
    if (vgUsuario && TUsuario::ValidarAcessoUserFunction(*vgUsuario, pCodigoFuncao))
        return vgUsuario->Codigo();

    std::unique_ptr<TUsuario> autorizador;
    if (TDialogo::Mensagem(u"Função não permitida!\rVocê não tem permissão para executar essa função.\r"
                           u"Deseja solicitar autorização de outro usuário?"_s,
                           QString(), TIcone::Erro, mbYes | mbNo) == mbYes) {
        autorizador = ValidarUsuario();
        // A valid login is not enough: the second user must have the right to this same function.
        if (autorizador && !TUsuario::ValidarAcessoUserFunction(*autorizador, pCodigoFuncao))
            autorizador.reset();
    }
    // LogException raises, so the line after it is reached only with an authoriser.
    if (!autorizador)
        LogException(u"Operação cancelada!\rUsuário sem permissão."_s);
    return autorizador->Codigo();
}

std::unique_ptr<TUsuario> TfrmPadrao::ValidarUsuario()
{
    TfrmUsuarioValidar dialogo(this);
    // Cancelling gives an empty pointer, which ValidarPermissao treats as no authorisation.
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.TomarUsuario();
}

// ---------------------------------------------------------------- toolbar list

void TfrmPadrao::HabilitarAtalhos(const TListaAtalhos& pAtalhos)
{
    vgAtalhos = pAtalhos;
    // Tells the listeners to read vgAtalhos, so the list is stored first.
    emit AtalhosAlterados();
}

// ---------------------------------------------------------------- printing

void TfrmPadrao::ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, bool GerarPDF,
                                   const QString& vNomeArq,
                                   const QHash<QString, const TFonteDados*>& conexoes)
{
    // Without a user the report's user text stays empty; otherwise it is the code, " - " and the
    // name.
    TParametrosProjeto parametros;
    parametros.Modulo = NomeDaAplicacao();
    parametros.Versao = Versao();
    if (vgUsuario)
        parametros.Usuario = QString::number(vgUsuario->Codigo()) + u" - "_s + vgUsuario->Nome();
    ::ImprimirRelatorio(pRelatorio, pVisualizar, GerarPDF, vNomeArq, conexoes, parametros, this);
}

// ---------------------------------------------------------------- wait window

void TfrmPadrao::ExibirAguarde()
{
    // A second pass would clear vgWindowList and lose the windows that still have to be enabled
    // again.
    if (FAguarde)
        return;
    FAguarde = std::make_unique<TfrmAguarde>();
    // Noted before the wait window appears and takes the activation.
    FAtivaAntesDoAguarde = QApplication::activeWindow();
    vgWindowList.clear();
    const auto janelas = QApplication::topLevelWidgets();
    for (QWidget* janela : janelas) {
        // Windows already disabled, for instance behind a modal dialog, are left out, so
        // OcultarAguarde does not enable them by mistake.
        if (janela != FAguarde.get() && janela->isVisible() && janela->isEnabled()) {
            janela->setEnabled(false);
            vgWindowList.append(janela);
        }
    }
    FAguarde->show();
    // The window must be painted now, since the work that follows may hold the thread.
    QApplication::processEvents();
}

void TfrmPadrao::OcultarAguarde()
{
    // A window destroyed during the wait has become null in its QPointer and is skipped. Enabling
    // comes before the wait window goes, so that an enabled window is there to receive the
    // activation.
    for (const QPointer<QWidget>& janela : std::as_const(vgWindowList)) {
        if (janela)
            janela->setEnabled(true);
    }
    vgWindowList.clear();
    FAguarde.reset();
    // The window that was working gets the keyboard back (its fields' focus-out handlers
    // depend on it).
    if (FAtivaAntesDoAguarde)
        FAtivaAntesDoAguarde->activateWindow();
    FAtivaAntesDoAguarde = nullptr;
}

namespace {
// Milliseconds a piece of work may take before the wait window appears; 0 shows it at once.
int gAtrasoDoAguarde = 300;
// The wait window's animation step (its own timer's interval).
constexpr qint64 PassoDoAguarde = 500;

// How long each kind of window's last wait took: a kind whose work outlasted the delay
// shows the wait window at once the next time (a single long statement has no point
// between statements where it could show late).
QHash<QString, qint64>& duracoes()
{
    static QHash<QString, qint64> d;
    return d;
}
} // namespace

void TfrmPadrao::DefinirAtrasoDoAguarde(int ms)
{
    gAtrasoDoAguarde = std::max(ms, 0);
}

int TfrmPadrao::AtrasoDoAguarde()
{
    return gAtrasoDoAguarde;
}

void TfrmPadrao::ComAguarde(const std::function<void()>& trabalho)
{
    // Work started inside other work of the same window just runs: the outer call owns the clock
    // and the wait window.
    if (FAguardando || FAguarde) {
        trabalho();
        return;
    }
    const QString tipo = ClassName();
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimoPasso = 0;
    FAguardando = true;
    // The common ending for success and failure. The time is recorded in both cases, under the
    // class name, so it serves the next window of the same class.
    auto terminar = [&] {
        FAguardando = false;
        duracoes().insert(tipo, relogio.elapsed());
        OcultarAguarde();
    };
    // With the delay at 300, a class whose last work took 2000 ms shows the window at once, and
    // one that took 120 ms waits. A class with no record counts as 0.
    if (gAtrasoDoAguarde == 0 || duracoes().value(tipo) >= gAtrasoDoAguarde)
        ExibirAguarde();
    {
        // The wait window's own timer cannot fire while the work holds the thread, so the pulse
        // moves the animation. Shown at 310 ms, it takes its next step at the first pulse from 810
        // ms on.
        TPulso pulso([&] {
            const qint64 agora = relogio.elapsed();
            if (!FAguarde) {
                if (agora >= gAtrasoDoAguarde) {
                    ExibirAguarde();
                    ultimoPasso = agora;
                }
            } else if (agora - ultimoPasso >= PassoDoAguarde) {
                ultimoPasso = agora;
                FAguarde->Avancar();
            }
        });
        try {
            trabalho();
        } catch (...) {
            // The windows are enabled again before the exception goes on, so whoever catches it
            // can show a message in a usable program.
            terminar();
            throw;
        }
    }
    terminar();
}

// ---------------------------------------------------------------- parameters

QString TfrmPadrao::PegarParametro(const QString& pNome) const
{
    return TParametro::PegarParametro(pNome);
}

// ---------------------------------------------------------------- log

QString TfrmPadrao::ClassName() const
{
    // metaObject() is virtual, so this is the descendant's name, provided that class declares
    // Q_OBJECT.
    return QString::fromLatin1(metaObject()->className());
}

void TfrmPadrao::RegistrarAbertura() const
{
    // Called when the window is shown and before any log line or error, whichever comes first; the
    // flag keeps it to one line per window, ahead of the others.
    if (FAberturaRegistrada)
        return;
    FAberturaRegistrada = true;
    LogInfo(u'[' + ClassName() + u"] Form aberto."_s);
}

void TfrmPadrao::Log(const QString& texto) const
{
    RegistrarAbertura();
    LogInfo(u'[' + ClassName() + u"] "_s + texto);
}

// Ties a code field to its record: typing clears what was loaded, and leaving the field calls
// carregar with the text. Both run inside Tratar because they start from Qt events.
void TfrmPadrao::LigarCampoCodigo(QLineEdit* pCampo, std::function<void(const QString&)> carregar)
{
    // textEdited ignores text set by the program, so a load that writes the code back does not
    // clear the record.
    connect(pCampo, &QLineEdit::textEdited, this, [this, pCampo] {
        if (pCampo->isEnabled())
            Tratar([this] { Limpar(); });
    });
    auto* saida = new TSaidaDoCodigo(pCampo, this, [this, pCampo, carregar = std::move(carregar)] {
        Tratar([&] { carregar(pCampo->text()); });
    });
    pCampo->installEventFilter(saida);
    // Kept for the destructor, which removes the watchers before the fields lose the focus.
    FSaidasDoCodigo.append(saida);
}

std::unique_ptr<TUsuario> TfrmPadrao::CarregarUsuarioDoCampo(QLineEdit* pCampo) const
{
    bool numero = false;
    // " 12 " gives 12; an empty text or "12a" is refused, and the field is emptied and focused for
    // a new try.
    const int codigo = pCampo->text().trimmed().toInt(&numero);
    if (!numero) {
        pCampo->clear();
        pCampo->setFocus();
        LogException(u"Código inválido!"_s);
    }
    return TUsuario::PegarUsuario(codigo);
}

void TfrmPadrao::LogException(const QString& texto) const
{
    RegistrarAbertura();
    ::LogException(u'[' + ClassName() + u"] "_s + texto);
}

void TfrmPadrao::ComClasse(const std::function<void()>& trabalho) const
{
    try {
        trabalho();
    } catch (const Exception& e) {
        // The test keeps nested calls from repeating the name: "[TfrmLogin] Código inválido!"
        // passes through a second ComClasse of that window unchanged, while a bare message is
        // logged and raised with the prefix.
        const QString prefixo = u'[' + ClassName() + u"] "_s;
        // A message this window raised already carries its name and is in the log.
        if (e.Message().startsWith(prefixo))
            throw;
        LogException(e.Message());
    }
}

// The outermost layer for slots and event handlers: the exception ends here as a message. Code
// that must stop when the action fails should call ComClasse, which raises again.
void TfrmPadrao::Tratar(const std::function<void()>& acao)
{
    try {
        ComClasse(acao);
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

// ---------------------------------------------------------------- keys and closing

void TfrmPadrao::FocarProximoControle()
{
    // Starts from the focused control, or from the window itself when the focus is elsewhere.
    QWidget* atual = focusWidget();
    if (!atual || !isAncestorOf(atual))
        atual = this;
    QWidget* candidato = atual->nextInFocusChain();
    // The focus chain is circular; the bound only guards against a chain that never
    // comes back to the starting widget.
    for (int passos = 0; candidato && candidato != atual && passos < 10000; ++passos) {
        // Passes over controls that are disabled, hidden, not reachable by Tab or that hand their
        // focus to another. When none fits, the focus stays where it is.
        if (isAncestorOf(candidato) && candidato->isEnabled() && candidato->isVisible() &&
            (candidato->focusPolicy() & Qt::TabFocus) && !candidato->focusProxy()) {
            candidato->setFocus(Qt::TabFocusReason);
            return;
        }
        candidato = candidato->nextInFocusChain();
    }
}

bool TfrmPadrao::event(QEvent* evento)
{
    if (evento->type() == QEvent::Show)
        RegistrarAbertura();
    return QDialog::event(evento);
}

void TfrmPadrao::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FKeyPreview && evento->modifiers() == Qt::NoModifier) {
            // Enter on a focused button presses it; elsewhere it moves to the next control.
            if (auto* botao = qobject_cast<QAbstractButton*>(focusWidget());
                botao && isAncestorOf(botao) && botao->isEnabled()) {
                // Accepted before the click, whose handler may do anything, including closing this
                // window.
                evento->accept();
                botao->click();
                return;
            }
            FocarProximoControle();
            evento->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Escape closes the window only outside typing. It is accepted either way, because QDialog
        // would answer it by rejecting the dialog and the typed data would be lost.
        if (!vgHabilitado)
            Fechar();
        evento->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmPadrao::Fechar()
{
    // Inside the main window's area the dialog sits in a subwindow frame; closing the dialog alone
    // would leave the empty frame behind.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

void TfrmPadrao::closeEvent(QCloseEvent* evento)
{
    QDialog::closeEvent(evento);
    // Clean-up waits until the close is accepted, since a refused close leaves the window in use.
    // FLimpo keeps a second close event from running LimparVariaveis again.
    if (evento->isAccepted() && !FLimpo) {
        FLimpo = true;
        LimparVariaveis();
    }
}
