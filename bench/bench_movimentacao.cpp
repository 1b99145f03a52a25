// The save of one stock movement on the synthetic warehouse: an internal movement of one unit
// of a lot between two storage addresses (and back on the next iteration), through
// TMovimentacao::Salvar, beside the same statements run bare on the same connection (the
// check of the codes, the two signed-quantity saves, the quantities after the move and the log
// row, in one transaction).
//
//     bench_movimentacao --banco=SQLite:/caminho/wms_m.db [opções do Google Benchmark]
//     bench_movimentacao --banco=PostgreSQL:host:porta/banco/usuario/senha
//
// Counters: sistema_ms, sql_ms and razao (system / SQL), per save.
#include "app/uSubsistemas.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "stock/uTMovimentacao.h"

#include <QApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {
using TRelogio = std::chrono::steady_clock;

TParametrosConexao lerConexao(const QString& texto)
{
    TParametrosConexao p;
    const QString provedor = texto.section(u':', 0, 0);
    const QString resto = texto.section(u':', 1);
    if (provedor.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
        p.Backend = TBackend::SQLite;
        p.Servidor = resto;
    } else if (provedor.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
        const QStringList partes = resto.split(u'/');
        p.Backend = TBackend::PostgreSQL;
        p.Servidor = partes.value(0);
        p.Banco = partes.value(1);
        p.Usuario = partes.value(2);
        p.Senha = partes.value(3);
    } else {
        throw Exception(u"Conexão inválida: \""_s + texto + u"\"."_s);
    }
    return p;
}

// The lot and the two addresses moved between.
struct TMovido
{
    int Lote = 0;
    int De = 0;
    int Para = 0;
};
TMovido movido;

void salvarSistema(int de, int para)
{
    TMovimentacao m;
    m.Tipo().setCodigo(MovimentacaoTipo::Interna);
    m.setCodigoUsuario(1);
    m.setCodigoLote(movido.Lote);
    m.EstoqueOrigem().setCodigo(EstoqueTipo::Endereco);
    m.setCodigoEnderecoOrigem(de);
    m.EstoqueDestino().setCodigo(EstoqueTipo::Endereco);
    m.setCodigoEnderecoDestino(para);
    m.setOrigem(u"Endereço nº: "_s + QString::number(de));
    m.setDestino(u"Endereço nº: "_s + QString::number(para));
    m.setQtdMovimentada(1);
    m.Salvar();
}

// The statements of that save, prepared once on the same connection.
class TSqlPuro
{
public:
    TSqlPuro()
        : FBanco(TdmPrincipal::Principal().Banco()), FConferir(FBanco), FSomar(FBanco),
          FExcluirZerado(FBanco), FQuantidade(FBanco), FInserir(FBanco)
    {
        preparar(FConferir,
                 u"SELECT (SELECT COUNT(*) FROM tbLote WHERE CdLote = ?) AS Lote, "
                 u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = ?) AS EstoqueOrigem, "
                 u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = ?) AS EstoqueDestino, "
                 u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = ?) AS EnderecoOrigem, "
                 u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = ?) AS EnderecoDestino"_s);
        preparar(FSomar,
                 u"UPDATE tbEstoqueProducao SET qtLote = qtLote + ? WHERE cdEndereco = ? AND cdLote = ?"_s);
        preparar(FExcluirZerado,
                 u"DELETE FROM tbEstoqueProducao WHERE cdEndereco = ? AND cdLote = ? AND qtLote = 0"_s);
        preparar(FQuantidade, u"SELECT qtLote FROM tbEstoqueProducao WHERE cdLote = ? AND cdEndereco = ?"_s);
        preparar(FInserir,
                 u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                 u"DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                 u"cdMovimentacaoTipo, flgIntegracao) VALUES (?, ?, ?, ?, "_s +
                     TdmPrincipal::Principal().Dialeto().Agora() + u", ?, ?, ?, ?, ?, ?, ?)"_s);
    }

    void Salvar(int de, int para)
    {
        executar(FConferir, {movido.Lote, EstoqueTipo::Endereco, EstoqueTipo::Endereco, de, para});
        FConferir.next();
        FConferir.finish();
        FBanco.transaction();
        executar(FSomar, {-1, de, movido.Lote});
        executar(FExcluirZerado, {de, movido.Lote});
        executar(FSomar, {1, para, movido.Lote});
        executar(FExcluirZerado, {para, movido.Lote});
        executar(FQuantidade, {movido.Lote, de});
        const int finalOrigem = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
        FQuantidade.finish();
        executar(FQuantidade, {movido.Lote, para});
        const int finalDestino = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
        FQuantidade.finish();
        const QString origem = u"Endereço nº: "_s + QString::number(de);
        const QString destino = u"Endereço nº: "_s + QString::number(para);
        executar(FInserir, {1, movido.Lote, de, para, origem, destino, 1, finalOrigem, finalDestino,
                            MovimentacaoTipo::Interna, 0});
        FBanco.commit();
    }

