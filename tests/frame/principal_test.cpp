// The main window against a real database: the launch check, what creation reads, the
// login and change of user, the version record, the menu and its handlers, the toolbar,
// the status bar and the exit; the about box and the release notes.
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFrmNotasVersao.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFrmRelBase.h"
#include "frame/uFrmSobre.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uProtocoloBarra.h"
#include "frame/uRegistro.h"
#include "frame/uTImpressora.h"
#include "frame/uTUsuario.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A work window of a given right, standing for a window a menu item opens.
class TfrmMenuTeste : public TfrmPadrao
{
    Q_OBJECT

public:
    // The code goes in through the constructor because the right is tested on a window that
    // already exists: in the tests below a refused opening still raises the count of windows
    // built. Code 0 serves for windows whose right plays no part in a test, while 2 and 71 stand
    // for functions a profile may or may not hold.
    explicit TfrmMenuTeste(int funcao)
    {
        vgCodigoFuncao = funcao;
        resize(200, 120);
    }
};

// Records the pages the program asks the desktop to open.
class TNavegador : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of the calls and compared as a whole list, so a page opened twice fails
    // the test just as a wrong page does.
    QList<QUrl> Abertas;

public slots:
    // QDesktopServices finds this slot through the text "Abrir" given to setUrlHandler, so a
    // change of its name or of its single QUrl parameter compiles and then fails at run time.
    void Abrir(const QUrl& url) { Abertas.append(url); }
};

// Answers the next login dialog: with a code and password, or cancelled (empty code).
void ResponderLogin(const QString& codigo, const QString& senha)
{
    // This has to run before the dialog opens, because a modal dialog holds the caller in its own
    // event loop until it closes. The two strings are captured by value since the lambda runs
    // after this function has returned and its arguments may be gone.
    AoAbrirModal([codigo, senha](QWidget* modal) {
        if (codigo.isEmpty()) {
            Clicar(modal, u"ImgBtnCancelar"_s);
            return;
        }
        Digitar(modal, u"edtCodigo"_s, codigo);
        Digitar(modal, u"edtSenha"_s, senha);
        Clicar(modal, u"ImgBtnOk"_s);
    });
}

// The menu tree of the main window, in order.
const QString ArvoreDoMenu[] = {
    u"Cadastros > Cross Docking > Estação"_s,
    u"Cadastros > Cross Docking > Estação x Clientes"_s,
    u"Cadastros > Endereçamento > Dados Logístico para Endereço"_s,
    u"Cadastros > Endereçamento > Endereço"_s,
    u"Cadastros > Endereçamento > Rua"_s,
    u"Cadastros > Endereçamento > Ruas de Picking(Quebra Volume)"_s,
    u"Cadastros > Endereçamento > Setor"_s,
    u"Cadastros > Endereçamento > Tipo Endereço"_s,
    u"Cadastros > Entrada > Fornecedor"_s,
    u"Cadastros > Entrada > Motivo de Devolução"_s,
    u"Cadastros > Entrada > Tipo de Entrada"_s,
    u"Cadastros > Equipamento Transitável"_s,
    u"Cadastros > Expedição > Caixa > Motivo de Retirada"_s,
    u"Cadastros > Expedição > Caixa > Tipo de Caixa"_s,
    u"Cadastros > Expedição > Rota"_s,
    u"Cadastros > Expedição > Transportadora > Caminhão"_s,
    u"Cadastros > Expedição > Transportadora > Motorista"_s,
    u"Cadastros > Expedição > Transportadora > Transportadora"_s,
    u"Cadastros > Parâmetro"_s,
    u"Cadastros > Produto > EAN"_s,
    u"Cadastros > Produto > Lote"_s,
    u"Cadastros > Produto > Produto"_s,
    u"Cadastros > Saída > Clientes"_s,
    u"Cadastros > Saída > Exceção de Erro da Separação"_s,
    u"Cadastros > Segregado > Motivo de Segregação"_s,
    u"Cadastros > Usuário > Perfil"_s,
    u"Cadastros > Usuário > Usuário"_s,
    u"Relatórios > Acomp. Reposição"_s,
    u"Relatórios > Análise de Movimentação Entrada e Saída"_s,
    u"Relatórios > Endereços > Analise de Uso de Picking"_s,
    u"Relatórios > Endereços > Ocupação Endereçamento Picking"_s,
    u"Relatórios > Endereços > Demonstrativo de Estoque por Endereço"_s,
    u"Relatórios > Endereços > Endereçamento Geral"_s,
    u"Relatórios > Entrada > Acompanhar Conferência"_s,
    u"Relatórios > Entrada > Divergência de Lote"_s,
    u"Relatórios > Entrada > Eficiência"_s,
    u"Relatórios > Entrada > Por Produto"_s,
    u"Relatórios > Entrada > Produtividade > Geral"_s,
    u"Relatórios > Entrada > Produtividade > Individual"_s,
    u"Relatórios > Entrada > Validade Mínima"_s,
    u"Relatórios > Estoques > Área de Espera"_s,
    u"Relatórios > Estoques > Cross Docking"_s,
    u"Relatórios > Estoques > Expedição"_s,
    u"Relatórios > Estoques > Geral > Exportar para ERP"_s,
    u"Relatórios > Estoques > Geral > Por Lote"_s,
    u"Relatórios > Estoques > Geral > Por Produto"_s,
    u"Relatórios > Estoques > Geral > Produtos Sem Endereço Armazenagem"_s,
    u"Relatórios > Estoques > Produção"_s,
    u"Relatórios > Estoques > Reservas"_s,
    u"Relatórios > Estoques > Segregado"_s,
    u"Relatórios > Expedição > Acompanhar Carregamento"_s,
    u"Relatórios > Expedição > Caixas > Status"_s,
    u"Relatórios > Expedição > Caixas > Rastreamento - Status"_s,
    u"Relatórios > Expedição > Cargas > Status"_s,
    u"Relatórios > Expedição > Produtividade"_s,
    u"Relatórios > Histórico"_s,
    u"Relatórios > Produto > Cadastro"_s,
    u"Relatórios > Produto > Dados Logísticos"_s,
    u"Relatórios > Produto > Listar Ean´s"_s,
    u"Relatórios > Produto > Sem Movimentação CD"_s,
    u"Relatórios > Produto > A Vencer"_s,
    u"Relatórios > Reservas > Histórico"_s,
    u"Relatórios > Reservas > Reservas"_s,
    u"Relatórios > Saída > Acompanhar Conferência"_s,
    u"Relatórios > Saída > Análise de Atendimento"_s,
    u"Relatórios > Saída > Análise por Cliente"_s,
    u"Relatórios > Saída > Indicadores > Eficiência"_s,
    u"Relatórios > Saída > Indicadores > Erros da Conferência"_s,
    u"Relatórios > Saída > Indicadores > Erros da Separação"_s,
    u"Relatórios > Saída > Indicadores > Faltas"_s,
    u"Relatórios > Saída > Indicadores > Produtividade > Conferência"_s,
    u"Relatórios > Saída > Indicadores > Produtividade > Separação"_s,
    u"Relatórios > Saída > Indicadores > Reconferência"_s,
    u"Relatórios > Saída > Por Produto"_s,
    u"Relatórios > Saída > Saída"_s,
    u"Relatórios > Saída > Status dos Volumes"_s,
    u"Relatórios > Saída > Status das Saidas"_s,
    u"Relatórios > Saída > Volumes"_s,
    u"Relatórios > Usuários - Funções"_s,
    u"Configurar > Estação"_s,
    u"Sair > Alterar Senha"_s,
    u"Sair > Alterar Usuário"_s,
    u"Sair > Sair"_s,
    u"Sair > Notas da Versão"_s,
    u"Sair > Sobre"_s,
};

// Fixture for the tests that need the main window over a real database. SetUp builds the data
// modules, gives both users a password of their own and empties the registration of three classes.
// A test then calls Criar for a window not yet shown, or Entrar for one that has passed its login,
// and TearDown takes everything down in the opposite order.
class Principal : public BancoTeste
{
protected:
    // SetUp registers an empty factory under each of these names and keeps the one it replaces, so
    // their menu items have nothing to open until a test registers a window. A test that replaces
    // a further class has to add its name here, or its factory stays registered for the tests that
    // run afterwards.
    static constexpr const char16_t* ClassesTrocadas[] = {u"TfrmUsuarioCadastrar", u"TfrmHistorico",
                                                          u"TFrmCliente"};

