// The inbound pivot analyses offscreen on a crafted week of receipts, on both backends: each
// opens from its enabled menu item and searches the demo data; the efficiency's daily
// averages, its "Eficiência" from the same cell and its traffic light on cells and totals
// with the levels read at each search; the productivity sums and a dimension dragged into the
// rows; refused dates and parameters leave no rows; the export with every group expanded.
#include "db/uEsquema.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/pivot/uTCubo.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmRelatorioEficienciaEntrada.h"
#include "reports/uFrmRelatorioProdutividadeEntradaGeral.h"
#include "reports/uFrmRelatorioProdutividadeEntradaIndividual.h"
#include "stock/apoio_entrada_indicadores.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The three states of the traffic light: lime from the target upwards, yellow from the acceptable
// level up to the target, red below the acceptable level.
const QColor Lima(0, 255, 0);
const QColor Amarelo(255, 255, 0);
const QColor Vermelho(255, 0, 0);

// Shared setup of the window tests: a database, the receipts helper that writes to it, and the
// window under test. Nothing is inserted by SetUp, so each test chooses between the demo data and
// the crafted week.
class JanelaIndicadoresEntrada : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // Needs the connection, so it can only be built after the base SetUp.
        R = std::make_unique<Recebimentos>(Conexao());
    }
    void TearDown() override
    {
        // Reverse order of the setup: the window closes while the receipts and the database still
        // exist. The file chooser is static and would otherwise stay installed for the tests that
        // follow.
        Fechar();
        TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo({});
        R.reset();
        BancoComModulos::TearDown();
    }
    // Only updates an existing row. A parameter that was deleted is not created again by this
    // call, which matters for the order of the refusal cases below. The values are bound in the
    // order of the placeholders, value first and name second.
    void Parametro(const QString& nome, const QString& valor) const
    {
        R->Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"_s, {valor, nome});
    }
    // Exports the pivot through the toolbar to a file of the folder and reads the file back
    // as text (empty when no file was written).
    QString Exportar(const QTemporaryDir& pasta, const QString& nome)
    {
        const QString arquivo = pasta.filePath(nome);
        // The path is captured by value because the chooser stays installed after this method
        // returns, until the next export or TearDown replaces it.
        TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo([arquivo](const QString&) { return arquivo; });
        Janela().Pressionar(aExportar);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        // The file may be in UTF-16 or UTF-8. It is decoded as UTF-16 first, and finding
        // "Workbook" confirms the guess; otherwise the same bytes are read as UTF-8.
        const QString texto = QStringDecoder(QStringConverter::Utf16LE)(bytes);
        return texto.contains(u"Workbook"_s) ? texto : QString::fromUtf8(bytes);
    }
    // Fills both dates and presses search on the toolbar. The outcome is left to the caller, as a
    // refused search shows only in the messages and in the emptied pivot.
    void Pesquisar(TfrmPadraoRelatorioCubo* janela, const QString& inicial, const QString& final)
    {
        Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(inicial);
        Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(final);
        Janela().Pressionar(aPesquisar);
    }

    std::unique_ptr<Recebimentos> R;
};

// The value and background of one data field in the cell of a row path and a column path of
// the pivot as shown (totals of a group included).
struct TCelula
{
    QVariant Valor;
    QString Texto;
    QColor Cor;
};
TCelula Celula(TCubo& cubo, const QStringList& linha, const QStringList& coluna, const QString& titulo)
{
    // An empty path stands for node 0, the grand total of that axis; any other path is resolved to
    // its node by the pivot.
    const int noLinha = linha.isEmpty() ? 0 : cubo.NoLinha(linha);
    const int noColuna = coluna.isEmpty() ? 0 : cubo.NoColuna(coluna);
    for (qsizetype l = 0; l < cubo.Linhas().size(); ++l) {
        if (cubo.Linhas()[l].No != noLinha)
            continue;
        // One column node appears once for each data field shown under it, so the node alone is
        // not enough and the field's title picks the column.
        for (qsizetype c = 0; c < cubo.Colunas().size(); ++c)
            if (cubo.Colunas()[c].No == noColuna &&
                cubo.CamposDados().at(cubo.Colunas()[c].Dado)->Titulo == titulo)
                return {cubo.Valor(int(l), int(c)), cubo.Texto(int(l), int(c)),
                        cubo.CorFundo(int(l), int(c))};
    }
    // The failure is recorded explicitly because the empty result could pass unnoticed: its value
    // reads as 0 and its colour equals QColor(), both of which are expected by some cases.
    ADD_FAILURE() << "no cell " << linha.join(u'/').toStdString() << " x " << coluna.join(u'/').toStdString()
                  << " " << titulo.toStdString();
    return {};
}
} // namespace

