// The outbound-per-product report driven as a user would, on the demo data: the product then
// lot loading, the refusals without a product, the totals of the first row, the zebra rows
// and the volume window it opens from a row with a volume.
#include "frame/grid/uDBGrid.h"
#include "outbound/apoio_carga.h"
#include "reports/uFrmRelatorioSaidaPorProduto.h"
#include "reports/uFrmRelatorioSaidaVolume.h"
#include "reports/uJanelasSaida.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class JanelaSaidaProduto : public DemoCargas
{
protected:
    void TearDown() override
    {
        Fechar();
        Processar();
        if (TfrmRelatorioSaidaVolume* volume = JanelasSaida::JanelaVolume())
            delete volume;
        DemoCargas::TearDown();
    }
    // The window on the last thirty days, the product loaded.
    TfrmRelatorioSaidaPorProduto* AbrirComProduto(const QString& produto)
    {
        auto* janela = Abrir<TfrmRelatorioSaidaPorProduto>();
        Controle<QLineEdit>(janela, u"edtDtInicial"_s)
            ->setText(QDate::currentDate().addDays(-30).toString(u"dd/MM/yy"_s));
        Digitar(janela, u"edtCodigo"_s, produto);
        Focar(janela, u"edtDtFinal"_s);
        return janela;
    }
    void Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        Respostas().Limpar();
    }
    static QString Milhar(const TClientDataSet& d, const QString& campo)
    {
        return QLocale().toString(qRound64(d.Valor(0, d.FieldByName(campo).Index()).toDouble()));
    }
};
} // namespace

