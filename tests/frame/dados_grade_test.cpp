/*
 * Exercises a client dataset shown in a grid, then the export of that dataset to a spreadsheet
 * file. The grid tests send mouse and key events to a shown widget and check that cursor, flags,
 * sort order, colours and column widths agree between grid and dataset. The export tests choose a
 * path through a replaceable hook, run the export and read the file back as text. Tests in each
 * group start from a packet built in memory, so expected values follow from the row number. The
 * fixtures declare the dataset or folder first and set up the rest around it.
 */
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "support/uRespostas.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds rows whose names run backwards against their codes: with 20 rows, row 0 holds code 1 and
// "Cliente 000020", row 19 holds code 20 and "Cliente 000001". The zero padding makes text order
// equal number order. Ativo is 0 on even row indexes and 1 on odd ones, which the toggle and
// colour tests rely on.
TDataPacket selecao(int linhas)
{
    TDataPacket p({{u"cdSaida"_s, ftInteger}, {u"nmCliente"_s, ftString, 50}, {u"Ativo"_s, ftInteger}});
    p.Reserve(linhas);
    for (int i = 0; i < linhas; ++i)
        p.AppendRow({i + 1, u"Cliente %1"_s.arg(linhas - i, 6, 10, QLatin1Char('0')), i % 2});
    return p;
}

// Counts what views ask of the model.
class TContador : public TClientDataSet
{
public:
    QVariant data(const QModelIndex& i, int papel) const override
    {
        ++Chamadas;
        MaiorLinha = std::max(MaiorLinha, i.row());
        // The base class still answers, so the counting leaves what the view shows unchanged. The
        // counters are mutable because data() is const.
        return TClientDataSet::data(i, papel);
    }
    mutable int Chamadas = 0;
    mutable int MaiorLinha = -1;
};

// Dados is declared before Grade, so the grid, which was given its address, is destroyed first.
// Keep that order.
struct TGrade : ::testing::Test
{
    TClientDataSet Dados;
    TDBGrid Grade;
    void SetUp() override
    {
        Dados.SetData(selecao(20));
        Grade.setDataSet(&Dados);
        Grade.resize(500, 300);
        Grade.show();
    }
    // The point is in viewport coordinates, so clicks that use it go to Grade.viewport() and not
    // to the grid itself.
    QPoint centro(int linha, int coluna) { return Grade.visualRect(Dados.index(linha, coluna)).center(); }
};
} // namespace

TEST_F(TGrade, CheckColumnTogglesByClickAndSpace)
{
    ExibirCheckBox(&Grade, u"Ativo"_s);
    // Row index 2 is record 3, since RecNo counts from 1. Its flag starts at 2 % 2 = 0, so the
    // click gives 1 and the Space after it gives 0 again.
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, centro(2, 2));
    EXPECT_EQ(Dados.RecNo(), 3);
    EXPECT_EQ(Dados.FieldByName(u"Ativo"_s).AsInteger(), 1);
    QTest::keyClick(&Grade, Qt::Key_Space);
    EXPECT_EQ(Dados.FieldByName(u"Ativo"_s).AsInteger(), 0);
    // Space elsewhere and clicks on other columns leave the flag alone.
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, centro(3, 1));
    // The click on column 1 moved the cursor to row index 3 and made the name column current; its
    // flag was 3 % 2 = 1 and has to stay 1.
    QTest::keyClick(&Grade, Qt::Key_Space);
    EXPECT_EQ(Dados.RecNo(), 4);
    EXPECT_EQ(Dados.FieldByName(u"Ativo"_s).AsInteger(), 1);

    // A window's own rule replaces the plain toggle.
    QStringList pedidos;
    // With the hook set, a click hands over the field name and changes no value itself: row 0
    // keeps its 0 because this hook merely records the call.
    Grade.setAoAlternar([&](const QString& campo) { pedidos << campo; });
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, centro(0, 2));
    EXPECT_EQ(pedidos, QStringList{u"Ativo"_s});
    EXPECT_EQ(Dados.FieldByName(u"Ativo"_s).AsInteger(), 0);
}

