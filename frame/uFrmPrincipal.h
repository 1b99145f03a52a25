// The main window: the multiple-document frame with the menu that opens every work window,
// the toolbar that acts on the active work window, the status bar, and the user's stay in
// the program (launch check, login and change of user, password change, the workstation's
// label printer, the version record in TbModulo, the exit question).
//
// A menu item names the class of the window it opens (its action's data). The subsystems
// register the windows that exist (TRegistro); an item whose class nobody registered stays
// in the menu, disabled. At most one window per class is open in the area: a second click
// brings it to the front, as does a work window that opens a window of that class.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class frmPrincipal;
}

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolButton;
class TImpressora;
class TProtocoloBarra;
class TUsuario;
class TfrmPadrao;

class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    // One item of the Cadastros, Relatórios and Configurar menus (the unit's table).
    struct TItem;

    // Reads the workstation printer and locates the report project; the login comes at
    // the first showing.
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    // Whether the program was launched the way the updater does it (first argument "-ruvo").
    static bool ArgumentoValido(const QStringList& argumentos);
    // The same test; when it fails the refusal is shown and the program must end.
    static bool VerificarArgumento(const QStringList& argumentos);

    // This program's module in TbModulo.
    int vgCodigoModulo = 1;
    QString vgNomeComputador;
    QString vgPath;

    const TUsuario* Usuario() const { return vgUsuario.get(); }
    const TImpressora* Impressora() const { return vgImpressora.get(); }
    // The report project found at creation (empty when none was found).
    const QString& ArquivoRelatorios() const { return FArquivoRelatorios; }
    // The program was asked to end (cancelled login, or leaving at the password change).
    bool Terminado() const { return FTerminado; }

    QMdiArea* Area() const { return FArea; }
    TProtocoloBarra& Barra() const { return *FBarra; }
    // The text of a status bar panel (0 to 3).
    QString Painel(int indice) const;
    // The menu item reached by its captions, e.g. {"Cadastros", "Usuário", "Usuário"}.
    QAction* ItemDoMenu(const QStringList& caminho) const;
    // The open work window of a class, or none.
    TfrmPadrao* JanelaAberta(const QString& classe) const;

public slots:
    // Refreshes the toolbar for the active window.
    void HabilitarAtalhos();
    // First showing: the login, then the version, server and database panels.
    void FormShow();
    // Sair > Alterar Usuário and "LogOn": closes every work window, then the login.
    void AlterarUsurio1Click();
    // Sair > Alterar Senha.
    void AlterarSenha1Click();
    // Sair > Sair and "Fechar": the exit question.
    void Sair2Click();
    void MnSairNotaVersaoClick();
    void Sobre1Click();
    // "Contato Ruvo": the maker's web page in the default browser.
    void BtnContatoClick();
    // F1: the help file.
    void AbrirAjuda();
    // The text log cannot be written: the user is told once in this run, with the message
    // given (the file and the cause); later calls show nothing. Safe to queue from any thread.
    void AvisarFalhaDoLog(const QString& mensagem);

signals:
    // The program must end (connected to the application's exit by the start-up).
    void AplicacaoTerminada();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AlterarUsuario();
    void AlterarSenha();
    void AutorizhedNewVersion(int pCdModulo, const QString& pVersao);
    void ConfigurarImpressora();
    void LocalizarRelatorios();
    void LimparVariaveis();
    void Terminar();
    void DefinirUsuario(std::unique_ptr<TUsuario> usuario);

    void MontarBarra();
    void MontarMenu();
    void MontarBarraDeStatus();
    void CentralizarLogo();
    void AtualizarRelogio();
    void AbrirItem(const TItem& item);
    void MostrarJanela(QMdiSubWindow* moldura, const TItem& item);
    void FecharJanelas();

    std::unique_ptr<Ui::frmPrincipal> ui;
    QMdiArea* FArea = nullptr;
    TProtocoloBarra* FBarra = nullptr;
    QLabel* ImgLogo = nullptr;
    QLabel* FPaineis[4] = {};
    QTimer* Timer1 = nullptr;
    QToolButton* BtnAuthSNGPC = nullptr;

    std::unique_ptr<TUsuario> vgUsuario;
    std::unique_ptr<TImpressora> vgImpressora;
    QString FArquivoRelatorios;
    bool FMostrado = false;
    bool FTerminado = false;
    bool FFalhaDoLogAvisada = false;
};
