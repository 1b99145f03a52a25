// The outbound status report driven as a user would, on the demo data: its lists and the
// search arguments they give, the colours of the order statuses, the totals, the seal and
// route filters, refused input, the printouts and the order window it opens.
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/relatorio_demo.h"
#include "frame/uFrmPrincipal.h"
#include "outbound/apoio_carga.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaStatus.h"
#include "reports/uJanelasSaida.h"
#include "reports/uRelatorios.h"
#include "masterdata/uStatusSaida.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The tests drive the report through the harness inherited from DemoCargas: a window is opened,
// searched with Pesquisar(), and then its grid, labels and recorded messages are read back. The
// double-click tests also leave an order window held by JanelasSaida, which is why the fixture has
// a teardown of its own.
class JanelaSaidaStatus : public DemoCargas
{
protected:
    // The order matters: the harness's windows are closed and pending events processed before
    // JanelasSaida is asked for its order window, and the base teardown comes last. An order
    // window left behind would be found and reused by the next test that opens one.
    void TearDown() override
    {
        Fechar();
        Processar();
        // The pointer is read after the events have run, since a closed order window is forgotten
        // by JanelasSaida at that point and then comes back as null. Reading it earlier could lead
        // to deleting the same window twice.
        if (TfrmRelatorioSaida* saida = JanelasSaida::JanelaSaida())
            delete saida;
        DemoCargas::TearDown();
    }
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    // The window with both dates emptied to their masks: every order.
    TfrmRelatorioSaidaStatus* AbrirSemDatas()
    {
        // The window opens with today in both dates, which would leave out older orders such as
        // 700001. The tests that need those orders start here.
        auto* janela = Abrir<TfrmRelatorioSaidaStatus>();
        Controle<QLineEdit>(janela, u"edtDtInicial"_s)->clear();
        Controle<QLineEdit>(janela, u"edtDtFinal"_s)->clear();
        return janela;
    }
    // Runs a search that is expected to succeed in silence. The check is an EXPECT, so the test
    // goes on after a message, and the record is cleared so that later counts of messages start
    // from zero.
    void Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        Respostas().Limpar();
    }
};
} // namespace

