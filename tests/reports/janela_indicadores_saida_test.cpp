// The outbound and expedition pivot analyses and the reconference analysis offscreen, on both
// backends: each opens from its menu item, searches the demo data and exports with every group
// expanded; on crafted rows, the cells, totals and traffic lights of each analysis, the
// thresholds read at each search, the picking mask of the addresses, a client level dragged
// into the rows, refused dates and exports; the reconference filters, printing and chart page.
#include "db/uEsquema.h"
#include "frame/core/uPastas.h"
#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncoes.h"
#include "outbound/apoio_erros_saida.h"
#include "reports/uFrmRelatorioEficienciaSeparacao.h"
#include "reports/uFrmRelatorioErrosConferencia.h"
#include "reports/uFrmRelatorioErrosSeparacao.h"
#include "reports/uFrmRelatorioFaltasSaida.h"
#include "reports/uFrmRelatorioProdutividadeConferenciaSaida.h"
#include "reports/uFrmRelatorioProdutividadeExpedicao.h"
#include "reports/uFrmRelatorioProdutividadeSeparacao.h"
#include "reports/uFrmRelatorioSaidaReconferencia.h"
#include "support/uJanelaTeste.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Row labels and dates in the expectations are written out as literals: "Março", "5", "2026" and
// "05/03/2026". Changing this date means changing them too.
const QDate Dia(2026, 3, 5);
// The three traffic light colours are compared for exact equality with the cell's background. A
// cell without a light is expected as QColor(), the invalid colour.
const QColor Lima(0, 255, 0);
const QColor Amarelo(255, 255, 0);
const QColor Vermelho(255, 0, 0);

// The hour matters where a test measures time between two history rows; elsewhere it only has to
// fall inside the searched day.
QDateTime As(const QDate& dia, int hora, int minuto = 0)
{
    return QDateTime(dia, QTime(hora, minuto));
}

// One cell of the pivot: its text and background.
struct TCelulaCubo
{
    // A default object stands for a cell that was not found. Achada tells that case apart from a
    // cell that exists but has empty text and no colour.
    QString Texto;
    QColor Cor;
    bool Achada = false;
};

// The cell of a data field (by caption) on the line of those row labels (a group's labels
// give its total line; none the grand total) and the column of those column labels (none:
// the grand total column).
TCelulaCubo Celula(const TCubo& c, const QStringList& linha, const QStringList& coluna, const QString& dado)
{
    // Stays -1 when no line matches. The column loop then does not run and the default cell is
    // returned, with Achada false.
    int l = -1;
    for (int i = 0; i < c.Linhas().size(); ++i) {
        const TLinhaCubo& x = c.Linhas().at(i);
        // The labels must match in full, so {"Março", "5"} finds the day's total line and not the
        // line of "ANA" under it. The grand total line is reached only through an empty list,
        // whatever labels it carries.
        if (linha.isEmpty() ? x.Tipo == TTipoLinhaCubo::TotalGeral
                            : (x.Tipo != TTipoLinhaCubo::TotalGeral && x.Rotulos == linha))
            l = i;
    }
    // Each column of the cube belongs to one data field and holds its position in this list, so
    // the list has to come from the same cube as the column.
    const QList<const TCampoCubo*> dados = c.CamposDados();
    for (int j = 0; j < c.Colunas().size() && l >= 0; ++j) {
        const TColunaCubo& x = c.Colunas().at(j);
        // Same rule as for the lines. With a second column level, {"2026", type} is the column of
        // that type and {"2026"} alone the total column of the year.
        const bool mesma = coluna.isEmpty() ? x.Tipo == TTipoLinhaCubo::TotalGeral
                                            : (x.Tipo != TTipoLinhaCubo::TotalGeral && x.Rotulos == coluna);
        // The same column labels repeat once per data field, so the caption decides between, say,
        // "Unidades" and "Tempo" of the same year.
        if (mesma && dados.at(x.Dado)->Titulo == dado)
            return {c.Texto(l, j), c.CorFundo(l, j), true};
    }
    return {};
}

// The order of the fields is kept, so comparing the result with a list also checks the order in
// which the captions appear.
QStringList Titulos(const QList<const TCampoCubo*>& campos)
{
    QStringList t;
    for (const TCampoCubo* c : campos)
        t << c->Titulo;
    return t;
}

// Joins the test database with an open window. The rows common to the tests are written in SetUp,
// each test adds its own orders, volumes and errors through S, and then opens the analysis and
// searches.
class JanelaIndicadores : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base comes first, because Saidas is built on the connection it provides.
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
        // Parents are written before the rows that refer to them: the sector before its address,
        // the route before its two clients, the address before the products.
        S->Setor(2, u"MEDICAMENTOS"_s);
        FEndereco = S->Endereco(u"010100001"_s, 2);
        S->Rota(3, u"ROTA NORTE"_s);
        S->Cliente(7, u"FARMACIA"_s, 3);
        S->Cliente(8, u"DROGARIA"_s, 3);
        S->Usuario(30, u"ANA"_s);
        S->Usuario(31, u"BRUNO"_s);
        // Products 1 and 2 picked at the sector's address, 3 to 5 without one; lot N of
        // product N.
        for (int p = 1; p <= 5; ++p) {
            // Products 3 to 5 get address 0 and so belong to no sector. The sector filter of the
            // reconference tests relies on this to leave out the volumes of product 3.
            S->Produto(p, u"PRODUTO "_s + QString::number(p), p <= 2 ? FEndereco : 0);
            S->LoteSimples(p, p);
        }
    }
    // The window is closed while the connection still exists, and S is released before the base
    // takes the database down.
    void TearDown() override
    {
        Fechar();
        // These hooks are set on the class and not on a window, and the tests install lambdas that
        // capture their own local variables by reference. Left in place, they would outlive those
        // variables and be called by a later test.
        TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo({});
        TfrmRelatorioSaidaReconferencia::DefinirAbrirPagina({});
        TDialogosRelatorio::DefinirExibicao({});
        S.reset();
        BancoComModulos::TearDown();
    }

    // Only updates: a parameter without a row stays missing, and no error is raised here. The new
    // value is seen by an open window at its next search.
    void Parametro(const QString& nome, const QString& valor) const
    {
        S->Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"_s, {valor, nome});
    }
    // Types the period and searches; the messages shown by the search.
    QStringList Pesquisar(TfrmPadraoRelatorioCubo* janela, const QDate& de, const QDate& ate)
    {
        // The dates go through the edit fields as text, so the window's own parsing and checking
        // of the period take part in each search.
        Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(de.toString(u"dd/MM/yyyy"_s));
        Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(ate.toString(u"dd/MM/yyyy"_s));
        // Clearing just before the key is pressed makes the returned list hold the messages of
        // this search alone; an empty list means it went through without a word.
        Respostas().Limpar();
        // The shortcut goes to the active window. Tests that open several analyses need this step
        // for the search to reach the right one.
        Janela().Ativar(janela);
        Janela().Pressionar(aPesquisar);
        return Mensagens();
    }
    // Searches the single day on which most of the crafted rows lie.
    QStringList Pesquisar(TfrmPadraoRelatorioCubo* janela) { return Pesquisar(janela, Dia, Dia); }

    // A load of route 3 expedited then, with its own carrier, driver and truck.
    void Carga(int codigo, const QDateTime& expedicao) const
    {
        // Carrier, driver and truck are written with the first load only. A second call finds them
        // there and reuses code 1 of each instead of inserting the same keys again.
        if (S->Contar(u"tbTransportadora"_s) == 0) {
            S->Executar(u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, "
                        u"cdTransportadoraStatus) VALUES (1, 'TRANSPORTES', 1)"_s);
            S->Executar(u"INSERT INTO tbTransportadoraMotorista (cdMotorista, cdTransportadora, nmMotorista, "
                        u"cdMotoristaStatus) VALUES (1, 1, 'JOSE', 1)"_s);
            S->Executar(
                u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, cdTransportadora, nmCaminhao, Placa, "
                u"cdCaminhaoStatus) VALUES (1, 1, 'BAU', 'ABC1234', 1)"_s);
        }
        // The load begins and ends on the day of its expedition; only dtExpedicao also carries the
        // hour. Route 3 must already exist, which SetUp sees to.
        S->Executar(
            u"INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, "
            u"dtFinal, dtExpedicao) VALUES (:c, 7, 3, 1, 1, :i, :f, :e)"_s,
            {codigo, expedicao.date(), expedicao.date(), expedicao});
    }
    // The caller numbers the errors and must not repeat a code within a test. The time is fixed at
    // noon of Dia, whatever the history of the volume says.
    void ErroConferencia(int codigo, qint64 volume, qint64 produto, int tipo, int usuario) const
    {
        S->Executar(
            u"INSERT INTO tbSaidaVolumeErroConferencia (cdErroConferencia, dtErroConferencia, cdVolume, "
            u"cdProduto, cdErroTipo, cdUsuario) VALUES (:c, :d, :v, :p, :t, :u)"_s,
            {codigo, As(Dia, 12), volume, produto, tipo, usuario});
    }
    // Unlike a conference error, this row names no user but an address, here the fixture's one
    // even when the product itself has none.
    void ErroSeparacao(int codigo, qint64 volume, qint64 produto, int tipo) const
    {
        S->Executar(u"INSERT INTO tbSaidaVolumeErroSeparacao (cdErroSeparacao, dtErroSeparacao, cdVolume, "
                    u"cdProduto, cdEndereco, cdErroTipo) VALUES (:c, :d, :v, :p, :e, :t)"_s,
                    {codigo, As(Dia, 12), volume, produto, FEndereco, tipo});
    }

    // Created in SetUp once there is a connection; not usable after TearDown has released it.
    std::unique_ptr<Saidas> S;
    // Code of the address "010100001", filled in by SetUp. It stays 0 in the demo fixture, which
    // skips those rows.
    int FEndereco = 0;
};

