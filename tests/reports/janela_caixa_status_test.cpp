// The box status analysis and the box tracking print offscreen, on both backends: the menu
// items, the filters of the search (period, status, route and client with their names), the
// refused dates, the tracking previewed from the menu with its groups, and its empty box.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncoes.h"
#include "frame/uRegistro.h"
#include "outbound/apoio_caixa_status.h"
#include "reports/uFrmQrpCaixaStatus.h"
#include "reports/uFrmRelatorioCaixaStatus.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// The text of the pivot's cell of a data field (by caption) on the row and column of those
// labels; empty when there is no such cell.
QString Celula(const TCubo& c, const QString& linha, const QString& coluna, const QString& dado)
{
    // Each column's Dado is an index into this list, so the caption of a data field can only be
    // compared through it.
    const QList<const TCampoCubo*> dados = c.CamposDados();
    for (int l = 0; l < c.Linhas().size(); ++l) {
        // The label list has to be exactly this one label: lines of another type are skipped, and
        // a line labelled by two fields would never match.
        if (c.Linhas().at(l).Tipo != TTipoLinhaCubo::Item || c.Linhas().at(l).Rotulos != QStringList{linha})
            continue;
        for (int j = 0; j < c.Colunas().size(); ++j) {
            const TColunaCubo& x = c.Colunas().at(j);
            if (x.Tipo == TTipoLinhaCubo::Item && x.Rotulos == QStringList{coluna} &&
                dados.at(x.Dado)->Titulo == dado)
                return c.Texto(l, j);
        }
    }
    // An absent row, column or caption gives the same empty text, so an expected "2" then fails as
    // a plain mismatch.
    return {};
}

// The texts of the pages of the preview the menu's tracking opens (empty when none opened).
struct TPrevia
{
    // Stays false when the display hook never runs, which tells "no preview" apart from a preview
    // whose pages hold no text.
    bool Aberta = false;
    QString Titulo;
    QStringList Textos;
};

// Joins the test database with the window helpers. Pesquisar drives the pivot window through its
// own controls, while Rastreamento runs the registered menu action and captures the preview
// through a display hook. GoogleTest builds a new fixture for each test, so S and its boxes are
// not shared between them.
class JanelaCaixaStatus : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base goes first because Saidas is built on the connection it provides.
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: the windows close while the database and S still exist, and the
        // base, which owns the connection's setup, goes last.
        Fechar();
        // The hook is set through a static call and does not end with the fixture. Clearing it
        // here also covers a test left by an exception inside Rastreamento before its own reset.
        TDialogosRelatorio::DefinirExibicao({});
        S.reset();
        BancoComModulos::TearDown();
    }

    // Searches with the filters typed; the messages the search showed.
    QStringList Pesquisar(TfrmRelatorioCaixaStatus* janela, const QString& de, const QString& ate,
                          const QString& status, const QString& rota, const QString& cliente)
    {
        // The five filters are written on each call, empty ones too, so nothing typed for an
        // earlier search of the same window carries over.
        Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(de);
        Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(ate);
        // On a combo box that is not editable, setCurrentText selects the item with this text and
        // changes nothing when there is none, so callers have to pass an item's exact caption.
        Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentText(status);
        Controle<QLineEdit>(janela, u"edtCodigoRota"_s)->setText(rota);
        Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(cliente);
        // Cleared after the filters are filled and just before the search, so the returned list
        // holds the messages of this search alone.
        Respostas().Limpar();
        // The search is pressed on the main window and not on the report window itself, so the
        // report window has to be the active one first.
        Janela().Ativar(janela);
        Janela().Pressionar(aPesquisar);
        return Mensagens();
    }

    // Runs the menu's tracking action, reading the preview it opens.
    TPrevia Rastreamento()
    {
        TPrevia previa;
        // The hook receives the dialog in place of a user looking at it. It writes into previa by
        // reference, so it must not stay set once this method returns.
        TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
            // The cast to a reference throws std::bad_cast for a dialog of another class, so a
            // wrong dialog fails the test at once.
            auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
            // The pages are completed before they are counted, so that the loop below reads the
            // whole document.
            v.Modelo().ConcluirTudo();
            previa.Aberta = true;
            previa.Titulo = d.windowTitle();
            for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
                previa.Textos << v.Modelo().Documento().Textos(p);
        });
        // The action is looked up by the class name under which the report is registered, the same
        // route a menu item takes.
        const TRegistro::TAcaoMenu acao = TRegistro::AcaoDoMenu(u"TFrmQrpCaixaStatus"_s);
        // ASSERT_TRUE cannot be used in a method that returns a value, and EXPECT_TRUE lets it go
        // on, so the if below keeps an empty action from being called.
        EXPECT_TRUE(acao) << "the menu item is enabled";
        // A parent used for nothing else: a report container still among its children after the
        // call was left behind by the action.
        QWidget principal;
        if (acao)
            acao(&principal);
        // Has to come before the return, because the hook refers to the local previa.
        TDialogosRelatorio::DefinirExibicao({});
        EXPECT_TRUE(principal.findChildren<TFrmRelBase*>().isEmpty())
            << "the container goes after the preview";
        return previa;
    }

    // Released in TearDown ahead of the base, since it works on the base's connection.
    std::unique_ptr<Saidas> S;
};
} // namespace

