// The pivot without widgets (sums, averages, counts, percentages of the column total,
// computed ratios in total cells, the traffic light, dates as texts, filters, areas and
// expansion) and the pivot window base offscreen (its period, the empty export, the
// expanded export read back, the chart page).
#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/pivot/uGraficoCubo.h"
#include "frame/pivot/uTCubo.h"
#include "frame/report/uTFonteVetor.h"
#include "frame/uFrmPadraoRelatorioCubo.h"
#include "support/uJanelaTeste.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Two months of 2024 and one day of 2023; two users; Conf and Erros per row.
TFonteVetor Fonte()
{
    // The dates come as date-times, as day-first text and as ISO text, so the grouping must read
    // all three. Conf adds up to 60 in January, 40 in February and 100 in December, 200 in all;
    // Erros to 4, 10 and 50, 64 in all. The empty cdCliente makes January count 2 clients over 3
    // rows.
    return TFonteVetor({u"Data"_s, u"Usuario"_s, u"Conf"_s, u"Erros"_s, u"cdCliente"_s},
                       {{QDateTime(QDate(2024, 1, 10), QTime(8, 0)), u"Ana"_s, 10, 1, 5},
                        {QDateTime(QDate(2024, 1, 10), QTime(9, 0)), u"Bia"_s, 30, 3, 6},
                        {QDateTime(QDate(2024, 1, 11), QTime(9, 0)), u"Ana"_s, 20, 0, QVariant()},
                        {u"05/02/2024"_s, u"Bia"_s, 40, 10, 7},
                        {u"2023-12-31"_s, u"Ana"_s, 100, 50, 8}});
}

// One source column feeds three fields. The year goes across; the month and the day go down, and
// the order of the calls puts the month outside the day, so row paths read {month, day}.
void Datas(TCubo& c)
{
    c.AdicionarCampo({u"fldAno"_s, u"Data"_s, u"Ano"_s, TAreaCubo::Coluna, TGrupoData::Ano});
    c.AdicionarCampo({u"fldMes"_s, u"Data"_s, u"Mês"_s, TAreaCubo::Linha, TGrupoData::Mes});
    c.AdicionarCampo({u"fldDia"_s, u"Data"_s, u"Dia"_s, TAreaCubo::Linha, TGrupoData::Dia});
}

// The name doubles as the caption shown in the column titles. It is separate from the source
// column so that several data fields can summarise the same one.
TCampoCubo Dado(const QString& nome, const QString& campo, TResumoCubo resumo, const QString& formato = {})
{
    TCampoCubo c{nome, campo, nome, TAreaCubo::Dados};
    c.Resumo = resumo;
    c.Formato = formato;
    return c;
}

} // namespace

