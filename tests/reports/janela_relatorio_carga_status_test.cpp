// The load status report driven as a user would, on the demo data (loads in every status
// from 1 to 7), and the load window it opens by a double click.
#include "outbound/apoio_carga.h"
#include "frame/data/uQuery.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uTUsuario.h"
#include "frame/relatorio_demo.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "reports/uFrmRelatorioCargaStatus.h"
#include "reports/uRelatorios.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Drives the load status report window through its named controls and shortcuts, then reads back
// its data set, its total label, the enabled shortcuts and the messages collected on the way. A
// search has to come before rows are compared, printed or opened, because those steps work on what
// the last search left in the window. Messages pile up within a test, so a case that expects none
// after an earlier refusal clears them first. The last test leaves the report window alone and
// looks only at its menu item.
class JanelaRelatorioCargaStatus : public DemoCargas
{
protected:
    // Gives the entries in display order, the fixed first one included, so comparing whole lists
    // checks the order as well as the content.
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    // Searches every date (the date field emptied to its mask).
    TfrmRelatorioCargaStatus* AbrirSemData()
    {
        auto* janela = Abrir<TfrmRelatorioCargaStatus>();
        // The window opens with today in this field, which would limit the search to today's
        // loads. The helper only empties it; the caller still has to press aPesquisar.
        Controle<QLineEdit>(janela, u"edtDtSaida"_s)->clear();
        return janela;
    }
};
} // namespace

TEST_F(JanelaRelatorioCargaStatus, OpensWithTodayAndTheFilterLists)
{
    auto* janela = Abrir<TfrmRelatorioCargaStatus>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Carga - Status"_s);
    EXPECT_EQ(Texto(janela, u"edtDtSaida"_s), QDate::currentDate().toString(u"dd/MM/yy"_s));
    // The comparison is exact, so printing and exporting must both be off until a search has
    // brought rows.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros:"_s);
    EXPECT_EQ(Itens(janela, u"cbbStatus"_s),
              (QStringList{u"Todos"_s, u"Aguardando"_s, u"Conferindo"_s, u"Conferida"_s, u"Carregando"_s,
                           u"Carregada"_s, u"Em Trânsito"_s, u"Entregue"_s}));
    // Active carriers only, by name, after "Todas"; a carrier brings its drivers and trucks.
    const QStringList transportadoras = Itens(janela, u"cbbTransportadora"_s);
    EXPECT_EQ(transportadoras.first(), u"Todas"_s);
    EXPECT_TRUE(transportadoras.contains(u"TRANSPORTES SERRA"_s));
    EXPECT_FALSE(transportadoras.contains(u"TRANSPORTADORA ANTIGA"_s));
    EXPECT_EQ(Itens(janela, u"cbbMotorista"_s), QStringList{u"Todos"_s});
    EXPECT_EQ(Itens(janela, u"cbbCaminhao"_s), QStringList{u"Todos"_s});
    auto* transportadora = Controle<QComboBox>(janela, u"cbbTransportadora"_s);
    // No search is pressed between this choice and the checks below, so the change of carrier
    // alone must refill the drivers and trucks.
    transportadora->setCurrentText(u"EXPRESSO LITORAL"_s);
    EXPECT_EQ(Itens(janela, u"cbbMotorista"_s),
              (QStringList{u"Todos"_s, u"ANA PEREIRA"_s, u"MARCOS ALVES"_s}));
    EXPECT_EQ(Itens(janela, u"cbbCaminhao"_s), (QStringList{u"Todos"_s, u"RST-2E34 | VOLVO VM 270 BAÚ"_s,
                                                            u"UVW-5678 | FIAT DUCATO FURGÃO"_s}));
    // "Todas" again leaves only "Todos".
    transportadora->setCurrentIndex(0);
    EXPECT_EQ(Itens(janela, u"cbbMotorista"_s), QStringList{u"Todos"_s});
    EXPECT_EQ(Itens(janela, u"cbbCaminhao"_s), QStringList{u"Todos"_s});

    // Today's search lists the loads whose period holds today.
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const QStringList hoje = Coluna(janela->Cargas(), u"cdCarga"_s);
    // Checks single codes instead of the whole list, so other demo loads valid today do not matter
    // here.
    EXPECT_TRUE(hoje.contains(u"31"_s));
    EXPECT_TRUE(hoje.contains(u"32"_s));
    EXPECT_FALSE(hoje.contains(u"3"_s));
}

