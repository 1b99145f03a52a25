// The user-function report on a SQLite database of 500 users: every user's profile modules
// by functions (about 60,000 rows with the filters blank), and the filter of one user.
#include "db/uEsquema.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuario.h"
#include "frame/uTUsuario.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int Usuarios = 500;

// The database: the schema, then users spread over the administrator's and the operator's
// profiles; its data modules live while the benchmarks run.
class TBanco
{
public:
    TBanco()
    {
        TIniFile::Gravar(FPasta.filePath(u"cntPrincipal.udl"_s),
                         TdmPrincipal::TextoDataLink(u"SQLite"_s, u"bench.db"_s),
                         TIniFile::TCodificacao::Utf16LE);
        TParametrosConexao p;
        p.Backend = TBackend::SQLite;
        p.Servidor = FPasta.filePath(u"bench.db"_s);
        TConexao c = TConexao::Abrir(p, true);
        TEsquema::Atualizar(c);
        {
            TQuery q(c, u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                        u"VALUES (:c, :p, :n, '', 1)"_s);
            for (int i = 10; i < 10 + Usuarios; ++i) {
                q.SetParams({i, 1 + i % 2, QString(u"Usuário "_s + QString::number(i))});
                q.ExecSQL();
            }
        }
        c.Close();
        FPrincipal = std::make_unique<TdmPrincipal>(FPasta.path());
        FUsuario = std::make_unique<TdmUsuario>();
    }

private:
    QTemporaryDir FPasta;
    std::unique_ptr<TdmPrincipal> FPrincipal;
    std::unique_ptr<TdmUsuario> FUsuario;
};

void BM_RelatorioUsuarioFuncaoTodos(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(TUsuario::RelUSuarioFuncao(0, 0, 0, 0).RecordCount());
}
BENCHMARK(BM_RelatorioUsuarioFuncaoTodos)->Unit(benchmark::kMillisecond);

void BM_RelatorioUsuarioFuncaoUmUsuario(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(TUsuario::RelUSuarioFuncao(12, 0, 0, 0).RecordCount());
}
BENCHMARK(BM_RelatorioUsuarioFuncaoUmUsuario)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FixarFusoHorario();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    const TBanco banco;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