TEST_F(JanelaSaidaProduto, OpensWithTodayAndLoadsTheProductThenTheLot)
{
    auto* janela = Abrir<TfrmRelatorioSaidaPorProduto>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Saídas Por Produto"_s);
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yy"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), hoje);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));

    // Leaving the code loads the product and goes on to the lot.
    Digitar(janela, u"edtCodigo"_s, u"100001"_s);
    Focar(janela, u"edtDtFinal"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_FALSE(Texto(janela, u"edtProduto"_s).isEmpty());
    EXPECT_EQ(Focado(janela), u"edtLote"_s);
    Digitar(janela, u"edtLote"_s, u"DP2301"_s);
    Focar(janela, u"edtDtFinal"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();

    // A lot the product does not have is refused on the lot.
    Digitar(janela, u"edtLote"_s, u"XX999"_s);
    Focar(janela, u"edtDtFinal"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Lote não encontrado!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtLote"_s);
    Respostas().Limpar();

    // Another code lets the product and the lot go.
    Digitar(janela, u"edtCodigo"_s, u"100002"_s);
    EXPECT_EQ(Texto(janela, u"edtProduto"_s), QString());
    EXPECT_EQ(Texto(janela, u"edtLote"_s), QString());
}

TEST_F(JanelaSaidaProduto, WithoutAProductTheSearchAndTheLotAreRefused)
{
    auto* janela = Abrir<TfrmRelatorioSaidaPorProduto>();
    // A search with no code; a lot typed with no product loaded.
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Informe o Produto!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
    Respostas().Limpar();

    Digitar(janela, u"edtLote"_s, u"DP2301"_s);
    Focar(janela, u"edtDtFinal"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Informe o Produto!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtCodigo"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), QString());
    Respostas().Limpar();

    // A code of letters is no product.
    Digitar(janela, u"edtCodigo"_s, u"ABC"_s);
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Produto não encontrado!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_FALSE(janela->Saidas().Active());
}

TEST_F(JanelaSaidaProduto, TotalsFromTheFirstRowAndZebraRows)
{
    auto* janela = AbrirComProduto(u"100001"_s);
    Pesquisar();
    const TClientDataSet& saidas = janela->Saidas();
    ASSERT_GT(saidas.RecordCount(), 1);
    const QStringList codigos = Coluna(saidas, u"cdSaida"_s);
    EXPECT_TRUE(codigos.contains(u"700001"_s));
    EXPECT_TRUE(codigos.contains(u"700009"_s));
    EXPECT_EQ(Texto(janela, u"lblTotalSaidas"_s), Milhar(saidas, u"ttlSaida"_s));
    EXPECT_EQ(Texto(janela, u"lblTotalVolumes"_s), Milhar(saidas, u"ttlVolume"_s));
    EXPECT_EQ(Texto(janela, u"lblTotalSolicitado"_s), Milhar(saidas, u"ttlSolicitado"_s));
    EXPECT_EQ(Texto(janela, u"lblTotalAtendido"_s), Milhar(saidas, u"ttlAtendido"_s));
    EXPECT_FALSE(Texto(janela, u"lblTotalSaidas"_s).isEmpty());

    // Odd record numbers light grey, even ones white, black text; the selected row in the
    // highlight colours.
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    const struct
    {
        int Linha;
        QColor Fundo;
    } casos[] = {{0, QColor(235, 235, 235)}, {1, QColor(Qt::white)}};
    for (const auto& c : casos) {
        TDBGrid::TCorCelula cor;
        grade->AoDesenhar()(c.Linha, 0, cor);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Linha;
        EXPECT_EQ(cor.Texto, QColor(Qt::black)) << c.Linha;
    }
    TDBGrid::TCorCelula selecionada;
    selecionada.Selecionada = true;
    grade->AoDesenhar()(0, 0, selecionada);
    EXPECT_EQ(selecionada.Fundo, grade->palette().color(QPalette::Highlight));

    // Typing another code closes the result and empties the totals.
    Digitar(janela, u"edtCodigo"_s, u"100002"_s);
    EXPECT_FALSE(saidas.Active());
    EXPECT_EQ(Texto(janela, u"lblTotalSaidas"_s), QString());
}

TEST_F(JanelaSaidaProduto, RefusedDatesFocusTheirField)
{
    auto* janela = AbrirComProduto(u"100001"_s);
    const struct
    {
        const char16_t* Campo;
        const char16_t* Texto;
        const char16_t* Mensagem;
    } casos[] = {{u"edtDtInicial", u"31/02/26", u"Data Inicial inválida!"},
                 {u"edtDtFinal", u"12/13/26", u"Data Final inválida!"}};
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo);
        auto* edit = Controle<QLineEdit>(janela, campo);
        const QString antes = edit->text();
        edit->setText(QString::fromUtf16(c.Texto));
        Janela().Pressionar(aPesquisar);
        ASSERT_EQ(Mensagens().size(), 1) << campo.toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(QString::fromUtf16(c.Mensagem)))
            << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), campo);
        Respostas().Limpar();
        edit->setText(antes);
    }
    // An end before the start: the query's message.
    Controle<QLineEdit>(janela, u"edtDtFinal"_s)
        ->setText(QDate::currentDate().addDays(-40).toString(u"dd/MM/yy"_s));
    Janela().Pressionar(aPesquisar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Datas inválidas!"_s)) << Mensagens().at(0).toStdString();
}

TEST_F(JanelaSaidaProduto, DoubleClickOpensTheVolumeOnlyOnARowWithAVolume)
{
    // A lot no volume carries: the orders are listed without volume.
    auto* janela = AbrirComProduto(u"100001"_s);
    Digitar(janela, u"edtLote"_s, u"DP2302"_s);
    Focar(janela, u"edtDtFinal"_s);
    Pesquisar();
    ASSERT_GT(janela->Saidas().RecordCount(), 0);
    janela->AbrirVolume();
    EXPECT_EQ(JanelasSaida::JanelaVolume(), nullptr);

    // All lots: a row with a volume opens the one volume window, reused for the next.
    Digitar(janela, u"edtLote"_s, QString());
    Pesquisar();
    auto& saidas = const_cast<TClientDataSet&>(janela->Saidas());
    ASSERT_TRUE(saidas.Locate(u"cdSaida"_s, 700001));
    janela->AbrirVolume();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    TfrmRelatorioSaidaVolume* volume = JanelasSaida::JanelaVolume();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(Texto(volume, u"edtCodigoSaida"_s), u"700001"_s);
    ASSERT_TRUE(saidas.Locate(u"cdSaida"_s, 700009));
    janela->AbrirVolume();
    EXPECT_EQ(JanelasSaida::JanelaVolume(), volume);
    EXPECT_EQ(Texto(volume, u"edtCodigoSaida"_s), u"700009"_s);
}
