// The user and profile windows and their search dialogs, driven through their controls and
// the toolbar as an administrator would, against a real database.
#include "frame/data/uQuery.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uFrmLogin.h"
#include "frame/uFrmUsuarioAlterarSenha.h"
#include "frame/uFrmUsuarioCadastrar.h"
#include "frame/uFrmUsuarioPerfilCadastrar.h"
#include "frame/uFrmUsuarioPesquisar.h"
#include "frame/uFuncoes.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

using Codigos = std::set<int>;

// Profile 2 (Operador, from the seed) holds modules 1 and 4 and functions 9, 13, 14, 29,
// 30 and 60. Profile 3 holds modules 1 and 9 and functions 3 and 30. Ana (10) is an
// Operador with the extras functions 3 and 44 and modules 9 and 10; Bruno (11) an
// administrator; Carla (12) an Operador without extras.
class JanelaCadastroUsuario : public BancoTeste
{
protected:
    // The data modules exist before any window is opened, and the rows go in parents first:
    // profile 3 before its links, the users before their extras. The logged user is read last
    // because Bruno must already be stored.
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDmHistorico = std::make_unique<TdmHistorico>();
        FDmStatus = std::make_unique<TdmUsuarioStatus>();
        FDmPerfil = std::make_unique<TdmUsuarioPerfil>();
        FDmUsuario = std::make_unique<TdmUsuario>();
        Executar(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (3, 'Conferente')"_s);
        for (int m : {1, 9})
            Executar(u"INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (3, :m)"_s, {m});
        for (int f : {3, 30})
            Executar(u"INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (3, :f)"_s, {f});
        NovoUsuario(10, 2, u"Ana"_s);
        NovoUsuario(11, 1, u"Bruno"_s);
        NovoUsuario(12, 2, u"Carla"_s);
        for (int f : {3, 44})
            Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (10, :f)"_s, {f});
        for (int m : {9, 10})
            Executar(u"INSERT INTO tbUsuarioModulo (cdUsuario, cdModulo) VALUES (10, :m)"_s, {m});
        FLogado = TUsuario::PegarUsuario(11);
        // The windows receive a bare pointer and FLogado stays the owner, so it has to outlive
        // each window that may ask who is logged in.
        TfrmPadrao::DefinirUsuarioLogado(FLogado.get());
        FTela = std::make_unique<JanelaTeste>();
    }
    void TearDown() override
    {
        // The order is the reverse of SetUp. The windows go first, then the shared pointer is
        // cleared before the user it points to is freed, and the connection closes last.
        FTela.reset();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        FLogado.reset();
        FDmUsuario.reset();
        FDmPerfil.reset();
        FDmStatus.reset();
        FDmHistorico.reset();
        BancoTeste::TearDown();
    }

    void Executar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.ExecSQL();
    }
    // Gives the first column of the first row. With no row the QVariant is empty, which reads as 0
    // or as an empty text in the comparisons.
    QVariant Valor(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.Open();
        return q.Eof() ? QVariant() : q.Field(0);
    }
    // A set is returned, so comparisons ignore the order of the rows and a repeated code counts
    // once.
    Codigos Lista(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.Open();
        Codigos r;
        for (; !q.Eof(); q.Next())
            r.insert(q.Field(0).toInt());
        return r;
    }
    // The password is scrambled before the insert because the table holds that form; reading the
    // user back gives "segredo" again. Status 1 is the one the window shows as Ativo.
    void NovoUsuario(int codigo, int perfil, const QString& nome)
    {
        Executar(u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                 u"VALUES (:c, :p, :n, :s, 1)"_s,
                 {codigo, perfil, nome, Criptografar(u"segredo"_s)});
    }
    // The table name is joined into the SQL, since a name cannot be a bound parameter. Pass
    // literals here.
    int Contar(const QString& tabela) { return Valor(u"SELECT COUNT(*) FROM "_s + tabela).toInt(); }

    TfrmUsuarioCadastrar* AbrirUsuario() { return FTela->Abrir(new TfrmUsuarioCadastrar()); }
    TfrmUsuarioPerfilCadastrar* AbrirPerfil() { return FTela->Abrir(new TfrmUsuarioPerfilCadastrar()); }
    // Types the code and leaves the field as Tab would.
    void Carregar(QWidget* janela, const QString& codigo)
    {
        // Typing alone does not load the record. The load happens when the focus leaves the field,
        // so the search button is focused just to trigger it.
        Digitar(janela, u"edtCodigo"_s, codigo);
        Focar(janela, u"btnPesquisar"_s);
    }

    // Returns the texts of the messages gathered since the last LimparMensagens, questions
    // included. A case that compares the whole list has to clear it after earlier steps that ask
    // something.
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TMensagem& m : FTela->Respostas().Mensagens())
            textos << m.Texto;
        return textos;
    }
    void LimparMensagens() { FTela->Respostas().Limpar(); }

    // The codes whose Ativo is 1 in a check list.
    static Codigos Marcados(const TClientDataSet& cds, const QString& campo)
    {
        const TDataPacket p = cds.Data();
        Codigos r;
        for (int i = 0; i < p.RecordCount(); ++i)
            if (p.AsInteger(i, u"Ativo"_s) == 1)
                r.insert(p.AsInteger(i, campo));
        return r;
    }
    // Collects the codes of all rows, marked or not, which tells "offered but unmarked" apart from
    // "not offered".
    static Codigos Listados(const TClientDataSet& cds, const QString& campo)
    {
        const TDataPacket p = cds.Data();
        Codigos r;
        for (int i = 0; i < p.RecordCount(); ++i)
            r.insert(p.AsInteger(i, campo));
        return r;
    }
    // The names as the grid shows them, top to bottom.
    static QStringList NomesNaGrade(const TClientDataSet& cds, const QString& campo)
    {
        // Keeps the order of the rows, unlike the two sets above, because the cases use it to
        // check the sorting.
        QStringList r;
        const int c = cds.FieldByName(campo).Index();
        for (int i = 0; i < cds.RecordCount(); ++i)
            r << cds.Valor(i, c).toString();
        return r;
    }
    // Moves the grid to the row showing that code and presses Space there (on the name column).
    static void MarcarComEspaco(QWidget* janela, const QString& grade, const QString& campo, int codigo)
    {
        auto* g = Controle<TDBGrid>(janela, grade);
        TClientDataSet* cds = g->DataSet();
        // A failed ASSERT leaves only this helper and the calling case goes on, so a code missing
        // from the list shows up again in the caller's next check.
        ASSERT_TRUE(cds->Locate(campo, codigo));
        g->setFocus();
        // The current cell is put on the last column, the name, not on the check column. That
        // proves Space toggles the row's mark from anywhere in it.
        g->setCurrentIndex(cds->index(cds->LinhaAtual(), cds->FieldCount() - 1));
        QTest::keyClick(g, Qt::Key_Space);
        Processar();
    }

    std::unique_ptr<TdmHistorico> FDmHistorico;
    std::unique_ptr<TdmUsuarioStatus> FDmStatus;
    std::unique_ptr<TdmUsuarioPerfil> FDmPerfil;
    std::unique_ptr<TdmUsuario> FDmUsuario;
    std::unique_ptr<TUsuario> FLogado;
    std::unique_ptr<JanelaTeste> FTela;
};