TEST_F(JanelaIndicadoresEntrada, EachOpensFromItsMenuItemAndSearchesTheDemoData)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    // Forty days back is wide enough to include the demo receipt finished ten days ago, whose
    // month is looked for in the export.
    const QString inicial = QDate::currentDate().addDays(-40).toString(u"dd/MM/yyyy"_s);
    const QString final = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    const struct
    {
        QStringList Caminho;
        QString Classe;
        QString Titulo;
    } itens[] = {
        {{u"Relatórios"_s, u"Entrada"_s, u"Eficiência"_s},
         u"TfrmRelatorioEficienciaEntrada"_s,
         u"Relatório de Eficiência da Entrada"_s},
        {{u"Relatórios"_s, u"Entrada"_s, u"Produtividade"_s, u"Geral"_s},
         u"TfrmRelatorioProdutividadeEntradaGeral"_s,
         u"Relatório de Produtividade da Entrada - Geral"_s},
        {{u"Relatórios"_s, u"Entrada"_s, u"Produtividade"_s, u"Individual"_s},
         u"TfrmRelatorioProdutividadeEntradaIndividual"_s,
         u"Relatório de Produtividade da Entrada - Individual"_s},
    };
    {
        // The inner block destroys the main window, and with it the menu part of the test, before
        // the analyses are opened again on their own.
        TfrmPrincipal frm;
        for (const auto& item : itens) {
            SCOPED_TRACE(item.Classe.toStdString());
            QAction* acao = frm.ItemDoMenu(item.Caminho);
            ASSERT_NE(acao, nullptr);
            EXPECT_TRUE(acao->isEnabled());
            acao->trigger();
            TfrmPadrao* janela = frm.JanelaAberta(item.Classe);
            ASSERT_NE(janela, nullptr);
            EXPECT_EQ(janela->windowTitle(), item.Titulo);
        }
    }
    QTemporaryDir pasta;
    int exportados = 0;
    // The same check for the three analyses; they are passed as their common base, so only what
    // that base offers is used here.
    const auto pesquisar = [&](TfrmPadraoRelatorioCubo* janela) {
        SCOPED_TRACE(janela->windowTitle().toStdString());
        Pesquisar(janela, inicial, final);
        EXPECT_EQ(Mensagens(), QStringList{});
        EXPECT_GT(janela->Cubo().Registros(), 0);
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar})) << "none of them prints";
        // Exported with every group expanded, also the ones the user collapsed.
        janela->Cubo().ExpandirTudo(false);
        // The counter gives each analysis its own file (1.xls, 2.xls, 3.xls), so an export that
        // wrote nothing cannot be hidden by the file of the previous one.
        const QString texto = Exportar(pasta, QString::number(++exportados) + u".xls"_s);
        EXPECT_EQ(Mensagens(), QStringList{});
        EXPECT_TRUE(texto.contains(u"Total Geral"_s));
        // The demo receipt finished ten days ago is in all three.
        const QString mes = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                .standaloneMonthName(QDate::currentDate().addDays(-10).month());
        // The locale gives the month in lower case, so the first letter is raised to match the
        // pivot: "março" becomes "Março Total".
        EXPECT_TRUE(texto.contains(QString(mes.left(1).toUpper() + mes.mid(1) + u" Total"_s)))
            << "the month's days and its total line";
    };
    pesquisar(Abrir<TfrmRelatorioEficienciaEntrada>());
    pesquisar(Abrir<TfrmRelatorioProdutividadeEntradaGeral>());
    pesquisar(Abrir<TfrmRelatorioProdutividadeEntradaIndividual>());
}

