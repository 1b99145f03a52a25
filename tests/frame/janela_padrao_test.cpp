// The base work window and the toolbar protocol: which buttons a window enables, what
// each button and key reaches, the fixed Salvar / Excluir / Cancelar sequences, the rights
// checks without a database, keys and the wait window.
#include "frame/uFuncao.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uPulso.h"
#include "frame/uAplicacao.h"
#include "frame/uFrmAguarde.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFrmSobre.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uProtocoloBarra.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuario.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// A work window with two fields that records every hook the base calls.
class TfrmRegistroTeste : public TfrmPadrao
{
    Q_OBJECT

public:
    // Creates edtCodigo before edtNome, so the tab order runs from the first to the second. The
    // Enter test and the delete test both expect focus to move that way. The button list is set
    // here already, before the window is opened in the work area.
    explicit TfrmRegistroTeste(const TListaAtalhos& atalhos)
    {
        setWindowTitle(u"Registro de Teste"_s);
        auto* layout = new QVBoxLayout(this);
        auto* codigo = new QLineEdit(this);
        codigo->setObjectName(u"edtCodigo"_s);
        auto* nome = new QLineEdit(this);
        nome->setObjectName(u"edtNome"_s);
        layout->addWidget(codigo);
        layout->addWidget(nome);
        // This code ends up in the audit record as its function, and it is the right ValidarAcesso
        // looks for. A user whose packet holds 33 and 64 passes that check, and one holding just
        // 33 is refused.
        vgCodigoFuncao = CodigoDe(Funcao::CadastroEnderecos);
        HabilitarAtalhos(atalhos);
    }

    // Names of the hooks in the order they were entered. Habilitar is recorded too, so a test that
    // puts the window into edit mode clears the list before the action it wants to observe.
    QStringList Chamadas;
    // Also receives the calls, so that they can be read after the window freed itself.
    QStringList* Copia = nullptr;
    // A non-empty text makes SalvarRegistro raise it through LogException, which puts the class
    // name in front: "Informe o Nome." arrives as "[TfrmRegistroTeste] Informe o Nome.". Empty
    // means the save succeeds.
    QString ErroAoSalvar;
    QString ErroAoPesquisar;

    // The comma operator records the name before the base method runs, so hooks called from inside
    // the base method land after their caller. A confirmed cancel therefore reads Cancelar,
    // Desabilitar, Limpar.
    void Novo() override { Registrar(u"Novo"_s), TfrmPadrao::Novo(); }
    void Cancelar() override { Registrar(u"Cancelar"_s), TfrmPadrao::Cancelar(); }
    void Pesquisar() override
    {
        // Recorded before the possible exception, so a failing search still leaves its trace in
        // the list. The base method is not called here.
        Registrar(u"Pesquisar"_s);
        if (!ErroAoPesquisar.isEmpty())
            LogException(ErroAoPesquisar);
    }
    void Imprimir() override { Registrar(u"Imprimir"_s); }
    void Exportar() override { Registrar(u"Exportar"_s); }

    // Enters edit mode the way a derived window does: the fields first, then the buttons that suit
    // editing. Habilitar adds an entry to Chamadas.
    void Editar(const TListaAtalhos& atalhos)
    {
        Habilitar();
        HabilitarAtalhos(atalhos);
    }
    // Changes the button list without touching the edit state and without recording a hook, so a
    // test can go on to compare Chamadas exactly.
    void TrocarAtalhos(const TListaAtalhos& atalhos) { HabilitarAtalhos(atalhos); }

