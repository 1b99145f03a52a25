// Order processing under sixteen workstations at once. Each worker is this test program started
// again on the same database (support/uTrabalhadores.h) with a connection of its own; all are
// released together, each reserves the lots of one volume or starts its separation (which
// reserves them first), and writes a line for what the operation answered. Several
// workstations may work on the same volume, and all of them on the same two lots, whose stock
// is less than the volumes ask for.
//
// Afterwards no lot has more reserved than its stock, every volume's lot rows are its
// reservations, each volume holds what it asked for or what the stock still had (the stock is
// used up as far as asked, one volume at most served in part), a volume is started once (one
// acknowledged start, the other workstations refused with the reason), and every acknowledged
// operation is there. Without the holds (the failure seam's plain mode, each writer kept
// between reading the free stock and writing its reservation until all have read) the same
// units are handed out more than once, which proves the test sees the race it guards against.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "stock/uMotivoReserva.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 16;
// Product 1 (picking address A, package 1): lot 11 served first (earlier expiry), then lot 12.
constexpr int EstoqueLote11 = 60;
constexpr int EstoqueLote12 = 40;
constexpr int EstoqueTotal = EstoqueLote11 + EstoqueLote12;
// Volume i (0-based) is PrimeiroVolume + i, number 1 of order PrimeiraSaida + i, both printed.
constexpr qint64 PrimeiroVolume = 5000;
constexpr qint64 PrimeiraSaida = 600;
constexpr int FuncaoVolume = 30;

const QString JaInicializado = u"Operação inválida!\rEste Volume já foi Inicializado."_s;

QString SemEstoque(qint64 volume)
{
    return u"Operação inválida!\r\nNão existe estoque disponível para nenhum dos itens deste Volume("_s +
           QString::number(volume) + u")."_s;
}

// One line of standard error per answer: the message's line ends written out.
QString EmUmaLinha(const QString& texto)
{
    QString t = texto;
    return t.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
}

QString DeUmaLinha(const QString& texto)
{
    QString t = texto;
    return t.replace(u"\\r"_s, u"\r"_s).replace(u"\\n"_s, u"\n"_s);
}

struct TCenario
{
    const char* Nome;
    // Volumes worked on; workstation w works on volume w % Volumes.
    int Volumes;
    // Units each volume asks for.
    int Pedido;
    // Starting the separation with the reservation (RegistrarInicializado), or the
    // reservation alone (ReservarLotes).
    bool Iniciar;
};

// clang-format off
const std::vector<TCenario> Cenarios{
    // Sixteen volumes, one workstation each, over less stock than they ask for.
    {"reserva", 16, 10, false},
    // Four workstations on each of four volumes: a run again replaces the volume's rows.
    {"reserva_mesmo_volume", 4, 10, false},
    // Two workstations starting each of eight volumes, over less stock than they ask for.
    {"inicio", 8, 15, true},
};
// clang-format on

const TCenario* Cenario(const QString& nome)
{
    for (const TCenario& c : Cenarios)
        if (QString::fromLatin1(c.Nome) == nome)
            return &c;
    return nullptr;
}

// In a worker of the plain mode: holds the writer after it read the free stock until every
// workstation has read it too (a file per workstation in the program folder). Only the first
// read waits: a run again after a lost conflict goes on at once.
void EsperarOsOutros(const QString& pasta, int indice)
{
    static bool esperou = false;
    if (esperou)
        return;
    esperou = true;
    QFile marca(pasta + u"lido-"_s + QString::number(indice));
    if (!marca.open(QIODevice::WriteOnly))
        throw Exception(u"Não foi possível criar "_s + marca.fileName());
    marca.close();
    const QDir dir(pasta);
    const QDeadlineTimer prazo(30000);
    while (dir.entryList({u"lido-*"_s}, QDir::Files).size() < Estacoes && !prazo.hasExpired())
        QThread::msleep(2);
}

// Arguments: program folder, scenario, plain mode (1) or not (0), worker index. Writes
// "ok<TAB>volume" when the operation returned and "recusa<TAB>volume<TAB>message" when it
// raised.
const bool ProcessamentoRegistrado = RegistrarTrabalho(u"processamento"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const TCenario* cenario = Cenario(a.at(1));
    if (!cenario)
        throw Exception(u"Cenário desconhecido: "_s + a.at(1));
    const int indice = a.at(3).toInt();
    const qint64 codigo = PrimeiroVolume + indice % cenario->Volumes;
    // Loaded before the start, as a workstation shows it: all see it printed.
    const auto volume = TSaidaVolume::PegarVolume(QString::number(codigo));
    if (a.at(2) == u"1"_s)
        TFalhaInjetada::DefinirModoSimples([&](const QString&) { EsperarOsOutros(a.at(0), indice); });
    AguardarLargada();
    try {
        if (cenario->Iniciar) {
            THistorico h = HistoricoDeTeste(FuncaoVolume);
            volume->RegistrarInicializado(h, true, false);
        } else {
            volume->ReservarLotes();
        }
        std::cerr << "ok\t" << codigo << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << codigo << '\t' << EmUmaLinha(e.Message()).toStdString() << std::endl;
    }
    TFalhaInjetada::DefinirModoSimples({});
    return 0;
});