// Every analysis of this file, by class name, with its caption and menu path.
struct TAnalise
{
    QString Classe;
    QString Titulo;
    QStringList Menu;
    // Opens the window for the given fixture and returns it as the common base class, so one loop
    // can treat the analyses alike without knowing their concrete types.
    std::function<TfrmPadraoRelatorioCubo*(JanelaIndicadores&)> Abrir;
};
} // namespace

// ---------------------------------------------------------------- menu, demo data, export

class JanelaIndicadoresMenu : public JanelaIndicadores
{
protected:
    // Lets the lambdas below reach the inherited Abrir and brings its result, a pointer to the
    // concrete window, down to the type that TAnalise needs.
    template <class T> TfrmPadraoRelatorioCubo* AbrirJanela() { return Abrir<T>(); }
    // The class names here are also used to find the window opened by the menu, to name the
    // exported file and to recognise the one analysis that prints, so they must be the exact class
    // names.
    QList<TAnalise> Analises()
    {
        // Path shared by seven of the eight analyses; the expedition one hangs from its own
        // "Expedição" menu.
        const QStringList ind{u"Relatórios"_s, u"Saída"_s, u"Indicadores"_s};
        return {
            {u"TfrmRelatorioProdutividadeExpedicao"_s,
             u"Relatório de Produtividade da Expedição"_s,
             {u"Relatórios"_s, u"Expedição"_s, u"Produtividade"_s},
             [](JanelaIndicadores& f) {
                 // The cast is valid because the tests pass *this from a fixture derived from
                 // JanelaIndicadoresMenu. Calling one of these lambdas with a plain
                 // JanelaIndicadores would be undefined behaviour.
                 return static_cast<JanelaIndicadoresMenu&>(f)
                     .AbrirJanela<TfrmRelatorioProdutividadeExpedicao>();
             }},
            {u"TfrmRelatorioProdutividadeConferenciaSaida"_s,
             u"Relatório de Produtividade da Conferência de Saída"_s,
             ind + QStringList{u"Produtividade"_s, u"Conferência"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f)
                     .AbrirJanela<TfrmRelatorioProdutividadeConferenciaSaida>();
             }},
            {u"TfrmRelatorioProdutividadeSeparacao"_s, u"Relatório de Produtividade da Separação"_s,
             ind + QStringList{u"Produtividade"_s, u"Separação"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f)
                     .AbrirJanela<TfrmRelatorioProdutividadeSeparacao>();
             }},
            {u"TfrmRelatorioEficienciaSeparacao"_s, u"Relatório de Eficiência da Separação"_s,
             ind + QStringList{u"Eficiência"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f)
                     .AbrirJanela<TfrmRelatorioEficienciaSeparacao>();
             }},
            {u"TfrmRelatorioFaltasSaida"_s, u"Relatório de Faltas da Saída"_s, ind + QStringList{u"Faltas"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f).AbrirJanela<TfrmRelatorioFaltasSaida>();
             }},
            {u"TfrmRelatorioErrosConferencia"_s, u"Relatório de Erros da Conferência"_s,
             ind + QStringList{u"Erros da Conferência"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f).AbrirJanela<TfrmRelatorioErrosConferencia>();
             }},
            {u"TfrmRelatorioErrosSeparacao"_s, u"Relatório de Erros da Separação"_s,
             ind + QStringList{u"Erros da Separação"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f).AbrirJanela<TfrmRelatorioErrosSeparacao>();
             }},
            {u"TfrmRelatorioSaidaReconferencia"_s, u"Relatório de Reconferência das Saídas"_s,
             ind + QStringList{u"Reconferência"_s},
             [](JanelaIndicadores& f) {
                 return static_cast<JanelaIndicadoresMenu&>(f).AbrirJanela<TfrmRelatorioSaidaReconferencia>();
             }},
        };
    }
};

// Uses the real main window and its menu instead of the fixture's Abrir, so it covers the path
// from the menu caption to the class of the window that appears.
TEST_F(JanelaIndicadoresMenu, EachMenuItemIsEnabledAndOpensItsAnalysis)
{
    // Declared before the main window and therefore destroyed after it, so it is still there while
    // the windows close.
    TRespostas respostas;
    TfrmPrincipal frm;
    for (const TAnalise& a : Analises()) {
        SCOPED_TRACE(a.Classe.toStdString());
        QAction* item = frm.ItemDoMenu(a.Menu);
        // A caption that does not match gives no item; the test stops here instead of triggering a
        // null pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        TfrmPadrao* janela = frm.JanelaAberta(a.Classe);
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->windowTitle(), a.Titulo);
    }
    // One subwindow per analysis: no item reused or replaced the window of another, and none
    // opened a second one.
    EXPECT_EQ(frm.Area()->subWindowList().size(), Analises().size());
}

// The demo database alone, without the rows of the fixture.
class JanelaIndicadoresDemo : public JanelaIndicadoresMenu
{
protected:
    void SetUp() override
    {
        // Calls the grandparent directly. Going through JanelaIndicadores::SetUp would mix the
        // sectors, clients and products of the fixture with those of the demo.
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
    }
};

