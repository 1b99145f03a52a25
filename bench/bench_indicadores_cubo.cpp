// The outbound analyses after their search: re-pivoting rows already loaded (the client
// dragged from the filter area into the rows of the expedition productivity, about 10,000
// cells, and back) and building the reconference chart page (totals, six tables and the page
// with the library inside) from a month of reconference rows.
#include "frame/pivot/uGradeCubo.h"
#include "frame/report/uTFonteVetor.h"
#include "reports/uFrmRelatorioProdutividadeExpedicao.h"
#include "reports/uTGraficoReconferencia.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A month of expedition rows: every day, 80 clients on 8 routes.
const TFonteVetor& Expedicao()
{
    static const TFonteVetor dados = [] {
        TFonteVetor f({u"dtExpedicao"_s, u"cdRota"_s, u"nmRota"_s, u"cdCliente"_s, u"nmCliente"_s,
                       u"qtSaidas"_s, u"qtVolumes"_s, u"qtUnidades"_s},
                      {});
        for (int d = 0; d < 31; ++d)
            for (int c = 0; c < 80; ++c)
                f.Adicionar({QDate(2026, 1, 1).addDays(d), c % 8,
                             QString(u"ROTA "_s + QString::number(c % 8)), c,
                             QString(u"CLIENTE "_s + QString::number(c)), 1 + c % 3, 2 + c % 5, 10 + c});
        return f;
    }();
    return dados;
}

void BM_ExpedicaoArrastarClienteParaAsLinhas(benchmark::State& state)
{
    TfrmRelatorioProdutividadeExpedicao janela;
    TGradeCubo& grade = janela.Grade();
    grade.Cubo().DefinirFonte(&Expedicao());
    grade.Atualizar();
    qsizetype celulas = 0;
    for (auto _ : state) {
        grade.MoverCampo(u"fldnmCliente"_s, TAreaCubo::Linha);
        celulas = grade.Cubo().Linhas().size() * grade.Cubo().Colunas().size();
        state.PauseTiming();
        grade.MoverCampo(u"fldnmCliente"_s, TAreaCubo::Filtro);
        state.ResumeTiming();
    }
    state.counters["celulas"] = double(celulas);
}
BENCHMARK(BM_ExpedicaoArrastarClienteParaAsLinhas)->Unit(benchmark::kMillisecond);

// A month of reconference rows: 30,000 volumes, a third reconferred, one in 20 with errors.
TDataPacket Reconferencia()
{
    TDataPacket p(
        {TFieldDef(u"qtVolumesConferidos"_s, ftInteger), TFieldDef(u"qtVolumesReconferidos"_s, ftInteger),
         TFieldDef(u"qtItensConferidos"_s, ftInteger), TFieldDef(u"qtItensReconferidos"_s, ftInteger),
         TFieldDef(u"qtUnidadesConferidas"_s, ftInteger), TFieldDef(u"qtUnidadesReconferidas"_s, ftInteger),
         TFieldDef(u"qtVolumesErros"_s, ftInteger), TFieldDef(u"qtItensErros"_s, ftInteger),
         TFieldDef(u"Demanda"_s, ftInteger)});
    p.Reserve(30000);
    for (int i = 0; i < 30000; ++i) {
        const int r = i % 3 == 0 ? 1 : 0;
        p.AppendRow({1, r, 4, 4 * r, 40, 40 * r, i % 20 == 0 ? r : 0, i % 20 == 0 ? r : 0, 30000});
    }
    return p;
}

void BM_PaginaReconferenciaDeUmMes(benchmark::State& state)
{
    const TDataPacket linhas = Reconferencia();
    qsizetype tamanho = 0;
    for (auto _ : state) {
        const TGraficoReconferencia grafico(TTotaisReconferencia::De(linhas));
        tamanho = grafico.Html().size();
        benchmark::DoNotOptimize(tamanho);
    }
    state.counters["linhas"] = double(linhas.RecordCount());
    state.counters["caracteres"] = double(tamanho);
}
BENCHMARK(BM_PaginaReconferenciaDeUmMes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
