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
//
// Beside it, the registration in expedition of one volume of 20 lot lines taken from storage
// addresses (TSaidaVolume::RegistrarEmExpedicao: the batch, the hand-back to the ERP and the
// audit row), and the same statements run bare; the stock is put back between the runs.
#include "bench/uBancoBench.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uTHistorico.h"
#include "outbound/uTSaidaVolume.h"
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
    m.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
    m.setCodigoUsuario(1);
    m.setCodigoLote(movido.Lote);
    m.EstoqueOrigem().setCodigo(CodigoDe(TipoEstoque::Endereco));
    m.setCodigoEnderecoOrigem(de);
    m.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::Endereco));
    m.setCodigoEnderecoDestino(para);
    m.setOrigem(u"Endereço nº: "_s + QString::number(de));
    m.setDestino(u"Endereço nº: "_s + QString::number(para));
    m.setQtdMovimentada(1);
    m.Salvar();
}

// A bare statement prepared once, and run with its values bound by position.
void preparar(QSqlQuery& q, const QString& sql)
{
    if (!q.prepare(sql))
        throw Exception(sql);
}

void executar(QSqlQuery& q, const QVariantList& valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        throw Exception(q.executedQuery());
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
        executar(FConferir,
                 {movido.Lote, CodigoDe(TipoEstoque::Endereco), CodigoDe(TipoEstoque::Endereco), de, para});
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
                            CodigoDe(TipoMovimentacao::Interna), 0});
        FBanco.commit();
    }

private:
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

// ---------------------------------------------------------------- expedition of one volume

// The volume of 20 lines made for the benchmark and its order.
struct TExpedido
{
    qint64 Volume = 0;
    qint64 Saida = 0;
};
TExpedido expedido;

void executarSql(const QString& sql, const QVariantList& valores = {})
{
    TdmPrincipal::ExecuteSql(sql, valores);
}

// An order of the first client with one checked volume whose 20 lines take one unit each from
// 20 address rows holding more than 10.
void criarVolume()
{
    expedido.Saida =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s, 1).toLongLong();
    expedido.Volume =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s, 1)
            .toLongLong();
    const int cliente = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdCliente) FROM tbCliente"_s, 0).toInt();
    executarSql(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                u"VALUES (:s, :d, 'BENCH', 1, 3, :c)"_s,
                {expedido.Saida, QDateTime::currentDateTime(), cliente});
    executarSql(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (:v, :s, 1, 0, 6)"_s,
                {expedido.Volume, expedido.Saida});
    executarSql(
        u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtAtendida) SELECT :v, cdLote, 4, cdEndereco, 1, 1 FROM tbEstoqueProducao WHERE qtLote > 10 "
        u"ORDER BY cdEndereco DESC, cdLote LIMIT 20"_s,
        {expedido.Volume});
}

