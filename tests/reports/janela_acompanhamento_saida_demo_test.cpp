// The outbound conference follow-up on the demo database: its menu item is enabled, and the
// routes level, for today's orders, shows a route with nothing checked (white), one under way
// (yellow) and one complete (green), down to the volumes of an order in conference. The demo
// orders of the follow-up carry a time of day.
#include "db/uEsquema.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

class AcompanhamentoSaidaDemo : public BancoComModulos, public JanelaAberta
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

    // The background of each row, by the row's key.
    static QMap<qint64, QColor> Cores(TfrmPadraoAcompanhamento* janela, const QString& chave)
    {
        QMap<qint64, QColor> cores;
        auto* grade = Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
        const TClientDataSet& dados = janela->Dados();
        const int c = dados.FieldByName(chave).Index();
        for (int i = 0; i < dados.RecordCount(); ++i) {
            TDBGrid::TCorCelula cor;
            grade->AoDesenhar()(i, c, cor);
            cores.insert(dados.Valor(i, c).toLongLong(), cor.Fundo);
        }
        return cores;
    }
};

const QColor Branco(255, 255, 255);
const QColor Amarelo(255, 255, 81);
const QColor Verde(128, 255, 0);

TEST_F(AcompanhamentoSaidaDemo, TodaysRoutesShowEveryStateDownToTheVolumes)
{
    {
        TfrmPrincipal frm;
        QAction* item = frm.ItemDoMenu({u"Relatórios"_s, u"Saída"_s, u"Acompanhar Conferência"_s});
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
    auto* rotas = Abrir<TfrmRelatorioAcompanhamentoConferenciaSaida>();
    Processar();
    EXPECT_GT(rotas->Dados().RecordCount(), 0) << "every date is listed as it opens";
    Digitar(rotas, u"edtDataSaida"_s, QDate::currentDate().toString(u"ddMMyy"_s));
    Janela().Pressionar(aPesquisar);
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{});
    const QMap<qint64, QColor> cores = Cores(rotas, u"cdRota"_s);
    // ROTA DAS FLORES: a volume in separation only; ROTA DO LAGO: every volume checked or
    // loaded; ROTA DA ENSEADA: one volume checked, one in conference.
    EXPECT_EQ(cores.value(27), Branco);
    EXPECT_EQ(cores.value(28), Verde);
    EXPECT_EQ(cores.value(29), Amarelo);

    // Down to the client in conference and its order's volumes: 5 of 12 units counted in one,
    // 2 of 2 in the other.
    auto* grade = Controle<TDBGrid>(rotas, u"dbgAcompanhamento"_s);
    const auto duploClique = [&](TfrmPadraoAcompanhamento* janela, const QString& chave, qint64 valor) {
        const TClientDataSet& dados = janela->Dados();
        const int c = dados.FieldByName(chave).Index();
        auto* g = Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, c).toLongLong() == valor)
                g->setCurrentIndex(g->model()->index(i, c));
        emit g->doubleClicked(g->currentIndex());
        Processar();
        return qobject_cast<TfrmPadraoAcompanhamento*>(Janela().Area().activeSubWindow()->widget());
    };
    ASSERT_TRUE(grade);
    TfrmPadraoAcompanhamento* clientes = duploClique(rotas, u"cdRota"_s, 29);
    ASSERT_TRUE(clientes);
    EXPECT_EQ(Cores(clientes, u"cdCliente"_s), (QMap<qint64, QColor>{{2901, Amarelo}}));
    TfrmPadraoAcompanhamento* saidas = duploClique(clientes, u"cdCliente"_s, 2901);
    ASSERT_TRUE(saidas);
    TfrmPadraoAcompanhamento* volumes = duploClique(saidas, u"cdSaida"_s, 729001);
    ASSERT_TRUE(volumes);
    EXPECT_EQ(Cores(volumes, u"cdVolume"_s), (QMap<qint64, QColor>{{7290011, Amarelo}, {7290012, Verde}}));
    EXPECT_EQ(Texto(volumes, u"lblTotal"_s), u"Conferência Total: 50,00%"_s);
    EXPECT_EQ(Mensagens(), QStringList{});
}

// The volume being checked, part counted, shows under ROTA ZONA SUL's client 4 among
// today's orders: 13 of its 18 units counted.
TEST_F(AcompanhamentoSaidaDemo, AVolumeBeingCheckedShowsItsCountedUnits)
{
    auto* rotas = Abrir<TfrmRelatorioAcompanhamentoConferenciaSaida>();
    Processar();
    Digitar(rotas, u"edtDataSaida"_s, QDate::currentDate().toString(u"ddMMyy"_s));
    Janela().Pressionar(aPesquisar);
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{});
    const auto duploClique = [&](TfrmPadraoAcompanhamento* janela, const QString& chave, qint64 valor) {
        const TClientDataSet& dados = janela->Dados();
        const int c = dados.FieldByName(chave).Index();
        auto* g = Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, c).toLongLong() == valor)
                g->setCurrentIndex(g->model()->index(i, c));
        emit g->doubleClicked(g->currentIndex());
        Processar();
        return qobject_cast<TfrmPadraoAcompanhamento*>(Janela().Area().activeSubWindow()->widget());
    };
    TfrmPadraoAcompanhamento* clientes = duploClique(rotas, u"cdRota"_s, 2);
    ASSERT_TRUE(clientes);
    TfrmPadraoAcompanhamento* saidas = duploClique(clientes, u"cdCliente"_s, 4);
    ASSERT_TRUE(saidas);
    TfrmPadraoAcompanhamento* volumes = duploClique(saidas, u"cdSaida"_s, 731101);
    ASSERT_TRUE(volumes);
    EXPECT_EQ(Cores(volumes, u"cdVolume"_s), (QMap<qint64, QColor>{{7311011, Amarelo}}));
    const TClientDataSet& dados = volumes->Dados();
    ASSERT_EQ(dados.RecordCount(), 1);
    EXPECT_EQ(dados.Valor(0, dados.FieldByName(u"qtUnidades"_s).Index()).toInt(), 18);
    EXPECT_EQ(dados.Valor(0, dados.FieldByName(u"qtUnidadesConferidas"_s).Index()).toInt(), 13);
    EXPECT_EQ(Mensagens(), QStringList{});
}

} // namespace