    using TfrmPadrao::ComAguarde;
    using TfrmPadrao::ExibirAguarde;
    using TfrmPadrao::ImprimirRelatorio;
    using TfrmPadrao::OcultarAguarde;

protected:
    // The base call must stay: the tests read the audit record through Historico() after a save or
    // a delete, and this override creates none itself.
    void AtualizarHistorico() override
    {
        Registrar(u"AtualizarHistorico"_s), TfrmPadrao::AtualizarHistorico();
    }
    void Desabilitar() override { Registrar(u"Desabilitar"_s), TfrmPadrao::Desabilitar(); }
    void Habilitar() override { Registrar(u"Habilitar"_s), TfrmPadrao::Habilitar(); }
    // Limpar and ExcluirRegistro just record, so the order of the delete sequence can be checked
    // without fields to clear or a database.
    void Limpar() override { Registrar(u"Limpar"_s); }
    void ExcluirRegistro() override { Registrar(u"ExcluirRegistro"_s); }
    // Records first and raises afterwards. A failed save thus shows SalvarRegistro as the last
    // hook, which proves that Desabilitar did not follow it.
    void SalvarRegistro() override
    {
        Registrar(u"SalvarRegistro"_s);
        if (!ErroAoSalvar.isEmpty())
            LogException(ErroAoSalvar);
    }

private:
    // Writes to both lists when Copia is set. The list behind Copia belongs to the test and has to
    // outlive the window.
    void Registrar(const QString& hook)
    {
        Chamadas.append(hook);
        if (Copia)
            Copia->append(hook);
    }
};

// Builds the packet of rights a user holds, one row per code. Funcoes({33, 64}) gives the rows
// (33, "Função 33") and (64, "Função 64"); an empty list gives a packet without rows.
TDataPacket Funcoes(std::initializer_list<int> codigos)
{
    TDataPacket funcoes({TFieldDef{u"cdFuncao"_s, ftInteger}, TFieldDef{u"nmFuncao"_s, ftString}});
    for (int codigo : codigos)
        funcoes.AppendRow({codigo, u"Função %1"_s.arg(codigo)});
    return funcoes;
}

// Counts the occurrences of a text in the whole log file, and answers 0 when the file cannot be
// opened. The file may hold lines from earlier tests, so callers take a count before the action
// and compare the difference.
int ContarNoLog(const QString& texto)
{
    QFile arquivo(TLoggerSingleton::ObterInstancia().LogFilePath());
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(arquivo.readAll()).count(texto);
}