    // The base class goes first here and last in TearDown, so the data modules and the password
    // changes fall within the lifetime of the database connection it provides.
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDmHistorico = std::make_unique<TdmHistorico>();
        FDmStatus = std::make_unique<TdmUsuarioStatus>();
        FDmPerfil = std::make_unique<TdmUsuarioPerfil>();
        FDmUsuario = std::make_unique<TdmUsuario>();
        // The default password would force its change at every login.
        TUsuario::AlterarSenha(1, u"segredo"_s);
        // User 2 is the operator with fewer rights than user 1. The tests that log in as this user
        // pass exactly this password.
        TUsuario::AlterarSenha(2, u"chave"_s);
        // Both files lie in the program's folder and outlive a test: the creation tests write them
        // and leave the last one there. Removing them here makes each test begin with no report
        // project and with the default workstation settings.
        QFile::remove(PastaDoPrograma() + u"RuvoWMS.rav"_s);
        QFile::remove(PastaDoPrograma() + u"RuvoWMS.ini"_s);
        // The tests register throw-away windows under these classes; the real ones come
        // back afterwards for the later tests of this program.
        for (const char16_t* classe : ClassesTrocadas)
            FRegistradas.insert(QString::fromUtf16(classe),
                                TRegistro::Janela(QString::fromUtf16(classe), {}));
    }
    // Order matters: the main window goes first, then pending events run while the data modules
    // still exist, then the real factories return, and the modules go in the reverse of the order
    // SetUp made them. Work windows still open in the area are destroyed with the main window, so
    // they too need the modules at that moment.
    void TearDown() override
    {
        FPrincipal.reset();
        Processar();
        // Registering by the saved key overwrites whatever throw-away factory the test left. Those
        // factories often hold references to locals of the test body, which has ended by now, so
        // they are replaced here without being called.
        for (auto it = FRegistradas.cbegin(); it != FRegistradas.cend(); ++it)
            TRegistro::Janela(it.key(), it.value());
        FRegistradas.clear();
        FDmUsuario.reset();
        FDmPerfil.reset();
        FDmStatus.reset();
        FDmHistorico.reset();
        BancoTeste::TearDown();
    }

    // Builds the main window without showing it, so no login has run yet and a test can still
    // connect a spy, clear messages or set a size. An earlier window should be released first, as
    // the tests do with FPrincipal.reset(): the assignment would otherwise build the new one while
    // the old one is still alive.
    TfrmPrincipal& Criar()
    {
        FPrincipal = std::make_unique<TfrmPrincipal>();
        FPrincipal->resize(1100, 700);
        return *FPrincipal;
    }
    // Shows the main window; its first showing runs the login with these answers.
    TfrmPrincipal& Entrar(const QString& codigo = u"1"_s, const QString& senha = u"segredo"_s)
    {
        // A window the test has already created is reused, with its size and its connected spies.
        // One is made here only when there is none.
        TfrmPrincipal& frm = FPrincipal ? *FPrincipal : Criar();
        // The answer is set up before show(), since the first showing is what opens the login
        // dialog.
        ResponderLogin(codigo, senha);
        frm.show();
        // The login does not finish inside show(), so this waits for panel 0, which is filled
        // after an accepted login and after a cancelled one alike. It is an EXPECT because gtest's
        // ASSERT macros need a function that returns void, and this one returns the window.
        EXPECT_TRUE(Aguardar([&frm] { return !frm.Painel(0).isEmpty(); })) << "the first showing ran";
        return frm;
    }
    // Reads the value from the table and not from the window, so it shows what was really written
    // for module 1. After ApagarVersao it is null until a login writes the version again.
    QVariant VersaoGravada()
    {
        TQuery q(Conexao(), u"SELECT Versao FROM tbModulo WHERE cdModulo = 1"_s);
        q.Open();
        return q.Field(0);
    }
    // With the column set to NULL, a version found later must have been written after this call.
    // Without it, the value left by an earlier login in the same test would satisfy the check.
    void ApagarVersao()
    {
        TQuery(Conexao(), u"UPDATE tbModulo SET Versao = NULL WHERE cdModulo = 1"_s).ExecSQL();
    }
    QList<TMensagem> Mensagens() const { return FRespostas.Mensagens(); }
    // Needs a main window, as FPrincipal is used without a test for null. A closed window may stay
    // in the area's list until its deferred deletion has run, which is why the tests call
    // Processar between closing a window and counting.
    int Janelas() const { return FPrincipal->Area()->subWindowList().size(); }

    // Stands in for the user at message boxes: it records what was shown and gives the answers
    // queued with Responder in their order, the first answer to the first box. Creation without a
    // report project records a message too, so tests that count messages call Limpar after
    // creating the window.
    TRespostas FRespostas;
    std::unique_ptr<TdmHistorico> FDmHistorico;
    std::unique_ptr<TdmUsuarioStatus> FDmStatus;
    std::unique_ptr<TdmUsuarioPerfil> FDmPerfil;
    std::unique_ptr<TdmUsuario> FDmUsuario;
    std::unique_ptr<TfrmPrincipal> FPrincipal;
    // The real factories by class name, as SetUp found them. A test that needs the real window
    // registers it again from here, and TearDown puts them all back.
    QHash<QString, TRegistro::TFabricaJanela> FRegistradas;
};

// The refusal has two parts parted by a carriage return. The tests compare it with endsWith, so a
// text placed in front of it does not matter, but its wording and the \r do.
const QString MensagemAcesso = u"Acesso não permitido!\rVocê não tem permissão de acesso para esta função."_s;

} // namespace

// ---------------------------------------------------------------- launch and creation

TEST(PrincipalLancamento, OnlyTheUpdatersFirstArgumentLetsTheProgramStart)
{
    // Only the argument right after the program name counts, and its case matters. "-ruvo"
    // followed by "extra" passes, while "-x" followed by "-ruvo" fails because the value sits one
    // place too late. The empty list covers a call without even a program name, which must be
    // refused without reading past the end.
    const struct
    {
        QStringList argumentos;
        bool valido;
    } casos[] = {
        {{u"gestor"_s, u"-ruvo"_s}, true},
        {{u"gestor"_s, u"-ruvo"_s, u"extra"_s}, true},
        {{u"gestor"_s}, false},
        {{u"gestor"_s, u"-RUVO"_s}, false},
        {{u"gestor"_s, u"ruvo"_s}, false},
        {{u"gestor"_s, u"-x"_s, u"-ruvo"_s}, false},
        {{}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString());
        // A new recorder for each case starts its list at zero, so the count of one below belongs
        // to this case alone.
        TRespostas respostas;
        EXPECT_EQ(TfrmPrincipal::ArgumentoValido(caso.argumentos), caso.valido);
        // Both functions run before the messages are counted. One message in total for a refused
        // case therefore means that the plain test is silent and the check reports the refusal
        // just once.
        EXPECT_EQ(TfrmPrincipal::VerificarArgumento(caso.argumentos), caso.valido);
        if (caso.valido) {
            EXPECT_TRUE(respostas.Mensagens().isEmpty());
        } else {
            ASSERT_EQ(respostas.Mensagens().size(), 1);
            EXPECT_EQ(
                respostas.Mensagens().first().Texto,
                u"Operação não permitida!\rEste aplicativo deve ser executado através do atualizador da Zafo."_s);
            EXPECT_EQ(respostas.Mensagens().first().Icone, TIcone::Erro);
        }
    }
}

// Runs creation twice, first with no report project and then with one. The missing file is
// reported but does not stop the window, so the path and the title can be checked in both states.
TEST_F(Principal, CreationLocatesTheReportProjectOrSaysItIsMissingAndGoesOn)
{
    TfrmPrincipal& sem = Criar();
    // An ASSERT, because first() on an empty list below would be undefined behaviour and not a
    // readable test failure.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first().Texto, u"Não foi possível encontrar o arquivo de relatórios RuvoWMS.rav"_s);
    EXPECT_EQ(Mensagens().first().Titulo, u"Erro"_s);
    EXPECT_EQ(Mensagens().first().Icone, TIcone::Erro);
    EXPECT_TRUE(sem.ArquivoRelatorios().isEmpty());
    EXPECT_EQ(sem.windowTitle(), u"Zafo WMS - Gestor"_s);
    FPrincipal.reset();

    // An empty file is enough, since creation is tested for finding the project and not for
    // reading it. It is closed before the window is created, and the next SetUp removes it.
    QFile projeto(PastaDoPrograma() + u"RuvoWMS.rav"_s);
    ASSERT_TRUE(projeto.open(QIODevice::WriteOnly));
    projeto.close();
    // Drops the message of the first creation. Without this the check for no messages would see
    // that one and fail.
    FRespostas.Limpar();
    TfrmPrincipal& com = Criar();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(com.ArquivoRelatorios(), PastaDoPrograma() + u"RuvoWMS.rav"_s);
}