// Refusals raised by the window carry its class name in front; questions and success notices do
// not. Comparing with the prefix thus also checks which window spoke.
const QString Prefixo = u"[TfrmUsuarioCadastrar] "_s;

// The titles of the grid's shown columns, left to right as on screen.
QStringList ColunasVisiveis(const TDBGrid* grade)
{
    QStringList r;
    const QHeaderView* titulos = grade->horizontalHeader();
    for (int v = 0; v < titulos->count(); ++v) {
        // The header is walked by screen position and turned into the model's column number, so
        // columns that were moved are listed as the user sees them.
        const int c = titulos->logicalIndex(v);
        if (!grade->isColumnHidden(c))
            r << grade->model()->headerData(c, Qt::Horizontal).toString();
    }
    return r;
}
const QString PrefixoPerfil = u"[TfrmUsuarioPerfilCadastrar] "_s;

} // namespace

// ---------------------------------------------------------------- user window

TEST_F(JanelaCadastroUsuario, OpensIdleWithOnlyTheCodeField)
{
    auto* janela = AbrirUsuario();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Usuário"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroUsuarios));
    // The idle toolbar is compared as a whole list, so a shortcut left enabled by mistake fails as
    // surely as a missing one.
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_TRUE(Controle(janela, u"edtCodigo"_s)->isEnabled());
    EXPECT_TRUE(Controle(janela, u"btnPesquisar"_s)->isEnabled());
    for (const QString& nome :
         {u"edtNome"_s, u"cbxStatus"_s, u"cbxPerfil"_s, u"btnLimparSenha"_s, u"pgcUsuario"_s})
        EXPECT_FALSE(Controle(janela, nome)->isEnabled()) << nome.toStdString();
    // Status and profiles by name; profile 0 is never offered.
    auto* perfil = Controle<QComboBox>(janela, u"cbxPerfil"_s);
    // Conferente, added last by the fixture, appears between the two seeded names, which shows an
    // order by name and not by code.
    QStringList perfis;
    for (int i = 0; i < perfil->count(); ++i)
        perfis << perfil->itemText(i);
    EXPECT_EQ(perfis, (QStringList{u"Administrador"_s, u"Conferente"_s, u"Operador"_s}));
    EXPECT_EQ(Texto(janela, u"cbxStatus"_s), u"Ativo"_s);
}

