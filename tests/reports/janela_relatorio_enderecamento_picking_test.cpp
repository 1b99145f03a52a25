// "Relatório de Ocupação de Endereços de Picking" driven as a user would.
#include "apoio_relatorios_endereco.h"
#include "db/uEsquema.h"
#include "frame/grid/uDBGrid.h"
#include "reports/uFrmRelatorioEnderecamentoPicking.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

// Drives the picking occupation window through its real controls, with the results read back from
// the window's dataset, labels and grid. One test loads the demo data and checks only that
// something is listed; the other checks exact rows against the fixture's own addresses. Each
// search follows one path: set the sector and status combos, press aPesquisar, then read
// Enderecamento() and the collected messages. The second test reuses one window, so each combo
// choice stays in force for the searches after it.
TEST_F(DemoRelatorioEndereco, PickingOccupationListsTheDemoPickingAddresses)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir<TfrmRelatorioEnderecamentoPicking>();
    EXPECT_GT(Controle<QComboBox>(janela, u"cbbSetor"_s)->count(), 1);
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(janela->Enderecamento().RecordCount(), 0);
    // The joined text is empty only when no row has a product name, so a single assigned product
    // is enough.
    EXPECT_FALSE(Coluna(janela->Enderecamento(), u"nmProduto"_s).join(QString()).isEmpty());
}

TEST_F(JanelaRelatorioEndereco, PickingOccupationBySectorAndStatus)
{
    auto* janela = Abrir<TfrmRelatorioEnderecamentoPicking>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Ocupação de Endereços de Picking"_s);
    EXPECT_EQ(janela->width(), 835);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    auto* setor = Controle<QComboBox>(janela, u"cbbSetor"_s);
    ASSERT_GE(setor->count(), 3);
    // "Todos" first, then the sectors with picking addresses by name.
    EXPECT_EQ(setor->itemText(0), u"Todos"_s);
    EXPECT_EQ(setor->currentIndex(), 0);
    EXPECT_LT(setor->findText(u"FRIOS"_s), setor->findText(u"GERAL"_s));
    auto* status = Controle<QComboBox>(janela, u"cbbStatus"_s);
    EXPECT_EQ((QStringList{status->itemText(0), status->itemText(1), status->itemText(2)}),
              (QStringList{u"Todos"_s, u"Vazios"_s, u"Ocupados"_s}));

    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const TClientDataSet& lista = janela->Enderecamento();
    const QStringList todos = Coluna(lista, u"nmEndereco"_s);
    // Checked by containment, so further picking addresses in the fixture do not break the test.
    for (const QString& e : {u"010100001"_s, u"010100002"_s, u"010100003"_s, u"020100001"_s, u"020100002"_s})
        EXPECT_TRUE(todos.contains(e)) << e.toStdString();
    // Picking addresses only, by code, shown through the picking mask.
    EXPECT_FALSE(todos.contains(u"020101001"_s));
    QStringList ordenados = todos;
    ordenados.sort();
    EXPECT_EQ(todos, ordenados);
    // The row is found by its stored code, since its position depends on the other addresses
    // listed. The mask splits the nine digits 2-2-2-3.
    EXPECT_EQ(Coluna(lista, u"Endereco"_s).at(todos.indexOf(u"010100001"_s)), u"01.01.00.001"_s);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereços: "_s + QString::number(todos.size()));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    // Six decimals show a single cubic centimetre, which is 0.000001 m3.
    EXPECT_EQ(lista.FieldByName(u"Volume m3"_s).DisplayFormat(), u"####0.000000"_s);

    // "Vazios": the picking addresses of no product, stock 0 and no volume.
    status->setCurrentIndex(1);
    Janela().Pressionar(aPesquisar);
    const TClientDataSet& vazios = janela->Enderecamento();
    const QStringList livres = Coluna(vazios, u"nmEndereco"_s);
    EXPECT_TRUE(livres.contains(u"010100003"_s));
    EXPECT_TRUE(livres.contains(u"020100001"_s));
    EXPECT_FALSE(livres.contains(u"010100001"_s));
    for (int i = 0; i < vazios.RecordCount(); ++i) {
        EXPECT_EQ(vazios.Valor(i, vazios.FieldByName(u"estoque"_s).Index()).toInt(), 0);
        // A free address has a null volume, not a zero one.
        EXPECT_TRUE(vazios.Valor(i, vazios.FieldByName(u"Volume m3"_s).Index()).isNull());
    }
    // The blocked one on red, the others on white.
    auto* grade = Controle<TDBGrid>(janela, u"dbgReservas"_s);
    for (int i = 0; i < vazios.RecordCount(); ++i) {
        TDBGrid::TCorCelula cor;
        // The window's drawing handler is called directly for column 0 of each row and fills in
        // the colours, so nothing has to be painted on screen.
        grade->AoDesenhar()(i, 0, cor);
        EXPECT_EQ(cor.Fundo, livres.at(i) == u"010100003"_s ? QColor(Qt::red) : QColor(Qt::white)) << i;
    }

    // "Ocupados" of one sector: stock and the volume it takes (10 × 2000 cm3 = 0.02 m3).
    status->setCurrentIndex(2);
    // The sector is looked up by name because its index depends on which sectors are loaded. It
    // narrows the status filter: 020100002 is occupied too but does not belong to GERAL.
    setor->setCurrentIndex(setor->findText(u"GERAL"_s));
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(janela->Enderecamento(), u"nmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s}));
    // Occupied means that a product is assigned, not that there is stock: 010100002 is listed with
    // stock 0.
    EXPECT_EQ(Coluna(janela->Enderecamento(), u"estoque"_s), (QStringList{u"10"_s, u"0"_s}));
    EXPECT_DOUBLE_EQ(janela->Enderecamento()
                         .Valor(0, janela->Enderecamento().FieldByName(u"Volume m3"_s).Index())
                         .toDouble(),
                     0.02);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereços: 2"_s);

    // A title click sorts by that column; the shown address by the stored code.
    emit grade->TituloClicado(u"nmProduto"_s);
    // The handler runs during the emit, so the new order can be read at once, without another
    // search.
    EXPECT_EQ(Coluna(janela->Enderecamento(), u"nmProduto"_s), (QStringList{u"BENZETACIL"_s, u"DIPIRONA"_s}));
    emit grade->TituloClicado(u"Endereco"_s);
    EXPECT_EQ(Coluna(janela->Enderecamento(), u"nmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s}));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}