TEST_F(JanelaIndicadoresDemo, EachAnalysisSearchesTheDemoDataAndExportsEveryGroupExpanded)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    QTemporaryDir pasta;
    QString arquivo;
    // The choice of file is answered by this lambda instead of a dialog. It reads arquivo by
    // reference, so the path set just before each export is the one used.
    TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo([&](const QString&) { return arquivo; });
    // The period is counted back from today, so the demo has to hold rows of the last 60 days for
    // each analysis; otherwise the record count below fails.
    const QDate hoje = QDate::currentDate();
    for (const TAnalise& a : Analises()) {
        SCOPED_TRACE(a.Classe.toStdString());
        TfrmPadraoRelatorioCubo* janela = a.Abrir(*this);
        EXPECT_EQ(Pesquisar(janela, hoje.addDays(-60), hoje), QStringList{});
        EXPECT_GT(janela->Relatorio().RecordCount(), 0);
        EXPECT_FALSE(janela->Cubo().Linhas().isEmpty());
        // Only the reconference analysis prints.
        const bool imprime = a.Classe == u"TfrmRelatorioSaidaReconferencia"_s;
        EXPECT_EQ(Janela().Habilitados(), imprime ? (TListaAtalhos{aPesquisar, aImprimir, aExportar})
                                                  : (TListaAtalhos{aPesquisar, aExportar}));
        // Collapsed groups are exported expanded, and stay collapsed.
        const QString mes = janela->Cubo().Linhas().constFirst().Rotulos.constFirst();
        // Only the first month is collapsed, taken from the labels of the first line because the
        // months present depend on the day the test runs.
        janela->Cubo().ExpandirLinha({mes}, false);
        // A file per class, so that an export that writes nothing cannot be hidden by the file of
        // the analysis before it.
        arquivo = pasta.filePath(a.Classe + u".xls"_s);
        Janela().Pressionar(aExportar);
        EXPECT_EQ(Mensagens(), QStringList{});
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A binary workbook keeps its stream names, such as "Workbook", in UTF-16. If the name
        // does not show up after this decoding, the content is read as UTF-8 text instead, and the
        // same checks serve both forms.
        QString conteudo = QStringDecoder(QStringConverter::Utf16LE)(bytes);
        if (!conteudo.contains(u"Workbook"_s))
            conteudo = QString::fromUtf8(bytes);
        EXPECT_TRUE(conteudo.contains(janela->Cubo().TituloColuna(0)))
            << janela->Cubo().TituloColuna(0).toStdString();
        EXPECT_TRUE(conteudo.contains(mes + u" Total"_s));
        EXPECT_TRUE(conteudo.contains(u"Total Geral"_s));
        // Expanding the groups is for the file only; the user must find the screen as he left it.
        EXPECT_FALSE(janela->Cubo().LinhaExpandida({mes}));
    }
}

// Covers both refusals on every analysis: an export before any search, and three bad periods that
// must also clear what an earlier search had shown.
TEST_F(JanelaIndicadoresMenu, RefusedDatesLeaveNoRowsAndAnEmptyExportIsRefused)
{
    // The messages are compared by their ending, which leaves out whatever text comes before it.
    const QString vazio = u"Operação inválida!\rNão existem registros para serem exportados."_s;
    const struct
    {
        // One case per check: a day that does not exist, a final date left as the empty mask, and
        // two valid dates in the wrong order.
        QString De, Ate, Mensagem;
    } casos[] = {
        {u"32/03/2026"_s, u"05/03/2026"_s, u"Data Inicial inválida!"_s},
        {u"05/03/2026"_s, u"  /  /    "_s, u"Data Final inválida!"_s},
        {u"06/03/2026"_s, u"05/03/2026"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
    };
    // Rows of the day for every analysis: an order with a checked volume and errors.
    S->Saida(100, As(Dia, 8), 7);
    // One order has to feed all eight analyses, or the check for rows before each refusal fails.
    // Nine of ten units attended gives the shortage, the two history rows a conference time, the
    // load an expedition, and the two errors at the end the error analyses.
    S->Pedido(100, 1, 10);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Reconferido), 1);
    S->VolumeProduto(1001, 1, 10, 9);
    S->VolumeLote(1001, 1, FEndereco, 10, 9);
    S->Historico(1001, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia, 10));
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10, 10));
    Carga(1, As(Dia, 14));
    // The order is tied to the load only now, after Carga has written the row it points to.
    S->Executar(u"UPDATE tbSaida SET cdCarga = 1 WHERE cdSaida = 100"_s);
    ErroConferencia(1, 1001, 1, 2, 30);
    ErroSeparacao(1, 1001, 1, 1);
    for (const TAnalise& a : Analises()) {
        SCOPED_TRACE(a.Classe.toStdString());
        TfrmPadraoRelatorioCubo* janela = a.Abrir(*this);
        Respostas().Limpar();
        // Nothing has been searched yet in this window, so there is no row to export.
        Janela().Pressionar(aExportar);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).endsWith(vazio)) << Mensagens().at(0).toStdString();
        for (const auto& c : casos) {
            // A valid search fills the window before each bad one. Without it the empty grid
            // checked below would prove nothing.
            ASSERT_EQ(Pesquisar(janela), QStringList{});
            ASSERT_GT(janela->Relatorio().RecordCount(), 0);
            Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(c.De);
            Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(c.Ate);
            Respostas().Limpar();
            Janela().Pressionar(aPesquisar);
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
            // Either outcome is accepted, a closed dataset or an open one without rows; what must
            // not happen is old rows staying under a refused period.
            EXPECT_FALSE(janela->Relatorio().Active() && !janela->Relatorio().IsEmpty());
            EXPECT_EQ(janela->Cubo().Registros(), 0);
            // Dataset, cube and grid model are checked one by one, since rows left in just one of
            // them would still be shown or exported.
            EXPECT_EQ(janela->Grade().Modelo().rowCount(), 0);
        }
    }
}

// ---------------------------------------------------------------- conference productivity