class JanelaPadrao : public ::testing::Test
{
protected:
    // The base window gets the address of FUsuario, not of a temporary, so a test can change the
    // rights later with setFuncoes and the next check sees them. Code 7 is the value expected back
    // from the rights check and in the audit record.
    void SetUp() override
    {
        FUsuario.setCodigo(7);
        FUsuario.setNome(u"Marta"_s);
        FUsuario.setFuncoes(Funcoes({33, 64}));
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    // Withdraws the pointer while FUsuario still exists, because the registration is static and
    // would otherwise outlive the fixture object it points to.
    void TearDown() override { TfrmPadrao::DefinirUsuarioLogado(nullptr); }

    // Declared before FTela and therefore destroyed after it: the user still exists while the test
    // windows are being torn down.
    TUsuario FUsuario;
    JanelaTeste FTela;
};

// Ctrl+N, Ctrl+S, Ctrl+P and F12 must not reach a window that offers only Search; Esc always does.
TEST_F(JanelaPadrao, WindowOfferingOnlySearchGetsF5AndEscOnly)
{
    // QPointer turns null when the window is deleted, which is how the end of this test can tell
    // that Esc really freed it.
    QPointer<TfrmRegistroTeste> janela = FTela.Abrir(new TfrmRegistroTeste({aPesquisar}));
    EXPECT_EQ(FTela.Habilitados(), TListaAtalhos({aPesquisar}));
    Focar(janela, u"edtCodigo"_s);

    FTela.Tecla(Qt::Key_N, Qt::ControlModifier);
    FTela.Tecla(Qt::Key_S, Qt::ControlModifier);
    FTela.Tecla(Qt::Key_P, Qt::ControlModifier);
    FTela.Tecla(Qt::Key_F12);
    // aCancelar is missing from this list on purpose: Esc reaches Cancelar even though the window
    // offers just aPesquisar, so it is tested on its own further down.
    for (TAtalhos a : {aNovo, aSalvar, aExcluir, aImprimir, aExportar})
        FTela.Pressionar(a);
    EXPECT_TRUE(janela->Chamadas.isEmpty()) << janela->Chamadas.join(u' ').toStdString();

    FTela.Tecla(Qt::Key_F5);
    EXPECT_EQ(janela->Chamadas, QStringList({u"Pesquisar"_s}));

    QStringList chamadas;
    // From here on the calls are also kept in a local list, because janela->Chamadas disappears
    // together with the window once Esc closes it.
    janela->Copia = &chamadas;
    FTela.Tecla(Qt::Key_Escape);
    EXPECT_EQ(chamadas, QStringList({u"Cancelar"_s}));
    Processar();
    EXPECT_TRUE(janela.isNull()) << "an idle window closes on Esc";
    EXPECT_TRUE(FTela.Respostas().Mensagens().isEmpty());
}

// Esc in edit mode asks first. Yes leads to Desabilitar and then Limpar; No stops after Cancelar
// and leaves the fields enabled. In both cases the window stays open, unlike the idle window that
// closes on Esc.
TEST_F(JanelaPadrao, CancelInEditModeAsksAndDisablesBeforeClearing)
{
    struct Caso
    {
        TBotao resposta;
        QStringList chamadas;
        bool habilitado;
    };
    const Caso casos[] = {
        {mbYes, {u"Cancelar"_s, u"Desabilitar"_s, u"Limpar"_s}, false},
        {mbNo, {u"Cancelar"_s}, true},
    };
    for (const Caso& caso : casos) {
        auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
        janela->Editar({aSalvar, aCancelar});
        // Drops the Habilitar entry that Editar has just recorded, so the comparison below sees
        // nothing but the hooks caused by Esc.
        janela->Chamadas.clear();
        FTela.Respostas().Limpar();
        FTela.Respostas().Responder({caso.resposta});
        Focar(janela, u"edtNome"_s);

        FTela.Tecla(Qt::Key_Escape);

        EXPECT_EQ(janela->Chamadas, caso.chamadas);
        EXPECT_EQ(janela->Habilitado(), caso.habilitado);
        // A fatal assertion, because first() on the next line must not be called on an empty list.
        ASSERT_EQ(FTela.Respostas().Mensagens().size(), 1);
        const TMensagem& pergunta = FTela.Respostas().Mensagens().first();
        EXPECT_EQ(pergunta.Texto, u"Deseja CANCELAR a digitação?"_s);
        EXPECT_EQ(pergunta.Titulo, u"Cancelar"_s);
        EXPECT_EQ(pergunta.Icone, TIcone::Pergunta);
        EXPECT_TRUE(janela->isVisible()) << "a window in edit mode stays open";
        janela->Fechar();
        Processar();
    }
}

// The audit record is prepared before SalvarRegistro, so it is ready while the record is being
// stored, and Desabilitar follows only after the save came back without an exception. Limpar is
// not part of the sequence: the saved values stay on screen.
TEST_F(JanelaPadrao, SaveRunsTheFixedSequenceAndFillsTheAuditRecord)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
    janela->Editar({aSalvar, aCancelar});
    EXPECT_TRUE(FTela.Barra().AcaoSalvarOculta()->isEnabled()) << "Save enables both Save buttons";
    janela->Chamadas.clear();
    Focar(janela, u"edtCodigo"_s);

