// Report engine: a 10,000-row, 8-column report laid out and written to PDF, laid out from a
// sorted and filtered client dataset, and the time until the preview (its model, and the
// window with the page drawn) shows its first page, also for a two-pass report.
#include "frame/uAplicacao.h"
#include "frame/data/uClientDataSet.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/report/uTFonteVetor.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTRelatorio.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Linhas = 10000;

TFonteVetor& Dados()
{
    static TFonteVetor dados = [] {
        TFonteVetor f({u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"dtVencimento"_s, u"qtLote"_s,
                       u"qtReservada"_s, u"nmEndereco"_s, u"Peso"_s},
                      {});
        for (int i = 0; i < Linhas; ++i)
            f.Adicionar({i + 1, QString(u"Produto de teste número "_s % QString::number(i + 1)),
                         QString(u"L"_s % QString::number(i % 97)), QDate(2024, 1, 1).addDays(i % 700),
                         i % 500, i % 37, QString(u"0102000"_s % QString::number(i % 100)), i * 0.125});
        return f;
    }();
    return dados;
}

// The same rows in a client dataset, stored in reverse, shown by product code with a
// filter that every row passes (the cost of reading through the view).
TClientDataSet& DataSet()
{
    static TClientDataSet* dataset = [] {
        const TFonteVetor& f = Dados();
        QList<TFieldDef> campos;
        const TFieldType tipos[] = {ftInteger, ftString,  ftString, ftDate,
                                    ftInteger, ftInteger, ftString, ftFloat};
        for (int c = 0; c < f.Campos().size(); ++c)
            campos << TFieldDef(f.Campos().at(c), tipos[c], 0, u"Título "_s + QString::number(c + 1));
        TDataPacket pacote(campos);
        for (int r = f.Linhas() - 1; r >= 0; --r) {
            QVariantList linha;
            for (int c = 0; c < f.Campos().size(); ++c)
                linha << f.Valor(r, c);
            pacote.AppendRow(linha);
        }
        auto* d = new TClientDataSet;
        d->SetData(pacote);
        d->setIndexFieldNames(u"cdProduto"_s);
        d->setFilter(u"qtLote >= 0"_s);
        d->setFiltered(true);
        return d;
    }();
    return *dataset;
}

TRelatorio Relatorio(const TFonteDados* dados = &Dados())
{
    TLayoutRelatorio l;
    l.Nome = u"Bench"_s;
    l.Titulo = u"Estoque por Lote"_s;
    l.CabecalhoPagina.Altura = 12;
    l.CabecalhoPagina.Texto(u"memTitulo"_s, QRectF(0, 0, 190, 8), u"Estoque por Lote"_s).Estilo.TamanhoFonte =
        13;
    const QStringList campos = Dados().Campos();
    const double larguras[] = {16, 60, 14, 20, 18, 18, 24, 20};
    double x = 0;
    l.CabecalhoColunas.Altura = 5;
    l.Dados.Altura = 4.5;
    for (int c = 0; c < campos.size(); ++c) {
        l.CabecalhoColunas.Texto(u"t"_s + campos.at(c), QRectF(x, 0, larguras[c], 5), campos.at(c))
            .Estilo.Negrito = true;
        l.Dados.Texto(u"m"_s + campos.at(c), QRectF(x, 0, larguras[c], 4.5), u'[' + campos.at(c) + u']',
                      c == 7 ? u"#,##0.000"_s : QString());
        x += larguras[c];
    }
    l.Dados.AntesDeImprimir = [](TContextoLinha& c) {
        c.CorFundo = c.Linha() % 2 == 0 ? QColor(235, 235, 235) : QColor(Qt::white);
    };
    l.RodapePagina.Altura = 6;
    l.RodapePagina.Texto(u"memPagina"_s, QRectF(0, 1, 40, 4), u"Pág: [Page#]"_s);
    TRelatorio r(l);
    r.DefinirDados(dados);
    return r;
}

void BM_LayoutEPdf10000Linhas(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        const auto doc = r.Preparar();
        QByteArray pdf = TExportaPdf::EmMemoria(*doc);
        benchmark::DoNotOptimize(pdf.data());
        state.counters["paginas"] = doc->Paginas();
    }
}
BENCHMARK(BM_LayoutEPdf10000Linhas)->Unit(benchmark::kMillisecond);

void BM_Layout10000Linhas(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        const auto doc = r.Preparar();
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_Layout10000Linhas)->Unit(benchmark::kMillisecond);

void BM_PrimeiraPaginaNaVisualizacao(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        TModeloVisualizacao m(r);
        m.Iniciar();
        benchmark::DoNotOptimize(m.Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaNaVisualizacao)->Unit(benchmark::kMillisecond);

void BM_LayoutDataSet10000Linhas(benchmark::State& state)
{
    const TFonteDataSet fonte(&DataSet());
    const TRelatorio r = Relatorio(&fonte);
    for (auto _ : state) {
        const auto doc = r.Preparar();
        benchmark::DoNotOptimize(doc.get());
        state.counters["paginas"] = doc->Paginas();
    }
}
BENCHMARK(BM_LayoutDataSet10000Linhas)->Unit(benchmark::kMillisecond);

// The preview window built and its first page drawn at 100 %: what the user waits for.
void BM_PrimeiraPaginaNaJanela(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        TFrmVisualizarRelatorio janela(r, u"Bench"_s);
        benchmark::DoNotOptimize(janela.Modelo().Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaNaJanela)->Unit(benchmark::kMillisecond);

// A two-pass report runs every hook once over the whole report before its first page.
void BM_PrimeiraPaginaDuasPassagens(benchmark::State& state)
{
    TRelatorio r = Relatorio();
    r.Layout().DuasPassagens = true;
    for (auto _ : state) {
        TModeloVisualizacao m(r);
        m.Iniciar();
        benchmark::DoNotOptimize(m.Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaDuasPassagens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