// Leaving the code field loads the user: his fields, his extras outside his profile marked,
// edit mode with Salvar, Cancelar and Excluir, the focus on the name.
TEST_F(JanelaCadastroUsuario, LeavingTheCodeLoadsTheUserWithHisExtras)
{
    auto* janela = AbrirUsuario();
    Carregar(janela, u"10"_s);

    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Ana"_s);
    EXPECT_EQ(Texto(janela, u"cbxStatus"_s), u"Ativo"_s);
    EXPECT_EQ(Texto(janela, u"cbxPerfil"_s), u"Operador"_s);
    EXPECT_FALSE(Controle(janela, u"edtCodigo"_s)->isEnabled());
    EXPECT_TRUE(Controle(janela, u"edtNome"_s)->isEnabled());
    EXPECT_TRUE(Controle(janela, u"btnLimparSenha"_s)->isEnabled());
    // Novo and Pesquisar disappear while a record is being edited, so the user has to save, cancel
    // or delete before moving to another one.
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);
    EXPECT_EQ(Controle<QTabWidget>(janela, u"pgcUsuario"_s)->currentWidget()->objectName(), u"tsModulos"_s);

    // Every module or function outside profile 2, each once, the extras marked.
    EXPECT_EQ(Listados(janela->ModulosExtras(), u"cdModulo"_s), (Codigos{2, 3, 9, 10, 11}));
    // Profile 2 holds modules 1 and 4, which are therefore not offered. Ana's stored extras 9 and
    // 10 are marked and the remaining 2, 3 and 11 are listed without a mark.
    EXPECT_EQ(Marcados(janela->ModulosExtras(), u"cdModulo"_s), (Codigos{9, 10}));
    EXPECT_EQ(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s), (Codigos{3, 44}));
    // Function 9 comes with the profile, so it must not be offered as an extra.
    EXPECT_FALSE(Listados(janela->FuncoesExtras(), u"cdFuncao"_s).contains(9));
    const QStringList nomes = NomesNaGrade(janela->FuncoesExtras(), u"nmFuncao"_s);
    QStringList ordenados = nomes;
    ordenados.sort(Qt::CaseInsensitive);
    EXPECT_EQ(nomes, ordenados) << "ordered by name";
    EXPECT_EQ(janela->FuncoesExtras().FieldByName(u"Ativo"_s).DisplayLabel(), u"."_s);
    EXPECT_EQ(janela->FuncoesExtras().FieldByName(u"nmFuncao"_s).DisplayLabel(), u"Função"_s);
    EXPECT_EQ(janela->ModulosExtras().FieldByName(u"nmModulo"_s).DisplayLabel(), u"Módulo"_s);
}

// Marks made and not saved are lost; the marks shown are the stored extras that lie
// outside the newly chosen profile.
TEST_F(JanelaCadastroUsuario, ChoosingAnotherProfileListsOnlyTheStoredExtrasOutsideIt)
{
    auto* janela = AbrirUsuario();
    Carregar(janela, u"10"_s);
    // Function 8 is marked on screen but never saved; the change of profile below must forget it.
    MarcarComEspaco(janela, u"dbgFuncoes"_s, u"cdFuncao"_s, 8);
    ASSERT_EQ(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s), (Codigos{3, 8, 44}));

    auto* perfil = Controle<QComboBox>(janela, u"cbxPerfil"_s);
    perfil->setCurrentIndex(perfil->findText(u"Conferente"_s));
    Processar();
    // From {3, 8, 44} just 44 is left: 8 was never stored, and 3 now comes with profile 3. Module
    // 9 drops out below for the same reason, leaving 10.
    EXPECT_EQ(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s), (Codigos{44}));
    EXPECT_FALSE(Listados(janela->FuncoesExtras(), u"cdFuncao"_s).contains(3)) << "held by the profile";
    EXPECT_TRUE(Listados(janela->FuncoesExtras(), u"cdFuncao"_s).contains(9));
    EXPECT_EQ(Marcados(janela->ModulosExtras(), u"cdModulo"_s), (Codigos{10}));

    perfil->setCurrentIndex(perfil->findText(u"Operador"_s));
    Processar();
    // Function 3 is marked again on the way back because the marks are rebuilt from the stored
    // extras, not from what the list showed a moment ago. Function 8 stays lost.
    EXPECT_EQ(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s), (Codigos{3, 44}));
}

TEST_F(JanelaCadastroUsuario, TypingAnotherCodeClearsTheWindowBeforeTheNextLoad)
{
    auto* janela = AbrirUsuario();
    Carregar(janela, u"10"_s);
    // The answer is queued before the action that asks, because the question is raised inside
    // Pressionar and has to be answered there.
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    ASSERT_TRUE(Controle(janela, u"edtCodigo"_s)->isEnabled());

    // The window is checked after the typing and before the focus leaves the field: the old user
    // must already be gone while the new code is still incomplete.
    Digitar(janela, u"edtCodigo"_s, u"12"_s);
    EXPECT_TRUE(Texto(janela, u"edtNome"_s).isEmpty());
    EXPECT_FALSE(janela->ModulosExtras().Active());
    EXPECT_FALSE(janela->FuncoesExtras().Active());
    EXPECT_EQ(janela->Usuario(), nullptr);

    Focar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Carla"_s);
    EXPECT_TRUE(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s).empty());
}