    FTela.Tecla(Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(janela->Chamadas,
              QStringList({u"AtualizarHistorico"_s, u"SalvarRegistro"_s, u"Desabilitar"_s}));
    ASSERT_EQ(FTela.Respostas().Mensagens().size(), 1);
    EXPECT_EQ(FTela.Respostas().Mensagens().first().Texto, u"Registro salvo com sucesso!"_s);
    EXPECT_EQ(FTela.Respostas().Mensagens().first().Titulo, u"Sucesso"_s);
    EXPECT_EQ(FTela.Respostas().Mensagens().first().Icone, TIcone::Informacao);
    EXPECT_FALSE(janela->Habilitado());

    const THistorico* historico = janela->Historico();
    ASSERT_NE(historico, nullptr);
    EXPECT_EQ(historico->CodigoUsuario(), 7);
    EXPECT_EQ(historico->CodigoFuncao(), CodigoDe(Funcao::CadastroEnderecos));
    EXPECT_FALSE(historico->DataHora().isValid()) << "the server's time is used";
    EXPECT_EQ(historico->Estacao(), NomeDoComputador());
    EXPECT_EQ(historico->Modulo(), u"Gestor"_s);
    EXPECT_EQ(historico->Versao(), Versao());
    EXPECT_TRUE(historico->Observacao().isEmpty());
}

// An exception inside a toolbar call is shown and leaves the window as it was.
TEST_F(JanelaPadrao, ExceptionInToolbarCallIsShownAndWindowKeepsItsState)
{
    // aPesquisar is offered next to the edit buttons so that a second failing call can follow the
    // first, proving that the toolbar still works after an exception.
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
    janela->Editar({aSalvar, aCancelar, aPesquisar});
    janela->ErroAoSalvar = u"Informe o Nome."_s;
    janela->ErroAoPesquisar = u"Datas inválidas!"_s;
    janela->Chamadas.clear();

    FTela.Pressionar(aSalvar);
    FTela.Pressionar(aPesquisar);

    // Desabilitar is absent: the exception from SalvarRegistro cut the sequence short, so the user
    // keeps the edits and can try again.
    EXPECT_EQ(janela->Chamadas, QStringList({u"AtualizarHistorico"_s, u"SalvarRegistro"_s, u"Pesquisar"_s}));
    ASSERT_EQ(FTela.Respostas().Mensagens().size(), 2);
    for (const TMensagem& m : FTela.Respostas().Mensagens()) {
        EXPECT_EQ(m.Titulo, TituloDaAplicacao());
        EXPECT_EQ(m.Icone, TIcone::Erro);
    }
    EXPECT_EQ(FTela.Respostas().Mensagens().at(0).Texto, u"[TfrmRegistroTeste] Informe o Nome."_s);
    EXPECT_EQ(FTela.Respostas().Mensagens().at(1).Texto, u"[TfrmRegistroTeste] Datas inválidas!"_s);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(FTela.Habilitados(), TListaAtalhos({aSalvar, aCancelar, aPesquisar}));
}

TEST_F(JanelaPadrao, DeleteAnsweredNoDoesNothingAndYesRunsTheSequence)
{
    struct Caso
    {
        TBotao resposta;
        QStringList chamadas;
        // How many lines each of the two log texts must gain: none for No, one for Yes.
        int linhasNoLog;
        // One message is the question alone; two are the question and the confirmation after the
        // delete.
        int mensagens;
        QString foco;
    };
    const Caso casos[] = {
        {mbNo, {}, 0, 1, u"edtCodigo"_s},
        {mbYes,
         {u"AtualizarHistorico"_s, u"ExcluirRegistro"_s, u"Limpar"_s, u"Desabilitar"_s},
         1,
         2,
         u"edtNome"_s},
    };
    for (const Caso& caso : casos) {
        auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
        janela->Editar({aSalvar, aCancelar, aExcluir});
        janela->Chamadas.clear();
        FTela.Respostas().Limpar();
        FTela.Respostas().Responder({caso.resposta});
        Focar(janela, u"edtCodigo"_s);
        // Both counts are baselines, since the log file keeps growing across the cases. The second
        // text ends in a full stop, so it cannot match the confirmation shown to the user, which
        // ends in an exclamation mark.
        const int excluindo = ContarNoLog(u"Excluindo registro..."_s);
        const int excluido = ContarNoLog(u"Registro excluído com sucesso."_s);

        FTela.Pressionar(aExcluir);

        EXPECT_EQ(janela->Chamadas, caso.chamadas);
        EXPECT_EQ(ContarNoLog(u"Excluindo registro..."_s) - excluindo, caso.linhasNoLog);
        EXPECT_EQ(ContarNoLog(u"Registro excluído com sucesso."_s) - excluido, caso.linhasNoLog);
        // Each case opens a new window, so an audit record found here can come only from this
        // press of the button.
        EXPECT_EQ(janela->Historico() != nullptr, caso.resposta == mbYes) << "no audit record without Yes";
        ASSERT_EQ(FTela.Respostas().Mensagens().size(), caso.mensagens);
        const TMensagem& pergunta = FTela.Respostas().Mensagens().first();
        EXPECT_EQ(pergunta.Texto, u"Deseja EXCLUIR o registro selecionado?"_s);
        EXPECT_EQ(pergunta.Titulo, u"Excluir"_s);
        EXPECT_EQ(pergunta.Icone, TIcone::Aviso);
        if (caso.mensagens == 2) {
            EXPECT_EQ(FTela.Respostas().Mensagens().at(1).Texto, u"Registro excluído com sucesso!"_s);
        }
        EXPECT_EQ(Focado(janela), caso.foco) << "after a delete the focus moves on as with Tab";
        janela->Fechar();
        Processar();
    }
}

TEST_F(JanelaPadrao, SwitchingChildWindowsEnablesExactlyTheActiveOnesButtons)
{
    // The window opened last is the active one, so the toolbar is expected to show b's list before
    // any explicit switch.
    auto* a = FTela.Abrir(new TfrmRegistroTeste({aNovo, aPesquisar}));
    auto* b = FTela.Abrir(new TfrmRegistroTeste({aSalvar, aCancelar, aExcluir}));
    const TListaAtalhos deA = {aNovo, aPesquisar};
    const TListaAtalhos deB = {aSalvar, aCancelar, aExcluir};

    EXPECT_EQ(FTela.Habilitados(), deB);
    // Two rounds, so that each window is also reached again after the other had replaced its
    // buttons; a button left enabled from the earlier round would show.
    for (int vez = 0; vez < 2; ++vez) {
        FTela.Ativar(a);
        EXPECT_EQ(FTela.Habilitados(), deA);
        EXPECT_FALSE(FTela.Barra().AcaoSalvarOculta()->isEnabled());
        FTela.Ativar(b);
        EXPECT_EQ(FTela.Habilitados(), deB);
        EXPECT_TRUE(FTela.Barra().AcaoSalvarOculta()->isEnabled());
    }

    // A change of the active window's list shows at once; the other window's does not.
    b->TrocarAtalhos({aImprimir, aExportar});
    EXPECT_EQ(FTela.Habilitados(), TListaAtalhos({aImprimir, aExportar}));
    a->TrocarAtalhos({aExcluir});
    EXPECT_EQ(FTela.Habilitados(), TListaAtalhos({aImprimir, aExportar}));

    // The buttons act on the active window only.
    FTela.Pressionar(aImprimir);
    EXPECT_EQ(b->Chamadas, QStringList({u"Imprimir"_s}));
    EXPECT_TRUE(a->Chamadas.isEmpty());

    // While a modal dialog is the active window every button is disabled.
    TListaAtalhos duranteModal = {aNovo};
    // Has to be registered before exec(), which blocks until the dialog ends. The callback reads
    // the toolbar while the dialog is open and then rejects it. duranteModal starts with aNovo, so
    // it can be empty only if the callback really ran.
    AoAbrirModal([&](QWidget* modal) {
        duranteModal = FTela.Habilitados();
        static_cast<QDialog*>(modal)->reject();
    });
    QDialog dialogo(&FTela.Principal());
    dialogo.exec();
    EXPECT_TRUE(duranteModal.isEmpty());
    // The main window is made active again and the toolbar refreshed explicitly; after that b's
    // changed list must be back, not the one it was opened with.
    MostrarAtiva(&FTela.Principal());
    FTela.Barra().HabilitarAtalhos();
    EXPECT_EQ(FTela.Habilitados(), TListaAtalhos({aImprimir, aExportar}));

    // With no work window left nothing is enabled.
    FTela.Area().closeAllSubWindows();
    Processar();
    EXPECT_TRUE(FTela.Habilitados().isEmpty());
}

TEST_F(JanelaPadrao, RightsChecksAgainstTheLoggedUsersFunctions)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({}));

    // A held right shows nothing and answers the logged user's own code.
    EXPECT_EQ(janela->ValidarPermissao(CodigoDe(Funcao::CancelarVolumeSaida)), 7);
    EXPECT_TRUE(FTela.Respostas().Mensagens().isEmpty());
    EXPECT_NO_THROW(janela->ValidarAcesso());

    // A missing right: asked, answered No, refused.
    FTela.Respostas().Responder({mbNo});
    try {
        janela->ValidarPermissao(CodigoDe(Funcao::CancelarSaida));
        ADD_FAILURE() << "a missing right must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TfrmRegistroTeste] Operação cancelada!\rUsuário sem permissão."_s);
    }
    ASSERT_EQ(FTela.Respostas().Mensagens().size(), 1);
    EXPECT_EQ(FTela.Respostas().Mensagens().first().Texto,
              u"Função não permitida!\rVocê não tem permissão para executar essa função.\r"
              u"Deseja solicitar autorização de outro usuário?"_s);
    EXPECT_TRUE(FTela.Respostas().Mensagens().first().Titulo.isEmpty());
    EXPECT_EQ(FTela.Respostas().Mensagens().first().Icone, TIcone::Erro);

    // Takes 64 away from the registered user. The window's own right is gone, so the same
    // ValidarAcesso that passed above now raises.
    FUsuario.setFuncoes(Funcoes({33}));
    try {
        janela->ValidarAcesso();
        ADD_FAILURE() << "the window's right is missing";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            u"[TfrmRegistroTeste] Acesso não permitido!\rVocê não tem permissão de acesso para esta função."_s);
    }
}

