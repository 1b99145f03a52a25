// The loading follow-up windows driven as a user would, over the loads of every status of the
// follow-up fixture: the routes level searching as it opens, the row colours, percentages and
// totals of each level, the total line of a list without volumes, the selected row kept over a
// new search, the header handed down a double click (the client's orders narrowed to the load
// shown) and each double click opening another window that frees itself on close.
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "outbound/apoio_acompanhamento_carga.h"
#include "reports/uFrmRelatorioAcompanhamentoCarregamento.h"
#include "reports/uTAcompanhamentoCarregamento.h"
#include "support/uJanelaTeste.h"
#include "reports/apoio_janela_acompanhamento.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TRotas = TfrmRelatorioAcompanhamentoCarregamento;
using TCargas = TfrmRelatorioAcompanhamentoCarregamentoRota;
using TClientes = TfrmRelatorioAcompanhamentoCarregamentoCarga;
using TSaidas = TfrmRelatorioAcompanhamentoCarregamentoCliente;
using TVolumes = TfrmRelatorioAcompanhamentoCarregamentoSaida;

// The expected backgrounds are compared with the drawn cells as exact colours, so a change of
// shade in the windows has to be made here too. Amarelo and Verde are also matched against the
// legend labels.
const QColor Branco(255, 255, 255);
const QColor Amarelo(255, 255, 81);
const QColor Verde(128, 255, 0);

// Joins the follow-up database to the window helpers. Each Abrir method reaches its level through
// the one above with real double clicks, so AbrirVolumes leaves a window of all five levels open.
// Every call opens new lower windows, while the routes window is shared through FRotas.
class JanelaAcompanhamentoCarga : public BancoAcompanhamentoCarga, public JanelaAcompanhamento
{
protected:
    // The windows are closed and the pending events run before the database fixture is torn down,
    // because the windows search that database.
    void TearDown() override
    {
        Fechar();
        Processar();
        BancoAcompanhamentoCarga::TearDown();
    }

    // The routes window searches once it is shown, so the events have to run before a caller reads
    // its list. The window is remembered in FRotas for the helpers below, and a second call
    // replaces the remembered one.
    TRotas* AbrirRotas()
    {
        FRotas = Abrir<TRotas>();
        Processar();
        return FRotas;
    }
    // Reuses the routes window while it is alive and opens one when FRotas is null, either because
    // none was opened yet or because it was destroyed. The route must be in the list that window
    // last loaded: one inserted afterwards needs a new search first.
    TCargas* AbrirCargas(int rota)
    {
        DuploClique(FRotas ? FRotas.data() : AbrirRotas(), u"cdRota"_s, rota);
        return Ultima<TCargas>();
    }
    TClientes* AbrirClientes(int rota, int carga)
    {
        // gtest's ASSERT macros only work in functions returning void, so the helper returns null
        // when the level above did not open and leaves the failure to the caller's ASSERT_TRUE.
        TCargas* cargas = AbrirCargas(rota);
        if (!cargas)
            return nullptr;
        DuploClique(cargas, u"cdCarga"_s, carga);
        return Ultima<TClientes>();
    }
    TSaidas* AbrirSaidas(int rota, int carga, int cliente)
    {
        TClientes* clientes = AbrirClientes(rota, carga);
        if (!clientes)
            return nullptr;
        DuploClique(clientes, u"cdCliente"_s, cliente);
        return Ultima<TSaidas>();
    }
    // The order code is a qint64 because SaidaGrande does not fit in 32 bits; an int parameter
    // would truncate it and the row would not be found.
    TVolumes* AbrirVolumes(int rota, int carga, int cliente, qint64 saida)
    {
        TSaidas* saidas = AbrirSaidas(rota, carga, cliente);
        if (!saidas)
            return nullptr;
        DuploClique(saidas, u"cdSaida"_s, saida);
        return Ultima<TVolumes>();
    }

    // The order is volumes, loaded volumes, percentage line, and the expected lists rely on it.
    // The texts are compared whole, captions included.
    static QStringList Totais(QWidget* janela)
    {
        return {Texto(janela, u"lblTotalVolumes"_s), Texto(janela, u"lblTotalCarregados"_s),
                Texto(janela, u"lblTotal"_s)};
    }
    // Uses EXPECT, so the rest of the test still runs, and prints the collected messages joined by
    // line breaks when there are some.
    void SemMensagens() { EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString(); }