// An unreadable workstation file must still leave a printer object, or the settings window
// that repairs it and every label print would have none to work with.
TEST_F(Principal, CreationAlwaysLeavesAWorkstationPrinter)
{
    // Model and port fall back independently. No file gives the DataMax model on LPT1; "abc" is no
    // number and gives the default model, with LPT1 because no port is set; 9 matches no model, so
    // the model falls back while the port USB001 from the same file is kept. Only the second case
    // is valid in both values.
    const struct
    {
        const char* ini;
        TImpressoraModelo modelo;
        QString porta;
    } casos[] = {
        {nullptr, imDataMax, u"LPT1"_s},
        {"[ESTACAO]\r\nImpressora=2\r\nPorta=COM1\r\n", imZebraZPL2, u"COM1"_s},
        {"[ESTACAO]\r\nImpressora=abc\r\n", imDataMax, u"LPT1"_s},
        {"[ESTACAO]\r\nImpressora=9\r\nPorta=USB001\r\n", imDataMax, u"USB001"_s},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ini ? caso.ini : "no file");
        QFile ini(PastaDoPrograma() + u"RuvoWMS.ini"_s);
        ini.remove();
        if (caso.ini) {
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(caso.ini);
            ini.close();
        }
        // The file has to be complete before this point, because creation is what reads it.
        // Changing it afterwards would not alter the printer that is checked below.
        TfrmPrincipal& frm = Criar();
        ASSERT_NE(frm.Impressora(), nullptr);
        EXPECT_EQ(frm.Impressora()->Modelo(), caso.modelo);
        EXPECT_EQ(frm.Impressora()->Porta(), caso.porta);
        FPrincipal.reset();
    }
}

// ---------------------------------------------------------------- login and version

TEST_F(Principal, FirstShowingLogsInOrEndsTheProgramAndAlwaysRecordsTheVersion)
{
    // The same steps run with an accepted and with a cancelled login. The version and panels 0 and
    // 1 are expected in both rounds, whereas the user, the printer and the end of the program
    // depend on the answer.
    for (const bool cancelar : {false, true}) {
        SCOPED_TRACE(cancelar ? "cancelled" : "accepted");
        ApagarVersao();
        // Created apart from Entrar so that the spy is connected before the first showing. The
        // signal of a cancelled login is sent during that showing, and a spy made afterwards would
        // count 0.
        TfrmPrincipal& frm = Criar();
        QSignalSpy fim(&frm, &TfrmPrincipal::AplicacaoTerminada);
        Entrar(cancelar ? QString() : u"1"_s);

        EXPECT_EQ(VersaoGravada().toString(), Versao()) << "written after every login dialog";
        EXPECT_EQ(frm.Painel(0), u"Versão: "_s + Versao());
        EXPECT_TRUE(frm.Painel(1).startsWith(u"Servidor/Banco: "_s)) << frm.Painel(1).toStdString();
        EXPECT_TRUE(frm.Painel(1).contains(u" / "_s));
        EXPECT_EQ(frm.Terminado(), cancelar);
        EXPECT_EQ(fim.count(), cancelar ? 1 : 0);
        if (cancelar) {
            EXPECT_EQ(frm.Usuario(), nullptr);
            EXPECT_EQ(TfrmPadrao::UsuarioLogado(), nullptr);
            EXPECT_EQ(frm.Impressora(), nullptr) << "the cancelled login frees the printer";
        } else {
            ASSERT_NE(frm.Usuario(), nullptr);
            EXPECT_EQ(frm.Usuario()->Codigo(), 1);
            // The work windows hold the very pointer the main window owns, not a copy. It has to
            // change together with the main window's user, and it is null whenever that user has
            // been released; the reports keep just the name.
            EXPECT_EQ(TfrmPadrao::UsuarioLogado(), frm.Usuario()) << "work windows see the logged user";
            EXPECT_EQ(TFrmRelBase::UsuarioLogado(), frm.Usuario()->Nome());
            EXPECT_EQ(frm.Painel(2), u"Usuário: "_s + frm.Usuario()->Nome());
        }
        // Released before the next round, so that Entrar shows a newly created window and the
        // login of a first showing runs again.
        FPrincipal.reset();
    }
}

// Follows one main window through two changes of user: one accepted, which leaves the program
// running with user 2, and one cancelled, which ends it. Both begin with work windows open, since
// closing them is part of the change and happens whatever the answer to the login is.
TEST_F(Principal, ChangeOfUserClosesEveryWindowAndACancelledLoginEndsTheProgram)
{
    TRegistro::Janela(u"TfrmHistorico"_s, [] { return new TfrmMenuTeste(0); });
    TRegistro::Janela(u"TFrmCliente"_s, [] { return new TfrmMenuTeste(71); });
    TfrmPrincipal& frm = Entrar();
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    frm.ItemDoMenu({u"Cadastros"_s, u"Saída"_s, u"Clientes"_s})->trigger();
    ASSERT_EQ(Janelas(), 2);

    // Another user logs in: the windows are gone, the new user is the one work windows see.
    ApagarVersao();
    // Set before the handler is called, because the handler opens the login itself and does not
    // return until it has been answered.
    ResponderLogin(u"2"_s, u"chave"_s);
    frm.AlterarUsurio1Click();
    Processar();
    EXPECT_EQ(Janelas(), 0);
    // The record of open windows by class must be emptied too, not just the area. A stale entry
    // would make the next click on the item bring forward a window that no longer exists; the test
    // opens the same item again further down.
    EXPECT_EQ(frm.JanelaAberta(u"TfrmHistorico"_s), nullptr);
    ASSERT_NE(frm.Usuario(), nullptr);
    EXPECT_EQ(frm.Usuario()->Codigo(), 2);
    EXPECT_EQ(TfrmPadrao::UsuarioLogado(), frm.Usuario());
    EXPECT_EQ(frm.Painel(2), u"Usuário: "_s + frm.Usuario()->Nome());
    EXPECT_EQ(VersaoGravada().toString(), Versao());
    EXPECT_FALSE(frm.Terminado());

    // The toolbar's LogOn button runs the same change; cancelling it ends the program.
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    ASSERT_EQ(Janelas(), 1);
    ApagarVersao();
    // Connected after the accepted change, so its count of 1 comes from the cancelled login alone.
    QSignalSpy fim(&frm, &TfrmPrincipal::AplicacaoTerminada);
    ResponderLogin(QString(), QString());
    Clicar(&frm, u"BtnLogin"_s);
    Processar();
    EXPECT_EQ(Janelas(), 0);
    EXPECT_TRUE(frm.Terminado());
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(frm.Usuario(), nullptr) << "the previous user was already released";
    EXPECT_EQ(TfrmPadrao::UsuarioLogado(), nullptr);
    EXPECT_EQ(VersaoGravada().toString(), Versao()) << "also after a cancelled login";
}

// Here a login with the right code and password still ends without a user: the default password
// forces a change, and the user leaves that dialog without making one.
TEST_F(Principal, LeavingAtTheDefaultPasswordChangeEndsTheProgram)
{
    // Undoes for user 1 what SetUp did, so that the login meets the default password again.
    TUsuario::AlterarSenha(1, TUsuario::SenhaPadrao());
    TfrmPrincipal& frm = Criar();
    // Clears the message about the missing report project, so that index 0 below is the password
    // warning and index 1 the refusal.
    FRespostas.Limpar();
    // The warning, then the refusal to keep the default password: "NÃO" leaves.
    FRespostas.Responder({mbOK, mbNo});
    // The answers are nested because two dialogs open one inside the other. The handler for the
    // password dialog is set while the login is on screen, before its OK button is clicked, since
    // that click opens the second dialog and waits for it.
    AoAbrirModal([](QWidget* login) {
        AoAbrirModal([](QWidget* senha) { static_cast<QDialog*>(senha)->reject(); });
        Digitar(login, u"edtCodigo"_s, u"1"_s);
        Digitar(login, u"edtSenha"_s, TUsuario::SenhaPadrao());
        Clicar(login, u"ImgBtnOk"_s);
    });
    // Shown directly and not through Entrar, which would set up a login answer of its own in place
    // of the nested one above.
    frm.show();
    ASSERT_TRUE(Aguardar([&frm] { return !frm.Painel(0).isEmpty(); }));
    ASSERT_GE(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().at(0).Titulo, u"Alterar Senha"_s);
    EXPECT_EQ(Mensagens().at(1).Titulo, u"Senha Inválida"_s);
    EXPECT_TRUE(frm.Terminado());
    EXPECT_EQ(frm.Usuario(), nullptr);
}