// A code that is not a number, an unknown one and the system's own user: the message behind
// the class name, the window idle with the focus back in the code field, nothing written.
TEST_F(JanelaCadastroUsuario, CodesThatCannotBeLoadedAreRefused)
{
    // "-10" is a valid number and so gets past the conversion, failing later as an unknown user.
    // "0" does exist but belongs to the system, hence a message of its own.
    const struct
    {
        QString codigo, mensagem;
    } casos[] = {
        {u"abc"_s, u"Código inválido!"_s},
        {u"1 2"_s, u"Código inválido!"_s},
        {u"999"_s, u"Usuário não encontrado!"_s},
        {u"-10"_s, u"Usuário não encontrado!"_s},
        {u"0"_s, u"Usuário bloqueado!\rO usuário Sistema não pode ser alterado"_s},
    };
    auto* janela = AbrirUsuario();
    const int historico = Contar(u"tbHistorico"_s);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        // The messages are cleared on each round, so every code is compared with its own refusal
        // alone.
        LimparMensagens();
        Carregar(janela, caso.codigo);
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + caso.mensagem});
        EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
        EXPECT_FALSE(janela->Habilitado());
        EXPECT_EQ(janela->Usuario(), nullptr);
        // The name stays disabled after a refusal, so nothing can be typed for a user that was not
        // loaded.
        EXPECT_FALSE(Controle(janela, u"edtNome"_s)->isEnabled());
        EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    }
    EXPECT_TRUE(TextoDoLog().contains(Prefixo + u"Código inválido!"_s)) << "the refusal is logged";
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
}

// The reset stores the default password, which the main window makes the user change at
// his next login; answered No it changes nothing.
TEST_F(JanelaCadastroUsuario, LimparSenhaStoresTheDefaultPasswordAfterTheQuestion)
{
    auto* janela = AbrirUsuario();
    Carregar(janela, u"12"_s);

    FTela->Respostas().Responder({mbNo});
    Clicar(janela, u"btnLimparSenha"_s);
    // The password is read from the database again instead of from the window, so this checks what
    // was stored after the No.
    EXPECT_EQ(TUsuario::PegarUsuario(12)->Senha(), u"segredo"_s);

    LimparMensagens();
    FTela->Respostas().Responder({mbYes});
    Clicar(janela, u"btnLimparSenha"_s);
    const auto& m = FTela->Respostas().Mensagens();
    // There must be two messages, the question and the confirmation. The earlier No was cleared
    // above, so it does not count.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Texto, u"Deseja LIMPAR a senha deste usuário?"_s);
    EXPECT_EQ(m[0].Titulo, u"Confirmação"_s);
    EXPECT_EQ(m[0].Icone, TIcone::Aviso);
    EXPECT_EQ(m[0].Botoes, mbYes | mbNo);
    EXPECT_EQ(m[1].Texto, u"Senha Alterada com Sucesso!"_s);
    EXPECT_EQ(m[1].Titulo, u"Sucesso"_s);
    EXPECT_EQ(TUsuario::PegarUsuario(12)->Senha(), TUsuario::SenhaPadrao());
    // The window's own copy has to follow the reset. Otherwise the save below would write the old
    // password back over the default.
    EXPECT_EQ(janela->Usuario()->Senha(), TUsuario::SenhaPadrao());

    // A later save of the user keeps the default: the reset is not undone by the window.
    FTela->Pressionar(aSalvar);
    EXPECT_EQ(TUsuario::PegarUsuario(12)->Senha(), TUsuario::SenhaPadrao());

    // At her next login Carla is made to choose a password of her own.
    const auto carla = TUsuario::PegarUsuario(12);
    // The window still belongs to the fixture; just the logged user is swapped. The local "carla"
    // has to live until the original pointer is restored below.
    TfrmPadrao::DefinirUsuarioLogado(carla.get());
    LimparMensagens();
    // The handler is registered before the call because a modal dialog blocks the caller until it
    // closes. Registered afterwards, it would never get the chance to fill the fields.
    AoAbrirModal([](QWidget* modal) {
        Digitar(modal, u"edtSenhaAtual"_s, TUsuario::SenhaPadrao());
        Digitar(modal, u"edtNovaSenha"_s, u"nova12"_s);
        Digitar(modal, u"edtConfirmarSenha"_s, u"nova12"_s);
        Clicar(modal, u"btnOK"_s);
    });
    EXPECT_TRUE(TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao());
    // Bruno is put back before any further check, so that the shared pointer does not outlive
    // "carla" at the end of the case.
    TfrmPadrao::DefinirUsuarioLogado(FLogado.get());
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().first().startsWith(u"Você está usando o sistema pela primeira vez."_s));
    EXPECT_EQ(TUsuario::PegarUsuario(12)->Senha(), u"nova12"_s);

    // A user not yet saved has no password to reset.
    FTela->Pressionar(aNovo);
    EXPECT_FALSE(Controle(janela, u"btnLimparSenha"_s)->isEnabled());
}

