/*
 * Identifies the user and tests his access before the dialog is accepted. Leaving the code field
 * loads the user into tmpUsuario, and AcaoOK validates that object, loading it first when there is
 * none. vgUsuario is a plain pointer to the object tmpUsuario owns, so the two are set and cleared
 * together. After acceptance the caller takes the object with TomarUsuario.
 */
#include "frame/uFrmLogin.h"
#include "ui_uFrmLogin.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncoesTela.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTUsuario.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// One search for all login dialogs, empty until DefinirPesquisaUsuario stores one.
TfrmLogin::TPesquisaUsuario& PesquisaUsuario()
{
    static TfrmLogin::TPesquisaUsuario pesquisa;
    return pesquisa;
}

// The dialog's and the left panel's colour (5905985).
const QString CorDoPainel = u"rgb(65, 30, 90)"_s;
} // namespace

TfrmLogin::TfrmLogin(QWidget* parent) : TfrmPadrao(parent), ui(std::make_unique<Ui::frmLogin>())
{
    // The base class deletes windows on close; this one must outlive its closing, because the
    // caller still has to take the user from it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The login has its own key handling.
    setKeyPreview(false);

    setStyleSheet(u"#frmLogin, #pnlEsquerdo { background-color: "_s + CorDoPainel + u"; }"_s +
                  u"#pnlDireito { background-color: white; }"_s +
                  u"#lblMarca { color: white; font-weight: bold; font-size: 20pt; }"_s);
    ui->imgLogo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(96, 96));
    // The picture buttons are greyed and take their colour under the pointer.
    const QImage ok = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32).toImage();
    // Both versions are kept because ColorirOk switches between them.
    FIconeOk = IconeAcinzentado(ok);
    FIconeOkColorido = QIcon(QPixmap::fromImage(ok));
    ui->ImgBtnOk->setIcon(FIconeOk);
    ui->ImgBtnCancelar->setIcon(
        IconeAcinzentado(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(32, 32).toImage()));
    ui->ImgBtnOk->setAutoRaise(true);
    ui->ImgBtnCancelar->setAutoRaise(true);

    ui->LblUsuario->clear();
    ui->LblApplication->setText(u"Aplicação: "_s + NomeDaAplicacao());
    ui->LblVersao->setText(u"Versão: "_s + Versao() + u" "_s + u"Windows 32 "_s + u" bits"_s);
    try {
        ui->LblServidor->setText(TUsuario::ServerBD());
    } catch (const Exception& e) {
        // Without the server text the login still works; the reason goes to the log.
        LogWarn(u"[TfrmLogin] "_s + e.Message());
    }

    // Decided once, here: a search defined after the dialog is built does not enable its button.
    ui->btnPesquisar->setEnabled(static_cast<bool>(PesquisaUsuario()));
    ui->edtCodigo->installEventFilter(this);
    ui->edtSenha->installEventFilter(this);
    connect(ui->btnPesquisar, &QToolButton::clicked, this, &TfrmLogin::PesquisarUsuario);
    connect(ui->ImgBtnOk, &QToolButton::clicked, this, &TfrmLogin::AcaoOK);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmLogin::AcaoOK);
    connect(ui->ImgBtnCancelar, &QToolButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::DefinirPesquisaUsuario(TPesquisaUsuario pesquisa)
{
    PesquisaUsuario() = std::move(pesquisa);
}

std::unique_ptr<TUsuario> TfrmLogin::TomarUsuario()
{
    // Cleared before the object leaves, so the dialog keeps no pointer to a user it no longer
    // owns.
    vgUsuario = nullptr;
    return std::move(tmpUsuario);
}

void TfrmLogin::showEvent(QShowEvent* evento)
{
    TfrmPadrao::showEvent(evento);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
    ui->edtCodigo->setFocus(Qt::OtherFocusReason);
}

// Handles Enter and focus for the two fields. Enter in a filled code field moves the focus, and
// the resulting FocusOut loads the user; Enter released in the password field starts the login.
bool TfrmLogin::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui->edtCodigo) {
        if (evento->type() == QEvent::KeyRelease) {
            ui->LblUsuario->clear();
        } else if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
                !ui->edtCodigo->text().trimmed().isEmpty()) {
                FocarProximoControle();
                // The key stops here, so it does not go on to the dialog, where Enter could press
                // the default button.
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            // Only a move to another control of the dialog counts as leaving the field.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                SairDoCodigo();
        }
    } else if (objeto == ui->edtSenha && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The password must be filled: the release of the Enter that left the code field may
        // arrive here, and must not start a login with an empty password.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !ui->edtCodigo->text().trimmed().isEmpty() && !ui->edtSenha->text().isEmpty()) {
            ColorirOk(true);
            // The half second lets the coloured picture be seen. The dialog may be cancelled
            // meanwhile, hence the isVisible() test.
            QTimer::singleShot(500, this, [this] {
                if (isVisible())
                    AcaoOK();
            });
            return true;
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

void TfrmLogin::SairDoCodigo()
{
    if (ui->edtCodigo->text().trimmed().isEmpty())
        return;
    // Called from an event filter, so the error is shown here and does not travel through Qt's
    // event handling.
    try {
        CarregarUsuario();
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

void TfrmLogin::CarregarUsuario()
{
    // The former user goes first: if the load raises, none is left behind to be validated by
    // mistake.
    Esquecer();
    tmpUsuario = CarregarUsuarioDoCampo(ui->edtCodigo);
    vgUsuario = tmpUsuario.get();
    ui->LblUsuario->setText(tmpUsuario->Nome());
}

void TfrmLogin::Esquecer()
{
    // The plain pointer is cleared before its object is destroyed.
    vgUsuario = nullptr;
    tmpUsuario.reset();
}

void TfrmLogin::AcaoOK()
{
    // A refused load and a refused access both arrive as an Exception and share one clean-up. With
    // the user forgotten, the next OK loads him again from the code field.
    try {
        if (!tmpUsuario)
            CarregarUsuario();
        tmpUsuario->ValidarAcesso(vgCodigoModulo, ui->edtSenha->text());
    } catch (const Exception& e) {
        ui->edtSenha->clear();
        ColorirOk(false);
        Esquecer();
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
        return;
    }
    LogInfo(u"***************************************"_s);
    LogInfo(tmpUsuario->Nome() + u" iniciou a aplicação."_s);
    Notificar(tmpUsuario->Nome());
    accept();
}

void TfrmLogin::ColorirOk(bool colorido)
{
    ui->ImgBtnOk->setIcon(colorido ? FIconeOkColorido : FIconeOk);
}

void TfrmLogin::Notificar(const QString& nomeUsuario)
{
    // The welcome notification is a courtesy: where the desktop offers none, nothing is shown.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    // Belongs to the application and not to the dialog, which closes right after this; the icon
    // removes itself after 10 seconds.
    auto* icone = new QSystemTrayIcon(qApp);
    icone->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    icone->show();
    QTimer::singleShot(10000, icone, &QObject::deleteLater);
    icone->showMessage(NomeDaAplicacao() + u"  -  Zafo WMS"_s,
                       nomeUsuario + u"\nSeja Bem Vindo!!!\nwww.zafo.com.br"_s, QSystemTrayIcon::Information);
}

void TfrmLogin::PesquisarUsuario()
{
    if (!PesquisaUsuario())
        return;
    // An empty answer keeps the code already typed. Setting the text loads nobody: that happens
    // when the field is left, or on OK if no user is loaded.
    const QString codigo = PesquisaUsuario()(this);
    if (!codigo.isEmpty())
        ui->edtCodigo->setText(codigo);
}