// Sair > Alterar Senha: a user who still holds the default password and chooses to leave
// must end the program, not stay logged in with it.
TEST_F(Principal, PasswordChangeFromTheMenuEndsTheProgramWhenTheUserLeaves)
{
    // The main window is past its login with SetUp's password, so no change is forced and the menu
    // item is what opens the password dialog. Both halves use the same window: the first must
    // leave it running, the second must end it.
    TfrmPrincipal& frm = Entrar();
    ASSERT_NE(frm.Usuario(), nullptr);
    QSignalSpy fim(&frm, &TfrmPrincipal::AplicacaoTerminada);

    // Changed and then kept: the program goes on.
    FRespostas.Limpar();
    FRespostas.Responder({mbOK});
    AoAbrirModal([](QWidget* senha) {
        Digitar(senha, u"edtSenhaAtual"_s, u"segredo"_s);
        Digitar(senha, u"edtNovaSenha"_s, u"outra1"_s);
        Digitar(senha, u"edtConfirmarSenha"_s, u"outra1"_s);
        Clicar(senha, u"btnOK"_s);
    });
    frm.ItemDoMenu({u"Sair"_s, u"Alterar Senha"_s})->trigger();
    EXPECT_FALSE(frm.Terminado());
    EXPECT_EQ(fim.count(), 0);
    ASSERT_NE(frm.Usuario(), nullptr);
    // The logged user object must carry the new password as well, because the menu item works on
    // that object later without a new login.
    EXPECT_EQ(frm.Usuario()->Senha(), u"outra1"_s);

    // Still holding the default password, he cancels and answers No: the program ends.
    const_cast<TUsuario*>(frm.Usuario())->setSenha(TUsuario::SenhaPadrao());
    FRespostas.Limpar();
    FRespostas.Responder({mbNo});
    // Cancelling while the default password is held raises one question, and the No queued above
    // is its answer. The program must then release the user and send its end signal once, as after
    // a cancelled login.
    AoAbrirModal([](QWidget* senha) { Clicar(senha, u"btnCancelar"_s); });
    frm.ItemDoMenu({u"Sair"_s, u"Alterar Senha"_s})->trigger();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().at(0).Titulo, u"Senha Inválida"_s);
    EXPECT_TRUE(frm.Terminado());
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(frm.Usuario(), nullptr);
}

TEST_F(Principal, AVersionRecordFailureIsShownAndTheUserStaysLoggedIn)
{
    // With the column renamed, the statement that writes the version fails while the login itself,
    // which does not depend on this column, still succeeds. This separates a failed record from a
    // failed login.
    TQuery(Conexao(), u"ALTER TABLE tbModulo RENAME COLUMN Versao TO VersaoAntiga"_s).ExecSQL();
    // Created first so that the message about the missing report project can be cleared. Entrar
    // then shows this same window, and the one message left is the version failure.
    Criar();
    FRespostas.Limpar();
    TfrmPrincipal& frm = Entrar();
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the start and the closing parenthesis are compared, because the text between them is
    // the error's own and may differ with the database driver.
    const QString texto = Mensagens().first().Texto;
    EXPECT_TRUE(texto.startsWith(u"Ocorreu um erro ao atualizar o controle de Versão("_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(u')'));
    EXPECT_TRUE(TextoDoLog().contains(u"Ocorreu um erro ao atualizar o controle de Versão("_s));
    EXPECT_NE(frm.Usuario(), nullptr);
    EXPECT_FALSE(frm.Terminado());
}

// ---------------------------------------------------------------- menu

TEST_F(Principal, MenuBarHoldsTheFourMenusInOrderWithTheSairItems)
{
    // Reads the actions of an unshown window, so neither a login nor a user is needed. Separators
    // are written as "-" in the Sair list, which makes their place part of the comparison.
    TfrmPrincipal& frm = Criar();
    QStringList barra;
    for (QAction* a : frm.menuBar()->actions())
        barra << a->text();
    EXPECT_EQ(barra, (QStringList{u"Cadastros"_s, u"Relatórios"_s, u"Configurar"_s, u"Sair"_s}));

    QStringList sair;
    for (QAction* a : frm.ItemDoMenu({u"Sair"_s})->menu()->actions())
        sair << (a->isSeparator() ? u"-"_s : a->text());
    EXPECT_EQ(sair, (QStringList{u"Alterar Senha"_s, u"Alterar Usuário"_s, u"Sair"_s, u"-"_s,
                                 u"Notas da Versão"_s, u"Sobre"_s}));

    QStringList cadastros;
    for (QAction* a : frm.ItemDoMenu({u"Cadastros"_s})->menu()->actions())
        cadastros << a->text();
    EXPECT_EQ(cadastros, (QStringList{u"Cross Docking"_s, u"Endereçamento"_s, u"Entrada"_s,
                                      u"Equipamento Transitável"_s, u"Expedição"_s, u"Parâmetro"_s,
                                      u"Produto"_s, u"Saída"_s, u"Segregado"_s, u"Usuário"_s}));
    QStringList enderecamento;
    for (QAction* a : frm.ItemDoMenu({u"Cadastros"_s, u"Endereçamento"_s})->menu()->actions())
        enderecamento << a->text();
    EXPECT_EQ(enderecamento,
              (QStringList{u"Dados Logístico para Endereço"_s, u"Endereço"_s, u"Rua"_s,
                           u"Ruas de Picking(Quebra Volume)"_s, u"Setor"_s, u"Tipo Endereço"_s}));
}

// Every leaf item of a menu, depth first, as "Caption > Caption > ...".
QStringList ItensDoMenu(QMenu* menu, const QString& caminho)
{
    // Walks the tree and calls itself for an item that has a submenu. The submenu adds no line of
    // its own but lengthens the path: from "Cadastros", the submenu "Produto" and its item "EAN"
    // give "Cadastros > Produto > EAN". Hidden items are listed too, because actions() returns
    // them, and a submenu without items adds nothing.
    QStringList itens;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString aqui = caminho + u" > "_s + a->text();
        if (a->menu())
            itens += ItensDoMenu(a->menu(), aqui);
        else
            itens.append(aqui);
    }
    return itens;
}

// The menu tree keeps its captions and order whatever windows exist.
TEST_F(Principal, MenuTreeHasItsCaptionsInOrderAndHiddenItemsHidden)
{
    TfrmPrincipal& frm = Criar();
    QStringList itens;
    for (const char16_t* menu : {u"Cadastros", u"Relatórios", u"Configurar", u"Sair"})
        itens += ItensDoMenu(frm.ItemDoMenu({QString::fromUtf16(menu)})->menu(), QString::fromUtf16(menu));
    // Joined into one text with a line per item, because gtest prints a line-by-line difference
    // for long strings. A moved or renamed item then shows up by itself and not as two complete
    // lists.
    EXPECT_EQ(itens.join(u'\n').toStdString(),
              QStringList(std::begin(ArvoreDoMenu), std::end(ArvoreDoMenu)).join(u'\n').toStdString());

    // Hidden items stay in the tree checked above and are only marked invisible. The Reservas
    // submenu and the two items in it are each marked on their own, so showing the submenu alone
    // would not bring the items back.
    for (const QStringList& oculto :
         {QStringList{u"Relatórios"_s, u"Reservas"_s},
          {u"Cadastros"_s, u"Endereçamento"_s, u"Dados Logístico para Endereço"_s},
          {u"Relatórios"_s, u"Reservas"_s, u"Histórico"_s},
          {u"Relatórios"_s, u"Reservas"_s, u"Reservas"_s}})
        EXPECT_FALSE(frm.ItemDoMenu(oculto)->isVisible()) << oculto.join(u" > "_s).toStdString();
}

// An item is enabled exactly when a subsystem registered the class it opens.
TEST_F(Principal, MenuItemsAreEnabledByTheRegistration)
{
    // A std::function and not auto, because the lambda calls itself for submenus and a lambda held
    // by auto cannot name itself in its own body.
    std::function<void(QMenu*)> conferir = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                conferir(a->menu());
            } else if (!a->isSeparator() && menu->title() != u"Sair"_s) {
                // Qt disables a hidden item: a hidden one is looked at as it would be shown.
                const bool visivel = a->isVisible();
                // Shown just long enough to read the enabled state, then put back to what it was,
                // so the menu leaves the check unchanged. Without this a hidden item whose class
                // is registered would read as disabled and fail the comparison.
                a->setVisible(true);
                // The item carries the name of the class it opens as its data, and this same name
                // is the key of the registration. A spelling that differs between the two leaves
                // the item disabled.
                const QString classe = a->data().toString();
                EXPECT_EQ(a->isEnabled(), TRegistro::Disponivel(classe)) << a->text().toStdString();
                a->setVisible(visivel);
            }
        }
    };
    {
        TfrmPrincipal& frm = Criar();
        for (const char16_t* menu : {u"Cadastros", u"Relatórios", u"Configurar"})
            conferir(frm.ItemDoMenu({QString::fromUtf16(menu)})->menu());
        // The frame's own windows are registered by its administration unit.
        EXPECT_TRUE(frm.ItemDoMenu({u"Cadastros"_s, u"Parâmetro"_s})->isEnabled());
        EXPECT_TRUE(frm.ItemDoMenu({u"Configurar"_s, u"Estação"_s})->isEnabled());
        EXPECT_FALSE(frm.ItemDoMenu({u"Relatórios"_s, u"Reservas"_s, u"Reservas"_s})->isEnabled());
    }

    // A window that becomes available enables its item in the next main window.
    FPrincipal.reset();
    // Registered while no main window exists, since the items take their enabled state when the
    // window is created. A registration made afterwards shows in the next main window, which the
    // Criar below provides.
    TRegistro::Janela(u"TfrmUsuarioCadastrar"_s, [] { return new TfrmMenuTeste(2); });
    EXPECT_TRUE(Criar().ItemDoMenu({u"Cadastros"_s, u"Usuário"_s, u"Usuário"_s})->isEnabled());
}

