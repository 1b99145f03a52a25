// The parameters window and the workstation settings window, driven through their
// controls and the toolbar as a user would.
#include "apoio_parametro.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "frame/uFrmConfigurarEstacao.h"
#include "frame/uFrmPadraoPesquisar.h"
#include "frame/uFrmParametrosCadastrar.h"
#include "frame/uProtocoloBarra.h"
#include "frame/uTEtiqueta.h"
#include "frame/uTImpressora.h"
#include "frame/uTParametro.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The settings file lies in the program folder and is shared by all tests here, which is why both
// fixtures delete it before and after each test.
QString ArquivoEstacao()
{
    return PastaDoPrograma() + u"RuvoWMS.ini"_s;
}

// Opens the file anew on each call, so it answers what is on disk and not what a window still
// holds.
QString NivelNoArquivo()
{
    return TIniFile(ArquivoEstacao()).ReadString(u"LOG"_s, u"Level"_s);
}

class JanelaParametro : public BancoTeste
{
protected:
    // The database comes first, because the data modules are created on top of it. Removing the
    // settings file makes each test start without a stored log level.
    void SetUp() override
    {
        BancoTeste::SetUp();
        QFile::remove(ArquivoEstacao());
        FDmParametro = std::make_unique<TdmParametro>();
        FDmHistorico = std::make_unique<TdmHistorico>();
    }
    // Takes things down in the reverse order: the window, then the data modules it works with,
    // then the file, and the database last.
    void TearDown() override
    {
        FJanela.reset();
        FDmHistorico.reset();
        FDmParametro.reset();
        QFile::remove(ArquivoEstacao());
        BancoTeste::TearDown();
    }

    // Opens the parameters window in a fresh main window. The pointer returned is valid until the
    // window closes itself or Abrir is called again; tests that close it watch it through a
    // QPointer.
    TfrmParametrosCadastrar* Abrir()
    {
        // The previous test window goes first: freeing it unhooks the message-box answers.
        FJanela.reset();
        FJanela = std::make_unique<JanelaTeste>();
        return FJanela->Abrir(new TfrmParametrosCadastrar());
    }
    // Janela() and Respostas() dereference FJanela, so they may be used only after Abrir.
    JanelaTeste& Janela() { return *FJanela; }
    TRespostas& Respostas() { return FJanela->Respostas(); }

    // Reads the stored value from the database, past the window's packet, so a test can tell a
    // pending edit from a saved one.
    QString ValorNoBanco(const QString& nome) { return ValorDoParametroNoBanco(Conexao(), nome); }
    QStringList NotasDoHistorico() { return NotasDoHistoricoDosParametros(Conexao()); }
    // The texts of the message boxes since the last Respostas().Limpar(), oldest first. Tests
    // clear the list before an action when earlier messages would disturb the comparison.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        return textos;
    }
    // Protected rather than private because one test destroys this module to make a save fail and
    // then creates it again.
    std::unique_ptr<TdmHistorico> FDmHistorico;

private:
    std::unique_ptr<TdmParametro> FDmParametro;
    std::unique_ptr<JanelaTeste> FJanela;
};

// Short form of Controle<T> that takes a u"..." literal, for finding a control of the window by
// its object name.
template <class T> T* C(QWidget* janela, const char16_t* nome)
{
    return Controle<T>(janela, QString::fromUtf16(nome));
}
} // namespace

