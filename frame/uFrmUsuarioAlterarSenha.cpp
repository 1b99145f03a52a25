/*
 * Lets the logged user replace his password and holds back one who still has the default.
 * BtnOKClick runs Confirmar, which validates, stores and then closes through accept(). Closing
 * passes through done(), which compares the password in memory with the default and may refuse to
 * close or turn the result into SairDoPrograma.
 */
#include "frame/uFrmUsuarioAlterarSenha.h"
#include "ui_uFrmUsuarioAlterarSenha.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uTUsuario.h"

using namespace Qt::StringLiterals;

TfrmUsuarioAlterarSenha::TfrmUsuarioAlterarSenha(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmUsuarioAlterarSenha>())
{
    // ExigirTrocaDaSenhaPadrao creates the dialog on the stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui->setupUi(this);
    // Longer passwords could not be stored whole.
    ui->edtNovaSenha->setMaxLength(TUsuario::TamanhoMaximoSenha);
    ui->edtConfirmarSenha->setMaxLength(TUsuario::TamanhoMaximoSenha);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmUsuarioAlterarSenha::BtnOKClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUsuarioAlterarSenha::~TfrmUsuarioAlterarSenha() = default;

bool TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao(QWidget* pai)
{
    const TUsuario* usuario = UsuarioLogado();
    // With nobody logged in there is nothing to enforce, and the answer is also true.
    if (!usuario || usuario->Senha() != TUsuario::SenhaPadrao())
        return true;
    TDialogo::Mensagem(
        u"Você está usando o sistema pela primeira vez.\rAltere a senha padrão antes de acessar o sistema"_s,
        u"Alterar Senha"_s, TIcone::Aviso, mbOK);
    TfrmUsuarioAlterarSenha dialogo(pai);
    return dialogo.exec() != SairDoPrograma;
}

void TfrmUsuarioAlterarSenha::BtnOKClick()
{
    try {
        Confirmar();
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

void TfrmUsuarioAlterarSenha::Confirmar()
{
    if (!vgUsuario)
        LogException(u"Operação inválida!\rNenhum usuário conectado."_s);
    const QString nova = ui->edtNovaSenha->text();
    QString mensagem =
        vgUsuario->ValidarNovaSenha(ui->edtSenhaAtual->text(), nova, ui->edtConfirmarSenha->text());
    // The storage check runs only when the first validation found no objection, so the user sees
    // one message at a time.
    if (mensagem.isEmpty())
        mensagem = TUsuario::ValidarArmazenamentoSenha(nova, TUsuario::TamanhoMaximoSenha);
    if (!mensagem.isEmpty())
        LogException(mensagem);
    // Stored first, so a failure here leaves the password in memory unchanged. The copy in memory
    // must be updated before accept(), because done() reads it and would still see the default
    // password.
    TUsuario::AlterarSenha(vgUsuario->Codigo(), nova);
    vgUsuario->setSenha(nova);
    TDialogo::Mensagem(u"Senha alterada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
    accept();
}

void TfrmUsuarioAlterarSenha::done(int resultado)
{
    if (resultado != SairDoPrograma && vgUsuario && vgUsuario->Senha() == TUsuario::SenhaPadrao()) {
        const TBotao resposta = TDialogo::Mensagem(
            u"Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a senha padrão.\r\n\r\n"
            u"Para alterar a senha padrão, clique em SIM\r\nPara sair do programa, clique em NÃO"_s,
            u"Senha Inválida"_s, TIcone::Erro, mbYes | mbNo);
        // Only an explicit No leaves; other answers return without calling the base, which keeps
        // the dialog open.
        if (resposta != mbNo)
            return;
        resultado = SairDoPrograma;
    }
    TfrmPadrao::done(resultado);
}