TEST_F(JanelaSaidaStatus, OpensWithTodayTheListsAndOnlyPesquisar)
{
    auto* janela = Abrir<TfrmRelatorioSaidaStatus>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Saída - Status"_s);
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yy"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), hoje);
    EXPECT_EQ(Itens(janela, u"cbbTipo"_s), (QStringList{u"Todos"_s, u"Normal"_s, u"Cross Docking"_s}));
    // Where the next test checks it, the position in this list agrees with the status code:
    // Impressa is entry 2 and gives "2", Cancelada is entry 6 and gives "6". A change of order
    // here has to be weighed against the arguments expected there.
    EXPECT_EQ(Itens(janela, u"cbbStatus"_s),
              (QStringList{u"Todos"_s, u"Aberta"_s, u"Impressa"_s, u"Em Separação"_s, u"Em Expedição"_s,
                           u"Finalizada"_s, u"Cancelada"_s}));
    const QStringList setores = Itens(janela, u"cbbSetor"_s);
    ASSERT_GT(setores.size(), 1);
    EXPECT_EQ(setores.first(), u"Todos"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    // Today's orders: the order printed today (700010) but not the finished one of two days ago.
    Pesquisar();
    // The dates are left at today for this search, so the date range alone separates the two
    // orders checked below.
    const QStringList hojeSaidas = Coluna(janela->Saidas(), u"cdSaida"_s);
    EXPECT_TRUE(hojeSaidas.contains(u"700010"_s));
    EXPECT_FALSE(hojeSaidas.contains(u"700001"_s));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
}

TEST_F(JanelaSaidaStatus, TheCombosGiveTheSearchArguments)
{
    auto* janela = Abrir<TfrmRelatorioSaidaStatus>();
    const QString setor = Itens(janela, u"cbbSetor"_s).at(1);
    // The expected code comes from the table by the sector's name, not from the window. Exactly
    // one row must match, since two sectors of one name would leave the expected argument
    // undecided.
    const QStringList codigoSetor =
        Linhas(u"SELECT CdEnderecoSetor FROM TbEnderecoSetor WHERE NmEnderecoSetor = '"_s + setor + u"'"_s);
    ASSERT_EQ(codigoSetor.size(), 1);
    // Each case holds the three texts to choose, then the three arguments they must give. An empty
    // pair of braces makes a null QString, which Qt compares as equal to an empty one.
    struct TCaso
    {
        QString Tipo, Setor, Status;
        QString ArgTipo, ArgSetor, ArgStatus;
    };
    // "Todos" is no filter: empty for type and status, "%" for the sector.
    const TCaso casos[] = {{u"Todos"_s, u"Todos"_s, u"Todos"_s, {}, u"%"_s, {}},
                           {u"Normal"_s, setor, u"Impressa"_s, u"1"_s, codigoSetor.first(), u"2"_s},
                           {u"Cross Docking"_s, u"Todos"_s, u"Cancelada"_s, u"2"_s, u"%"_s, u"6"_s}};
    for (const TCaso& c : casos) {
        Controle<QComboBox>(janela, u"cbbTipo"_s)->setCurrentText(c.Tipo);
        Controle<QComboBox>(janela, u"cbbSetor"_s)->setCurrentText(c.Setor);
        Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentText(c.Status);
        const TfrmRelatorioSaidaStatus::TArgumentos a = janela->LerArgumentos();
        EXPECT_EQ(a.Tipo, c.ArgTipo) << c.Tipo.toStdString();
        EXPECT_EQ(a.Setor, c.ArgSetor) << c.Setor.toStdString();
        EXPECT_EQ(a.Status, c.ArgStatus) << c.Status.toStdString();
    }
    // Dates as "dd/mm/yy"; a date emptied to its mask is passed empty; texts as typed.
    Controle<QLineEdit>(janela, u"edtDtInicial"_s)->setText(u"01/03/26"_s);
    Controle<QLineEdit>(janela, u"edtDtFinal"_s)->clear();
    Controle<QLineEdit>(janela, u"edtLacre"_s)->setText(u"L000123"_s);
    // The final route is left untouched, which shows that the two ends of the range are read
    // independently: "2" for the initial one and an empty text for the other.
    Controle<QLineEdit>(janela, u"edtRotaInicial"_s)->setText(u"2"_s);
    const TfrmRelatorioSaidaStatus::TArgumentos a = janela->LerArgumentos();
    EXPECT_EQ(a.DataInicial, u"01/03/26"_s);
    EXPECT_EQ(a.DataFinal, QString());
    EXPECT_EQ(a.Lacre, u"L000123"_s);
    EXPECT_EQ(a.RotaInicial, u"2"_s);
    EXPECT_EQ(a.RotaFinal, QString());
    EXPECT_EQ(a.Cliente, QString());
}

TEST_F(JanelaSaidaStatus, EveryOrderStatusHasItsRowColour)
{
    // The search leaves out orders whose volumes are all cancelled: one of the open orders is
    // marked cancelled here so that the grid holds status 6.
    Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1 WHERE cdSaida = 700004"_s.arg(
        CodigoDe(StatusSaida::Cancelada)));
    // The status is changed before the window searches because the grid shows what the search
    // read; a later update would not appear in it.
    auto* janela = AbrirSemDatas();
    Pesquisar();
    const struct
    {
        int Status;
        QColor Cor;
    } casos[] = {{1, QColor(255, 255, 255)}, {2, QColor(157, 255, 255)}, {3, QColor(255, 255, 168)},
                 {4, QColor(255, 202, 149)}, {5, QColor(174, 255, 174)}, {6, QColor(254, 129, 122)}};
    for (const auto& c : casos)
        EXPECT_EQ(TfrmRelatorioSaidaStatus::CorDoStatus(c.Status), c.Cor) << c.Status;
    // A code outside 1 to 6 gives an invalid QColor. That differs from status 1, whose white is a
    // valid colour.
    EXPECT_FALSE(TfrmRelatorioSaidaStatus::CorDoStatus(7).isValid());

    // In the grid: each row in its status's colour, black text.
    const TClientDataSet& saidas = janela->Saidas();
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    const int status = saidas.FieldByName(u"cdSaidaStatus"_s).Index();
    // Collects the codes met in the grid. Without the two checks after the loop, an empty grid
    // would pass because the loop body would never run.
    QSet<int> vistos;
    for (int i = 0; i < saidas.RecordCount(); ++i) {
        const int codigo = saidas.Valor(i, status).toInt();
        vistos.insert(codigo);
        // Built anew for each row, so that a colour left by the row before cannot satisfy the
        // checks. The grid's drawing handler is then called directly with the row and column 0,
        // without waiting for a paint event.
        TDBGrid::TCorCelula cor;
        grade->AoDesenhar()(i, 0, cor);
        EXPECT_EQ(cor.Fundo, TfrmRelatorioSaidaStatus::CorDoStatus(codigo)) << codigo;
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << codigo;
    }
    EXPECT_TRUE(vistos.contains(2));
    EXPECT_TRUE(vistos.contains(6));
}