TEST_F(JanelaParametro, OpensOnTheFirstPageInEditModeWithTheStoredValues)
{
    // Section and level are written in a different case from the one the window uses; "warn" must
    // still select "WARN" in the list.
    ASSERT_TRUE(
        TIniFile::Gravar(ArquivoEstacao(), u"[Log]\r\nLevel=warn\r\n"_s, TIniFile::TCodificacao::Utf8));
    auto* janela = Abrir();
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::ParametrosSistema));
    EXPECT_EQ(C<QListWidget>(janela, u"lstPaginas")->currentItem()->text(), u"Cross Docking"_s);
    EXPECT_EQ(C<QStackedWidget>(janela, u"pgcParametros")->currentWidget()->objectName(),
              u"tabCrossDocking"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_TRUE(C<QCheckBox>(janela, u"chkExibirDadosCliente")->isChecked());
    EXPECT_FALSE(C<QCheckBox>(janela, u"chkConferenciaAutomatica")->isChecked());
    EXPECT_EQ(Texto(janela, u"edtProdutividadeMeta"_s), u"600"_s);
    EXPECT_EQ(Texto(janela, u"cbxTipoSeparacao"_s), u"Picking"_s);
    EXPECT_EQ(C<QComboBox>(janela, u"cbxTipoConferencia")->currentIndex(), 0);
    EXPECT_EQ(Texto(janela, u"cbxNivelLog"_s), u"WARN"_s);
    // The list chooses the page.
    C<QListWidget>(janela, u"lstPaginas")->setCurrentRow(3);
    EXPECT_EQ(C<QStackedWidget>(janela, u"pgcParametros")->currentWidget()->objectName(), u"tabSaida"_s);
    // Every control of the window is bound to a parameter that exists.
    EXPECT_EQ(janela->Parametros().RecordCount(), 42);
}

TEST_F(JanelaParametro, UnknownLogLevelSelectsNothingAndIsKeptOnSave)
{
    ASSERT_TRUE(
        TIniFile::Gravar(ArquivoEstacao(), u"[LOG]\r\nLevel=TRACE\r\n"_s, TIniFile::TCodificacao::Utf8));
    auto* janela = Abrir();
    // Index -1 means that no entry is selected. Saving in that state must leave the file's level
    // alone, so TRACE survives instead of being replaced by a level from the list.
    EXPECT_EQ(C<QComboBox>(janela, u"cbxNivelLog")->currentIndex(), -1);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(NivelNoArquivo(), u"TRACE"_s);
}

// Two changes: two audit rows under function 3 and record 0; the log level goes to the
// workstation file; Salvar stays offered for further changes.
TEST_F(JanelaParametro, SaveStoresChangesAuditRowsAndLogLevel)
{
    auto* janela = Abrir();
    Clicar(janela, u"chkConferenciaAutomatica"_s);
    auto* tipo = C<QComboBox>(janela, u"cbxTipoSeparacao");
    tipo->setCurrentIndex(1);
    // Setting the index from code does not make Qt emit activated, which reports a choice by the
    // user. The test emits it by hand so that the window takes the new value into its packet.
    emit tipo->activated(1);
    // No activated signal is needed for the log level: setting the index is enough for the save to
    // write DEBUG.
    C<QComboBox>(janela, u"cbxNivelLog")->setCurrentIndex(0);
    Janela().Pressionar(aSalvar);

    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(ValorNoBanco(u"Ativar Conferência Automática"_s), u"1"_s);
    EXPECT_EQ(ValorNoBanco(u"saiTipoSeparacao"_s), u"Pallet"_s);
    EXPECT_EQ(NotasDoHistorico(),
              (QStringList{u"Alterado o valor do parâmetro \"saiTipoSeparacao\""_s,
                           u"Alterado o valor do parâmetro \"Ativar Conferência Automática\""_s}));
    EXPECT_EQ(NivelNoArquivo(), u"DEBUG"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_TRUE(C<QCheckBox>(janela, u"chkConferenciaAutomatica")->isEnabled());

    // The saved values are the new old values: saving again writes nothing more.
    Respostas().Limpar();
    // A second save without a new edit. The count of audit rows stays at 2, which shows that the
    // first save turned the new values into the old ones.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(NotasDoHistorico().size(), 2);
    // Out of edit mode after the save, Cancelar closes without asking.
    QPointer<TfrmParametrosCadastrar> aberta(janela);
    Respostas().Limpar();
    Janela().Pressionar(aCancelar);
    Processar();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(aberta.isNull());
}

// With no settings file the save still writes a level, INFO, while the unchanged parameters
// produce no audit row.
TEST_F(JanelaParametro, SaveWithoutChangesWritesOnlyTheLogLevel)
{
    Abrir();
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(NotasDoHistorico().isEmpty());
    EXPECT_EQ(NivelNoArquivo(), u"INFO"_s);
}

TEST_F(JanelaParametro, NumberFieldsFollowTheirRules)
{
    auto* janela = Abrir();
    // The percentage is capped: 150 becomes 100, both on screen and in the packet.
    Digitar(janela, u"edtEficienciaMeta"_s, u"150"_s);
    EXPECT_EQ(Texto(janela, u"edtEficienciaMeta"_s), u"100"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"entIndicadoresEficienciaMeta"_s),
              u"100"_s);

    // Types one digit and deletes it again. The emptied field falls back to 0 instead of staying
    // blank, and the packet receives "0" as well.
    Digitar(janela, u"edtProdutividadeAceitavel"_s, u"7"_s);
    Tecla(janela, u"edtProdutividadeAceitavel"_s, Qt::Key_Backspace);
    EXPECT_EQ(Texto(janela, u"edtProdutividadeAceitavel"_s), u"0"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"saiIndicadoresProdutividadeAceitavel"_s),
              u"0"_s);

    // Letters never reach a number field.
    Digitar(janela, u"edtValidadeMinimaEntrada"_s, u"1a2"_s);
    EXPECT_EQ(Texto(janela, u"edtValidadeMinimaEntrada"_s), u"12"_s);

    Respostas().Limpar();
    // A value that is not accepted: the help text is shown as an error under the window's class
    // name, and the packet keeps "0".
    Digitar(janela, u"edtSngpc"_s, u"3"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"[TfrmParametrosCadastrar] "_s + TParametro::AjudaSngpc()});
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"SNGPC_Confronta_Quantidade_Lote_Venda"_s),
              u"0"_s);

    // Nothing reaches the database before Salvar.
    EXPECT_EQ(ValorNoBanco(u"entIndicadoresEficienciaMeta"_s), u"95"_s);
}