// A second click brings the open window to the front, never a second one; a Cadastros
// item tests the right again (and frees the window when it is gone), a report does not.
TEST_F(Principal, SecondClickBringsTheWindowToTheFrontAndRetestsOnlyCadastrosRights)
{
    // Counts the windows built by both factories. Both windows carry function 2, so the different
    // treatment after the rights are lost can come only from the menu item used and not from the
    // window.
    int criadas = 0;
    TRegistro::Janela(u"TfrmUsuarioCadastrar"_s, [&criadas] {
        ++criadas;
        return new TfrmMenuTeste(2);
    });
    TRegistro::Janela(u"TfrmHistorico"_s, [&criadas] {
        ++criadas;
        return new TfrmMenuTeste(2);
    });
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    QAction* usuario = frm.ItemDoMenu({u"Cadastros"_s, u"Usuário"_s, u"Usuário"_s});
    QAction* historico = frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s});

    usuario->trigger();
    historico->trigger();
    ASSERT_EQ(Janelas(), 2);
    ASSERT_EQ(criadas, 2);
    TfrmPadrao* janelaUsuario = frm.JanelaAberta(u"TfrmUsuarioCadastrar"_s);
    TfrmPadrao* janelaHistorico = frm.JanelaAberta(u"TfrmHistorico"_s);
    EXPECT_EQ(frm.Area()->activeSubWindow()->widget(), janelaHistorico);

    usuario->trigger();
    EXPECT_EQ(Janelas(), 2);
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(frm.Area()->activeSubWindow()->widget(), janelaUsuario) << "brought to the front";
    EXPECT_TRUE(Mensagens().isEmpty());

    // The user loses every right: the report comes to the front untested, the Cadastros
    // window is tested again, refused and freed.
    TfrmPadrao::UsuarioLogado()->setFuncoes(TDataPacket());
    // The report goes first because the click on the user item frees its window. While both are
    // open, bringing the report forward without a message shows that its right was not tested.
    historico->trigger();
    EXPECT_EQ(frm.Area()->activeSubWindow()->widget(), janelaHistorico);
    EXPECT_TRUE(Mensagens().isEmpty());
    usuario->trigger();
    Processar();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().Texto.endsWith(MensagemAcesso))
        << Mensagens().first().Texto.toStdString();
    // One window is left of the two, and the count of built windows stays at 2: the refused click
    // tested the open window and did not build another one to test.
    EXPECT_EQ(Janelas(), 1);
    EXPECT_EQ(frm.JanelaAberta(u"TfrmUsuarioCadastrar"_s), nullptr);
    EXPECT_EQ(criadas, 2);
}

// A window that a work window opens (a button, a double click) opens as the menu opens it:
// in the area, in front, and the same one the menu item of its class brings forward, either
// way round; a refusal or a failed load leaves none behind.
TEST_F(Principal, AWindowOpenedByAnotherIsTheOneItsMenuItemOpensEitherWayRound)
{
    // The same factory is registered for the menu and handed to AbrirJanelaDe, so this count
    // covers both ways of opening. It has to stay at 1 while the window lives, whichever way is
    // used.
    int criadas = 0;
    const TRegistro::TFabricaJanela fabrica = [&criadas] {
        ++criadas;
        return static_cast<TfrmPadrao*>(new TfrmMenuTeste(2));
    };
    TRegistro::Janela(u"TfrmUsuarioCadastrar"_s, fabrica);
    TRegistro::Janela(u"TfrmHistorico"_s, [] { return new TfrmMenuTeste(0); });
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    QAction* usuario = frm.ItemDoMenu({u"Cadastros"_s, u"Usuário"_s, u"Usuário"_s});
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    TfrmPadrao* origem = frm.JanelaAberta(u"TfrmHistorico"_s);
    ASSERT_NE(origem, nullptr);
    // Gives null when no window is active, so a comparison fails with a message and the test does
    // not crash.
    const auto ativa = [&frm] {
        QMdiSubWindow* moldura = frm.Area()->activeSubWindow();
        return moldura ? moldura->widget() : nullptr;
    };
    // Puts the origin in front again, so that the next check proves the opening moved the other
    // window forward. The parent of a window inside the area is its QMdiSubWindow, which is what
    // the area can activate. The ASSERT inside leaves this lambda only, not the test.
    const auto voltarParaOrigem = [&] {
        frm.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(origem->parentWidget()));
        ASSERT_EQ(ativa(), origem);
    };
    int carregadas = 0;
    const auto carregar = [&carregadas](TfrmPadrao&) { ++carregadas; };

    TfrmPadrao* aberta = AbrirJanelaDe(origem, u"TfrmUsuarioCadastrar"_s, fabrica, true, carregar);
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(frm.JanelaAberta(u"TfrmUsuarioCadastrar"_s), aberta);
    EXPECT_EQ(ativa(), aberta);
    // False for a widget that has a parent and is no top-level window, so this shows the window
    // lies inside the area and does not float above it.
    EXPECT_FALSE(aberta->isWindow());
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(carregadas, 1);
    EXPECT_EQ(Janelas(), 2);

    voltarParaOrigem();
    usuario->trigger();
    EXPECT_EQ(ativa(), aberta) << "the menu brings the same window forward";
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(Janelas(), 2);

    voltarParaOrigem();
    // The second opening returns the same pointer without using the factory, yet runs the load
    // again: built stays at 1 and loaded goes to 2. An open window therefore shows the record
    // asked for now and not the one from its first opening.
    EXPECT_EQ(AbrirJanelaDe(origem, u"TfrmUsuarioCadastrar"_s, fabrica, true, carregar), aberta);
    EXPECT_EQ(ativa(), aberta);
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(carregadas, 2) << "loaded again";

    // A failed load takes the window away; the next opening starts from scratch.
    const auto falhar = [](TfrmPadrao&) { throw Exception(u"Registro não encontrado!"_s); };
    // The window was already open when this load fails, and it is still taken away: the area goes
    // from 2 windows to 1, the origin. A window left there would show a record that was not
    // loaded.
    EXPECT_THROW(AbrirJanelaDe(origem, u"TfrmUsuarioCadastrar"_s, fabrica, true, falhar), Exception);
    Processar();
    EXPECT_EQ(frm.JanelaAberta(u"TfrmUsuarioCadastrar"_s), nullptr);
    EXPECT_EQ(Janelas(), 1);

    // Without the right the new window is refused and freed.
    TfrmPadrao::UsuarioLogado()->setFuncoes(TDataPacket());
    // Caught by hand and not with EXPECT_THROW, because the text of the exception is checked as
    // well.
    try {
        AbrirJanelaDe(origem, u"TfrmUsuarioCadastrar"_s, fabrica, true, carregar);
        ADD_FAILURE() << "opened without the right";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(MensagemAcesso)) << e.Message().toStdString();
    }
    Processar();
    // The factory ran once more, from 1 to 2, so the right is tested on a built window that is
    // then freed. The load count stays at 2, which shows that the refusal comes before any data is
    // loaded.
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(carregadas, 2);
    EXPECT_EQ(Janelas(), 1);
    EXPECT_EQ(ativa(), origem);
    EXPECT_TRUE(Mensagens().isEmpty()) << "the caller shows the refusal";
}

