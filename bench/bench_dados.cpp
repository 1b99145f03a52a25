// Client dataset costs against their physical limits, each case and its limit timed in the
// same iterations (alternating), at 100,000 and 1,000,000 rows of a 10-column result:
// - load of a query into a client dataset (SQLite; PostgreSQL when WMS_TEST_PGHOST names a
//   server) against a bare driver loop (sqlite3 C API / libpq single-row mode) into C++ structs:
//   the statement run again or run for the first time, and on SQLite with the file in the
//   system's cache (warm) or read from the disk (cold);
// - sort by a date and a text field against std::stable_sort of the structs;
// - the filter "status <> 2 and (nome like '%12%' or qt > 500)" against a plain loop;
// - the first edit of a packet shared with another copy.
// Counters: the limit's time (limite_ms), the ratio case/limit (razao) and the peak memory
// of the case above the memory before it (pico_MB; Linux, from VmHWM after resetting it).
#include "frame/uAplicacao.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "uMedicao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

using medicao::TPico;

namespace {
const char* const Colunas = "id, cdProduto, nome, qt, peso, valor, dt, dh, status, obs";

// ---------------------------------------------------------------- data

void executar(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

QTemporaryDir& pasta()
{
    static QTemporaryDir p;
    return p;
}

QString arquivoSqlite(int linhas)
{
    static std::map<int, QString> arquivos;
    auto it = arquivos.find(linhas);
    if (it != arquivos.end())
        return it->second;
    const QString arquivo = pasta().filePath(u"bench_%1.db"_s.arg(linhas));
    TParametrosConexao p;
    p.Backend = TBackend::SQLite;
    p.Servidor = arquivo;
    TConexao con = TConexao::Abrir(p, true);
    QSqlQuery q(con.Banco());
    q.exec(
        u"create table tbBench (id INTEGER, cdProduto BIGINT, nome VARCHAR(50), qt INTEGER, "
        u"peso DOUBLE PRECISION, valor NUMERIC(19,2), dt DATE, dh TIMESTAMP, status INTEGER, obs VARCHAR(50))"_s);
    // One statement generates the rows: single inserts through the driver take far longer
    // than everything measured here.
    q.exec(
        u"insert into tbBench with recursive n(i) as (select 0 union all select i + 1 from n where i < "_s +
        QString::number(linhas - 1) + u") select i, 7890000000000 + (i * 7919) % "_s +
        QString::number(linhas) +
        u", 'Produto ' || ((i * 104729) % 5000), (i * 31) % 1000, i * 0.125, (i % 10000) / 100.0, "
        u"date('2021-01-01', '+' || (i % 700) || ' days'), "
        u"date('2021-01-01', '+' || (i % 700) || ' days') || ' 10:' || printf('%02d', i % 60) || ':00', "
        u"i % 5, 'observação ' || i from n"_s);
    con.Close();
    return arquivos.emplace(linhas, arquivo).first->second;
}

TConexao conexaoSqlite(int linhas)
{
    TParametrosConexao p;
    p.Backend = TBackend::SQLite;
    p.Servidor = arquivoSqlite(linhas);
    return TConexao::Abrir(p);
}

bool temPostgres()
{
    return !qEnvironmentVariableIsEmpty("WMS_TEST_PGHOST") && !qEnvironmentVariableIsEmpty("WMS_TEST_PGPORT");
}

QString tabelaPostgres(int linhas)
{
    return u"tbbench_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(linhas);
}

TConexao conexaoPostgres(int linhas)
{
    static std::map<int, bool> criadas;
    TParametrosConexao p;
    p.Backend = TBackend::PostgreSQL;
    p.Servidor = qEnvironmentVariable("WMS_TEST_PGHOST") + u':' + qEnvironmentVariable("WMS_TEST_PGPORT");
    p.Banco = u"postgres"_s;
    p.Usuario = qEnvironmentVariable("WMS_TEST_PGUSER");
    TConexao con = TConexao::Abrir(p);
    if (!criadas[linhas]) {
        criadas[linhas] = true;
        QSqlQuery q(con.Banco());
        const QString t = tabelaPostgres(linhas);
        q.exec(u"drop table if exists "_s + t);
        executar(q,
                 u"create table "_s + t +
                     u" (id INTEGER, cdProduto BIGINT, nome VARCHAR(50), qt INTEGER, peso DOUBLE PRECISION, "
                     u"valor NUMERIC(19,2), dt DATE, dh TIMESTAMP, status INTEGER, obs VARCHAR(50))"_s);
        executar(
            q,
            u"insert into "_s + t + u" select i, 7890000000000 + (i * 7919) % "_s + QString::number(linhas) +
                u", 'Produto ' || ((i * 104729) % 5000), (i * 31) % 1000, i * 0.125, (i % 10000) / 100.0, "
                u"date '2021-01-01' + (i % 700)::int, "
                u"(date '2021-01-01' + (i % 700)::int) + make_interval(hours => 10, mins => (i % 60)::int), "
                u"i % 5, 'observação ' || i from generate_series(0::bigint, "_s +
                QString::number(linhas - 1) + u") i"_s);
    }
    return con;
}

// The row as a program written for speed would hold it.
struct TLinha
{
    qint64 Id = 0, CdProduto = 0, Qt = 0, Status = 0;
    double Peso = 0, Valor = 0;
    std::string Nome, Dt, Dh, Obs;
};

std::string texto(const unsigned char* p, int n)
{
    return p ? std::string(reinterpret_cast<const char*>(p), size_t(n)) : std::string();
}

std::vector<TLinha> limiteSqlite(const QString& arquivo)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("select ") + Colunas + " from tbBench";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    std::vector<TLinha> v;
    while (sqlite3_step(st) == SQLITE_ROW) {
        TLinha l;
        l.Id = sqlite3_column_int64(st, 0);
        l.CdProduto = sqlite3_column_int64(st, 1);
        l.Nome = texto(sqlite3_column_text(st, 2), sqlite3_column_bytes(st, 2));
        l.Qt = sqlite3_column_int64(st, 3);
        l.Peso = sqlite3_column_double(st, 4);
        l.Valor = sqlite3_column_double(st, 5);
        l.Dt = texto(sqlite3_column_text(st, 6), sqlite3_column_bytes(st, 6));
        l.Dh = texto(sqlite3_column_text(st, 7), sqlite3_column_bytes(st, 7));
        l.Status = sqlite3_column_int64(st, 8);
        l.Obs = texto(sqlite3_column_text(st, 9), sqlite3_column_bytes(st, 9));
        v.push_back(std::move(l));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

std::vector<TLinha> limitePostgres(int linhas)
{
    const QByteArray info = "host=" + qgetenv("WMS_TEST_PGHOST") + " port=" + qgetenv("WMS_TEST_PGPORT") +
                            " user=" + qgetenv("WMS_TEST_PGUSER") + " dbname=postgres";
    PGconn* c = PQconnectdb(info.constData());
    const std::string sql =
        std::string("select ") + Colunas + " from " + tabelaPostgres(linhas).toStdString();
    PQsendQuery(c, sql.c_str());
    PQsetSingleRowMode(c);
    std::vector<TLinha> v;
    while (PGresult* r = PQgetResult(c)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            TLinha l;
            auto tx = [&](int i) { return std::string(PQgetvalue(r, 0, i), size_t(PQgetlength(r, 0, i))); };
            l.Id = std::strtoll(PQgetvalue(r, 0, 0), nullptr, 10);
            l.CdProduto = std::strtoll(PQgetvalue(r, 0, 1), nullptr, 10);
            l.Nome = tx(2);
            l.Qt = std::strtoll(PQgetvalue(r, 0, 3), nullptr, 10);
            l.Peso = std::strtod(PQgetvalue(r, 0, 4), nullptr);
            l.Valor = std::strtod(PQgetvalue(r, 0, 5), nullptr);
            l.Dt = tx(6);
            l.Dh = tx(7);
            l.Status = std::strtoll(PQgetvalue(r, 0, 8), nullptr, 10);
            l.Obs = tx(9);
            v.push_back(std::move(l));
        }
        PQclear(r);
    }
    PQfinish(c);
    return v;
}

// ---------------------------------------------------------------- cases

// The statement a load case runs: the same text each round (a window running its search
// again: the loader knows the row count of the previous run) or a text new to each round
// (the first run of a statement: nothing known beforehand).
QString comandoDaRodada(const QString& tabela, bool novo)
{
    // Never the same text twice in the process, across cases and their repetitions.
    static int rodada = 0;
    QString sql = u"select "_s + QString::fromLatin1(Colunas) + u" from "_s + tabela;
    if (novo)
        sql += u" /* rodada "_s + QString::number(++rodada) + u" */"_s;
    return sql;
}

// Drops the file's pages (and those of its write-ahead log) from the system's cache, so that
// the next read comes from the disk (Linux: clean pages only; no privilege needed).
void esfriar(const QString& arquivo)
{
    for (const QString& f : {arquivo, QString(arquivo + u"-wal"_s)}) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// Load of the query into a client dataset against the bare sqlite3 loop. Warm: the file in the
// system's cache; cold: dropped from it before each of the two (both read from the disk).
void carregarSqlite(benchmark::State& estado, bool novo, bool frio)
{
    const int linhas = int(estado.range(0));
    const QString arquivo = arquivoSqlite(linhas);
    TConexao con = conexaoSqlite(linhas);
    const auto carregar = [&](const QString& sql) {
        TQuery q(con, sql);
        q.Open();
        TClientDataSet d;
        d.SetData(TDataPacket::DaConsulta(q));
        benchmark::DoNotOptimize(d.RecordCount());
    };
    // A statement run again has run once before the first round.
    if (!novo)
        carregar(comandoDaRodada(u"tbBench"_s, false));
    medicao::Medir(
        estado,
        [&] {
            const QString sql = comandoDaRodada(u"tbBench"_s, novo);
            if (frio)
                esfriar(arquivo);
            QElapsedTimer t;
            t.start();
            carregar(sql);
            return medicao::Ms(t);
        },
        [&] {
            if (frio)
                esfriar(arquivo);
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(limiteSqlite(arquivo).size());
            return medicao::Ms(t);
        });
}

// Warm, the statement run again each round.
void BM_CarregarSqlite(benchmark::State& estado)
{
    carregarSqlite(estado, false, false);
}
// Warm, a statement not run before.
void BM_CarregarSqliteNovo(benchmark::State& estado)
{
    carregarSqlite(estado, true, false);
}
// Cold, a statement not run before.
void BM_CarregarSqliteFrio(benchmark::State& estado)
{
    carregarSqlite(estado, true, true);
}
BENCHMARK(BM_CarregarSqlite)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarSqliteNovo)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarSqliteFrio)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Load against the bare libpq loop (the server's own caches stay warm: they cannot be dropped
// from here).
void carregarPostgres(benchmark::State& estado, bool novo)
{
    if (!temPostgres()) {
        estado.SkipWithError("sem servidor PostgreSQL (WMS_TEST_PGHOST)");
        return;
    }
    const int linhas = int(estado.range(0));
    TConexao con = conexaoPostgres(linhas);
    const auto carregar = [&](const QString& sql) {
        TQuery q(con, sql);
        q.Open();
        TClientDataSet d;
        d.SetData(TDataPacket::DaConsulta(q));
        benchmark::DoNotOptimize(d.RecordCount());
    };
    // A statement run again has run once before the first round.
    if (!novo)
        carregar(comandoDaRodada(tabelaPostgres(linhas), false));
    medicao::Medir(
        estado,
        [&] {
            const QString sql = comandoDaRodada(tabelaPostgres(linhas), novo);
            QElapsedTimer t;
            t.start();
            carregar(sql);
            return medicao::Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(limitePostgres(linhas).size());
            return medicao::Ms(t);
        });
}

// The statement run again each round.
void BM_CarregarPostgres(benchmark::State& estado)
{
    carregarPostgres(estado, false);
}
// A statement not run before.
void BM_CarregarPostgresNovo(benchmark::State& estado)
{
    carregarPostgres(estado, true);
}
BENCHMARK(BM_CarregarPostgres)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarPostgresNovo)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The packet of a size, loaded once, and the same rows as structs.
const TDataPacket& pacote(int linhas)
{
    static std::map<int, TDataPacket> pacotes;
    auto it = pacotes.find(linhas);
    if (it == pacotes.end()) {
        TConexao con = conexaoSqlite(linhas);
        TQuery q(con, u"select "_s + QString::fromLatin1(Colunas) + u" from tbBench"_s);
        q.Open();
        it = pacotes.emplace(linhas, TDataPacket::DaConsulta(q)).first;
    }
    return it->second;
}

const std::vector<TLinha>& structs(int linhas)
{
    static std::map<int, std::vector<TLinha>> todas;
    auto it = todas.find(linhas);
    if (it == todas.end())
        it = todas.emplace(linhas, limiteSqlite(arquivoSqlite(linhas))).first;
    return it->second;
}

void BM_OrdenarDataETexto(benchmark::State& estado)
{
    const int linhas = int(estado.range(0));
    TClientDataSet d;
    d.SetData(pacote(linhas));
    std::vector<TLinha> v = structs(linhas);
    medicao::Medir(
        estado,
        [&] {
            QElapsedTimer t;
            t.start();
            d.setIndexFieldNames(u"dt; nome"_s);
            benchmark::DoNotOptimize(d.RecNo());
            const double tempo = medicao::Ms(t);
            d.setIndexFieldNames(QString());
            return tempo;
        },
        [&] {
            std::vector<TLinha> c = v;
            QElapsedTimer t;
            t.start();
            std::stable_sort(c.begin(), c.end(), [](const TLinha& a, const TLinha& b) {
                return a.Dt != b.Dt ? a.Dt < b.Dt : a.Nome < b.Nome;
            });
            benchmark::DoNotOptimize(c.data());
            return medicao::Ms(t);
        });
}
BENCHMARK(BM_OrdenarDataETexto)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Filtrar(benchmark::State& estado)
{
    const int linhas = int(estado.range(0));
    TClientDataSet d;
    d.SetData(pacote(linhas));
    d.setFiltered(true);
    const std::vector<TLinha>& v = structs(linhas);
    medicao::Medir(
        estado,
        [&] {
            QElapsedTimer t;
            t.start();
            d.setFilter(u"status <> 2 and (nome like '%12%' or qt > 500)"_s);
            benchmark::DoNotOptimize(d.RecordCount());
            const double tempo = medicao::Ms(t);
            d.setFilter(QString());
            return tempo;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            std::vector<int> passam;
            passam.reserve(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (v[i].Status != 2 && (v[i].Nome.find("12") != std::string::npos || v[i].Qt > 500))
                    passam.push_back(int(i));
            benchmark::DoNotOptimize(passam.data());
            return medicao::Ms(t);
        });
}
BENCHMARK(BM_Filtrar)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrimeiraEdicaoCompartilhada(benchmark::State& estado)
{
    const int linhas = int(estado.range(0));
    double pico = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TClientDataSet d;
        d.SetData(pacote(linhas));
        estado.ResumeTiming();
        TPico p;
        d.Edit();
        d.FieldByName(u"qt"_s).setAsInteger(d.FieldByName(u"qt"_s).AsInteger() + 1);
        d.Post();
        pico = std::max(pico, p.MB());
        benchmark::DoNotOptimize(d.RecordCount());
    }
    estado.counters["pico_MB"] = pico;
}
BENCHMARK(BM_PrimeiraEdicaoCompartilhada)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_MemoriaDoPacote(benchmark::State& estado)
{
    const int linhas = int(estado.range(0));
    for (auto _ : estado) {
        estado.counters["pacote_MB"] = double(pacote(linhas).Bytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_MemoriaDoPacote)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FixarFusoHorario();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (temPostgres()) {
        for (int linhas : {10000, 100000, 1000000}) {
            TParametrosConexao p;
            p.Backend = TBackend::PostgreSQL;
            p.Servidor =
                qEnvironmentVariable("WMS_TEST_PGHOST") + u':' + qEnvironmentVariable("WMS_TEST_PGPORT");
            p.Banco = u"postgres"_s;
            p.Usuario = qEnvironmentVariable("WMS_TEST_PGUSER");
            TConexao con = TConexao::Abrir(p);
            QSqlQuery(con.Banco()).exec(u"drop table if exists "_s + tabelaPostgres(linhas));
        }
    }
    return 0;
}