// Covers three dependent controls: a check box, a number field and a combo box, each usable only
// while its governing check box is ticked.
TEST_F(JanelaParametro, DependentControlsFollowTheirCheckBoxes)
{
    auto* janela = Abrir();
    auto* forcar = C<QCheckBox>(janela, u"chkForcarRegChegadaCarga");
    auto* gerar = C<QCheckBox>(janela, u"chkGerarRegCargaAutomatico");
    EXPECT_FALSE(gerar->isEnabled());
    Clicar(janela, u"chkForcarRegChegadaCarga"_s);
    EXPECT_TRUE(gerar->isEnabled());
    Clicar(janela, u"chkGerarRegCargaAutomatico"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"EntGerarRegCargaAutomatico"_s), u"1"_s);
    // Unticking the governing box must also untick the dependent one and store "0" for it;
    // otherwise the packet would keep a "1" that the user can no longer change.
    Clicar(janela, u"chkForcarRegChegadaCarga"_s);
    EXPECT_FALSE(forcar->isChecked());
    EXPECT_FALSE(gerar->isChecked());
    EXPECT_FALSE(gerar->isEnabled());
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"EntGerarRegCargaAutomatico"_s), u"0"_s);

    C<QListWidget>(janela, u"lstPaginas")->setCurrentRow(3);
    EXPECT_FALSE(C<QLineEdit>(janela, u"edtSkuBeep")->isEnabled());
    Clicar(janela, u"chkForcarBeep"_s);
    // Typed with a leading zero to show that the packet receives the number, "5", and not the text
    // as typed.
    Digitar(janela, u"edtSkuBeep"_s, u"05"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"SKU mínimo para Beep Individual"_s),
              u"5"_s);
    // Unticking resets the field to 0 on screen and in the packet, so the minimum of 5 does not
    // linger behind a disabled field.
    Clicar(janela, u"chkForcarBeep"_s);
    EXPECT_EQ(Texto(janela, u"edtSkuBeep"_s), u"0"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"SKU mínimo para Beep Individual"_s),
              u"0"_s);

    C<QListWidget>(janela, u"lstPaginas")->setCurrentRow(2);
    auto* tipo = C<QComboBox>(janela, u"cbxTipoConferencia");
    EXPECT_FALSE(tipo->isEnabled());
    EXPECT_FALSE(C<QWidget>(janela, u"lblTipoConferencia")->isEnabled());
    Clicar(janela, u"chkConferenciaManual"_s);
    EXPECT_TRUE(tipo->isEnabled());
    tipo->setCurrentIndex(1);
    // Unlike cbxTipoSeparacao, which stores the chosen text, this combo box stores its index: the
    // second entry gives "1".
    emit tipo->activated(1);
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"expTipoConferencia"_s), u"1"_s);
}