// Opens the window through the main menu instead of Abrir, so it covers the path of captions and
// the registration as well as the initial state of the filters.
TEST_F(JanelaCaixaStatus, MenuItemsAreEnabledAndTheWindowStartsUnbounded)
{
    // Declared before frm and therefore destroyed after it, so it is in place for the whole life
    // of the main window.
    TRespostas respostas;
    TfrmPrincipal frm;
    const QStringList caixas{u"Relatórios"_s, u"Expedição"_s, u"Caixas"_s};
    QAction* rastreamento = frm.ItemDoMenu(caixas + QStringList{u"Rastreamento - Status"_s});
    // The fatal checks guard the pointers: going on with a null item or window would crash the run
    // instead of failing this test.
    ASSERT_NE(rastreamento, nullptr);
    EXPECT_TRUE(rastreamento->isEnabled());
    QAction* item = frm.ItemDoMenu(caixas + QStringList{u"Status"_s});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    TfrmPadrao* janela = frm.JanelaAberta(u"TfrmRelatorioCaixaStatus"_s);
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Status das Caixas de Separação"_s);
    // The filters beside the period fit a 1366-pixel screen.
    EXPECT_LE(janela->minimumSizeHint().width(), 1300);
    // A masked date field without a date still holds its blanks and slashes, so the check is for
    // the absence of digits and not for an empty text.
    for (const QString& campo : {u"edtDataInicial"_s, u"edtDataFinal"_s})
        EXPECT_FALSE(TemDigito(Texto(janela, campo))) << campo.toStdString();
    auto* status = Controle<QComboBox>(janela, u"cbbStatus"_s);
    QStringList itens;
    for (int i = 0; i < status->count(); ++i)
        itens << status->itemText(i);
    // Lists are compared in order, so a status moved, added or renamed fails here. The other tests
    // select by these same captions.
    EXPECT_EQ(itens, (QStringList{u"Todos"_s, u"Disponível"_s, u"Ocupada"_s, u"Em Loja"_s, u"Retirada"_s,
                                  u"Em Trânsito"_s}));
    EXPECT_EQ(status->currentText(), u"Todos"_s);
    // The static_cast checks nothing at run time; it relies on JanelaAberta having been asked for
    // this very class name.
    const TCubo& c = static_cast<TfrmRelatorioCaixaStatus*>(janela)->Cubo();
    QStringList filtros;
    for (const TCampoCubo& campo : c.Campos())
        if (campo.Area == TAreaCubo::Filtro)
            filtros << campo.Titulo;
    // These fields start outside the rows and columns. The comparison covers their order too.
    EXPECT_EQ(filtros, (QStringList{u"Cód. Caixa"_s, u"Mot. Retirada"_s, u"Cód. Saída"_s, u"Dt. Saída"_s,
                                    u"Nº Volume"_s, u"Cód. Rota"_s, u"Rota"_s, u"Cód. Cliente"_s,
                                    u"Cliente"_s, u"Sts. Volume"_s}));
}