TEST_F(JanelaIndicadores, ConferenceProductivityTimeUnitsPerHourShareAndColours)
{
    // Checks how time, units per hour and share come out in cells and totals, and on which side of
    // the two thresholds each value falls.
    S->Saida(100, As(Dia, 8), 7);
    // Ana: 100 units in 10 minutes (600 u/h); Bruno 50 in 6 minutes (500 u/h); Ana the next
    // day 399 units in one hour.
    const auto volume = [this](qint64 v, int unidades, int usuario, const QDateTime& inicio, int segundos) {
        // The number within the order is taken from the code: 1001 gives 1 and 1003 gives 3, so
        // the volumes of order 100 do not share a number.
        S->Volume(v, 100, int(v % 100), CodigoDe(StatusVolume::Conferido), 1);
        S->VolumeLote(v, 3, 0, unidades, unidades);
        // The working time is the distance between these two history rows of the volume: 100 units
        // in 600 s give 100 * 3600 / 600 = 600 units per hour.
        S->Historico(v, CodigoDe(StatusVolume::EmConferencia), usuario, inicio);
        S->Historico(v, CodigoDe(StatusVolume::Conferido), usuario, inicio.addSecs(segundos));
    };
    volume(1001, 100, 30, As(Dia, 10), 600);
    volume(1002, 50, 31, As(Dia, 11), 360);
    // One unit below the acceptable 400 in exactly one hour, so the red light is tested right at
    // its edge.
    volume(1003, 399, 30, As(Dia.addDays(1), 9), 3600);
    // Ana's first volume reaches exactly this value and is expected green, which makes the target
    // itself part of the green range. From 400 up to the target the light is yellow.
    Parametro(u"saiIndicadoresProdutividadeMeta"_s, u"600"_s);
    Parametro(u"saiIndicadoresProdutividadeAceitavel"_s, u"400"_s);
    auto* janela = Abrir<TfrmRelatorioProdutividadeConferenciaSaida>();
    ASSERT_EQ(Pesquisar(janela, Dia, Dia.addDays(1)), QStringList{});
    const TCubo& c = janela->Cubo();
    EXPECT_EQ(c.TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Usuário"_s}));
    EXPECT_EQ(Titulos(c.CamposDados()),
              (QStringList{u"Unidades"_s, u"Tempo"_s, u"Prod. (u/h)"_s, u"Part. (%)"_s}));
    EXPECT_EQ(Titulos(c.CamposDaArea(TAreaCubo::Filtro)), QStringList{u"Cód. Usuário"_s});
    // Labels of the year column. An empty list would ask for the grand total column instead.
    const QStringList ano{u"2026"_s};
    const struct
    {
        QStringList Linha;
        QString Dado, Texto;
        QColor Cor;
    } casos[] = {
        {{u"Março"_s, u"5"_s, u"ANA"_s}, u"Unidades"_s, u"100"_s, QColor()},
        {{u"Março"_s, u"5"_s, u"ANA"_s}, u"Tempo"_s, u"00:10:00"_s, QColor()},
        {{u"Março"_s, u"5"_s, u"ANA"_s}, u"Prod. (u/h)"_s, u"600"_s, Lima},
        {{u"Março"_s, u"5"_s, u"BRUNO"_s}, u"Prod. (u/h)"_s, u"500"_s, Amarelo},
        {{u"Março"_s, u"6"_s, u"ANA"_s}, u"Prod. (u/h)"_s, u"399"_s, Vermelho},
        {{u"Março"_s, u"6"_s, u"ANA"_s}, u"Tempo"_s, u"01:00:00"_s, QColor()},
        // Totals compute from their own sums: 150 units in 960 s is 562 u/h.
        {{u"Março"_s, u"5"_s}, u"Prod. (u/h)"_s, u"562"_s, Amarelo},
        {{}, u"Prod. (u/h)"_s, u"433"_s, Amarelo}, // 549 units in 4560 s
        {{}, u"Tempo"_s, u"01:16:00"_s, QColor()},
        // Shares of the column's 549 units.
        {{u"Março"_s, u"5"_s, u"ANA"_s}, u"Part. (%)"_s, u"18,21%"_s, QColor()},
        {{}, u"Part. (%)"_s, u"100,00%"_s, QColor()},
    };
    for (const auto& k : casos) {
        // A total cannot be the sum or average of the lines above it: 600 and 500 would average
        // 550, while the day's own 150 units in 960 s give 562.5, shown as 562.
        const TCelulaCubo cel = Celula(c, k.Linha, ano, k.Dado);
        SCOPED_TRACE(QString(k.Linha.join(u'/') + u' ' + k.Dado).toStdString());
        // A wrong label or caption fails here as a missing cell, and not further down as a
        // difference of text.
        ASSERT_TRUE(cel.Achada);
        EXPECT_EQ(cel.Texto, k.Texto);
        EXPECT_EQ(cel.Cor, k.Cor);
    }
    // Fixed to the data area: none of them moves.
    for (const TCampoCubo* d : c.CamposDados())
        EXPECT_TRUE(d->FixoEmDados) << d->Titulo.toStdString();

    // The thresholds are read again at each search.
    Parametro(u"saiIndicadoresProdutividadeMeta"_s, u"550,5"_s);
    // The new target, written with a decimal comma, lies below the day's 562, so the same line
    // turns from yellow to green without the window being opened again.
    ASSERT_EQ(Pesquisar(janela, Dia, Dia.addDays(1)), QStringList{});
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Prod. (u/h)"_s).Cor, Lima);
}

// The dataset is still closed after the message, which shows that the parameters are read before
// the query is opened.
TEST_F(JanelaIndicadores, AMissingOrNonNumericThresholdStopsTheSearchBeforeTheQuery)
{
    S->Saida(100, As(Dia, 8), 7);
    S->Pedido(100, 1, 10);
    const struct
    {
        // A null Valor means the row of the parameter is deleted; any other text is stored as its
        // value. Conferencia picks the window that reads the parameter.
        QString Parametro, Valor, Mensagem;
        bool Conferencia;
    } casos[] = {
        {u"saiEficienciaMinima"_s, u"noventa"_s, u"'noventa' não é um valor de ponto flutuante válido"_s,
         false},
        {u"saiIndicadoresProdutividadeAceitavel"_s, u"4oo"_s,
         u"'4oo' não é um valor de ponto flutuante válido"_s, true},
        {u"saiIndicadoresProdutividadeMeta"_s, QString(),
         u"Parâmetro \"saiIndicadoresProdutividadeMeta\" não encontrado!"_s, true},
    };
    // Each case leaves its parameter broken for the next ones. In the last, "Meta" is missing
    // while "Aceitavel" still holds "4oo", and the single message names "Meta", so the order in
    // which the window reads the two matters here.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Parametro.toStdString());
        if (k.Valor.isNull())
            S->Executar(u"DELETE FROM tbParametro WHERE nmParametro = :n"_s, {k.Parametro});
        else
            Parametro(k.Parametro, k.Valor);
        // The two branches return pointers to different classes, and the conditional needs one
        // common type; casting the first to the base lets the second convert by itself.
        TfrmPadraoRelatorioCubo* janela =
            k.Conferencia
                ? static_cast<TfrmPadraoRelatorioCubo*>(Abrir<TfrmRelatorioProdutividadeConferenciaSaida>())
                : Abrir<TfrmRelatorioEficienciaSeparacao>();
        const QStringList m = Pesquisar(janela);
        // Exactly one message: the search ends at the first bad parameter and does not go on to
        // complain about another.
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m.at(0).contains(k.Mensagem)) << m.at(0).toStdString();
        EXPECT_FALSE(janela->Relatorio().Active());
    }
}

// ---------------------------------------------------------------- picking efficiency

TEST_F(JanelaIndicadores, PickingEfficiencyTruncatedAndColouredAgainstTheMinimum)
{
    Parametro(u"saiEficienciaMinima"_s, u"95"_s);
    // Order 100: 99,999 of 100,000 (99,999 %); 101: all 10 (100 %); 102: 5 of 10 (50 %).
    const auto pedido = [this](qint64 saida, int cliente, qint64 produto, int solicitada, int atendida) {
        // Volume codes are the order's times ten, so order 100 has volume 1000. The product code
        // also serves as lot code, since SetUp gives product N the lot N.
        S->Saida(saida, As(Dia, 8), cliente);
        S->Pedido(saida, produto, solicitada);
        S->Volume(saida * 10, saida, 1, CodigoDe(StatusVolume::Conferido), 1);
        S->VolumeLote(saida * 10, int(produto), 0, solicitada, atendida);
    };
    // Chosen so that rounding would show: 99.999 % rounded to two places reads 100,00%, while the
    // order is one unit short. The cell must read 99,99% and stay yellow.
    pedido(100, 7, 1, 100000, 99999);
    pedido(101, 8, 3, 10, 10);
    pedido(102, 8, 4, 10, 5);
    auto* janela = Abrir<TfrmRelatorioEficienciaSeparacao>();
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    // The reference stays valid when a field is moved: the cube is updated in place, and the cells
    // read below already have the new level.
    TCubo& c = janela->Cubo();
    EXPECT_EQ(Titulos(c.CamposDados()),
              (QStringList{u"Qtd. Solicitada"_s, u"Qtd. Atendida"_s, u"Eficiência"_s}));
    EXPECT_EQ(Titulos(c.CamposDaArea(TAreaCubo::Filtro)),
              (QStringList{u"Cód. Saída"_s, u"Tipo de Saída"_s, u"Cód. Cliente"_s, u"Cliente"_s,
                           u"Cód. Rota"_s, u"Rota"_s, u"Setor"_s}));
    const QStringList ano{u"2026"_s};
    // The order's code dragged into the rows gives one line per order.
    ASSERT_TRUE(janela->Grade().MoverCampo(u"fldcdSaida"_s, TAreaCubo::Linha));
    const struct
    {
        QStringList Linha;
        QString Texto;
        QColor Cor;
    } casos[] = {
        {{u"Março"_s, u"5"_s, u"100"_s}, u"99,99%"_s, Amarelo},
        {{u"Março"_s, u"5"_s, u"101"_s}, u"100,00%"_s, Lima},
        {{u"Março"_s, u"5"_s, u"102"_s}, u"50,00%"_s, Vermelho},
        // The day: 100,014 of 100,020.
        {{u"Março"_s, u"5"_s}, u"99,99%"_s, Amarelo},
        {{}, u"99,99%"_s, Amarelo},
    };
    // The totals divide sums and do not average percentages: 100,014 / 100,020 is about 99.994 %,
    // where the mean of the three orders would be near 83 %.
    for (const auto& k : casos) {
        const TCelulaCubo cel = Celula(c, k.Linha, ano, u"Eficiência"_s);
        SCOPED_TRACE(k.Linha.join(u'/').toStdString());
        ASSERT_TRUE(cel.Achada);
        EXPECT_EQ(cel.Texto, k.Texto);
        EXPECT_EQ(cel.Cor, k.Cor);
    }
    EXPECT_EQ(Celula(c, {}, ano, u"Qtd. Solicitada"_s).Texto, u"100.020"_s);
    EXPECT_FALSE(Celula(c, {}, ano, u"Qtd. Solicitada"_s).Cor.isValid()) << "only the efficiency is coloured";
    // Fixed to the data area.
    EXPECT_FALSE(janela->Grade().MoverCampo(u"fldEficiencia"_s, TAreaCubo::Linha));
}