TEST_F(JanelaParametro, IdentificationIsUpperCaseAndStoredWhenLeft)
{
    auto* janela = Abrir();
    C<QListWidget>(janela, u"lstPaginas")->setCurrentRow(4);
    // Fifteen characters are typed, but twelve remain: "cd sul 01 extra" becomes "CD SUL 01 EX".
    // The save that follows must store exactly what the field shows.
    Digitar(janela, u"edtIdentCD"_s, u"cd sul 01 extra"_s);
    EXPECT_EQ(Texto(janela, u"edtIdentCD"_s), u"CD SUL 01 EX"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(ValorNoBanco(u"IdentCD"_s), u"CD SUL 01 EX"_s);
}

TEST_F(JanelaParametro, CheckBoxValueThatIsNoIntegerKeepsTheWindowClosed)
{
    {
        // The block ends the query before the window is built, so the window reads the changed row
        // with no other statement of the test still around.
        TQuery q(Conexao(),
                 u"UPDATE tbParametro SET vlParametro = 'sim' WHERE nmParametro = 'crsConferirSeparacao'"_s);
        q.ExecSQL();
    }
    try {
        // Built directly instead of through Abrir, because the exception comes out of the
        // constructor and has to be caught here.
        TfrmParametrosCadastrar janela;
        FAIL() << "the window opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TfrmParametrosCadastrar] \"sim\" não é um valor inteiro válido!"_s);
    }
}

TEST_F(JanelaParametro, CancelAsksAndNoKeepsTheEdits)
{
    auto* janela = Abrir();
    QPointer<TfrmParametrosCadastrar> aberta(janela);
    Clicar(janela, u"chkReposicaoColetor"_s);
    Respostas().Responder({mbNo});
    Janela().Pressionar(aCancelar);
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja CANCELAR a digitação?"_s});
    // Fatal, since the next line uses janela, which would be dangling if No had closed the window.
    ASSERT_FALSE(aberta.isNull());
    EXPECT_EQ(TParametro::ValorDoParametro(janela->Parametros(), u"ReposicaoColetor"_s), u"1"_s);

    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    Processar();
    EXPECT_TRUE(aberta.isNull());
    // Yes discards the edit: the packet held "1", but the database still has the old "0".
    EXPECT_EQ(ValorNoBanco(u"ReposicaoColetor"_s), u"0"_s);
}

// A failed save shows the message, writes nothing, and keeps the edits for another try.
TEST_F(JanelaParametro, FailedSaveKeepsTheEditsForAnotherTry)
{
    auto* janela = Abrir();
    Clicar(janela, u"chkReposicaoColetor"_s);
    FDmHistorico.reset(); // the audit row cannot be written
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).startsWith(u"[TfrmParametrosCadastrar] "_s));
    // The parameter must not be stored when its audit row fails, so the database still shows the
    // old value.
    EXPECT_EQ(ValorNoBanco(u"ReposicaoColetor"_s), u"0"_s);

    FDmHistorico = std::make_unique<TdmHistorico>();
    // The offscreen platform does not hand the activation back after the wait window.
    Janela().Barra().HabilitarAtalhos();
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    Respostas().Limpar();
    // Succeeds without the check box being clicked again: the edit survived the failed attempt.
    // The single audit row expected below shows that the first attempt left none behind.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(ValorNoBanco(u"ReposicaoColetor"_s), u"1"_s);
    EXPECT_EQ(NotasDoHistorico(), QStringList{u"Alterado o valor do parâmetro \"ReposicaoColetor\""_s});
}