TEST_F(TGrade, ColourHookIsAskedForTheCellsDrawn)
{
    QList<QPoint> pedidas;
    Grade.setAoDesenhar([&](int linha, int campo, TDBGrid::TCorCelula& cor) {
        pedidas << QPoint(campo, linha);
        // Field 2 is Ativo, so odd row indexes get the colour: row 1 is expected to have it and
        // row 2 is not.
        if (Dados.Valor(linha, 2).toInt() == 1)
            cor.Fundo = QColor(254, 129, 122);
    });
    // Grabbing the viewport paints it at once, so the hook has run by the time its calls are
    // checked.
    const QImage imagem = Grade.viewport()->grab().toImage();
    ASSERT_FALSE(pedidas.isEmpty());
    const QRect r = Grade.visualRect(Dados.index(1, 1));
    // The comparison is exact, so the sampled pixel must be clear of text and of the cell's
    // border; hence a point just inside the right edge.
    EXPECT_EQ(imagem.pixelColor(r.right() - 2, r.center().y()), QColor(254, 129, 122));
    const QRect r0 = Grade.visualRect(Dados.index(2, 1));
    EXPECT_NE(imagem.pixelColor(r0.right() - 2, r0.center().y()), QColor(254, 129, 122));
}

TEST_F(TGrade, TitleClickSortsAndCursorFollowsBothWays)
{
    QHeaderView* titulos = Grade.horizontalHeader();
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(Dados.IndexFieldNames(), u" nmCliente "_s);
    // Ascending by name puts "Cliente 000001" first, and that is the row with code 20.
    EXPECT_EQ(Dados.Valor(0, 0).toInt(), 20);

    // Code 15 belongs to "Cliente 000006", row index 5 after the sort. The move starts in the
    // dataset and the grid has to follow; the next step goes the other way, from grid row 7 to
    // record 8.
    Dados.Locate(u"cdSaida"_s, 15);
    EXPECT_EQ(Grade.currentIndex().row(), Dados.LinhaAtual());
    Grade.setCurrentIndex(Dados.index(7, 1));
    EXPECT_EQ(Dados.RecNo(), 8);

    Dados.FieldByName(u"Ativo"_s).setVisible(false);
    Dados.FieldByName(u"nmCliente"_s).setDisplayLabel(u"Cliente"_s);
    EXPECT_TRUE(Grade.isColumnHidden(2));
    EXPECT_EQ(Dados.headerData(1, Qt::Horizontal).toString(), u"Cliente"_s);
}

// Widths given in the original screens' pixels come out in the grid's font: a column given
// the width of twenty original characters holds twenty letters of this font, and grows with a
// larger font; no column, given a width or not, is narrower than its whole title.
TEST_F(TGrade, ColumnWidthsFollowTheFontAndNeverCutTheTitle)
{
    const QString vinte = u"abcdefghijABCDEFGHIJ"_s;
    // Twenty average characters come to 110 original pixels, about 5.5 each. LarguraDada returns
    // that number as given, while columnWidth returns the width converted to the current font.
    Grade.setColumnWidth(1, static_cast<int>(20 * TDBGrid::LarguraMediaOriginal));
    EXPECT_EQ(Grade.LarguraDada(1), 110);
    EXPECT_GE(Grade.columnWidth(1), Grade.fontMetrics().horizontalAdvance(vinte));
    const int antes = Grade.columnWidth(1);
    const QFont original = Grade.font();

    QFont maior = original;
    maior.setPointSizeF(maior.pointSizeF() * 2);
    Grade.setFont(maior);
    EXPECT_GE(Grade.columnWidth(1), QFontMetrics(maior).horizontalAdvance(vinte));
    // The column must grow in the same proportion as the font's average character width, not by
    // the point size, which need not scale glyphs exactly twofold.
    EXPECT_NEAR(Grade.columnWidth(1) / static_cast<double>(antes),
                TDBGrid::LarguraMedia(maior) / TDBGrid::LarguraMedia(original), 0.02);
    EXPECT_GT(Grade.columnWidth(1), antes * 3 / 2);
    // A font change leaves the given width alone; only the width on screen is worked out anew.
    EXPECT_EQ(Grade.LarguraDada(1), 110);

    // A long title on a narrow given width, on a column left at the default width, and one
    // given after its width: each column shows its whole title within the header's margins.
    QHeaderView* titulos = Grade.horizontalHeader();
    // The style's header margin applies on both sides of the title, hence twice.
    const int margens = 2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
    const QString longo = u"Capacidade de Armazenagem (Cm3)"_s;
    Dados.FieldByName(u"cdSaida"_s).setDisplayLabel(longo);
    Grade.setColumnWidth(0, 30);
    EXPECT_GE(Grade.columnWidth(0), titulos->fontMetrics().horizontalAdvance(longo) + margens);
    Dados.FieldByName(u"Ativo"_s).setDisplayLabel(u"026 - Vol. Recorrente"_s);
    EXPECT_GE(Grade.columnWidth(2),
              titulos->fontMetrics().horizontalAdvance(u"026 - Vol. Recorrente"_s) + margens);
    // Here the width comes first and the longer title second, so a label change alone must widen
    // the column.
    Grade.setColumnWidth(1, 20);
    Dados.FieldByName(u"nmCliente"_s).setDisplayLabel(longo + u" do Cliente"_s);
    EXPECT_GE(Grade.columnWidth(1),
              titulos->fontMetrics().horizontalAdvance(longo + u" do Cliente"_s) + margens);

    // A hidden column asks nothing for its title; shown again, it has its room.
    Dados.FieldByName(u"Ativo"_s).setVisible(false);
    // Zero means the title sets no minimum while the column is hidden; the label itself is kept
    // and counts again once the field is visible.
    EXPECT_EQ(Grade.LarguraDoTitulo(2), 0);
    Dados.FieldByName(u"Ativo"_s).setVisible(true);
    EXPECT_GE(Grade.columnWidth(2),
              titulos->fontMetrics().horizontalAdvance(u"026 - Vol. Recorrente"_s) + margens);
}

