// The outbound conference follow-up windows driven as a user would: the routes level listing
// its sectors and searching as it opens, the row colours, percentages and total line of each
// level, the selected row kept over a new search, a refused date, and the double clicks that
// open the next level in a new window each time with the header and sector code handed down.
#include "frame/grid/uDBGrid.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "outbound/apoio_saida.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"
#include "reports/uTAcompanhamentoConferenciaSaida.h"
#include "support/uJanelaTeste.h"
#include "reports/apoio_janela_acompanhamento.h"

#include <QComboBox>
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
using TRotas = TfrmRelatorioAcompanhamentoConferenciaSaida;
using TClientes = TfrmRelatorioAcompanhamentoConferenciaSaidaRota;
using TSaidas = TfrmRelatorioAcompanhamentoConferenciaSaidaCliente;
using TVolumes = TfrmRelatorioAcompanhamentoConferenciaSaidaSaida;

// The row backgrounds the tests expect: white while nothing is checked, yellow while part is,
// green once all is. They are spelled out here, not read from the windows, so a changed shade in a
// window fails the tests.
const QColor Branco(255, 255, 255);
const QColor Amarelo(255, 255, 81);
const QColor Verde(128, 255, 0);

// The tests type this day as "050326" and read it back as "05/03/26", so changing it means
// changing those strings too.
const QDate Dia(2026, 3, 5);
// An order and volume codes beyond 32 bits.
const qint64 SaidaGrande = 5000000200LL;
const qint64 VolumeGrande = 5000000201LL;

// Sector 2 "MEDICAMENTOS" (product 1 at A, lots 11 and 12) and sector 3 "PERFUMARIA" (product 3
// at its own picking address, lot 31). On the day:
// - route 4 "ROTA NORTE", client 15: order 100 with volume 1001 at 5 (3 of 10 units counted
//   so far), 1002 at 6 (4 units) and 1004 at 3 (6 units, none counted); order 101 of the next
//   day with volume 1011 at 6 (5 units); client 20 (sector 3 only): order 400 with volume 4001
//   at 5 (10 units, none counted);
// - route 5 "ROTA SUL", client 17: order SaidaGrande with volume VolumeGrande at 4 (8 units);
// - route 6 "ROTA LESTE", clients 18 and 19: orders 300 and 301 with volumes at 6 and 7.
class JanelaAcompanhamentoSaida : public BancoSaidas, public JanelaAcompanhamento
{
protected:
    // The base SetUp runs first because the rows below refer to things this method does not
    // create: route 4, client 15, lots 11 and 12 and the address A. The units per route come to
    // 35, 8 and 5, of which 12, 0 and 5 are checked. The percentages in the tests rest on these
    // sums, so a volume added here shifts most of them.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Setor(3, u"PERFUMARIA"_s);
        // Kept in a local because volume 4001 must take lot 31 from this address; without it the
        // Volume helper would fall back to A.
        const int p = S->EnderecoNoNivel(u"020100001"_s, 3, u"00"_s);
        S->Produto(3, u"PERFUME"_s, p);
        S->Lote(31, 3, u"L31"_s, QDate(2024, 1, 1), QDate(2027, 1, 1));
        S->Rota(5, u"ROTA SUL"_s);
        S->Rota(6, u"ROTA LESTE"_s);
        S->Cliente(17, u"DROGA SUL"_s, 5);
        S->Cliente(18, u"FARMA LESTE"_s, 6);
        S->Cliente(19, u"DROGA LESTE"_s, 6);
        S->Cliente(20, u"PERFUMES NORTE"_s, 4);