// "Form aberto." is written once per window under the window's own class name, also when
// the window logs something else before it is shown (a refused right, for instance).
TEST_F(JanelaPadrao, OpeningIsLoggedOnceUnderTheWindowsOwnClassName)
{
    const QString propria = u"[TfrmRegistroTeste] Form aberto."_s;
    const QString base = u"[TfrmPadrao] Form aberto."_s;
    // Baselines for both class names. The second one guards against the line being written under
    // the base class, as would happen if the name were taken while the base constructor runs.
    const int antesPropria = ContarNoLog(propria);
    const int antesBase = ContarNoLog(base);

    FTela.Abrir(new TfrmRegistroTeste({aNovo}));
    EXPECT_EQ(ContarNoLog(propria) - antesPropria, 1);

    FUsuario.setFuncoes(Funcoes({33}));
    auto* recusada = new TfrmRegistroTeste({aNovo});
    // The window has not been shown yet, but the refusal makes it log. The opening line must be
    // written at that moment, which brings the count to 2 before FTela.Abrir is reached.
    EXPECT_THROW(recusada->ValidarAcesso(), Exception);
    EXPECT_EQ(ContarNoLog(propria) - antesPropria, 2);
    QFile arquivo(TLoggerSingleton::ObterInstancia().LogFilePath());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(arquivo.readAll());
    EXPECT_LT(log.lastIndexOf(propria), log.lastIndexOf(u"[TfrmRegistroTeste] Acesso não permitido!"_s))
        << "the opening comes before the window's other lines";
    FTela.Abrir(recusada);
    recusada->hide();
    recusada->show();
    EXPECT_EQ(ContarNoLog(propria) - antesPropria, 2) << "showing again writes nothing more";
    EXPECT_EQ(ContarNoLog(base) - antesBase, 0);
}

