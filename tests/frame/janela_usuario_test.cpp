// The login, password change and authorisation dialogs, and the base window's operation
// test and delete sequence against a real database.
#include "frame/uFuncao.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uFrmLogin.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFrmUsuarioAlterarSenha.h"
#include "frame/uFrmUsuarioValidar.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuario.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A work window whose delete writes an audit row, as master-data windows do.
class TfrmExclusaoTeste : public TfrmPadrao
{
    Q_OBJECT

public:
    // The function code is set before the shortcuts are enabled. It is also the cdFuncao by which
    // the delete test looks for the audit row.
    TfrmExclusaoTeste()
    {
        vgCodigoFuncao = CodigoDe(Funcao::CadastroUsuarios);
        Habilitar();
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    }

protected:
    // Deletes no user: it only saves the audit row, so a row in tbHistorico shows that the base
    // window got as far as calling this method. The user is not set here, yet the test expects the
    // row to carry the logged-in one.
    void ExcluirRegistro() override
    {
        vgHistorico->setCodigoRegistro(10);
        vgHistorico->setObservacao(u"Exclusão do Cadastro do Usuário"_s);
        vgHistorico->Salvar();
    }
};

// Runs the dialogs against the test database. SetUp creates the data modules and five users, Logar
// chooses the current user, and FTela holds the scripted answers to messages and records the
// messages shown.
class JanelaUsuario : public BancoTeste
{
protected:
    // The base SetUp comes first because the inserts below need its connection. The data modules
    // are created before any test loads a user.
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDmHistorico = std::make_unique<TdmHistorico>();
        FDmStatus = std::make_unique<TdmUsuarioStatus>();
        FDmPerfil = std::make_unique<TdmUsuarioPerfil>();
        FDmUsuario = std::make_unique<TdmUsuario>();
        // Profile 1 holds every module and function; profile 2 module 1 but not function 33;
        // profile 0 no module.
        const struct
        {
            // Each user is there for one situation: 10 lacks a function, 11 has full rights, 12 is
            // inactive through status 2, 13 still has the default password, and 15 has no module.
            int codigo, perfil;
            const char16_t* nome;
            QString senha;
            int status;
        } usuarios[] = {
            {10, 2, u"Ana", u"segredo"_s, 1},   {11, 1, u"Bruno", u"chave"_s, 1},
            {12, 1, u"Carla", u"senha12"_s, 2}, {13, 2, u"Davi", TUsuario::SenhaPadrao(), 1},
            {15, 0, u"Fabio", u"abc"_s, 1},
        };
        for (const auto& u : usuarios) {
            TQuery q(Conexao(),
                     u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                     u"VALUES (:c, :p, :n, :s, :st)"_s);
            // The values go in the order in which the parameters appear in the SQL. The password
            // is stored encrypted, while TUsuario::Senha() gives it back as plain text, so tests
            // compare it with the text typed.
            q.SetParams({u.codigo, u.perfil, QString::fromUtf16(u.nome), Criptografar(u.senha), u.status});
            q.ExecSQL();
        }
    }
    // Undoes SetUp in reverse order, and closes the base fixture last, once the data modules are
    // gone.
    void TearDown() override
    {
        // The windows were given a raw pointer to the user that FLogado owns, so it is cleared
        // before that user is destroyed.
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        FLogado.reset();
        FDmUsuario.reset();
        FDmPerfil.reset();
        FDmStatus.reset();
        FDmHistorico.reset();
        BancoTeste::TearDown();
    }

    // FLogado owns the user and the windows get just the pointer, so the user stays alive until
    // the next Logar or TearDown.
    void Logar(int codigo)
    {
        FLogado = TUsuario::PegarUsuario(codigo);
        TfrmPadrao::DefinirUsuarioLogado(FLogado.get());
    }
    // Returns the first field of the first row as a number. It therefore serves for COUNT(*) and
    // also for reading a single column, as the delete test does with cdUsuario.
    int Contar(const QString& sql)
    {
        TQuery q(Conexao(), sql);
        q.Open();
        return q.Field(0).toInt();
    }
    // Loads the user afresh instead of asking FLogado, so a test sees the stored password and not
    // the copy in memory.
    QString SenhaGravada(int codigo) { return TUsuario::PegarUsuario(codigo)->Senha(); }
    const QList<TMensagem>& Mensagens() { return FTela.Respostas().Mensagens(); }

    std::unique_ptr<TdmHistorico> FDmHistorico;
    std::unique_ptr<TdmUsuarioStatus> FDmStatus;
    std::unique_ptr<TdmUsuarioPerfil> FDmPerfil;
    std::unique_ptr<TdmUsuario> FDmUsuario;
    std::unique_ptr<TUsuario> FLogado;
    // Destroyed with the fixture, which gtest does after TearDown, so by then the data modules and
    // the logged-in user no longer exist.
    JanelaTeste FTela;
};

