// Pivot analyses and the load status print: a pivot over 200,000 rows (date as year in the
// columns, month and day in the rows, and the user as a further row level) built, fully
// expanded and exported to a spreadsheet, against the same sums taken by one GROUP BY
// through the bare SQLite driver; and the load status container with 5,000 orders to PDF.
#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/pivot/uTCubo.h"
#include "frame/report/uTFonteVetor.h"
#include "frame/uAplicacao.h"
#include "reports/uFrmQrpCargasStatus.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Row count for every benchmark that reads Dados(): 200,000 times the scale in the environment,
// cut to a whole number and never below 1,000. A scale of 0.01 gives 2,000 rows; 0.001 gives 200,
// raised to 1,000. Text that is not a number converts to 0 and so also gives 1,000.
int Linhas()
{
    const double escala = qEnvironmentVariableIsSet("WMS_BENCH_ESCALA")
                              ? qEnvironmentVariable("WMS_BENCH_ESCALA").toDouble()
                              : 1.0;
    return std::max(1000, int(200000 * escala));
}

// One row per conference: a date over two years, one of 25 users, units and errors.
const TFonteVetor& Dados()
{
    // Built on the first call and then shared, so the cubes can keep a pointer to it for the whole
    // run. The benchmarks first call it before their timed loops, which keeps the generation out
    // of the measured time.
    static const TFonteVetor dados = [] {
        TFonteVetor f({u"Data"_s, u"Usuario"_s, u"Unidades"_s, u"Erros"_s}, {});
        // The cycles overlap to give repeated groups: row 730 falls on 2023-01-01 again but with
        // user 5, and date and user repeat together only after 3,650 rows. Each date therefore
        // meets 5 users, and the full 200,000 rows fall into 3,650 groups of date and user.
        for (int i = 0; i < Linhas(); ++i)
            f.Adicionar({QDate(2023, 1, 1).addDays(i % 730), QString(u"Usuário "_s + QString::number(i % 25)),
                         i % 50, i % 3});
        return f;
    }();
    return dados;
}

// Shared by both cube benchmarks so that they measure the same layout. The one date column is
// added three times, each with its own grouping, matching the three substr() keys of the SQL
// query.
void Campos(TCubo& c)
{
    c.AdicionarCampo({u"fldAno"_s, u"Data"_s, u"Ano"_s, TAreaCubo::Coluna, TGrupoData::Ano});
    c.AdicionarCampo({u"fldMes"_s, u"Data"_s, u"Mês"_s, TAreaCubo::Linha, TGrupoData::Mes});
    c.AdicionarCampo({u"fldDia"_s, u"Data"_s, u"Dia"_s, TAreaCubo::Linha, TGrupoData::Dia});
    c.AdicionarCampo({u"fldUsuario"_s, u"Usuario"_s, u"Usuário"_s, TAreaCubo::Linha});
    TCampoCubo unidades{u"fldUnidades"_s, u"Unidades"_s, u"Unidades"_s, TAreaCubo::Dados};
    unidades.Formato = u"###,###,###,###0"_s;
    c.AdicionarCampo(unidades);
    TCampoCubo erros{u"fldErros"_s, u"Erros"_s, u"Erros"_s, TAreaCubo::Dados};
    c.AdicionarCampo(erros);
}

void BM_CuboConstruirExpandirExportar(benchmark::State& state)
{
    QTemporaryDir pasta;
    TGradeCubo grade;
    Campos(grade.Cubo());
    grade.Cubo().DefinirFonte(&Dados());
    for (auto _ : state) {
        grade.Atualizar();
        grade.Cubo().ExpandirTudo(true);
        grade.ExportarPlanilha(pasta.filePath(u"cubo.xls"_s), TituloDaAplicacao());
        benchmark::DoNotOptimize(grade.Cubo().Linhas().size());
    }
    state.counters["linhas"] = double(Linhas());
    state.counters["linhasDoCubo"] = double(grade.Cubo().Linhas().size());
}
BENCHMARK(BM_CuboConstruirExpandirExportar)->Unit(benchmark::kMillisecond);

// Same fields and source as above without the grid, the expansion or the export, so the gap
// between the two times is roughly what those steps cost.
void BM_CuboSomenteConstruir(benchmark::State& state)
{
    TCubo cubo;
    Campos(cubo);
    cubo.DefinirFonte(&Dados());
    for (auto _ : state) {
        cubo.Construir();
        benchmark::DoNotOptimize(cubo.Linhas().size());
    }
}
BENCHMARK(BM_CuboSomenteConstruir)->Unit(benchmark::kMillisecond);