// A new user: extras marked with Space on any column and with "Todos", a name with quotes and
// wildcards stored as typed, the default password, the audit row under function 2.
TEST_F(JanelaCadastroUsuario, NewUserIsSavedWithHisExtrasAndTheDefaultPassword)
{
    auto* janela = AbrirUsuario();
    FTela->Pressionar(aNovo);
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtNome"_s);
    // A new user starts without marks, so nothing from an earlier record leaks into the list.
    EXPECT_TRUE(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s).empty());

    const QString nome = u"O'Brien 100% _teste_ \"x\""_s;
    Digitar(janela, u"edtNome"_s, nome);
    auto* perfil = Controle<QComboBox>(janela, u"cbxPerfil"_s);
    // The profile is chosen before any mark is made, because changing it rebuilds both lists and
    // drops the unsaved marks.
    perfil->setCurrentIndex(perfil->findText(u"Operador"_s));
    Processar();
    auto* status = Controle<QComboBox>(janela, u"cbxStatus"_s);
    status->setCurrentIndex(status->findText(u"Inativo"_s));
    MarcarComEspaco(janela, u"dbgFuncoes"_s, u"cdFuncao"_s, 3);
    // The modules page is brought to the front first, since a click needs its check box to be
    // visible.
    Controle<QTabWidget>(janela, u"pgcUsuario"_s)->setCurrentIndex(0);
    Clicar(janela, u"chkTodosModulos"_s);
    EXPECT_EQ(Marcados(janela->ModulosExtras(), u"cdModulo"_s), (Codigos{2, 3, 9, 10, 11}));

    FTela->Pressionar(aSalvar);

    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    const int codigo = Texto(janela, u"edtCodigo"_s).toInt();
    // The fixture's highest user code is 12, so the next one is 13. The window writes it into the
    // code field after the save.
    EXPECT_EQ(codigo, 13) << "the largest key plus one";
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    const auto gravado = TUsuario::PegarUsuario(codigo);
    EXPECT_EQ(gravado->Nome(), nome);
    EXPECT_EQ(gravado->Perfil().Codigo(), 2);
    EXPECT_EQ(gravado->Status().Codigo(), 2);
    EXPECT_EQ(gravado->Senha(), TUsuario::SenhaPadrao());
    EXPECT_EQ(Lista(u"SELECT cdFuncao FROM tbUsuarioFuncao WHERE cdUsuario = :c"_s, {codigo}), (Codigos{3}));
    EXPECT_EQ(Lista(u"SELECT cdModulo FROM tbUsuarioModulo WHERE cdUsuario = :c"_s, {codigo}),
              (Codigos{2, 3, 9, 10, 11}));
    // Two kinds of placeholder are used: %1 is filled in by arg while the text is built, and :c is
    // bound when the query runs.
    EXPECT_EQ(Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = :c"_s.arg(
                        CodigoDe(Funcao::CadastroUsuarios)),
                    {codigo})
                  .toString(),
              u"Cadastro de Novo Usuário: "_s + nome);

    // Unchecking "Todos" unmarks every row.
    Carregar(janela, QString::number(codigo));
    // The first click checks the box and the second unchecks it. The box has to be unchecked after
    // the load, or two clicks would end with all rows marked.
    Clicar(janela, u"chkTodosModulos"_s);
    Clicar(janela, u"chkTodosModulos"_s);
    EXPECT_TRUE(Marcados(janela->ModulosExtras(), u"cdModulo"_s).empty());
}

