// The authorisation dialog: another user lends his rights to one operation by typing his
// code and password. After OK the caller takes the user (TomarUsuario) and tests his rights.
#pragma once

#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmUsuarioValidar;
}

class TfrmUsuarioValidar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioValidar(QWidget* parent = nullptr);
    ~TfrmUsuarioValidar() override;

    // The user who identified himself (none before OK); the caller owns what it takes.
    std::unique_ptr<TUsuario> TomarUsuario();
    const TUsuario* Usuario() const { return tmpUsuario.get(); }

    // OK: loads and checks the user; shows the refusal and stays open on failure.
    void BtnOKClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Confirmar();

    std::unique_ptr<Ui::frmUsuarioValidar> ui;
    std::unique_ptr<TUsuario> tmpUsuario;
};
