// The loading follow-up on the demo database: its menu item is enabled, the routes level lists
// the open loads' routes as it opens, and a double click on the first row of each level opens
// the next one down to the volumes, every window listing without a message.
#include "db/uEsquema.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmRelatorioAcompanhamentoCarregamento.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

class AcompanhamentoCargaDemo : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    }
    void TearDown() override
    {
        Fechar();
        Processar();
        BancoComModulos::TearDown();
    }

    // Every row drawn in one of the three colours of the follow-up, in black.
    static void CoresDoAcompanhamento(TfrmPadraoAcompanhamento* janela)
    {
        auto* grade = Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
        for (int i = 0; i < janela->Dados().RecordCount(); ++i) {
            TDBGrid::TCorCelula cor;
            grade->AoDesenhar()(i, 0, cor);
            EXPECT_TRUE(cor.Fundo == QColor(255, 255, 255) || cor.Fundo == QColor(255, 255, 81) ||
                        cor.Fundo == QColor(128, 255, 0))
                << janela->objectName().toStdString() << " " << i;
            EXPECT_EQ(cor.Texto, QColor(Qt::black));
        }
    }

    // Double clicks the first row and returns the window it opened (none when none).
    TfrmPadraoAcompanhamento* Abaixo(TfrmPadraoAcompanhamento* janela)
    {
        auto* grade = Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
        grade->setCurrentIndex(grade->model()->index(0, grade->horizontalHeader()->logicalIndex(0)));
        const qsizetype antes = Janela().Area().subWindowList().size();
        emit grade->doubleClicked(grade->currentIndex());
        Processar();
        if (Janela().Area().subWindowList().size() == antes)
            return nullptr;
        return qobject_cast<TfrmPadraoAcompanhamento*>(Janela().Area().activeSubWindow()->widget());
    }
};

TEST_F(AcompanhamentoCargaDemo, TheOpenLoadsAreFollowedDownToTheVolumes)
{
    {
        TfrmPrincipal frm;
        QAction* item = frm.ItemDoMenu({u"Relatórios"_s, u"Expedição"_s, u"Acompanhar Carregamento"_s});
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
    TfrmPadraoAcompanhamento* janela = Abrir<TfrmRelatorioAcompanhamentoCarregamento>();
    Processar();
    ASSERT_GT(janela->Dados().RecordCount(), 0) << "the routes are listed as it opens";
    EXPECT_TRUE(Texto(janela, u"lblTotal"_s).startsWith(u"Carregamento Total: "_s));
    EXPECT_TRUE(Texto(janela, u"lblTotal"_s).endsWith(u'%'));
    const QStringList classes = {
        u"frmRelatorioAcompanhamentoCarregamento"_s, u"frmRelatorioAcompanhamentoCarregamentoRota"_s,
        u"frmRelatorioAcompanhamentoCarregamentoCarga"_s, u"frmRelatorioAcompanhamentoCarregamentoCliente"_s,
        u"frmRelatorioAcompanhamentoCarregamentoSaida"_s};
    for (qsizetype nivel = 0; nivel < classes.size(); ++nivel) {
        ASSERT_TRUE(janela) << nivel;
        EXPECT_EQ(janela->objectName(), classes[nivel]);
        EXPECT_GT(janela->Dados().RecordCount(), 0) << classes[nivel].toStdString();
        CoresDoAcompanhamento(janela);
        if (nivel + 1 < classes.size())
            janela = Abaixo(janela);
    }
    EXPECT_EQ(Mensagens(), QStringList{});
}
} // namespace