    // A QPointer turns null by itself when the window is destroyed, which is what lets AbrirCargas
    // decide between reusing the window and opening a new one.
    QPointer<TRotas> FRotas;
};
} // namespace

// Runs without the fixture: the percentage and its texts are static functions that need neither a
// window nor a database.
TEST(AcompanhamentoCarregamento, PercentageTotalLineAndTotalsOfAList)
{
    // Percentual is the unrounded value and Total the line with two decimals. For 5 of 11 the
    // value is 45.4545... and the text 45,45%; for 99999 of 100000 the value stays 99.999 while
    // the text rounds to 100,00%. Half a volume out of half gives 0, not 100.
    struct TCaso
    {
        double Volumes, Carregados, Percentual;
        QString Total;
    };
    // Without volumes the line reads a percentage too, never the one of an earlier search.
    const TCaso casos[] = {{0, 0, 0, u"Carregamento Total: 0,00%"_s},
                           {0.5, 0.5, 0, u"Carregamento Total: 0,00%"_s},
                           {1, 1, 100, u"Carregamento Total: 100,00%"_s},
                           {3, 1, 100.0 / 3, u"Carregamento Total: 33,33%"_s},
                           {11, 5, 500.0 / 11, u"Carregamento Total: 45,45%"_s},
                           {100000, 99999, 99.999, u"Carregamento Total: 100,00%"_s}};
    for (const TCaso& c : casos) {
        // EXPECT_DOUBLE_EQ tolerates a difference in the last bits, which values such as 100.0 / 3
        // need, since they have no exact binary form.
        EXPECT_DOUBLE_EQ(TAcompanhamentoCarregamento::Percentual(c.Volumes, c.Carregados), c.Percentual)
            << c.Volumes;
        EXPECT_EQ(TAcompanhamentoCarregamento::TextoTotal(c.Volumes, c.Carregados), c.Total) << c.Volumes;
    }
    // The initial text carries no percentage, which tells a window that has not searched yet from
    // one whose search found nothing and reads 0,00%.
    EXPECT_EQ(TAcompanhamentoCarregamento::TextoInicial(), u"Carregamento Total:"_s);
}

TEST_F(JanelaAcompanhamentoCarga, TheMenuItemOpensTheRoutesLevelSearchingOnceShown)
{
    {
        // The main window lives only in this block, so it is gone before the routes window opens
        // in the fixture's own area. The menu item is looked up and checked but not triggered.
        TfrmPrincipal frm;
        QAction* item = frm.ItemDoMenu({u"Relatórios"_s, u"Expedição"_s, u"Acompanhar Carregamento"_s});
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
    // No search is pressed here: the rows and totals checked below come from the search the window
    // runs by itself.
    auto* janela = AbrirRotas();
    SemMensagens();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Acompanhamento do Carregamento"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    EXPECT_EQ(Titulos(janela), (QStringList{u"Código"_s, u"Rota"_s, u"Cargas"_s, u"Carg. Conf."_s,
                                            u"Clientes"_s, u"Cli. Conf."_s, u"Saídas"_s, u"Sai. Conf."_s,
                                            u"Volumes"_s, u"Vol. Conf."_s, u"%"_s}));
    EXPECT_EQ(Coluna(janela, u"cdRota"_s), (QStringList{u"4"_s, u"5"_s}));
    // Route 4 brings 10 volumes with 5 loaded and route 5 a single volume not loaded, so the line
    // is 5 of 11, or 45,45%.
    EXPECT_EQ(Totais(janela),
              (QStringList{u"Volumes: 11"_s, u"Vol. Conf.: 5"_s, u"Carregamento Total: 45,45%"_s}));
    EXPECT_EQ(Texto(janela, u"lblLegenda0"_s), u"Pendente"_s);
    EXPECT_EQ(Controle<QLabel>(janela, u"lblLegenda0"_s)->palette().color(QPalette::Window), Amarelo);
    EXPECT_EQ(Texto(janela, u"lblLegenda1"_s), u"Finalizado"_s);
    EXPECT_EQ(Controle<QLabel>(janela, u"lblLegenda1"_s)->palette().color(QPalette::Window), Verde);
}