TEST(Cubo, SummariesOfCellsAndTotalsAsATable)
{
    const TFonteVetor fonte = Fonte();
    TCubo c;
    Datas(c);
    c.AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma, u"###,###,###,###0"_s));
    c.AdicionarCampo(Dado(u"Erros"_s, u"Erros"_s, TResumoCubo::Soma));
    c.AdicionarCampo(Dado(u"Media"_s, u"Conf"_s, TResumoCubo::Media));
    c.AdicionarCampo(Dado(u"Clientes"_s, u"cdCliente"_s, TResumoCubo::Contagem));
    c.AdicionarCampo(Dado(u"Part"_s, u"Conf"_s, TResumoCubo::PercentualColuna));
    TCampoCubo taxa = Dado(u"Taxa"_s, u"Erros"_s, TResumoCubo::Personalizado, u"0.00%"_s);
    // The formula works on the sums of the cell, asked for by source column, in total cells too:
    // the grand total gives 64 / 200 = 0.32, not the ratios of the cells added up.
    taxa.Calculo = [](const TSomasCelula& s) { return s.Razao(u"Erros"_s, u"Conf"_s); };
    c.AdicionarCampo(taxa);
    c.DefinirFonte(&fonte);
    c.Construir();
    ASSERT_EQ(c.Registros(), 5);

    // Nodes are looked up by their path of labels, outermost first. Node 0 is the grand total on
    // either axis, so the checks for more than 0 make sure that a lookup did not end there.
    const int ano2024 = c.NoColuna({u"2024"_s});
    const int janeiro = c.NoLinha({u"Janeiro"_s});
    const int dia10 = c.NoLinha({u"Janeiro"_s, u"10"_s});
    const int dezembro = c.NoLinha({u"Dezembro"_s});
    ASSERT_GT(ano2024, 0);
    ASSERT_GT(janeiro, 0);
    ASSERT_GT(dia10, 0);
    // dado is the position of the data field in the order of adding: 0 Conf, 1 Erros, 2 Media, 3
    // Clientes, 4 Part, 5 Taxa. Day 10 sums 10 + 30 = 40 with 1 + 3 errors, hence the ratio 4 / 40
    // = 0.1. January averages 60 / 3 = 20 and holds 60 of the 100 of 2024, hence 0.6. An invalid
    // expected value means that the cell must not exist.
    const struct
    {
        const char* caso;
        int linha, coluna, dado;
        QVariant esperado;
    } casos[] = {
        {"sum of a day", dia10, ano2024, 0, 40.0},
        {"sum of a month (row total)", janeiro, ano2024, 0, 60.0},
        {"grand total over every year", 0, 0, 0, 200.0},
        {"average of a month", janeiro, ano2024, 2, 20.0},
        {"count skips empty values", janeiro, ano2024, 3, qint64(2)},
        {"percentage of the column total", janeiro, ano2024, 4, 0.6},
        {"percentage in the grand total row", 0, ano2024, 4, 1.0},
        {"ratio in a day cell", dia10, ano2024, 5, 0.1},
        {"ratio of the sums in a total cell, not a sum of ratios", 0, 0, 5, 64.0 / 200.0},
        {"no cell where the year has no rows", dezembro, ano2024, 0, QVariant()},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        const QVariant v = c.ValorNo(k.linha, k.coluna, k.dado);
        // An invalid variant converts to 0.0, so an absent cell is told by its validity; compared
        // as a number it would look like a real zero.
        if (!k.esperado.isValid())
            EXPECT_FALSE(v.isValid());
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), k.esperado.toDouble());
    }
}

TEST(Cubo, ZeroDivisorLeavesTheCellEmpty)
{
    TFonteVetor fonte({u"Data"_s, u"Conf"_s, u"Erros"_s}, {{u"01/03/2024"_s, 0, 3}});
    TCubo c;
    Datas(c);
    c.AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma));
    TCampoCubo taxa = Dado(u"Taxa"_s, u"Erros"_s, TResumoCubo::Personalizado, u"0.00%"_s);
    taxa.Calculo = [](const TSomasCelula& s) { return s.Razao(u"Erros"_s, u"Conf"_s); };
    c.AdicionarCampo(taxa);
    c.DefinirFonte(&fonte);
    c.Construir();
    ASSERT_FALSE(c.Linhas().isEmpty());
    // The only year has two visible columns, Conf at 0 and Taxa at 1. Its ratio is 3 / 0, which
    // must give an empty text, not a zero percentage.
    EXPECT_EQ(c.Texto(0, 1), QString());
}