        // Order 100 is given its type, status and document number because the volumes level shows
        // the type and "NF100" in its header.
        S->Saida(100, 15, QDateTime(Dia, QTime(10, 0)), 1, CodigoDe(StatusSaida::Aberta), u"NF100"_s);
        Volume(1001, 100, 1, StatusVolume::EmConferencia, 11, 10);
        Conferencia(1001, 11, 3);
        Volume(1002, 100, 2, StatusVolume::Conferido, 11, 4);
        Volume(1004, 100, 3, StatusVolume::EmSeparacao, 11, 6);
        // The one order outside Dia. It counts when no date is typed and drops out once the date
        // is, which takes client 15 from two orders to one.
        S->Saida(101, 15, QDateTime(Dia.addDays(1), QTime(9, 0)));
        Volume(1011, 101, 1, StatusVolume::Conferido, 12, 5);
        S->Saida(400, 20, QDateTime(Dia, QTime(8, 0)));
        Volume(4001, 400, 1, StatusVolume::EmConferencia, 31, 10, p);
        S->Saida(SaidaGrande, 17, QDateTime(Dia, QTime(12, 0)));
        Volume(VolumeGrande, SaidaGrande, 1, StatusVolume::Separado, 11, 8);
        S->Saida(300, 18, QDateTime(Dia, QTime(13, 0)));
        Volume(3001, 300, 1, StatusVolume::Conferido, 12, 3);
        S->Saida(301, 19, QDateTime(Dia, QTime(14, 0)));
        // A volume already past the check counts as fully checked: with no counted units recorded,
        // its 2 units still bring client 19 and route 6 to 100,00.
        Volume(3011, 301, 1, StatusVolume::EmExpedicao, 11, 2);
    }
    // The windows are closed and the pending events run, which is when closed windows are deleted,
    // before the base class takes its database down. The order matters because the windows search
    // that database.
    void TearDown() override
    {
        Fechar();
        Processar();
        BancoSaidas::TearDown();
    }

    // A volume with one product line and one lot line of pUnidades units (attended as
    // requested); the lot's product is its code / 10.
    void Volume(qint64 volume, qint64 saida, int numero, StatusVolume status, int lote, int unidades,
                int endereco = 0) const
    {
        // Three rows make a volume usable: the volume, its product line and its lot line. Lots 11
        // and 12 give product 1 and lot 31 gives product 3 by integer division, so a new lot must
        // follow that numbering. An address of 0 means A.
        S->Volume(volume, saida, numero, CodigoDe(status));
        S->VolumeProduto(volume, lote / 10, unidades, unidades);
        S->VolumeLote(volume, lote, CodigoDe(TipoEstoque::Endereco), endereco ? endereco : A, unidades,
                      unidades);
    }
    // Units counted so far in the volume's running check.
    void Conferencia(qint64 volume, int lote, int quantidade) const
    {
        // Holds only what was counted. The units of the volume still come from its lot line, so 3
        // counted in volume 1001 read as 3 of 10, or 30,00.
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (:v, :l, 4, NULL, :s, :c)"_s,
                    {volume, lote, quantidade, quantidade});
    }

    // The routes level as the menu opens it; it has searched once shown.
    TRotas* AbrirRotas()
    {
        // FRotas is set here and nowhere else; Filtrar, AbrirClientes and the methods built on it
        // work on that window. Processar lets the search made on showing finish before a test
        // reads the grid.
        FRotas = Abrir<TRotas>();
        Processar();
        return FRotas;
    }
    // Types the date, chooses the sector by its name and searches again.
    void Filtrar(const QString& data, const QString& setor)
    {
        // Needs AbrirRotas to have run and the routes window to be the active one, since the
        // search shortcut is pressed on the active window. An empty date leaves the field without
        // one. A sector name that is not listed gives index -1, which clears the choice.
        Digitar(FRotas, u"edtDataSaida"_s, data);
        auto* cbb = Controle<QComboBox>(FRotas, u"cbbSetor"_s);
        cbb->setCurrentIndex(cbb->findText(setor));
        Janela().Pressionar(aPesquisar);
    }
    TClientes* AbrirClientes(int rota)
    {
        // Opens the routes level only if it is not there yet, so a filter set earlier by Filtrar
        // stays in force and several routes can be opened from one window. The result is the
        // newest clients window, as earlier ones may still be open.
        DuploClique(FRotas ? FRotas.data() : AbrirRotas(), u"cdRota"_s, rota);
        return Ultima<TClientes>();
    }
    TSaidas* AbrirSaidas(int rota, int cliente)
    {
        // Walks down from the routes, opening a new clients window on the way even if one for that
        // route is already open. A level that did not open ends the walk with null, which the
        // tests assert on.
        TClientes* clientes = AbrirClientes(rota);
        if (!clientes)
            return nullptr;
        DuploClique(clientes, u"cdCliente"_s, cliente);
        return Ultima<TSaidas>();
    }
    TVolumes* AbrirVolumes(int rota, int cliente, qint64 saida)
    {
        // Leaves a chain of four windows open: routes, clients, orders and volumes. Tests that
        // need the middle ones fetch them afterwards with Ultima or Abertas.
        TSaidas* saidas = AbrirSaidas(rota, cliente);
        if (!saidas)
            return nullptr;
        DuploClique(saidas, u"cdSaida"_s, saida);
        return Ultima<TVolumes>();
    }

    // Joins the message texts into the failure output, so an unexpected message can be read from
    // the test log.
    void SemMensagens() { EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString(); }

    // A QPointer turns null when the window is deleted, so AbrirClientes then opens a new one
    // instead of using a dead pointer.
    QPointer<TRotas> FRotas;
};
} // namespace

