// The receipt report windows and the in/out movement analysis on the demo database: each opens
// from its menu item and lists rows with the filters it opens with.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaEntrada.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"
#include "reports/uFrmRelatorioEntradaPorProduto.h"
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Opens the receipt report windows against a demo database and checks that each can be reached and
// finds rows. SetUp builds the database and loads the demo records; the tests then walk the main
// menu, or open a window, press the search shortcut and count rows through Linhas. That helper
// also requires that no message was shown on the way. TearDown closes the windows before the
// database beneath them is taken down.
class JanelasEntradaDemo : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // A load that returns no records ends the test here: a fatal failure in SetUp keeps the
        // test body from running on empty tables.
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    }
    void TearDown() override
    {
        // The windows go first, while the database behind their datasets is still there.
        Fechar();
        BancoComModulos::TearDown();
    }

    // The rows the window's grid shows, with no message on the way.
    int Linhas(QWidget* janela, const QString& grade)
    {
        // Pending events run before anything is read, so a search started by showing the window
        // has had its turn.
        Processar();
        EXPECT_EQ(Mensagens(), QStringList{});
        auto* dbg = Controle<TDBGrid>(janela, grade);
        // Returns -1 for a missing grid or dataset, which tells it apart from an empty result of
        // 0; both fail the callers' check.
        return dbg && dbg->DataSet() ? dbg->DataSet()->RecordCount() : -1;
    }
};

TEST_F(JanelasEntradaDemo, MenuItemsAreEnabled)
{
    TfrmPrincipal frm;
    const QList<QStringList> itens = {
        {u"Relatórios"_s, u"Entrada"_s, u"Acompanhar Conferência"_s},
        {u"Relatórios"_s, u"Entrada"_s, u"Divergência de Lote"_s},
        {u"Relatórios"_s, u"Entrada"_s, u"Por Produto"_s},
        {u"Relatórios"_s, u"Entrada"_s, u"Validade Mínima"_s},
        {u"Relatórios"_s, u"Análise de Movimentação Entrada e Saída"_s},
    };
    for (const QStringList& caminho : itens) {
        // The item is looked up by its captions from the top menu down, and a null result must
        // stop the test because the next check dereferences it.
        QAction* item = frm.ItemDoMenu(caminho);
        ASSERT_NE(item, nullptr) << caminho.join(u'>').toStdString();
        EXPECT_TRUE(item->isEnabled()) << caminho.join(u'>').toStdString();
    }
}

TEST_F(JanelasEntradaDemo, EachWindowListsTheDemoReceiptsWithItsOpeningFilters)
{
    // The check follow-up searches as soon as it is shown.
    auto* acompanhamento = Abrir<TfrmRelatorioAcompanhamentoConferenciaEntrada>();
    EXPECT_EQ(acompanhamento->windowTitle(), u"Relatório de Acompanhamento da Conferência de Entrada"_s);
    EXPECT_GT(Linhas(acompanhamento, u"dbgAcompanhamento"_s), 0);

    const auto pesquisar = [this](TfrmPadrao* janela, const QString& titulo, const QString& grade) {
        SCOPED_TRACE(titulo.toStdString());
        EXPECT_EQ(janela->windowTitle(), titulo);
        Janela().Pressionar(aPesquisar);
        EXPECT_GT(Linhas(janela, grade), 0);
    };
    pesquisar(Abrir<TfrmRelatorioEntradaLotesDivergentes>(),
              u"Relatório de Divergência de Lotes na Entrada"_s, u"dbgEntradas"_s);
    pesquisar(Abrir<TfrmRelatorioEntradaPorProduto>(), u"Relatório de Entradas Por Produto"_s,
              u"dbgEntradas"_s);
    pesquisar(Abrir<TfrmRelatorioEntradaValidadeMinima>(),
              u"Relatório de Entradas Abaixo da Validade Mínima"_s, u"dbgEntradas"_s);
    pesquisar(Abrir<TFrmAnaliseMovimentacaoEntrSaida>(), u"Análise de Movimentação de Entrada e Saída"_s,
              u"dbgAnalise"_s);
}

} // namespace