TEST_F(JanelaPadrao, EnterMovesToTheNextControl)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
    Focar(janela, u"edtCodigo"_s);
    Tecla(janela, u"edtCodigo"_s, Qt::Key_Return);
    EXPECT_EQ(Focado(janela), u"edtNome"_s);
}

TEST_F(JanelaPadrao, WaitWindowDisablesTheOthersAndAnimates)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));

    janela->ExibirAguarde();
    // Looks for the visible wait window among the top-level widgets. The null result is cast to
    // QWidget* because every return of the lambda must have the same type; qobject_cast passes a
    // null on as null.
    auto* aguarde = qobject_cast<TfrmAguarde*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmAguarde*>(w) && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(aguarde, nullptr);
    EXPECT_EQ(aguarde->windowTitle(), u"Processando..."_s);
    EXPECT_EQ(aguarde->Texto(), u"Aguarde..."_s);
    EXPECT_FALSE(FTela.Principal().isEnabled());
    QStringList passos;
    // Nine steps cover the full cycle of eight texts and its restart: seven grow letter by letter
    // from "A" to "AGUARDE", the eighth adds the dots, and the ninth is "A" again.
    for (int i = 0; i < 9; ++i) {
        aguarde->Avancar();
        passos.append(aguarde->Texto());
    }
    EXPECT_EQ(passos, QStringList({u"A"_s, u"AG"_s, u"AGU"_s, u"AGUA"_s, u"AGUAR"_s, u"AGUARD"_s,
                                   u"AGUARDE"_s, u"AGUARDE..."_s, u"A"_s}));
    janela->OcultarAguarde();
    EXPECT_TRUE(FTela.Principal().isEnabled());

    // An error inside the work still removes the wait window.
    EXPECT_THROW(janela->ComAguarde([] { throw Exception(u"Falhou!"_s); }), Exception);
    EXPECT_TRUE(FTela.Principal().isEnabled());
    // Visibility is not tested here, so a wait window that was merely hidden would fail the check:
    // it has to be gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmAguarde*>(w), nullptr);
}