TEST_F(JanelaSaidaStatus, TotalsOfTheOrdersFound)
{
    auto* janela = AbrirSemDatas();
    // With the dates empty, this code narrows the search to one order, so the totals below are
    // that order's own: two volumes, both finished and none cancelled.
    Controle<QLineEdit>(janela, u"edtCodigoSaida"_s)->setText(u"700001"_s);
    Pesquisar();
    ASSERT_EQ(janela->Saidas().RecordCount(), 1);
    EXPECT_EQ(Texto(janela, u"lblTotalSaidas"_s), u"Total Saídas: 1"_s);
    EXPECT_EQ(Texto(janela, u"lblTotalVolumes"_s), u"Total Volumes: 2"_s);
    EXPECT_EQ(Texto(janela, u"lblFinalizados"_s), u"Finalizados: 2"_s);
    EXPECT_EQ(Texto(janela, u"lblCancelados"_s), u"Cancelados: 0"_s);
    const TClientDataSet& saidas = janela->Saidas();
    // The expected label is built from the row's own value, rounded to three decimals in the
    // current locale. The grid shows the same field with six, as its display format says further
    // down.
    const double volume = saidas.Valor(0, saidas.FieldByName(u"Volume"_s).Index()).toDouble();
    EXPECT_EQ(Texto(janela, u"lblVolume"_s), QLocale().toString(volume, 'f', 3) + u" m3"_s);
    EXPECT_EQ(Texto(janela, u"lblTituloVolume"_s), u"Vol(m3): "_s);
    EXPECT_TRUE(Texto(janela, u"lblPeso"_s).endsWith(u" kg"_s));
    // The grid's formats.
    EXPECT_EQ(saidas.FieldByName(u"Volume"_s).DisplayFormat(), u"##,##0.000000"_s);
    EXPECT_EQ(saidas.FieldByName(u"Peso"_s).DisplayFormat(), u"##,##0.000"_s);

    // Another code typed closes the result: the totals emptied, only Pesquisar.
    Controle<QLineEdit>(janela, u"edtCodigoSaida"_s)->setText(u"700002"_s);
    // No button was pressed: the change of text was enough to close the dataset. The reference
    // taken earlier still points to the window's own dataset, so it sees the change.
    EXPECT_FALSE(saidas.Active());
    EXPECT_EQ(Texto(janela, u"lblVolume"_s), QString());
    EXPECT_EQ(Texto(janela, u"lblPeso"_s), QString());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

// A seal typed filters the orders; an order of a client without a route is listed.
TEST_F(JanelaSaidaStatus, SealFilterAndClientsWithoutRoute)
{
    auto* janela = AbrirSemDatas();
    Pesquisar();
    // Order 722001 must be listed without a filter first. Otherwise its absence in a later search
    // could not be put down to the seal.
    EXPECT_TRUE(Coluna(janela->Saidas(), u"cdSaida"_s).contains(u"722001"_s));

    // The third seal belongs to no order listed, so the result must be an empty list. Pesquisar()
    // also requires that this happens without a message.
    const struct
    {
        QString Lacre;
        QStringList Saidas;
    } casos[] = {{u"L022001"_s, {u"722001"_s}}, {u"L000123"_s, {u"700001"_s}}, {u"L999999"_s, {}}};
    for (const auto& c : casos) {
        Controle<QLineEdit>(janela, u"edtLacre"_s)->setText(c.Lacre);
        Pesquisar();
        EXPECT_EQ(Coluna(janela->Saidas(), u"cdSaida"_s), c.Saidas) << c.Lacre.toStdString();
    }
    // The route-less order under its client.
    Controle<QLineEdit>(janela, u"edtLacre"_s)->clear();
    // The seal was cleared just before, because L999999 from the last round would still leave the
    // list empty. The client's name is filled in by the search itself, as the focus never leaves
    // the code field here.
    Controle<QLineEdit>(janela, u"edtCodigoCliente"_s)->setText(u"8"_s);
    Pesquisar();
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"DROGARIA MODELO"_s);
    EXPECT_EQ(Coluna(janela->Saidas(), u"cdSaida"_s), QStringList{u"722001"_s});
}

