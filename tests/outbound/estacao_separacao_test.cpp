// A station's cross-docking work, on both backends: its pending orders with their quantities,
// the end of a separation of two orders (volumes separated and checked, an emptied volume
// deleted, the last separation replaced) and a failed end that leaves everything as it was.
#include "apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTEstacao.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
constexpr int CrossDocking = 2;
constexpr int EstoqueCrossDocking = 2;

// Station 1 with clients 15 (blue) and 16 (white); station 2 with client 17.
// Order 2 (cross docking, client 15): volume 20 in separation with its check of 8 units,
// volume 21 just processed with nothing served, volume 22 checked with 2 units served.
// Order 3 (cross docking, client 16): volume 30 printed with its check of 6 units.
// Not pending: order 4 of type 1, order 5 whose only volume is separated, order 6 of a client
// of station 2.
class SeparacaoNaEstacao : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Cliente(17, u"DROGARIA OUTRA"_s, QVariant());
        S->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTACAO A'), "
                    u"(2, '02', 'ESTACAO B')"_s);
        S->Executar(u"INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (1, 15, 16711680), "
                    u"(1, 16, 16777215), (2, 17, 255)"_s);
        const int separacao = CodigoDe(StatusSaida::EmSeparacao);
        S->Saida(2, 15, Hoje, CrossDocking, separacao);
        S->SaidaProduto(2, 1, 10);
        S->Volume(20, 2, 1, CodigoDe(StatusVolume::EmSeparacao));
        S->VolumeProduto(20, 1, 8, 0);
        Conferencia(20, 11, 5);
        Conferencia(20, 12, 3);
        S->Volume(21, 2, 2, CodigoDe(StatusVolume::Processado));
        S->VolumeProduto(21, 1, 2, 0);
        S->Volume(22, 2, 3, CodigoDe(StatusVolume::Conferido));
        S->VolumeProduto(22, 1, 2, 2);
        S->Saida(3, 16, Hoje.addDays(-1), CrossDocking, separacao);
        S->SaidaProduto(3, 2, 6);
        S->Volume(30, 3, 1, CodigoDe(StatusVolume::Impresso));
        S->VolumeProduto(30, 2, 6, 0);
        Conferencia(30, 21, 6);
        S->Saida(4, 15, Hoje, 1, separacao);
        S->Volume(40, 4, 1, CodigoDe(StatusVolume::EmSeparacao));
        S->Saida(5, 15, Hoje, CrossDocking, separacao);
        S->Volume(50, 5, 1, CodigoDe(StatusVolume::Separado));
        S->Saida(6, 17, Hoje, CrossDocking, separacao);
        S->Volume(60, 6, 1, CodigoDe(StatusVolume::EmSeparacao));
        S->Executar(u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 5), (2, 6)"_s);
        Estacao = TEstacao::PegarEstacao(u"01"_s);
    }
    void TearDown() override
    {
        Estacao.reset();
        BancoSaidas::TearDown();
    }

    void Conferencia(qint64 volume, int lote, int quantidade) const
    {
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, "
                    u"qtConferida) VALUES (:v, :l, :t, :q, :q2)"_s,
                    {volume, lote, EstoqueCrossDocking, quantidade, quantidade});
    }
    // "volume:status" of every volume, by code.
    QString Volumes() const
    {
        TQuery q(TdmPrincipal::Principal(),
                 u"SELECT cdVolume, cdVolumeStatus FROM tbSaidaVolume ORDER BY cdVolume"_s);
        const TDataPacket p = q.Listar();
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << u"%1:%2"_s.arg(p.AsLargeInt(i, u"cdVolume"_s)).arg(p.AsInteger(i, u"cdVolumeStatus"_s));
        return l.join(u' ');
    }
    // "station/order" of the last separations, ordered.
    QString Ultimas() const
    {
        TQuery q(TdmPrincipal::Principal(),
                 u"SELECT cdEstacao, cdSaida FROM tbEstacaoUltimaSeparacao ORDER BY cdEstacao, cdSaida"_s);
        const TDataPacket p = q.Listar();
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << u"%1/%2"_s.arg(p.AsInteger(i, u"cdEstacao"_s)).arg(p.AsLargeInt(i, u"cdSaida"_s));
        return l.join(u' ');
    }
    static TDataPacket Pacote(const QList<std::pair<qint64, qint64>>& linhas)
    {
        TDataPacket p({{u"cdVolume"_s, ftLargeint}, {u"cdSaida"_s, ftLargeint}});
        for (const auto& [volume, saida] : linhas)
            p.AppendRow({volume, saida});
        return p;
    }
    static QString Linhas(const TDataPacket& p, const QStringList& campos)
    {
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList v;
            for (const QString& c : campos)
                v << p.AsString(i, c);
            l << v.join(u'/');
        }
        return l.join(u' ');
    }

    const QDateTime Hoje{QDate(2025, 3, 10), QTime(8, 0)};
    std::unique_ptr<TEstacao> Estacao;
};
} // namespace

