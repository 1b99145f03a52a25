// The processing road of an order: the cross-docking check, the product without picking
// address, and the processing registered on the volumes, on both backends.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "outbound/uTSaida.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class Processamento : public BancoSaidas
{
protected:
    static QString Erro(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    const QDateTime Hoje{QDate(2025, 3, 10), QTime(8, 0)};
};
} // namespace

TEST_F(Processamento, CrossDockingCheckCountsOrdersWithAVolumeInSeparation)
{
    EXPECT_EQ(Erro([] { TSaida::VerificarPendenciasCrossDocking(); }), QString());
    // A normal order in separation and a cross-docking order printed do not count.
    S->Saida(1, 15, Hoje, 1, 3);
    S->Volume(1, 1, 1, 3);
    S->Saida(2, 15, Hoje, 2, 2);
    S->Volume(2, 2, 1, 2);
    EXPECT_EQ(Erro([] { TSaida::VerificarPendenciasCrossDocking(); }), QString());
    // Two volumes of one cross-docking order count the order once.
    S->Saida(3, 15, Hoje, 2, 3);
    S->Volume(3, 3, 1, 3);
    S->Volume(4, 3, 2, 3);
    S->Saida(4, 16, Hoje, 2, 3);
    S->Volume(5, 4, 1, 3);
    EXPECT_EQ(
        Erro([] { TSaida::VerificarPendenciasCrossDocking(); }),
        u"Operação inválida!\r\nExistem 2 Saídas com a separação pendente. Finalize essas separações antes "
        u"de processar novas Saídas."_s);
}

TEST_F(Processamento, ProductWithoutPickingAddressListedInTheLegacyStock)
{
    // Product 1 has picking address A; product 2 has none.
    S->Saida(1, 15, Hoje);
    S->Volume(1, 1, 1, 1);
    S->VolumeProduto(1, 1, 12, 0);
    EXPECT_TRUE(TSaida::ProdutoSemPicking(1));
    S->Volume(2, 1, 2, 1);
    S->VolumeProduto(2, 2, 6, 0);
    // Without a row in the legacy stock the product does not count.
    EXPECT_TRUE(TSaida::ProdutoSemPicking(1));
    S->Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Quantidade) VALUES ('X', 2, 5)"_s);
    EXPECT_FALSE(TSaida::ProdutoSemPicking(1));
    // A picking address of 0 is none as well.
    S->Executar(u"UPDATE tbProduto SET cdEndereco = NULL WHERE cdProduto = 1"_s);
    S->Executar(u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Quantidade) VALUES ('X', 1, 5)"_s);
    S->Saida(2, 15, Hoje);
    S->Volume(3, 2, 1, 1);
    S->VolumeProduto(3, 1, 12, 0);
    EXPECT_FALSE(TSaida::ProdutoSemPicking(2));
    EXPECT_TRUE(TSaida::ProdutoSemPicking(99));
}

TEST_F(Processamento, RegistrarProcessamentoRecordsStatusOneOnTheVolumesAtOne)
{
    S->Saida(1, 15, Hoje);
    S->Volume(1, 1, 1, 1);
    S->Volume(2, 1, 2, 1);
    S->Volume(3, 1, 3, 2);
    S->Saida(2, 15, Hoje);
    S->Volume(4, 2, 1, 1);
    const auto historicos = [this](int volume) {
        return S
            ->Valor(
                u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :v AND cdVolumeStatus = 1"_s,
                {volume})
            .toInt();
    };
    THistorico h = Historico();
    TSaida::PegarSaida(1)->RegistrarProcessamento(h);
    EXPECT_EQ(historicos(1), 1);
    EXPECT_EQ(historicos(2), 1);
    EXPECT_EQ(historicos(3), 0);
    EXPECT_EQ(historicos(4), 0);
    EXPECT_EQ(S->StatusDoVolume(1), 1);
    EXPECT_EQ(S->StatusDoVolume(3), 2);
}