TEST(Cubo, LayoutOfLinesTotalsAndExpansion)
{
    const TFonteVetor fonte = Fonte();
    TCubo c;
    Datas(c);
    c.AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma));
    c.DefinirFonte(&fonte);
    c.Construir();
    // Rows: January (days 10, 11, total), February (day 5, total), December (31, total), grand total.
    QStringList linhas;
    for (const TLinhaCubo& l : c.Linhas())
        linhas << (l.Tipo == TTipoLinhaCubo::TotalGeral
                       ? u"Total Geral"_s
                       : l.Rotulos.join(u'/') + (l.Tipo == TTipoLinhaCubo::Total ? u" Total"_s : QString()));
    // Months follow the calendar, not the alphabet, which would put Dezembro first. The December
    // of 2023 comes after the months of 2024 because the year is on the other axis.
    EXPECT_EQ(linhas,
              (QStringList{u"Janeiro/10"_s, u"Janeiro/11"_s, u"Janeiro Total"_s, u"Fevereiro/5"_s,
                           u"Fevereiro Total"_s, u"Dezembro/31"_s, u"Dezembro Total"_s, u"Total Geral"_s}));
    // Column totals are off: one column per year, no grand total column.
    ASSERT_EQ(c.Colunas().size(), 2);
    // The years come out ascending although the source lists 2024 first, so column 1 is 2024 from
    // here on.
    EXPECT_EQ(c.TituloColuna(0), u"2023 - Conf"_s);
    EXPECT_EQ(c.TituloColuna(1), u"2024 - Conf"_s);
    c.TotalGeralColuna = true;
    c.Construir();
    EXPECT_EQ(c.Colunas().size(), 3);
    EXPECT_EQ(c.Texto(int(c.Linhas().size()) - 1, 2), u"200"_s);

    // Collapsing January shows one line with its sum; the state survives a rebuild.
    c.ExpandirLinha({u"Janeiro"_s}, false);
    // The three January lines (10, 11 and the total) become one, so 8 - 2 = 6, with no call to
    // Construir in between.
    EXPECT_EQ(c.Linhas().size(), 6);
    EXPECT_FALSE(c.Linhas().at(0).Expandido);
    EXPECT_EQ(c.Texto(0, 1), u"60"_s);
    c.Construir();
    EXPECT_EQ(c.Linhas().size(), 6);
    c.ExpandirTudo(true);
    EXPECT_EQ(c.Linhas().size(), 8);
}

TEST(Cubo, AreasFiltersAndFormats)
{
    const TFonteVetor fonte = Fonte();
    TCubo c;
    Datas(c);
    c.AdicionarCampo({u"fldUsuario"_s, u"Usuario"_s, u"Usuário"_s, TAreaCubo::Filtro});
    TCampoCubo conf = Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma);
    conf.FixoEmDados = true;
    c.AdicionarCampo(conf);
    c.DefinirFonte(&fonte);
    EXPECT_EQ(c.ValoresDoCampo(u"fldUsuario"_s), (QStringList{u"Ana"_s, u"Bia"_s}));
    // The list names the values that stay: only Bia's rows pass, 30 and 40, hence 2 records and a
    // grand total of 70.
    c.Campo(u"fldUsuario"_s)->ValoresFiltro = {u"Bia"_s};
    c.Construir();
    EXPECT_EQ(c.Registros(), 2);
    EXPECT_DOUBLE_EQ(c.ValorNo(0, 0, 0).toDouble(), 70.0);
    // A field fixed to the data area does not move; a filter field becomes a row level.
    EXPECT_FALSE(c.MoverCampo(u"Conf"_s, TAreaCubo::Linha));
    // The moved field goes to the end of the row levels, inside the day, so a full path now has
    // three labels.
    EXPECT_TRUE(c.MoverCampo(u"fldUsuario"_s, TAreaCubo::Linha));
    c.Construir();
    EXPECT_EQ(c.TitulosLinhas(), (QStringList{u"Mês"_s, u"Dia"_s, u"Usuário"_s}));
    EXPECT_GT(c.NoLinha({u"Janeiro"_s, u"10"_s, u"Bia"_s}), 0);

    // The masks use a comma for thousands and a point for decimals, and the text comes out the
    // Brazilian way round. The percent mask multiplies by 100, so 0.1234 gives 12,34%. The
    // three-part mask splits seconds: 3725 = 1 * 3600 + 2 * 60 + 5. An empty value gives an empty
    // text, not 0,00%.
    const struct
    {
        QVariant valor;
        QString formato, texto;
    } formatos[] = {
        {1234567.0, u"###,###,###,###0"_s, u"1.234.567"_s},
        {0.1234, u"0.00%"_s, u"12,34%"_s},
        {3725, u"%.2d:%.2d:%.2d"_s, u"01:02:05"_s},
        {QDate(2024, 3, 5), u"dd/mm/yy"_s, u"05/03/24"_s},
        {QVariant(), u"0.00%"_s, QString()},
    };
    for (const auto& f : formatos)
        EXPECT_EQ(TCubo::Formatar(f.valor, f.formato), f.texto) << f.formato.toStdString();
}