// What an expedition of the volume took goes back, and the volume is checked again.
void desfazerExpedicao()
{
    executarSql(u"UPDATE tbEstoqueProducao SET qtLote = qtLote + 1 WHERE EXISTS (SELECT 1 FROM "
                u"tbSaidaVolumeLote vl WHERE vl.cdVolume = :v AND vl.cdLote = tbEstoqueProducao.cdLote AND "
                u"vl.cdEndereco = tbEstoqueProducao.cdEndereco)"_s,
                {expedido.Volume});
    executarSql(u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote - (SELECT SUM(vl.qtAtendida) FROM "
                u"tbSaidaVolumeLote vl WHERE vl.cdVolume = :v AND vl.cdLote = tbEstoqueExpedicao.cdLote) "
                u"WHERE cdLote IN (SELECT cdLote FROM tbSaidaVolumeLote WHERE cdVolume = :v2)"_s,
                {expedido.Volume, expedido.Volume});
    executarSql(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = :v"_s, {expedido.Volume});
    executarSql(u"UPDATE tbSaida SET cdSaidaStatus = 3 WHERE cdSaida = :s"_s, {expedido.Saida});
}

// The statements of the registration, prepared once on the same connection.
class TExpedicaoPura
{
public:
    TExpedicaoPura()
        : FBanco(TdmPrincipal::Principal().Banco()), FAgora(FBanco), FLinhas(FBanco), FBaixar(FBanco),
          FExcluirZerado(FBanco), FSomarExpedicao(FBanco), FInserirExpedicao(FBanco), FQuantidade(FBanco),
          FQuantidadeExpedicao(FBanco), FInserir(FBanco), FReservas(FBanco), FStatus(FBanco),
          FHistorico(FBanco), FSaida(FBanco), FZerados(FBanco), FEsperaZerada(FBanco),
          FCrossDockingZerado(FBanco), FProducaoZerada(FBanco), FIntegrar(FBanco), FAuditoria(FBanco)
    {
        const QString agora = TdmPrincipal::Principal().Dialeto().Agora();
        preparar(FAgora, u"SELECT "_s + agora);
        preparar(FLinhas,
                 u"SELECT vl.cdLote, vl.cdEndereco, e.NmEndereco, vl.qtAtendida FROM tbSaidaVolumeLote "
                 u"vl JOIN TbEndereco e ON e.CdEndereco = vl.cdEndereco WHERE vl.cdVolume = ?"_s);
        preparar(FBaixar,
                 u"UPDATE tbEstoqueProducao SET qtLote = qtLote - ? WHERE cdEndereco = ? AND cdLote = ?"_s);
        preparar(FExcluirZerado,
                 u"DELETE FROM tbEstoqueProducao WHERE cdEndereco = ? AND cdLote = ? AND qtLote = 0"_s);
        preparar(FSomarExpedicao, u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + ? WHERE cdLote = ?"_s);
        preparar(FInserirExpedicao, u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (?, ?)"_s);
        preparar(FQuantidade, u"SELECT qtLote FROM tbEstoqueProducao WHERE cdLote = ? AND cdEndereco = ?"_s);
        preparar(FQuantidadeExpedicao, u"SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = ?"_s);
        preparar(FInserir,
                 u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                 u"DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                 u"cdMovimentacaoTipo, flgIntegracao) VALUES (?, ?, ?, NULL, "_s +
                     agora + u", ?, ?, ?, ?, ?, 2, 0)"_s);
        preparar(FReservas,
                 u"UPDATE tbEstoqueReserva SET cdEstoqueTipo = 5, cdEndereco = NULL WHERE cdRegistro = ?"_s);
        preparar(FStatus, u"UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdVolume = ?"_s);
        preparar(FHistorico, u"UPDATE tbSaidaVolumeHistorico SET DataHora = ? WHERE cdVolume = ? AND "
                             u"cdVolumeStatus = 7 AND cdUsuario = 1"_s);
        preparar(FSaida, u"UPDATE tbSaida SET cdSaidaStatus = 4 WHERE cdSaida = ? AND (SELECT "
                         u"MIN(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = ?) = 7"_s);
        preparar(FZerados, u"DELETE FROM tbEstoqueExpedicao WHERE qtLote = 0"_s);
        preparar(FEsperaZerada, u"DELETE FROM tbEstoqueEspera WHERE qtLote = 0"_s);
        preparar(FCrossDockingZerado, u"DELETE FROM tbEstoqueCrossDocking WHERE qtLote = 0"_s);
        preparar(FProducaoZerada, u"DELETE FROM tbEstoqueProducao WHERE qtLote = 0"_s);
        preparar(FIntegrar,
                 u"INSERT INTO tbIntegracaoSaidaERP (cdSaida, cdSaidaStatus, dtCadastro) VALUES (?, "
                 u"4, "_s +
                     agora + u")"_s);
        preparar(FAuditoria,
                 u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao) "
                 u"VALUES (1, 30, ?, "_s +
                     agora + u", 'Expedição')"_s);
    }

    void Registrar()
    {
        FBanco.transaction();
        executar(FAgora, {});
        FAgora.next();
        const QVariant inicio = FAgora.value(0);
        FAgora.finish();
        struct TLinha
        {
            int Lote;
            int Endereco;
            QString Nome;
            int Quantidade;
        };
        std::vector<TLinha> linhas;
        executar(FLinhas, {expedido.Volume});
        while (FLinhas.next())
            linhas.push_back({FLinhas.value(0).toInt(), FLinhas.value(1).toInt(), FLinhas.value(2).toString(),
                              FLinhas.value(3).toInt()});
        FLinhas.finish();
        for (const TLinha& l : linhas) {
            executar(FBaixar, {l.Quantidade, l.Endereco, l.Lote});
            executar(FExcluirZerado, {l.Endereco, l.Lote});
            executar(FSomarExpedicao, {l.Quantidade, l.Lote});
            if (FSomarExpedicao.numRowsAffected() == 0)
                executar(FInserirExpedicao, {l.Lote, l.Quantidade});
            executar(FQuantidade, {l.Lote, l.Endereco});
            const int finalOrigem = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
            FQuantidade.finish();
            executar(FQuantidadeExpedicao, {l.Lote});
            const int finalDestino = FQuantidadeExpedicao.next() ? FQuantidadeExpedicao.value(0).toInt() : 0;
            FQuantidadeExpedicao.finish();
            const QString origem = u"Endereço nº "_s + l.Nome + u" Vol: "_s +
                                   QString::number(expedido.Volume).rightJustified(10, u' ');
            executar(FInserir, {1, l.Lote, l.Endereco, origem, u"Expedição"_s, l.Quantidade, finalOrigem,
                                finalDestino});
        }
        executar(FReservas, {expedido.Volume});
        executar(FStatus, {expedido.Volume});
        executar(FHistorico, {inicio, expedido.Volume});
        executar(FSaida, {expedido.Saida, expedido.Saida});
        executar(FZerados, {});
        executar(FEsperaZerada, {});
        executar(FCrossDockingZerado, {});
        executar(FProducaoZerada, {});
        FBanco.commit();
        executar(FIntegrar, {expedido.Saida});
        executar(FAuditoria, {expedido.Volume});
    }

private:
    QSqlDatabase FBanco;
    QSqlQuery FAgora;
    QSqlQuery FLinhas;
    QSqlQuery FBaixar;
    QSqlQuery FExcluirZerado;
    QSqlQuery FSomarExpedicao;
    QSqlQuery FInserirExpedicao;
    QSqlQuery FQuantidade;
    QSqlQuery FQuantidadeExpedicao;
    QSqlQuery FInserir;
    QSqlQuery FReservas;
    QSqlQuery FStatus;
    QSqlQuery FHistorico;
    QSqlQuery FSaida;
    QSqlQuery FZerados;
    QSqlQuery FEsperaZerada;
    QSqlQuery FCrossDockingZerado;
    QSqlQuery FProducaoZerada;
    QSqlQuery FIntegrar;
    QSqlQuery FAuditoria;
};

void BM_RegistrarEmExpedicao(benchmark::State& estado)
{
    TExpedicaoPura puro;
    TSaidaVolume::DefinirEspera([](int) {});
    double sistema = 0;
    double sql = 0;
    for (auto _ : estado) {
        TSaidaVolume volume;
        volume.setCodigo(expedido.Volume);
        volume.setCodigoSaida(expedido.Saida);
        volume.setCodigoStatus(6);
        THistorico historico;
        historico.setCodigoUsuario(1);
        const auto t0 = TRelogio::now();
        volume.RegistrarEmExpedicao(historico);
        const auto t1 = TRelogio::now();
        desfazerExpedicao();
        const auto t2 = TRelogio::now();
        puro.Registrar();
        const auto t3 = TRelogio::now();
        desfazerExpedicao();
        sistema += ms(t1 - t0);
        sql += ms(t3 - t2);
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    TSaidaVolume::DefinirEspera({});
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
    std::vector<char*> argumentos;
    const QString conexao = bancobench::TirarBanco(argc, argv, argumentos);
    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());
    QTemporaryDir pasta;
    try {
        bancobench::ConectarPrograma(bancobench::LerConexao(conexao), pasta.path());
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
        criarVolume();
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }
    const std::string sufixo =
        TdmPrincipal::Principal().Backend() == TBackend::SQLite ? "/sqlite" : "/postgres";
    benchmark::RegisterBenchmark(("Movimentacao/Salvar" + sufixo).c_str(), BM_SalvarMovimentacao)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Saida/RegistrarEmExpedicao20Linhas" + sufixo).c_str(),
                                 BM_RegistrarEmExpedicao)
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
