// bench_consultas: the harness of bench/uConsultas.h.
//
//     bench_consultas --banco=SQLite:/caminho/wms_m.db [opções do Google Benchmark]
//     bench_consultas --banco=PostgreSQL:host:porta/banco/usuario/senha
//
// (or WMS_BENCH_BANCO in the environment). The database is the synthetic warehouse that
// "gestor-db --gerar" made; an incomplete one is refused. Counters per case: linhas (rows),
// sistema_ms and sql_ms (whole result read), razao (system / SQL), tela_sistema_ms and
// tela_sql_ms (the first 100 rows: the first screen of a grid), limite_ms (what the case may
// take beside its statement: TLimiteCaso) and cumpre (1 when it takes no more). A case fails when the two
// paths return different row counts, and the program then ends with status 1.
#include "bench/uConsultas.h"

#include "bench/uBancoBench.h"

#include "db/tool/uGerador.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uLoggerSingleton.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The row at which each measuring routine stops its first-screen clock. A result with fewer rows
// never reaches it, so its whole time is used instead.
constexpr int LinhasDaTela = 100;

// Main hands Google Benchmark a pointer to each of these entries, so the list that holds them must
// not grow once the benchmarks are registered.
struct TRegistro
{
    QString Nome;
    std::function<TDataPacket()> Chamada;
    std::function<TValores()> Valores;
    TLimiteCaso Limite;
};

// The list is a local static, built on the first call. Cases are static objects in other source
// files, and C++ sets no order between files for their construction, so a plain global could still
// be unbuilt when the first case registers itself.
std::vector<TRegistro>& registros()
{
    static std::vector<TRegistro> r;
    return r;
}

// Set when a case has no usable statement, raises an Exception or returns different row counts. It
// becomes the exit status; going over the time limit does not set it.
bool falhou = false;
TParametrosConexao parametros;
// Only one of the two bare connections is opened. The other stays null, and the code picks the
// backend by testing bancoPg.
sqlite3* bancoSqlite = nullptr;
PGconn* bancoPg = nullptr;

using TRelogio = std::chrono::steady_clock;

double ms(TRelogio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The statement a case runs: the text its business call sent, its markers made positional
// for the bare library, and the values in marker order.
struct TComando
{
    // Both measuring routines hand the library pointers into Textos instead of copies, so a
    // command must outlive each run of its statement. The map in executarCaso keeps it until the
    // program ends.
    QString Sql;
    QByteArray Posicional;
    std::vector<QByteArray> Textos; // values as text, NULL as a null array
    QVariantList Valores;
    QString Erro;
};

// The text the call sent: the log at DEBUG records every statement of the main connection.
QString capturarSql(const std::function<TDataPacket()>& chamada)
{
    TLoggerSingleton& log = TLoggerSingleton::ObterInstancia();
    const TLogLevel antes = log.LogLevel();
    QFile arquivo(log.LogFilePath());
    // The size of the log before the call marks where its new entries will begin; a log that does
    // not exist yet counts from 0.
    const qint64 inicio = arquivo.exists() ? arquivo.size() : 0;
    log.SetLogLevel(llDebug);
    chamada();
    // The former level comes back before anything is timed, so the measured calls do not run at
    // the raised level because of this capture.
    log.SetLogLevel(antes);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    arquivo.seek(inicio);
    const QString texto = QString::fromUtf8(arquivo.readAll());
    QString ultimo;
    const QString marca = u"] [DEBUG] "_s;
    // Entries are split at CR LF, so a statement with bare line feeds inside stays in one piece.
    // Each match replaces the one before, which leaves the last SELECT or WITH; if there is none,
    // the result is empty and montarComando reports it.
    for (const QString& entrada : texto.split(u"\r\n"_s)) {
        const qsizetype i = entrada.indexOf(marca);
        if (i < 0)
            continue;
        QString sql = entrada.mid(i + marca.size()).trimmed();
        // The main connection's data-set routine logs its statement with the values after it.
        const qsizetype valores = sql.lastIndexOf(u" | ["_s);
        // Cuts the logged values off the statement: "SELECT a FROM t WHERE b = ? | [5]" becomes
        // "SELECT a FROM t WHERE b = ?". The search runs from the end, so an earlier " | [" inside
        // the statement does not cut it short.
        if (valores > 0 && sql.endsWith(u']'))
            sql.truncate(valores);
        if (sql.startsWith(u"SELECT"_s, Qt::CaseInsensitive) ||
            sql.startsWith(u"WITH"_s, Qt::CaseInsensitive))
            ultimo = sql;
    }
    return ultimo;
}

// "?" markers (outside literals) numbered $1, $2... for libpq.
QString numerarMarcadores(const QString& sql)
{
    QString saida;
    int n = 0;
    // Holds the quote character that is open, or null outside quotes. With it, "a = ? AND b = '?'
    // AND c = ?" becomes "a = $1 AND b = '?' AND c = $2". A doubled quote inside a literal closes
    // and reopens it at once, so the state stays right.
    QChar aspa;
    for (const QChar c : sql) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u'?') {
            saida += u'$' + QString::number(++n);
            continue;
        }
        saida += c;
    }
    return saida;
}