// ---------------------------------------------------------------- login

TEST_F(JanelaUsuario, LoginRefusalsKeepTheDialogOpenWithNoUserAndNoPassword)
{
    // Each case fails at a different check. "Segredo" differs from the password of user 10 only in
    // its capital letter, so case counts. Users 12 and 15 give the right password and are refused
    // for their status and their profile.
    const struct
    {
        QString codigo, senha, mensagem;
    } casos[] = {
        {u"abc"_s, u"x"_s, u"Código inválido!"_s},
        {u"999"_s, u"x"_s, u"Usuário não encontrado!"_s},
        {u"10"_s, u"Segredo"_s, u"Senha inválida!"_s},
        {u"12"_s, u"senha12"_s, u"Usuário inativo!\rO usuário informado está com o seu acesso inativado!"_s},
        {u"15"_s, u"abc"_s,
         u"Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."_s},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        // FTela serves the whole test, so messages from the previous case must go before this one
        // is checked.
        FTela.Respostas().Limpar();
        TfrmLogin login;
        MostrarAtiva(&login);
        Digitar(&login, u"edtCodigo"_s, caso.codigo);
        Digitar(&login, u"edtSenha"_s, caso.senha);
        Clicar(&login, u"ImgBtnOk"_s);

        ASSERT_FALSE(Mensagens().isEmpty());
        // Compares the end of the text, so the dialog may put something before the message, and
        // the last message, so earlier ones do not matter.
        EXPECT_TRUE(Mensagens().last().Texto.endsWith(caso.mensagem))
            << Mensagens().last().Texto.toStdString();
        EXPECT_EQ(Mensagens().last().Icone, TIcone::Erro);
        EXPECT_TRUE(login.isVisible());
        EXPECT_NE(login.result(), QDialog::Accepted);
        EXPECT_EQ(login.Usuario(), nullptr);
        EXPECT_TRUE(Texto(&login, u"edtSenha"_s).isEmpty());
        // A code that is not a number is also cleared and gets the focus back, besides the
        // password that is cleared in each case.
        if (caso.codigo == u"abc"_s) {
            EXPECT_TRUE(Texto(&login, u"edtCodigo"_s).isEmpty());
            EXPECT_EQ(Focado(&login), u"edtCodigo"_s);
        }
    }
}

TEST_F(JanelaUsuario, LoginShowsTheNameAndLogsTheStart)
{
    TfrmLogin login;
    MostrarAtiva(&login);
    EXPECT_EQ(Texto(&login, u"LblApplication"_s), u"Aplicação: Gestor"_s);
    EXPECT_TRUE(Texto(&login, u"LblVersao"_s).startsWith(u"Versão: "_s + Versao()));
    EXPECT_EQ(Focado(&login), u"edtCodigo"_s);

    Digitar(&login, u"edtCodigo"_s, u"10"_s);
    // Moving the focus is enough to load the user: the name appears before any password is typed.
    Focar(&login, u"edtSenha"_s);
    EXPECT_EQ(Texto(&login, u"LblUsuario"_s), u"Ana"_s) << "leaving the code field loads the user";
    Tecla(&login, u"edtCodigo"_s, Qt::Key_1);
    EXPECT_TRUE(Texto(&login, u"LblUsuario"_s).isEmpty()) << "a key in the code field clears the name";
    // The key above cleared the name, so the code is typed again before logging in.
    Digitar(&login, u"edtCodigo"_s, u"10"_s);
    Digitar(&login, u"edtSenha"_s, u"segredo"_s);

    Clicar(&login, u"ImgBtnOk"_s);

    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(login.result(), QDialog::Accepted);
    // Hands the user over to the caller, who then owns it and can keep it after the dialog is
    // gone.
    std::unique_ptr<TUsuario> usuario = login.TomarUsuario();
    ASSERT_NE(usuario, nullptr);
    EXPECT_EQ(usuario->Codigo(), 10);
    const QString log = TextoDoLog();
    // The pattern wants "] " and then 39 asterisks up to the line end, so 38 or 40 would fail. The
    // line end may be with or without a carriage return.
    EXPECT_TRUE(log.contains(QRegularExpression(u"\\] \\*{39}\\r?\\n"_s))) << "a line of 39 asterisks";
    EXPECT_TRUE(log.contains(u"Ana iniciou a aplicação."_s));
}