TEST(AcompanhamentoConferenciaSaida, PercentageAndTotalLineWithLessThanOneUnit)
{
    struct TCaso
    {
        double Unidades, Conferidas, Percentual;
        QString Total;
    };
    const TCaso casos[] = {{0, 0, 0, u"Conferência Total: 0"_s},
                           {0.5, 0.5, 0, u"Conferência Total: 0"_s},
                           {1, 1, 100, u"Conferência Total: 100,00%"_s},
                           {3, 1, 100.0 / 3, u"Conferência Total: 33,33%"_s},
                           {38, 17, 1700.0 / 38, u"Conferência Total: 44,74%"_s}};
    for (const TCaso& c : casos) {
        // Compared as doubles because the value is not rounded: 1 of 3 stays 33.333..., and only
        // the text cuts it to "33,33%".
        EXPECT_DOUBLE_EQ(TAcompanhamentoConferenciaSaida::Percentual(c.Unidades, c.Conferidas), c.Percentual)
            << c.Unidades;
        EXPECT_EQ(TAcompanhamentoConferenciaSaida::TextoTotal(c.Unidades, c.Conferidas), c.Total)
            << c.Unidades;
    }
}

TEST_F(JanelaAcompanhamentoSaida, RoutesLevelListsSectorsAndSearchesOnceShown)
{
    auto* janela = AbrirRotas();
    SemMensagens();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Acompanhamento da Conferência de Saída"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    auto* setores = Controle<QComboBox>(janela, u"cbbSetor"_s);
    QStringList nomes;
    for (int i = 0; i < setores->count(); ++i)
        nomes << setores->itemText(i);
    EXPECT_EQ(nomes, (QStringList{u"Todos"_s, u"MEDICAMENTOS"_s, u"PERFUMARIA"_s}));
    EXPECT_EQ(setores->currentText(), u"Todos"_s);
    // The input mask leaves its slashes in the text of an empty field, so they are removed before
    // testing that no date is set.
    EXPECT_TRUE(Controle<QLineEdit>(janela, u"edtDataSaida"_s)->text().remove(u'/').isEmpty());
    EXPECT_EQ(Titulos(janela), (QStringList{u"Código"_s, u"Rota"_s, u"Clientes"_s, u"Cli. Conf."_s,
                                            u"Saídas"_s, u"Sai. Conf."_s, u"Volumes"_s, u"Vol. Conf."_s,
                                            u"Unidades"_s, u"Unid. Conf."_s, u"%"_s}));
    // Every date and sector: route 4 counts 35 units of which 12 checked.
    EXPECT_EQ(Coluna(janela, u"cdRota"_s), (QStringList{u"4"_s, u"5"_s, u"6"_s}));
    // Route 4 adds 10 + 4 + 6 of order 100, 5 of order 101 and 10 of order 400; route 6 adds 3 +
    // 2.
    EXPECT_EQ(Coluna(janela, u"qtUnidades"_s), (QStringList{u"35"_s, u"8"_s, u"5"_s}));
    // Taken over the units of the whole list, not as a mean of the row percentages: 12 + 0 + 5
    // checked of 35 + 8 + 5 is 17 of 48, or 35,42%.
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Conferência Total: 35,42%"_s);
    EXPECT_EQ(Texto(janela, u"lblLegenda0"_s), u"Pendente"_s);
    EXPECT_EQ(CorDoRotulo(janela, u"lblLegenda0"_s), Amarelo);
    EXPECT_EQ(Texto(janela, u"lblLegenda1"_s), u"Finalizado"_s);
    EXPECT_EQ(CorDoRotulo(janela, u"lblLegenda1"_s), Verde);
    // White rows have no legend entry: the legend stops at yellow and green.
    EXPECT_EQ(janela->findChild<QLabel*>(u"lblLegenda2"_s), nullptr);
}