TEST(Cubo, TrafficLightPaintsTotalsToo)
{
    // Both limits belong to the better colour: 0.9 is already green and 0.7 already yellow. No
    // value gives no colour at all.
    const TSemaforoCubo s{u"Efic"_s, 0.9, 0.7};
    EXPECT_EQ(s.Cor(0.95), QColor(0, 255, 0));
    EXPECT_EQ(s.Cor(0.9), QColor(0, 255, 0));
    EXPECT_EQ(s.Cor(0.7), QColor(255, 255, 0));
    EXPECT_EQ(s.Cor(0.69), QColor(255, 0, 0));
    EXPECT_FALSE(s.Cor(QVariant()).isValid());

    const TFonteVetor fonte = Fonte();
    TCubo c;
    Datas(c);
    c.AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma));
    c.AdicionarCampo(Dado(u"Erros"_s, u"Erros"_s, TResumoCubo::Soma));
    TCampoCubo ef = Dado(u"Efic"_s, u"Conf"_s, TResumoCubo::Personalizado);
    ef.Calculo = [](const TSomasCelula& x) {
        return x.Soma(u"Conf"_s) == 0 ? QVariant() : QVariant(1 - x.Soma(u"Erros"_s) / x.Soma(u"Conf"_s));
    };
    c.AdicionarCampo(ef);
    c.Semaforo = s;
    c.DefinirFonte(&fonte);
    c.Construir();
    // Each year takes three visible columns, one per data field: 0 to 2 are 2023 and 3 to 5 are
    // 2024. Column 5 is thus Efic of 2024 and column 3 its Conf, which the light, tied to Efic by
    // name, leaves unpainted.
    const int ultima = int(c.Linhas().size()) - 1;
    // Grand total of 2024: 1 - 14/100 = 0.86 -> yellow; the Conf column has no colour.
    EXPECT_EQ(c.CorFundo(ultima, 5), QColor(255, 255, 0));
    EXPECT_FALSE(c.CorFundo(ultima, 3).isValid());
    // 2023 day 31: 1 - 50/100 -> red.
    EXPECT_EQ(c.CorFundo(c.Linhas().size() - 3, 2), QColor(255, 0, 0));
}

namespace {
class TfrmCuboTeste : public TfrmPadraoRelatorioCubo
{
public:
    TfrmCuboTeste()
    {
        setWindowTitle(u"Análise de Teste"_s);
        Datas(Cubo());
        Cubo().AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma));
    }
    bool Vazio = false;

protected:
    // Reached through the base when aPesquisar is pressed. The dates are texts of 10 characters,
    // and the packet is handed over even without rows, so that an empty search still gives the
    // dataset its fields.
    void PesquisarRegistros() override
    {
        cdsRelatorio->Close();
        TDataPacket p({TFieldDef(u"Data"_s, ftString, 10), TFieldDef(u"Conf"_s, ftInteger)});
        if (!Vazio) {
            p.AppendRow({u"10/01/2024"_s, 5});
            p.AppendRow({u"11/01/2024"_s, 7});
            p.AppendRow({u"01/02/2024"_s, 1});
        }
        cdsRelatorio->SetData(p);
    }
};
} // namespace

