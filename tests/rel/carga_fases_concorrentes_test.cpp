// Two workstations finish the same phase of one load at the same moment (the loading, the
// departure): the load is held from its status read, so one of them does the work and the
// other is refused with the message of a load finished by another user, writing nothing.
// Scanners working one load at once: each volume is scanned once, the phase starts once, and
// scans racing the end of the loading are kept by it or refused, never left behind it nor
// pulling the load back into loading. Each worker is this test program started again on the
// same database (support/uTrabalhadores.h) with a connection of its own.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTCarga.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 2;

// Arguments: program folder, phase ("carregamento" or "saida"), worker index. Writes "feita"
// or "recusa<TAB>message" to standard error.
const bool FaseRegistrada = RegistrarTrabalho(u"fase_da_carga"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    auto carga = TCarga::PegarCarga(1);
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    AguardarLargada();
    try {
        if (a.at(1) == u"carregamento"_s)
            carga->RegistrarConferencia(CodigoDe(StatusCarga::Carregada), h);
        else
            carga->RegistrarSaida(h);
        std::cerr << "feita" << std::endl;
    } catch (const Exception& e) {
        std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
    }
    return 0;
});

constexpr int Scanners = 8;
constexpr int VolumesDaCarga = 8;

// Volume i (0 to 7) of load 1: two volumes of each of orders 100 to 103.
qint64 VolumeDaCarga(int i)
{
    return (100 + i / 2) * 10 + 1 + i % 2;
}

// Arguments: program folder, phase ("conferencia" or "carregamento"), worker index. The load
// object is read before the start. Worker 0 of the loading finishes it instead (target
// Carregada) and writes "feita"; every scanner scans every volume of the load, starting from
// its own, and writes "aceita" or "recusa<TAB>message" per scan.
const bool EscaneamentoRegistrado = RegistrarTrabalho(u"escanear_volumes"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const bool carregamento = a.at(1) == u"carregamento"_s;
    const int w = a.at(2).toInt();
    auto carga = TCarga::PegarCarga(1);
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    AguardarLargada();
    if (carregamento && w == 0) {
        try {
            carga->RegistrarConferencia(CodigoDe(StatusCarga::Carregada), h);
            std::cerr << "feita" << std::endl;
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
        }
        return 0;
    }
    for (int i = 0; i < VolumesDaCarga; ++i) {
        const qint64 volume = VolumeDaCarga((w + i) % VolumesDaCarga);
        try {
            if (carregamento)
                carga->CarregarVolume(volume, h);
            else
                carga->ConferirVolume(volume, h);
            std::cerr << "aceita" << std::endl;
        } catch (const Exception& e) {
            std::cerr << "recusa\t" << e.Message().simplified().toStdString() << std::endl;
        }
    }
    return 0;
});

struct CasoFase
{
    const char* nome;
    const char* fase;
    int antes;
    int depois;
    int volumes; // the status of the load's volumes after the phase
    QString recusa;
    QString nota;
};

class FaseConcorrente : public BancoSaidas, public ::testing::WithParamInterface<CasoFase>
{
protected:
    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
};

// Load 1 holds orders 100 and 101 with two volumes each in expedition, both scanned.
TEST_P(FaseConcorrente, OneWorkstationFinishesThePhaseAndTheOtherIsRefused)
{
    const CasoFase& c = GetParam();
    S->Carga(1, c.antes);
    for (const qint64 saida : {100, 101}) {
        S->Saida(saida, 15, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1,
                 CodigoDe(StatusSaida::EmExpedicao), QVariant(), 1);
        S->SaidaProduto(saida, 1, 24, 12);
        for (int n = 1; n <= 2; ++n) {
            S->Volume(saida * 10 + n, saida, n, CodigoDe(StatusVolume::EmExpedicao));
            S->VolumeProduto(saida * 10 + n, 1, 12, 12, 12);
            S->Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, :v)"_s,
                        {saida * 10 + n});
        }
    }
    const TRespostas t = LerRespostas(
        RodarTrabalhadores(u"fase_da_carga"_s, Estacoes, {Pasta(), QString::fromLatin1(c.fase)}));
    EXPECT_TRUE(t.Falhas.isEmpty()) << t.Falhas.join(u'\n').toStdString();
    EXPECT_EQ(t.Quantas(u"feita"_s), 1);
    EXPECT_EQ(t.Recusas, QStringList{c.recusa});
    EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s), c.depois);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus = :s"_s, {c.volumes}), 4);
    // One audit row of the load's phase, one per volume: the refused workstation wrote none.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = 1 AND "
                      u"Observacao = :o"_s,
                      {CodigoDe(Funcao::Cargas), c.nota}),
              1);
    EXPECT_EQ(
        Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = :s"_s, {c.volumes}), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Fases, FaseConcorrente,
    ::testing::Values(
        CasoFase{"LoadingFinishedTwice", "carregamento", CodigoDe(StatusCarga::Carregando),
                 CodigoDe(StatusCarga::Carregada), CodigoDe(StatusVolume::Carregado),
                 u"[TCarga] Erro ao registrar conferência da Carga 1: Operação inválida! Esta Carga "
                 u"já foi Carregada/Finalizada por outro Usuário."_s,
                 u"Carregamento da Carga finalizado"_s},
        CasoFase{"DispatchedTwice", "saida", CodigoDe(StatusCarga::Carregada),
                 CodigoDe(StatusCarga::EmTransito), CodigoDe(StatusVolume::EmTransito),
                 u"[TCarga] Erro ao registrar saída da Carga 1: Operação inválida! Esta Carga já "
                 u"foi Finalizada por outro Usuário."_s,
                 u"Carga em trânsito"_s}),
    [](const ::testing::TestParamInfo<CasoFase>& i) { return std::string(i.param.nome); });