struct TRespostas
{
    QHash<qint64, int> Confirmadas;     // acknowledged operations per volume
    QHash<qint64, QStringList> Recusas; // refusals per volume
};

class ProcessamentoConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->NoEndereco(A, 11, EstoqueLote11, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
        S->NoEndereco(A, 12, EstoqueLote12, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    }

    // The scenario's orders and volumes, and its workers started and gathered; a worker that
    // did not end normally fails the test.
    TRespostas Rodar(const TCenario& c, bool simples)
    {
        for (int i = 0; i < c.Volumes; ++i) {
            S->Saida(PrimeiraSaida + i, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)), 1,
                     CodigoDe(StatusSaida::Impressa));
            S->SaidaProduto(PrimeiraSaida + i, 1, c.Pedido);
            S->Volume(PrimeiroVolume + i, PrimeiraSaida + i, 1, CodigoDe(StatusVolume::Impresso));
            S->VolumeProduto(PrimeiroVolume + i, 1, c.Pedido, 0, 1);
        }
        const auto r = RodarTrabalhadores(u"processamento"_s, Estacoes,
                                          {Pasta(), QString::fromLatin1(c.Nome), simples ? u"1"_s : u"0"_s});
        TRespostas respostas;
        for (qsizetype w = 0; w < r.size(); ++w) {
            EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
            int linhas = 0;
            for (const QString& linha : r[w].Erro.split(u'\n')) {
                const QStringList campos = linha.split(u'\t');
                if (campos.at(0) == u"ok"_s && campos.size() == 2) {
                    ++respostas.Confirmadas[campos.at(1).toLongLong()];
                    ++linhas;
                } else if (campos.at(0) == u"recusa"_s && campos.size() == 3) {
                    respostas.Recusas[campos.at(1).toLongLong()].append(DeUmaLinha(campos.at(2)));
                    ++linhas;
                }
            }
            EXPECT_EQ(linhas, 1) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        }
        return respostas;
    }

    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
    int Reservado(int lote)
    {
        return Inteiro(u"SELECT COALESCE(SUM(qtReservada), 0) FROM tbEstoqueReserva WHERE cdLote = :l"_s,
                       {lote});
    }
    int ReservadoDoVolume(qint64 volume)
    {
        return Inteiro(
            u"SELECT COALESCE(SUM(qtReservada), 0) FROM tbEstoqueReserva WHERE cdReservaMotivo = %1 "
            u"AND cdRegistro = :v"_s.arg(CodigoDe(MotivoReserva::VolumeSaida)),
            {volume});
    }
    // "lot|kind|address|units" per lot, kind and address, of the volume's lot rows (requested
    // units) or of its outbound reservations.
    QStringList Agrupado(const QString& tabela, const QString& quantidade, const QString& filtro,
                         qint64 volume)
    {
        TQuery q(Conexao(), u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), SUM("_s + quantidade +
                                u") FROM "_s + tabela + u" WHERE "_s + filtro +
                                u" GROUP BY cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0) "
                                u"ORDER BY cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0)"_s);
        q.SetParams({volume});
        QStringList linhas;
        for (q.Open(); !q.Eof(); q.Next())
            linhas << u"%1|%2|%3|%4"_s.arg(q.Field(0).toInt())
                          .arg(q.Field(1).toInt())
                          .arg(q.Field(2).toInt())
                          .arg(q.Field(3).toInt());
        return linhas;
    }

    // What every scenario must leave: the stock of each lot reserved once at most, used up as
    // far as asked, each volume's rows and reservations the same, each volume served whole or
    // (one at most) with what was left.
    void ConferirReservas(const TCenario& c)
    {
        EXPECT_LE(Reservado(11), EstoqueLote11) << "lote 11";
        EXPECT_LE(Reservado(12), EstoqueLote12) << "lote 12";
        EXPECT_EQ(Reservado(11) + Reservado(12), std::min(c.Volumes * c.Pedido, EstoqueTotal));
        int emParte = 0;
        for (int i = 0; i < c.Volumes; ++i) {
            const qint64 volume = PrimeiroVolume + i;
            SCOPED_TRACE("volume " + std::to_string(volume));
            const QStringList lotes =
                Agrupado(u"tbSaidaVolumeLote"_s, u"qtSolicitada"_s, u"cdVolume = :v"_s, volume);
            EXPECT_EQ(lotes, Agrupado(u"tbEstoqueReserva"_s, u"qtReservada"_s,
                                      u"cdReservaMotivo = %1 AND cdRegistro = :v"_s.arg(
                                          CodigoDe(MotivoReserva::VolumeSaida)),
                                      volume));
            // One row per lot, kind and address, never doubled.
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeLote WHERE cdVolume = :v"_s, {volume}),
                      lotes.size());
            const int reservado = ReservadoDoVolume(volume);
            EXPECT_LE(reservado, c.Pedido);
            if (reservado > 0 && reservado < c.Pedido)
                ++emParte;
        }
        EXPECT_LE(emParte, 1);
    }

    // The answers of a reservation scenario: a volume with reservations was acknowledged at
    // least once, one without was refused for the stock by all its workstations.
    void ConferirRespostasDaReserva(const TCenario& c, const TRespostas& r)
    {
        const int porVolume = Estacoes / c.Volumes;
        for (int i = 0; i < c.Volumes; ++i) {
            const qint64 volume = PrimeiroVolume + i;
            SCOPED_TRACE("volume " + std::to_string(volume));
            const int confirmadas = r.Confirmadas.value(volume);
            const QStringList recusas = r.Recusas.value(volume);
            EXPECT_EQ(confirmadas + recusas.size(), porVolume);
            for (const QString& recusa : recusas)
                EXPECT_EQ(recusa.toStdString(), SemEstoque(volume).toStdString());
            if (ReservadoDoVolume(volume) > 0) {
                EXPECT_GE(confirmadas, 1);
            } else {
                EXPECT_EQ(confirmadas, 0);
            }
        }
    }

    // The answers of a start scenario: each volume with reservations started once, with one
    // acknowledgement, one status-history row at 3 and one audit row, the other workstations
    // refused because it was started; a volume without stock left printed, every workstation
    // refused for the stock.
    void ConferirRespostasDoInicio(const TCenario& c, const TRespostas& r)
    {
        const int porVolume = Estacoes / c.Volumes;
        for (int i = 0; i < c.Volumes; ++i) {
            const qint64 volume = PrimeiroVolume + i;
            SCOPED_TRACE("volume " + std::to_string(volume));
            const int confirmadas = r.Confirmadas.value(volume);
            const QStringList recusas = r.Recusas.value(volume);
            EXPECT_EQ(confirmadas + recusas.size(), porVolume);
            const bool iniciado = ReservadoDoVolume(volume) > 0;
            EXPECT_EQ(S->StatusDoVolume(volume),
                      CodigoDe(iniciado ? StatusVolume::EmSeparacao : StatusVolume::Impresso));
            EXPECT_EQ(confirmadas, iniciado ? 1 : 0);
            for (const QString& recusa : recusas)
                EXPECT_EQ(recusa.toStdString(),
                          (iniciado ? JaInicializado : SemEstoque(volume)).toStdString());
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolume = :v AND "
                              u"cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::EmSeparacao)),
                              {volume}),
                      iniciado ? 1 : 0);
            EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :v"_s,
                              {FuncaoVolume, volume}),
                      confirmadas);
            EXPECT_EQ(S->StatusDaSaida(PrimeiraSaida + i),
                      CodigoDe(iniciado ? StatusSaida::EmSeparacao : StatusSaida::Impressa));
        }
    }
};

