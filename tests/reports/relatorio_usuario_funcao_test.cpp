// The user-function report window: its filters, the names beside them, the toolbar it
// offers, the export and the print container.
#include "frame/data/uQuery.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uFuncoesGrid.h"
#include "reports/uFrmRelatorioUsuarioFuncao.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Profile 20 holds modules 1, 2 and 4 (4 is left out of the report) and functions 3 and 9;
// users 12, 120 and 121 bear it. Seed users 1 (profile 1: every module and function) and
// 2 (profile 2: modules 1 and 4, six functions) and 0 (profile 0: no module) are there too.
class RelatorioUsuarioFuncao : public BancoTeste
{
protected:
    // The order matters: the base fixture comes first, then the data modules, then the rows, and
    // the test window last. TearDown undoes this in reverse.
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDmHistorico = std::make_unique<TdmHistorico>();
        FDmStatus = std::make_unique<TdmUsuarioStatus>();
        FDmPerfil = std::make_unique<TdmUsuarioPerfil>();
        FDmUsuario = std::make_unique<TdmUsuario>();
        Executar(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (20, 'Conferente')"_s);
        // The report pairs each module of a profile with each of its functions. Profile 20
        // therefore gives 2 modules (1 and 2) times 2 functions, 4 rows per user, and module 4
        // adds none.
        for (int m : {1, 2, 4})
            Executar(u"INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (20, :m)"_s, {m});
        for (int f : {3, 9})
            Executar(u"INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (20, :f)"_s, {f});
        // The three codes all begin with 12, so a filter that matched by prefix or substring would
        // bring back 120 and 121 for user 12 and fail the table test.
        for (int u : {12, 120, 121})
            Executar(u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                     u"VALUES (:c, 20, :n, '', 1)"_s,
                     {u, QString(u"Conferente "_s + QString::number(u))});
        // An extra function of a user is not part of the report.
        Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (12, 44)"_s);
        FTela = std::make_unique<JanelaTeste>();
    }
    void TearDown() override
    {
        // The window goes while the data modules still exist; they are released only after it.
        FTela.reset();
        // Empty values replace the callbacks the export test installs. Those lambdas capture
        // locals by reference and would dangle if they stayed in place for the next test.
        DefinirEscolhaArquivoExportacao({});
        TDialogosRelatorio::DefinirExibicao({});
        FDmUsuario.reset();
        FDmPerfil.reset();
        FDmStatus.reset();
        FDmHistorico.reset();
        BancoTeste::TearDown();
    }

    // Values are given in the order of the placeholders in the statement; with an empty list
    // SetParams is not called at all.
    void Executar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.ExecSQL();
    }
    // Counting the functions in the table keeps the expected row totals right when the seed gains
    // or loses a function.
    int Funcoes()
    {
        TQuery q(Conexao(), u"SELECT COUNT(*) FROM tbFuncao"_s);
        q.Open();
        return q.Field(0).toInt();
    }
    TFrmRelatorioUsuarioFuncao* Abrir() { return FTela->Abrir(new TFrmRelatorioUsuarioFuncao()); }
    // Returns the texts recorded so far, in order. Tests clear the recorder with Limpar() first
    // when they need only the messages of the next action.
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TMensagem& m : FTela->Respostas().Mensagens())
            textos << m.Texto;
        return textos;
    }
    // A set drops repeats and order: user 12 with 4 rows appears once. Duplicate or missing rows
    // show only in the row count, which callers check separately.
    static std::set<int> Valores(const TClientDataSet& cds, const QString& campo)
    {
        std::set<int> r;
        const TDataPacket p = cds.Data();
        for (int i = 0; i < p.RecordCount(); ++i)
            r.insert(p.AsInteger(i, campo));
        return r;
    }
    static std::set<QString> Textos(const TClientDataSet& cds, const QString& campo)
    {
        std::set<QString> r;
        const TDataPacket p = cds.Data();
        for (int i = 0; i < p.RecordCount(); ++i)
            r.insert(p.AsString(i, campo));
        return r;
    }

    // Members are destroyed in reverse order of declaration, so keeping FTela last makes the
    // window go before the modules even without TearDown.
    std::unique_ptr<TdmHistorico> FDmHistorico;
    std::unique_ptr<TdmUsuarioStatus> FDmStatus;
    std::unique_ptr<TdmUsuarioPerfil> FDmPerfil;
    std::unique_ptr<TdmUsuario> FDmUsuario;
    std::unique_ptr<JanelaTeste> FTela;
};

} // namespace