// Enter in the code field: blank, nothing happens and the field keeps the keyboard; with a code,
// the keyboard goes on to the password, past the "..." search button (which the program enables),
// and leaving the field loads the user.
TEST_F(JanelaUsuario, EnterInTheCodeFieldGoesToThePasswordOnlyWithACode)
{
    // The handler enables the search button, which puts it between the two fields in the way of
    // the focus. It returns an empty string, as if no user was chosen.
    TfrmLogin::DefinirPesquisaUsuario([](QWidget*) { return QString(); });
    // The handler belongs to the class and not to one dialog, so it would stay set for later
    // tests. The guard removes it even when an ASSERT leaves the test early.
    auto semPesquisa = qScopeGuard([] { TfrmLogin::DefinirPesquisaUsuario({}); });
    // Qt has separate codes for the main Enter key and the one on the numeric keypad; both must
    // behave alike.
    for (const int tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(tecla);
        FTela.Respostas().Limpar();
        TfrmLogin login;
        MostrarAtiva(&login);
        ASSERT_TRUE(Controle(&login, u"btnPesquisar"_s)->isEnabled());
        ASSERT_EQ(Focado(&login), u"edtCodigo"_s);

        Digitar(&login, u"edtCodigo"_s, u"  "_s);
        Tecla(&login, u"edtCodigo"_s, tecla);
        EXPECT_EQ(Focado(&login), u"edtCodigo"_s);
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_TRUE(login.isVisible());
        EXPECT_NE(login.result(), QDialog::Accepted);
        EXPECT_EQ(login.Usuario(), nullptr);

        Digitar(&login, u"edtCodigo"_s, u"10"_s);
        Tecla(&login, u"edtCodigo"_s, tecla);
        EXPECT_EQ(Focado(&login), u"edtSenha"_s);
        EXPECT_TRUE(Mensagens().isEmpty());
        // The user is already loaded here, but being loaded is not being logged in: the result
        // must still not be Accepted.
        ASSERT_NE(login.Usuario(), nullptr);
        EXPECT_EQ(login.Usuario()->Codigo(), 10);
        EXPECT_NE(login.result(), QDialog::Accepted);
    }
}