TEST_F(JanelaRelatorioCargaStatus, EveryStatusHasItsColourAndTheCounterFollows)
{
    auto* janela = AbrirSemData();
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // A reference to the window's own data set, not a snapshot: after each later search the same
    // variable shows the new rows.
    const TClientDataSet& cargas = janela->Cargas();
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros: "_s + QString::number(cargas.RecordCount()));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    // Ordered by status code, starting at 1, hence the "codigo - 1" below: status 5 takes position
    // 4, which is (FF, AE, FF).
    const QList<QColor> cores{QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xA8), QColor(0xFF, 0xCA, 0x95),
                              QColor(0x80, 0xFF, 0xFF), QColor(0xFF, 0xAE, 0xFF), QColor(0xD6, 0xD6, 0xD6),
                              QColor(0x80, 0xFF, 0x80)};
    auto* grade = Controle<TDBGrid>(janela, u"dbgCargas"_s);
    QSet<int> vistos;
    const int status = cargas.FieldByName(u"cdCargaStatus"_s).Index();
    for (int i = 0; i < cargas.RecordCount(); ++i) {
        const int codigo = cargas.Valor(i, status).toInt();
        vistos.insert(codigo);
        // A fresh cell for each row, so a colour left by the previous row cannot hide a row the
        // handler did not paint.
        TDBGrid::TCorCelula cor;
        // Calls the grid's drawing handler directly with the row and column 0; the colour is
        // checked without painting anything on screen.
        grade->AoDesenhar()(i, 0, cor);
        EXPECT_EQ(cor.Fundo, cores.at(codigo - 1)) << codigo;
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << codigo;
    }
    // Makes sure the loop really met each of the seven codes. With an empty result it would have
    // compared nothing and still passed.
    EXPECT_EQ(vistos, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
    // A status code without a colour is drawn plainly.
    EXPECT_FALSE(TfrmRelatorioCargaStatus::CorDoStatus(8).isValid());

    // A status chosen: only its loads, the counter with them.
    Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(5);
    Janela().Pressionar(aPesquisar);
    // Needed before the next two checks: on an empty result "1" is missing as well and the count
    // of "5" equals the record count, 0 and 0.
    EXPECT_FALSE(Coluna(cargas, u"cdCargaStatus"_s).isEmpty());
    EXPECT_FALSE(Coluna(cargas, u"cdCargaStatus"_s).contains(u"1"_s));
    EXPECT_EQ(Coluna(cargas, u"cdCargaStatus"_s).count(u"5"_s), cargas.RecordCount());
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros: "_s + QString::number(cargas.RecordCount()));

    // Nothing found: the bare counter, only Pesquisar.
    Controle<QLineEdit>(janela, u"edtCodigoCarga"_s)->setText(u"9999"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(cargas.RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros:"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    // An unreadable date.
    Controle<QLineEdit>(janela, u"edtCodigoCarga"_s)->clear();
    Controle<QLineEdit>(janela, u"edtDtSaida"_s)->setText(u"31/02/25"_s);
    Janela().Pressionar(aPesquisar);
    // Stops the test here if there is no message, since reading position 0 of an empty list would
    // be out of range.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Data inválida!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros:"_s);
}

TEST_F(JanelaRelatorioCargaStatus, PrintWithAStatusChosenShowsOnlyThatStatus)
{
    auto* janela = AbrirSemData();
    Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(5);
    Janela().Pressionar(aPesquisar);
    ASSERT_GT(janela->Cargas().RecordCount(), 0);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"cargas.pdf"_s);
    // Both callbacks must be in place before aImprimir is pressed: this one answers the question
    // for a file name, the next one receives the preview dialog and exports it to PDF in place of
    // a user.
    TDialogosRelatorio::DefinirArquivo(
        [&arquivo](const QString&, const QString&, const QString&) { return arquivo; });
    bool exportou = false;
    // The cast is to a reference, so a dialog of another type throws instead of passing as an
    // export that returned false.
    TDialogosRelatorio::DefinirExibicao(
        [&exportou](QDialog& d) { exportou = dynamic_cast<TFrmVisualizarRelatorio&>(d).ExportarPdf(); });
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The text is read from the exported file, so there is no point in going on without it.
    ASSERT_TRUE(exportou);
    const QString texto = TextoDoPdf(arquivo);
    // Load 22 (loaded) of the coast route; no load of another status, such as the mountain
    // route's 31 and 32 or the centre's in transit.
    EXPECT_TRUE(texto.contains(u"MARCOS ALVES"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"LUCAS PRADO"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"JOÃO DA SILVA"_s)) << texto.toStdString();

    // "Todos" prints them all.
    Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(0);
    Janela().Pressionar(aPesquisar);
    Janela().Pressionar(aImprimir);
    // The flag is still true from the first print and the path is the same. What proves the second
    // export is LUCAS PRADO, who was absent from the first text.
    const QString todos = TextoDoPdf(arquivo);
    EXPECT_TRUE(todos.contains(u"LUCAS PRADO"_s)) << todos.toStdString();
    EXPECT_TRUE(todos.contains(u"MARCOS ALVES"_s)) << todos.toStdString();

    // A failure while preparing the printout is shown, and nothing is printed.
    exportou = false;
    Controle<QLineEdit>(janela, u"edtDtSaida"_s)->setText(u"31/02/25"_s);
    // No search is pressed after the date changes, yet the bad date is reported: printing reads
    // the filters again and does not just reuse the rows on screen.
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Data inválida!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_FALSE(exportou);
}

TEST_F(JanelaRelatorioCargaStatus, DoubleClickOpensTheLoadOnlyWithItsRight)
{
    auto* janela = AbrirSemData();
    Janela().Pressionar(aPesquisar);
    // Cargas() hands out a const reference, while Locate has to move the current row. AbrirCarga
    // opens the load of that row, so moving it stands in for clicking on a row.
    auto& cargas = const_cast<TClientDataSet&>(janela->Cargas());
    ASSERT_TRUE(cargas.Locate(u"cdCarga"_s, 31));

    // Without right 29: refused, no load window left.
    Direitos({});
    janela->AbrirCarga();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Acesso não permitido!"_s)) << Mensagens().at(0).toStdString();
    // Pending events are processed before the pointer is read, so that a window whose removal
    // waits for the event loop does not count as left open.
    Processar();
    EXPECT_EQ(TfrmRelatorioCargaStatus::JanelaCarga(), nullptr);

    // With it: the load window shows the load, in the same area.
    Direitos({CodigoDe(Funcao::Cargas)});
    // Drops the refusal from the first attempt, otherwise the check for no messages would fail on
    // it.
    Respostas().Limpar();
    janela->AbrirCarga();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    TfrmCargaCadastrar* carga = TfrmRelatorioCargaStatus::JanelaCarga();
    ASSERT_NE(carga, nullptr);
    EXPECT_EQ(Texto(carga, u"edtCodigoCarga"_s), u"31"_s);
    EXPECT_EQ(Texto(carga, u"edtStatus"_s), u"Conferida"_s);
    // Another row: the same window shows that load.
    ASSERT_TRUE(cargas.Locate(u"cdCarga"_s, 22));
    janela->AbrirCarga();
    // Compares the pointers: a second window for load 22 would show the right code too, but would
    // not be the one opened for 31.
    EXPECT_EQ(TfrmRelatorioCargaStatus::JanelaCarga(), carga);
    EXPECT_EQ(Texto(carga, u"edtCodigoCarga"_s), u"22"_s);
    carga->Fechar();
    Processar();
    // Once closed, the window must no longer be handed out; a pointer kept here would lead the
    // next double click to a window that is gone.
    EXPECT_EQ(TfrmRelatorioCargaStatus::JanelaCarga(), nullptr);
}

TEST_F(JanelaRelatorioCargaStatus, MenuItemIsEnabled)
{
    // Registration comes before the main window is built, so that the report is known by the time
    // its menu item is looked up.
    RegistrarRelatorios();
    TRespostas respostas;
    TfrmPrincipal frm;
    QAction* acao = frm.ItemDoMenu({u"Relatórios"_s, u"Expedição"_s, u"Cargas"_s, u"Status"_s});
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
}