// Each filter blank matches every code; a code matches only itself (user 12 is not 1,
// 120 or 121). Modules 4, 9, 10 and 11 never appear; extras never appear.
TEST_F(RelatorioUsuarioFuncao, FiltersSelectTheRowsAsATable)
{
    const int funcoes = Funcoes();
    // An empty text leaves that filter blank, and user 0 is expected to act as blank too. Totals
    // add up per user: for module 2, user 1 gives one row per function, users 12, 120 and 121 give
    // 2 each, and user 2 gives none because profile 2 lacks that module.
    const struct
    {
        const char* caso;
        QString usuario, perfil, modulo, funcao;
        std::set<int> usuarios;
        int linhas;
    } casos[] = {
        // user 1: modules 1, 2, 3 by every function; user 2: module 1 by six functions;
        // 12, 120, 121: modules 1 and 2 by two functions.
        {"all blank", {}, {}, {}, {}, {1, 2, 12, 120, 121}, 3 * funcoes + 6 + 3 * 4},
        {"user 12", u"12"_s, {}, {}, {}, {12}, 4},
        {"user 0", u"0"_s, {}, {}, {}, {1, 2, 12, 120, 121}, 3 * funcoes + 6 + 3 * 4},
        {"profile 20, function 3", {}, u"20"_s, {}, u"3"_s, {12, 120, 121}, 6},
        {"module 2", {}, {}, u"2"_s, {}, {1, 12, 120, 121}, funcoes + 3 * 2},
        {"module 4 left out", {}, {}, u"4"_s, {}, {}, 0},
        {"extra function 44 of user 12", u"12"_s, {}, {}, u"44"_s, {}, 0},
    };
    // One window serves all the cases, so each case writes all four fields, blank ones included,
    // to leave nothing of the previous filter behind.
    auto* janela = Abrir();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Digitar(janela, u"edtUsuario"_s, caso.usuario);
        Digitar(janela, u"edtPerfil"_s, caso.perfil);
        Digitar(janela, u"edtModulo"_s, caso.modulo);
        Digitar(janela, u"edtFuncao"_s, caso.funcao);
        FTela->Respostas().Limpar();
        FTela->Pressionar(aPesquisar);
        const TClientDataSet& r = janela->Relatorio();
        EXPECT_EQ(r.RecordCount(), caso.linhas);
        EXPECT_EQ(Valores(r, u"CdUsuario"_s), caso.usuarios);
        // The result has no module code column, so the excluded modules are looked for by name.
        for (const QString& fora :
             {u"Coletor - Separação"_s, u"Conferência de Saída"_s, u"Expedição"_s, u"Integração ERP"_s})
            EXPECT_FALSE(Textos(r, u"nmModulo"_s).contains(fora)) << fora.toStdString();
        // Print and export depend on the search having found rows. The module 4 case follows a
        // search with rows, so it also checks that both are switched off again.
        EXPECT_EQ(FTela->Habilitados(), caso.linhas > 0 ? (TListaAtalhos{aPesquisar, aImprimir, aExportar})
                                                        : TListaAtalhos{aPesquisar});
    }
}

TEST_F(RelatorioUsuarioFuncao, RowsComeOrderedWithEveryColumn)
{
    auto* janela = Abrir();
    EXPECT_EQ(janela->windowTitle(), u"Relatório - Usuários / Funções"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroPerfisUsuario));
    EXPECT_EQ(FTela->Habilitados(), TListaAtalhos{aPesquisar});
    Digitar(janela, u"edtPerfil"_s, u"20"_s);
    FTela->Pressionar(aPesquisar);
    const TClientDataSet& r = janela->Relatorio();
    QStringList campos;
    // The names are compared as a list, so the order of the columns counts as well.
    for (int c = 0; c < r.FieldCount(); ++c)
        campos << r.FieldDef(c).Name;
    EXPECT_EQ(campos,
              (QStringList{u"CdUsuario"_s, u"NmUsuario"_s, u"nmPerfil"_s, u"nmModulo"_s, u"nmFuncao"_s}));
    const TDataPacket p = r.Data();
    // 3 users times 2 modules times 2 functions. The assertion stops the test here because rows 0
    // and 11 are read next.
    ASSERT_EQ(p.RecordCount(), 12);
    EXPECT_EQ(p.AsString(0, u"NmUsuario"_s), u"Conferente 12"_s);
    EXPECT_EQ(p.AsString(11, u"NmUsuario"_s), u"Conferente 121"_s);
    EXPECT_EQ(p.AsString(0, u"nmModulo"_s), u"Coletor - Recebimento"_s) << "module names in order";
    // Function 3 is "Parâmetros do Sistema", so this first row belongs to function 9: the order
    // follows the name, not the code.
    EXPECT_EQ(p.AsString(0, u"nmFuncao"_s), u"Cadastro de Produtos"_s) << "function names in order";
}