TEST_F(JanelaUsuario, EnterInThePasswordFieldLogsInAfterAPause)
{
    TfrmLogin login;
    MostrarAtiva(&login);
    Digitar(&login, u"edtCodigo"_s, u"11"_s);
    Digitar(&login, u"edtSenha"_s, u"chave"_s);
    Tecla(&login, u"edtSenha"_s, Qt::Key_Return);
    // Checked straight after the key, before the wait has run out. Aguardar below then waits until
    // the result changes.
    EXPECT_NE(login.result(), QDialog::Accepted) << "OK runs only after 500 ms";
    EXPECT_TRUE(Aguardar([&] { return login.result() == QDialog::Accepted; }));
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The OK picture shows its colour while an Enter login waits, and is greyed again when it fails.
TEST_F(JanelaUsuario, OkPictureTakesItsColourWhileTheLoginWaitsAndGreysAgainOnFailure)
{
    TfrmLogin login;
    MostrarAtiva(&login);
    auto* ok = login.findChild<QToolButton*>(u"ImgBtnOk"_s);
    ASSERT_NE(ok, nullptr);
    // An icon is recognised by its cache key, which copies of one QIcon share and a newly built
    // icon does not. The check after the failure therefore needs the same grey icon put back, not
    // another that looks like it.
    const qint64 cinza = ok->icon().cacheKey();
    Digitar(&login, u"edtCodigo"_s, u"11"_s);
    Digitar(&login, u"edtSenha"_s, u"errada"_s);
    Tecla(&login, u"edtSenha"_s, Qt::Key_Return);
    EXPECT_NE(ok->icon().cacheKey(), cinza);
    // The message marks the end of the pause and of the failed login; looking at the icon sooner
    // would still find the coloured one.
    ASSERT_TRUE(Aguardar([&] { return !Mensagens().isEmpty(); }));
    EXPECT_EQ(ok->icon().cacheKey(), cinza);
    EXPECT_NE(login.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------- authorisation dialog

TEST_F(JanelaUsuario, AuthorisationDialogRefusalsAndAcceptance)
{
    const struct
    {
        // campoVazio names the field that must end up empty and focused. A null string means that
        // neither is checked, as for the unknown and the inactive user.
        QString codigo, senha, mensagem, campoVazio;
    } casos[] = {
        {u"abc"_s, u"x"_s, u"Código inválido!"_s, u"edtCodigo"_s},
        {u""_s, u"x"_s, u"Código inválido!"_s, u"edtCodigo"_s},
        {u"999"_s, u"x"_s, u"Usuário não encontrado!"_s, QString()},
        {u"11"_s, u"Chave"_s, u"Senha inválida!"_s, u"edtSenha"_s},
        {u"12"_s, u"senha12"_s, u"Usuário Inativo!\rVocê está com o seu acesso inativado!"_s, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        FTela.Respostas().Limpar();
        TfrmUsuarioValidar dialogo;
        MostrarAtiva(&dialogo);
        Digitar(&dialogo, u"edtCodigo"_s, caso.codigo);
        Digitar(&dialogo, u"edtSenha"_s, caso.senha);
        Clicar(&dialogo, u"btnOK"_s);
        // Exactly one message is allowed, so leaving the code field and pressing OK must not both
        // report the same mistake.
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().first().Texto.endsWith(caso.mensagem))
            << Mensagens().first().Texto.toStdString();
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(dialogo.Usuario(), nullptr);
        if (!caso.campoVazio.isEmpty()) {
            EXPECT_TRUE(Texto(&dialogo, caso.campoVazio).isEmpty());
            EXPECT_EQ(Focado(&dialogo), caso.campoVazio);
        }
    }

    FTela.Respostas().Limpar();
    TfrmUsuarioValidar dialogo;
    MostrarAtiva(&dialogo);
    Digitar(&dialogo, u"edtCodigo"_s, u"11"_s);
    Digitar(&dialogo, u"edtSenha"_s, u"chave"_s);
    // Enter in the password field accepts at once here, while the login dialog waits first.
    Tecla(&dialogo, u"edtSenha"_s, Qt::Key_Return);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    std::unique_ptr<TUsuario> usuario = dialogo.TomarUsuario();
    ASSERT_NE(usuario, nullptr);
    EXPECT_EQ(usuario->Codigo(), 11);
}

TEST_F(JanelaUsuario, OperationTestAcceptsAnotherUsersCodeAndPassword)
{
    Logar(10); // lacks function 33
    auto* janela = FTela.Abrir(new TfrmExclusaoTeste());
    // Prepares the answer to the authorisation dialog. It must run before ValidarPermissao, which
    // does not return until the dialog closes. An empty code means pressing Cancel.
    const auto autorizar = [](const QString& codigo, const QString& senha) {
        // Captures by value, because the callback runs after autorizar has returned.
        AoAbrirModal([codigo, senha](QWidget* modal) {
            if (codigo.isEmpty()) {
                Clicar(modal, u"btnCancelar"_s);
                return;
            }
            Digitar(modal, u"edtCodigo"_s, codigo);
            Digitar(modal, u"edtSenha"_s, senha);
            Clicar(modal, u"btnOK"_s);
        });
    };

    // Yes answers the "Função não permitida!" message, and the dialog for another user's code
    // opens after it.
    FTela.Respostas().Responder({mbYes});
    autorizar(u"11"_s, u"chave"_s);
    // The result is the code of the user who authorised, 11, and not that of the logged-in user,
    // 10.
    EXPECT_EQ(janela->ValidarPermissao(CodigoDe(Funcao::CancelarVolumeSaida)), 11);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().Texto.startsWith(u"Função não permitida!"_s));

    // An authoriser without the right, or a cancelled dialog: refused.
    for (const QString& codigo : {u"10"_s, QString()}) {
        FTela.Respostas().Responder({mbYes});
        // User 10 gives his right password and is refused because his own profile lacks the
        // function. For the empty code the password is not used.
        autorizar(codigo, u"segredo"_s);
        // A refusal comes as an exception and not as a return value, so returning normally counts
        // as a failure.
        try {
            janela->ValidarPermissao(CodigoDe(Funcao::CancelarVolumeSaida));
            ADD_FAILURE() << "refusal expected";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().endsWith(u"Operação cancelada!\rUsuário sem permissão."_s));
        }
    }
}

// ---------------------------------------------------------------- delete and audit

TEST_F(JanelaUsuario, DeleteAnsweredNoWritesNoAuditRowAndYesWritesOne)
{
    // User 11 has all functions, so no authorisation dialog comes between the key and the
    // question.
    Logar(11);
    FTela.Abrir(new TfrmExclusaoTeste());
    // Looks for the same function and record number, 10, that ExcluirRegistro writes. Changing
    // either there makes this count stay at 0.
    const QString contar = u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 10"_s.arg(
        CodigoDe(Funcao::CadastroUsuarios));

    // The answer is queued before the key is pressed, because the question is asked while the key
    // is being handled.
    FTela.Respostas().Responder({mbNo});
    FTela.Pressionar(aExcluir);
    EXPECT_EQ(Contar(contar), 0);

    FTela.Respostas().Responder({mbYes});
    FTela.Pressionar(aExcluir);
    EXPECT_EQ(Contar(contar), 1);
    // The author of the row is the logged-in user, 11; the 10 in the filter is the record deleted.
    EXPECT_EQ(Contar(u"SELECT cdUsuario FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 10"_s.arg(
                  CodigoDe(Funcao::CadastroUsuarios))),
              11);
}