// Runs the searches one after the other on one window, comparing both the row count of the dataset
// and the cells of the pivot built from it.
TEST_F(JanelaCaixaStatus, SearchCountsTheBoxesOfEachStatusUnderTheFilters)
{
    CaixasEmCadaStatus(*S);
    // The shared data has ten boxes, all AZUL in the cells below. One VERDE box makes eleven and
    // gives the pivot a second type column, so Disponível has to split into 2 and 1.
    S->CaixaTipo(2, u"VERDE"_s, 1000, 100);
    S->Caixa(1011, 2, 1);
    auto* janela = Abrir<TfrmRelatorioCaixaStatus>();
    struct Caso
    {
        const char* caso;
        QString de, ate, status, rota, cliente;
        // One row per box, so the listed cells add up to it: 2 + 1 + 3 + 2 + 2 + 1 = 11 in the
        // first case.
        int linhas;
        // Expected "Qtd." cells: status row, type column, text.
        QList<QStringList> celulas;
    };
    // What the date field holds when nothing is typed. As both ends of the period it sets no
    // bound, and the first case gets all eleven boxes.
    const QString vazia = u"  /  /    "_s;
    // The first case is the unfiltered base, and the next four add one kind of filter each. The
    // last one types "x" and "y" as codes and still expects 3 rows for Disponível, its 2 AZUL and
    // 1 VERDE, the same as with both codes empty.
    const QList<Caso> casos{
        {"every box",
         vazia,
         vazia,
         u"Todos"_s,
         {},
         {},
         11,
         {{u"Disponível"_s, u"AZUL"_s, u"2"_s},
          {u"Disponível"_s, u"VERDE"_s, u"1"_s},
          {u"Ocupada"_s, u"AZUL"_s, u"3"_s},
          {u"Em Loja"_s, u"AZUL"_s, u"2"_s},
          {u"Em Trânsito"_s, u"AZUL"_s, u"2"_s},
          {u"Retirada"_s, u"AZUL"_s, u"1"_s}}},
        {"the period keeps the boxes in use in it",
         u"05/03/2024"_s,
         u"09/03/2024"_s,
         u"Todos"_s,
         {},
         {},
         3,
         {{u"Ocupada"_s, u"AZUL"_s, u"2"_s}, {u"Em Trânsito"_s, u"AZUL"_s, u"1"_s}}},
        {"a status", vazia, vazia, u"Em Loja"_s, {}, {}, 2, {{u"Em Loja"_s, u"AZUL"_s, u"2"_s}}},
        {"a route",
         vazia,
         vazia,
         u"Todos"_s,
         u"5"_s,
         {},
         3,
         {{u"Em Loja"_s, u"AZUL"_s, u"2"_s}, {u"Em Trânsito"_s, u"AZUL"_s, u"1"_s}}},
        {"a client", vazia, vazia, u"Todos"_s, {}, u"15"_s, 2, {{u"Ocupada"_s, u"AZUL"_s, u"2"_s}}},
        {"a code that is no number is any",
         vazia,
         vazia,
         u"Disponível"_s,
         u"x"_s,
         u"y"_s,
         3,
         {{u"Disponível"_s, u"AZUL"_s, u"2"_s}}},
    };
    // The window is not reopened between cases, so each search also has to replace the rows and
    // the pivot of the one before.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(Pesquisar(janela, k.de, k.ate, k.status, k.rota, k.cliente), QStringList{});
        EXPECT_EQ(janela->Relatorio().RecordCount(), k.linhas);
        // Reading the cells straight after the search shows that the pivot is rebuilt by it, with
        // no further step by the user.
        for (const QStringList& celula : k.celulas)
            EXPECT_EQ(Celula(janela->Cubo(), celula.at(0), celula.at(1), u"Qtd."_s), celula.at(2))
                << celula.join(u' ').toStdString();
    }
    // The last case leaves three rows listed, which is the state in which exporting has to be
    // possible.
    EXPECT_TRUE(Janela().Habilitado(aExportar));
}