// The parameters are committed before the log level is written: when the workstation file
// cannot be written the error is shown, but the packet must take the saved values as its
// old values, or the next Salvar would store them again with a second audit row.
TEST_F(JanelaParametro, LogLevelWriteFailureStillReloadsTheCommittedPacket)
{
    ASSERT_TRUE(QDir().mkdir(ArquivoEstacao())); // a folder where the file should be
    auto* janela = Abrir();
    Clicar(janela, u"chkReposicaoColetor"_s);
    Janela().Pressionar(aSalvar);

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).startsWith(u"[TfrmParametrosCadastrar] "_s))
        << Mensagens().at(0).toStdString();
    EXPECT_TRUE(Mensagens().at(0).contains(u"Falha ao gravar as configurações da estação!"_s));
    EXPECT_EQ(ValorNoBanco(u"ReposicaoColetor"_s), u"1"_s);
    const TDataPacket& p = janela->Parametros();
    // Reads vlAntigo, the value the next save compares with. It must already be "1", equal to what
    // was committed, although the save as a whole ended in an error.
    EXPECT_EQ(p.Value(TParametro::LinhaDoParametro(p, u"ReposicaoColetor"_s), p.IndiceDoCampo(u"vlAntigo"_s))
                  .toString(),
              u"1"_s);
    EXPECT_TRUE(janela->Habilitado()) << "the log level is still unsaved";

    // Clears the way for the file. The folder has to be removed here because QFile::remove in the
    // tear-down deletes files, not folders.
    ASSERT_TRUE(QDir().rmdir(ArquivoEstacao()));
    Janela().Barra().HabilitarAtalhos();
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // One row after two saves: the second save wrote just the log level and did not store the
    // parameter again.
    EXPECT_EQ(NotasDoHistorico(), QStringList{u"Alterado o valor do parâmetro \"ReposicaoColetor\""_s});
    EXPECT_EQ(NivelNoArquivo(), u"INFO"_s);
}

// After a save the window leaves edit mode; a change made through any kind of control must
// bring it back, or Cancelar would close the window and drop the change without asking.
TEST_F(JanelaParametro, ChangeAfterSaveIsAnEditThatCancelAsksAbout)
{
    // One row per kind of control: its name for the failure trace, the page it lies on, and the
    // action that changes it as a user would.
    struct TCaso
    {
        const char* Controle;
        int Pagina;
        std::function<void(QWidget*)> Alterar;
    };
    const TCaso casos[] = {
        {"chkReposicaoColetor", 4, [](QWidget* j) { Clicar(j, u"chkReposicaoColetor"_s); }},
        {"cbxTipoSeparacao", 3,
         [](QWidget* j) {
             auto* tipo = C<QComboBox>(j, u"cbxTipoSeparacao");
             tipo->setCurrentIndex(1);
             emit tipo->activated(1);
         }},
        {"edtProdutividadeMeta", 3, [](QWidget* j) { Digitar(j, u"edtProdutividadeMeta"_s, u"700"_s); }},
        {"edtIdentCD", 4, [](QWidget* j) { Digitar(j, u"edtIdentCD"_s, u"cd2"_s); }},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Controle);
        auto* janela = Abrir();
        QPointer<TfrmParametrosCadastrar> aberta(janela);
        C<QListWidget>(janela, u"lstPaginas")->setCurrentRow(caso.Pagina);
        // A save without changes is enough to leave edit mode, which is the starting point the
        // case needs.
        Janela().Pressionar(aSalvar);
        ASSERT_FALSE(janela->Habilitado());

        caso.Alterar(janela);
        EXPECT_TRUE(janela->Habilitado());
        // Refreshes the toolbar by hand, as the earlier tests do after a save, so that Cancelar
        // can be pressed.
        Janela().Barra().HabilitarAtalhos();
        Respostas().Limpar();
        Respostas().Responder({mbNo});
        Janela().Pressionar(aCancelar);
        Processar();
        EXPECT_EQ(Mensagens(), QStringList{u"Deseja CANCELAR a digitação?"_s});
        EXPECT_FALSE(aberta.isNull()) << "No keeps the window open";
    }
}