// The same sums by month, day and user, per year, through the bare driver.
void BM_GroupByDriverSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE t (d TEXT, u TEXT, un INTEGER, er INTEGER)", nullptr, nullptr, nullptr);
    // One transaction around all the inserts; otherwise each would commit on its own and slow the
    // setup.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?)", -1, &ins, nullptr);
    const TFonteVetor& f = Dados();
    for (int r = 0; r < f.Linhas(); ++r) {
        // The query cuts the date by position, so it must be stored as yyyy-MM-dd: 2023-01-31
        // gives 2023, 01 and 31.
        const QByteArray d = f.Valor(r, 0).toDate().toString(u"yyyy-MM-dd"_s).toUtf8();
        const QByteArray u = f.Valor(r, 1).toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because d and u are destroyed at
        // the end of each pass while the statement keeps its bindings.
        sqlite3_bind_text(ins, 1, d.constData(), int(d.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 2, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(ins, 3, f.Valor(r, 2).toInt());
        sqlite3_bind_int(ins, 4, f.Valor(r, 3).toInt());
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT substr(d, 1, 4), substr(d, 6, 2), substr(d, 9, 2), u, SUM(un), SUM(er) FROM t "
                       "GROUP BY 1, 2, 3, 4",
                       -1, &q, nullptr);
    for (auto _ : state) {
        qint64 grupos = 0, soma = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++grupos;
            // Result columns count from 0, unlike bound parameters, so 4 is SUM(un).
            soma += sqlite3_column_int64(q, 4);
        }
        // Rewinds the statement so that the next iteration runs the whole query again.
        sqlite3_reset(q);
        benchmark::DoNotOptimize(grupos + soma);
    }
    // Statements must be finalized before the close, or sqlite3_close refuses with SQLITE_BUSY.
    sqlite3_finalize(q);
    sqlite3_close(db);
}
BENCHMARK(BM_GroupByDriverSqlite)->Unit(benchmark::kMillisecond);

// Load status: 100 loads of 50 orders each, every group open, to PDF.
void BM_CargasStatus5000SaidasPdf(benchmark::State& state)
{
    QList<TFieldDef> defs;
    const QStringList campos{u"CdCarga"_s,
                             u"DtInicial"_s,
                             u"dtFinal"_s,
                             u"cdCargaStatus"_s,
                             u"nmCargaStatus"_s,
                             u"CdRota"_s,
                             u"nmRota"_s,
                             u"CdMotorista"_s,
                             u"NmMotorista"_s,
                             u"CdCaminhao"_s,
                             u"NmCaminhao"_s,
                             u"Placa"_s,
                             u"CdTransportadora"_s,
                             u"NmTransportadora"_s,
                             u"QtSaidas"_s,
                             u"QtVolumes"_s,
                             u"VolumeCarga"_s,
                             u"PesoCarga"_s,
                             u"VolumeCaminhao"_s,
                             u"CapacidadeCaminhao"_s,
                             u"CdSaida"_s,
                             u"DtSaida"_s,
                             u"CdCliente"_s,
                             u"nmCliente"_s,
                             u"QtVolSaida"_s,
                             u"Volume"_s,
                             u"Peso"_s};
    for (const QString& c : campos)
        defs << TFieldDef(c, ftString, 60);
    // Replaces four of the text definitions in place. Each name must match one in campos exactly,
    // since indexOf gives -1 otherwise.
    for (const QString& c : {u"PesoCarga"_s, u"CapacidadeCaminhao"_s, u"Volume"_s, u"Peso"_s})
        defs[campos.indexOf(c)] = TFieldDef(c, ftFloat);
    TDataPacket p(defs);
    for (int i = 0; i < 5000; ++i) {
        // Integer division gives 50 consecutive orders the same load: 0 to 49 go to load 1, 4950
        // to 4999 to load 100.
        const int carga = i / 50 + 1;
        // Values go by position, in the order of campos. The totals per load agree with the
        // detail: 50 orders of 4 volumes make 200.
        p.AppendRow({QString::number(carga),
                     u"01/03/2024"_s,
                     u"02/03/2024"_s,
                     u"1"_s,
                     u"Aberta"_s,
                     u"1"_s,
                     u"Rota"_s,
                     u"5"_s,
                     u"MOTORISTA"_s,
                     u"6"_s,
                     u"CAMINHAO"_s,
                     u"ABC1234"_s,
                     u"7"_s,
                     u"TRANSP"_s,
                     u"50"_s,
                     u"200"_s,
                     u"12.5"_s,
                     double(carga * 10),
                     u"30"_s,
                     1000.0,
                     QString::number(100000 + i),
                     u"01/03/2024"_s,
                     QString::number(i % 300),
                     QString(u"CLIENTE "_s + QString::number(i % 300)),
                     u"4"_s,
                     2500000.0,
                     3000.0});
    }
    QTemporaryDir pasta;
    TFrmQrpCargasStatus c;
    c.DefinirDados(p);
    c.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
    for (auto _ : state)
        c.ExportarPdf(pasta.filePath(u"cargas.pdf"_s));
}
// A single fixed iteration, so the reported time is one sample and not an average.
BENCHMARK(BM_CargasStatus5000SaidasPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