// ---------------------------------------------------------------- addresses in the picking mask

TEST_F(JanelaIndicadores, ShortagesAndPickingShowTheAddressInThePickingMaskReadAtEachSearch)
{
    // One volume with 10 units requested and 7 attended serves both analyses: the 3 missing for
    // the shortages, the 7 picked for the productivity.
    S->Saida(100, As(Dia, 8), 7);
    S->Pedido(100, 1, 10);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeProduto(1001, 1, 10, 7);
    S->VolumeLote(1001, 1, FEndereco, 10, 7);
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
    const QString nmEndereco = u"010100001"_s;
    Parametro(u"endMascaraPicking"_s, u"99.99.99.999;0;_"_s);
    // Kept as functions and not as open windows, so that each analysis is opened in its own turn
    // of the loop.
    const std::function<TfrmPadraoRelatorioCubo*()> abrir[] = {
        [this] { return Abrir<TfrmRelatorioFaltasSaida>(); },
        [this] { return Abrir<TfrmRelatorioProdutividadeSeparacao>(); }};
    for (const auto& abrirJanela : abrir) {
        TfrmPadraoRelatorioCubo* janela = abrirJanela();
        SCOPED_TRACE(janela->metaObject()->className());
        // Set again in every turn, because the turn before ends with the mask of dashes.
        Parametro(u"endMascaraPicking"_s, u"99.99.99.999;0;_"_s);
        ASSERT_EQ(Pesquisar(janela), QStringList{});
        ASSERT_EQ(janela->Relatorio().RecordCount(), 1);
        // The position of the field is looked up once and used again after the second search,
        // which brings the same fields.
        const int campo = janela->Relatorio().Data().IndiceDoCampo(u"Endereco"_s);
        EXPECT_EQ(janela->Relatorio().Valor(0, campo).toString(), u"01.01.00.001"_s);
        // The cube must offer the masked text too, as it is what the user sees among the values of
        // the address filter.
        EXPECT_EQ(janela->Cubo().ValoresDoCampo(u"fldEndereco"_s), QStringList{u"01.01.00.001"_s});
        Parametro(u"endMascaraPicking"_s, u"99-99-99-999;0;_"_s);
        ASSERT_EQ(Pesquisar(janela), QStringList{});
        // The expected text is computed with AplicarMascara from the raw address, and the next
        // check makes sure that it really differs from the first mask's result.
        EXPECT_EQ(janela->Relatorio().Valor(0, campo).toString(),
                  AplicarMascara(nmEndereco, u"99-99-99-999;0;_"_s));
        EXPECT_NE(janela->Relatorio().Valor(0, campo).toString(), u"01.01.00.001"_s);
    }
    auto* faltas = Abrir<TfrmRelatorioFaltasSaida>();
    ASSERT_EQ(Pesquisar(faltas), QStringList{});
    EXPECT_EQ(faltas->Cubo().TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Produto"_s}));
    const QStringList ano{u"2026"_s};
    // 10 requested less 7 attended leaves 3. The whole shortage shows under the conference as
    // well, so both columns agree.
    EXPECT_EQ(Celula(faltas->Cubo(), {u"Março"_s, u"5"_s, u"PRODUTO 1"_s}, ano, u"Falta Total"_s).Texto,
              u"3"_s);
    EXPECT_EQ(Celula(faltas->Cubo(), {u"Março"_s, u"5"_s, u"PRODUTO 1"_s}, ano, u"Falta Conferência"_s).Texto,
              u"3"_s);
    auto* separacao = Abrir<TfrmRelatorioProdutividadeSeparacao>();
    ASSERT_EQ(Pesquisar(separacao), QStringList{});
    EXPECT_EQ(separacao->Cubo().TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Estação"_s}));
    // The station "010100" matches the first six digits of the address 010100001. Units are those
    // attended, 7 and not 10, and the one volume at one address counts as a single access.
    EXPECT_EQ(Celula(separacao->Cubo(), {u"Março"_s, u"5"_s, u"010100"_s}, ano, u"Qt. Unidades"_s).Texto,
              u"7"_s);
    EXPECT_EQ(Celula(separacao->Cubo(), {u"Março"_s, u"5"_s, u"010100"_s}, ano, u"Qt. Acessos"_s).Texto,
              u"1"_s);
}

// ---------------------------------------------------------------- expedition productivity

TEST_F(JanelaIndicadores, ExpeditionCountsClientsAndDraggingClienteAddsAClientLevel)
{
    // The load comes before its orders, which are pointed at it one by one below. Its expedition
    // on Dia is what places them in the searched day.
    Carga(1, As(Dia, 14));
    for (const auto& [saida, cliente, produto, unidades] :
         {std::tuple{100, 7, 1, 10}, {101, 8, 2, 5}, {102, 8, 3, 4}}) {
        // Client 7 (FARMACIA) has one order and client 8 (DROGARIA) two, so counting clients and
        // counting orders give different results.
        S->Saida(saida, As(Dia, 8), cliente, CodigoDe(StatusSaida::Finalizada));
        S->Executar(u"UPDATE tbSaida SET cdCarga = 1 WHERE cdSaida = :s"_s, {saida});
        S->Volume(saida * 10, saida, 1, CodigoDe(StatusVolume::Carregado), 1);
        S->VolumeProduto(saida * 10, produto, unidades, unidades);
    }
    auto* janela = Abrir<TfrmRelatorioProdutividadeExpedicao>();
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    const QStringList ano{u"2026"_s};
    EXPECT_EQ(Titulos(janela->Cubo().CamposDados()),
              (QStringList{u"Clientes"_s, u"Saídas"_s, u"Volumes"_s, u"Unidades"_s}));
    EXPECT_EQ(janela->Cubo().TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s}));
    // Two clients in three orders: client 8 is counted once. The units add up as 10 + 5 + 4 = 19.
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Clientes"_s).Texto, u"2"_s);
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Saídas"_s).Texto, u"3"_s);
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Unidades"_s).Texto, u"19"_s);

    // "Cliente" dragged from the filter area into the rows: a client level under the days.
    ASSERT_TRUE(janela->Grade().MoverCampo(u"fldnmCliente"_s, TAreaCubo::Linha));
    EXPECT_EQ(janela->Cubo().TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Cliente"_s}));
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s, u"DROGARIA"_s}, ano, u"Saídas"_s).Texto, u"2"_s);
    // Both orders of DROGARIA sit under this line, yet it is one client; a count of rows would
    // read 2.
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s, u"DROGARIA"_s}, ano, u"Clientes"_s).Texto, u"1"_s);
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s, u"FARMACIA"_s}, ano, u"Unidades"_s).Texto, u"10"_s);
    // The day's line must read the same with the client level as without it.
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Clientes"_s).Texto, u"2"_s);
}