class EscaneamentoConcorrente : public BancoSaidas
{
protected:
    // Load 1 at the status given holds orders 100 to 103 with two volumes each in expedition.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Carga(1, CodigoDe(StatusCarga::Aguardando));
        for (int i = 0; i < VolumesDaCarga; i += 2) {
            const qint64 saida = 100 + i / 2;
            S->Saida(saida, 15, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1,
                     CodigoDe(StatusSaida::EmExpedicao), QVariant(), 1);
            S->SaidaProduto(saida, 1, 24, 12);
            for (const int v : {i, i + 1}) {
                S->Volume(VolumeDaCarga(v), saida, 1 + v % 2, CodigoDe(StatusVolume::EmExpedicao));
                S->VolumeProduto(VolumeDaCarga(v), 1, 12, 12, 12);
            }
        }
    }

    int Inteiro(const QString& sql, const QVariantList& valores = {})
    {
        return TQuery(Conexao(), sql).Valor(valores).toInt();
    }
    int Notas(const QString& nota)
    {
        return Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = 1 AND "
                       u"Observacao = :o"_s,
                       {CodigoDe(Funcao::Cargas), nota});
    }

    TRespostas Rodar(const char* fase)
    {
        const TRespostas t = LerRespostas(
            RodarTrabalhadores(u"escanear_volumes"_s, Scanners, {Pasta(), QString::fromLatin1(fase)}));
        EXPECT_TRUE(t.Falhas.isEmpty()) << t.Falhas.join(u'\n').toStdString();
        return t;
    }
};

// Eight scanners whose objects all hold the waiting load scan every volume at once: each volume
// is taken once, the others are told it was already checked, and the conference starts once.
TEST_F(EscaneamentoConcorrente, EachVolumeIsScannedOnceAndThePhaseStartsOnce)
{
    const TRespostas t = Rodar("conferencia");
    EXPECT_EQ(t.Quantas(u"aceita"_s), VolumesDaCarga);
    EXPECT_EQ(t.Recusas.size(), Scanners * VolumesDaCarga - VolumesDaCarga);
    for (const QString& recusa : t.Recusas)
        EXPECT_EQ(recusa, u"O Volume informado já foi conferido!"_s);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 1"_s), VolumesDaCarga);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(DISTINCT cdVolume) FROM tbCargaConferencia"_s), VolumesDaCarga);
    EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s),
              CodigoDe(StatusCarga::Conferindo));
    EXPECT_EQ(Notas(u"Conferência da Carga inicializada"_s), 1);
}

// Seven scanners whose objects hold the checked load scan for loading while another workstation
// finishes the loading: what was scanned before the end goes with it, what comes after is
// refused as a finished load. No scan row outlives the end, the load stays loaded, and the
// loading starts at most once.
TEST_F(EscaneamentoConcorrente, ScansRacingTheEndOfTheLoadingAreKeptOrRefused)
{
    S->Executar(u"UPDATE tbCarga SET cdCargaStatus = :s WHERE cdCarga = 1"_s,
                {CodigoDe(StatusCarga::Conferida)});
    const TRespostas t = Rodar("carregamento");
    EXPECT_EQ(t.Quantas(u"feita"_s), 1);
    for (const QString& recusa : t.Recusas)
        EXPECT_TRUE(recusa == u"O Volume informado já foi carregado!"_s ||
                    recusa == u"Operação não permitida! Esta Carga já foi Carregada/Finalizada."_s)
            << recusa.toStdString();
    EXPECT_EQ(t.Quantas(u"aceita"_s) + t.Recusas.size(), (Scanners - 1) * VolumesDaCarga);
    EXPECT_EQ(Inteiro(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1"_s),
              CodigoDe(StatusCarga::Carregada));
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbCargaConferencia"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus = :s"_s,
                      {CodigoDe(StatusVolume::Carregado)}),
              VolumesDaCarga);
    EXPECT_LE(Notas(u"Carregamento da Carga inicializado"_s), 1);
    EXPECT_EQ(Notas(u"Carregamento da Carga finalizado"_s), 1);
}

} // namespace
