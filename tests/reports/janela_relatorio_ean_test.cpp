// The bar-code list and the logistic-data list of the product reports, driven as a user would.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "masterdata/apoio_produto.h"
#include "reports/uFrmRelListarEan.h"
#include "reports/uRelatorios.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Checks the two product report windows, one listing bar codes and one listing logistic data, from
// opening through filters and search to the printed texts. JanelaRelatorioEan builds a small fixed
// set of products, so exact rows and their order can be compared, while DemoRelatorioEan only asks
// both windows to search the demo data without messages. A search fills the window's data set, and
// printing ends in a replaceable display callback that collects the page texts. That callback
// outlives a single print, so the fixture that sets it also clears it.
class JanelaRelatorioEan : public BancoProdutos, public JanelaAberta
{
protected:
    // Sectors 4 PERFUMARIA, 2 GERAL, 3 MEDICAMENTOS (created out of order; 1 is the waiting
    // area of every database). 100001 DIPIRONA in
    // GERAL with two bar codes, 100002 AAS in MEDICAMENTOS with one, 100003 BENZETACIL in
    // PERFUMARIA with one and controlled by expiry; 100004 without bar codes.
    void SetUp() override
    {
        // Runs first because it prepares P, which the lines below use. Sectors then come before
        // addresses and addresses before products, as each one refers to the one before.
        BancoProdutos::SetUp();
        P->Setor(4, u"PERFUMARIA"_s);
        P->Setor(2, u"GERAL"_s);
        P->Setor(3, u"MEDICAMENTOS"_s);
        P->Produto(100001, u"DIPIRONA 500MG"_s, P->Endereco(u"010100001"_s, 2));
        P->Produto(100002, u"AAS 100MG"_s, P->Endereco(u"010100002"_s, 3));
        P->Produto(100003, u"BENZETACIL"_s, P->Endereco(u"010100003"_s, 4));
        P->Produto(100004, u"CAIXA VAZIA"_s, P->Endereco(u"010100004"_s, 2));
        // The value 2 is what position 2 of the control list, "Vencimento", has to find later;
        // 100003 is the only product given it here.
        P->Executar(u"UPDATE tbProduto SET cdProdutoControle = 2 WHERE cdProduto = 100003"_s);
        // The first argument numbers the bar codes. 100001 gets 1 and 2, and the list must show
        // number 2, ending in 0028, in the first column.
        P->EAN(1, 100001, u"7891000000011"_s, true, 1);
        P->EAN(2, 100001, u"7891000000028"_s, false, 12);
        P->EAN(3, 100002, u"7892000000010"_s, true, 1);
        P->EAN(4, 100003, u"7893000000019"_s, true, 1);
    }
    void TearDown() override
    {
        // The window is closed while the database it reads is still there; the base class takes
        // that down last.
        Fechar();
        // The callback set by a test holds references to that test's local variables, so it must
        // not stay behind for the next one.
        TDialogosRelatorio::DefinirExibicao({});
        BancoProdutos::TearDown();
    }
    // Reads by row number, leaving the current row where it is, and turns each value into text so
    // that codes and flags compare with plain literals.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
        return valores;
    }
    // The texts of every page of the report previewed next.
    static void CapturarImpressao(QStringList& textos, const std::function<void()>& aoExibir = {})
    {
        TDialogosRelatorio::DefinirExibicao([&textos, aoExibir](QDialog& d) {
            if (aoExibir)
                aoExibir();
            auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
            // Completes the document before its pages are counted; the loop below would otherwise
            // stop at the pages ready so far.
            v.Modelo().ConcluirTudo();
            for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
                textos << v.Modelo().Documento().Textos(p);
        });
    }
};

// Built on BancoComModulos and not on the product fixture, so the demo data does not meet the
// handmade products. Its test prints nothing, so there is no callback to clear.
class DemoRelatorioEan : public BancoComModulos, public JanelaAberta
{
protected:
    void TearDown() override
    {
        Fechar();
        BancoComModulos::TearDown();
    }
};
} // namespace

TEST_F(DemoRelatorioEan, BothListsOpenOnTheDemoData)
{
    // The checks below only ask for rows to exist, so a load that brought nothing has to stop the
    // test here.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* lista = Abrir<TFrmRelListarEan>();
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(lista->Produtos().RecordCount(), 0);
    // Sector 1 exists in every database, so only a second one shows that the demo sectors reached
    // the list.
    EXPECT_GT(lista->Setores().RecordCount(), 1);
    auto* logistica = Abrir<TFrmRelProdDadosLogisticos>();
    // Janela() now acts on the window opened last, so this search fills the logistic list and not
    // the first one.
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(logistica->Produtos().RecordCount(), 0);
}

