// The finishing of one receipt of 300 lines and 900 counted lots on the synthetic warehouse
// (TEntrada::Salvar: 900 movements into the waiting area, the stored counts, the hand-back
// and the audit row). Each iteration finishes a fresh receipt, written before the clock runs;
// the waiting-area stock it adds is taken away again afterwards, outside the clock too.
//
//     bench_entrada_salvar --banco=SQLite:/caminho/wms_m.db [opções do Google Benchmark]
//     bench_entrada_salvar --banco=PostgreSQL:host:porta/banco/usuario/senha
//
// Counter: ms_por_lote, the time of one finishing divided by its lots.
#include "bench/uBancoBench.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uTHistorico.h"
#include "stock/uTEntrada.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using TRelogio = std::chrono::steady_clock;

// The size of the receipt: 300 × 3 = 900 counted lots of 5 units, 4500 units in all. The
// benchmark's registered name repeats 300 and 900 as text, so a change here needs one there.
constexpr int Linhas = 300;
constexpr int LotesPorLinha = 3;
constexpr int UnidadesPorLote = 5;

// The products of the receipt, each with its first lots.
struct TLinha
{
    qint64 Produto = 0;
    QList<int> Lotes;
};
// Filled once by escolherLinhas and then only read, so every iteration finishes the same products
// and lots under a new receipt code.
std::vector<TLinha> linhas;
int fornecedor = 0;

void escolherLinhas()
{
    const TDataPacket p =
        TQuery(
            TdmPrincipal::Principal(),
            u"SELECT cdProduto, CdLote FROM tbLote WHERE cdProduto IN (SELECT cdProduto FROM tbLote GROUP BY "
            u"cdProduto HAVING COUNT(*) >= 3) ORDER BY cdProduto, CdLote"_s)
            .Listar();
    // The limit is <= and not <, because a product enters the list with its first lot. Stopping at
    // 300 products would leave the last one with 1 lot instead of 3, so the loop runs until
    // product 301 appears.
    for (int i = 0; i < p.RecordCount() && int(linhas.size()) <= Linhas; ++i) {
        const qint64 produto = p.AsLargeInt(i, u"cdProduto"_s);
        // The rows come ordered by product, so comparing with the last entry is enough to notice a
        // new one.
        if (linhas.empty() || linhas.back().Produto != produto)
            linhas.push_back({produto, {}});
        if (linhas.back().Lotes.size() < LotesPorLinha)
            linhas.back().Lotes << p.AsInteger(i, u"CdLote"_s);
    }
    // Drops product 301, which served only to end the loop.
    if (int(linhas.size()) > Linhas)
        linhas.resize(Linhas);
    // On an empty supplier table MIN gives NULL, which ends as 0 and is refused just below.
    fornecedor = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdFornecedor) FROM tbFornecedor"_s, 0).toInt();
    if (int(linhas.size()) < Linhas || fornecedor == 0)
        throw Exception(u"O banco não tem 300 produtos com 3 lotes e um fornecedor."_s);
}

// A fresh open receipt of the waiting-area type, every lot counted by user 1.
int novaEntrada()
{
    TConexao c = TdmPrincipal::Principal();
    const int codigo =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdEntrada), 0) + 1 FROM tbEntrada"_s, 1).toInt();
    // One transaction holds the receipt's 1 + 300 + 900 inserts, which spares a commit per row.
    c.BeginTrans();
    TdmPrincipal::ExecuteSql(u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, cdEntradaTipo, "
                             u"cdEntradaStatus, cdImpressaoStatus, cdFornecedor) VALUES (:e, "_s +
                                 c.Dialeto().Agora() + u", 'BENCH', 1, 1, 0, :f)"_s,
                             {codigo, fornecedor});
    for (const TLinha& l : linhas) {
        // 3 lots × 5 units = 15, written as both the invoiced and the received quantity, so the
        // lot counts below add up to their line.
        const int total = int(l.Lotes.size()) * UnidadesPorLote;
        TdmPrincipal::ExecuteSql(
            u"INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada) "
            u"VALUES (:e, :p, :n, :q)"_s,
            {codigo, l.Produto, total, total});
        for (const int lote : l.Lotes)
            TdmPrincipal::ExecuteSql(u"INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, "
                                     u"qtEntrada) VALUES (:e, :l, 1, :q)"_s,
                                     {codigo, lote, UnidadesPorLote});
    }
    c.CommitTrans();
    return codigo;
}

// The waiting-area stock the finishing added, taken away again.
void desfazerEstoque()
{
    // Takes back the same 5 units per lot that novaEntrada counted. The receipts themselves stay,
    // which is why novaEntrada takes the highest code plus one each time.
    TConexao c = TdmPrincipal::Principal();
    c.BeginTrans();
    for (const TLinha& l : linhas)
        for (const int lote : l.Lotes)
            TdmPrincipal::ExecuteSql(u"UPDATE tbEstoqueEspera SET qtLote = qtLote - :q WHERE cdLote = :l"_s,
                                     {UnidadesPorLote, lote});
    c.CommitTrans();
}

double ms(TRelogio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SalvarEntrada300Linhas(benchmark::State& estado)
{
    double total = 0;
    for (auto _ : estado) {
        const int codigo = novaEntrada();
        // The receipt is loaded before the clock starts, so only Salvar is measured.
        auto entrada = TEntrada::PegarEntrada(QString::number(codigo));
        THistorico historico;
        historico.setCodigoUsuario(1);
        historico.setCodigoFuncao(50);
        const auto t0 = TRelogio::now();
        entrada->Salvar(historico);
        const auto t1 = TRelogio::now();
        desfazerEstoque();
        total += ms(t1 - t0);
        // Google Benchmark expects seconds here, while total adds up milliseconds for the counter.
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Mean time of one finishing divided by 900: 450 ms per iteration would give 0.5.
    estado.counters["ms_por_lote"] = total / double(estado.iterations()) / (Linhas * LotesPorLinha);
}
} // namespace

int main(int argc, char** argv)
{
    // Lets the program run without a display, yet keeps a platform the caller has chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    QApplication::setApplicationName(u"Gestor"_s);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream erros(stderr);
    std::vector<char*> argumentos;
    const QString conexao = bancobench::TirarBanco(argc, argv, argumentos);
    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());
    QTemporaryDir pasta;
    try {
        // The connection must be open before escolherLinhas, whose queries go through
        // TdmPrincipal.
        bancobench::ConectarPrograma(bancobench::LerConexao(conexao), pasta.path());
        escolherLinhas();
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }
    // The backend goes into the case name, so that results of the two databases stay apart when
    // compared.
    const std::string sufixo =
        TdmPrincipal::Principal().Backend() == TBackend::SQLite ? "/sqlite" : "/postgres";
    // Registered at run time because the name depends on the connection. UseManualTime makes the
    // report use the time given to SetIterationTime, which leaves out writing the receipt and
    // undoing the stock.
    benchmark::RegisterBenchmark(("Entrada/Salvar300Linhas900Lotes" + sufixo).c_str(),
                                 BM_SalvarEntrada300Linhas)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    int status = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}
