// The replenishment follow-up on the demo database: enabled in the menu, it lists today's
// finished order by its date and by its code, short and with a product without a sector.
#include "db/uEsquema.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uTUsuario.h"
#include "reports/uFrmConferenciaReposicao.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Works on the demo data as loaded, with its user 1 logged in, so a change to that data can fail
// these tests as well as a change to the windows.
class JanelaConferenciaReposicaoDemo : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an
        // empty database.
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        // Comes after the load, because the user is read from the database.
        FUsuario = TUsuario::PegarUsuario(1);
        TfrmPadrao::DefinirUsuarioLogado(FUsuario.get());
    }
    void TearDown() override
    {
        // The windows go while the user is still set, and Processar lets pending deletions run.
        // The login is then cleared before reset frees the object it points to.
        Fechar();
        Processar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        FUsuario.reset();
        BancoComModulos::TearDown();
    }

    // A dataset not yet searched gives an empty list, so its fields are not asked for before it is
    // open.
    static QStringList Coluna(const TfrmPadraoConferenciaReposicao* janela, const QString& campo)
    {
        QStringList valores;
        const TClientDataSet& dados = janela->Dados();
        if (!dados.Active())
            return valores;
        const int c = dados.FieldByName(campo).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, c).toString();
        return valores;
    }

    // Owns the user; the windows only get the bare pointer.
    std::unique_ptr<TUsuario> FUsuario;
};

TEST_F(JanelaConferenciaReposicaoDemo, TheMenuItemIsEnabled)
{
    TfrmPrincipal frm;
    QAction* item = frm.ItemDoMenu({u"Relatórios"_s, u"Acomp. Reposição"_s});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
}

// Follows one order from both searches down to its sectors.
TEST_F(JanelaConferenciaReposicaoDemo, TodaysFinishedOrderByDateAndByCode)
{
    auto* janela = Abrir<TfrmConferenciaReposicaoPesquisar>();
    // Today's date is already in the field.
    Clicar(janela, u"btnPesquisar"_s);
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{});
    // Other orders may share the day, so this asks only for the presence of 5, while the search by
    // code below expects it alone.
    EXPECT_TRUE(Coluna(janela, u"cdReposicao"_s).contains(u"5"_s));

    Controle<QComboBox>(janela, u"cbbPesquisarPor"_s)->setCurrentIndex(1);
    Controle<QLineEdit>(janela, u"edtCodigo"_s)->setText(u"5"_s);
    Clicar(janela, u"btnPesquisar"_s);
    Processar();
    EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), QStringList{u"5"_s});
    // The order's difference is the sum of its sectors, checked further down: -12 + 0 - 12 = -24.
    EXPECT_EQ(Coluna(janela, u"Diferenca"_s), QStringList{u"-24"_s});
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros: 1"_s);

    // Its sectors: the product without a picking address has none; both fell short.
    auto* grade = Controle<TDBGrid>(janela, u"dbgDados"_s);
    // The search by code left one order, so row 0 is order 5.
    emit grade->doubleClicked(grade->model()->index(0, 0));
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{});
    TFrmConferenciaReposicaoSetor* setores = TFrmConferenciaReposicaoSetor::Aberta();
    ASSERT_TRUE(setores);
    EXPECT_TRUE(Coluna(setores, u"NmEnderecoSetor"_s).contains(u"SEM ENDEREÇO"_s));
    // The order of the rows counts too: the sector for products without an address comes first.
    EXPECT_EQ(Coluna(setores, u"NmEnderecoSetor"_s),
              (QStringList{u"SEM ENDEREÇO"_s, u"MEDICAMENTOS"_s, u"PERFUMARIA"_s}));
    EXPECT_EQ(Coluna(setores, u"Diferenca"_s), (QStringList{u"-12"_s, u"0"_s, u"-12"_s}));
}

} // namespace