// The summary of a cell from the sums and counts of its days, as a table.
TEST(EficienciaEntrada, CellSummaryFromTheAveragesOfTheSameCell)
{
    const struct
    {
        const char* Caso;
        double Unidades;
        qint64 Dias;
        double Conferidas;
        qint64 DiasConferidos;
        double Esperado;
    } casos[] = {
        {"a day", 64, 1, 54, 1, 54.0 / 64.0},
        {"a month of five days: average over average", 216, 5, 61, 5, 61.0 / 216.0},
        {"everything checked", 10, 2, 10, 2, 1.0},
        {"no units: 100 %", 0, 3, 0, 3, 1.0},
        {"no day at all: 100 %", 0, 0, 0, 0, 1.0},
        {"a target reached exactly stays at it", 20, 1, 19, 1, 0.95},
    };
    // The first function answers the sum of a field and the second its count of days; a name other
    // than fldUnidades gets the checked figures. For the five days, 61 / 5 = 12.2 over 216 / 5 =
    // 43.2 is again 61 / 216. Zero units or zero days must give 1.0 instead of a division by zero.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TSomasCelula somas(
            [&](const QString& campo) { return campo == u"fldUnidades"_s ? c.Unidades : c.Conferidas; },
            [&](const QString& campo) { return campo == u"fldUnidades"_s ? c.Dias : c.DiasConferidos; });
        EXPECT_DOUBLE_EQ(TfrmRelatorioEficienciaEntrada::Eficiencia(somas).toDouble(), c.Esperado);
    }
    // 19 / 20 and 95.0 / 100 yield the same double, so this value sits exactly on the target and
    // must count as reached. A strict comparison in the traffic light would turn it yellow.
    const TSomasCelula exato([](const QString& campo) { return campo == u"fldUnidades"_s ? 20.0 : 19.0; },
                             [](const QString&) { return qint64(1); });
    EXPECT_EQ(TSemaforoCubo({u"fldEficiencia"_s, 95.0 / 100, 85.0 / 100})
                  .Cor(TfrmRelatorioEficienciaEntrada::Eficiencia(exato)),
              Lima);
}

// The week: days 02/03 61 units (0 checked), 03/03 71 (7), 04/03 64 (54), 05/03 and 06/03 10
// (0). March shows the daily averages 43,2 and 12,2 and 61 / 216 = 28,24 %.
TEST_F(JanelaIndicadoresEntrada, EfficiencyAveragesTheDaysAndColoursCellsAndTotals)
{
    R->Semana();
    // Levels are stored as percentages while the cells hold fractions. With 80 and 25 the week
    // covers the three colours: 54 / 64 = 84.4 % is lime, 61 / 216 = 28.24 % yellow and 7 / 71 =
    // 9.86 % red.
    Parametro(u"entIndicadoresEficienciaMeta"_s, u"80"_s);
    Parametro(u"entIndicadoresEficienciaAceitavel"_s, u"25"_s);
    auto* janela = Abrir<TfrmRelatorioEficienciaEntrada>();
    Pesquisar(janela, u"02/03/2026"_s, u"06/03/2026"_s);
    ASSERT_EQ(Mensagens(), QStringList{});
    TCubo& cubo = janela->Cubo();
    // One record per day, which is why the month's figures are divided by 5.
    EXPECT_EQ(cubo.Registros(), 5);
    const QStringList ano{u"2026"_s};
    const QStringList marco{u"Março"_s};
    // A null Texto leaves the shown text unchecked, and an invalid QColor() means that the cell
    // has no background of its own. Valor holds the unrounded figure: the receipts average 9 / 5 =
    // 1.8 and are shown as "2".
    const struct
    {
        const char* Caso;
        QStringList Linha;
        QStringList Coluna;
        QString Campo;
        double Valor;
        QString Texto;
        QColor Cor;
    } casos[] = {
        {"a day's units", {u"Março"_s, u"4"_s}, ano, u"Unidades"_s, 64, u"64"_s, QColor()},
        {"a day's efficiency at or above the target",
         {u"Março"_s, u"4"_s},
         ano,
         u"Eficiência"_s,
         54.0 / 64,
         QString(),
         Lima},
        {"a day below the acceptable level",
         {u"Março"_s, u"3"_s},
         ano,
         u"Eficiência"_s,
         7.0 / 71,
         u"9,86%"_s,
         Vermelho},
        {"an open receipt's day without checks",
         {u"Março"_s, u"5"_s},
         ano,
         u"Eficiência"_s,
         0,
         u"0,00%"_s,
         Vermelho},
        {"the month's average units", marco, ano, u"Unidades"_s, 43.2, u"43"_s, QColor()},
        {"the month's average checked units", marco, ano, u"Unidades Conf."_s, 12.2, u"12"_s, QColor()},
        {"the month's average receipts", marco, ano, u"Notas"_s, 9.0 / 5, u"2"_s, QColor()},
        {"the month's efficiency from its averages, yellow", marco, ano, u"Eficiência"_s, 61.0 / 216,
         u"28,24%"_s, Amarelo},
        {"the grand total is coloured too", {}, ano, u"Eficiência"_s, 61.0 / 216, u"28,24%"_s, Amarelo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TCelula celula = Celula(cubo, c.Linha, c.Coluna, c.Campo);
        EXPECT_NEAR(celula.Valor.toDouble(), c.Valor, 1e-9);
        if (!c.Texto.isNull()) {
            EXPECT_EQ(celula.Texto, c.Texto);
        }
        EXPECT_EQ(celula.Cor, c.Cor);
    }

    // A receipt of January whose only line declares no units: its days have no units to
    // check, so their efficiency and the month's are 100 %.
    R->Entrada(16, u"016"_s, QDateTime(QDate(2026, 1, 10), QTime(8, 0)),
               QDateTime(QDate(2026, 1, 12), QTime(9, 0)));
    // The third argument is the declared units: 0 here leaves the days with nothing to divide by.
    R->Linha(16, 1, 0);
    Pesquisar(janela, u"10/01/2026"_s, u"12/01/2026"_s);
    // The receipt runs from 10/01 to 12/01 and counts on each of those days, hence three records.
    // The search reuses the open window, so the pivot behind cubo is refilled in place.
    ASSERT_EQ(cubo.Registros(), 3);
    // The day, its month and the grand total, the empty path being the last.
    for (const QStringList& linha :
         {QStringList{u"Janeiro"_s, u"10"_s}, QStringList{u"Janeiro"_s}, QStringList{}}) {
        SCOPED_TRACE(linha.join(u'/').toStdString());
        const TCelula celula = Celula(cubo, linha, ano, u"Eficiência"_s);
        EXPECT_EQ(celula.Texto, u"100,00%"_s);
        EXPECT_EQ(celula.Cor, Lima);
    }
    // Puts the March dates back in the fields, since the searches below only press the button.
    Pesquisar(janela, u"02/03/2026"_s, u"06/03/2026"_s);

    // The levels are read again at each search (a decimal comma accepted).
    Parametro(u"entIndicadoresEficienciaMeta"_s, u"28,2"_s);
    Janela().Pressionar(aPesquisar);
    // The month's 28.24 % was yellow against 80 and now passes the target of 28.2.
    EXPECT_EQ(Celula(cubo, marco, ano, u"Eficiência"_s).Cor, Lima);
    Parametro(u"entIndicadoresEficienciaMeta"_s, u"95"_s);
    Parametro(u"entIndicadoresEficienciaAceitavel"_s, u"85"_s);
    Janela().Pressionar(aPesquisar);
    // Day 4 was lime with a target of 80; its 84.4 % now falls just short of the acceptable 85.
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"4"_s}, ano, u"Eficiência"_s).Cor, Vermelho);
}