// A drill-down level opens a new window of its class every time, the earlier ones staying
// open: in the area, in front; outside any area as windows of their own owned by the
// origin's window. A failed load leaves none behind.
TEST_F(Principal, ADrillDownLevelOpensANewWindowEveryTime)
{
    // Built windows are counted to show that this way of opening does not look for an open window
    // of the class, unlike the one above. The origin comes from another factory and is not in the
    // count.
    int criadas = 0;
    const TRegistro::TFabricaJanela fabrica = [&criadas] {
        ++criadas;
        return static_cast<TfrmPadrao*>(new TfrmMenuTeste(0));
    };
    TRegistro::Janela(u"TfrmHistorico"_s, [] { return new TfrmMenuTeste(0); });
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    TfrmPadrao* origem = frm.JanelaAberta(u"TfrmHistorico"_s);
    ASSERT_NE(origem, nullptr);
    int carregadas = 0;
    const auto carregar = [&carregadas](TfrmPadrao&) { ++carregadas; };

    TfrmPadrao* primeira = AbrirNovaJanelaDe(origem, u"TfrmNivel"_s, fabrica, false, carregar);
    TfrmPadrao* segunda = AbrirNovaJanelaDe(origem, u"TfrmNivel"_s, fabrica, false, carregar);
    ASSERT_NE(primeira, nullptr);
    ASSERT_NE(segunda, nullptr);
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(carregadas, 2);
    // The origin and the two levels make three windows in the area, although both levels were
    // opened under the same class name.
    EXPECT_EQ(Janelas(), 3);
    EXPECT_FALSE(segunda->isWindow());
    EXPECT_EQ(frm.Area()->activeSubWindow()->widget(), segunda);

    const auto falhar = [](TfrmPadrao&) { throw Exception(u"Registro não encontrado!"_s); };
    // The third window is built and then removed: the factory count goes to 3 while the area still
    // holds 3 windows, the same as before the failed load.
    EXPECT_THROW(AbrirNovaJanelaDe(origem, u"TfrmNivel"_s, fabrica, false, falhar), Exception);
    Processar();
    EXPECT_EQ(criadas, 3);
    EXPECT_EQ(Janelas(), 3);

    // A window with no area around it. The two opened from it become its children, and so are
    // deleted with it when the unique_ptr goes, while the area's count stays at 3.
    auto sozinha = std::make_unique<TfrmMenuTeste>(0);
    sozinha->show();
    TfrmPadrao* a = AbrirNovaJanelaDe(sozinha.get(), u"TfrmNivel"_s, fabrica, false, carregar);
    TfrmPadrao* b = AbrirNovaJanelaDe(sozinha.get(), u"TfrmNivel"_s, fabrica, false, carregar);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isWindow());
    EXPECT_EQ(a->parentWidget(), sozinha.get());
    EXPECT_EQ(b->parentWidget(), sozinha.get());
    EXPECT_EQ(Janelas(), 3);
    EXPECT_TRUE(Mensagens().isEmpty());
}