// A click on a check cell toggles it; "Todos" on an empty list does nothing.
TEST_F(JanelaCadastroUsuario, ClickTogglesAndTodosOnAnEmptyListDoesNothing)
{
    auto* janela = AbrirUsuario();
    Carregar(janela, u"10"_s);
    auto* grade = Controle<TDBGrid>(janela, u"dbgModulos"_s);
    TClientDataSet* cds = grade->DataSet();
    ASSERT_TRUE(cds->Locate(u"cdModulo"_s, 2));
    const int linha = cds->LinhaAtual();
    // The toggle is called for the exact cell instead of simulating a mouse position, so column
    // widths and scrolling play no part. Module 2 joins the stored 9 and 10.
    grade->AlternarCheck(linha, cds->FieldByName(u"Ativo"_s).Index());
    EXPECT_EQ(Marcados(janela->ModulosExtras(), u"cdModulo"_s), (Codigos{2, 9, 10}));

    // Bruno's profile holds every module: no extra to list.
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    LimparMensagens();
    Carregar(janela, u"11"_s);
    // Checked with ASSERT because the click below would prove nothing about an empty list if there
    // were rows in it.
    ASSERT_EQ(janela->ModulosExtras().RecordCount(), 0);
    Clicar(janela, u"chkTodosModulos"_s);
    EXPECT_EQ(janela->ModulosExtras().RecordCount(), 0);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// A refused save keeps what was typed and the edit mode, and writes nothing.
TEST_F(JanelaCadastroUsuario, RefusedSavesKeepTheTypedDataAndWriteNothing)
{
    auto* janela = AbrirUsuario();
    const int usuarios = Contar(u"tbUsuario"_s);
    const int historico = Contar(u"tbHistorico"_s);

    FTela->Pressionar(aNovo);
    // The blank name must be refused like the empty one: spaces do not count as a filled field.
    for (const QString& nome : {QString(), u"   "_s}) {
        LimparMensagens();
        Digitar(janela, u"edtNome"_s, nome);
        // The focus is moved away from the name before saving, so finding it there afterwards
        // shows that the refusal brought it back.
        Focar(janela, u"cbxStatus"_s);
        FTela->Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Preencha o campo Nome do Usuário!"_s});
        EXPECT_EQ(Focado(janela), u"edtNome"_s);
        EXPECT_TRUE(janela->Habilitado());
    }

    // A name with the NUL character (pasted) is refused; a very long one is cut to the 255
    // characters the column holds as it is typed.
    LimparMensagens();
    // The text is set directly because a NUL cannot be typed. It sits in the middle, so trimming
    // the ends would not remove it.
    Controle<QLineEdit>(janela, u"edtNome"_s)->setText(u"Ana"_s + QChar(0) + u"Maria"_s);
    FTela->Pressionar(aSalvar);
    EXPECT_EQ(
        Mensagens(),
        QStringList{Prefixo + u"Nome do Usuário inválido!\rO nome não pode conter o caractere nulo."_s});
    EXPECT_EQ(Controle<QLineEdit>(janela, u"edtNome"_s)->maxLength(), 255);

    // The chosen profile disappears before the save: the database refuses the new user.
    LimparMensagens();
    Digitar(janela, u"edtNome"_s, u"Novo Conferente"_s);
    auto* perfil = Controle<QComboBox>(janela, u"cbxPerfil"_s);
    perfil->setCurrentIndex(perfil->findText(u"Conferente"_s));
    MarcarComEspaco(janela, u"dbgFuncoes"_s, u"cdFuncao"_s, 44);
    // The links go before the profile they refer to. The window is not told, so its list still
    // offers Conferente when the save runs.
    Executar(u"DELETE FROM tbUsuarioPerfilModulo WHERE cdPerfil = 3"_s);
    Executar(u"DELETE FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 3"_s);
    Executar(u"DELETE FROM tbUsuarioPerfil WHERE cdPerfil = 3"_s);
    FTela->Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    // Just the prefix is compared, because the rest of the text depends on the database in use.
    EXPECT_TRUE(Mensagens().first().startsWith(Prefixo));
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Novo Conferente"_s);
    EXPECT_EQ(Texto(janela, u"cbxPerfil"_s), u"Conferente"_s);
    EXPECT_TRUE(Texto(janela, u"edtCodigo"_s).isEmpty());
    // The mark survives the failed save, so the user can pick another profile or try again without
    // starting over.
    EXPECT_EQ(Marcados(janela->FuncoesExtras(), u"cdFuncao"_s), (Codigos{44}));
    // Code 0 marks a user without a row yet. If the failed insert left a number behind, the next
    // save would try to update a user that does not exist.
    EXPECT_EQ(janela->Usuario()->Codigo(), 0) << "still a new user";
    // Both counts were taken at the start, so neither the blank names, the NUL nor the missing
    // profile may have left a user or an audit row.
    EXPECT_EQ(Contar(u"tbUsuario"_s), usuarios);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
}

TEST_F(JanelaCadastroUsuario, DeleteRemovesTheUserOrReportsHisLinks)
{
    auto* janela = AbrirUsuario();
    // Ana still has extras: the database refuses and the window keeps her.
    Carregar(janela, u"10"_s);
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aExcluir);
    // The first message is the question and the second the refusal, so the index below picks out
    // the refusal.
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().at(1),
              Prefixo + u"Operação inválida!\rExistem vínculos que impedem a exclusão deste usuário. \r"
                        u"Utilize o campo \"Status\" para inativá-lo."_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = 10"_s).toInt(), 1);
    // After the refusal the window is still editing Ana, so her status can be changed as the
    // message suggests.
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Ana"_s);

    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    LimparMensagens();
    Carregar(janela, u"12"_s);
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Registro excluído com sucesso!"_s}));
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = 12"_s).toInt(), 0);
    // The audit row is looked up after the user is gone, which shows that the history outlives the
    // record it describes.
    EXPECT_EQ(Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 12"_s.arg(
                        CodigoDe(Funcao::CadastroUsuarios)))
                  .toString(),
              u"Exclusão do Cadastro do Usuário"_s);
    EXPECT_TRUE(Texto(janela, u"edtCodigo"_s).isEmpty());
    EXPECT_TRUE(Texto(janela, u"edtNome"_s).isEmpty());
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
}