// Leaving a field shows the name of its code; unknown users and profiles are refused with
// their messages, unknown modules and functions leave the label empty.
TEST_F(RelatorioUsuarioFuncao, LeavingAFieldShowsTheNameOfTheCode)
{
    // An empty nome expects a blank label and an empty mensagem expects no message. Each refused
    // or unknown code follows a valid one in the same field, so the earlier name must be cleared.
    // Module 4 still shows its name here although the report leaves it out.
    const struct
    {
        QString campo, codigo, rotulo, nome, mensagem;
    } casos[] = {
        {u"edtUsuario"_s, u"12"_s, u"lblNomeUsuario"_s, u"Conferente 12"_s, {}},
        {u"edtUsuario"_s, u"999"_s, u"lblNomeUsuario"_s, {}, u"Usuário não encontrado!"_s},
        {u"edtPerfil"_s, u"20"_s, u"lblNomePerfil"_s, u"Conferente"_s, {}},
        {u"edtPerfil"_s, u"0"_s, u"lblNomePerfil"_s, {}, u"Código do Perfil inválido!"_s},
        {u"edtModulo"_s, u"4"_s, u"lblNomeModulo"_s, u"Coletor - Separação"_s, {}},
        {u"edtModulo"_s, u"77"_s, u"lblNomeModulo"_s, {}, {}},
        {u"edtFuncao"_s, u"3"_s, u"lblNomeFuncao"_s, u"Parâmetros do Sistema"_s, {}},
        {u"edtFuncao"_s, u"5"_s, u"lblNomeFuncao"_s, {}, {}},
    };
    auto* janela = Abrir();
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString(caso.campo + u' ' + caso.codigo).toStdString());
        FTela->Respostas().Limpar();
        Digitar(janela, caso.campo, caso.codigo);
        // Moving the focus to the grid makes the edit field lose it, which is what triggers the
        // lookup.
        Focar(janela, u"dbgRelatorio"_s);
        EXPECT_EQ(Texto(janela, caso.rotulo), caso.nome);
        // The whole list is compared, so a stray or repeated message fails the case too.
        EXPECT_EQ(Mensagens(), caso.mensagem.isEmpty()
                                   ? QStringList()
                                   : QStringList{u"[TFrmRelatorioUsuarioFuncao] "_s + caso.mensagem});
    }
    // Only digits get into the fields.
    Digitar(janela, u"edtUsuario"_s, u"1a2"_s);
    EXPECT_EQ(Texto(janela, u"edtUsuario"_s), u"12"_s);
}

TEST_F(RelatorioUsuarioFuncao, ExportWritesTheRowsAndPrintShowsTheContainer)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"usuarios.xls"_s);
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    auto* janela = Abrir();
    // Only search is enabled at this point, so pressing export must write no file.
    FTela->Pressionar(aExportar);
    EXPECT_FALSE(QFile::exists(arquivo)) << "nothing to export before a search";

    Digitar(janela, u"edtUsuario"_s, u"120"_s);
    FTela->Pressionar(aPesquisar);
    FTela->Pressionar(aExportar);
    QFile planilha(arquivo);
    ASSERT_TRUE(planilha.open(QIODevice::ReadOnly));
    // The spreadsheet is UTF-16 with a byte-order mark.
    EXPECT_TRUE(
        QString(QStringDecoder(QStringConverter::Utf16LE)(planilha.readAll())).contains(u"Conferente 120"_s));
    // The recorder was not cleared since the window opened, so this also proves that the early
    // export press gave no message.
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    FTela->Respostas().Limpar();

    QString titulo;
    QStringList textos;
    // The callback receives the preview dialog and copies what the checks need into locals, as
    // they run after the print action returns. If it were never called, titulo would stay empty
    // and the test would fail.
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        // A cast to a reference throws std::bad_cast if another kind of dialog arrives.
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        // The model is completed before the title and pages are read, so the texts of all pages
        // are collected.
        v.Modelo().ConcluirTudo();
        titulo = v.Modelo().Documento().Titulo();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    FTela->Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(titulo, u"Relatório de Usuários e Funções"_s);
    for (const QString& t : {u"Relatório de Usuários e Funções"_s, u"Código"_s, u"Nome"_s, u"Perfil"_s,
                             u"Módulo"_s, u"Função"_s, u"Conferente 120"_s, u"Parâmetros do Sistema"_s})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    // User 120 has 2 modules times 2 functions, and the name is printed again on each of the 4
    // lines.
    EXPECT_EQ(textos.count(u"Conferente 120"_s), 4) << "one line per module and function";
}