// A 1366x768 screen leaves a main window about 700 pixels high (the desktop's task bar and
// title bar): a window taller than its free area keeps its designed size and the area
// scrolls, every field at the height it asks for.
TEST_F(Principal, WorkWindowsKeepEveryFieldAtItsHeightOnA1366x768Screen)
{
    TdmParametro dmParametro;
    TfrmPrincipal& frm = Criar();
    // Set before the login, so that the windows opened below are placed in an area that already
    // has the size of the small screen. Entrar shows this same window.
    frm.resize(1366, 700);
    Entrar();
    FRespostas.Limpar();
    for (const QStringList& item : {QStringList{u"Cadastros"_s, u"Parâmetro"_s},
                                    QStringList{u"Cadastros"_s, u"Usuário"_s, u"Usuário"_s}}) {
        SCOPED_TRACE(item.join(u" > "_s).toStdString());
        frm.ItemDoMenu(item)->trigger();
        Processar();
        QMdiSubWindow* moldura = frm.Area()->activeSubWindow();
        ASSERT_NE(moldura, nullptr);
        QWidget* janela = moldura->widget();
        // The layout's total size hint is the height its contents ask for. A window squeezed to
        // the free area would fall below it and press its fields together.
        EXPECT_GE(janela->height(), janela->layout()->totalSizeHint().height());
        if (moldura->height() > frm.Area()->viewport()->height()) {
            EXPECT_TRUE(frm.Area()->verticalScrollBar()->isVisible()) << "the area scrolls to the rest";
        }
        // Every page of the window in turn.
        QList<std::function<void()>> paginas{[] {}};
        // The list begins with a step that does nothing, so the window is checked as it opens even
        // when it has no stacked pages. A stack of three pages gives four rounds; fields on a page
        // that is not current are invisible and would be skipped without these steps.
        for (auto* pilha : janela->findChildren<QStackedWidget*>())
            for (int i = 0; i < pilha->count(); ++i)
                paginas << [pilha, i] { pilha->setCurrentIndex(i); };
        for (const auto& mostrar : paginas) {
            mostrar();
            Processar();
            for (QWidget* campo : janela->findChildren<QWidget*>()) {
                const bool controle = qobject_cast<QLineEdit*>(campo) || qobject_cast<QComboBox*>(campo) ||
                                      qobject_cast<QAbstractButton*>(campo) ||
                                      qobject_cast<QAbstractSpinBox*>(campo);
                // Controls placed directly in a scroll area are left out because that area sizes
                // them itself, such as the corner button of a table. Invisible ones are skipped,
                // as a layout gives them no size worth comparing.
                if (controle && campo->isVisible() &&
                    !qobject_cast<QAbstractScrollArea*>(campo->parentWidget())) {
                    EXPECT_GE(campo->height(), campo->sizeHint().height())
                        << campo->objectName().toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// On that screen the parameters and client windows fit the free area whole, at the size they
// open with and at the size their layout asks for: nothing to scroll to.
TEST_F(Principal, ParametersAndClientWindowsFitTheWorkAreaOfA1366x768Screen)
{
    TdmParametro dmParametro;
    // SetUp emptied the registration of this class, and this test measures the real window, so the
    // saved factory goes back in before the main window is created and its menu items are enabled.
    TRegistro::Janela(u"TFrmCliente"_s, FRegistradas.value(u"TFrmCliente"_s));
    TfrmPrincipal& frm = Criar();
    frm.resize(1366, 700);
    Entrar();
    FRespostas.Limpar();
    for (const QStringList& item : {QStringList{u"Cadastros"_s, u"Parâmetro"_s},
                                    QStringList{u"Cadastros"_s, u"Saída"_s, u"Clientes"_s}}) {
        SCOPED_TRACE(item.join(u" > "_s).toStdString());
        frm.ItemDoMenu(item)->trigger();
        Processar();
        QMdiSubWindow* moldura = frm.Area()->activeSubWindow();
        ASSERT_NE(moldura, nullptr);
        QWidget* janela = moldura->widget();
        // The viewport is the part of the area that can show windows, without the area's own frame
        // or scroll bars. Measuring the main window would count the menu, the toolbar and the
        // status bar as free space.
        const QSize livre = frm.Area()->viewport()->size();
        // What the frame adds around the window, its title bar included. If the frame measured 810
        // x 630 and the window 800 x 600, this would be 10 x 30, and a layout asking for 780 x 590
        // would need 790 x 620 of the area.
        const QSize borda = moldura->size() - janela->size();
        const QSize pedido = janela->layout()->totalSizeHint() + borda;
        EXPECT_LE(pedido.width(), livre.width());
        EXPECT_LE(pedido.height(), livre.height());
        EXPECT_LE(moldura->width(), livre.width());
        EXPECT_LE(moldura->height(), livre.height());
        EXPECT_FALSE(frm.Area()->verticalScrollBar()->isVisible());
        EXPECT_FALSE(frm.Area()->horizontalScrollBar()->isVisible());
        // Closed before the next round, so that the scroll bars and the active window in that
        // round depend on one window alone.
        moldura->close();
        Processar();
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The user and the report window carry the same function 2, which the operator lacks: the first is
// refused and the second opens. The client window opens although its function 71 is lacking too,
// so the test depends on the menu item and not on the window's code alone.
TEST_F(Principal, RightsAreTestedForCadastrosItemsButNotForClientesNorReports)
{
    TRegistro::Janela(u"TfrmUsuarioCadastrar"_s, [] { return new TfrmMenuTeste(2); });
    TRegistro::Janela(u"TFrmCliente"_s, [] { return new TfrmMenuTeste(71); });
    TRegistro::Janela(u"TfrmHistorico"_s, [] { return new TfrmMenuTeste(2); });
    // The operator's profile holds neither function 2 nor 71.
    TfrmPrincipal& frm = Entrar(u"2"_s, u"chave"_s);
    FRespostas.Limpar();

    const struct
    {
        QStringList caminho;
        QString classe;
        bool abre;
    } casos[] = {
        {{u"Cadastros"_s, u"Usuário"_s, u"Usuário"_s}, u"TfrmUsuarioCadastrar"_s, false},
        {{u"Cadastros"_s, u"Saída"_s, u"Clientes"_s}, u"TFrmCliente"_s, true},
        {{u"Relatórios"_s, u"Histórico"_s}, u"TfrmHistorico"_s, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.classe.toStdString());
        FRespostas.Limpar();
        // Counted anew for each case, since the windows stay open between them: the refused user
        // window leaves 0, the client window makes it 1 and the report 2.
        const int antes = Janelas();
        frm.ItemDoMenu(caso.caminho)->trigger();
        Processar();
        EXPECT_EQ(frm.JanelaAberta(caso.classe) != nullptr, caso.abre);
        EXPECT_EQ(Janelas(), antes + (caso.abre ? 1 : 0));
        if (caso.abre) {
            EXPECT_TRUE(Mensagens().isEmpty());
        } else {
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_TRUE(Mensagens().first().Texto.endsWith(MensagemAcesso))
                << Mensagens().first().Texto.toStdString();
        }
    }
}

TEST_F(Principal, AWindowThatFailsToOpenIsShownAsAMessageAndTriedAgainFromScratch)
{
    int tentativas = 0;
    // The return type is written out because the body only throws; it would otherwise be deduced
    // as void and would not fit a factory that returns a window.
    TRegistro::Janela(u"TfrmHistorico"_s, [&tentativas]() -> TfrmPadrao* {
        ++tentativas;
        throw Exception(u"Falha ao carregar os dados da janela."_s);
    });
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    QAction* item = frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s});
    // Two clicks give two attempts and two messages. If the first failure left an entry for the
    // class, the second click would look for an open window and the factory would not run again.
    item->trigger();
    item->trigger();
    EXPECT_EQ(tentativas, 2);
    EXPECT_EQ(Janelas(), 0);
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().first().Texto, u"Falha ao carregar os dados da janela."_s);
    EXPECT_EQ(Mensagens().first().Icone, TIcone::Erro);
}

TEST_F(Principal, WorkstationWindowOpensOnlyWithItsRight)
{
    // The administrator's profile holds function 11; the operator's does not.
    for (const bool administrador : {true, false}) {
        SCOPED_TRACE(administrador ? "administrator" : "operator");
        // Entrar creates a window in each round, because the previous one has been released at the
        // end of the round. The expected results follow from the user: for the administrator a
        // window and no message, for the operator a message and no window.
        TfrmPrincipal& frm = administrador ? Entrar() : Entrar(u"2"_s, u"chave"_s);
        FRespostas.Limpar();
        frm.ItemDoMenu({u"Configurar"_s, u"Estação"_s})->trigger();
        Processar();
        EXPECT_EQ(frm.JanelaAberta(u"TfrmConfigurarEstacao"_s) != nullptr, administrador);
        EXPECT_EQ(Mensagens().isEmpty(), administrador);
        FPrincipal.reset();
        Processar();
    }
}

// ---------------------------------------------------------------- exit

TEST_F(Principal, NoToTheExitQuestionKeepsEverythingOpenYesLogsAndEnds)
{
    // A work window is open during the whole test so that a No can be seen to leave it there,
    // together with the user and the printer.
    TRegistro::Janela(u"TfrmHistorico"_s, [] { return new TfrmMenuTeste(0); });
    TfrmPrincipal& frm = Entrar();
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    ASSERT_EQ(Janelas(), 1);

    // The three ways out all ask first: the window's close, Sair > Sair and "Fechar".
    const std::function<void()> saidas[] = {
        [&frm] { frm.close(); },
        [&frm] {
            frm.ItemDoMenu({u"Sair"_s, u"Sair"_s})->trigger();
        },
        [&frm] { Clicar(&frm, u"BtnSair"_s); },
    };
    for (const auto& sair : saidas) {
        // Cleared in each round, so that exactly one message means this way out asked once. A way
        // out that went through another one and asked twice would be caught here.
        FRespostas.Limpar();
        FRespostas.Responder({mbNo});
        sair();
        Processar();
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_EQ(Mensagens().first().Texto, u"Deseja SAIR do Zafo WMS?"_s);
        EXPECT_EQ(Mensagens().first().Titulo, u"Sair"_s);
        EXPECT_EQ(Mensagens().first().Icone, TIcone::Pergunta);
        EXPECT_EQ(Mensagens().first().Botoes, mbYes | mbNo);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(Janelas(), 1);
        EXPECT_NE(frm.Usuario(), nullptr);
        EXPECT_NE(frm.Impressora(), nullptr);
        EXPECT_FALSE(frm.Terminado());
    }

    // Kept before closing, because the end of the program releases the user and the log check
    // below still needs the name.
    const QString nome = frm.Usuario()->Nome();
    FRespostas.Responder({mbYes});
    QSignalSpy fim(&frm, &TfrmPrincipal::AplicacaoTerminada);
    frm.close();
    Processar();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(frm.Terminado());
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(frm.Usuario(), nullptr);
    EXPECT_EQ(frm.Impressora(), nullptr);
    EXPECT_EQ(TfrmPadrao::UsuarioLogado(), nullptr);
    EXPECT_TRUE(TextoDoLog().contains(nome + u" encerrou a aplicação."_s));
}

// ---------------------------------------------------------------- toolbar, status bar, help

TEST_F(Principal, ToolbarButtonsInOrderWithHintsAndPicturesColouredOnlyUnderThePointer)
{
    TfrmPrincipal& frm = Criar();
    auto* barra = frm.findChild<QToolBar*>(u"Panel1"_s);
    ASSERT_NE(barra, nullptr);
    QStringList botoes, dicas;
    for (QAction* a : barra->actions()) {
        if (a->isSeparator())
            continue;
        // The action is shared, while the object name and the hint checked here belong to the
        // button the toolbar made for it.
        QWidget* botao = barra->widgetForAction(a);
        botoes << botao->objectName();
        dicas << botao->toolTip();
        // Idle: grey; under the pointer: the picture's colours.
        const QImage normal = a->icon().pixmap(32, 32, QIcon::Normal).toImage();
        // QIcon's Active mode is the picture used while the pointer is over the button. Both modes
        // are drawn at the same 32 x 32 pixels so that one loop can read them together.
        const QImage ativo = a->icon().pixmap(32, 32, QIcon::Active).toImage();
        // One starts true and stays so only if red, green and blue are equal in all pixels; the
        // other starts false and needs a single coloured one. A pixel of 90, 90, 90 is grey and
        // one of 90, 120, 90 is coloured. Fully transparent pixels do not count as coloured, since
        // their hidden values are not seen.
        bool normalCinza = true, ativoColorido = false;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QColor n = normal.pixelColor(x, y), c = ativo.pixelColor(x, y);
                normalCinza = normalCinza && n.red() == n.green() && n.green() == n.blue();
                ativoColorido =
                    ativoColorido || (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()));
            }
        }
        EXPECT_TRUE(normalCinza) << botao->objectName().toStdString();
        EXPECT_TRUE(ativoColorido) << botao->objectName().toStdString();
    }
    EXPECT_EQ(botoes, (QStringList{u"BtnNovo"_s, u"BtnSalvar"_s, u"BtnCancelar"_s, u"BtnExcluir"_s,
                                   u"BtnPesquisar"_s, u"BtnImprimir"_s, u"BtnExportar"_s, u"BtnLogin"_s,
                                   u"BtnContato"_s, u"BtnSair"_s}));
    EXPECT_EQ(dicas, (QStringList{u"Novo"_s, u"Salvar"_s, u"Cancelar"_s, u"Excluir"_s, u"Pesquisar"_s,
                                  u"Imprimir"_s, u"Exportar"_s, u"LogOn"_s, u"Contato Ruvo"_s, u"Fechar"_s}));
    auto* oculto = frm.findChild<QToolButton*>(u"BtnAuthSNGPC"_s);
    ASSERT_NE(oculto, nullptr);
    EXPECT_FALSE(oculto->isVisible());
    EXPECT_EQ(oculto->defaultAction(), frm.Barra().AcaoSalvarOculta());
}

TEST_F(Principal, ToolbarActsOnTheActiveWorkWindow)
{
    TRegistro::Janela(u"TfrmHistorico"_s, [] {
        auto* janela = new TfrmMenuTeste(0);
        return janela;
    });
    TfrmPrincipal& frm = Entrar();
    // Checked before a window is opened: with nothing to act on, the shortcuts must all be
    // disabled, so a click or key cannot reach a window that is not there.
    for (int i = 0; i < QuantidadeDeAtalhos; ++i)
        EXPECT_FALSE(frm.Barra().Acao(static_cast<TAtalhos>(i))->isEnabled()) << "no work window";
    frm.ItemDoMenu({u"Relatórios"_s, u"Histórico"_s})->trigger();
    ASSERT_EQ(Janelas(), 1);
    // Esc reaches the idle work window, which closes.
    QTest::keyClick(frm.JanelaAberta(u"TfrmHistorico"_s), Qt::Key_Escape);
    Processar();
    EXPECT_EQ(Janelas(), 0);
}

TEST_F(Principal, StatusBarPanelsAndClock)
{
    TfrmPrincipal& frm = Entrar();
    // The anchors make this a match of the whole panel, such as "15/03/2024 09:05h": day first,
    // four digits of year, minutes without seconds and a closing h.
    EXPECT_TRUE(frm.Painel(3).contains(QRegularExpression(u"^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}h$"_s)))
        << frm.Painel(3).toStdString();
    auto* relogio = frm.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(relogio, nullptr);
    // In milliseconds. The panel shows minutes, so a tick each second keeps it at most about a
    // second behind the change of minute.
    EXPECT_EQ(relogio->interval(), 1000);
    EXPECT_TRUE(relogio->isActive());

    auto* painel2 = frm.findChild<QWidget*>(u"pnlStatus2"_s);
    ASSERT_NE(painel2, nullptr);
    EXPECT_EQ(frm.findChild<QWidget*>(u"pnlStatus0"_s)->width(), 150);
    EXPECT_EQ(frm.findChild<QWidget*>(u"pnlStatus1"_s)->width(), 400);
    EXPECT_EQ(frm.findChild<QWidget*>(u"pnlStatus3"_s)->width(), 120);
    // Panel 2 takes what the others leave.
    frm.resize(1400, 700);
    Processar();
    // The other three panels keep 150, 400 and 120, together 670, whatever the window's width.
    // Narrowing the window from 1400 to 1200 must therefore take the whole 200 from panel 2.
    const int largo = painel2->width();
    frm.resize(1200, 700);
    Processar();
    EXPECT_EQ(largo - painel2->width(), 200);
}

// On the application's style the four panels stand out from the bar's dark grey: the
// contrast of their text with their background is at least 4.5:1 (it was about 2:1).
TEST_F(Principal, StatusBarPanelsAreReadableOnTheApplicationStyle)
{
    QFile arquivo(u":/frame/resources/estilo.qss"_s);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString anterior = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromUtf8(arquivo.readAll()));
    // The style sheet belongs to the whole application and would change the sizes and colours that
    // later tests see. The guard puts the old one back on each way out, including an ASSERT below
    // that returns early.
    const auto restaurar = qScopeGuard([&anterior] { qApp->setStyleSheet(anterior); });
    TfrmPrincipal& frm = Entrar();
    Processar();
    // Relative luminance as the accessibility guidelines define it.
    const auto luminancia = [](QRgb c) {
        // Turns a channel of 0 to 255 into linear light from 0 to 1. The three weights below add
        // up to 1, so black gives 0 and white gives 1, and the contrast of the two is (1 + 0.05) /
        // (0 + 0.05) = 21, the largest there is.
        const auto canal = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* painel = frm.findChild<QWidget*>(u"pnlStatus"_s + QString::number(i));
        ASSERT_NE(painel, nullptr);
        // A panel without text would be one plain colour with a contrast of 1, and the failure
        // would then wrongly point at the colours.
        ASSERT_FALSE(frm.Painel(i).isEmpty());
        // As the bar shows it (the panel alone would be drawn on the window's own
        // background), inside the panel's sunken frame.
        const QRect dentro = painel->contentsRect().translated(painel->pos()).adjusted(1, 1, -1, -1);
        // The rectangle was moved by the panel's position because grab() takes coordinates of the
        // status bar, not of the panel. The RGB32 format fixes the alpha byte, so two pixels of
        // the same colour count under the same key.
        const QImage imagem = frm.statusBar()->grab(dentro).toImage().convertToFormat(QImage::Format_RGB32);
        // The background is the commonest colour; the text the one farthest from it.
        QHash<QRgb, int> cores;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                ++cores[imagem.pixel(x, y)];
        // Zero cannot be a key here, since the pixels of this format have their alpha set to 255.
        // Its count therefore reads as 0 and the first colour met replaces it.
        QRgb fundo = 0;
        for (auto it = cores.cbegin(); it != cores.cend(); ++it)
            if (it.value() > cores.value(fundo))
                fundo = it.key();
        // 1 is the ratio of a colour with itself and the lowest possible. Dividing the lighter by
        // the darker works for light text on dark and for dark on light, and taking the maximum
        // ignores the softened edge pixels, whose colours lie between text and background.
        double contraste = 1;
        for (auto it = cores.cbegin(); it != cores.cend(); ++it) {
            const double a = luminancia(it.key()), b = luminancia(fundo);
            contraste = std::max(contraste, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
        EXPECT_GE(contraste, 4.5);
    }
}

TEST_F(Principal, HelpAndContactOpenWhatExists)
{
    TNavegador navegador;
    // While this is set, https pages go to the recorder and not to a browser. The slot is found by
    // its name, which must match the one in TNavegador.
    QDesktopServices::setUrlHandler(u"https"_s, &navegador, "Abrir");
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    Clicar(&frm, u"BtnContato"_s);
    EXPECT_EQ(navegador.Abertas, (QList<QUrl>{TfrmSobre::PaginaDoFabricante()}));
    EXPECT_TRUE(Mensagens().isEmpty());
    // Taken out before the second click, so that this one meets a desktop without a browser, and
    // before the recorder goes out of scope, since the handler would otherwise point to a
    // destroyed object.
    QDesktopServices::unsetUrlHandler(u"https"_s);

    // No browser at all (the offscreen desktop opens nothing): the user is told where to go.
    Clicar(&frm, u"BtnContato"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first().Titulo, u"Contato Ruvo"_s);
    EXPECT_TRUE(Mensagens().first().Texto.contains(TfrmSobre::PaginaDoFabricante().toString()));
    FRespostas.Limpar();

    // There is no help file beside the program: the user is told.
    MostrarAtiva(&frm);
    // The key goes to the main window, which is made active first so that the shortcut is handled
    // as it would be for a user.
    QTest::keyClick(&frm, Qt::Key_F1);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().Texto.contains(u"WMSRuvo.chm"_s));
}

// The log's write check tells the main window (from any thread): one notice per run.
TEST_F(Principal, ALogThatCannotBeWrittenIsToldOnce)
{
    TfrmPrincipal& frm = Entrar();
    FRespostas.Limpar();
    const QString mensagem = u"Não foi possível gravar o log /somente-leitura/Log/Log20240315.txt"_s;
    // Queued as a call from another thread would be: the three calls wait in the event queue and
    // run in Processar. The slot is looked up by name and by the type given in Q_ARG, so a change
    // of either is noticed at run time and not by the compiler.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(&frm, "AvisarFalhaDoLog", Qt::QueuedConnection, Q_ARG(QString, mensagem));
    Processar();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first().Texto, mensagem);
    EXPECT_EQ(Mensagens().first().Icone, TIcone::Aviso);
}