TEST_F(JanelaAcompanhamentoCarga, EveryLevelColoursItsRowsByItsOwnRule)
{
    // Route 6 with its only load loaded.
    S->Rota(6, u"ROTA LESTE"_s);
    // This data has to be in place before the first window opens, because the lists are read at
    // that moment. Its one loaded volume raises the routes totals from 5 of 11 to 6 of 12.
    S->Cliente(19, u"DROGA LESTE"_s, 6);
    Carga(9, StatusCarga::Carregada, 6);
    Saida(900, 19, 9, 15);
    Volume(9001, 900, 1, StatusVolume::Carregado);

    TVolumes* volumes400 = AbrirVolumes(4, 4, 15, 400);
    ASSERT_TRUE(volumes400);
    TRotas* rotas = FRotas;
    // Only one window of each type is open at this point, so index 0 is the one AbrirVolumes went
    // through. value() gives null on an empty list instead of failing.
    TCargas* cargas = Abertas<TCargas>().value(0);
    TClientes* clientes4 = Abertas<TClientes>().value(0);
    TSaidas* saidas = Abertas<TSaidas>().value(0);
    DuploClique(saidas, u"cdSaida"_s, SaidaGrande);
    TVolumes* volumesGrande = Ultima<TVolumes>();
    // Goes back to the loads window, still open behind the others, and follows load 1 down to
    // order 100. Both paths stay open, so the tables below can compare all the windows at once.
    DuploClique(cargas, u"cdCarga"_s, 1);
    TClientes* clientes1 = Ultima<TClientes>();
    DuploClique(clientes1, u"cdCliente"_s, 15);
    TSaidas* saidas1 = Ultima<TSaidas>();
    DuploClique(saidas1, u"cdSaida"_s, 100);
    TVolumes* volumes100 = Ultima<TVolumes>();
    ASSERT_TRUE(cargas && clientes4 && saidas && volumesGrande && clientes1 && saidas1 && volumes100);
    // Reaching the volumes a second time must give a separate window; with a reused one, the rows
    // of order 400 would have been replaced.
    ASSERT_NE(volumes100, volumes400);
    // One row to check: the window, the key field and value that find the row, and what it must
    // show. Percentual is left null for the volumes level, which has no such column.
    struct TCaso
    {
        TfrmPadraoAcompanhamento* Tela;
        QString Chave;
        qint64 Valor;
        QColor Fundo;
        QString Percentual;
    };
    const TCaso casos[] = {
        // Route 4: one load of four loaded; route 5: nothing loaded; route 6: every load loaded.
        {rotas, u"cdRota"_s, 4, Amarelo, u"50,00"_s},
        {rotas, u"cdRota"_s, 5, Branco, u"0,00"_s},
        {rotas, u"cdRota"_s, 6, Verde, u"100,00"_s},
        // Loaded, being checked (scans that do not count), checked, being loaded.
        {cargas, u"cdCarga"_s, 1, Verde, u"100,00"_s},
        {cargas, u"cdCarga"_s, 2, Branco, u"0,00"_s},
        {cargas, u"cdCarga"_s, 3, Branco, u"0,00"_s},
        {cargas, u"cdCarga"_s, 4, Amarelo, u"60,00"_s},
        // Client 15 on load 4: one order wholly scanned, 3 of 4 volumes; client 17 none.
        {clientes4, u"cdCliente"_s, 15, Amarelo, u"75,00"_s},
        {clientes4, u"cdCliente"_s, 17, Branco, u"0,00"_s},
        {clientes1, u"cdCliente"_s, 15, Verde, u"100,00"_s},
        {saidas, u"cdSaida"_s, 400, Verde, u"100,00"_s},
        {saidas, u"cdSaida"_s, SaidaGrande, Amarelo, u"50,00"_s},
        {saidas1, u"cdSaida"_s, 100, Verde, u"100,00"_s},
        // Volumes: scanned green, else white (a loaded load's scans are gone).
        {volumes400, u"cdVolume"_s, 4001, Verde, {}},
        {volumesGrande, u"cdVolume"_s, VolumeGrande, Verde, {}},
        {volumes100, u"cdVolume"_s, 1001, Branco, {}},
    };
    // Rows are found by key, not by position, so the cases do not depend on how a window orders
    // its list.
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(c.Tela, c.Chave, c.Valor);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Tela->objectName().toStdString() << " " << c.Valor;
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << c.Valor;
        // The default QString of the volumes cases is null, and this skips the look-up of a column
        // those windows do not have.
        if (!c.Percentual.isNull()) {
            EXPECT_EQ(Mostrado(c.Tela, c.Chave, c.Valor, u"prcConferencia"_s), c.Percentual)
                << c.Tela->objectName().toStdString() << " " << c.Valor;
        }
    }
    // Each window totals its own rows. Client 15 has 3 of 4 volumes loaded on load 4, client 17
    // adds one not loaded, hence 3 of 5 or 60,00%. Order 100 totals 0 of 2 at the volumes level
    // although its row one level up shows 100,00, since the lower level counts the scans still
    // present.
    struct TTotal
    {
        TfrmPadraoAcompanhamento* Tela;
        QStringList Totais;
    };
    const TTotal totais[] = {
        {rotas, {u"Volumes: 12"_s, u"Vol. Conf.: 6"_s, u"Carregamento Total: 50,00%"_s}},
        {cargas, {u"Volumes: 10"_s, u"Vol. Conf.: 5"_s, u"Carregamento Total: 50,00%"_s}},
        {clientes4, {u"Volumes: 5"_s, u"Vol. Conf.: 3"_s, u"Carregamento Total: 60,00%"_s}},
        {saidas, {u"Volumes: 4"_s, u"Vol. Conf.: 3"_s, u"Carregamento Total: 75,00%"_s}},
        // The volumes level counts its rows and the scanned ones.
        {volumesGrande, {u"Volumes: 1"_s, u"Vol. Conf.: 1"_s, u"Carregamento Total: 100,00%"_s}},
        {volumes100, {u"Volumes: 2"_s, u"Vol. Conf.: 0"_s, u"Carregamento Total: 0,00%"_s}},
    };
    for (const TTotal& t : totais)
        EXPECT_EQ(Totais(t.Tela), t.Totais) << t.Tela->objectName().toStdString();
    // The volumes level has no percentage and only the complete state in its legend.
    EXPECT_EQ(Titulos(volumes400),
              (QStringList{u"Número"_s, u"Cód. Caixa"_s, u"Tipo de Caixa"_s, u"Setor"_s}));
    // With a single legend entry the numbering still starts at 0, so lblLegenda0 is the complete
    // state here and the pending one on the routes level.
    EXPECT_EQ(Texto(volumes400, u"lblLegenda0"_s), u"Finalizado"_s);
    EXPECT_EQ(volumes400->findChild<QLabel*>(u"lblLegenda1"_s), nullptr);
    SemMensagens();
}