TEST_F(JanelaRelatorioEan, BarCodeListFiltersBySectorControlTypeProductAndOrder)
{
    auto* janela = Abrir<TFrmRelListarEan>();
    EXPECT_EQ(janela->windowTitle(), u"Relatórios Produtos - Listar Ean´s"_s);
    // Exporting is already enabled before the first search, unlike printing, which waits for rows.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    EXPECT_EQ(Texto(janela, u"lblTotReg"_s), u"0"_s);
    auto* controle = Controle<QComboBox>(janela, u"cbbControle"_s);
    ASSERT_EQ(controle->count(), 5);
    EXPECT_EQ(controle->itemText(0), u"<< Todos >>"_s);
    EXPECT_EQ(controle->itemText(2), u"Vencimento"_s);
    EXPECT_TRUE(Controle<QRadioButton>(janela, u"rbCodigo"_s)->isChecked());
    // Every sector, by code, none ticked.
    EXPECT_EQ(Coluna(janela->Setores(), u"cdEnderecoSetor"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(Coluna(janela->Setores(), u"Ativo"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));

    // No sector ticked: every product with bar codes, by code, the newest code first.
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const TClientDataSet& produtos = janela->Produtos();
    // 100004 has no bar code and is left out, which is why the total is 3 with four products
    // created.
    EXPECT_EQ(Coluna(produtos, u"CdProduto"_s), (QStringList{u"100001"_s, u"100002"_s, u"100003"_s}));
    EXPECT_EQ(Coluna(produtos, u"EAN01"_s).at(0), u"7891000000028"_s);
    EXPECT_EQ(Coluna(produtos, u"EAN02"_s).at(0), u"7891000000011"_s);
    EXPECT_EQ(Texto(janela, u"lblTotReg"_s), u"3"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    EXPECT_EQ(produtos.FieldByName(u"NmProduto"_s).DisplayLabel(), u"Descrição"_s);
    EXPECT_EQ(produtos.FieldByName(u"Comprimento"_s).DisplayLabel(), u"Compr"_s);
    EXPECT_TRUE(produtos.FieldByName(u"EAN10"_s).Visible());

    // Rows alternate by record number; the selected one in bold.
    auto* grade = Controle<TDBGrid>(janela, u"dbgProdutos"_s);
    const int nome = produtos.FieldByName(u"NmProduto"_s).Index();
    // Rows 0 and 2 share the lighter colour and row 1 has the darker one, so three rows are enough
    // to see the alternation return.
    for (const auto& [linha, fundo] :
         {std::pair{0, QColor(232, 232, 255)}, std::pair{1, QColor(202, 202, 255)},
          std::pair{2, QColor(232, 232, 255)}}) {
        TDBGrid::TCorCelula cor;
        grade->AoDesenhar()(linha, nome, cor);
        EXPECT_EQ(cor.Fundo, fundo) << linha;
        EXPECT_EQ(cor.Texto, QColor(Qt::black));
        // An empty font means the grid's own is kept; only the selected row below gets one.
        EXPECT_FALSE(cor.Fonte.has_value());
    }
    TDBGrid::TCorCelula selecionada;
    // This flag is an input to the handler and must be set before the call; the font is its
    // answer.
    selecionada.Selecionada = true;
    grade->AoDesenhar()(0, nome, selecionada);
    ASSERT_TRUE(selecionada.Fonte.has_value());
    EXPECT_TRUE(selecionada.Fonte->bold());

    // Sectors 2 and 3 ticked: only their products.
    auto* setores = Controle<TDBGrid>(janela, u"dbgSetor"_s);
    const int marca = janela->Setores().FieldByName(u"Ativo"_s).Index();
    // Takes row positions, not sector codes: rows 1 and 2 hold sectors 2 and 3, since row 0 is
    // sector 1. That leaves 100001 and 100002 and drops 100003, which is in sector 4.
    setores->AlternarCheck(1, marca);
    setores->AlternarCheck(2, marca);
    EXPECT_EQ(Coluna(janela->Setores(), u"Ativo"_s), (QStringList{u"0"_s, u"1"_s, u"1"_s, u"0"_s}));
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(produtos, u"CdProduto"_s), (QStringList{u"100001"_s, u"100002"_s}));
    EXPECT_EQ(Texto(janela, u"lblTotReg"_s), u"2"_s);

    // By description.
    Controle<QRadioButton>(janela, u"rbDescricao"_s)->setChecked(true);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(produtos, u"CdProduto"_s), (QStringList{u"100002"_s, u"100001"_s}));

    // The control type by its position: "Vencimento" (2) over every sector.
    setores->AlternarCheck(1, marca);
    setores->AlternarCheck(2, marca);
    controle->setCurrentIndex(2);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(produtos, u"CdProduto"_s), QStringList{u"100003"_s});

    // One product, loaded on leaving the code field.
    controle->setCurrentIndex(0);
    Digitar(janela, u"edtCodigo"_s, u"100002"_s);
    // Moving the focus elsewhere is what makes the code field load the product, so the name is
    // checked only after it.
    Focar(janela, u"cbbControle"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), u"AAS 100MG"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Coluna(produtos, u"CdProduto"_s), QStringList{u"100002"_s});

    // Printed to the list's container.
    QStringList textos;
    CapturarImpressao(textos);
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // On the list, contains needs an entry equal to the whole title; the bar code is looked for in
    // the joined text, where it may be part of a longer entry.
    EXPECT_TRUE(textos.contains(u"Listar Ean´s"_s)) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.join(u'|').contains(u"7892000000010"_s)) << textos.join(u'|').toStdString();
}