// ---------------------------------------------------------------- password change

TEST_F(JanelaUsuario, PasswordChangeReportsOnlyTheLastFailingCheck)
{
    const QString padrao = TUsuario::SenhaPadrao();
    const struct
    {
        // In the last case two rules are broken, the default password and a confirmation that
        // differs, and just the confirmation is reported. The blank case uses three spaces, so
        // spaces alone do not count as a password.
        QString atual, nova, confirmacao, mensagem;
    } casos[] = {
        {u"errada"_s, u"nova1"_s, u"nova1"_s, u"Senha atual inválida!"_s},
        {u"segredo"_s, u"segredo"_s, u"segredo"_s, u"A Nova Senha não pode ser igual a Senha Atual!"_s},
        {u"segredo"_s, u"   "_s, u"   "_s, u"Preencha o campo Nova Senha!"_s},
        {u"segredo"_s, padrao, padrao,
         u"A Nova Senha não pode ser igual a senha padrão '"_s + padrao + u'\''},
        {u"segredo"_s, padrao, u"outra"_s, u"Confirmação da nova senha não confere!"_s},
    };
    Logar(10);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        FTela.Respostas().Limpar();
        TfrmUsuarioAlterarSenha dialogo;
        MostrarAtiva(&dialogo);
        Digitar(&dialogo, u"edtSenhaAtual"_s, caso.atual);
        Digitar(&dialogo, u"edtNovaSenha"_s, caso.nova);
        Digitar(&dialogo, u"edtConfirmarSenha"_s, caso.confirmacao);
        Clicar(&dialogo, u"btnOK"_s);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().first().Texto.endsWith(caso.mensagem))
            << Mensagens().first().Texto.toStdString();
        EXPECT_TRUE(dialogo.isVisible());
        // Read from the database after each refusal, since a refused change must leave the stored
        // password as it was.
        EXPECT_EQ(SenhaGravada(10), u"segredo"_s);
    }
}