namespace {
// A kind of window of its own: the wait window remembers how long each kind waited last.
class TfrmEsperaTeste : public TfrmRegistroTeste
{
    Q_OBJECT

public:
    // A separate class keeps the remembered waiting time apart from TfrmRegistroTeste, whose
    // windows use the wait window in other tests.
    TfrmEsperaTeste() : TfrmRegistroTeste({aNovo}) {}
};

// True when a wait window is on screen; one that exists but is hidden does not count.
bool AguardeVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmAguarde*>(w) && w->isVisible())
            return true;
    return false;
}
} // namespace

TEST_F(JanelaPadrao, WaitWindowShowsOnlyForWorkThatOutlastsItsDelay)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aNovo}));
    const int atraso = TfrmPadrao::AtrasoDoAguarde();
    // The delay is static and shared by all windows, so the guard puts the old value back however
    // the test ends.
    auto restaurar = qScopeGuard([atraso] { TfrmPadrao::DefinirAtrasoDoAguarde(atraso); });

    // Fast work: its statements beat, but the delay is not over; nothing shows.
    TfrmPadrao::DefinirAtrasoDoAguarde(60'000);
    bool visto = false;
    janela->ComAguarde([&] {
        for (int i = 0; i < 50; ++i) {
            TPulso::Bater();
            // Remembers a sighting across all 50 beats, so a window that flashed up and vanished
            // again would still be noticed.
            visto = visto || AguardeVisivel();
        }
    });
    EXPECT_FALSE(visto);
    EXPECT_TRUE(FTela.Principal().isEnabled());

    // Work that outlasts the delay: the window shows at the first beat past it.
    auto* espera = FTela.Abrir(new TfrmEsperaTeste());
    TfrmPadrao::DefinirAtrasoDoAguarde(5);
    espera->ComAguarde([&] {
        EXPECT_FALSE(AguardeVisivel()) << "not before the delay";
        QElapsedTimer ocupado;
        ocupado.start();
        // Spins for 10 ms, past the delay of 5, without processing events or beating. The delay is
        // then over, yet nothing may show until TPulso::Bater() is called.
        while (ocupado.elapsed() < 10) {
        }
        EXPECT_FALSE(AguardeVisivel()) << "no point between statements yet";
        TPulso::Bater();
        EXPECT_TRUE(AguardeVisivel());
        EXPECT_FALSE(FTela.Principal().isEnabled());
    });
    EXPECT_FALSE(AguardeVisivel());
    EXPECT_TRUE(FTela.Principal().isEnabled());

    // The same kind of window waited long last time: it shows at once.
    espera->ComAguarde([&] { EXPECT_TRUE(AguardeVisivel()); });
    EXPECT_FALSE(AguardeVisivel());

    // Work inside work waits under the outer window: the inner end does not remove it.
    TfrmPadrao::DefinirAtrasoDoAguarde(0);
    janela->ComAguarde([&] {
        janela->ComAguarde([] {});
        EXPECT_TRUE(AguardeVisivel());
    });
    EXPECT_FALSE(AguardeVisivel());
    EXPECT_TRUE(FTela.Principal().isEnabled());
}