TEST_F(JanelaAcompanhamentoSaida, EveryLevelColoursItsRowsByItsOwnRule)
{
    // Opens one window of each level along route 4, client 15 and order 100. The windows for
    // routes 6 and 5 are added next, so each colour can be checked at the levels where it occurs.
    TVolumes* volumes = AbrirVolumes(4, 15, 100);
    ASSERT_TRUE(volumes);
    TRotas* rotas = FRotas;
    // Abertas lists windows in the order they were opened, so index 0 is the one on the way to
    // order 100. The orders window is likewise fetched before the one of client 17 is opened.
    TClientes* norte = Abertas<TClientes>().value(0);
    TClientes* leste = AbrirClientes(6);
    TSaidas* saidas = Abertas<TSaidas>().value(0);
    TSaidas* sul = AbrirSaidas(5, 17);
    ASSERT_TRUE(norte && leste && saidas && sul);
    struct TCaso
    {
        TfrmPadraoAcompanhamento* Tela;
        QString Chave;
        qint64 Valor;
        QColor Fundo;
        QString Percentual;
    };
    // The percentage counts units while the colour also looks at whether the items below are
    // finished. Client 15 has 3 + 4 + 5 of 25 units, or 48,00, and order 100 has 3 + 4 of 20, or
    // 35,00.
    const TCaso casos[] = {
        // Route 4: clients not all checked, 12 of 35 units; route 5: units but none checked;
        // route 6: every client checked.
        {rotas, u"cdRota"_s, 4, Amarelo, u"34,29"_s},
        {rotas, u"cdRota"_s, 5, Branco, u"0,00"_s},
        {rotas, u"cdRota"_s, 6, Verde, u"100,00"_s},
        // Client 15: one of its two orders checked; client 20: nothing counted.
        {norte, u"cdCliente"_s, 15, Amarelo, u"48,00"_s},
        {norte, u"cdCliente"_s, 20, Branco, u"0,00"_s},
        {leste, u"cdCliente"_s, 18, Verde, u"100,00"_s},
        {leste, u"cdCliente"_s, 19, Verde, u"100,00"_s},
        // Order 100: one of three volumes checked; order 101: its only volume.
        {saidas, u"cdSaida"_s, 100, Amarelo, u"35,00"_s},
        {saidas, u"cdSaida"_s, 101, Verde, u"100,00"_s},
        {sul, u"cdSaida"_s, SaidaGrande, Branco, u"0,00"_s},
        // A volume in conference with 3 of 10 counted; a checked one; one still in separation.
        {volumes, u"cdVolume"_s, 1001, Amarelo, u"30,00"_s},
        {volumes, u"cdVolume"_s, 1002, Verde, u"100,00"_s},
        {volumes, u"cdVolume"_s, 1004, Branco, u"0,00"_s},
    };
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(c.Tela, c.Chave, c.Valor);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Tela->objectName().toStdString() << " " << c.Valor;
        // The text stays black on all three backgrounds.
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << c.Valor;
        EXPECT_EQ(Mostrado(c.Tela, c.Chave, c.Valor, u"prcConferencia"_s), c.Percentual)
            << c.Tela->objectName().toStdString() << " " << c.Valor;
    }
    struct TTotal
    {
        TfrmPadraoAcompanhamento* Tela;
        QString Total;
    };
    // The total of a lower level repeats the percentage of the row it was opened from: 34,29 for
    // route 4, 48,00 for client 15 and 35,00 for order 100.
    const TTotal totais[] = {
        {rotas, u"Conferência Total: 35,42%"_s},  {norte, u"Conferência Total: 34,29%"_s},
        {leste, u"Conferência Total: 100,00%"_s}, {saidas, u"Conferência Total: 48,00%"_s},
        {sul, u"Conferência Total: 0,00%"_s},     {volumes, u"Conferência Total: 35,00%"_s}};
    for (const TTotal& t : totais)
        EXPECT_EQ(Texto(t.Tela, u"lblTotal"_s), t.Total) << t.Tela->objectName().toStdString();
    // The casts to the common base are needed because a braced list in a range-for must hold a
    // single type.
    for (TfrmPadraoAcompanhamento* tela :
         {static_cast<TfrmPadraoAcompanhamento*>(norte), static_cast<TfrmPadraoAcompanhamento*>(saidas),
          static_cast<TfrmPadraoAcompanhamento*>(volumes)}) {
        EXPECT_EQ(Texto(tela, u"lblLegenda0"_s), u"Pendente"_s);
        EXPECT_EQ(Texto(tela, u"lblLegenda1"_s), u"Finalizado"_s);
    }
    SemMensagens();
}