TEST_F(JanelaSaidaStatus, RefusedInputKeepsTheResultAndFocusesTheField)
{
    auto* janela = AbrirSemDatas();
    Pesquisar();
    // The number of rows is the proof that a refused search kept the old result. It has to be
    // above zero, since an empty grid would look the same before and after.
    const int linhas = janela->Saidas().RecordCount();
    ASSERT_GT(linhas, 0);
    // The bad inputs differ in kind: 31/02/26 is well formed but not in the calendar, 99/13/99 is
    // out of range in day and month, "1A" mixes a digit with a letter and "X" has no digit.
    const struct
    {
        const char16_t* Campo;
        const char16_t* Texto;
        const char16_t* Mensagem;
    } casos[] = {{u"edtDtInicial", u"31/02/26", u"Data Inicial inválida!"},
                 {u"edtDtFinal", u"99/13/99", u"Data Final inválida!"},
                 {u"edtRotaInicial", u"1A", u"Rota Inicial inválida!"},
                 {u"edtRotaFinal", u"X", u"Rota Final inválida!"}};
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo);
        auto* edit = Controle<QLineEdit>(janela, campo);
        // The old text is put back at the end of the round so that one field at a time is wrong.
        // Otherwise the field refused earlier would still be invalid when the next one is tested.
        const QString antes = edit->text();
        edit->setText(QString::fromUtf16(c.Texto));
        Janela().Pressionar(aPesquisar);
        ASSERT_EQ(Mensagens().size(), 1) << campo.toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(QString::fromUtf16(c.Mensagem)))
            << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), campo);
        EXPECT_EQ(janela->Saidas().RecordCount(), linhas) << campo.toStdString();
        Respostas().Limpar();
        edit->setText(antes);
    }

    // A client code of letters: "Código inválido!" on the field, no client.
    Digitar(janela, u"edtCodigoCliente"_s, u"ABC"_s);
    // Moving the focus away is what checks the client code, before any search. The refusal brings
    // the focus back to the code field, although the test asked for another one.
    Focar(janela, u"edtLacre"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Código inválido!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtCodigoCliente"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), QString());
    Respostas().Limpar();
    // The letters are still in the field, so the search must refuse them again and not run as if
    // no client had been given.
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Código inválido!"_s)) << Mensagens().at(0).toStdString();
}

