// The login dialog: the user types his code (his name appears as soon as the code field is
// left) and his password; OK tests the password, the status and the right to the module
// vgCodigoModulo. On success the caller takes the user (TomarUsuario); on failure the
// message is shown, the password field is emptied, the loaded user is forgotten and the
// dialog stays open.
#pragma once

#include "frame/uFrmPadrao.h"

#include <QIcon>

#include <functional>
#include <memory>

namespace Ui {
class frmLogin;
}

class TfrmLogin : public TfrmPadrao
{
    Q_OBJECT

public:
    // Opens the user search and returns the chosen user code (empty when cancelled).
    using TPesquisaUsuario = std::function<QString(QWidget* pai)>;

    explicit TfrmLogin(QWidget* parent = nullptr);
    ~TfrmLogin() override;

    // The module whose right the login tests (the main window passes 1).
    int vgCodigoModulo = 1;

    // The user being logged in (none until loaded); the caller owns what it takes after OK.
    const TUsuario* Usuario() const { return tmpUsuario.get(); }
    std::unique_ptr<TUsuario> TomarUsuario();

    // The search behind "..." (set by whoever provides the user search dialog).
    static void DefinirPesquisaUsuario(TPesquisaUsuario pesquisa);

    // "Acessar": loads the user when needed and tests the login; errors are shown.
    void AcaoOK();
    // Loads the user of the code field; raises "Código inválido!" or the load's refusal.
    void CarregarUsuario();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void PesquisarUsuario();
    void SairDoCodigo();
    void Esquecer();
    static void Notificar(const QString& nomeUsuario);

    // Shows the OK picture in colour (Enter in the password field) or greyed again.
    void ColorirOk(bool colorido);

    std::unique_ptr<Ui::frmLogin> ui;
    std::unique_ptr<TUsuario> tmpUsuario;
    QIcon FIconeOk;
    QIcon FIconeOkColorido;
};