// Both base windows read a parameter through the business class: the stored value, or the
// error for an unknown name.
TEST_F(JanelaParametro, BaseWindowsReadParametersByName)
{
    // A local class that makes the inherited PegarParametro callable from the test;
    // TfrmPadraoPesquisar needs no such helper.
    class TfrmComParametro : public TfrmPadrao
    {
    public:
        using TfrmPadrao::PegarParametro;
    };
    {
        TQuery q(Conexao(),
                 u"UPDATE tbParametro SET vlParametro = 'CD-NORTE' WHERE nmParametro = 'IdentCD'"_s);
        q.ExecSQL();
    }
    TfrmComParametro janela;
    TfrmPadraoPesquisar pesquisa;
    // Wraps both calls in one function type so that the same checks run against each base window.
    const std::function<QString(const QString&)> leitores[] = {
        [&](const QString& nome) { return janela.PegarParametro(nome); },
        [&](const QString& nome) { return pesquisa.PegarParametro(nome); },
    };
    for (const auto& ler : leitores) {
        EXPECT_EQ(ler(u"IdentCD"_s), u"CD-NORTE"_s);
        EXPECT_EQ(ler(u"saiTipoSeparacao"_s), u"Picking"_s);
        try {
            ler(u"semParametro"_s);
            ADD_FAILURE() << "an unknown name must raise";
        } catch (const Exception& e) {
            // This text carries no "[class]" prefix, unlike the errors the windows raise
            // themselves, so both readers must let it through unchanged.
            EXPECT_EQ(e.Message(), u"Parâmetro \"semParametro\" não encontrado!"_s);
        }
    }
}

// ---------------------------------------------------------------- workstation settings

namespace {
// A label with fixed commands for two printer languages. The commands differ, so the printed
// output reveals which language the printer object was using.
class TEtiquetaZpl : public TEtiqueta
{
public:
    std::unique_ptr<QStringList> ComandosDataMax() const override
    {
        return std::make_unique<QStringList>(QStringList{u"\x02L\r"_s, u"E\r"_s});
    }
    std::unique_ptr<QStringList> ComandosZebraZPL2() const override
    {
        return std::make_unique<QStringList>(QStringList{u"^XA"_s, u"^XZ"_s});
    }
};

class JanelaEstacao : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(ArquivoEstacao()); }
    void TearDown() override
    {
        // The printer registered by a test is a local variable of that test and is already
        // destroyed at this point, so the static pointer must not be left for the next one.
        TfrmPadrao::DefinirImpressora(nullptr);
        QFile::remove(ArquivoEstacao());
    }
};
} // namespace

// With no settings file the window does not open empty: it offers Datamax on LPT1, and Salvar is
// available at once.
TEST_F(JanelaEstacao, MissingFileShowsDatamaxOnLpt1)
{
    JanelaTeste teste;
    auto* janela = teste.Abrir(new TfrmConfigurarEstacao());
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::ConfiguracaoEstacao));
    EXPECT_EQ(janela->windowTitle(), u"Configurar Estação"_s);
    EXPECT_TRUE(C<QRadioButton>(janela, u"rbDataMax")->isChecked());
    EXPECT_EQ(Texto(janela, u"edtPorta"_s), u"LPT1"_s);
    EXPECT_EQ(teste.Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
}