// Runs the business call once to learn its statement, then pairs each marker name with a value of
// the case. Problems found here go into Erro instead of being thrown, and executarCaso then skips
// just that case.
TComando montarComando(const TRegistro& caso)
{
    TComando c;
    c.Sql = capturarSql(caso.Chamada);
    if (c.Sql.isEmpty()) {
        c.Erro = u"a chamada não registrou nenhum SELECT"_s;
        return c;
    }
    QStringList nomes;
    const QString posicional = TQuery::TraduzirMarcadores(c.Sql, &nomes);
    c.Posicional = (bancoPg ? numerarMarcadores(posicional) : posicional).toUtf8();
    const TValores valores = caso.Valores ? caso.Valores() : TValores{};
    // Values are appended in the order of nomes, not in the order the case lists them, because
    // both libraries bind by position. Extra values in the case are ignored.
    for (const QString& nome : std::as_const(nomes)) {
        const auto it = std::find_if(valores.begin(), valores.end(), [&](const auto& v) {
            return v.first.compare(nome, Qt::CaseInsensitive) == 0;
        });
        if (it == valores.end()) {
            c.Erro = u"o caso não dá o valor de :"_s + nome + u" em: "_s + c.Sql;
            return c;
        }
        const QVariant v = TQuery::ValorParaBanco(it->second);
        c.Valores.append(v);
        c.Textos.push_back(v.isNull() ? QByteArray() : v.toString().toUtf8());
    }
    return c;
}

// Linhas is compared between the two paths. Total and Tela are milliseconds from the same start,
// so Tela is part of Total and not an addition to it.
struct TMedida
{
    int64_t Linhas = 0;
    double Total = 0;
    double Tela = 0;
};

// The system's path: the business call, its packet into a client dataset, every value of
// every row read through the dataset's fields.
TMedida medirSistema(const TRegistro& caso)
{
    // The clock covers the business call, the loading of the packet and the reading of the rows.
    // Since rows are read only after the whole packet is loaded, Tela here already contains the
    // full cost of the call.
    TMedida m;
    const auto t0 = TRelogio::now();
    TClientDataSet ds;
    ds.SetData(caso.Chamada());
    const int campos = ds.FieldCount();
    int64_t soma = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        for (int i = 0; i < campos; ++i)
            soma += ds.Fields(i).Value().isNull() ? 0 : 1;
        if (++m.Linhas == LinhasDaTela)
            m.Tela = ms(TRelogio::now() - t0);
    }
    // Keeps the sum in use, so the compiler cannot drop the reads that feed it.
    benchmark::DoNotOptimize(soma);
    m.Total = ms(TRelogio::now() - t0);
    if (m.Linhas < LinhasDaTela)
        m.Tela = m.Total;
    return m;
}