// ---------------------------------------------------------------- about box, release notes

TEST(PrincipalDialogos, AboutBoxShowsModuleAndVersion)
{
    // A plain TEST, since the dialog needs neither the database nor the main window.
    TfrmSobre sobre;
    EXPECT_EQ(sobre.windowTitle(), u"Sobre"_s);
    EXPECT_EQ(Texto(&sobre, u"lblTituloModulo"_s), u"Módulo:"_s);
    EXPECT_EQ(Texto(&sobre, u"lblModulo"_s), u"Gestor"_s);
    EXPECT_EQ(Texto(&sobre, u"lblTituloVersao"_s), u"Versão:"_s);
    EXPECT_EQ(Texto(&sobre, u"lblVersao"_s), Versao());
    MostrarAtiva(&sobre);
    QTest::keyClick(&sobre, Qt::Key_Escape);
    EXPECT_FALSE(sobre.isVisible());
}

TEST(PrincipalDialogos, ReleaseNotesShowTheChosenVersionsDateAndText)
{
    TFrmNotasVersao notas;
    EXPECT_EQ(notas.windowTitle(), u"Notas da Versão"_s);
    // Version, date and text are three lists read by the same index, so they must have the same
    // length. A release added at the front changes the size from 10 and moves the entries checked
    // at 4 and 9 by one place, so those checks have to follow. The ASSERT guards the first() and
    // last() below.
    ASSERT_EQ(notas.Versao().size(), 10);
    EXPECT_EQ(notas.DtLiberacao().size(), 10);
    EXPECT_EQ(notas.Notas().size(), 10);
    EXPECT_EQ(notas.Versao().first(), u"3.0.29.11"_s) << "newest first";
    EXPECT_EQ(notas.Versao().last(), u"3.0.29.2"_s);
    for (const QString& texto : notas.Notas())
        EXPECT_FALSE(texto.trimmed().isEmpty());

    auto* lista = Controle<QComboBox>(&notas, u"CbVersao"_s);
    ASSERT_NE(lista, nullptr);
    // Read before anything is chosen: the dialog opens on entry 0, the newest version, with its
    // date and text already filled in.
    EXPECT_EQ(Texto(&notas, u"EdtDtLiberacao"_s), u"20/04/2021"_s);
    EXPECT_TRUE(Texto(&notas, u"MmNotas"_s).contains(u"Desvincular Picking"_s));
    // Setting the index must refresh the date and the text at once, with no button in between.
    // Going to the last entry and then back to index 4 checks the change in both directions.
    lista->setCurrentIndex(9);
    EXPECT_EQ(Texto(&notas, u"EdtDtLiberacao"_s), u"17/12/2019"_s);
    EXPECT_TRUE(Texto(&notas, u"MmNotas"_s).contains(u"Mercosul"_s));
    lista->setCurrentIndex(4);
    EXPECT_EQ(Texto(&notas, u"EdtDtLiberacao"_s), u"13/11/2020"_s);
    EXPECT_TRUE(Texto(&notas, u"MmNotas"_s).contains(u"EtqInibeCdProduto"_s));
}

#include "principal_test.moc"