// A large set costs only what the screen shows.
TEST(Grade, ViewAsksOnlyForTheVisibleRows)
{
    TContador dados;
    dados.SetData(selecao(100000));
    TDBGrid grade;
    grade.setDataSet(&dados);
    grade.resize(500, 300);
    grade.show();
    grade.viewport()->grab();
    EXPECT_GT(dados.Chamadas, 0);
    // A grid 300 pixels high has room for few rows, so a request beyond row 50 would mean the view
    // is walking the whole set.
    EXPECT_LT(dados.MaiorLinha, 50);
    dados.Last();
    grade.viewport()->grab();
    EXPECT_EQ(grade.currentIndex().row(), 99999);
    // The count covers both paints and the jump to the end. One pass over 100000 rows would
    // already exceed it twentyfold, even for a single column.
    EXPECT_LT(dados.Chamadas, 5000);
}

// ---------------------------------------------------------------- spreadsheet export

namespace {
QString referencia()
{
    return QStringLiteral(WMS_TESTES_FONTES) + u"/frame/planilha_esperada.xls"_s;
}

// The rows cover the cases the writer must format: markup characters, accents and quotes in the
// first; negative numbers, a year's last day and a time of 5 milliseconds in the second; nulls in
// all but the code and Ativo in the third. cdOculto is created invisible.
TDataPacket produtos()
{
    TDataPacket p({{u"cdProduto"_s, ftLargeint},
                   {u"nmProduto"_s, ftString, 255, u"Descrição <Produto>"_s},
                   {u"Ativo"_s, ftInteger},
                   {u"cdOculto"_s, ftInteger, 0, {}, false},
                   {u"vlUnitario"_s, ftCurrency},
                   {u"Peso"_s, ftFloat},
                   {u"qtCaixa"_s, ftInteger},
                   {u"dtValidade"_s, ftDate},
                   {u"dtEntrada"_s, ftDateTime},
                   {u"hrCorte"_s, ftTime},
                   {u"Rastrear"_s, ftBoolean},
                   {u"Excluir"_s, ftInteger},
                   {u"Remover"_s, ftInteger}});
    p.AppendRow({qlonglong(7891234567890), u"Sabão & Cia <1kg> \"extra\""_s, 1, 99, 1234.5, 0.125, 12,
                 QDate(2021, 4, 20), QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7)), QTime(8, 30), true, 0,
                 0});
    p.AppendRow({2, u"Café"_s, 0, 98, 0.1, -2.5, -3, QDate(2021, 12, 31),
                 QDateTime(QDate(2022, 1, 2), QTime(0, 0, 0, 5)), QTime(23, 59, 59), false, 1, 1});
    p.AppendRow({3, QVariant(), 1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant()});
    return p;
}

// Skips the two bytes of the byte order mark and decodes the rest. Text ending in CR LF yields one
// extra empty string at the end, which size checks must count.
QStringList linhas(const QByteArray& bytes)
{
    QStringDecoder d(QStringConverter::Utf16LE);
    QString texto = d(bytes.mid(2));
    return texto.split(u"\r\n"_s);
}