// Preparing, binding, stepping and finalizing all fall inside the measured time, and the statement
// is prepared anew on each run.
TMedida medirSqlite(const TComando& c)
{
    TMedida m;
    const auto t0 = TRelogio::now();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(bancoSqlite, c.Posicional.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(bancoSqlite)));
    for (int i = 0; i < c.Valores.size(); ++i) {
        const QVariant& v = c.Valores[i];
        // SQLite numbers its parameters from 1, while the list starts at 0.
        const int p = i + 1;
        switch (v.typeId()) {
        // Integers and doubles are bound with their own type; other values that are not null go as
        // text. The type matters in SQLite, where an integer and a text that look alike may
        // compare as different.
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(st, p, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, p, v.toDouble());
            break;
        default:
            if (v.isNull())
                sqlite3_bind_null(st, p);
            else
                sqlite3_bind_text(st, p, c.Textos[static_cast<std::size_t>(i)].constData(), -1,
                                  SQLITE_STATIC);
        }
    }
    int64_t soma = 0;
    const int colunas = sqlite3_column_count(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < colunas; ++i) {
            // Each value is fetched according to its stored type, so the bare path also pays for
            // reading the data and not just for stepping over rows.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                soma += sqlite3_column_int64(st, i);
                break;
            case SQLITE_FLOAT:
                soma += static_cast<int64_t>(sqlite3_column_double(st, i));
                break;
            case SQLITE_NULL:
                break;
            default:
                soma += sqlite3_column_bytes(st, i) + (sqlite3_column_text(st, i) ? 1 : 0);
            }
        }
        if (++m.Linhas == LinhasDaTela)
            m.Tela = ms(TRelogio::now() - t0);
    }
    // The statement is released before rc is tested, so a failed step throws without leaving it
    // open.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(bancoSqlite)));
    benchmark::DoNotOptimize(soma);
    m.Total = ms(TRelogio::now() - t0);
    if (m.Linhas < LinhasDaTela)
        m.Tela = m.Total;
    return m;
}