// Walks the four combinations of selected row and focused grid; only both together give bold. The
// background must stay the same in all of them, so the selection does not hide the row's state.
TEST_F(JanelaAcompanhamentoCarga, BoldOnlyOnTheSelectedRowOfTheFocusedGrid)
{
    auto* rotas = AbrirRotas();
    struct TCaso
    {
        bool Selecionada, Focada, Negrito;
    };
    const TCaso casos[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(rotas, u"cdRota"_s, 4, c.Selecionada, c.Focada);
        // A cell may come without a font of its own, which counts as not bold. has_value() has to
        // be tested first, as the optional must not be read when empty.
        EXPECT_EQ(cor.Fonte.has_value() && cor.Fonte->bold(), c.Negrito) << c.Selecionada << c.Focada;
        EXPECT_EQ(cor.Fundo, Amarelo);
    }
}

// Opens the levels one by one instead of calling AbrirVolumes, so that the header of each window
// can be compared with the row double clicked above it. Each level keeps the inherited fields and
// adds those of its own row.
TEST_F(JanelaAcompanhamentoCarga, DrillDownHandsTheHeaderDownAndNarrowsTheOrdersToTheLoad)
{
    TCargas* cargas = AbrirCargas(4);
    ASSERT_TRUE(cargas);
    EXPECT_EQ(cargas->windowTitle(), u"Relatório de Acompanhamento de Carregamento por Rota"_s);
    EXPECT_EQ(Cabecalho(cargas, {u"edtCodigoRota"_s, u"edtRota"_s}), (QStringList{u"4"_s, u"ROTA NORTE"_s}));
    EXPECT_EQ(Titulos(cargas),
              (QStringList{u"Carga"_s, u"Status"_s, u"Clientes"_s, u"Cli. Conf."_s, u"Saídas"_s,
                           u"Sai. Cnf."_s, u"Volumes"_s, u"Vol. Conf."_s, u"%"_s}));
    EXPECT_EQ(Coluna(cargas, u"cdCarga"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));

    DuploClique(cargas, u"cdCarga"_s, 4);
    TClientes* clientes = Ultima<TClientes>();
    ASSERT_TRUE(clientes);
    EXPECT_EQ(clientes->windowTitle(), u"Relatório de Acompanhamento de Carregamento por Carga"_s);
    EXPECT_EQ(
        Cabecalho(clientes, {u"edtCodigoRota"_s, u"edtRota"_s, u"edtCodigoCarga"_s, u"edtStatusCarga"_s}),
        (QStringList{u"4"_s, u"ROTA NORTE"_s, u"4"_s, u"Carregando"_s}));
    EXPECT_EQ(Titulos(clientes), (QStringList{u"Código"_s, u"Cliente"_s, u"Saídas"_s, u"Sai. Conf."_s,
                                              u"Volumes"_s, u"Vol. Conf."_s, u"%"_s}));
    // Client 17 comes before 15, so this list is not in code order; the expected list fixes the
    // order too.
    EXPECT_EQ(Coluna(clientes, u"cdCliente"_s), (QStringList{u"17"_s, u"15"_s}));

    DuploClique(clientes, u"cdCliente"_s, 15);
    TSaidas* saidas = Ultima<TSaidas>();
    ASSERT_TRUE(saidas);
    EXPECT_EQ(saidas->windowTitle(), u"Relatório de Acompanhamento de Carregamento por Cliente"_s);
    EXPECT_EQ(
        Cabecalho(saidas, {u"edtCodigoRota"_s, u"edtRota"_s, u"edtCodigoCarga"_s, u"edtStatusCarga"_s,
                           u"edtCodigoCliente"_s, u"edtCliente"_s}),
        (QStringList{u"4"_s, u"ROTA NORTE"_s, u"4"_s, u"Carregando"_s, u"15"_s, u"FARMÁCIA CENTRAL"_s}));
    EXPECT_EQ(Titulos(saidas), (QStringList{u"Código"_s, u"Data"_s, u"Documento"_s, u"Tipo"_s, u"Volumes"_s,
                                            u"Vol. Conf."_s, u"%"_s}));
    // Only the client's orders on load 4: order 100 of load 1 stays out.
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{u"400"_s, QString::number(SaidaGrande)}));
    EXPECT_EQ(Mostrado(saidas, u"cdSaida"_s, 400, u"dtSaida"_s), u"05/03/26"_s);

    DuploClique(saidas, u"cdSaida"_s, SaidaGrande);
    TVolumes* volumes = Ultima<TVolumes>();
    ASSERT_TRUE(volumes);
    EXPECT_EQ(volumes->windowTitle(), u"Relatório de Acompanhamento de Carregamento por Saída"_s);
    EXPECT_EQ(Cabecalho(volumes, {u"edtCodigoRota"_s, u"edtRota"_s, u"edtCodigoCarga"_s, u"edtStatusCarga"_s,
                                  u"edtCodigoCliente"_s, u"edtCliente"_s, u"edtCodigoSaida"_s, u"edtData"_s,
                                  u"edtDocumento"_s, u"edtTipo"_s}),
              (QStringList{u"4"_s, u"ROTA NORTE"_s, u"4"_s, u"Carregando"_s, u"15"_s, u"FARMÁCIA CENTRAL"_s,
                           QString::number(SaidaGrande), u"05/03/26"_s,
                           u"NF"_s + QString::number(SaidaGrande), u"Normal"_s}));
    // The order's row one level up shows 50,00 while this list holds a single, loaded volume: the
    // two levels do not count the same rows.
    EXPECT_EQ(Coluna(volumes, u"cdVolume"_s), QStringList{QString::number(VolumeGrande)});
    // The casts give the braced list one common pointer type, which the loop needs to deduce it.
    // findChildren searches the whole window, so a new line edit at one of these four levels must
    // be read-only as well.
    for (TfrmPadraoAcompanhamento* tela :
         {static_cast<TfrmPadraoAcompanhamento*>(cargas), static_cast<TfrmPadraoAcompanhamento*>(clientes),
          static_cast<TfrmPadraoAcompanhamento*>(saidas), static_cast<TfrmPadraoAcompanhamento*>(volumes)})
        for (QLineEdit* campo : tela->findChildren<QLineEdit*>())
            EXPECT_TRUE(campo->isReadOnly()) << campo->objectName().toStdString();
    // The volumes are the last level.
    const qsizetype antes = Janela().Area().subWindowList().size();
    // The window count is compared rather than a type looked up, so an extra window of whatever
    // kind would be noticed.
    DuploClique(volumes, u"cdVolume"_s, VolumeGrande);
    EXPECT_EQ(Janela().Area().subWindowList().size(), antes);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoCarga, AListWithoutVolumesReadsZeroInsteadOfTheEarlierPercentage)
{
    // Opened first so that AbrirClientes reuses this same window, which is searched again at the
    // end.
    auto* rotas = AbrirRotas();
    TClientes* clientes = AbrirClientes(4, 4);
    ASSERT_TRUE(clientes);
    EXPECT_EQ(Texto(clientes, u"lblTotal"_s), u"Carregamento Total: 60,00%"_s);
    // Load 4 leaves for delivery: the clients level lists nothing.
    S->Executar(u"UPDATE tbCarga SET cdCargaStatus = 6 WHERE cdCarga = 4"_s);
    // Several windows are open, so the right one is made active before the search is pressed.
    Janela().Ativar(clientes);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(clientes->Dados().RecordCount(), 0);
    // The line read 60,00% after the first search. With no volumes there is nothing to divide by,
    // and it must be rewritten as 0,00% rather than left alone.
    EXPECT_EQ(Totais(clientes),
              (QStringList{u"Volumes: 0"_s, u"Vol. Conf.: 0"_s, u"Carregamento Total: 0,00%"_s}));
    // Every load gone: the routes level alike, and a double click on nothing opens nothing.
    S->Executar(u"UPDATE tbCarga SET cdCargaStatus = 7"_s);
    Janela().Ativar(rotas);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Texto(rotas, u"lblTotal"_s), u"Carregamento Total: 0,00%"_s);
    const qsizetype antes = Janela().Area().subWindowList().size();
    // An empty grid has no valid index, so the signal is emitted with an invalid one. The events
    // are run afterwards so that a window opened late would still be counted.
    emit Grade(rotas)->doubleClicked(QModelIndex());
    Processar();
    EXPECT_EQ(Janela().Area().subWindowList().size(), antes);
    SemMensagens();
}

