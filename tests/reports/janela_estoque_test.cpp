// The stock-area report base through a test member, offscreen: the product filter, the
// search with the values it hands to the member, the colours and totals of the lot grid,
// print and export with and without rows.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "reports/uFrmPadraoRelatorioEstoque.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Concrete search member for the tests. The base puts its filter values in vgCodigoProduto and
// vgLote before calling PesquisarRegistros; the override copies them into public fields, so a test
// can check what was handed over, and answers with fixed rows instead of a query.
class TfrmEstoqueTeste : public TfrmPadraoRelatorioEstoque
{
public:
    TfrmEstoqueTeste() { setWindowTitle(u"Estoque de Teste"_s); }
    QString Produto, Lote;
    // When true, the next search delivers the same fields with no rows.
    bool Vazio = false;
    int Pesquisas = 0;

protected:
    void PesquisarRegistros() override
    {
        ++Pesquisas;
        Produto = vgCodigoProduto;
        Lote = vgLote;
        // The packet has no qtSaldo field, yet the grid test finds one in the dataset with 1200 -
        // 200 = 1000 in the first row: the balance is derived outside this member.
        TDataPacket p({TFieldDef(u"cdProduto"_s, ftLargeint), TFieldDef(u"nmProduto"_s, ftString, 255),
                       TFieldDef(u"cdLote"_s, ftInteger), TFieldDef(u"nmLote"_s, ftString, 50),
                       TFieldDef(u"dtFabricacao"_s, ftDateTime), TFieldDef(u"dtVencimento"_s, ftDateTime),
                       TFieldDef(u"qtLote"_s, ftFloat), TFieldDef(u"qtReservada"_s, ftFloat)});
        // Read once so that the three rows share one reference instant. The expiries are relative
        // to it, which keeps the colours the same on whatever day the test runs.
        const QDateTime agora = QDateTime::currentDateTime();
        if (!Vazio) {
            // The three rows give the totals checked below: 1200 + 3000 + 10 = 4210 in stock, 200
            // + 0 + 5 = 205 reserved, and 4210 - 205 = 4005 as balance.
            p.AppendRow({1, u"A"_s, 1, u"HOJE"_s, agora.addYears(-1), agora, 1200.0, 200.0});
            p.AppendRow({1, u"A"_s, 2, u"CINCO"_s, agora.addYears(-1), agora.addMonths(5), 3000.0, 0.0});
            p.AppendRow({1, u"A"_s, 3, u"SETE"_s, agora.addYears(-1), agora.addMonths(7), 10.0, 5.0});
        }
        cdsEstoque->SetData(p);
    }
};

class JanelaEstoque : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        FTela = std::make_unique<JanelaTeste>();
    }
    void TearDown() override
    {
        // The window goes first, while the database set up by the base fixture still exists. The
        // display hook is static and the tests install lambdas that capture their locals by
        // reference, so it is cleared before another test can run it.
        FTela.reset();
        TDialogosRelatorio::DefinirExibicao({});
        BancoComModulos::TearDown();
    }
    std::unique_ptr<JanelaTeste> FTela;
};

} // namespace

TEST_F(JanelaEstoque, ColoursByColumnAndExpiry)
{
    // A fixed noon makes the table show that only the date counts: midnight of the same day is
    // still "expires today", and 15/09 at 18:00 is still within six months although it lies six
    // hours past the exact instant.
    const QDateTime agora(QDate(2024, 3, 15), QTime(12, 0));
    const struct
    {
        const char* caso;
        QString campo;
        QDateTime vencimento;
        QColor cor;
    } casos[] = {
        {"expires today", u"nmLote"_s, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QColor(254, 129, 122)},
        {"five months", u"nmLote"_s, agora.addMonths(5), QColor(255, 255, 168)},
        {"six months to the day", u"dtVencimento"_s, QDateTime(QDate(2024, 9, 15), QTime(18, 0)),
         QColor(255, 255, 168)},
        {"seven months", u"qtLote"_s, agora.addMonths(7), QColor(Qt::white)},
        {"balance keeps its colour", u"qtSaldo"_s, agora, QColor(53, 255, 53)},
        {"reserved keeps its colour", u"qtReservada"_s, agora.addMonths(7), QColor(192, 192, 192)},
    };
    for (const auto& k : casos)
        EXPECT_EQ(TfrmPadraoRelatorioEstoque::CorDaCelula(k.campo, k.vencimento, agora), k.cor) << k.caso;
}