// libpq in single-row mode: rows are read as the server sends them.
TMedida medirPostgres(const TComando& c)
{
    TMedida m;
    const auto t0 = TRelogio::now();
    // Pointers into the command's texts, where a null pointer is how libpq receives NULL. No types
    // are given in the call below, so the server infers them from the statement.
    std::vector<const char*> valores;
    for (const QByteArray& t : c.Textos)
        valores.push_back(t.isNull() ? nullptr : t.constData());
    // Single-row mode has to be asked for right after sending and before the first PQgetResult;
    // otherwise libpq would gather the whole result first and Tela would lose its meaning.
    if (!PQsendQueryParams(bancoPg, c.Posicional.constData(), static_cast<int>(valores.size()), nullptr,
                           valores.data(), nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(bancoPg))
        throw Exception(QString::fromUtf8(PQerrorMessage(bancoPg)));
    int64_t soma = 0;
    QString erro;
    // The results must be read until PQgetResult returns null, or the connection would refuse the
    // next statement. That is why an error is kept and thrown only after the loop. In this mode
    // the rows are followed by an empty PGRES_TUPLES_OK, which adds no row.
    while (PGresult* r = PQgetResult(bancoPg)) {
        const ExecStatusType s = PQresultStatus(r);
        if (s == PGRES_SINGLE_TUPLE) {
            const int colunas = PQnfields(r);
            for (int i = 0; i < colunas; ++i)
                if (!PQgetisnull(r, 0, i))
                    soma += PQgetlength(r, 0, i) + (PQgetvalue(r, 0, i)[0] ? 1 : 0);
            if (++m.Linhas == LinhasDaTela)
                m.Tela = ms(TRelogio::now() - t0);
        } else if (s != PGRES_TUPLES_OK && erro.isEmpty()) {
            erro = QString::fromUtf8(PQresultErrorMessage(r));
        }
        PQclear(r);
    }
    if (!erro.isEmpty())
        throw Exception(erro);
    benchmark::DoNotOptimize(soma);
    m.Total = ms(TRelogio::now() - t0);
    if (m.Linhas < LinhasDaTela)
        m.Tela = m.Total;
    return m;
}

// The time a case may take beside its bare statement (see TLimiteCaso).
double limiteMs(TLimiteCaso limite, double sqlMs)
{
    // For a statement of 10 ms, a window load may take 20 ms and a search 16 ms. For one of 1 ms
    // the figures are 2 ms and 4.3 ms, as the fixed 3 ms weighs most on short statements.
    return limite == TLimiteCaso::CargaDeJanela ? 2.0 * sqlMs : 1.3 * sqlMs + 3.0;
}

QStringList& acimaDoLimite()
{
    static QStringList nomes;
    return nomes;
}

// Google Benchmark may call this several times for one case while it settles the number of
// iterations. The command is therefore built once and kept by case name, and the capturing call
// stays outside the timed loop.
void executarCaso(benchmark::State& estado, const TRegistro* caso)
{
    static std::map<QString, TComando> comandos;
    auto it = comandos.find(caso->Nome);
    if (it == comandos.end())
        it = comandos.emplace(caso->Nome, montarComando(*caso)).first;
    const TComando& comando = it->second;
    if (!comando.Erro.isEmpty()) {
        falhou = true;
        estado.SkipWithError(comando.Erro.toStdString().c_str());
        return;
    }
    TMedida sistema, sql, somaSistema, somaSql;
    int64_t n = 0;
    try {
        for (auto _ : estado) {
            // Both paths run in each iteration, one after the other, so that changes in the load
            // of the machine touch both. Only the system's time is reported as the benchmark's
            // own, in seconds as the library expects.
            sistema = medirSistema(*caso);
            sql = bancoPg ? medirPostgres(comando) : medirSqlite(comando);
            estado.SetIterationTime(sistema.Total / 1000.0);
            // Different row counts mean the two times do not describe the same work, so the case
            // stops without counters.
            if (sistema.Linhas != sql.Linhas) {
                falhou = true;
                estado.SkipWithError(u"linhas diferentes: sistema %1, SQL %2"_s.arg(sistema.Linhas)
                                         .arg(sql.Linhas)
                                         .toStdString()
                                         .c_str());
                return;
            }
            somaSistema.Total += sistema.Total;
            somaSistema.Tela += sistema.Tela;
            somaSql.Total += sql.Total;
            somaSql.Tela += sql.Tela;
            ++n;
        }
    } catch (const Exception& e) {
        falhou = true;
        estado.SkipWithError(e.Message().toStdString().c_str());
        return;
    }
    // Without a finished iteration there is nothing to average, and the divisions below would be
    // by zero.
    if (n == 0)
        return;
    const double d = static_cast<double>(n);
    estado.counters["linhas"] = static_cast<double>(sistema.Linhas);
    estado.counters["sistema_ms"] = somaSistema.Total / d;
    estado.counters["sql_ms"] = somaSql.Total / d;
    estado.counters["razao"] = somaSql.Total > 0 ? somaSistema.Total / somaSql.Total : 0;
    estado.counters["tela_sistema_ms"] = somaSistema.Tela / d;
    estado.counters["tela_sql_ms"] = somaSql.Tela / d;
    // The limit comes from the mean SQL time of this run. With means of 10 ms for the SQL and 15
    // ms for the system, a search has a limit of 16 ms, a razao of 1.5 and cumpre at 1.
    const double limite = limiteMs(caso->Limite, somaSql.Total / d);
    estado.counters["limite_ms"] = limite;
    const bool cumpre = somaSistema.Total / d <= limite;
    estado.counters["cumpre"] = cumpre ? 1 : 0;
    if (!cumpre)
        acimaDoLimite().append(caso->Nome);
}

// Opens a second connection, apart from the one the data modules use, so the bare statements do
// not pass through the system's own data layer. SQLite is opened for reading only.
void abrirBancoPuro(const TParametrosConexao& p)
{
    if (p.Backend == TBackend::SQLite) {
        if (sqlite3_open_v2(p.Servidor.toUtf8().constData(), &bancoSqlite, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            throw Exception(u"SQLite: "_s + QString::fromUtf8(sqlite3_errmsg(bancoSqlite)));
        return;
    }
    const QString host = p.Servidor.section(u':', 0, 0);
    // "host:5433" gives port 5433; a server without a colon takes 5432, the usual PostgreSQL port.
    const QString porta = p.Servidor.contains(u':') ? p.Servidor.section(u':', 1) : u"5432"_s;
    const QByteArray info = u"host='%1' port='%2' dbname='%3' user='%4' password='%5'"_s
                                .arg(host, porta, p.Banco, p.Usuario, p.Senha)
                                .toUtf8();
    bancoPg = PQconnectdb(info.constData());
    if (PQstatus(bancoPg) != CONNECTION_OK)
        throw Exception(u"PostgreSQL: "_s + QString::fromUtf8(PQerrorMessage(bancoPg)));
}
} // namespace

// Runs while static objects are being built, before main and before any connection exists. It just
// stores the functions, and nothing here may call them yet.
TCasoConsulta::TCasoConsulta(const char* nome, std::function<TDataPacket()> chamada,
                             std::function<TValores()> valores, TLimiteCaso limite)
{
    registros().push_back({QString::fromUtf8(nome), std::move(chamada), std::move(valores), limite});
}

// Uses the system's connection, so it can be called only after ConectarPrograma. Cases meet this
// by calling it inside their functions, which run during the benchmarks.
QVariant ValorDoBanco(const QString& sql)
{
    return TdmPrincipal::ExecuteScalar(sql, QVariant());
}

int main(int argc, char** argv)
{
    // No window is shown; the connection's error dialog (if any) needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    QApplication::setApplicationName(u"Gestor"_s);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream erros(stderr);

    // Our own option is taken out before Google Benchmark reads the rest.
    std::vector<char*> argumentos;
    // The program name stays as the first of the remaining arguments, where Google Benchmark
    // expects it.
    const QString conexao = bancobench::TirarBanco(argc, argv, argumentos);
    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());

    // Holds the connection file and is deleted with its contents when main returns. It is declared
    // outside the try block so that it lasts through the whole run.
    QTemporaryDir pasta;
    try {
        parametros = bancobench::LerConexao(conexao);
        bancobench::ConectarPrograma(parametros, pasta.path());
        TConexao principal = TdmPrincipal::Principal();
        const TGerador::TSituacao s = TGerador::Situacao(principal);
        // A synthetic warehouse left half made is refused, but a database without one is accepted
        // with a notice.
        if (s.Gerado && !s.Completo)
            throw Exception(TGerador::AvisoIncompleto(s));
        erros << (s.Gerado ? u"Armazém sintético: escala %1, semente %2."_s.arg(s.Escala).arg(s.Semente)
                           : u"Banco sem armazém sintético (gere-o com gestor-db --gerar)."_s)
              << Qt::endl;
        abrirBancoPuro(parametros);
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }

    const std::string sufixo = parametros.Backend == TBackend::SQLite ? "/sqlite" : "/postgres";
    // The loop variable is a reference, so &r points at the entry in the list and not at a copy
    // that would be gone when the benchmark runs. UseManualTime makes the library take the time
    // given to SetIterationTime.
    for (const TRegistro& r : registros())
        benchmark::RegisterBenchmark(("Consulta/" + r.Nome.toStdString() + sufixo).c_str(), executarCaso, &r)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The cases above their limit, for the reader of a long run (never a failure: figures
    // depend on the machine).
    erros << u"Casos acima do limite: %1"_s.arg(acimaDoLimite().size())
          << (acimaDoLimite().isEmpty() ? QString() : u" ("_s + acimaDoLimite().join(u", "_s) + u')')
          << Qt::endl;
    DestruirDataModules();
    if (bancoSqlite)
        sqlite3_close(bancoSqlite);
    if (bancoPg)
        PQfinish(bancoPg);
    return falhou ? 1 : 0;
}