TEST_F(JanelaUsuario, PasswordChangeStoresTheNewPassword)
{
    Logar(10);
    TfrmUsuarioAlterarSenha dialogo;
    MostrarAtiva(&dialogo);
    // Longer passwords could not be stored whole: the fields stop at 20 characters.
    Digitar(&dialogo, u"edtNovaSenha"_s, QString(25, u'x'));
    // 25 characters were typed and 20 remain. Typing SEGREDO below replaces them.
    EXPECT_EQ(Texto(&dialogo, u"edtNovaSenha"_s).size(), TUsuario::TamanhoMaximoSenha);

    // Only the letter case differs from the current password: accepted.
    Digitar(&dialogo, u"edtSenhaAtual"_s, u"segredo"_s);
    Digitar(&dialogo, u"edtNovaSenha"_s, u"SEGREDO"_s);
    Digitar(&dialogo, u"edtConfirmarSenha"_s, u"SEGREDO"_s);
    // From the last field Enter moves to OK, and Enter on the focused OK presses it.
    Tecla(&dialogo, u"edtConfirmarSenha"_s, Qt::Key_Return);
    EXPECT_EQ(Focado(&dialogo), u"btnOK"_s);
    // No message yet: the first Enter just moves the focus, and the change waits for the second.
    EXPECT_TRUE(Mensagens().isEmpty());
    Tecla(&dialogo, u"btnOK"_s, Qt::Key_Return);

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first().Texto, u"Senha alterada com sucesso!"_s);
    EXPECT_EQ(Mensagens().first().Titulo, u"Sucesso"_s);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // Both copies must change: the logged-in user in memory and the row in the database.
    EXPECT_EQ(FLogado->Senha(), u"SEGREDO"_s);
    EXPECT_EQ(SenhaGravada(10), u"SEGREDO"_s);
}

TEST_F(JanelaUsuario, DefaultPasswordForcesTheChange)
{
    const QString aviso =
        u"Você está usando o sistema pela primeira vez.\rAltere a senha padrão antes de acessar o sistema"_s;
    const QString pergunta =
        u"Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a senha padrão.\r\n\r\n"
        u"Para alterar a senha padrão, clique em SIM\r\nPara sair do programa, clique em NÃO"_s;

    // A user with his own password goes straight on.
    Logar(10);
    // True means that the program may go on. No answers are queued, as no message is expected.
    EXPECT_TRUE(TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao());
    EXPECT_TRUE(Mensagens().isEmpty());

    // Cancelling and answering No ends the program.
    Logar(13);
    // The answers are used in order: OK for the notice, then No for the question that follows
    // Cancel.
    FTela.Respostas().Responder({mbOK, mbNo});
    // Set before the call below, which blocks while the dialog is open.
    AoAbrirModal([](QWidget* modal) { Clicar(modal, u"btnCancelar"_s); });
    EXPECT_FALSE(TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao());
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().at(0).Texto, aviso);
    EXPECT_EQ(Mensagens().at(0).Titulo, u"Alterar Senha"_s);
    EXPECT_EQ(Mensagens().at(1).Texto, pergunta);
    EXPECT_EQ(Mensagens().at(1).Titulo, u"Senha Inválida"_s);
    EXPECT_EQ(Mensagens().at(1).Icone, TIcone::Erro);

    // Cancelling and answering Yes returns to the dialog, where the change succeeds.
    FTela.Respostas().Limpar();
    FTela.Respostas().Responder({mbOK, mbYes});
    bool continuouAberto = false;
    // Capturing by reference works here because the callback runs inside the
    // ExigirTrocaDaSenhaPadrao call below, while continuouAberto still exists.
    AoAbrirModal([&](QWidget* modal) {
        Clicar(modal, u"btnCancelar"_s);
        // Read after Cancel and the Yes answer: the same dialog must still be open, and the fields
        // are then filled in it.
        continuouAberto = modal->isVisible();
        Digitar(modal, u"edtSenhaAtual"_s, TUsuario::SenhaPadrao());
        Digitar(modal, u"edtNovaSenha"_s, u"minha1"_s);
        Digitar(modal, u"edtConfirmarSenha"_s, u"minha1"_s);
        Clicar(modal, u"btnOK"_s);
    });
    EXPECT_TRUE(TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao());
    EXPECT_TRUE(continuouAberto);
    // The notice, the question after Cancel, and the success message, in that order.
    ASSERT_EQ(Mensagens().size(), 3);
    EXPECT_EQ(Mensagens().at(2).Texto, u"Senha alterada com sucesso!"_s);
    EXPECT_EQ(SenhaGravada(13), u"minha1"_s);
}

} // namespace

#include "janela_usuario_test.moc"