TEST_F(JanelaSaidaStatus, PrintsTheConsolidatedReportAndTheForecastToPdf)
{
    auto* janela = AbrirSemDatas();
    Pesquisar();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"saidas.pdf"_s);
    // Supplies the file name in place of a user's choice. The function holds a reference to the
    // local path, which therefore has to outlive the prints made in this test.
    TDialogosRelatorio::DefinirArquivo(
        [&arquivo](const QString&, const QString&, const QString&) { return arquivo; });
    QString titulo;
    // Stands in for showing the viewer: it exports at once, so that the test does not wait for a
    // user. The cast to a reference throws std::bad_cast if some other dialog arrives here.
    TDialogosRelatorio::DefinirExibicao([&titulo](QDialog& d) {
        titulo = d.windowTitle();
        dynamic_cast<TFrmVisualizarRelatorio&>(d).ExportarPdf();
    });
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(u"Saídas - Status (Análise Consolidada)"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"DROGARIA MODELO"_s)) << texto.toStdString();

    // The load forecast: the second report, per route.
    QFile::remove(arquivo);
    // The first PDF was deleted just above, so the text read next must come from the second print
    // and not from a file left over.
    Controle<QCheckBox>(janela, u"chkPrevisao"_s)->setChecked(true);
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(u"Previsão para Geração de Cargas"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"ROTA CENTRO"_s)) << texto.toStdString();
}

// A failure while printing is shown, not swallowed, and the window stays usable.
TEST_F(JanelaSaidaStatus, APrintFailureIsShown)
{
    auto* janela = AbrirSemDatas();
    Pesquisar();
    // The exception is thrown at the moment the viewer would be shown, that is, from inside the
    // print action, which has to catch it and turn it into a message.
    TDialogosRelatorio::DefinirExibicao([](QDialog&) { throw Exception(u"Impressora indisponível."_s); });
    for (bool previsao : {false, true}) {
        Controle<QCheckBox>(janela, u"chkPrevisao"_s)->setChecked(previsao);
        Janela().Pressionar(aImprimir);
        ASSERT_EQ(Mensagens().size(), 1) << previsao;
        EXPECT_TRUE(Mensagens().at(0).endsWith(u"Impressora indisponível."_s))
            << Mensagens().at(0).toStdString();
        // Cleared in each round, since the second report would otherwise be counted together with
        // the message of the first.
        Respostas().Limpar();
        EXPECT_TRUE(janela->isEnabled());
        EXPECT_GT(janela->Saidas().RecordCount(), 0);
    }
}

TEST_F(JanelaSaidaStatus, ExportWritesTheGridWithItsTitles)
{
    AbrirSemDatas();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"status.xls"_s);
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    // Nothing listed: nothing written.
    Janela().Pressionar(aExportar);
    EXPECT_FALSE(QFile::exists(arquivo));
    // Pesquisar() expects an empty record of messages, so this call also proves that the export
    // without a result stayed silent.
    Pesquisar();
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The spreadsheet is written in UTF-16 with its byte-order mark.
    const QByteArray bytes = f.readAll();
    // The size is halved because fromUtf16 counts 16-bit units, not bytes. It recognises the
    // byte-order mark and takes the byte order from it.
    const QString texto =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(texto.contains(u"Volume(m3)"_s));
    EXPECT_TRUE(texto.contains(u"722001"_s));
}

