// The password change dialog of the logged user. While his password is still the default
// one the dialog does not simply close: it asks whether to change it (stay open) or to
// leave the program (the dialog ends with SairDoPrograma and the caller ends the program).
#pragma once

#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmUsuarioAlterarSenha;
}

class TfrmUsuarioAlterarSenha : public TfrmPadrao
{
    Q_OBJECT

public:
    // The result of exec() when the user chose to leave the program.
    static constexpr int SairDoPrograma = 2;

    explicit TfrmUsuarioAlterarSenha(QWidget* parent = nullptr);
    ~TfrmUsuarioAlterarSenha() override;

    // After a login: when the logged user still has the default password, warns and shows
    // the dialog. False when the user chose to leave the program.
    static bool ExigirTrocaDaSenhaPadrao(QWidget* pai = nullptr);

    // OK: checks and stores the new password; shows the refusal and stays open on failure.
    void BtnOKClick();

    void done(int resultado) override;

private:
    void Confirmar();

    std::unique_ptr<Ui::frmUsuarioAlterarSenha> ui;
};