// The search dialog behind Pesquisar and "...": users whose name contains the text, the
// stored password never shown; the chosen one is loaded.
TEST_F(JanelaCadastroUsuario, SearchDialogFindsByNameAndLoadsTheChosenUser)
{
    auto* janela = AbrirUsuario();
    QStringList colunas;
    // The results are kept outside the handler because it runs while Pressionar waits for the
    // dialog; they are compared once the dialog has closed.
    QString titulo, total;
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        EXPECT_EQ(Texto(modal, u"lblPesquisar"_s), u"Nome"_s);
        Digitar(modal, u"edtPesquisar"_s, u"ar"_s);
        Clicar(modal, u"btnPesquisar"_s);
        total = Texto(modal, u"lblTotal"_s);
        colunas = ColunasVisiveis(Controle<TDBGrid>(modal, u"dbgPesquisar"_s));
        auto* grade = Controle<TDBGrid>(modal, u"dbgPesquisar"_s);
        // Inside the handler a failed ASSERT leaves just the handler. The dialog would then stay
        // open with nothing chosen.
        ASSERT_TRUE(grade->DataSet()->Locate(u"cdUsuario"_s, 12));
        // Return on the grid picks the current row, so the right one has to be located first.
        Tecla(modal, u"dbgPesquisar"_s, Qt::Key_Return);
    });
    FTela->Pressionar(aPesquisar);

    EXPECT_EQ(titulo, u"Pesquisar Usuário"_s);
    EXPECT_EQ(total, u"Total de registros: 1"_s) << "only Carla contains \"ar\"";
    // The whole list of visible columns is compared, so a password column that became visible
    // would fail here.
    EXPECT_EQ(colunas, (QStringList{u"Código"_s, u"Usuário"_s, u"Status"_s, u"Perfil"_s}));
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"12"_s);
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Carla"_s);
    EXPECT_TRUE(janela->Habilitado());

    // "..." opens the same dialog; cancelled, nothing changes.
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    AoAbrirModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    Clicar(janela, u"btnPesquisar"_s);
    EXPECT_FALSE(janela->Habilitado());
    // The one message is the question asked by the cancel above. Closing the search with Escape
    // adds none.
    EXPECT_TRUE(Mensagens().size() == 1) << Mensagens().join(u'\n').toStdString();
}

// The login's "..." opens the user search and writes the chosen code.
TEST_F(JanelaCadastroUsuario, LoginSearchButtonWritesTheChosenCode)
{
    // The login window is made directly on the stack and not through the harness, so it has to be
    // shown and activated before its controls can be used.
    TfrmLogin login;
    MostrarAtiva(&login);
    ASSERT_TRUE(Controle(&login, u"btnPesquisar"_s)->isEnabled());
    AoAbrirModal([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), u"Pesquisar Usuário"_s);
        Digitar(modal, u"edtPesquisar"_s, u"Bruno"_s);
        Clicar(modal, u"btnPesquisar"_s);
        // No row is located here because the search for "Bruno" finds a single user, which is
        // already the current one.
        Tecla(modal, u"dbgPesquisar"_s, Qt::Key_Return);
    });
    Clicar(&login, u"btnPesquisar"_s);
    EXPECT_EQ(Texto(&login, u"edtCodigo"_s), u"11"_s);
}

// ---------------------------------------------------------------- profile window

TEST_F(JanelaCadastroUsuario, ProfileLoadsWithEveryModuleAndFunctionMarkedByTheProfile)
{
    auto* janela = AbrirPerfil();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Perfil de Usuário"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroPerfisUsuario));
    Carregar(janela, u"2"_s);

    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Operador"_s);
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    // Unlike the user window, which offers only what lies outside the profile, this one lists
    // everything and marks what the profile holds. The counts below compare the lists with the
    // full tables.
    EXPECT_EQ(Marcados(janela->Modulos(), u"cdModulo"_s), (Codigos{1, 4}));
    EXPECT_EQ(Marcados(janela->Funcoes(), u"cdFuncao"_s), (Codigos{9, 13, 14, 29, 30, 60}));
    EXPECT_EQ(janela->Modulos().RecordCount(), Contar(u"tbModulo"_s));
    EXPECT_EQ(janela->Funcoes().RecordCount(), Contar(u"tbFuncao"_s));
    EXPECT_EQ(janela->Funcoes().RecNo(), 1) << "on the first row";
    const QStringList nomes = NomesNaGrade(janela->Modulos(), u"nmModulo"_s);
    QStringList ordenados = nomes;
    ordenados.sort(Qt::CaseInsensitive);
    EXPECT_EQ(nomes, ordenados);
}

TEST_F(JanelaCadastroUsuario, ProfileCodesThatCannotBeLoadedAreRefused)
{
    // Profile 0 gets the same message as one that does not exist, whereas user 0 has a message of
    // its own.
    const struct
    {
        QString codigo, mensagem;
    } casos[] = {
        {u"x1"_s, u"Código inválido!"_s},
        {u"0"_s, u"Código do Perfil inválido!"_s},
        {u"99"_s, u"Código do Perfil inválido!"_s},
    };
    auto* janela = AbrirPerfil();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        LimparMensagens();
        Carregar(janela, caso.codigo);
        EXPECT_EQ(Mensagens(), QStringList{PrefixoPerfil + caso.mensagem});
        EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
        EXPECT_FALSE(janela->Habilitado());
    }
}