// Bold takes both conditions, a selected row and a focused grid; the background stays yellow in
// all four combinations. The font is optional in the cell's style, so its presence is tested
// before it is read.
TEST_F(JanelaAcompanhamentoSaida, BoldOnlyOnTheSelectedRowOfTheFocusedGrid)
{
    TVolumes* volumes = AbrirVolumes(4, 15, 100);
    ASSERT_TRUE(volumes);
    struct TCaso
    {
        bool Selecionada, Focada, Negrito;
    };
    const TCaso casos[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const TCaso& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(volumes, u"cdVolume"_s, 1001, c.Selecionada, c.Focada);
        EXPECT_EQ(cor.Fonte.has_value() && cor.Fonte->bold(), c.Negrito) << c.Selecionada << c.Focada;
        EXPECT_EQ(cor.Fundo, Amarelo);
    }
}

TEST_F(JanelaAcompanhamentoSaida, ColumnsAndFormatsOfTheLowerLevels)
{
    TVolumes* volumes = AbrirVolumes(4, 15, 100);
    ASSERT_TRUE(volumes);
    EXPECT_EQ(Titulos(Ultima<TClientes>()),
              (QStringList{u"Código"_s, u"Cliente"_s, u"Saídas"_s, u"Sai. Conf."_s, u"Volumes"_s,
                           u"Vol. Conf."_s, u"Unidades"_s, u"Unid. Conf."_s, u"%"_s}));
    TSaidas* saidas = Ultima<TSaidas>();
    EXPECT_EQ(Titulos(saidas),
              (QStringList{u"Código"_s, u"Data"_s, u"Nº Documento"_s, u"Tipo"_s, u"Volumes"_s,
                           u"Vol. Conf."_s, u"Unidades"_s, u"Unid. Conf."_s, u"%"_s}));
    EXPECT_EQ(Mostrado(saidas, u"cdSaida"_s, 100, u"dtSaida"_s), u"05/03/26"_s);
    EXPECT_EQ(Mostrado(saidas, u"cdSaida"_s, 100, u"nmSaidaTipo"_s), u"Normal"_s);
    EXPECT_EQ(Titulos(volumes), (QStringList{u"Código"_s, u"Número"_s, u"Tipo de Caixa"_s, u"Status"_s,
                                             u"Setor"_s, u"Unidades"_s, u"Unid. Conf."_s, u"%"_s}));
    EXPECT_EQ(Mostrado(volumes, u"cdVolume"_s, 1001, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    // Pendente is a field of the data that has no title in the grid. It is 1 for the volumes in
    // conference and in separation and 0 for the checked one.
    EXPECT_EQ(Coluna(volumes, u"Pendente"_s), (QStringList{u"1"_s, u"0"_s, u"1"_s}));
    for (TfrmPadraoAcompanhamento* tela :
         {static_cast<TfrmPadraoAcompanhamento*>(Ultima<TClientes>()),
          static_cast<TfrmPadraoAcompanhamento*>(saidas), static_cast<TfrmPadraoAcompanhamento*>(volumes)}) {
        // The enabled shortcuts are those of the active window, so each level is activated before
        // they are read. Below the routes only the search remains, and the header fields are
        // read-only because their values come from the level above.
        Janela().Ativar(tela);
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar}) << tela->objectName().toStdString();
        for (QLineEdit* campo : tela->findChildren<QLineEdit*>())
            EXPECT_TRUE(campo->isReadOnly()) << campo->objectName().toStdString();
    }
    // Counts in thousands are grouped.
    S->Executar(
        u"UPDATE tbSaidaVolumeLote SET qtSolicitada = 12345, qtAtendida = 12345 WHERE cdVolume = 1004"_s);
    // The change was made straight in the database, so the window has to search again before it
    // shows the new units.
    Janela().Ativar(volumes);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Mostrado(volumes, u"cdVolume"_s, 1004, u"qtUnidades"_s), u"12.345"_s);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoSaida, SearchingAgainKeepsTheSelectedRowWhileItIsListed)
{
    auto* rotas = AbrirRotas();
    // Route 6 starts on the third row. The selection must follow its code, not its position, when
    // the next search puts route 1 on top.
    Selecionar(rotas, u"cdRota"_s, 6);
    // A route of a lower code moves route 6 down a row.
    S->Rota(1, u"ROTA CENTRO"_s);
    S->Cliente(21, u"CENTRO FARMA"_s, 1);
    S->Saida(500, 21, QDateTime(Dia, QTime(7, 0)));
    // Adds one uncounted unit, so the total becomes 17 of 49, or 34,69%.
    Volume(5001, 500, 1, StatusVolume::EmConferencia, 11, 1);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(rotas, u"cdRota"_s), (QStringList{u"1"_s, u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(rotas->Dados().FieldByName(u"cdRota"_s).AsInteger(), 6);
    // The dataset's current record and the grid's current row are checked separately, as both must
    // move to route 6.
    EXPECT_EQ(Grade(rotas)->currentIndex().row(), 3);
    EXPECT_EQ(Texto(rotas, u"lblTotal"_s), u"Conferência Total: 34,69%"_s);
    // Route 6 gone: the list starts at its first row.
    S->Executar(u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume IN (3001, 3011)"_s);
    // Deleting the lot lines was enough to take route 6 off the list: its orders and volumes are
    // still in the database, but a route without lot lines is not shown.
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(rotas, u"cdRota"_s), (QStringList{u"1"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(rotas->Dados().RecNo(), 1);

    // The volumes level keeps a volume code beyond 32 bits.
    TVolumes* volumes = AbrirVolumes(5, 17, SaidaGrande);
    ASSERT_TRUE(volumes);
    EXPECT_EQ(Texto(volumes, u"edtCodigoSaida"_s), QString::number(SaidaGrande));
    // A second volume, number 2, with a lot line but no product line; the lot line is enough for
    // it to be listed with its 2 units.
    S->Volume(VolumeGrande + 1, SaidaGrande, 2, CodigoDe(StatusVolume::Conferido));
    S->VolumeLote(VolumeGrande + 1, 11, CodigoDe(TipoEstoque::Endereco), A, 2, 2);
    Selecionar(volumes, u"cdVolume"_s, VolumeGrande);
    // Renumbering the selected volume from 1 to 3 places it after volume number 2, so its row
    // changes while its code stays the same.
    S->Executar(u"UPDATE tbSaidaVolume SET nrVolume = 3 WHERE cdVolume = :v"_s, {VolumeGrande});
    Janela().Ativar(volumes);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(volumes, u"cdVolume"_s),
              (QStringList{QString::number(VolumeGrande + 1), QString::number(VolumeGrande)}));
    // Read as a large integer because 5000000201 does not fit in 32 bits. A cut code would match
    // no row and lose the selection.
    EXPECT_EQ(volumes->Dados().FieldByName(u"cdVolume"_s).AsLargeInt(), VolumeGrande);
    // The new volume's 2 checked units over 8 + 2 in the order.
    EXPECT_EQ(Texto(volumes, u"lblTotal"_s), u"Conferência Total: 20,00%"_s);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoSaida, WithoutRowsTheTotalReadsZeroAndADoubleClickOpensNothing)
{
    // Orders and volumes remain; without lot lines there are no units to follow, so the list is
    // empty.
    S->Executar(u"DELETE FROM tbSaidaVolumeLote"_s);
    auto* rotas = AbrirRotas();
    EXPECT_EQ(rotas->Dados().RecordCount(), 0);
    EXPECT_EQ(Texto(rotas, u"lblTotal"_s), u"Conferência Total: 0"_s);
    // An invalid index stands for a double click where there is no row; the routes window must
    // remain the only one open.
    emit Grade(rotas)->doubleClicked(QModelIndex());
    Processar();
    EXPECT_EQ(Janela().Area().subWindowList().size(), 1);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoSaida, ARefusedDateIsShownWithTheFieldFocusedAndTheListKept)
{
    auto* rotas = AbrirRotas();
    struct TCaso
    {
        QString Digitado;
        QString Mostrado;
        bool Recusada;
    };
    // Half typed and impossible dates are refused; letters never enter the field, which then
    // holds no date and lists every date.
    const TCaso casos[] = {{u"120"_s, u"12/0_/__"_s, true},
                           {u"1202"_s, u"12/02/__"_s, true},
                           {u"310226"_s, u"31/02/26"_s, true},
                           {u"ab"_s, u"__/__/__"_s, false},
                           {u"050326"_s, u"05/03/26"_s, false}};
    for (const TCaso& c : casos) {
        // Clears the messages of the previous case, so the count of exactly one below belongs to
        // this case alone.
        Respostas().Limpar();
        Digitar(rotas, u"edtDataSaida"_s, c.Digitado);
        // Focus is moved off the date field first; otherwise finding it there after a refusal
        // would prove nothing.
        Focar(rotas, u"cbbSetor"_s);
        Janela().Pressionar(aPesquisar);
        Processar();
        // displayText keeps the mask's blanks, which text() would drop, so half-typed dates can be
        // told from empty ones.
        EXPECT_EQ(Controle<QLineEdit>(rotas, u"edtDataSaida"_s)->displayText(), c.Mostrado);
        // The same three routes are expected in each case: a refused search leaves the earlier
        // list, no date lists all, and 5 March 2026 has orders on all three routes.
        EXPECT_EQ(Coluna(rotas, u"cdRota"_s), (QStringList{u"4"_s, u"5"_s, u"6"_s}))
            << c.Digitado.toStdString();
        if (!c.Recusada) {
            SemMensagens();
            continue;
        }
        // Must stop the test when it fails, since first() below needs a message to be there.
        ASSERT_EQ(Mensagens().size(), 1) << c.Digitado.toStdString();
        EXPECT_TRUE(Mensagens().first().endsWith(u"Data da Saída inválida!"_s))
            << Mensagens().first().toStdString();
        EXPECT_EQ(Focado(rotas), u"edtDataSaida"_s) << c.Digitado.toStdString();
    }
}

TEST_F(JanelaAcompanhamentoSaida, DrillDownHandsTheHeaderAndTheSectorCodeDown)
{
    AbrirRotas();
    // Medicines on the day: client 20 (perfumery) and order 101 (next day) drop out.
    Filtrar(u"050326"_s, u"MEDICAMENTOS"_s);
    SemMensagens();
    EXPECT_EQ(Coluna(FRotas, u"qtUnidades"_s), (QStringList{u"20"_s, u"8"_s, u"5"_s}));
    TClientes* clientes = AbrirClientes(4);
    ASSERT_TRUE(clientes);
    EXPECT_EQ(clientes->windowTitle(), u"Relatório de Acompanhamento da Conferência de Saída por Rota"_s);
    EXPECT_EQ(Cabecalho(clientes, {u"edtCodigoRota"_s, u"edtRota"_s, u"edtDataSaida"_s, u"edtSetor"_s}),
              (QStringList{u"4"_s, u"ROTA NORTE"_s, u"05/03/26"_s, u"MEDICAMENTOS"_s}));
    // The header shows the sector's name, but the code is what is handed to the next level, here 2
    // for MEDICAMENTOS.
    EXPECT_EQ(clientes->CodigoSetor(), u"2"_s);
    EXPECT_EQ(Coluna(clientes, u"cdCliente"_s), QStringList{u"15"_s});
    // Client 15 has two orders in all; the date handed down leaves only order 100.
    EXPECT_EQ(Coluna(clientes, u"qtSaidas"_s), QStringList{u"1"_s});

    DuploClique(clientes, u"cdCliente"_s, 15);
    TSaidas* saidas = Ultima<TSaidas>();
    ASSERT_TRUE(saidas);
    EXPECT_EQ(saidas->windowTitle(), u"Relatório de Acompanhamento da Conferência de Saída por Cliente"_s);
    EXPECT_EQ(Cabecalho(saidas, {u"edtCodigoCliente"_s, u"edtCliente"_s, u"edtCodigoRota"_s, u"edtRota"_s,
                                 u"edtDataSaida"_s, u"edtSetor"_s}),
              (QStringList{u"15"_s, u"FARMÁCIA CENTRAL"_s, u"4"_s, u"ROTA NORTE"_s, u"05/03/26"_s,
                           u"MEDICAMENTOS"_s}));
    EXPECT_EQ(saidas->CodigoSetor(), u"2"_s);
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), QStringList{u"100"_s});

    DuploClique(saidas, u"cdSaida"_s, 100);
    TVolumes* volumes = Ultima<TVolumes>();
    ASSERT_TRUE(volumes);
    EXPECT_EQ(volumes->windowTitle(), u"Relatório de Acompanhamento da Conferência de Saída por Saída"_s);
    EXPECT_EQ(Cabecalho(volumes, {u"edtCodigoSaida"_s, u"edtTipo"_s, u"edtData"_s, u"edtDocumento"_s,
                                  u"edtCodigoCliente"_s, u"edtCliente"_s, u"edtCodigoRota"_s, u"edtRota"_s}),
              (QStringList{u"100"_s, u"Normal"_s, u"05/03/26"_s, u"NF100"_s, u"15"_s, u"FARMÁCIA CENTRAL"_s,
                           u"4"_s, u"ROTA NORTE"_s}));
    EXPECT_EQ(Coluna(volumes, u"cdVolume"_s), (QStringList{u"1001"_s, u"1002"_s, u"1004"_s}));
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), volumes);
    // The volumes are the last level.
    const qsizetype antes = Janela().Area().subWindowList().size();
    // A double click on a volume must leave the number of windows unchanged.
    DuploClique(volumes, u"cdVolume"_s, 1001);
    EXPECT_EQ(Janela().Area().subWindowList().size(), antes);

    // Perfumery, every date: only client 20 of route 4.
    Janela().Ativar(FRotas);
    // The volumes window is still the active one, so the routes window had to be activated first
    // for the search to reach it. The empty date replaces the one typed earlier.
    Filtrar(QString(), u"PERFUMARIA"_s);
    EXPECT_EQ(Coluna(FRotas, u"cdRota"_s), QStringList{u"4"_s});
    // The clients window opened for MEDICAMENTOS is still there; this is a second one for the same
    // route, with the new sector.
    TClientes* perfumaria = AbrirClientes(4);
    ASSERT_TRUE(perfumaria);
    EXPECT_EQ(perfumaria->CodigoSetor(), u"3"_s);
    EXPECT_EQ(Coluna(perfumaria, u"cdCliente"_s), QStringList{u"20"_s});
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoSaida, EachDoubleClickOpensAnotherWindowAndEachFreesItselfOnClose)
{
    auto* rotas = AbrirRotas();
    DuploClique(rotas, u"cdRota"_s, 4);
    DuploClique(rotas, u"cdRota"_s, 4);
    DuploClique(rotas, u"cdRota"_s, 6);
    const QList<TClientes*> abertas = Abertas<TClientes>();
    ASSERT_EQ(abertas.size(), 3);
    EXPECT_NE(abertas[0], abertas[1]);
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), abertas[2]);
    EXPECT_EQ(Coluna(abertas[0], u"cdCliente"_s), (QStringList{u"15"_s, u"20"_s}));
    EXPECT_EQ(Coluna(abertas[1], u"cdCliente"_s), (QStringList{u"15"_s, u"20"_s}));
    // Client 19 comes before 18 although its code is higher: by name, DROGA LESTE precedes FARMA
    // LESTE.
    EXPECT_EQ(Coluna(abertas[2], u"cdCliente"_s), (QStringList{u"19"_s, u"18"_s}));
    DuploClique(abertas[0], u"cdCliente"_s, 15);
    DuploClique(abertas[0], u"cdCliente"_s, 15);
    EXPECT_EQ(Abertas<TSaidas>().size(), 2);
    // The QPointer tells when the window is really deleted: it turns null once the events after
    // the close have run, without the test touching freed memory.
    QPointer<TClientes> primeira = abertas[0];
    primeira->Fechar();
    Processar();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(Abertas<TClientes>().size(), 2);
    // Both orders windows were opened from the window just closed, so they must not depend on it
    // to live.
    EXPECT_EQ(Abertas<TSaidas>().size(), 2) << "the levels opened from it stay open";
    EXPECT_EQ(Abertas<TRotas>().size(), 1);
    SemMensagens();
}

TEST_F(JanelaAcompanhamentoSaida, ATitleClickSortsByTheValue)
{
    auto* rotas = AbrirRotas();
    struct TCaso
    {
        QString Campo;
        QStringList Ordem;
    };
    // As text "100,00" would come before "34,29".
    const TCaso casos[] = {{u"prcConferencia"_s, {u"5"_s, u"4"_s, u"6"_s}},
                           {u"nmRota"_s, {u"6"_s, u"4"_s, u"5"_s}},
                           {u"qtUnidades"_s, {u"6"_s, u"5"_s, u"4"_s}}};
    // By value 0, 34,29 and 100 give routes 5, 4, 6. The units 5, 8 and 35 give 6, 5, 4, where as
    // text "35" would come first. Each case clicks a title not clicked before, and the first click
    // sorts upwards.
    for (const TCaso& c : casos) {
        // The field's index serves as the header section, so the grid's columns must keep the
        // order of the dataset's fields.
        emit Grade(rotas)->horizontalHeader()->sectionClicked(rotas->Dados().FieldByName(c.Campo).Index());
        EXPECT_EQ(Coluna(rotas, u"cdRota"_s), c.Ordem) << c.Campo.toStdString();
    }
}