// A refused search must drop the rows it finds listed, so that an old result is not taken for the
// answer to the new period.
TEST_F(JanelaCaixaStatus, DatesThatAreNoDatesAreRefusedAndLeaveNoRows)
{
    CaixasEmCadaStatus(*S);
    auto* janela = Abrir<TfrmRelatorioCaixaStatus>();
    // Without rows listed first, the empty dataset expected below would prove nothing.
    ASSERT_EQ(Pesquisar(janela, {}, {}, u"Todos"_s, {}, {}), QStringList{});
    ASSERT_GT(janela->Relatorio().RecordCount(), 0);
    const struct
    {
        // The second case has a valid start, so the check gets as far as the end date; 31/02 has
        // the right shape but is no day of the calendar. The leading "] " of each message ties it
        // to the bracketed window name in front.
        QString De, Ate, Mensagem;
    } casos[] = {
        {u"32/03/2024"_s, {}, u"] Data Inicial inválida!"_s},
        {u"01/03/2024"_s, u"31/02/2024"_s, u"] Data Final inválida!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString(c.De + u" - "_s + c.Ate).toStdString());
        const QStringList mensagens = Pesquisar(janela, c.De, c.Ate, u"Todos"_s, {}, {});
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens.at(0).endsWith(c.Mensagem)) << mensagens.at(0).toStdString();
        EXPECT_EQ(mensagens.at(0).count(u"[TfrmRelatorioCaixaStatus]"_s), 1)
            << "behind the window's name once";
        // Either a closed dataset or an open one without rows is accepted.
        EXPECT_FALSE(janela->Relatorio().Active() && janela->Relatorio().RecordCount() > 0);
        // Up to one line is tolerated, so the test does not depend on whether an empty pivot still
        // keeps a line.
        EXPECT_TRUE(janela->Cubo().Linhas().size() <= 1) << "the pivot shows nothing";
    }
}

// The two code fields follow the same rules, so one table drives both, first through typing and
// then through the search dialog.
TEST_F(JanelaCaixaStatus, RouteAndClientShowTheirNamesAndTypingClearsThem)
{
    CaixasEmCadaStatus(*S);
    auto* janela = Abrir<TfrmRelatorioCaixaStatus>();
    const struct
    {
        // Plain null-terminated UTF-16 literals, turned into QString by fromUtf16 where they are
        // used.
        const char16_t* Campo;
        const char16_t* Nome;
        const char16_t* Botao;
        const char16_t* Dialogo;
        const char16_t* Pesquisa;
        QString Codigo;
        QString Mostrado;
        QString Desconhecido;
    } casos[] = {
        {u"edtCodigoRota", u"lblRota", u"btnPesquisarRota", u"Pesquisar Rotas", u"SUL", u"5"_s, u"ROTA SUL"_s,
         u"Código da Rota não encontrado!"_s},
        {u"edtCodigoCliente", u"lblCliente", u"btnPesquisarCliente", u"Pesquisar Clientes", u"BOTICA",
         u"17"_s, u"BOTICA"_s, u"Código do Cliente não encontrado!"_s},
    };
    // Leaving the field shows the name; typing clears it; an unknown code gives its class's
    // message and no name.
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo), nome = QString::fromUtf16(c.Nome);
        SCOPED_TRACE(campo.toStdString());
        Digitar(janela, campo, c.Codigo);
        // Moving the focus to another control is what triggers the lookup of the typed code.
        Focar(janela, u"cbbStatus"_s);
        EXPECT_EQ(Texto(janela, nome), c.Mostrado);
        // Code 9 belongs to no route or client in this data. The name has to vanish on typing,
        // before the field is left and the code is looked up.
        Digitar(janela, campo, u"9"_s);
        EXPECT_EQ(Texto(janela, nome), QString());
        // Emptied just before the field is left, so the single message counted below can only come
        // from that lookup.
        Respostas().Limpar();
        Focar(janela, u"cbbStatus"_s);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Desconhecido)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Texto(janela, nome), QString());
    }
    // The search button writes the chosen code and its name.
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo), nome = QString::fromUtf16(c.Nome);
        SCOPED_TRACE(campo.toStdString());
        QString titulo;
        // The handler has to be set before the click, because it acts inside the dialog that the
        // click opens.
        AoAbrirModal([&](QWidget* modal) {
            titulo = modal->windowTitle();
            Digitar(modal, u"edtPesquisar"_s, QString::fromUtf16(c.Pesquisa));
            Clicar(modal, u"btnPesquisar"_s);
            // No row is picked before accepting, so the search by name has to leave the wanted row
            // as the current one.
            static_cast<QDialog*>(modal)->accept();
        });
        Respostas().Limpar();
        Clicar(janela, QString::fromUtf16(c.Botao));
        EXPECT_EQ(titulo, QString::fromUtf16(c.Dialogo));
        // The field still held the unknown 9 from the first loop, so finding 5 or 17 here proves
        // that the dialog wrote it.
        EXPECT_EQ(Texto(janela, campo), c.Codigo);
        EXPECT_EQ(Texto(janela, nome), c.Mostrado);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    }
}

