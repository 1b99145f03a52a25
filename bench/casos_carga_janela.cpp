// The load windows as the user meets them: the load status report's search over every load
// the warehouse holds (a year of them) with status "Todos" and no date, beside the bare
// statement; and "Todos" ticked on 2,000 candidate orders in the load window (the totals
// recomputed once for the pass), beside a bare loop that ticks the same rows and sums them.
#include "bench/uConsultas.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "reports/uFrmRelatorioCargaStatus.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {
using TRelogio = std::chrono::steady_clock;

double ms(TRelogio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The report window, made once (its lists read then), the date emptied to its mask. It
// lives until the program ends.
TfrmRelatorioCargaStatus& relatorio()
{
    static TfrmRelatorioCargaStatus* janela = [] {
        auto* j = new TfrmRelatorioCargaStatus();
        j->findChild<QLineEdit*>(u"edtDtSaida"_s)->clear();
        return j;
    }();
    return *janela;
}

const TCasoConsulta pesquisaStatus(
    "CargaStatus.PesquisarTodosAno",
    [] {
        relatorio().Pesquisar();
        return relatorio().Cargas().Data();
    },
    [] {
        TValores v;
        for (const QString& marcador :
             {u"pCdCarga"_s, u"pCdRota"_s, u"pPlaca"_s, u"pCdMotorista"_s, u"pNmMotorista"_s,
              u"pCdCaminhao"_s, u"pNmCaminhao"_s, u"pCdTransportadora"_s, u"pNmTransportadora"_s})
            v.emplace_back(marcador, u"%"_s);
        return v;
    });

// Candidate orders as the load's filter returns them.
TDataPacket candidatas(int pLinhas)
{
    TDataPacket p({TFieldDef(u"Ativo"_s, ftInteger), TFieldDef(u"cdSaida"_s, ftLargeint),
                   TFieldDef(u"dtSaida"_s, ftDate), TFieldDef(u"nrDocumento"_s, ftString),
                   TFieldDef(u"cdCliente"_s, ftInteger), TFieldDef(u"nmCliente"_s, ftString),
                   TFieldDef(u"cdRota"_s, ftInteger), TFieldDef(u"qtVolumes"_s, ftInteger),
                   TFieldDef(u"Volume"_s, ftFloat), TFieldDef(u"Peso"_s, ftFloat)});
    p.Reserve(pLinhas);
    const QDate dia(2026, 1, 15);
    for (int i = 0; i < pLinhas; ++i)
        p.AppendRow({0, 9000000LL + i, dia.addDays(i % 30), QString(u"PED-"_s + QString::number(i)),
                     1000 + i % 50, QString(u"CLIENTE "_s + QString::number(i % 50)), 1, 1 + i % 4,
                     0.072 * (1 + i % 3), 1.5 + i % 7});
    return p;
}

void BM_CargaMarcarTodas(benchmark::State& estado)
{
    const int linhas = static_cast<int>(estado.range(0));
    static TfrmCargaCadastrar* janela = [] {
        auto* j = new TfrmCargaCadastrar();
        j->Novo();
        return j;
    }();
    const TDataPacket dados = candidatas(linhas);
    janela->Saidas().SetData(dados);
    auto* todos = janela->findChild<QCheckBox*>(u"chkTodosSaidas"_s);
    todos->setChecked(false);
    TDataPacket puro = dados;
    const int ativo = puro.IndiceDoCampo(u"Ativo"_s);
    const int volume = puro.IndiceDoCampo(u"Volume"_s);
    const int peso = puro.IndiceDoCampo(u"Peso"_s);
    double sistema = 0;
    double laco = 0;
    double soma = 0;
    for (auto _ : estado) {
        const TRelogio::time_point t0 = TRelogio::now();
        todos->click();
        const TRelogio::time_point t1 = TRelogio::now();
        benchmark::DoNotOptimize(janela->TotalVolume());
        // The bare loop: the same ticks and the two sums over the rows.
        const int marca = todos->isChecked() ? 1 : 0;
        const TRelogio::time_point t2 = TRelogio::now();
        double v = 0;
        double p = 0;
        for (int i = 0; i < puro.RecordCount(); ++i) {
            puro.SetValue(i, ativo, marca);
            v += marca * puro.Value(i, volume).toDouble();
            p += marca * puro.Value(i, peso).toDouble();
        }
        const TRelogio::time_point t3 = TRelogio::now();
        soma += v + p;
        sistema += ms(t1 - t0);
        laco += ms(t3 - t2);
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(soma);
    const double n = static_cast<double>(estado.iterations());
    estado.counters["linhas"] = linhas;
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["laco_ms"] = laco / n;
    estado.counters["razao"] = laco > 0 ? sistema / laco : 0;
}
BENCHMARK(BM_CargaMarcarTodas)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