TEST_F(SeparacaoNaEstacao, PendingOrdersOfTheStationsClientsWithTheirQuantities)
{
    // By client name: DROGARIA MODELO (16) before FARMÁCIA CENTRAL (15). Order 2 shows its
    // largest volume still to separate (21), the 10 units requested and the 8 checked in
    // volume 20 plus the 2 served by the checked volume 22; order 3 the 6 counted so far.
    EXPECT_EQ(Linhas(Estacao->ListarSaidas(), {u"cdCliente"_s, u"nmCliente"_s, u"Cor"_s, u"cdSaida"_s,
                                               u"cdVolume"_s, u"qtSolicitada"_s, u"qtAtendida"_s}),
              u"16/DROGARIA MODELO/16777215/3/30/6/6 15/FARMÁCIA CENTRAL/16711680/2/21/10/10"_s);
    TEstacao outra;
    outra.setCodigo(2);
    EXPECT_EQ(Linhas(outra.ListarSaidas(), {u"cdSaida"_s, u"cdVolume"_s}), u"6/60"_s);
}

TEST_F(SeparacaoNaEstacao, FinishingTwoOrdersSeparatesTheirVolumesDeletesTheEmptiedOneAndReplacesTheList)
{
    const struct
    {
        const char* nome;
        bool conferir;
        int status;
    } casos[] = {
        {"checked as well", false, CodigoDe(StatusVolume::Conferido)},
        {"left to be checked", true, CodigoDe(StatusVolume::Separado)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        THistorico h = Historico();
        Estacao->FinalizarSeparacao(Pacote({{20, 2}, {30, 3}}), h, c.conferir);
        // Volume 21 served nothing and goes; 22 keeps its 2 units; other orders untouched.
        const QString s = QString::number(c.status);
        EXPECT_EQ(Volumes(), u"20:%1 22:6 30:%1 40:3 50:4 60:3"_s.arg(s));
        EXPECT_EQ(Ultimas(), u"1/2 1/3 2/6"_s);
        EXPECT_EQ(Linhas(Estacao->ListarUltimaSeparacao(),
                         {u"cdCliente"_s, u"nmCliente"_s, u"Cor"_s, u"cdSaida"_s}),
                  u"15/FARMÁCIA CENTRAL/16711680/2 16/DROGARIA MODELO/16777215/3"_s);
        EXPECT_EQ(Estacao->ListarUltimaSeparacao().AsDateTime(1, u"dtSaida"_s), Hoje.addDays(-1));
        EXPECT_TRUE(Estacao->ListarSaidas().IsEmpty());
    }
}

// A volume that cannot be separated undoes the whole end: volumes, deletes and the list.
TEST_F(SeparacaoNaEstacao, AFailedEndLeavesEverythingAsItWas)
{
    const QString volumes = Volumes();
    const QString ultimas = Ultimas();
    const struct
    {
        const char* nome;
        QList<std::pair<qint64, qint64>> linhas;
    } casos[] = {
        {"a volume that is not there", {{20, 2}, {999, 3}}},
        {"a cross-docking volume without its check", {{20, 2}, {60, 6}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        THistorico h = Historico();
        const QString erro = Erro([&] { Estacao->FinalizarSeparacao(Pacote(c.linhas), h, false); });
        EXPECT_TRUE(erro.startsWith(u"[TEstacao] "_s)) << erro.toStdString();
        EXPECT_EQ(Volumes(), volumes);
        EXPECT_EQ(Ultimas(), ultimas);
    }
}
