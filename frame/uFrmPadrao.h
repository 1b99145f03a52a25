// Base of every work window. The window names the toolbar actions it offers now
// (HabilitarAtalhos); the toolbar calls its hooks Novo, Cancelar, Pesquisar, Imprimir and
// Exportar, and the fixed sequences Salvar and Excluir, which wrap the record hooks
// SalvarRegistro and ExcluirRegistro with the log lines, the audit record and the
// confirmations. It also gives every window the logged user, the rights checks, the wait
// window, the printing of the external report project and log-and-raise routines.
//
// A work window is a child of the main window's multiple-document area and frees itself
// when closed; the modal dialogs built on it (login, authorisation, password) are shown
// with exec() and freed by their caller.
#pragma once

#include "frame/uAtalhos.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;
class TFonteDados;
class THistorico;
class TImpressora;
class TUsuario;
class TfrmAguarde;

class TfrmPadrao : public QDialog
{
    Q_OBJECT

public:
    // The delay before the wait window shows (300 ms; 0 shows it at once).
    static void DefinirAtrasoDoAguarde(int ms);
    static int AtrasoDoAguarde();

    // What the window reads about the workstation at creation.
    struct TSysInfo
    {
        int PercBattery = -1; // percent; -1 when unknown
        QString KeyBoard;
        QString OS;
        QString Screen;
    };

    explicit TfrmPadrao(QWidget* parent = nullptr);
    ~TfrmPadrao() override;

    // What the main window shares with every window it opens afterwards: the logged user
    // and the workstation's label printer (neither owned by the windows; either may be absent).
    static void DefinirUsuarioLogado(TUsuario* usuario);
    static TUsuario* UsuarioLogado();
    static void DefinirImpressora(TImpressora* impressora);

    // Toolbar hooks.
    virtual void Novo();
    virtual void Cancelar();
    virtual void Pesquisar();
    virtual void Imprimir();
    virtual void Exportar();
    // Fixed sequences around SalvarRegistro and ExcluirRegistro.
    void Salvar();
    void Excluir();

    // Raises "Acesso não permitido!..." when the logged user lacks the window's right.
    void ValidarAcesso();
    // The code of the user who allows pCodigoFuncao: the logged user when he holds it, else
    // another user who identifies himself in the authorisation dialog; raises otherwise.
    int ValidarPermissao(int pCodigoFuncao);

    // The actions the window offers now (vgAtalhos).
    const TListaAtalhos& Atalhos() const { return vgAtalhos; }
    bool Habilitado() const { return vgHabilitado; }
    int CodigoFuncao() const { return vgCodigoFuncao; }
    const THistorico* Historico() const { return vgHistorico.get(); }
    const TSysInfo& SysInfo() const { return vSysInfo; }

    // Closes the window (its multiple-document frame too, when it has one).
    void Fechar();

signals:
    // The window changed its list of actions: the toolbar refreshes.
    void AtalhosAlterados();

protected:
    virtual void AtualizarHistorico();
    virtual void Desabilitar();
    virtual void ExcluirRegistro();
    virtual void Habilitar();
    virtual void Limpar();
    virtual void LimparVariaveis();
    virtual void SalvarRegistro();

    void HabilitarAtalhos(const TListaAtalhos& pAtalhos);

    // Runs a report of the external report project; `conexoes` are the data the report prints.
    void ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, bool GerarPDF,
                           const QString& vNomeArq, const QHash<QString, const TFonteDados*>& conexoes = {});

    // The wait window: shown with every other window of the program disabled.
    void ExibirAguarde();
    void OcultarAguarde();
    // Runs the work with the wait window up once the work has outlasted the delay: a fast
    // search costs nothing for it. The window shows at the first point between statements
    // (or report pages) past the delay, and at once when this kind of window's previous work
    // outlasted the delay. It goes away on error too; work inside work waits under the
    // outer one.
    void ComAguarde(const std::function<void()>& trabalho);

    // The value of a system parameter (an unknown name raises).
    QString PegarParametro(const QString& pNome) const;

    // The code field of a record window: typing in it while it takes input clears the window
    // (Limpar); leaving it for another control with a non-blank text runs `carregar` with that
    // text, its messages shown (Tratar). A message box taking the focus, or the load itself
    // disabling the field, is not leaving it.
    void LigarCampoCodigo(QLineEdit* pCampo, std::function<void(const QString&)> carregar);

    // Loads the user whose code the field holds; a code that is no number empties and
    // focuses the field and raises "Código inválido!", an unknown one the user's message.
    std::unique_ptr<TUsuario> CarregarUsuarioDoCampo(QLineEdit* pCampo) const;

    // "[" + class name + "] " + text, at INFO / at ERROR and raised.
    void Log(const QString& texto) const;
    [[noreturn]] void LogException(const QString& texto) const;
    QString ClassName() const;
    // Runs the work; a message it raises (a business class's refusal, say) is logged and
    // raised again behind the class name, as LogException does.
    void ComClasse(const std::function<void()>& trabalho) const;
    // Runs a control's handler (a field left, a button clicked, a choice made): a raised
    // message is logged and shown behind the class name, as the toolbar shows those of its
    // actions; the window keeps its state.
    void Tratar(const std::function<void()>& acao);

    // Enter moves to the next control (as Tab) unless switched off for a field that needs it.
    void setKeyPreview(bool ligado) { FKeyPreview = ligado; }
    bool KeyPreview() const { return FKeyPreview; }
    // Moves the focus to the next control of the window that takes Tab.
    void FocarProximoControle();

    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    int vgCodigoFuncao = 0;
    TUsuario* vgUsuario = nullptr;
    std::unique_ptr<THistorico> vgHistorico;
    TImpressora* vgImpressora = nullptr;
    QString vgNomeComputador;
    QString vgPath;
    bool vgHabilitado = false;
    TListaAtalhos vgAtalhos;
    TSysInfo vSysInfo;

private:
    // The authorisation dialog: the user who identified himself, or none.
    std::unique_ptr<TUsuario> ValidarUsuario();
    static TSysInfo LerSysInfo();
    // Writes "Form aberto." once, under the finished window's class name: at the first
    // showing, or before the window's first other log line if that comes earlier.
    void RegistrarAbertura() const;

    bool FKeyPreview = true;
    bool FLimpo = false;
    mutable bool FAberturaRegistrada = false;
    std::unique_ptr<TfrmAguarde> FAguarde;
    bool FAguardando = false;
    QPointer<QWidget> FAtivaAntesDoAguarde;
    QList<QPointer<QWidget>> vgWindowList;
    QList<QPointer<QObject>> FSaidasDoCodigo;
};