// Checks the report by the texts of its pages: the title as a text of its own, the groups as parts
// of the joined text.
TEST_F(JanelaCaixaStatus, TrackingPrintsEveryStatusGroupCollapsed)
{
    CaixasEmCadaStatus(*S);
    // A window open for its message answerer.
    Abrir<TfrmRelatorioCaixaStatus>();
    const TPrevia previa = Rastreamento();
    ASSERT_TRUE(previa.Aberta);
    const QString texto = previa.Textos.join(u'|');
    EXPECT_TRUE(previa.Textos.contains(u"Rastreamento de Caixas(Status)"_s)) << texto.toStdString();
    for (const QString& grupo : {u"Status: Disponível"_s, u"Status: Ocupada"_s, u"Status: Em Loja"_s,
                                 u"Status: Em Trânsito"_s, u"Status: Retirada"_s})
        EXPECT_TRUE(texto.contains(grupo)) << grupo.toStdString();
    // In this data Disponível, Em Loja and Em Trânsito have two boxes each, so this size has to
    // appear in a header.
    EXPECT_TRUE(texto.contains(u"Quant: 2"_s)) << "the group sizes in the headers";
    // The groups stay collapsed: no box line is printed.
    EXPECT_FALSE(texto.contains(u"DROGARIA MODELO"_s));
    EXPECT_TRUE(Mensagens().isEmpty());
}

// No box is created here, so the report has nothing to group and must answer with a message in
// place of the preview.
TEST_F(JanelaCaixaStatus, TrackingWithoutBoxesSaysSoAndOpensNoPreview)
{
    Abrir<TfrmRelatorioCaixaStatus>();
    const TPrevia previa = Rastreamento();
    EXPECT_FALSE(previa.Aberta);
    // Fatal, because the next two lines read the first message. This goes to the answerer itself
    // to compare the title along with the text.
    ASSERT_EQ(Respostas().Mensagens().size(), 1);
    EXPECT_EQ(Respostas().Mensagens().at(0).Texto, u"Não há dados para gerar relatório..."_s);
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Relatório - Rastreamento de Caixas(Status)"_s);
}

// Ties the demo data to both reports: it has to give rows in the window and a preview from the
// menu.
TEST_F(JanelaCaixaStatus, OpensOnTheDemoDataWithBoxesInEveryStatus)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir<TfrmRelatorioCaixaStatus>();
    ASSERT_EQ(Pesquisar(janela, {}, {}, u"Todos"_s, {}, {}), QStringList{});
    // A set, since only the presence of each status matters here, not how many boxes the demo data
    // gives it.
    QSet<QString> status;
    const TClientDataSet& d = janela->Relatorio();
    for (int i = 0; i < d.RecordCount(); ++i)
        status.insert(d.Valor(i, d.FieldByName(u"nmCaixaStatus"_s).Index()).toString());
    EXPECT_EQ(status,
              (QSet<QString>{u"Disponível"_s, u"Ocupada"_s, u"Em Loja"_s, u"Retirada"_s, u"Em Trânsito"_s}));
    const TPrevia previa = Rastreamento();
    EXPECT_TRUE(previa.Aberta);
}