class ProcessamentoEmCenarios : public ProcessamentoConcorrente,
                                public ::testing::WithParamInterface<TCenario>
{
};

TEST_P(ProcessamentoEmCenarios, SixteenWorkstationsNeverReserveAUnitTwiceNorStartAVolumeTwice)
{
    const TCenario& c = GetParam();
    const TRespostas r = Rodar(c, false);
    ConferirReservas(c);
    if (c.Iniciar)
        ConferirRespostasDoInicio(c, r);
    else
        ConferirRespostasDaReserva(c, r);
}

INSTANTIATE_TEST_SUITE_P(Cenarios, ProcessamentoEmCenarios, ::testing::ValuesIn(Cenarios),
                         [](const ::testing::TestParamInfo<TCenario>& i) {
                             return std::string(i.param.Nome);
                         });

// Without the holds every workstation reads the same free stock and reserves it: a lot ends
// with more reserved than it holds. On SQLite a writer that read before another committed is
// refused by the database itself (and runs again), so only PostgreSQL can show the race.
TEST_F(ProcessamentoConcorrente, WithoutTheHoldsTheSameUnitsAreReservedTwice)
{
    if (Conexao().Backend() != TBackend::PostgreSQL)
        GTEST_SKIP() << "o SQLite recusa por si a gravação de quem leu antes de outro gravar";
    const TCenario* c = Cenario(u"inicio"_s);
    ASSERT_NE(c, nullptr);
    Rodar(*c, true);
    const int reservado = Reservado(11) + Reservado(12);
    std::cout << "sem as travas: reservado " << reservado << " de " << EstoqueTotal
              << " (lote 11: " << Reservado(11) << " de " << EstoqueLote11 << ")" << std::endl;
    EXPECT_GT(Reservado(11), EstoqueLote11);
    EXPECT_GT(reservado, EstoqueTotal);
}

} // namespace