// ---------------------------------------------------------------- error analyses

TEST_F(JanelaIndicadores, ErrorAnalysesShowTypesAcrossWithColumnTotals)
{
    // No product lines of the order are needed here; the error rows alone, tied to the two
    // volumes, feed both analyses.
    S->Saida(100, As(Dia, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 1);
    // By type, the conference errors are one of type 1 (Ana) and two of type 2 (Ana and Bruno);
    // the picking errors are two of type 1 and one of type 2. The two analyses thus cannot be
    // taken for each other.
    ErroConferencia(1, 1001, 1, 1, 30);
    ErroConferencia(2, 1001, 2, 2, 30);
    ErroConferencia(3, 1002, 1, 2, 31);
    ErroSeparacao(1, 1001, 1, 1);
    ErroSeparacao(2, 1002, 1, 1);
    ErroSeparacao(3, 1002, 2, 2);
    // The type's name is the label of its column, so it is read from the table; the test does not
    // depend on how the types are worded.
    const QString tipo1 =
        S->Valor(u"SELECT nmErroTipo FROM tbSaidaVolumeErroTipo WHERE cdErroTipo = 1"_s).toString();
    const QString tipo2 =
        S->Valor(u"SELECT nmErroTipo FROM tbSaidaVolumeErroTipo WHERE cdErroTipo = 2"_s).toString();

    auto* conferencia = Abrir<TfrmRelatorioErrosConferencia>();
    ASSERT_EQ(Pesquisar(conferencia), QStringList{});
    const TCubo& c = conferencia->Cubo();
    EXPECT_EQ(c.TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Usuário"_s}));
    EXPECT_EQ(Titulos(c.CamposDaArea(TAreaCubo::Coluna)), (QStringList{u"Ano"_s, u"Tipo"_s}));
    EXPECT_EQ(Titulos(c.CamposDaArea(TAreaCubo::Filtro)),
              (QStringList{u"Cód. Usuário"_s, u"Cód. Produto"_s, u"Produto"_s, u"Setor"_s}));
    EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s, u"ANA"_s}, {u"2026"_s, tipo2}, u"Qt. Erros"_s).Texto, u"1"_s);
    // The day adds Ana's and Bruno's errors of type 2, while the line of Ana above counts only her
    // own.
    EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s}, {u"2026"_s, tipo2}, u"Qt. Erros"_s).Texto, u"2"_s);
    // The year's total column and the grand total column.
    EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s, u"ANA"_s}, {u"2026"_s}, u"Qt. Erros"_s).Texto, u"2"_s);
    // Both lists empty: the grand total line crossed with the grand total column, the three errors
    // written above.
    EXPECT_EQ(Celula(c, {}, {}, u"Qt. Erros"_s).Texto, u"3"_s);

    // Picking errors carry no user, so the lines stop at the day.
    auto* separacao = Abrir<TfrmRelatorioErrosSeparacao>();
    ASSERT_EQ(Pesquisar(separacao), QStringList{});
    const TCubo& s = separacao->Cubo();
    EXPECT_EQ(s.TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s}));
    EXPECT_EQ(Titulos(s.CamposDaArea(TAreaCubo::Filtro)),
              (QStringList{u"Cód. Produto"_s, u"Produto"_s, u"Setor"_s, u"Estação"_s}));
    EXPECT_EQ(Celula(s, {u"Março"_s, u"5"_s}, {u"2026"_s, tipo1}, u"Qt. Erros"_s).Texto, u"2"_s);
    EXPECT_EQ(Celula(s, {u"Março"_s, u"5"_s}, {u"2026"_s, tipo2}, u"Qt. Erros"_s).Texto, u"1"_s);
    EXPECT_EQ(Celula(s, {}, {}, u"Qt. Erros"_s).Texto, u"3"_s);
}

// ---------------------------------------------------------------- reconference

namespace {
// The rows are written by calling Volumes from the test and not in SetUp, because the printing and
// chart tests first need a database without any.
class JanelaReconferencia : public JanelaIndicadores
{
protected:
    // Order 100 of the day: volume 1001 (product 1, sector 2) checked by Ana and reconferred
    // by Bruno, who found errors in products 1 and 3; volume 1002 (product 3) checked by Ana.
    void Volumes()
    {
        S->Saida(100, As(Dia, 8), 7);
        S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Reconferido), 1);
        S->VolumeProduto(1001, 1, 5, 5);
        S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
        S->Historico(1001, CodigoDe(StatusVolume::Reconferido), 31, As(Dia, 11));
        S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 1);
        // Product 3 has no address and therefore no sector. A search by sector 2 finds volume 1001
        // only.
        S->VolumeProduto(1002, 3, 4, 4);
        S->Historico(1002, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
        ErroConferencia(1, 1001, 1, 1, 31);
        // The error names product 3, which is not among the products of volume 1001. This gives
        // two wrong items against one item reconferred, the case in which the item share has to be
        // held at 100 %.
        ErroConferencia(2, 1001, 3, 2, 31);
    }
};
} // namespace