private:
    void preparar(QSqlQuery& q, const QString& sql)
    {
        if (!q.prepare(sql))
            throw Exception(sql);
    }
    static void executar(QSqlQuery& q, const QVariantList& valores)
    {
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores.at(i));
        if (!q.exec())
            throw Exception(q.executedQuery());
    }

    QSqlDatabase FBanco;
    QSqlQuery FConferir;
    QSqlQuery FSomar;
    QSqlQuery FExcluirZerado;
    QSqlQuery FQuantidade;
    QSqlQuery FInserir;
};

double ms(TRelogio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SalvarMovimentacao(benchmark::State& estado)
{
    TSqlPuro puro;
    double sistema = 0;
    double sql = 0;
    bool ida = true;
    for (auto _ : estado) {
        const int de = ida ? movido.De : movido.Para;
        const int para = ida ? movido.Para : movido.De;
        ida = !ida;
        const auto t0 = TRelogio::now();
        salvarSistema(de, para);
        const auto t1 = TRelogio::now();
        // The bare statements move the unit back, so that each pair leaves the stock as it was.
        puro.Salvar(para, de);
        const auto t2 = TRelogio::now();
        sistema += ms(t1 - t0);
        sql += ms(t2 - t1);
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = double(estado.iterations());
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["sql_ms"] = sql / n;
    estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    QApplication::setApplicationName(u"Gestor"_s);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream erros(stderr);
    QString conexao = qEnvironmentVariable("WMS_BENCH_BANCO");
    std::vector<char*> argumentos;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--banco=", 8) == 0)
            conexao = QString::fromLocal8Bit(argv[i] + 8);
        else
            argumentos.push_back(argv[i]);
    }
    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());
    QTemporaryDir pasta;
    try {
        if (conexao.isEmpty())
            throw Exception(u"Informe o banco: --banco=SQLite:arquivo ou "
                            u"--banco=PostgreSQL:host[:porta]/banco/usuario/senha."_s);
        const TParametrosConexao p = lerConexao(conexao);
        DefinirPastaDoPrograma(pasta.path());
        const QString udl =
            p.Backend == TBackend::SQLite
                ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
                : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
        if (!TIniFile::Gravar(PastaDoPrograma() + u"cntPrincipal.udl"_s, udl,
                              TIniFile::TCodificacao::Utf16LE))
            throw Exception(u"Não foi possível gravar o arquivo de conexão."_s);
        TdmPrincipal::DefinirAjusteRelogio([](const QDateTime&) {});
        RegistrarSubsistemas();
        if (!CriarDataModules())
            throw Exception(u"Não foi possível conectar ao banco de dados."_s);
        // A lot with plenty of stock on a storage address, and another address.
        movido.De = TdmPrincipal::ExecuteScalar(u"SELECT cdEndereco FROM tbEstoqueProducao WHERE qtLote > 10 "
                                                u"ORDER BY cdEndereco, cdLote LIMIT 1"_s,
                                                0)
                        .toInt();
        movido.Lote = TdmPrincipal::ExecuteScalar(u"SELECT cdLote FROM tbEstoqueProducao WHERE qtLote > 10 "
                                                  u"ORDER BY cdEndereco, cdLote LIMIT 1"_s,
                                                  0)
                          .toInt();
        movido.Para = TdmPrincipal::ExecuteScalar(u"SELECT MAX(CdEndereco) FROM TbEndereco WHERE "
                                                  u"NmEndereco <> '99999999'"_s,
                                                  0)
                          .toInt();
        if (movido.Lote == 0 || movido.Para == 0 || movido.Para == movido.De)
            throw Exception(u"O banco não tem estoque em endereço para movimentar."_s);
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }
    const std::string sufixo =
        TdmPrincipal::Principal().Backend() == TBackend::SQLite ? "/sqlite" : "/postgres";
    benchmark::RegisterBenchmark(("Movimentacao/Salvar" + sufixo).c_str(), BM_SalvarMovimentacao)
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
    DestruirDataModules();
    return status;
}