// The desktop appends the application's display name, when one is set, to the title of every
// top-level window (" — " + the name): the program's set-up sets none, so message boxes and
// dialogs show exactly the captions the program gives them.
TEST(Legendas, MessageBoxesAndDialogsShowExactlyTheirCaptions)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const QString estilo = app->styleSheet();
    const QString organizacao = QCoreApplication::organizationName();
    // Style sheet, organization, application name and message-box responder are process-wide, so
    // they are restored for the tests that follow, even when an assertion leaves this one early.
    auto restaurar = qScopeGuard([app, estilo, organizacao] {
        app->setStyleSheet(estilo);
        QCoreApplication::setOrganizationName(organizacao);
        QCoreApplication::setApplicationName(NomeDaAplicacao());
        TDialogo::DefinirRespondedor([](const TMensagem& m) { return RespostaPadrao(m); });
    });
    ConfigurarAplicacao(*app);
    // Without a display name of its own Qt takes the application name, whatever it is.
    QCoreApplication::setApplicationName(u"Outro"_s);
    // Qt falls back to the application name only while no display name is set. Seeing "Outro" here
    // therefore proves that ConfigurarAplicacao set none.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Outro"_s);
    QCoreApplication::setApplicationName(NomeDaAplicacao());

    // A real message box and a dialog, each as the user sees it.
    TDialogo::DefinirRespondedor({});
    QStringList titulos;
    // Notes the widget's title and, if a native window exists, the title handed to the platform,
    // where a suffix would appear. One dialog thus gives two entries. Closing it ends the modal
    // call that the test is waiting in.
    const auto anotar = [&titulos](QWidget* modal) {
        titulos << modal->windowTitle();
        if (modal->windowHandle())
            titulos << modal->windowHandle()->title();
        modal->close();
    };
    AoAbrirModal(anotar);
    TDialogo::Mensagem(u"Senha alterada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao);
    EXPECT_EQ(titulos, (QStringList{u"Sucesso"_s, u"Sucesso"_s}));
    titulos.clear();
    TfrmSobre sobre;
    // Registered anew for the second dialog, and again before the blocking exec().
    AoAbrirModal(anotar);
    sobre.exec();
    EXPECT_EQ(titulos, (QStringList{u"Sobre"_s, u"Sobre"_s}));
}

TEST_F(JanelaPadrao, PrintingWithoutTheReportProjectRaisesAClearError)
{
    auto* janela = FTela.Abrir(new TfrmRegistroTeste({aImprimir}));
    // Only a non-empty message is required, so the test does not depend on the wording of the
    // error.
    try {
        janela->ImprimirRelatorio(u"Carga"_s, true, false, QString());
        ADD_FAILURE() << "there is no report project in the program folder";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

} // namespace

#include "janela_padrao_test.moc"