// A new profile lists every module and function unmarked; marks, the save with its links
// and audit row; a name another profile bears is refused with the typed data kept.
TEST_F(JanelaCadastroUsuario, ProfileSaveStoresItsLinksAndRefusesATakenName)
{
    auto* janela = AbrirPerfil();
    FTela->Pressionar(aNovo);
    EXPECT_EQ(FTela->Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_TRUE(Marcados(janela->Funcoes(), u"cdFuncao"_s).empty());
    // The lists are already filled for a new profile, before it has a name or a code.
    EXPECT_EQ(janela->Funcoes().RecordCount(), Contar(u"tbFuncao"_s));

    FTela->Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{PrefixoPerfil + u"Preencha o campo Nome do Perfil!"_s});
    EXPECT_EQ(Focado(janela), u"edtNome"_s);

    LimparMensagens();
    // "Operador" already belongs to profile 2, so this name passes the empty check and fails on
    // the duplicate.
    Digitar(janela, u"edtNome"_s, u"Operador"_s);
    MarcarComEspaco(janela, u"dbgModulos"_s, u"cdModulo"_s, 1);
    FTela->Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(),
              QStringList{PrefixoPerfil +
                          u"Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"_s});
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Operador"_s);
    // The mark made before the refused save is still there and goes into the successful one, where
    // the stored links must be exactly {1}.
    EXPECT_EQ(Marcados(janela->Modulos(), u"cdModulo"_s), (Codigos{1}));

    LimparMensagens();
    Digitar(janela, u"edtNome"_s, u"Operador Noturno"_s);
    Controle<QTabWidget>(janela, u"pgcPerfil"_s)->setCurrentIndex(1);
    Clicar(janela, u"chkTodosFuncoes"_s);
    FTela->Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    const int codigo = Texto(janela, u"edtCodigo"_s).toInt();
    // Profile 3 was the highest code, so the new one gets 4. The two refused saves used up no
    // number.
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(Lista(u"SELECT cdModulo FROM tbUsuarioPerfilModulo WHERE cdPerfil = :p"_s, {codigo}),
              (Codigos{1}));
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = :p"_s, {codigo}).toInt(),
              Contar(u"tbFuncao"_s));
    EXPECT_EQ(Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = :c"_s.arg(
                        CodigoDe(Funcao::CadastroPerfisUsuario)),
                    {codigo})
                  .toString(),
              u"Cadastro de Novo Perfil de Usuário: Operador Noturno"_s);
    EXPECT_FALSE(janela->Habilitado());

    // Cancelling a later edit unchecks both "Todos".
    Carregar(janela, QString::number(codigo));
    // The box is checked and the edit then cancelled, so an unchecked box below can only come from
    // the cancel. A box left checked would contradict the next record's marks.
    Clicar(janela, u"chkTodosModulos"_s);
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    EXPECT_FALSE(Controle<QCheckBox>(janela, u"chkTodosModulos"_s)->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>(janela, u"chkTodosFuncoes"_s)->isChecked());
}

TEST_F(JanelaCadastroUsuario, ProfileDeleteRemovesItOrReportsItsUsers)
{
    auto* janela = AbrirPerfil();
    // Profile 2 is used by Ana and Carla, so its deletion must be refused.
    Carregar(janela, u"2"_s);
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aExcluir);
    ASSERT_EQ(Mensagens().size(), 2);
    // The message names the cause and the remedy, instead of passing on the database's own text.
    EXPECT_EQ(Mensagens().at(1), PrefixoPerfil +
                                     u"Operação inválida!\rExistem usuários cadastrados com este "
                                     u"perfil.\rAltere o perfil destes usuários antes de realizar "
                                     u"esta exclusão."_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE cdPerfil = 2"_s).toInt(), 1);
    EXPECT_TRUE(janela->Habilitado());

    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aCancelar);
    LimparMensagens();
    // Profile 3 has modules and functions but no users. Its own links must not block the deletion;
    // they go away with it, unlike a user's extras, which do prevent his removal.
    Carregar(janela, u"3"_s);
    FTela->Respostas().Responder({mbYes});
    FTela->Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Registro excluído com sucesso!"_s}));
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE cdPerfil = 3"_s).toInt(), 0);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 3"_s).toInt(), 0);
    EXPECT_EQ(Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 3"_s.arg(
                        CodigoDe(Funcao::CadastroPerfisUsuario)))
                  .toString(),
              u"Exclusão do Perfil de Usuário"_s);
    EXPECT_TRUE(Texto(janela, u"edtCodigo"_s).isEmpty());
    EXPECT_FALSE(janela->Habilitado());
}

TEST_F(JanelaCadastroUsuario, ProfileSearchDialogFindsByName)
{
    auto* janela = AbrirPerfil();
    QStringList colunas;
    AoAbrirModal([&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), u"Pesquisar Perfil de Usuário"_s);
        EXPECT_EQ(Texto(modal, u"lblPesquisar"_s), u"Nome do Perfil"_s);
        // The lower-case fragment must find "Conferente", so the search ignores case and matches
        // part of the name.
        Digitar(modal, u"edtPesquisar"_s, u"confer"_s);
        Clicar(modal, u"btnPesquisar"_s);
        EXPECT_EQ(Texto(modal, u"lblTotal"_s), u"Total de registros: 1"_s);
        colunas = ColunasVisiveis(Controle<TDBGrid>(modal, u"dbgPesquisar"_s));
        Tecla(modal, u"dbgPesquisar"_s, Qt::Key_Return);
    });
    // The handler above runs inside this click, so "colunas" is filled by the time it returns.
    Clicar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(colunas, (QStringList{u"Código"_s, u"Nome do Perfil"_s}));
    // Choosing the row also loads the profile, as if its code had been typed and the field left.
    EXPECT_EQ(Texto(janela, u"edtNome"_s), u"Conferente"_s);
}