// Follows one window through its filters: no filter, a sector, then a user, with the percentages
// checked on the unfiltered rows.
TEST_F(JanelaReconferencia, CreationFiltersAndPercentagesOfTheCells)
{
    Volumes();
    auto* janela = Abrir<TfrmRelatorioSaidaReconferencia>();
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), Texto(janela, u"edtDataFinal"_s)) << "today only";
    EXPECT_EQ(Texto(janela, u"EdtCdUsuario"_s), QString());
    auto* setor = Controle<QComboBox>(janela, u"CbEndSetor"_s);
    ASSERT_GE(setor->count(), 2);
    EXPECT_EQ(setor->itemText(0), u"<< TODOS >>"_s);
    EXPECT_EQ(setor->findText(u"2 MEDICAMENTOS"_s), setor->count() - 1);

    // "<< TODOS >>" and no user: 0 and "%".
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    EXPECT_EQ(janela->SetorPesquisado(), 0);
    // "%" matches any text in a SQL LIKE, so no user typed means no restriction.
    EXPECT_EQ(janela->UsuarioPesquisado(), u"%"_s);
    EXPECT_EQ(janela->Relatorio().RecordCount(), 2);
    const TCubo& c = janela->Cubo();
    EXPECT_EQ(Titulos(c.CamposDados()),
              (QStringList{u"Vol. Conf."_s, u"Vol. Reconf."_s, u"% Vol. Reconf."_s, u"Vol. Erros"_s,
                           u"% Vol. Erros"_s, u"Itens Conf."_s, u"Itens Reconf."_s, u"% Itens Reconf."_s,
                           u"Itens Erros"_s, u"% Itens Erros"_s, u"Unid. Conf."_s, u"Unid. Reconf."_s,
                           u"% Unid. Reconf."_s}));
    const QStringList ano{u"2026"_s};
    // Traced from Volumes: 1 of 2 volumes reconferred is 50 %, and that one has errors, so 1 of 1
    // is 100 %. Two errors over one item would give 200 % but read 100,00%. For the units, 5 / 9 =
    // 55.555... reads 55,56%, rounded and not cut as in the picking efficiency.
    const struct
    {
        QString Dado, Texto;
    } casos[] = {
        {u"Vol. Conf."_s, u"2"_s},           {u"Vol. Reconf."_s, u"1"_s},
        {u"% Vol. Reconf."_s, u"50,00%"_s},  {u"% Vol. Erros"_s, u"100,00%"_s},
        {u"Itens Conf."_s, u"2"_s},          {u"Itens Reconf."_s, u"1"_s},
        {u"Itens Erros"_s, u"2"_s},          {u"% Itens Erros"_s, u"100,00%"_s}, // 2 errors of 1 item
        {u"% Unid. Reconf."_s, u"55,56%"_s},                                     // 5 of 9
    };
    for (const auto& k : casos)
        EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s}, ano, k.Dado).Texto, k.Texto) << k.Dado.toStdString();
    // A volume dragged into the rows: the one not reconferred reads 0 where its base is 0.
    ASSERT_TRUE(janela->Grade().MoverCampo(u"fldcdVolume"_s, TAreaCubo::Linha));
    // Volume 1002 was never reconferred, so the share of errors would divide by zero; the cell
    // shows 0,00% and not an error or a blank.
    EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s, u"1002"_s}, ano, u"% Vol. Erros"_s).Texto, u"0,00%"_s);
    EXPECT_EQ(Celula(c, {u"Março"_s, u"5"_s, u"1002"_s}, ano, u"% Itens Erros"_s).Texto, u"0,00%"_s);

    // A sector: the integer before the first blank.
    setor->setCurrentIndex(setor->findText(u"2 MEDICAMENTOS"_s));
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    EXPECT_EQ(janela->SetorPesquisado(), 2);
    EXPECT_EQ(janela->Relatorio().RecordCount(), 1);
    setor->setCurrentIndex(0);

    // A user typed: his name shown and his code passed.
    Respostas().Limpar();
    Digitar(janela, u"EdtCdUsuario"_s, u"31"_s);
    // The code is looked up when the focus leaves the field, so the name appears only after this
    // step.
    Focar(janela, u"CbEndSetor"_s);
    EXPECT_EQ(Texto(janela, u"LblUsuario"_s), u"BRUNO"_s);
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    EXPECT_EQ(janela->UsuarioPesquisado(), u"31"_s);
    // The user counts separately in each role: Ana did both checks, Bruno the reconference.
    // Filtering by Bruno therefore leaves 0 checked and 1 reconferred.
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Vol. Conf."_s).Texto, u"0"_s)
        << "Bruno checked none";
    EXPECT_EQ(Celula(janela->Cubo(), {u"Março"_s, u"5"_s}, ano, u"Vol. Reconf."_s).Texto, u"1"_s);
}

// Errors found on volumes that were only checked are not counted against the reconferred
// ones: the error share is the share of reconferred volumes with errors, never above 100 %.
TEST_F(JanelaReconferencia, TheErrorShareCountsOnlyReconferredVolumes)
{
    Volumes();
    // 1003 and 1004 checked by Ana, not reconferred, with errors; 1005 reconferred by Bruno
    // without errors.
    for (qint64 volume : {1003, 1004, 1005}) {
        // The number within the order is 3, 4 or 5, following numbers 1 and 2 already used by
        // Volumes.
        S->Volume(volume, 100, static_cast<int>(volume - 1000), CodigoDe(StatusVolume::Conferido), 1);
        S->VolumeProduto(volume, 3, 2, 2);
        S->Historico(volume, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
    }
    // A second product in volume 1004 gives it two items with errors, so counting them by mistake
    // would change the item figures as well as the volume ones.
    S->VolumeProduto(1004, 4, 1, 1);
    ErroConferencia(3, 1003, 3, 1, 30);
    ErroConferencia(4, 1004, 3, 1, 30);
    ErroConferencia(5, 1004, 4, 2, 30);
    // Volume 1005 joins 1001 as the second reconferred one, without errors, and brings the share
    // down to one half.
    S->Historico(1005, CodigoDe(StatusVolume::Reconferido), 31, As(Dia, 11));

    auto* janela = Abrir<TfrmRelatorioSaidaReconferencia>();
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    const TCubo& c = janela->Cubo();
    const QStringList dia{u"Março"_s, u"5"_s}, ano{u"2026"_s};
    // Reconferred are 1001 and 1005, with errors only 1001: 1 of 2 is 50 %. Taking in 1003 and
    // 1004 would make it 3 of 2. The items are one per reconferred volume, and the two errors of
    // 1001 give 2 of 2.
    const struct
    {
        QString Dado, Texto;
    } casos[] = {
        {u"Vol. Reconf."_s, u"2"_s},  {u"Vol. Erros"_s, u"1"_s},  {u"% Vol. Erros"_s, u"50,00%"_s},
        {u"Itens Reconf."_s, u"2"_s}, {u"Itens Erros"_s, u"2"_s}, {u"% Itens Erros"_s, u"100,00%"_s},
    };
    for (const auto& k : casos)
        EXPECT_EQ(Celula(c, dia, ano, k.Dado).Texto, k.Texto) << k.Dado.toStdString();
    // Volume by volume: the ones only checked show no errors.
    ASSERT_TRUE(janela->Grade().MoverCampo(u"fldcdVolume"_s, TAreaCubo::Linha));
    for (const QString& volume : {u"1003"_s, u"1004"_s})
        EXPECT_EQ(Celula(c, dia + QStringList{volume}, ano, u"Vol. Erros"_s).Texto, u"0"_s)
            << volume.toStdString();
    EXPECT_EQ(Celula(c, dia + QStringList{u"1001"_s}, ano, u"% Vol. Erros"_s).Texto, u"100,00%"_s);

    // The chart of the errors: one of the two reconferred volumes.
    auto* paginas = Controle<QTabWidget>(janela, u"pgcRelatorio"_s);
    // Showing this page is what builds the chart data; before it the dataset read below has not
    // been filled for this search.
    paginas->setCurrentWidget(Controle(janela, u"TbsAnaliseGraph"_s));
    ASSERT_EQ(janela->CdsVolErros().RecordCount(), 2);
    // The second record is the share with errors. Its label carries the percentage and its value
    // the plain count of volumes.
    EXPECT_EQ(janela->CdsVolErros().AsString(1, u"Label"_s), u"Erros 50,00%"_s);
    EXPECT_EQ(janela->CdsVolErros().AsInteger(1, u"Value"_s), 1);
}

TEST_F(JanelaReconferencia, AUserOfLettersOrUnknownIsRefusedAndNotApplied)
{
    Volumes();
    auto* janela = Abrir<TfrmRelatorioSaidaReconferencia>();
    const struct
    {
        // Two kinds of refusal with their own messages: text that is not a number, and a number
        // that belongs to no user.
        QString Codigo, Mensagem;
    } casos[] = {{u"abc"_s, u"Código inválido!"_s}, {u"999"_s, u"Usuário não encontrado!"_s}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Codigo.toStdString());
        Respostas().Limpar();
        Digitar(janela, u"EdtCdUsuario"_s, k.Codigo);
        Focar(janela, u"CbEndSetor"_s);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).endsWith(k.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Texto(janela, u"LblUsuario"_s), QString());
        // The refused code is wiped from the field. Left there, the next search would either
        // complain again or filter by it.
        EXPECT_EQ(Texto(janela, u"EdtCdUsuario"_s), QString());
        ASSERT_EQ(Pesquisar(janela), QStringList{});
        EXPECT_EQ(janela->UsuarioPesquisado(), u"%"_s);
        // Both volumes come back, so the refused code did not restrict the query.
        EXPECT_EQ(janela->Relatorio().RecordCount(), 2);
    }
    // Typed and searched without leaving the field: checked by the search.
    Controle<QLineEdit>(janela, u"EdtCdUsuario"_s)->setText(u"999"_s);
    // setText moves no focus, so the check made on leaving the field has not run, and the search
    // has to make it before using the code.
    const QStringList m = Pesquisar(janela);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).endsWith(u"Usuário não encontrado!"_s)) << m.at(0).toStdString();

    // The search dialog's choice is loaded.
    AoAbrirModal([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), u"Pesquisar Usuário"_s);
        Digitar(modal, u"edtPesquisar"_s, u"BRUNO"_s);
        Clicar(modal, u"btnPesquisar"_s);
        Tecla(modal, u"dbgPesquisar"_s, Qt::Key_Return);
    });
    // The handler above is set before this click, since the dialog opens and is answered within
    // it. Return on the result grid takes the user found.
    Clicar(janela, u"BtnPesquisarUsuario"_s);
    EXPECT_EQ(Texto(janela, u"EdtCdUsuario"_s), u"31"_s);
    EXPECT_EQ(Texto(janela, u"LblUsuario"_s), u"BRUNO"_s);
}