struct TExportacao : ::testing::Test
{
    QTemporaryDir Pasta;
    TRespostas Respostas;
    QString Arquivo;
    void SetUp() override { Arquivo = Pasta.filePath(u"consulta.xls"_s); }
    // The file chooser is set through a free function and outlives the fixture, so it is cleared
    // here lest a later test inherit this one's path.
    void TearDown() override { DefinirEscolhaArquivoExportacao({}); }
    void escolher(const QString& nome)
    {
        // The name is captured by value because the hook runs after this method has returned.
        DefinirEscolhaArquivoExportacao([nome] { return nome; });
    }
    QByteArray lido()
    {
        QFile f(Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

TEST_F(TExportacao, FileMatchesTheReferenceByteForByte)
{
    TClientDataSet dados;
    dados.SetData(produtos());
    escolher(Arquivo);
    ExportarExcel(dados);
    EXPECT_TRUE(dados.Eof()) << "the dataset is left at its end";
    ASSERT_EQ(Respostas.Mensagens().size(), 1);
    EXPECT_EQ(Respostas.Mensagens()[0].Texto, u"Exportação realizada com sucesso!"_s);
    EXPECT_EQ(Respostas.Mensagens()[0].Titulo, u"Sucesso"_s);
    EXPECT_EQ(Respostas.Mensagens()[0].Icone, TIcone::Informacao);

    const QByteArray obtido = lido();
    ASSERT_TRUE(obtido.startsWith("\xFF\xFE"));
    // With this variable set, the output just produced becomes the reference and the test is
    // skipped rather than passed, as nothing was compared.
    if (qEnvironmentVariableIsSet("WMS_REGRAVAR_REFERENCIAS")) {
        QFile f(referencia());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obtido);
        GTEST_SKIP() << "reference rewritten: " << referencia().toStdString();
    }
    QFile f(referencia());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << referencia().toStdString();
    const QByteArray esperado = f.readAll();
    if (obtido != esperado) {
        const QStringList a = linhas(esperado), b = linhas(obtido);
        // value(i) gives an empty string past the end, so files of different length can be walked
        // together. The failure added after the loop is still needed: an extra empty line, for
        // instance, shows no difference here.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                ADD_FAILURE() << "line " << i + 1 << "\n- " << a.value(i).toStdString() << "\n+ "
                              << b.value(i).toStdString();
        ADD_FAILURE()
            << "the spreadsheet differs from " << referencia().toStdString()
            << "; after reviewing the change, regenerate it with\n  WMS_REGRAVAR_REFERENCIAS=1 "
               "./test_frame_dados_grade --gtest_filter=TExportacao.FileMatchesTheReferenceByteForByte";
    }
}

// The export writes what the grid shows: its columns in the order the user moved them to,
// without the ones hidden, under the grid's captions.
TEST_F(TExportacao, TakesTheColumnsAsTheGridShowsThem)
{
    TClientDataSet dados;
    dados.SetData(produtos());
    dados.FieldByName(u"cdProduto"_s).setDisplayLabel(u"Código"_s);
    TDBGrid grade;
    grade.setDataSet(&dados);
    grade.show();
    QHeaderView* titulos = grade.horizontalHeader();
    // A field's index is also its logical section in the header. moveSection takes visual
    // positions, so each is looked up again just before its move.
    const auto campo = [&dados](const QString& nome) { return dados.FieldByName(nome).Index(); };
    titulos->moveSection(titulos->visualIndex(campo(u"nmProduto"_s)), 0);
    titulos->moveSection(titulos->visualIndex(campo(u"qtCaixa"_s)), 1);
    // Peso hidden as the windows hide a field; dtEntrada hidden in the grid itself.
    dados.FieldByName(u"Peso"_s).setVisible(false);
    grade.setColumnHidden(campo(u"dtEntrada"_s), true);

    // The cells of the title row and of the first data row, as written.
    const auto celulas = [this] {
        static const QRegularExpression dado(u"<ss:Data ss:Type=\"[A-Za-z]+\">(.*)</ss:Data>"_s);
        QList<QStringList> linhasPlanilha;
        for (const QString& l : linhas(lido())) {
            // A row tag opens a new list and later cells join the last one; cell data before the
            // first row is ignored. Captured text stays escaped, as in the file.
            if (l == u"<ss:Row>"_s)
                linhasPlanilha.append(QStringList());
            else if (const QRegularExpressionMatch m = dado.match(l);
                     m.hasMatch() && !linhasPlanilha.isEmpty())
                linhasPlanilha.last() << m.captured(1);
        }
        return linhasPlanilha.mid(0, 2);
    };
    // Besides the hidden fields, Ativo, Excluir and Remover are absent although visible. A time
    // alone is written on the day 1899-12-31, and true as 1.
    const QList<QStringList> esperado{{u"Descrição &lt;Produto&gt;"_s, u"qtCaixa"_s, u"Código"_s,
                                       u"vlUnitario"_s, u"dtValidade"_s, u"hrCorte"_s, u"Rastrear"_s},
                                      {u"Sabão &amp; Cia &lt;1kg&gt; \"extra\""_s, u"12"_s,
                                       u"7891234567890"_s, u"1234.5"_s, u"2021-04-20"_s,
                                       u"1899-12-31T08:30:00.000"_s, u"1"_s}};
    escolher(Arquivo);
    ExportarExcel(dados);
    EXPECT_EQ(celulas(), esperado);

    // A grid of a window not on screen (another page) is what the user left there, too; a
    // field shown again comes back at its place.
    grade.hide();
    dados.FieldByName(u"Peso"_s).setVisible(true);
    ExportarExcel(dados);
    // Peso returns between vlUnitario and dtValidade, its place in field order, while the two
    // moved columns stay in front.
    EXPECT_EQ(celulas().value(0).mid(0, 6),
              (QStringList{u"Descrição &lt;Produto&gt;"_s, u"qtCaixa"_s, u"Código"_s, u"vlUnitario"_s,
                           u"Peso"_s, u"dtValidade"_s}));
}

TEST_F(TExportacao, ClosedDatasetGivesNoWorksheetAndEmptyOneOnlyTitles)
{
    TClientDataSet dados;
    escolher(Arquivo);
    ExportarExcel(dados);
    const QStringList fechado = linhas(lido());
    ASSERT_EQ(fechado.size(), 12) << "eleven lines, each ended by CR LF";
    EXPECT_EQ(fechado[10], u"</ss:Workbook>"_s);
    EXPECT_TRUE(fechado[11].isEmpty());

    // Creating the dataset opens it with fields and no rows, which is what separates this case
    // from the closed one.
    dados.CreateDataSet({{u"cdSaida"_s, ftInteger}, {u"Ativo"_s, ftInteger}});
    ExportarExcel(dados);
    const QStringList vazio = linhas(lido());
    // The worksheet starts at index 10, where the closed dataset had the workbook's closing tag.
    // The title row has one cell, as Ativo is not exported, and the table ends right after it.
    EXPECT_EQ(vazio.mid(10, 6),
              (QStringList{
                  u"<ss:Worksheet ss:Name=\"Zafo WMS - Gestor\">"_s, u"<ss:Table>"_s, u"<ss:Row>"_s,
                  u"<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">cdSaida</ss:Data></ss:Cell>"_s,
                  u"</ss:Row>"_s, u"</ss:Table>"_s}));
}

TEST_F(TExportacao, CancelWritesNothingAndFileErrorsLeaveNoFile)
{
    TClientDataSet dados;
    dados.SetData(produtos());
    // An empty name is how the chooser reports a cancelled dialog: no file, no message and no
    // exception.
    escolher({});
    ExportarExcel(dados);
    EXPECT_FALSE(QFile::exists(Arquivo));
    EXPECT_TRUE(Respostas.Mensagens().isEmpty());

    // A folder that cannot hold the file: its "parent" is a plain file.
    QFile bloqueio(Pasta.filePath(u"bloqueio"_s));
    // Opening for writing creates the file, so the path below it cannot be a folder.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString invalido = Pasta.filePath(u"bloqueio/consulta.xls"_s);
    escolher(invalido);
    try {
        ExportarExcel(dados);
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"consulta.xls"_s)) << e.Message().toStdString();
    }
    EXPECT_TRUE(Respostas.Mensagens().isEmpty()) << "no success message after a failure";
    // The blocking file must be the one file left in the folder, which also rules out a partial
    // export under another name.
    EXPECT_EQ(QDir(Pasta.path()).entryList(QDir::Files), QStringList{u"bloqueio"_s});
}
