// Client dataset costs on a 100,000-row, 10-column result of a SQLite file: loading
// against bare iteration of the same query, sorting by two fields, filtering.
#include "frame/data/uClientDataSet.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int Linhas = 100000;
const QString Consulta = u"select id, cdProduto, nome, qt, peso, valor, dt, dh, status, obs from tbBench"_s;

TConexao& conexao()
{
    static QTemporaryDir pasta;
    static TConexao c = [] {
        TParametrosConexao p;
        p.Backend = TBackend::SQLite;
        p.Servidor = pasta.filePath(u"bench.db"_s);
        TConexao con = TConexao::Abrir(p, true);
        QSqlQuery q(con.Banco());
        q.exec(u"create table tbBench (id INTEGER, cdProduto BIGINT, nome VARCHAR(50), qt INTEGER, "
               u"peso DOUBLE PRECISION, valor NUMERIC(19,2), dt DATE, dh TIMESTAMP, status INTEGER, obs VARCHAR(50))"_s);
        con.BeginTrans();
        q.prepare(u"insert into tbBench values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        const QDate base(2021, 1, 1);
        for (int i = 0; i < Linhas; ++i) {
            const QDate d = base.addDays(i % 700);
            q.bindValue(0, i);
            q.bindValue(1, 7890000000000LL + (i * 7919) % Linhas);
            q.bindValue(2, u"Produto %1"_s.arg((i * 104729) % 5000));
            q.bindValue(3, (i * 31) % 1000);
            q.bindValue(4, i * 0.125);
            q.bindValue(5, (i % 10000) / 100.0);
            q.bindValue(6, d.toString(u"yyyy-MM-dd"_s));
            q.bindValue(7, QString(d.toString(u"yyyy-MM-dd"_s) + u" 10:%1:00"_s.arg(i % 60, 2, 10, QLatin1Char('0'))));
            q.bindValue(8, i % 5);
            q.bindValue(9, u"observação %1"_s.arg(i));
            q.exec();
        }
        con.CommitTrans();
        return con;
    }();
    return c;
}

TDataPacket pacote()
{
    static const TDataPacket p = [] {
        TQuery q(conexao(), Consulta);
        q.Open();
        return TDataPacket::DaConsulta(q);
    }();
    return p;
}

void BM_IteracaoCrua(benchmark::State& estado)
{
    for (auto _ : estado) {
        QSqlQuery q(conexao().Banco());
        q.setForwardOnly(true);
        q.exec(Consulta);
        QVariantList valores;
        while (q.next())
            for (int i = 0; i < 10; ++i)
                valores.append(q.value(i));
        benchmark::DoNotOptimize(valores.size());
    }
}
BENCHMARK(BM_IteracaoCrua)->Unit(benchmark::kMillisecond);

void BM_CarregarClientDataSet(benchmark::State& estado)
{
    for (auto _ : estado) {
        TQuery q(conexao(), Consulta);
        q.Open();
        TClientDataSet d;
        d.SetData(TDataPacket::DaConsulta(q));
        benchmark::DoNotOptimize(d.RecordCount());
    }
}
BENCHMARK(BM_CarregarClientDataSet)->Unit(benchmark::kMillisecond);

void BM_OrdenarPorDoisCampos(benchmark::State& estado)
{
    TClientDataSet d;
    d.SetData(pacote());
    bool alterna = false;
    for (auto _ : estado) {
        d.setIndexFieldNames(alterna ? u"nome; qt"_s : u"dt; nome"_s);
        alterna = !alterna;
        benchmark::DoNotOptimize(d.RecNo());
    }
}
BENCHMARK(BM_OrdenarPorDoisCampos)->Unit(benchmark::kMillisecond);

void BM_Filtrar(benchmark::State& estado)
{
    TClientDataSet d;
    d.SetData(pacote());
    d.setFiltered(true);
    bool alterna = false;
    for (auto _ : estado) {
        d.setFilter(alterna ? u"status <> 2 and (nome like '%12%' or qt > 500)"_s : u"(status = 1)"_s);
        alterna = !alterna;
        benchmark::DoNotOptimize(d.RecordCount());
    }
}
BENCHMARK(BM_Filtrar)->Unit(benchmark::kMillisecond);

void BM_SomaAposEdicao(benchmark::State& estado)
{
    TClientDataSet d;
    d.SetData(pacote());
    for (auto _ : estado) {
        d.Edit();
        d.FieldByName(u"qt"_s).setAsInteger(d.FieldByName(u"qt"_s).AsInteger() + 1);
        d.Post();
        benchmark::DoNotOptimize(d.Soma(u"peso"_s));
    }
}
BENCHMARK(BM_SomaAposEdicao)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