// The shared printer takes the new language and port at once: the next label goes out in ZPL II.
TEST_F(JanelaEstacao, SaveChangesTheSharedPrinterAndTheFile)
{
    QTemporaryDir pasta;
    // Declared before teste and therefore destroyed after it, so the printer outlives the windows
    // that may change it.
    TImpressora impressora;
    TfrmPadrao::DefinirImpressora(&impressora);
    JanelaTeste teste;
    auto* janela = teste.Abrir(new TfrmConfigurarEstacao());
    Clicar(janela, u"rbZebraZPL2"_s);
    Digitar(janela, u"edtPorta"_s, u"com3"_s);
    EXPECT_EQ(Texto(janela, u"edtPorta"_s), u"COM3"_s);
    teste.Pressionar(aSalvar);
    QStringList textos;
    for (const TMensagem& m : teste.Respostas().Mensagens())
        textos << m.Texto;
    EXPECT_EQ(textos, QStringList{u"Registro salvo com sucesso!"_s});
    const TIniFile ini(ArquivoEstacao());
    // The file stores the language as a number: 2 for ZPL II here, and 1 for EPL2 in the last
    // test.
    EXPECT_EQ(ini.ReadString(u"ESTACAO"_s, u"Impressora"_s), u"2"_s);
    EXPECT_EQ(ini.ReadString(u"ESTACAO"_s, u"Porta"_s), u"COM3"_s);
    EXPECT_EQ(impressora.Modelo(), imZebraZPL2);
    EXPECT_EQ(impressora.Porta(), u"COM3"_s);
    EXPECT_EQ(teste.Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));

    const QString arquivo = pasta.path() + u"/etiqueta.prn"_s;
    // A file path serves as a port and must keep its case, whereas "com3" above was turned into
    // "COM3". It also lets the test read back what was sent to the printer.
    Digitar(janela, u"edtPorta"_s, arquivo);
    EXPECT_EQ(Texto(janela, u"edtPorta"_s), arquivo);
    teste.Pressionar(aSalvar);
    // Uses the same printer object that was registered before the save, so the output proves that
    // it took over both language and port without being created again.
    impressora.Imprimir(TEtiquetaZpl());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each command ends in CR LF, and one more CR LF closes the label.
    EXPECT_EQ(f.readAll(), QByteArray("^XA\r\n^XZ\r\n\r\n"));

    // Reopened, the window shows what was saved.
    QPointer<TfrmConfigurarEstacao> aberta(janela);
    teste.Pressionar(aCancelar);
    Processar();
    EXPECT_TRUE(aberta.isNull());
    // A new window has nothing but the stored settings to go by, so the path must come back
    // exactly as it was typed.
    auto* outra = teste.Abrir(new TfrmConfigurarEstacao());
    EXPECT_TRUE(C<QRadioButton>(outra, u"rbZebraZPL2")->isChecked());
    EXPECT_EQ(Texto(outra, u"edtPorta"_s), arquivo);
}

// Without a printer object (the file could not be read at start-up) the window still
// writes the file, which is how the workstation gets repaired.
TEST_F(JanelaEstacao, SaveWithoutSharedPrinterStillWritesTheFile)
{
    // "x" is not a valid printer number. The window must open all the same, falling back to
    // Datamax, or the user could not correct the file from here.
    ASSERT_TRUE(
        TIniFile::Gravar(ArquivoEstacao(), u"[ESTACAO]\r\nImpressora=x\r\n"_s, TIniFile::TCodificacao::Utf8));
    JanelaTeste teste;
    auto* janela = teste.Abrir(new TfrmConfigurarEstacao());
    EXPECT_TRUE(C<QRadioButton>(janela, u"rbDataMax")->isChecked());
    Clicar(janela, u"rbZebraEPL2"_s);
    teste.Pressionar(aSalvar);
    // The invalid "x" has been replaced by a valid number, although no printer object was
    // registered to receive the change.
    EXPECT_EQ(TIniFile(ArquivoEstacao()).ReadString(u"ESTACAO"_s, u"Impressora"_s), u"1"_s);
}
