// The client window's tab "Saídas" on the demo data, with the lists the outbound subsystem
// hands over when it registers: a client's orders newest first, the volumes of the selected
// order and the lots of the selected volume.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmCliente.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class JanelaClienteSaidas : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoComModulos::TearDown();
    }
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        auto& d = const_cast<TClientDataSet&>(dados);
        if (!d.Active())
            return valores;
        for (int i = 0; i < d.RecordCount(); ++i)
            valores << d.Valor(i, d.FieldByName(campo).Index()).toString();
        return valores;
    }

    TUsuario FUsuario;
};

TEST_F(JanelaClienteSaidas, OrdersVolumesAndLotsOfADemoClient)
{
    auto* janela = Abrir<TFrmCliente>();
    Digitar(janela, u"edtCodigo"_s, u"1"_s);
    Focar(janela, u"btnPesquisar"_s);
    // Client 1: today's printed order, the indicators' order of the days before, then the two
    // delivered ones, newest first.
    EXPECT_EQ(Coluna(janela->Saidas(), u"CdSaida"_s),
              (QStringList{u"700010"_s, u"725001"_s, u"700001"_s, u"700008"_s}));
    EXPECT_EQ(Coluna(janela->Saidas(), u"CdCarga"_s), (QStringList{u"0"_s, u"0"_s, u"1"_s, u"3"_s}));
    EXPECT_EQ(Coluna(janela->Saidas(), u"nmCargaStatus"_s).mid(0, 1), QStringList{QString()});
    // The first order's volumes and the first volume's lot.
    EXPECT_EQ(Coluna(janela->Volumes(), u"cdVolume"_s), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(Coluna(janela->Produtos(), u"NmLote"_s), QStringList{u"AM1001"_s});
    // Moving to the delivered order lists its volumes; a volume's lots without an address
    // (cross docking) are left out.
    const_cast<TClientDataSet&>(janela->Saidas()).Locate(u"CdSaida"_s, 700001);
    EXPECT_EQ(Coluna(janela->Volumes(), u"cdVolume"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Coluna(janela->Produtos(), u"NmLote"_s), (QStringList{u"DP2301"_s, u"PC1101"_s}));
}

TEST_F(JanelaClienteSaidas, CancelledOrderShowsNoVolumes)
{
    auto* janela = Abrir<TFrmCliente>();
    Digitar(janela, u"edtCodigo"_s, u"3"_s);
    Focar(janela, u"btnPesquisar"_s);
    ASSERT_TRUE(Coluna(janela->Saidas(), u"CdSaida"_s).contains(u"700006"_s));
    const_cast<TClientDataSet&>(janela->Saidas()).Locate(u"CdSaida"_s, 700006);
    EXPECT_TRUE(Coluna(janela->Volumes(), u"cdVolume"_s).isEmpty());
}
} // namespace