TEST_F(JanelaSaidaStatus, DoubleClickOpensTheOneOrderWindow)
{
    auto* janela = AbrirSemDatas();
    Pesquisar();
    // Saidas() gives a const dataset, but Locate moves the current record. The cast is needed
    // because AbrirSaida() takes no argument and opens the order of that record.
    auto& saidas = const_cast<TClientDataSet&>(janela->Saidas());
    ASSERT_TRUE(saidas.Locate(u"cdSaida"_s, 700001));
    janela->AbrirSaida();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    TfrmRelatorioSaida* saida = JanelasSaida::JanelaSaida();
    ASSERT_NE(saida, nullptr);
    EXPECT_EQ(Texto(saida, u"edtCodigoSaida"_s), u"700001"_s);
    ASSERT_TRUE(saidas.Locate(u"cdSaida"_s, 700010));
    janela->AbrirSaida();
    // The pointer must be the same as before: the second order is loaded into the window already
    // open.
    EXPECT_EQ(JanelasSaida::JanelaSaida(), saida);
    EXPECT_EQ(Texto(saida, u"edtCodigoSaida"_s), u"700010"_s);
}

// The order window a double click opens (or loads again) comes to the front, active, with the
// keyboard, even when the wait window showed during its load (as it does at once for a kind of
// window whose last load was slow) and handed the keyboard back to the main window.
TEST_F(JanelaSaidaStatus, DoubleClickBringsTheOrderWindowToTheFront)
{
    const int atraso = TfrmPadrao::AtrasoDoAguarde();
    // The delay is a static setting that outlives this window. The guard restores it even when an
    // ASSERT leaves the test early, so the tests that follow keep the former value.
    auto restaurar = qScopeGuard([atraso] { TfrmPadrao::DefinirAtrasoDoAguarde(atraso); });
    TfrmPadrao::DefinirAtrasoDoAguarde(0);
    auto* janela = AbrirSemDatas();
    Pesquisar();
    auto& saidas = const_cast<TClientDataSet&>(janela->Saidas());
    auto* grade = Controle<QAbstractItemView>(janela, u"dbgSaidas"_s);
    QMdiArea& area = Janela().Area();
    // The first code makes the order window and the second loads it again, so both ways of coming
    // to the front are tried.
    for (const int codigo : {700001, 700010}) {
        SCOPED_TRACE(codigo);
        // The report is brought forward again in each round. Without this the order window would
        // still be in front from the first round, and the second would prove nothing.
        Janela().Ativar(janela);
        Focar(janela, u"dbgSaidas"_s);
        ASSERT_TRUE(saidas.Locate(u"cdSaida"_s, codigo));
        // RecNo counts from 1 and the model's rows from 0, so record 1 is row 0. The signal is
        // emitted by hand in place of a mouse click.
        emit grade->doubleClicked(grade->model()->index(saidas.RecNo() - 1, 0));
        Processar();
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        TfrmRelatorioSaida* saida = JanelasSaida::JanelaSaida();
        ASSERT_NE(saida, nullptr);
        EXPECT_EQ(Texto(saida, u"edtCodigoSaida"_s), QString::number(codigo));
        auto* moldura = qobject_cast<QMdiSubWindow*>(saida->parentWidget());
        ASSERT_NE(moldura, nullptr);
        EXPECT_EQ(area.activeSubWindow(), moldura);
        // When no widget has the keyboard, focusWidget() is null and isAncestorOf gives false, so
        // a lost focus fails the check and does not crash it.
        EXPECT_TRUE(moldura->isAncestorOf(QApplication::focusWidget()));
    }
    // Two frames are the report and one order window; a third would mean that the second double
    // click had not reused it.
    EXPECT_EQ(area.subWindowList().size(), 2);
}

TEST_F(JanelaSaidaStatus, MenuItemIsEnabled)
{
    RegistrarRelatorios();
    TRespostas respostas;
    TfrmPrincipal frm;
    QAction* acao = frm.ItemDoMenu({u"Relatórios"_s, u"Saída"_s, u"Status das Saidas"_s});
    // Without an action at this menu path there is nothing to ask, so the test stops before the
    // pointer is used.
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
}