TEST_F(JanelaEstoque, SearchTotalsGridAndPrint)
{
    auto* janela = FTela->Abrir(new TfrmEstoqueTeste());
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 0"_s);
    // Printing and exporting with no rows do nothing.
    bool visualizou = false;
    // The hook takes the place of showing the dialog, so the flag turns true only if a preview is
    // reached.
    TDialogosRelatorio::DefinirExibicao([&](QDialog&) { visualizou = true; });
    FTela->Pressionar(aImprimir);
    FTela->Pressionar(aExportar);
    EXPECT_FALSE(visualizou);
    EXPECT_TRUE(FTela->Respostas().Mensagens().isEmpty());

    Digitar(janela, u"edtLote"_s, u"abc"_s);
    EXPECT_EQ(Texto(janela, u"edtLote"_s), u"ABC"_s);
    FTela->Pressionar(aPesquisar);
    EXPECT_EQ(janela->Produto, QString()) << "no product: every product";
    EXPECT_EQ(janela->Lote, u"ABC"_s);
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 4.210"_s);
    EXPECT_EQ(Texto(janela, u"lblEstoqueReservado"_s), u"Estoque Reservado: 205"_s);
    EXPECT_EQ(Texto(janela, u"lblSaldoTotal"_s), u"Saldo Total: 4.005"_s);

    auto* grade = Controle<TDBGrid>(janela, u"dbgEstoque"_s);
    const TClientDataSet& cds = janela->Estoque();
    // Columns are looked up by name because the drawing handler and Valor take indexes. A negative
    // balance index ends the test before it is used.
    const int lote = cds.Data().IndiceDoCampo(u"nmLote"_s), saldo = cds.Data().IndiceDoCampo(u"qtSaldo"_s);
    ASSERT_GE(saldo, 0);
    TDBGrid::TCorCelula cor;
    // The handler writes into cor, and the same variable serves the four calls, so each one has to
    // overwrite the colour left by the one before.
    grade->AoDesenhar()(0, lote, cor);
    EXPECT_EQ(cor.Fundo, QColor(254, 129, 122));
    grade->AoDesenhar()(1, lote, cor);
    EXPECT_EQ(cor.Fundo, QColor(255, 255, 168));
    grade->AoDesenhar()(2, lote, cor);
    EXPECT_EQ(cor.Fundo, QColor(Qt::white));
    // Row 0 expires today and its lot cell is red, but the balance column keeps its own green.
    grade->AoDesenhar()(0, saldo, cor);
    EXPECT_EQ(cor.Fundo, QColor(53, 255, 53));
    EXPECT_EQ(cds.Valor(0, saldo).toDouble(), 1000.0);
    EXPECT_EQ(cds.FieldDef(lote).Titulo(), u"Lote"_s);

    QStringList textos;
    // Replaces the earlier hook. The model is completed before its pages are counted, so the texts
    // of the whole report are collected; the reference cast throws if another kind of dialog
    // arrives.
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        v.Modelo().ConcluirTudo();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    FTela->Pressionar(aImprimir);
    EXPECT_TRUE(textos.contains(u"Estoque Área de Espera"_s));
    EXPECT_TRUE(textos.join(u'|').contains(u"CINCO"_s));

    // A failed search refreshes the totals too.
    janela->Vazio = true;
    // The label still holds 4.210 from the first search, so the 0 proves that it was recalculated.
    FTela->Pressionar(aPesquisar);
    EXPECT_EQ(Texto(janela, u"lblEstoqueTotal"_s), u"Estoque Total: 0"_s);
}

TEST_F(JanelaEstoque, ProductFilterLoadsAndRefuses)
{
    // Product 100005 comes from the demo data, so the test stops here if none was loaded.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = FTela->Abrir(new TfrmEstoqueTeste());
    Digitar(janela, u"edtCodigo"_s, u"100005"_s);
    // Leaving the code field is what triggers the lookup that fills the product name.
    Focar(janela, u"edtLote"_s);
    EXPECT_FALSE(Texto(janela, u"edtProduto"_s).isEmpty());
    FTela->Pressionar(aPesquisar);
    EXPECT_EQ(janela->Produto, u"100005"_s);
    // Typing frees the product; an unknown code is refused behind the window's class.
    Digitar(janela, u"edtCodigo"_s, u"999999999"_s);
    EXPECT_TRUE(Texto(janela, u"edtProduto"_s).isEmpty());
    // Emptied so that the single message expected below can only be the refusal.
    FTela->Respostas().Limpar();
    Focar(janela, u"edtLote"_s);
    ASSERT_EQ(FTela->Respostas().Mensagens().size(), 1);
    EXPECT_TRUE(FTela->Respostas().Mensagens().at(0).Texto.startsWith(u"[Tfrm"_s))
        << FTela->Respostas().Mensagens().at(0).Texto.toStdString();
    // The refusal also returns the focus to the code, although the test had moved it to the lot.
    EXPECT_TRUE(Controle<QLineEdit>(janela, u"edtCodigo"_s)->hasFocus());
}
