// Eight workstations register the same checked volume in the expedition at once, each with the
// volume read before the start. Each worker is this test program started again on the same
// database (support/uTrabalhadores.h) with a connection of its own; all are released together.
//
// The expedition moves the volume's lots out of their area: its batch holds the volume's row
// and reads its status again before it moves anything, so one workstation moves the stock and
// every other one is told the volume is already in the expedition, with nothing moved twice.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 8;

// Arguments: program folder. Writes "feita" or "recusa<TAB>message" to standard error.
const bool ExpedirRegistrado = RegistrarTrabalho(u"expedir_volume"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const auto volume = TSaidaVolume::PegarVolume(u"1000"_s);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    AguardarLargada();
    try {
        volume->RegistrarEmExpedicao(h);
        std::cerr << "feita" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

// Order 100 with volume 1000 checked: 4 units of lot 11 from the cross-docking area (10 there)
// and 3 of lot 12 from the waiting area (5 there).
class ExpedicaoConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Saida(100, 15, QDateTime(QDate(2024, 3, 5), QTime(8, 0)), 1, CodigoDe(StatusSaida::EmSeparacao));
        S->Volume(1000, 100, 1, CodigoDe(StatusVolume::Conferido));
        S->VolumeLote(1000, 11, 2, 0, 4, 4);
        S->VolumeLote(1000, 12, 1, 0, 3, 3);
        S->NaArea(u"tbEstoqueCrossDocking"_s, 11, 10);
        S->NaArea(u"tbEstoqueEspera"_s, 12, 5);
    }
};

TEST_F(ExpedicaoConcorrente, OneWorkstationMovesTheVolumeAndTheOthersAreRefused)
{
    const TRespostas t = LerRespostas(RodarTrabalhadores(u"expedir_volume"_s, Estacoes, {Pasta()}));
    EXPECT_TRUE(t.Falhas.isEmpty()) << t.Falhas.join(u'\n').toStdString();
    EXPECT_EQ(t.Quantas(u"feita"_s), 1);
    EXPECT_EQ(t.Recusas,
              QStringList(Estacoes - 1, u"Operação inválida! Este Volume já foi Registrado na Expedição."_s));
    EXPECT_EQ(S->Linhas(u"SELECT 'C', cdLote, qtLote FROM tbEstoqueCrossDocking UNION ALL "
                        u"SELECT 'E', cdLote, qtLote FROM tbEstoqueEspera UNION ALL "
                        u"SELECT 'X', cdLote, qtLote FROM tbEstoqueExpedicao ORDER BY 1, 2"_s),
              (QStringList{u"C|11|6"_s, u"E|12|2"_s, u"X|11|4"_s, u"X|12|3"_s}));
    EXPECT_EQ(S->Linhas(u"SELECT cdLote, qtMovimentada FROM tbMovimentacao ORDER BY cdLote"_s),
              (QStringList{u"11|4"_s, u"12|3"_s}));
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(S->Linhas(u"SELECT cdVolumeStatus FROM tbSaidaVolumeHistorico WHERE cdVolume = 1000"_s),
              QStringList{QString::number(CodigoDe(StatusVolume::EmExpedicao))});
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000), QStringList{u"Expedição"_s});
}

} // namespace