TEST_F(JanelaRelatorioEan, UnknownProductAndEmptyResultAreRefused)
{
    auto* janela = Abrir<TFrmRelListarEan>();
    // An unknown code: the error shown, the focus back on the field, no name.
    Digitar(janela, u"edtCodigo"_s, u"999999"_s);
    Focar(janela, u"cbbControle"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    // The focus had just been moved to the control list, so finding it on the code field shows
    // that the window brought it back.
    EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
    EXPECT_TRUE(Texto(janela, u"edtProduto"_s).isEmpty());

    // Nothing found: no printing, "Tot.Reg" 0, the refusal when printing anyway.
    Respostas().Limpar();
    Controle<QLineEdit>(janela, u"edtCodigo"_s)->clear();
    Controle<QComboBox>(janela, u"cbbControle"_s)->setCurrentIndex(4);
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // An empty result still leaves the data set open: active with zero rows, not closed.
    EXPECT_TRUE(janela->Produtos().Active());
    EXPECT_EQ(janela->Produtos().RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblTotReg"_s), u"0"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    bool visualizou = false;
    TDialogosRelatorio::DefinirExibicao([&visualizou](QDialog&) { visualizou = true; });
    try {
        // Called directly because the print shortcut is disabled without rows; the exception then
        // reaches this test. If none is thrown, the next line fails the test.
        janela->Imprimir();
        ADD_FAILURE() << "printing without rows was not refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(u"Não há dados para gerar o relatório."_s))
            << e.Message().toStdString();
    }
    // The refusal must come before any preview is displayed.
    EXPECT_FALSE(visualizou);
}

TEST_F(JanelaRelatorioEan, LogisticDataShowsTheRowCountBeforePrinting)
{
    // 250 products with bar codes in all.
    for (int i = 0; i < 247; ++i) {
        const qint64 codigo = 200000 + i;
        P->Produto(codigo, u"PRODUTO "_s + QString::number(codigo), 0);
        P->EAN(100 + i, codigo, u"789"_s + QString::number(codigo), true, 1);
    }
    auto* janela = Abrir<TFrmRelProdDadosLogisticos>();
    EXPECT_EQ(janela->windowTitle(), u"Relatórios Produtos - Dados Logísticos"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(janela->Produtos().RecordCount(), 250);
    EXPECT_EQ(Texto(janela, u"lblTotReg"_s), u"250"_s);
    // The same rows without the bar-code columns.
    EXPECT_TRUE(janela->Produtos().FieldByName(u"Peso"_s).Visible());
    for (const QString& ean : {u"EAN01"_s, u"EAN10"_s})
        EXPECT_FALSE(janela->Produtos().FieldByName(ean).Visible()) << ean.toStdString();

    QStringList textos;
    QStringList antesDaImpressao;
    // Copies the messages at the moment the preview appears. Read after printing, they could not
    // tell whether the row count came before the preview or after it.
    CapturarImpressao(textos, [&] { antesDaImpressao = Mensagens(); });
    Janela().Pressionar(aImprimir);
    EXPECT_EQ(antesDaImpressao, QStringList{u"Registro: 250"_s});
    EXPECT_TRUE(textos.contains(u"Produtos - Dados Logísticos"_s)) << textos.join(u'|').toStdString();
    // The last product created, so the printout has to reach the end of the 250 rows.
    EXPECT_TRUE(textos.join(u'|').contains(u"PRODUTO 200246"_s));
}

TEST_F(JanelaRelatorioEan, MenuItemsAreEnabled)
{
    RegistrarRelatorios();
    TRespostas respostas;
    TfrmPrincipal frm;
    // Both items sit in the same submenu, so only the last step of the path changes; the item's
    // name is added to each failure to tell which one it was.
    for (const QString& item : {u"Listar Ean´s"_s, u"Dados Logísticos"_s}) {
        QAction* acao = frm.ItemDoMenu({u"Relatórios"_s, u"Produto"_s, item});
        ASSERT_NE(acao, nullptr) << item.toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.toStdString();
    }
}