// Three attempts in a row on one window: before any search, after a search without rows, and with
// rows. Only the last may reach the preview.
TEST_F(JanelaReconferencia, PrintWithAndWithoutRows)
{
    auto* janela = Abrir<TfrmRelatorioSaidaReconferencia>();
    int previas = 0;
    QStringList textos;
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        // Stands in for showing the preview: it counts the calls and collects the printed texts.
        // The count is what proves that the first two attempts opened nothing.
        ++previas;
        // The cast is to a reference, so any other kind of dialog throws and the test fails
        // instead of reading from the wrong object.
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        // The pages are completed first, so that the page count and the texts read below cover the
        // whole report.
        v.Modelo().ConcluirTudo();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    Respostas().Limpar();
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Operação inválida!\rNão existem dados para gerar relatório."_s));
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    Respostas().Limpar();
    Janela().Pressionar(aImprimir);
    EXPECT_EQ(previas, 0) << "no rows in the period";

    // Written while the window is open; the print sees the rows only through the new search that
    // follows.
    Volumes();
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    Respostas().Limpar();
    Janela().Pressionar(aImprimir);
    EXPECT_EQ(Mensagens(), QStringList{});
    EXPECT_EQ(previas, 1);
    const QString tudo = textos.join(u'\n');
    EXPECT_TRUE(tudo.contains(u"05/03/2026"_s)) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(u"50,00%"_s)) << "the reconferred share is printed: " << tudo.toStdString();
    // The texts were joined one per line, so the blanks become line breaks. Matching them as one
    // run checks the order too: date, 2 checked, 1 reconferred, 50,00%, 1 with errors, 100,00%.
    EXPECT_TRUE(tudo.contains(u"05/03/2026 2 1 50,00% 1 100,00%"_s.replace(u' ', u'\n'))) << "the day's sums";
    EXPECT_TRUE(tudo.contains(u"100,00%"_s)) << "the error share is printed";
}

// Geracoes counts the builds. The test follows it through the cases: page shown without rows,
// search while hidden, page shown with rows, and search while shown.
TEST_F(JanelaReconferencia, TheChartPageIsRebuiltWhenShownAndAfterASearchWhileShown)
{
    auto* janela = Abrir<TfrmRelatorioSaidaReconferencia>();
    auto* paginas = Controle<QTabWidget>(janela, u"pgcRelatorio"_s);
    QWidget* grafico = Controle(janela, u"TbsAnaliseGraph"_s);
    EXPECT_EQ(paginas->tabText(paginas->indexOf(grafico)), u"Análise Gráfica da Reconferência"_s);
    // No rows: nothing is built.
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    paginas->setCurrentWidget(grafico);
    // Both the count and the file name must stay untouched, so no empty page is written to disk.
    EXPECT_EQ(janela->Geracoes(), 0);
    EXPECT_EQ(janela->ArquivoGrafico(), QString());

    // Leaves the chart page, so that the next search runs while it is hidden and the build has to
    // wait until it is shown again.
    paginas->setCurrentIndex(0);
    Volumes();
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    EXPECT_EQ(janela->Geracoes(), 0) << "the page is not shown";
    paginas->setCurrentWidget(grafico);
    // Exactly one build for the search and the showing together.
    EXPECT_EQ(janela->Geracoes(), 1);
    EXPECT_EQ(janela->CdsVolConferido().AsString(1, u"Label"_s), u"ReConferidos 50,00%"_s);
    EXPECT_EQ(janela->CdsVolErros().AsString(1, u"Label"_s), u"Erros 100,00%"_s);
    ASSERT_FALSE(janela->ArquivoGrafico().isEmpty());
    EXPECT_TRUE(janela->ArquivoGrafico().startsWith(PastaDoPrograma()));
    // Reads the file again at each call, because a redraw changes its content. A file that cannot
    // be opened gives an empty text.
    const auto pagina = [&] {
        QFile f(janela->ArquivoGrafico());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_TRUE(pagina().contains(u"ReConferidos 50,00%"_s));

    // A search while the page is shown redraws it: only the sector's volume now.
    auto* setor = Controle<QComboBox>(janela, u"CbEndSetor"_s);
    setor->setCurrentIndex(setor->findText(u"2 MEDICAMENTOS"_s));
    ASSERT_EQ(Pesquisar(janela), QStringList{});
    // The redraw comes from the search itself, without changing pages. With only volume 1001 left,
    // 1 of 1 is reconferred and the share goes from 50 to 100 %.
    EXPECT_EQ(janela->Geracoes(), 2);
    EXPECT_EQ(janela->CdsVolConferido().AsString(1, u"Label"_s), u"ReConferidos 100,00%"_s);
    EXPECT_TRUE(pagina().contains(u"ReConferidos 100,00%"_s));
    // The old share must be gone: the page is replaced, not added to.
    EXPECT_FALSE(pagina().contains(u"ReConferidos 50,00%"_s));

    // The page opens in the browser (the desktop's, here the seam).
    QString aberta;
    TfrmRelatorioSaidaReconferencia::DefinirAbrirPagina([&](const QString& arquivo) {
        // Records the path it was asked to open, so the test can compare it with the file that was
        // built. The return value plays the browser's success.
        aberta = arquivo;
        return true;
    });
    Respostas().Limpar();
    Clicar(janela, u"BtnAbrirGrafico"_s);
    EXPECT_EQ(aberta, janela->ArquivoGrafico());
    EXPECT_EQ(Mensagens(), QStringList{}) << "opened: nothing to say";

    // A desktop that cannot open a browser: the user is told where the page is.
    aberta.clear();
    // Same seam, now reporting failure. The path is still passed, and the window must turn the
    // false into a message.
    TfrmRelatorioSaidaReconferencia::DefinirAbrirPagina([&](const QString& arquivo) {
        aberta = arquivo;
        return false;
    });
    Respostas().Limpar();
    Clicar(janela, u"BtnAbrirGrafico"_s);
    EXPECT_EQ(aberta, janela->ArquivoGrafico());
    // The whole list is compared, so this is the only message. The path is shown with the
    // separators of the platform, while ArquivoGrafico keeps its own form.
    EXPECT_EQ(Mensagens(), QStringList{u"Não foi possível abrir o navegador. A página está em: "_s +
                                       QDir::toNativeSeparators(janela->ArquivoGrafico())});
}