TEST_F(JanelaIndicadoresEntrada, RefusedDatesAndParametersLeaveNoRows)
{
    R->Semana();
    auto* janela = Abrir<TfrmRelatorioEficienciaEntrada>();
    // The order of the cases matters. Each round starts with a good search, and only the
    // acceptable level is restored before it, so the case that deletes the target has to stay
    // last.
    const struct
    {
        const char* Caso;
        // Runs between the good search and the refused one, so that only the latter sees the
        // changed parameter.
        std::function<void()> Preparar;
        QString Inicial;
        QString Final;
        QString Mensagem;
    } casos[] = {
        {"an invalid start", [] {}, u"32/03/2026"_s, u"06/03/2026"_s, u"Data Inicial inválida!"_s},
        {"an inverted period", [] {}, u"06/03/2026"_s, u"02/03/2026"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {"a threshold that is no number",
         [this] { Parametro(u"entIndicadoresEficienciaAceitavel"_s, u"abc"_s); }, u"02/03/2026"_s,
         u"06/03/2026"_s, u"'abc' não é um valor de ponto flutuante válido"_s},
        {"a missing threshold",
         [this] {
             R->Executar(u"DELETE FROM tbParametro WHERE nmParametro = 'entIndicadoresEficienciaMeta'"_s);
         },
         u"02/03/2026"_s, u"06/03/2026"_s, u"Parâmetro \"entIndicadoresEficienciaMeta\" não encontrado!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // A good search first, so that the refused one has rows to drop.
        Parametro(u"entIndicadoresEficienciaAceitavel"_s, u"85"_s);
        Pesquisar(janela, u"02/03/2026"_s, u"06/03/2026"_s);
        ASSERT_EQ(janela->Cubo().Registros(), 5);
        // Clears the answers so that the count of 1 below belongs to the refused search alone.
        Respostas().Limpar();
        c.Preparar();
        Pesquisar(janela, c.Inicial, c.Final);
        ASSERT_EQ(Mensagens().size(), 1);
        // Only the end is compared, as the message may carry a prefix before its text.
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
        // Both the records and the visible lines must be gone: rows left on the screen would look
        // like the answer to the refused filter.
        EXPECT_EQ(janela->Cubo().Registros(), 0);
        EXPECT_TRUE(janela->Cubo().Linhas().isEmpty());
        Respostas().Limpar();
    }
}

TEST_F(JanelaIndicadoresEntrada, GeneralProductivitySumsAndTakesADimensionIntoTheRows)
{
    R->Semana();
    auto* janela = Abrir<TfrmRelatorioProdutividadeEntradaGeral>();
    Pesquisar(janela, u"01/03/2026"_s, u"06/03/2026"_s);
    ASSERT_EQ(Mensagens(), QStringList{});
    TCubo& cubo = janela->Cubo();
    const QStringList marco{u"Março"_s};
    // Texts of the March line, which adds the days up instead of averaging them as the efficiency
    // does: 54 units of day 4 plus 7 of day 3 give 61.
    const struct
    {
        QString Campo;
        QString Texto;
    } casos[] = {
        {u"Notas"_s, u"2"_s},         {u"Itens"_s, u"3"_s},        {u"Volumes"_s, u"6"_s},
        {u"Unidades"_s, u"61"_s},     {u"Qt. Entrada"_s, u"55"_s}, {u"Qt. Segregada"_s, u"3"_s},
        {u"Qt. Devolvida"_s, u"1"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Celula(cubo, marco, {u"2026"_s}, c.Campo).Texto, c.Texto) << c.Campo.toStdString();
    // Offered in the filter area, not shown until dragged.
    for (const QString& titulo : {u"Código"_s, u"Nº Nota Fiscal"_s, u"Tipo"_s, u"Fornecedor"_s}) {
        // Searched by title within the filter area only, so a field already placed in the rows or
        // columns would fail here.
        bool achou = false;
        for (const TCampoCubo* campo : cubo.CamposDaArea(TAreaCubo::Filtro))
            achou = achou || campo->Titulo == titulo;
        EXPECT_TRUE(achou) << titulo.toStdString();
    }
    // Fields are moved by internal name but read by title. The invoice becomes the third row
    // level, below month and day, and the three-part paths that follow exist only after this move,
    // so a refusal ends the test.
    ASSERT_TRUE(janela->Grade().MoverCampo(u"fldNotaFiscal"_s, TAreaCubo::Linha));
    // The invoice is matched as text, so its leading zero is part of the path.
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"4"_s, u"0123"_s}, {u"2026"_s}, u"Unidades"_s).Texto, u"54"_s);
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"3"_s, u"555"_s}, {u"2026"_s}, u"Volumes"_s).Texto, u"1"_s);
}

