// Eight stations end the same cross-docking separation at once (two station records, four
// workstations each). Each worker is this test program started again on the same database
// (support/uTrabalhadores.h) with a connection of its own; all are released together.
//
// Ending a separation takes each volume's lots from its check and then deletes the check: the
// volume is held from the check's read, so one end does the work and every other one finds the
// check gone and is refused whole. The lots, the reservations and the status history are
// written once, and the refused stations keep their last separation list.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTEstacao.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 8;
constexpr int CrossDocking = 2;
constexpr int EstoqueCrossDocking = 2;

// Arguments: program folder, worker index. Even workers are station "01", odd ones station
// "02"; each ends the separation of orders 2 (volume 20) and 3 (volume 30), checking them as
// well. Writes "feita" or "recusa<TAB>message" to standard error.
const bool FinalizarRegistrado = RegistrarTrabalho(u"finalizar_separacao"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const auto estacao = TEstacao::PegarEstacao(a.at(1).toInt() % 2 == 0 ? u"01"_s : u"02"_s);
    TDataPacket saidas({{u"cdVolume"_s, ftLargeint}, {u"cdSaida"_s, ftLargeint}});
    saidas.AppendRow({20, 2});
    saidas.AppendRow({30, 3});
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    AguardarLargada();
    try {
        estacao->FinalizarSeparacao(saidas, h, false);
        std::cerr << "feita" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

// Stations 1 and 2, each with its last separation (order 5 / order 6). Order 2 (cross docking):
// volume 20 in separation with its check of lots 11 (5 units) and 12 (3), volume 21 with
// nothing served. Order 3 (cross docking): volume 30 with its check of lot 21 (6 units).
class SeparacaoNaEstacaoConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTACAO A'), "
                    u"(2, '02', 'ESTACAO B')"_s);
        const QDateTime hoje(QDate(2025, 3, 10), QTime(8, 0));
        const int separacao = CodigoDe(StatusSaida::EmSeparacao);
        S->Saida(2, 15, hoje, CrossDocking, separacao);
        S->SaidaProduto(2, 1, 10);
        S->Volume(20, 2, 1, CodigoDe(StatusVolume::EmSeparacao));
        S->VolumeProduto(20, 1, 8, 0);
        Conferencia(20, 11, 5);
        Conferencia(20, 12, 3);
        S->Volume(21, 2, 2, CodigoDe(StatusVolume::Processado));
        S->VolumeProduto(21, 1, 2, 0);
        S->Saida(3, 16, hoje, CrossDocking, separacao);
        S->SaidaProduto(3, 2, 6);
        S->Volume(30, 3, 1, CodigoDe(StatusVolume::Impresso));
        S->VolumeProduto(30, 2, 6, 0);
        Conferencia(30, 21, 6);
        S->Saida(5, 15, hoje, CrossDocking, separacao);
        S->Volume(50, 5, 1, CodigoDe(StatusVolume::Separado));
        S->Saida(6, 15, hoje, CrossDocking, separacao);
        S->Volume(60, 6, 1, CodigoDe(StatusVolume::Separado));
        S->Executar(u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 5), (2, 6)"_s);
    }

    void Conferencia(qint64 volume, int lote, int quantidade) const
    {
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, "
                    u"qtConferida) VALUES (:v, :l, :t, :q, :q2)"_s,
                    {volume, lote, EstoqueCrossDocking, quantidade, quantidade});
    }
};

TEST_F(SeparacaoNaEstacaoConcorrente, OneStationEndsTheSeparationAndTheOthersAreRefusedWhole)
{
    const TRespostas t = LerRespostas(RodarTrabalhadores(u"finalizar_separacao"_s, Estacoes, {Pasta()}));
    EXPECT_TRUE(t.Falhas.isEmpty()) << t.Falhas.join(u'\n').toStdString();
    ASSERT_EQ(t.Quantas(u"feita"_s), 1);
    EXPECT_EQ(t.Recusas, QStringList(Estacoes - 1, u"[TEstacao] Operação inválida! Este Volume não possui "
                                                   u"conferência em andamento."_s));
    // Even workers are station 1, odd ones station 2.
    int vencedora = 0;
    for (qsizetype w = 0; w < t.PorTrabalhador.size(); ++w) {
        if (t.PorTrabalhador.at(w).contains(u"feita"_s))
            vencedora = 1 + static_cast<int>(w % 2);
    }

    // Both volumes separated and checked once; the empty volume 21 deleted; the checks gone.
    const QString separado = QString::number(CodigoDe(StatusVolume::Separado));
    const QString conferido = QString::number(CodigoDe(StatusVolume::Conferido));
    EXPECT_EQ(S->Linhas(u"SELECT cdVolume, cdVolumeStatus FROM tbSaidaVolume WHERE cdSaida IN (2, 3) "
                        u"ORDER BY cdVolume"_s)
                  .join(u' '),
              u"20|%1 30|%1"_s.arg(conferido));
    EXPECT_EQ(S->Linhas(u"SELECT cdVolume, cdVolumeStatus, COUNT(*) FROM tbSaidaVolumeHistorico "
                        u"WHERE cdVolume IN (20, 30) GROUP BY cdVolume, cdVolumeStatus ORDER BY cdVolume, "
                        u"cdVolumeStatus"_s)
                  .join(u' '),
              u"20|%1|1 20|%2|1 30|%1|1 30|%2|1"_s.arg(separado, conferido));
    EXPECT_EQ(S->Linhas(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia"_s).join(u' '), u"0"_s);
    // The lots and the reservations of the checks, once.
    EXPECT_EQ(S->Linhas(u"SELECT cdVolume, cdLote, SUM(qtAtendida) FROM tbSaidaVolumeLote "
                        u"GROUP BY cdVolume, cdLote ORDER BY cdVolume, cdLote"_s)
                  .join(u' '),
              u"20|11|5 20|12|3 30|21|6"_s);
    EXPECT_EQ(
        S->Linhas(u"SELECT cdRegistro, cdLote, SUM(qtReservada) FROM tbEstoqueReserva "
                  u"WHERE cdReservaMotivo = 1 GROUP BY cdRegistro, cdLote ORDER BY cdRegistro, cdLote"_s)
            .join(u' '),
        u"20|11|5 20|12|3 30|21|6"_s);
    // The winner's list is the two orders; the other station keeps its own.
    const QString outra = vencedora == 1 ? u"2|6"_s : u"1|5"_s;
    const QString lista = u"%1|2 %1|3"_s.arg(vencedora);
    EXPECT_EQ(
        S->Linhas(u"SELECT cdEstacao, cdSaida FROM tbEstacaoUltimaSeparacao ORDER BY cdEstacao, cdSaida"_s)
            .join(u' '),
        vencedora == 1 ? lista + u' ' + outra : outra + u' ' + lista);
}

} // namespace