TEST(JanelaCubo, PeriodExportAndHiddenChart)
{
    JanelaTeste tela;
    auto* janela = tela.Abrir(new TfrmCuboTeste());
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Controle<QLineEdit>(janela, u"edtDataInicial"_s)->text(),
              QDate(hoje.year(), hoje.month(), 1).toString(u"dd/MM/yyyy"_s));
    EXPECT_EQ(Controle<QLineEdit>(janela, u"edtDataFinal"_s)->text(), hoje.toString(u"dd/MM/yyyy"_s));
    auto* paginas = Controle<QTabWidget>(janela, u"pgcRelatorio"_s);
    EXPECT_FALSE(paginas->isTabVisible(1));
    EXPECT_FALSE(paginas->isTabEnabled(1));
    EXPECT_EQ(paginas->tabText(0), u"Relatório"_s);
    EXPECT_EQ(tela.Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));

    QTemporaryDir pasta;
    QStringList titulos;
    const QString arquivo = pasta.filePath(u"cubo.xls"_s);
    // The choice of a file is replaced by a function that records the title and returns a path in
    // the temporary folder. It is set on the class and refers to locals of this test, so it must
    // be taken out before they are destroyed.
    TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo([&](const QString& t) {
        titulos << t;
        return arquivo;
    });
    // Nothing searched yet: the export is refused.
    tela.Pressionar(aExportar);
    ASSERT_EQ(tela.Respostas().Mensagens().size(), 1);
    EXPECT_TRUE(tela.Respostas().Mensagens().at(0).Texto.endsWith(
        u"] Operação inválida!\rNão existem registros para serem exportados."_s));
    // The refusal comes before the user is asked for a file name.
    EXPECT_TRUE(titulos.isEmpty());
    tela.Respostas().Limpar();

    tela.Pressionar(aPesquisar);
    EXPECT_TRUE(Controle<QLabel>(janela, u"lblTempo"_s)->text().startsWith(u"Tempo: 00:00:"_s));
    EXPECT_EQ(tela.Habilitados(), (TListaAtalhos{aPesquisar, aExportar})) << "the base does not print";
    // The base look is detached: totals keep the default background; attached, they are orange.
    TModeloCubo& modelo = janela->Grade().Modelo();
    // The last line is the grand total, after January 10, 11 and total and February 1 and total:
    // six lines, which become four once January is collapsed.
    const int total = int(janela->Cubo().Linhas().size()) - 1;
    const QModelIndex celula = modelo.index(total, modelo.columnCount() - 1);
    EXPECT_FALSE(modelo.data(celula, Qt::BackgroundRole).isValid());
    modelo.Estilo.Ligado = true;
    EXPECT_EQ(modelo.data(celula, Qt::BackgroundRole).value<QColor>(), QColor(255, 169, 83));
    modelo.Estilo.Ligado = false;
    // The user collapses January; the export still writes every day.
    janela->Grade().AlternarLinha(0, 0);
    EXPECT_EQ(janela->Cubo().Linhas().size(), 4);
    tela.Pressionar(aExportar);
    EXPECT_EQ(titulos, QStringList{u"Exportar Relatório"_s});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The encoding of the export is not assumed: the bytes are read as UTF-16 first and, if the
    // word Workbook does not come out, as UTF-8.
    QString texto = QStringDecoder(QStringConverter::Utf16LE)(bytes);
    if (!texto.contains(u"Workbook"_s))
        texto = QString::fromUtf8(bytes);
    for (const QString& t :
         {u"Janeiro"_s, u"10"_s, u"11"_s, u"Janeiro Total"_s, u"Total Geral"_s, u"2024 - Conf"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString();
    EXPECT_EQ(janela->Cubo().Linhas().size(), 4) << "the user's groups stay as they were";

    // A search that finds nothing: the export is refused again.
    janela->Vazio = true;
    tela.Respostas().Limpar();
    tela.Pressionar(aPesquisar);
    tela.Pressionar(aExportar);
    ASSERT_EQ(tela.Respostas().Mensagens().size(), 1);
    // Takes out the function that refers to titulos and arquivo.
    TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo({});
}

TEST(JanelaCubo, ChartShowsColumnsAndLinesAndSavesA32BitPicture)
{
    const TFonteVetor fonte = Fonte();
    TCubo c;
    Datas(c);
    c.AdicionarCampo(Dado(u"Conf"_s, u"Conf"_s, TResumoCubo::Soma));
    c.AdicionarCampo(Dado(u"Erros"_s, u"Erros"_s, TResumoCubo::Soma));
    c.DefinirFonte(&fonte);
    c.Construir();
    TGraficoCubo g;
    g.resize(400, 300);
    g.Mostrar(c);
    EXPECT_EQ(g.Series(), 2);
    g.Mostrar(c, TGraficoCubo::TDiagrama::Linhas);
    EXPECT_EQ(g.Series(), 2);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"grafico.jpg"_s);
    g.SalvarImagem(arquivo);
    // The format is named by hand because the picture is expected to be a BMP although the file
    // name ends in .jpg.
    QImage lida(arquivo, "BMP");
    ASSERT_FALSE(lida.isNull());
    EXPECT_EQ(lida.depth(), 32);
}
