/*
 * Identifies a user by code and password and keeps him for the caller. Confirmar raises on each
 * refusal, BtnOKClick shows the message, and the dialog closes as accepted once all checks have
 * passed.
 */
#include "frame/uFrmUsuarioValidar.h"
#include "ui_uFrmUsuarioValidar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uTUsuario.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

TfrmUsuarioValidar::TfrmUsuarioValidar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmUsuarioValidar>())
{
    // A modal dialog that its caller frees.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui->setupUi(this);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmUsuarioValidar::BtnOKClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUsuarioValidar::~TfrmUsuarioValidar() = default;

std::unique_ptr<TUsuario> TfrmUsuarioValidar::TomarUsuario()
{
    // The move leaves tmpUsuario null, so a second call, or Usuario() afterwards, gives null.
    return std::move(tmpUsuario);
}

void TfrmUsuarioValidar::BtnOKClick()
{
    try {
        Confirmar();
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

void TfrmUsuarioValidar::Confirmar()
{
    // Dropped first, so a failed attempt cannot leave an earlier user to be taken.
    tmpUsuario.reset();
    std::unique_ptr<TUsuario> usuario = CarregarUsuarioDoCampo(ui->edtCodigo);
    if (usuario->Senha() != ui->edtSenha->text()) {
        ui->edtSenha->clear();
        ui->edtSenha->setFocus();
        LogException(u"Senha inválida!"_s);
    }
    // Tested after the password, so the inactive status is told to someone who typed the right
    // one.
    if (usuario->Status().Codigo() == TUsuarioStatus::Inativo)
        LogException(u"Usuário Inativo!\rVocê está com o seu acesso inativado!"_s);
    tmpUsuario = std::move(usuario);
    accept();
}

void TfrmUsuarioValidar::keyPressEvent(QKeyEvent* evento)
{
    // OK is the default button while the password field has the focus.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        focusWidget() == ui->edtSenha) {
        // Returning here keeps the base class from handling the same Enter and confirming twice.
        evento->accept();
        BtnOKClick();
        return;
    }
    TfrmPadrao::keyPressEvent(evento);
}