// The selection is kept by key and not by row number. Each part changes the data so that the
// selected row lands on another position, then searches again; keeping the old position would
// select a different record.
TEST_F(JanelaAcompanhamentoCarga, SearchingAgainKeepsTheSelectedRowWhileItIsListed)
{
    auto* rotas = AbrirRotas();
    Selecionar(rotas, u"cdRota"_s, 5);
    // A route of a lower code moves route 5 down a row.
    S->Rota(3, u"ROTA CENTRO"_s);
    // Route 3 gets a client, a load, an order and a volume so that the search lists it.
    S->Cliente(21, u"CENTRO FARMA"_s, 3);
    Carga(10, StatusCarga::Aguardando, 3);
    Saida(1000, 21, 10, 16);
    Volume(10001, 1000, 1, StatusVolume::EmExpedicao);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(rotas, u"cdRota"_s), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
    // The dataset's current record and the grid's current row are checked separately, as both must
    // follow the route. Rows count from 0: route 5 moves from row 1 to row 2.
    EXPECT_EQ(rotas->Dados().FieldByName(u"cdRota"_s).AsInteger(), 5);
    EXPECT_EQ(Grade(rotas)->currentIndex().row(), 2);

    // Orders and volumes keep codes beyond 32 bits.
    TSaidas* saidas = AbrirSaidas(4, 4, 15);
    ASSERT_TRUE(saidas);
    Selecionar(saidas, u"cdSaida"_s, SaidaGrande);
    // An earlier date moves SaidaGrande above order 400, from the second row to the first.
    S->Executar(u"UPDATE tbSaida SET dtSaida = '2026-03-04 10:00:00' WHERE cdSaida = :s"_s, {SaidaGrande});
    Janela().Ativar(saidas);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{QString::number(SaidaGrande), u"400"_s}));
    EXPECT_EQ(saidas->Dados().FieldByName(u"cdSaida"_s).AsLargeInt(), SaidaGrande);

    DuploClique(saidas, u"cdSaida"_s, SaidaGrande);
    TVolumes* volumes = Ultima<TVolumes>();
    ASSERT_TRUE(volumes);
    Selecionar(volumes, u"cdVolume"_s, VolumeGrande);
    // As number 3 the selected volume goes to the end, and the next line brings volume 4012 into
    // the list ahead of it. One of the two listed is loaded, hence the 50,00% checked below.
    S->Executar(u"UPDATE tbSaidaVolume SET nrVolume = 3 WHERE cdVolume = :v"_s, {VolumeGrande});
    S->VolumeProduto(4012, 1, 1, 1);
    Janela().Ativar(volumes);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(volumes, u"cdVolume"_s), (QStringList{u"4012"_s, QString::number(VolumeGrande)}));
    EXPECT_EQ(volumes->Dados().FieldByName(u"cdVolume"_s).AsLargeInt(), VolumeGrande);
    EXPECT_EQ(Texto(volumes, u"lblTotal"_s), u"Carregamento Total: 50,00%"_s);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoCarga, EachDoubleClickOpensAnotherWindowAndEachFreesItselfOnClose)
{
    auto* rotas = AbrirRotas();
    // Route 4 is double clicked twice on purpose: the same row must give two separate windows
    // instead of bringing the first back.
    DuploClique(rotas, u"cdRota"_s, 4);
    DuploClique(rotas, u"cdRota"_s, 4);
    DuploClique(rotas, u"cdRota"_s, 5);
    const QList<TCargas*> abertas = Abertas<TCargas>();
    ASSERT_EQ(abertas.size(), 3);
    EXPECT_NE(abertas[0], abertas[1]);
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), abertas[2]);
    EXPECT_EQ(Coluna(abertas[1], u"cdCarga"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(Coluna(abertas[2], u"cdCarga"_s), QStringList{u"8"_s});
    DuploClique(abertas[0], u"cdCarga"_s, 4);
    DuploClique(abertas[0], u"cdCarga"_s, 4);
    EXPECT_EQ(Abertas<TClientes>().size(), 2);
    // The QPointer shows the destruction by turning null. The plain pointer in abertas[0] is not
    // cleared, so it must not be used once the window is closed and the events have run.
    QPointer<TCargas> primeira = abertas[0];
    primeira->Fechar();
    Processar();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(Abertas<TCargas>().size(), 2);
    EXPECT_EQ(Abertas<TClientes>().size(), 2) << "the levels opened from it stay open";
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoCarga, ATitleClickSortsByTheValue)
{
    TCargas* cargas = AbrirCargas(4);
    ASSERT_TRUE(cargas);
    // Campo is the column clicked and Ordem the load codes expected afterwards. Loads 2 and 3 tie
    // at 0,00 and come out in code order, followed by load 4 with 60,00 and load 1 with 100,00.
    struct TCaso
    {
        QString Campo;
        QStringList Ordem;
    };
    // As text "100,00" would come before "60,00".
    const TCaso casos[] = {{u"prcConferencia"_s, {u"2"_s, u"3"_s, u"4"_s, u"1"_s}},
                           {u"nmCargaStatus"_s, {u"1"_s, u"4"_s, u"3"_s, u"2"_s}},
                           {u"qtVolumes"_s, {u"3"_s, u"1"_s, u"2"_s, u"4"_s}}};
    for (const TCaso& c : casos) {
        // The signal is emitted directly, with the field's index as the section number, so the
        // grid's columns have to follow the order of the dataset's fields.
        emit Grade(cargas)->horizontalHeader()->sectionClicked(cargas->Dados().FieldByName(c.Campo).Index());
        EXPECT_EQ(Coluna(cargas, u"cdCarga"_s), c.Ordem) << c.Campo.toStdString();
    }
}