TEST_F(JanelaIndicadoresEntrada, IndividualProductivityShowsUsersUnderTheDaysAndExportsEverything)
{
    R->Semana();
    auto* janela = Abrir<TfrmRelatorioProdutividadeEntradaIndividual>();
    Pesquisar(janela, u"01/03/2026"_s, u"06/03/2026"_s);
    ASSERT_EQ(Mensagens(), QStringList{});
    TCubo& cubo = janela->Cubo();
    // The order of the levels is also the order of the parts in each row path below: month, day,
    // user.
    EXPECT_EQ(cubo.TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Usuário"_s}));
    const QStringList ano{u"2026"_s};
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"4"_s, u"ANA"_s}, ano, u"Unidades"_s).Texto, u"42"_s);
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"4"_s, u"ANA"_s}, ano, u"Volumes"_s).Texto, u"4"_s);
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"4"_s, u"BRUNO"_s}, ano, u"Qt. Segregada"_s).Texto, u"3"_s);
    EXPECT_EQ(Celula(cubo, {u"Março"_s, u"3"_s, u"BRUNO"_s}, ano, u"Unidades"_s).Texto, u"7"_s);
    // The same dates total 62 here and 61 in the general analysis, so expected figures cannot be
    // carried over from one test to the other.
    EXPECT_EQ(Celula(cubo, {}, ano, u"Unidades"_s).Texto, u"62"_s);

    // The user collapses March; the export still writes every day and user.
    cubo.ExpandirLinha({u"Março"_s}, false);
    QTemporaryDir pasta;
    const QString texto = Exportar(pasta, u"individual.xls"_s);
    EXPECT_EQ(Mensagens(), QStringList{});
    for (const QString& t : {u"Março Total"_s, u"ANA"_s, u"BRUNO"_s, u"Total Geral"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString();
}
