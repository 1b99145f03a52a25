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
//
// Beside it, the finished check of one volume of 100 lot lines (TSaidaVolume::RegistrarConferido:
// the lot lines and reservations taken from the check, the status and the audit row), and the
// same statements run bare; the check is put back between the runs.
//
// Then the replenishment: the collection proposal of the busiest outbound day
// (TReposicao::EnderecoColetaGerar, which rebuilds TbReposicaoEndColeta whole) and the daily
// proposal by the collector rule (TReposicao::InserirProdutos with the parameter
// ReposicaoColetor at "1", set and restored outside the clock), each beside the statements
// the call sent, captured from the command log and run bare with the same values. The
// counter linhas gives the rows of each path; a difference fails the case.
//
// Last, the extra volume of a volume in check of 100 lot lines whose check counted 1 of the 2
// units of each (TSaidaVolume::CriarVolumeExtra to status 4), beside the same statements run
// bare; the volume is put back between the runs, and linhas gives the extra volume's lot lines
// of each path.
//
// Then a load being loaded of many orders (about a tenth of the warehouse's orders, 7 volumes
// each, at most 300 orders): the loading finished (TCarga::RegistrarConferencia to status 5:
// volumes to 8, the snapshot, the scans gone) and the dispatch of the loaded load
// (TCarga::RegistrarSaida: volumes to 9, the products out of the expedition area, the load to
// 6), each beside the same statements run bare per order and volume. Each path runs inside a
// transaction rolled back at the end, so the final commit is on neither clock; linhas gives
// the load's volumes at the phase's status on each path.
#include "bench/uBancoBench.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "frame/data/uTransacao.h"
#include "masterdata/uStatusCarga.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTReposicao.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using TRelogio = std::chrono::steady_clock;

// The lot and the two addresses moved between.
struct TMovido
{
    // Zero means that nothing was found: main refuses to run with a lot or a destination of 0, or
    // with two equal addresses.
    int Lote = 0;
    int De = 0;
    int Para = 0;
};
// Set once by main before the cases run, and read by both the system's path and the bare one.
TMovido movido;

// Builds a new movement object for each call, so the timed cost includes filling its fields as
// well as saving it. The lot comes from movido; the caller chooses the direction.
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
    // The same texts that TSqlPuro::Salvar writes, so that the log rows of both paths carry equal
    // values.
    m.setOrigem(u"Endereço nº: "_s + QString::number(de));
    m.setDestino(u"Endereço nº: "_s + QString::number(para));
    m.setQtdMovimentada(1);
    m.Salvar();
}

// A bare statement prepared once, and run with its values bound by position.
void preparar(QSqlQuery& q, const QString& sql)
{
    // The exception carries the statement's text, so the message main prints shows which one could
    // not be prepared.
    if (!q.prepare(sql))
        throw Exception(sql);
}

// The values must stand in the order of the ? markers. A SELECT is left open after this call: the
// caller reads its rows and then calls finish().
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
    // The queries are built on the connection the system itself uses, so both paths share the same
    // session and settings and the comparison leaves connection differences out.
    TSqlPuro()
        : FBanco(TdmPrincipal::Principal().Banco()), FConferir(FBanco), FSomar(FBanco),
          FExcluirZerado(FBanco), FQuantidade(FBanco), FInserir(FBanco)
    {
        // Five counts in a single row: one round trip checks the lot, the two stock types and the
        // two addresses.
        preparar(FConferir,
                 u"SELECT (SELECT COUNT(*) FROM tbLote WHERE CdLote = ?) AS Lote, "
                 u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = ?) AS EstoqueOrigem, "
                 u"(SELECT COUNT(*) FROM tbEstoqueTipo WHERE cdEstoqueTipo = ?) AS EstoqueDestino, "
                 u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = ?) AS EnderecoOrigem, "
                 u"(SELECT COUNT(*) FROM TbEndereco WHERE CdEndereco = ?) AS EnderecoDestino"_s);
        // The quantity is signed, so this one statement serves both sides of the move: -1 at the
        // origin and +1 at the destination.
        preparar(FSomar,
                 u"UPDATE tbEstoqueProducao SET qtLote = qtLote + ? WHERE cdEndereco = ? AND cdLote = ?"_s);
        // The condition on qtLote makes it harmless to run after each update: a row that still
        // holds stock does not match.
        preparar(FExcluirZerado,
                 u"DELETE FROM tbEstoqueProducao WHERE cdEndereco = ? AND cdLote = ? AND qtLote = 0"_s);
        preparar(FQuantidade, u"SELECT qtLote FROM tbEstoqueProducao WHERE cdLote = ? AND cdEndereco = ?"_s);
        // Eleven markers. The time is not one of them: it is the dialect's own expression inside
        // the text, evaluated by the database when the row is written.
        preparar(FInserir,
                 u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                 u"DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                 u"cdMovimentacaoTipo, flgIntegracao) VALUES (?, ?, ?, ?, "_s +
                     TdmPrincipal::Principal().Dialeto().Agora() + u", ?, ?, ?, ?, ?, ?, ?)"_s);
    }

    // Repeats the steps of one save in order: check, two signed updates each with its zero-row
    // delete, the two resulting quantities, and the log row that needs them. The transaction opens
    // after the check, so the check stays outside it.
    void Salvar(int de, int para)
    {
        executar(FConferir,
                 {movido.Lote, CodigoDe(TipoEstoque::Endereco), CodigoDe(TipoEstoque::Endereco), de, para});
        // The counts are fetched to pay their cost, but not judged: main has already chosen a
        // valid lot and addresses.
        FConferir.next();
        // Closes the result before the transaction begins, so that no open read is carried into
        // it.
        FConferir.finish();
        FBanco.transaction();
        executar(FSomar, {-1, de, movido.Lote});
        executar(FExcluirZerado, {de, movido.Lote});
        executar(FSomar, {1, para, movido.Lote});
        executar(FExcluirZerado, {para, movido.Lote});
        executar(FQuantidade, {movido.Lote, de});
        // Having no row is a normal outcome here, because the delete above removes a row that
        // reached zero; it then counts as a final quantity of 0.
        const int finalOrigem = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
        // The same prepared query is run again for the other address, so its first result is
        // released before that.
        FQuantidade.finish();
        executar(FQuantidade, {movido.Lote, para});
        const int finalDestino = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
        FQuantidade.finish();
        const QString origem = u"Endereço nº: "_s + QString::number(de);
        const QString destino = u"Endereço nº: "_s + QString::number(para);
        // Both final quantities are read after the two updates, so the log row describes the stock
        // as the move leaves it.
        executar(FInserir, {1, movido.Lote, de, para, origem, destino, 1, finalOrigem, finalDestino,
                            CodigoDe(TipoMovimentacao::Interna), 0});
        FBanco.commit();
    }

private:
    // Declared before the queries because members are built in declaration order, and each query
    // needs the connection in its constructor. QSqlDatabase is a handle, so this copy refers to
    // the same connection.
    QSqlDatabase FBanco;
    QSqlQuery FConferir;
    QSqlQuery FSomar;
    QSqlQuery FExcluirZerado;
    QSqlQuery FQuantidade;
    QSqlQuery FInserir;
};

// Keeps the fractions of a millisecond: 1,500 microseconds give 1.5, where an integer duration
// would give 1.
double ms(TRelogio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SalvarMovimentacao(benchmark::State& estado)
{
    // Preparing the statements happens here, before the loop, so the bare path is timed for
    // execution alone.
    TSqlPuro puro;
    double sistema = 0;
    double sql = 0;
    // Direction of the system's move. It flips on each iteration, so the system is timed both from
    // De to Para and from Para to De.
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
        // t1 closes the system's time and opens the bare one; the two paths run back to back with
        // nothing between them.
        const auto t2 = TRelogio::now();
        sistema += ms(t1 - t0);
        sql += ms(t2 - t1);
        // Only the system's time becomes the reported time of the case. The bare time appears
        // through the counters sql_ms and razao.
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = double(estado.iterations());
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["sql_ms"] = sql / n;
    // A mean of 3 ms against 2 ms gives 1.5. The test avoids a division by zero when the bare time
    // is 0.
    estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
}

// ---------------------------------------------------------------- expedition of one volume

// The volume of 20 lines made for the benchmark and its order.
struct TExpedido
{
    // The pair of codes is used twice: for the volume to be sent to expedition and for the one
    // whose check is finished.
    qint64 Volume = 0;
    qint64 Saida = 0;
};
// Written by criarVolume and read by both paths and by the undo, so all three work on the same
// volume.
TExpedido expedido;

// Shorthand for the set-up and undo statements, which run through the system's own data module and
// not through the prepared queries that are timed.
void executarSql(const QString& sql, const QVariantList& valores = {})
{
    TdmPrincipal::ExecuteSql(sql, valores);
}

// An order of the first client with one checked volume whose 20 lines take one unit each from
// 20 address rows holding more than 10.
void criarVolume()
{
    // Highest code plus one, or 1 on an empty table. The other set-up functions choose their codes
    // in the same way, so each must insert its order and volume before the next one asks.
    expedido.Saida =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s, 1).toLongLong();
    expedido.Volume =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s, 1)
            .toLongLong();
    const int cliente = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdCliente) FROM tbCliente"_s, 0).toInt();
    executarSql(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                u"VALUES (:s, :d, 'BENCH', 1, 3, :c)"_s,
                {expedido.Saida, QDateTime::currentDateTime(), cliente});
    // The volume starts at status 6, which is the status BM_RegistrarEmExpedicao puts in its
    // object and desfazerExpedicao restores.
    executarSql(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (:v, :s, 1, 0, 6)"_s,
                {expedido.Volume, expedido.Saida});
    // A row with more than 10 units cannot be emptied by taking one: 11 becomes 10. It therefore
    // survives the deletes of zero rows, and the undo can add the unit back with a plain UPDATE.
    // The descending order picks the highest addresses, while the other volumes and the moved lot
    // start from the lowest.
    executarSql(
        u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtAtendida) SELECT :v, cdLote, 4, cdEndereco, 1, 1 FROM tbEstoqueProducao WHERE qtLote > 10 "
        u"ORDER BY cdEndereco DESC, cdLote LIMIT 20"_s,
        {expedido.Volume});
}

// What an expedition of the volume took goes back, and the volume is checked again.
void desfazerExpedicao()
{
    // Adds a fixed 1 to each matching row, which is right because criarVolume gives each line one
    // unit and takes each line from a different stock row. Other quantities per line would need
    // the line's own value here.
    executarSql(u"UPDATE tbEstoqueProducao SET qtLote = qtLote + 1 WHERE EXISTS (SELECT 1 FROM "
                u"tbSaidaVolumeLote vl WHERE vl.cdVolume = :v AND vl.cdLote = tbEstoqueProducao.cdLote AND "
                u"vl.cdEndereco = tbEstoqueProducao.cdEndereco)"_s,
                {expedido.Volume});
    // Summed by lot because the expedition stock has no address: if two lines hold the same lot
    // from two addresses, 2 units are taken away. The volume's code is passed twice, once per
    // marker. A row that reaches 0 stays until a later sweep of zero rows.
    executarSql(u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote - (SELECT SUM(vl.qtAtendida) FROM "
                u"tbSaidaVolumeLote vl WHERE vl.cdVolume = :v AND vl.cdLote = tbEstoqueExpedicao.cdLote) "
                u"WHERE cdLote IN (SELECT cdLote FROM tbSaidaVolumeLote WHERE cdVolume = :v2)"_s,
                {expedido.Volume, expedido.Volume});
    // Volume and order go back to the statuses criarVolume gave them, so the next path starts from
    // the same state. The movement and audit rows of earlier runs are left in place.
    executarSql(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = :v"_s, {expedido.Volume});
    executarSql(u"UPDATE tbSaida SET cdSaidaStatus = 3 WHERE cdSaida = :s"_s, {expedido.Saida});
}

// The statements of the registration, prepared once on the same connection.
class TExpedicaoPura
{
public:
    // Prepares the whole registration before any clock runs. The constant parts, such as the
    // target statuses, the movement type and user 1, are written into the texts, so that only what
    // varies is bound.
    TExpedicaoPura()
        : FBanco(TdmPrincipal::Principal().Banco()), FAgora(FBanco), FLinhas(FBanco), FBaixar(FBanco),
          FExcluirZerado(FBanco), FSomarExpedicao(FBanco), FInserirExpedicao(FBanco), FQuantidade(FBanco),
          FQuantidadeExpedicao(FBanco), FInserir(FBanco), FReservas(FBanco), FStatus(FBanco),
          FHistorico(FBanco), FSaida(FBanco), FZerados(FBanco), FEsperaZerada(FBanco),
          FCrossDockingZerado(FBanco), FProducaoZerada(FBanco), FIntegrar(FBanco), FAuditoria(FBanco)
    {
        // This is a piece of SQL and not a moment in time: each statement that contains it gets
        // the time at which it runs.
        const QString agora = TdmPrincipal::Principal().Dialeto().Agora();
        preparar(FAgora, u"SELECT "_s + agora);
        // Brings the address name along with the lines, so that the movement text needs no query
        // per line.
        preparar(FLinhas,
                 u"SELECT vl.cdLote, vl.cdEndereco, e.NmEndereco, vl.qtAtendida FROM tbSaidaVolumeLote "
                 u"vl JOIN TbEndereco e ON e.CdEndereco = vl.cdEndereco WHERE vl.cdVolume = ?"_s);
        preparar(FBaixar,
                 u"UPDATE tbEstoqueProducao SET qtLote = qtLote - ? WHERE cdEndereco = ? AND cdLote = ?"_s);
        preparar(FExcluirZerado,
                 u"DELETE FROM tbEstoqueProducao WHERE cdEndereco = ? AND cdLote = ? AND qtLote = 0"_s);
        preparar(FSomarExpedicao, u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + ? WHERE cdLote = ?"_s);
        // Used when the update above found no row for the lot in the expedition stock.
        preparar(FInserirExpedicao, u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (?, ?)"_s);
        preparar(FQuantidade, u"SELECT qtLote FROM tbEstoqueProducao WHERE cdLote = ? AND cdEndereco = ?"_s);
        preparar(FQuantidadeExpedicao, u"SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = ?"_s);
        // Eight markers. The destination address is a fixed NULL, since the expedition stock is
        // kept by lot and has no address.
        preparar(FInserir,
                 u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                 u"DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                 u"cdMovimentacaoTipo, flgIntegracao) VALUES (?, ?, ?, NULL, "_s +
                     agora + u", ?, ?, ?, ?, ?, 2, 0)"_s);
        // The reservations are kept and moved along with the goods, to stock type 5 and without an
        // address, instead of being deleted and written again.
        preparar(FReservas,
                 u"UPDATE tbEstoqueReserva SET cdEstoqueTipo = 5, cdEndereco = NULL WHERE cdRegistro = ?"_s);
        preparar(FStatus, u"UPDATE tbSaidaVolume SET cdVolumeStatus = 7 WHERE cdVolume = ?"_s);
        preparar(FHistorico, u"UPDATE tbSaidaVolumeHistorico SET DataHora = ? WHERE cdVolume = ? AND "
                             u"cdVolumeStatus = 7 AND cdUsuario = 1"_s);
        // The order advances only if its lowest volume status is 7, so one volume left behind
        // holds it back. The order's code is bound twice, for the row and for the subquery.
        preparar(FSaida, u"UPDATE tbSaida SET cdSaidaStatus = 4 WHERE cdSaida = ? AND (SELECT "
                         u"MIN(v.cdVolumeStatus) FROM tbSaidaVolume v WHERE v.cdSaida = ?) = 7"_s);
        // This delete and the three after it name no lot: they sweep their whole tables for zero
        // rows, so their cost can depend on the size of the warehouse and not just on the volume.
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

    // One registration as bare statements: the lines are read, each one is moved with its log row,
    // and then come reservations, statuses and sweeps. The commit comes before the integration and
    // audit rows, which are therefore written outside that transaction.
    void Registrar()
    {
        FBanco.transaction();
        executar(FAgora, {});
        FAgora.next();
        // The database's time is read once at the start and bound later to the history row, so
        // that row carries the start of the registration and not the moment of its own update.
        const QVariant inicio = FAgora.value(0);
        FAgora.finish();
        struct TLinha
        {
            int Lote;
            int Endereco;
            QString Nome;
            int Quantidade;
        };
        // The lines are copied out and the query is closed before the stock changes, so that no
        // result stays open during the updates.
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
            // Update first, insert if nothing was touched. The first line of a lot missing from
            // the expedition stock inserts 1; a second line of the same lot then finds the row and
            // updates it to 2.
            if (FSomarExpedicao.numRowsAffected() == 0)
                executar(FInserirExpedicao, {l.Lote, l.Quantidade});
            executar(FQuantidade, {l.Lote, l.Endereco});
            // Read after the delete of zero rows, so a missing row means that the address was
            // emptied and counts as 0.
            const int finalOrigem = FQuantidade.next() ? FQuantidade.value(0).toInt() : 0;
            FQuantidade.finish();
            executar(FQuantidadeExpedicao, {l.Lote});
            const int finalDestino = FQuantidadeExpedicao.next() ? FQuantidadeExpedicao.value(0).toInt() : 0;
            FQuantidadeExpedicao.finish();
            // The volume's number is padded on the left to ten characters: 1234 is written after
            // six extra spaces.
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
        // These two run after the commit, each as a statement of its own, but still inside the
        // time taken by the caller.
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
    // Built before the loop, so preparing its nineteen statements is not part of the bare time.
    TExpedicaoPura puro;
    // For the length of the case the volume class gets a wait function that returns at once, so
    // that no pause requested through it enters the times. An empty function is set again after
    // the loop.
    TSaidaVolume::DefinirEspera([](int) {});
    double sistema = 0;
    double sql = 0;
    for (auto _ : estado) {
        // The object is filled by hand and not loaded, so these three values must agree with the
        // row that criarVolume wrote and desfazerExpedicao restores.
        TSaidaVolume volume;
        volume.setCodigo(expedido.Volume);
        volume.setCodigoSaida(expedido.Saida);
        volume.setCodigoStatus(6);
        THistorico historico;
        historico.setCodigoUsuario(1);
        const auto t0 = TRelogio::now();
        volume.RegistrarEmExpedicao(historico);
        const auto t1 = TRelogio::now();
        // The stock goes back before the bare path starts, so both paths begin from the same
        // quantities and statuses. It runs between t1 and t2 and thus on neither clock.
        desfazerExpedicao();
        const auto t2 = TRelogio::now();
        puro.Registrar();
        const auto t3 = TRelogio::now();
        // Undone once more after the bare path, which leaves the volume ready for the next
        // iteration and the stock as it was once the case ends.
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
// ---------------------------------------------------------------- check of one volume

// The volume of 100 lot lines being checked, made for the benchmark, and its order.
TExpedido conferido;

// An order of the first client with one volume at 5 whose 100 lot lines take one unit each
// from 100 address rows; its check counted whole.
void criarVolumeConferencia()
{
    // Runs after the other orders have been inserted, so the highest code already includes them
    // and the new one does not collide.
    conferido.Saida =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s, 1).toLongLong();
    conferido.Volume =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s, 1)
            .toLongLong();
    const int cliente = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdCliente) FROM tbCliente"_s, 0).toInt();
    executarSql(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                u"VALUES (:s, :d, 'BENCH-CONF', 1, 3, :c)"_s,
                {conferido.Saida, QDateTime::currentDateTime(), cliente});
    // The volume begins at status 5 and has no check rows yet; reabrirConferencia writes them
    // before each path.
    executarSql(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (:v, :s, 1, 0, 5)"_s,
                {conferido.Volume, conferido.Saida});
    // One unit from each of up to 100 stock rows. A warehouse with fewer rows above 10 units gives
    // a volume with fewer lines, since LIMIT is only an upper bound.
    executarSql(
        u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtAtendida) SELECT :v, cdLote, 4, cdEndereco, 1, 1 FROM tbEstoqueProducao WHERE qtLote > 10 "
        u"ORDER BY cdEndereco, cdLote LIMIT 100"_s,
        {conferido.Volume});
    // The product rows are derived from the lot lines, so the two agree: two lots of one product
    // with one unit each give a single row of 2.
    executarSql(
        u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
        u"SELECT vl.cdVolume, l.cdProduto, SUM(vl.qtSolicitada), SUM(vl.qtAtendida), 1 FROM "
        u"tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote WHERE vl.cdVolume = :v "
        u"GROUP BY vl.cdVolume, l.cdProduto"_s,
        {conferido.Volume});
}

// The volume back at 5 with its check counted whole.
void reabrirConferencia()
{
    // Deleting first lets the function run in any state: before the first run, when there are no
    // check rows, and after a registration, which removes them.
    executarSql(u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = :v"_s, {conferido.Volume});
    // The counted quantity is copied from the requested one, so the check has no shortage. The
    // registration then rewrites the lot lines with the same quantities, which is what lets this
    // function rebuild the check from them the next time.
    executarSql(
        u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
        u"qtSolicitada, qtConferida) SELECT cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtSolicitada FROM tbSaidaVolumeLote WHERE cdVolume = :v"_s,
        {conferido.Volume});
    executarSql(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 5 WHERE cdVolume = :v"_s, {conferido.Volume});
}

// The statements of the finished check, prepared once on the same connection.
class TConferidoPuro
{
public:
    TConferidoPuro()
        : FBanco(TdmPrincipal::Principal().Banco()), FTravar(FBanco), FExcluirLotes(FBanco), FLotes(FBanco),
          FExcluirReservas(FBanco), FReservas(FBanco), FStatus(FBanco), FHistorico(FBanco),
          FInserirHistorico(FBanco), FAuditoria(FBanco), FExcluirConferencia(FBanco), FAtendidos(FBanco)
    {
        // The dialect supplies both the current-time expression and the row-locking suffix, so the
        // same texts work on SQLite and PostgreSQL.
        const TDialetoSql& d = TdmPrincipal::Principal().Dialeto();
        const QString agora = d.Agora();
        preparar(FTravar,
                 u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = ?"_s + d.ParaAtualizar());
        preparar(FExcluirLotes, u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = ?"_s);
        preparar(FLotes, u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                         u"qtSolicitada, qtAtendida) SELECT cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                         u"qtSolicitada, qtConferida FROM tbSaidaVolumeConferencia WHERE cdVolume = ?"_s);
        preparar(FExcluirReservas,
                 u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = ?"_s);
        // The reservation's user is NULL. The cast gives that column of the SELECT an explicit
        // integer type, since a bare NULL carries none.
        preparar(FReservas,
                 u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                 u"qtReservada, cdReservaMotivo, cdRegistro) SELECT CAST(NULL AS INTEGER), cdEstoqueTipo, "
                 u"cdEndereco, cdLote, qtAtendida, 1, cdVolume FROM tbSaidaVolumeLote WHERE "
                 u"cdVolume = ? AND qtAtendida > 0"_s);
        preparar(FStatus, u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = ?"_s);
        // Tries to refresh an existing history row of status 6 for user 1. The insert prepared
        // next is for the case where there is none yet.
        preparar(FHistorico, u"UPDATE tbSaidaVolumeHistorico SET DataHora = "_s + agora +
                                 u" WHERE cdVolume = ? AND cdVolumeStatus = 6 AND cdUsuario = 1"_s);
        preparar(FInserirHistorico,
                 u"INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, "
                 u"DataHora) VALUES (?, 6, 1, "_s +
                     agora + u")"_s);
        preparar(FAuditoria,
                 u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao) "
                 u"VALUES (1, 30, ?, "_s +
                     agora + u", 'Conferido')"_s);
        preparar(FExcluirConferencia, u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = ?"_s);
        // Sums the lot lines again for each product. A product left without lot lines gets 0
        // through COALESCE instead of NULL.
        preparar(FAtendidos,
                 u"UPDATE tbSaidaVolumeProduto SET qtAtendida = COALESCE((SELECT SUM(vl.qtAtendida) "
                 u"FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote WHERE vl.cdVolume "
                 u"= tbSaidaVolumeProduto.cdVolume AND l.cdProduto = tbSaidaVolumeProduto.cdProduto), "
                 u"0) WHERE cdVolume = ?"_s);
    }

    // The order of the steps matters: the old lot lines go before the new ones are copied from the
    // check, the reservations and product totals are then taken from those new lines, and the
    // check rows are deleted last because the copy reads them. Everything, the audit row included,
    // is in one transaction.
    void Registrar()
    {
        const qint64 v = conferido.Volume;
        FBanco.transaction();
        // Reads the volume's row with the dialect's locking suffix before anything is changed, so
        // that where the suffix locks, the row is held until the commit.
        executar(FTravar, {v});
        FTravar.next();
        FTravar.finish();
        executar(FExcluirLotes, {v});
        executar(FLotes, {v});
        executar(FExcluirReservas, {v});
        executar(FReservas, {v});
        executar(FAtendidos, {v});
        executar(FStatus, {v});
        executar(FHistorico, {v});
        // The first finished check of the volume inserts the history row; later runs find it and
        // only change its time, because reabrirConferencia does not remove it.
        if (FHistorico.numRowsAffected() == 0)
            executar(FInserirHistorico, {v});
        executar(FAuditoria, {v});
        executar(FExcluirConferencia, {v});
        FBanco.commit();
    }

private:
    QSqlDatabase FBanco;
    QSqlQuery FTravar;
    QSqlQuery FExcluirLotes;
    QSqlQuery FLotes;
    QSqlQuery FExcluirReservas;
    QSqlQuery FReservas;
    QSqlQuery FStatus;
    QSqlQuery FHistorico;
    QSqlQuery FInserirHistorico;
    QSqlQuery FAuditoria;
    QSqlQuery FExcluirConferencia;
    QSqlQuery FAtendidos;
};

void BM_RegistrarConferido(benchmark::State& estado)
{
    TConferidoPuro puro;
    TSaidaVolume::DefinirEspera([](int) {});
    double sistema = 0;
    double sql = 0;
    for (auto _ : estado) {
        // Finishing the check consumes it, so it is rebuilt before each of the two paths, off both
        // clocks.
        reabrirConferencia();
        // Loaded after the reopening, so that the object sees the volume at status 5. The loading
        // is not timed.
        const auto volume = TSaidaVolume::PegarVolume(QString::number(conferido.Volume));
        THistorico historico;
        historico.setCodigoUsuario(1);
        const auto t0 = TRelogio::now();
        volume->RegistrarConferido(historico);
        const auto t1 = TRelogio::now();
        reabrirConferencia();
        const auto t2 = TRelogio::now();
        puro.Registrar();
        const auto t3 = TRelogio::now();
        // The second reopening lies between t1 and t2, so it enters neither sum.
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
// ---------------------------------------------------------------- replenishment

// The day of the newest open outbound orders: the replenishment proposals' day.
QDate diaReposicao;

// The statements a call sends, in order, from the command log at DEBUG.
QStringList capturarComandos(const std::function<void()>& chamada)
{
    // Finds out what a call sends by running it once with the log at debug level and reading back
    // what was added to the log file. The call really runs, so its effects on the database remain.
    TLoggerSingleton& log = TLoggerSingleton::ObterInstancia();
    const TLogLevel antes = log.LogLevel();
    QFile arquivo(log.LogFilePath());
    // The length of the file before the call. If it already holds 10,000 bytes, reading starts at
    // byte 10,000 and earlier entries are left out.
    const qint64 inicio = arquivo.exists() ? arquivo.size() : 0;
    log.SetLogLevel(llDebug);
    try {
        chamada();
    } catch (...) {
        // The log level is restored on failure too; otherwise later cases would be timed while
        // writing debug lines.
        log.SetLogLevel(antes);
        throw;
    }
    log.SetLogLevel(antes);
    QStringList comandos;
    // An unreadable log gives an empty list and no exception, so a caller has to deal with finding
    // no statements.
    if (!arquivo.open(QIODevice::ReadOnly))
        return comandos;
    arquivo.seek(inicio);
    const QString marca = u"] [DEBUG] "_s;
    // Entries are separated by CR LF. A statement that contains plain line feeds therefore stays
    // in one piece.
    for (const QString& entrada : QString::fromUtf8(arquivo.readAll()).split(u"\r\n"_s)) {
        // Pieces without the debug mark, such as entries of other levels, are skipped. From the
        // others, what follows the mark is the statement.
        const qsizetype i = entrada.indexOf(marca);
        if (i >= 0)
            comandos.append(entrada.mid(i + marca.size()).trimmed());
    }
    return comandos;
}

// One captured statement prepared bare, its named markers bound from the values by name.
class TComandoPuro
{
public:
    // Turns a logged statement with named markers into one with positional markers, and looks up
    // the values once. Later runs only bind and execute, which keeps that work off the clock.
    TComandoPuro(const QString& sql, const std::map<QString, QVariant>& valores)
        : FConsulta(TdmPrincipal::Principal().Banco())
    {
        QStringList nomes;
        // nomes receives the marker names in the order of their positions. FValores is filled in
        // that same order, because executar binds by position.
        const QString posicional = TQuery::TraduzirMarcadores(sql, &nomes);
        for (const QString& nome : std::as_const(nomes)) {
            // Names are looked up in lower case, so the keys of the map must be written in lower
            // case as well.
            const auto it = valores.find(nome.toLower());
            // A marker without a value stops the case with a message instead of being run with
            // NULL, which could return other rows and make the comparison meaningless.
            if (it == valores.end())
                throw Exception(u"Sem valor para :"_s + nome + u" em: "_s + sql);
            FValores.append(TQuery::ValorParaBanco(it->second));
        }
        // Set before the query runs, as Qt requires. The rows are read once from first to last, so
        // they need not be kept for moving back.
        FConsulta.setForwardOnly(true);
        // As the system runs it: a statement without markers (the table lock) unprepared.
        if (nomes.isEmpty())
            FDireto = posicional;
        else
            preparar(FConsulta, posicional);
    }

    // Runs it; a query's rows are read whole, every value, and counted.
    int64_t Executar()
    {
        if (FDireto.isEmpty())
            executar(FConsulta, FValores);
        else if (!FConsulta.exec(FDireto))
            throw Exception(FDireto);
        int64_t linhas = 0;
        if (FConsulta.isSelect()) {
            const int colunas = FConsulta.record().count();
            while (FConsulta.next()) {
                // Each value is fetched and kept from being optimised away, so the bare path also
                // pays for reading its result and not just for sending the query.
                for (int c = 0; c < colunas; ++c)
                    benchmark::DoNotOptimize(FConsulta.value(c));
                ++linhas;
            }
        }
        // Releases the result so that the same object can run again in the next iteration.
        FConsulta.finish();
        return linhas;
    }

private:
    QSqlQuery FConsulta;
    QVariantList FValores;
    QString FDireto;
};

// The values of the proposals' markers (lower case): the day, every address, the waiting
// area as the parameter says, the masks.
std::map<QString, QVariant> valoresReposicao()
{
    // Reads a stored parameter as text. A parameter that does not exist gives an empty string.
    const auto parametro = [](const char* nome) {
        return TdmPrincipal::ExecuteScalar(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = :n"_s,
                                           QString(), {QString::fromLatin1(nome)})
            .toString();
    };
    // The keys are in lower case because TComandoPuro looks names up that way. The waiting area is
    // switched on only when its parameter, without surrounding blanks, is exactly 1; any other
    // text gives 0.
    return {{u"pdia"_s, diaReposicao},
            {u"pdiaseguinte"_s, diaReposicao.addDays(1)},
            {u"pendinicial"_s, u"0"_s},
            {u"pendfinal"_s, u"999999"_s},
            {u"pespera"_s, parametro("saiBuscarAreaEspera").trimmed() == u"1"_s ? 1 : 0},
            {u"pcdespera"_s, TdmPrincipal::ExecuteScalar(
                                 u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'"_s, 0)},
            {u"pnmespera"_s, u"99999999"_s},
            {u"pmascarapicking"_s, parametro("endMascaraPicking")}};
}

// Set when a case's two paths gave different rows: the program then ends with status 1.
bool linhasDiferentes = false;

// Compares the two row counts after the timed loop. With 100 and 99 the counter shows 100, the
// case is marked as failed with both numbers in its message, and the flag makes main end with
// status 1.
void contarLinhas(benchmark::State& estado, int64_t sistema, int64_t puro)
{
    estado.counters["linhas"] = double(sistema);
    if (sistema == puro)
        return;
    // The flag is needed besides the error mark because main sets its exit status from this
    // variable and not from the benchmark's report.
    linhasDiferentes = true;
    estado.SkipWithError(
        ("linhas diferentes: sistema " + std::to_string(sistema) + ", sql " + std::to_string(puro)).c_str());
}

// The proposal's rows, and the units they allocate (both paths must allocate the same).
std::pair<int64_t, int64_t> linhasDaProposta()
{
    // On an empty table SUM gives NULL, which becomes 0 in the conversion, so an empty proposal is
    // the pair 0 and 0.
    return {TdmPrincipal::ExecuteScalar(u"SELECT COUNT(*) FROM TbReposicaoEndColeta"_s, 0).toLongLong(),
            TdmPrincipal::ExecuteScalar(u"SELECT SUM(QtRepo) FROM TbReposicaoEndColeta"_s, 0).toLongLong()};
}

void gerarProposta()
{
    // Used both for capturing the statements and for the timed runs, so the captured values belong
    // to the same day and range as the timed ones.
    TReposicao().EnderecoColetaGerar(1, diaReposicao.toString(u"dd/MM/yyyy"_s), u"0"_s, u"9"_s);
}

// The proposal is rebuilt whole by each path; the table is emptied again at the end, as the
// generated database holds it.
void BM_EnderecoColetaGerar(benchmark::State& estado)
{
    const std::map<QString, QVariant> valores = valoresReposicao();
    std::vector<std::unique_ptr<TComandoPuro>> comandos;
    // Capturing runs the proposal once before the loop. Of what was logged, only statements that
    // name the proposal table are kept, so other queries of the call are not part of the bare
    // time.
    for (const QString& sql : capturarComandos(gerarProposta))
        if (sql.contains(u"TbReposicaoEndColeta"_s, Qt::CaseInsensitive))
            comandos.push_back(std::make_unique<TComandoPuro>(sql, valores));
    // Without this test an empty capture would time an empty loop and report a ratio with no
    // meaning.
    if (comandos.empty()) {
        estado.SkipWithError("a chamada não registrou nenhum comando da proposta");
        return;
    }
    QSqlDatabase banco = TdmPrincipal::Principal().Banco();
    double sistema = 0;
    double sql = 0;
    std::pair<int64_t, int64_t> linhasSistema;
    std::pair<int64_t, int64_t> linhasPuro;
    for (auto _ : estado) {
        const auto t0 = TRelogio::now();
        gerarProposta();
        const auto t1 = TRelogio::now();
        // Counted before the bare path rebuilds the table, since both paths write to the same one.
        linhasSistema = linhasDaProposta();
        const auto t2 = TRelogio::now();
        // The captured statements run in their original order inside one transaction, whose commit
        // is on the clock.
        banco.transaction();
        for (const auto& c : comandos)
            c->Executar();
        banco.commit();
        const auto t3 = TRelogio::now();
        linhasPuro = linhasDaProposta();
        sistema += ms(t1 - t0);
        sql += ms(t3 - t2);
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Runs once after the loop, so the table's last contents do not stay behind for later cases.
    executarSql(u"DELETE FROM TbReposicaoEndColeta"_s);
    const double n = double(estado.iterations());
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["sql_ms"] = sql / n;
    estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
    estado.counters["unidades"] = double(linhasSistema.second);
    // The units are compared before the rows: two proposals may have equally many rows and still
    // allocate different quantities. On a difference the function returns here, leaving this
    // message as the failure reported.
    if (linhasSistema.second != linhasPuro.second) {
        linhasDiferentes = true;
        estado.SkipWithError(("unidades diferentes: sistema " + std::to_string(linhasSistema.second) +
                              ", sql " + std::to_string(linhasPuro.second))
                                 .c_str());
        return;
    }
    contarLinhas(estado, linhasSistema.first, linhasPuro.first);
}

// The collector rule is chosen by a stored parameter read on every call: it is set for the
// case and restored afterwards, both outside the clock.
void BM_InserirProdutosColetor(benchmark::State& estado)
{
    // The parameter's present text is kept so that it can be put back on both ways out of the
    // function.
    const QString antes =
        TdmPrincipal::ExecuteScalar(
            u"SELECT vlParametro FROM tbParametro WHERE nmParametro = 'ReposicaoColetor'"_s, QString())
            .toString();
    executarSql(u"UPDATE tbParametro SET vlParametro = '1' WHERE nmParametro = 'ReposicaoColetor'"_s);
    // One call of the proposal, returning its rows. The capture ignores the result, while the
    // timed loop reads it.
    const auto chamada = [] {
        return TReposicao().InserirProdutos(1, diaReposicao.toString(u"dd/MM/yyyy"_s), u"0"_s, u"9"_s);
    };
    // An exception from the capture or from a run must not leave the parameter changed in the
    // database, so the handler restores it and passes the exception on to main.
    try {
        // Each match overwrites the one before, so the last logged query wins. Queries the call
        // sends earlier, such as a read of the parameter, are thereby left out.
        QString consulta;
        for (const QString& sql : capturarComandos([&] { chamada(); }))
            if (sql.startsWith(u"WITH"_s, Qt::CaseInsensitive) ||
                sql.startsWith(u"SELECT"_s, Qt::CaseInsensitive))
                consulta = sql;
        TComandoPuro puro(consulta, valoresReposicao());
        double sistema = 0;
        double sql = 0;
        int64_t linhasSistema = 0;
        int64_t linhasPuro = 0;
        for (auto _ : estado) {
            const auto t0 = TRelogio::now();
            const TDataPacket pacote = chamada();
            // Every cell is read inside the timed part, to match TComandoPuro::Executar, which
            // fetches each value of its rows as well.
            for (int i = 0; i < pacote.RecordCount(); ++i)
                for (int c = 0; c < pacote.FieldCount(); ++c)
                    benchmark::DoNotOptimize(pacote.Value(i, c));
            const auto t1 = TRelogio::now();
            linhasPuro = puro.Executar();
            const auto t2 = TRelogio::now();
            // Taken after both clocks have stopped. Only the last iteration's counts reach the
            // comparison after the loop.
            linhasSistema = pacote.RecordCount();
            sistema += ms(t1 - t0);
            sql += ms(t2 - t1);
            estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
        const double n = double(estado.iterations());
        estado.counters["sistema_ms"] = sistema / n;
        estado.counters["sql_ms"] = sql / n;
        estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
        contarLinhas(estado, linhasSistema, linhasPuro);
    } catch (...) {
        executarSql(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = 'ReposicaoColetor'"_s,
                    {antes});
        throw;
    }
    // The normal way out: the parameter is restored after the last timed run.
    executarSql(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = 'ReposicaoColetor'"_s, {antes});
}
// ---------------------------------------------------------------- extra volume

// A volume in check of 100 lot lines taken from address rows (2 units each, reserved), whose
// check counted 1 of each: each run moves the shortfall into an extra volume of the order. The
// order is kept at status 5, so that the replenishment's day of open orders does not change.
struct TVolumeExtra
{
    // Saida also serves to recognise what a run created: any volume of this order other than
    // Volume is an extra one.
    qint64 Saida = 0;
    qint64 Volume = 0;
};
TVolumeExtra extra;

void criarVolumeExtra()
{
    // The order gets a code of its own, so that the undo can delete every other volume of the
    // order without touching the rest of the warehouse.
    extra.Saida =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s, 1).toLongLong();
    extra.Volume =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s, 1)
            .toLongLong();
    const int cliente = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdCliente) FROM tbCliente"_s, 0).toInt();
    executarSql(u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                u"VALUES (:s, :d, 'BENCH-EXTRA', 1, 5, :c)"_s,
                {extra.Saida, QDateTime::currentDateTime(), cliente});
    executarSql(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (:v, :s, 1, 0, 5)"_s,
                {extra.Volume, extra.Saida});
    // Two units are requested from each row, so that a count of 1 leaves 1 missing and 1 present.
    // The stock rows hold more than 10 units.
    executarSql(
        u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtAtendida) SELECT :v, cdLote, 4, cdEndereco, 2, 2 FROM tbEstoqueProducao WHERE qtLote > 10 "
        u"ORDER BY cdEndereco, cdLote LIMIT 100"_s,
        {extra.Volume});
    executarSql(
        u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
        u"SELECT vl.cdVolume, l.cdProduto, SUM(vl.qtSolicitada), SUM(vl.qtAtendida), 1 FROM "
        u"tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote WHERE vl.cdVolume = :v "
        u"GROUP BY vl.cdVolume, l.cdProduto"_s,
        {extra.Volume});
    // The reservations have to exist beforehand, because the run shrinks them to the counted
    // quantity: 2 becomes 1.
    executarSql(u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
                u"cdReservaMotivo, cdRegistro) SELECT 1, cdEstoqueTipo, cdEndereco, cdLote, qtSolicitada, 1, "
                u"cdVolume FROM tbSaidaVolumeLote WHERE cdVolume = :v"_s,
                {extra.Volume});
    // Counting 1 of 2 in each line means that 100 lines give an extra volume of 100 lines with one
    // unit each.
    executarSql(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                u"qtSolicitada, qtConferida) SELECT cdVolume, cdLote, cdEstoqueTipo, cdEndereco, 2, 1 FROM "
                u"tbSaidaVolumeLote WHERE cdVolume = :v"_s,
                {extra.Volume});
}

// The extra volumes made go, and the volume is as before the run.
void desfazerVolumeExtra()
{
    // The extra volumes are found through tbSaidaVolume, so their reservations and other rows must
    // be deleted while the volume rows still exist.
    executarSql(
        u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro IN (SELECT cdVolume FROM "
        u"tbSaidaVolume WHERE cdSaida = :s AND cdVolume <> :v)"_s,
        {extra.Saida, extra.Volume});
    // The three tables share the column cdVolume, so one text serves them all; the reservations
    // above use cdRegistro and need their own statement.
    for (const QString& tabela :
         {u"tbSaidaVolumeHistorico"_s, u"tbSaidaVolumeLote"_s, u"tbSaidaVolumeProduto"_s})
        executarSql(u"DELETE FROM "_s + tabela +
                        u" WHERE cdVolume IN (SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = :s AND "
                        u"cdVolume <> :v)"_s,
                    {extra.Saida, extra.Volume});
    // Comes after the deletes that look the extra volumes up here. The condition on cdVolume
    // spares the original volume.
    executarSql(u"DELETE FROM tbSaidaVolume WHERE cdSaida = :s AND cdVolume <> :v"_s,
                {extra.Saida, extra.Volume});
    // Plain updates are enough because the run leaves these rows in place: each line keeps its
    // counted unit and is not deleted as empty. A line counted as 0 would be removed by the run
    // and could not be restored this way.
    executarSql(u"UPDATE tbSaidaVolumeLote SET qtSolicitada = 2, qtAtendida = 2 WHERE cdVolume = :v"_s,
                {extra.Volume});
    // Depends on the lot lines having been set back to 2 just before: the product totals are
    // summed from them.
    executarSql(u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = (SELECT SUM(vl.qtSolicitada) FROM "
                u"tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote WHERE vl.cdVolume = "
                u"tbSaidaVolumeProduto.cdVolume AND l.cdProduto = tbSaidaVolumeProduto.cdProduto) WHERE "
                u"cdVolume = :v"_s,
                {extra.Volume});
    executarSql(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada WHERE cdVolume = :v"_s,
                {extra.Volume});
    executarSql(
        u"UPDATE tbEstoqueReserva SET qtReservada = 2 WHERE cdReservaMotivo = 1 AND cdRegistro = :v"_s,
        {extra.Volume});
    // Restores the shortage itself, 2 requested and 1 counted, without which the next run would
    // find nothing to move.
    executarSql(
        u"UPDATE tbSaidaVolumeConferencia SET qtSolicitada = 2, qtConferida = 1 WHERE cdVolume = :v"_s,
        {extra.Volume});
    executarSql(u"UPDATE tbSaida SET cdSaidaStatus = 5 WHERE cdSaida = :s"_s, {extra.Saida});
}

// The lot lines of the order's extra volumes.
int64_t linhasDoVolumeExtra()
{
    // Counts across all volumes of the order except the original one, so it needs no knowledge of
    // the new volume's code.
    return TdmPrincipal::ExecuteScalar(
               u"SELECT COUNT(*) FROM tbSaidaVolumeLote vl JOIN tbSaidaVolume v ON "
               u"v.cdVolume = vl.cdVolume WHERE v.cdSaida = :s AND v.cdVolume <> :v"_s,
               0, {extra.Saida, extra.Volume})
        .toLongLong();
}

// The statements of the extra volume (shortfall to status 4), prepared once on the same
// connection: the held volume, the count of counted rows, the new volume, its lines, lots and
// reservations, the old volume shrunk to what was counted, the status change with its history
// and audit rows.
class TVolumeExtraPuro
{
public:
    // The twenty statements are kept in a list and addressed by position, so a text inserted or
    // removed here shifts the numbers used in Criar and the exception for number 3 in rodar.
    TVolumeExtraPuro() : FBanco(TdmPrincipal::Principal().Banco())
    {
        const TDialetoSql& d = TdmPrincipal::Principal().Dialeto();
        // A fragment that finds the check row belonging to a row of another table: %1 is that
        // table and %2 its column with the volume's code. NULL addresses are compared as 0,
        // because NULL = NULL is not true in SQL and such rows would otherwise find no partner.
        const QString linha =
            u"FROM tbSaidaVolumeConferencia c WHERE c.cdVolume = %1.%2 AND c.cdLote = %1.cdLote "
            u"AND c.cdEstoqueTipo = %1.cdEstoqueTipo AND COALESCE(c.cdEndereco, 0) = "
            u"COALESCE(%1.cdEndereco, 0)"_s;
        // The same fragment for two tables: the lot lines hold the volume in cdVolume, the
        // reservations in cdRegistro.
        const QString lote = linha.arg(u"tbSaidaVolumeLote"_s, u"cdVolume"_s);
        const QString reserva = linha.arg(u"tbEstoqueReserva"_s, u"cdRegistro"_s);
        // Matches by product instead of by lot, so several check rows can belong to one product
        // row and are summed where it is used.
        const QString produto = u"FROM tbSaidaVolumeConferencia c JOIN tbLote l ON l.CdLote = c.cdLote WHERE "
                                u"c.cdVolume = tbSaidaVolumeProduto.cdVolume AND l.cdProduto = "
                                u"tbSaidaVolumeProduto.cdProduto"_s;
        // Positions: 0 to 3 hold the volume, count and create the new one and read its code; 4 to
        // 7 fill the new volume; 8 to 12 shrink the old one to what was counted; 13 to 16 delete
        // what was left with nothing; 17 to 19 set status 4 with its history and audit rows.
        const QStringList sql{
            u"SELECT cdVolumeStatus, cdSaida, cdCaixaTipo FROM tbSaidaVolume WHERE cdVolume = ?"_s +
                d.ParaAtualizar(),
            u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = ? AND qtConferida > 0"_s,
            u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) VALUES ("
            u"(SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume), ?, (SELECT COALESCE(MAX(nrVolume), "
            u"0) "
            u"+ 1 FROM tbSaidaVolume WHERE cdSaida = ?), 0, 1)"_s,
            u"SELECT MAX(cdVolume) FROM tbSaidaVolume WHERE cdSaida = ?"_s,
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = 3 WHERE cdVolume = ?"_s,
            u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
            u"SELECT CAST(? AS BIGINT), f.cdProduto, f.qt, f.qt, COALESCE(sp.qtEmbalagem, 1) FROM (SELECT "
            u"l.cdProduto, SUM(c.qtSolicitada - c.qtConferida) AS qt FROM tbSaidaVolumeConferencia c JOIN "
            u"tbLote "
            u"l ON l.CdLote = c.cdLote WHERE c.cdVolume = ? AND c.qtSolicitada > c.qtConferida GROUP BY "
            u"l.cdProduto) f LEFT JOIN tbSaidaProduto sp ON sp.cdSaida = ? AND sp.cdProduto = f.cdProduto"_s,
            u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
            u"qtAtendida) SELECT CAST(? AS BIGINT), c.cdLote, c.cdEstoqueTipo, c.cdEndereco, "
            u"SUM(c.qtSolicitada - "
            u"c.qtConferida), SUM(c.qtSolicitada - c.qtConferida) FROM tbSaidaVolumeConferencia c WHERE "
            u"c.cdVolume = ? AND c.qtSolicitada > c.qtConferida GROUP BY c.cdLote, c.cdEstoqueTipo, c.cdEndereco"_s,
            u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
            u"cdReservaMotivo, cdRegistro) SELECT NULL, cdEstoqueTipo, cdEndereco, cdLote, qtSolicitada, 1, "
            u"cdVolume FROM tbSaidaVolumeLote WHERE cdVolume = ? AND qtSolicitada > 0"_s,
            u"UPDATE tbSaidaVolumeConferencia SET qtSolicitada = qtConferida WHERE cdVolume = ?"_s,
            u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
                produto + u") WHERE cdVolume = ? AND EXISTS (SELECT 1 "_s + produto + u")"_s,
            u"UPDATE tbSaidaVolumeProduto SET qtAtendida = qtSolicitada WHERE cdVolume = ? AND qtAtendida > "
            u"qtSolicitada"_s,
            u"UPDATE tbSaidaVolumeLote SET qtSolicitada = (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
                lote + u"), qtAtendida = CASE WHEN qtAtendida > (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
                lote + u") THEN (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s + lote +
                u") ELSE qtAtendida END WHERE cdVolume = ? AND EXISTS (SELECT 1 "_s + lote + u")"_s,
            u"UPDATE tbEstoqueReserva SET qtReservada = (SELECT COALESCE(SUM(c.qtSolicitada), 0) "_s +
                reserva + u") WHERE cdReservaMotivo = 1 AND cdRegistro = ? AND EXISTS (SELECT 1 "_s +
                reserva + u")"_s,
            u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = ? AND qtSolicitada <= 0"_s,
            u"DELETE FROM tbSaidaVolumeProduto WHERE cdVolume = ? AND qtSolicitada <= 0"_s,
            u"DELETE FROM tbSaidaVolumeLote WHERE cdVolume = ? AND qtSolicitada <= 0"_s,
            u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = ? AND qtReservada <= 0"_s,
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = 4 WHERE cdVolume = ? AND cdVolumeStatus <> 4"_s,
            u"INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (?, 4, 1, "_s +
                d.Agora() + u")"_s,
            u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao) VALUES (1, 30, ?, "_s +
                d.Agora() + u", 'Separado')"_s};
        for (const QString& texto : sql) {
            FComandos.push_back(std::make_unique<QSqlQuery>(FBanco));
            preparar(*FComandos.back(), texto);
        }
    }

    // The new volume must be filled before the old one is shrunk, because the missing quantity is
    // requested minus counted and statement 8 makes the two equal. For a line with 2 requested and
    // 1 counted, the new volume gets 1, then the check, lot line and reservation of the old one
    // drop to 1.
    void Criar()
    {
        const qint64 v = extra.Volume;
        const qint64 s = extra.Saida;
        FBanco.transaction();
        rodar(0, {v});
        rodar(1, {v});
        rodar(2, {s, s});
        rodar(3, {s});
        // Statement 3 is the one whose value is needed, so it is read here and rodar leaves it
        // open.
        FComandos[3]->next();
        // The new code was made as the highest of the whole table plus one, so the highest code
        // within the order is the volume just inserted.
        const qint64 novo = FComandos[3]->value(0).toLongLong();
        FComandos[3]->finish();
        rodar(4, {novo});
        // The values are the new volume, the volume whose check is read, and the order from which
        // the packing quantity is looked up.
        rodar(5, {novo, v, s});
        rodar(6, {novo, v});
        rodar(7, {novo});
        // These nine take just the old volume's code. Within them the check is adjusted first, the
        // other tables copy from it, and the deletes of empty rows come last, so that the copies
        // still find their check rows.
        for (std::size_t i = 8; i <= 16; ++i)
            rodar(i, {v});
        // Back to the new volume: the status moves from 3 to 4 and is recorded in its history and
        // in the audit.
        rodar(17, {novo});
        rodar(18, {novo});
        rodar(19, {novo});
        FBanco.commit();
    }

private:
    void rodar(std::size_t i, const QVariantList& valores)
    {
        executar(*FComandos[i], valores);
        // The results of the other queries are read and closed here, so that their cost is counted
        // and no open result stays behind. Number 3 is the exception, since Criar reads it.
        if (FComandos[i]->isSelect() && i != 3) {
            while (FComandos[i]->next())
                benchmark::DoNotOptimize(FComandos[i]->value(0));
            FComandos[i]->finish();
        }
    }

    QSqlDatabase FBanco;
    std::vector<std::unique_ptr<QSqlQuery>> FComandos;
};

void BM_CriarVolumeExtra(benchmark::State& estado)
{
    TVolumeExtraPuro puro;
    TSaidaVolume::DefinirEspera([](int) {});
    double sistema = 0;
    double sql = 0;
    int64_t linhasSistema = 0;
    int64_t linhasPuro = 0;
    for (auto _ : estado) {
        // Loaded again in each iteration and before the clock, so the object reflects the volume
        // as the undo left it.
        auto volume = TSaidaVolume::PegarVolume(QString::number(extra.Volume));
        THistorico historico;
        historico.setCodigoUsuario(1);
        const auto t0 = TRelogio::now();
        volume->CriarVolumeExtra(historico, 4);
        const auto t1 = TRelogio::now();
        // The lines are counted before the undo deletes them, and outside both clocks.
        linhasSistema = linhasDoVolumeExtra();
        desfazerVolumeExtra();
        const auto t2 = TRelogio::now();
        puro.Criar();
        const auto t3 = TRelogio::now();
        linhasPuro = linhasDoVolumeExtra();
        desfazerVolumeExtra();
        sistema += ms(t1 - t0);
        sql += ms(t3 - t2);
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    TSaidaVolume::DefinirEspera({});
    const double n = double(estado.iterations());
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["sql_ms"] = sql / n;
    estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
    // Both counts should agree, at 100 lines when the warehouse had enough stock rows for the
    // volume.
    contarLinhas(estado, linhasSistema, linhasPuro);
}
// ---------------------------------------------------------------- loading and dispatch of a load

// A load being loaded (status 4) of many orders, made for the benchmark: each order has
// volumes in expedition with one lot line drawn from the expedition area (stock added for
// them) and one product line, and every volume was scanned into the load. Each run works
// inside a transaction that is rolled back at the end, so the load stays as made.
struct TCargaBench
{
    // Carga selects the rows for both paths and for the count; Pedidos is reported as a counter
    // beside the times.
    int Carga = 0;
    int Pedidos = 0;
    int Volumes = 0;
};
TCargaBench cargaBench;

// Volumes written per order, which with 300 orders makes a load of 2,100 volumes.
constexpr int VolumesPorPedido = 7;

// Writes the load, its orders and volumes, the scans and the stock they will use up, in one
// transaction. The number of orders is a tenth of those present, kept between 20 and 300: 100
// orders give 20, 1,500 give 150 and 10,000 give 300.
void criarCarga()
{
    // About a tenth of the warehouse's orders, from 20 to 300: scale S stays small.
    const int pedidos =
        std::clamp(TdmPrincipal::ExecuteScalar(u"SELECT COUNT(*) FROM tbSaida"_s, 0).toInt() / 10, 20, 300);
    const int cliente = TdmPrincipal::ExecuteScalar(u"SELECT MIN(cdCliente) FROM tbCliente"_s, 0).toInt();
    cargaBench.Carga =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdCarga), 0) + 1 FROM tbCarga"_s, 1).toInt();
    // Next free codes, read once and then counted up in the loops below. This works as long as
    // nothing else inserts orders or volumes in the meantime.
    qint64 saida =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdSaida), 0) + 1 FROM tbSaida"_s, 1).toLongLong();
    qint64 volume =
        TdmPrincipal::ExecuteScalar(u"SELECT COALESCE(MAX(cdVolume), 0) + 1 FROM tbSaidaVolume"_s, 1)
            .toLongLong();
    QSqlDatabase banco = TdmPrincipal::Principal().Banco();
    banco.transaction();
    // Route, driver, truck and dates are copied from the load with the lowest code; the truck is
    // needed later, when the snapshot reads its volume and capacity.
    executarSql(u"INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, "
                u"dtFinal) SELECT :c, 4, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal FROM tbCarga "
                u"WHERE cdCarga = (SELECT MIN(cdCarga) FROM tbCarga)"_s,
                {cargaBench.Carga});
    // The lots the volumes draw from, in turn.
    std::vector<std::pair<int, int>> lotes;
    QSqlQuery consulta(banco);
    preparar(consulta, u"SELECT CdLote, cdProduto FROM tbLote ORDER BY CdLote LIMIT 50"_s);
    executar(consulta, {});
    while (consulta.next())
        lotes.emplace_back(consulta.value(0).toInt(), consulta.value(1).toInt());
    consulta.finish();
    // An empty list must stop here, because the lots are chosen below by a remainder of the list's
    // size, and a remainder by zero is undefined.
    if (lotes.empty())
        throw Exception(u"O banco não tem lotes para a carga."_s);
    // Units drawn per lot, so that the stock can be added afterwards with one update per lot
    // instead of one per volume.
    std::map<int, int> usados;
    QSqlQuery pedido(banco);
    QSqlQuery vol(banco);
    QSqlQuery produto(banco);
    QSqlQuery lote(banco);
    QSqlQuery escaneado(banco);
    // These five are prepared once because the loops run them up to thousands of times. The orders
    // start at status 4 and the volumes at 7, which is where the loading phase begins.
    preparar(pedido, u"INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, "
                     u"cdCliente, cdCarga) VALUES (?, ?, 'BENCH-CARGA', 1, 4, ?, ?)"_s);
    preparar(vol, u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                  u"VALUES (?, ?, ?, 0, 7)"_s);
    preparar(produto, u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                      u"qtEmbalagem) VALUES (?, ?, 1, 1, 1)"_s);
    // Stock type 5 with no address, the same form in which the registration in expedition leaves
    // its reservations.
    preparar(lote, u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                   u"qtSolicitada, qtAtendida) VALUES (?, ?, 5, NULL, 1, 1)"_s);
    preparar(escaneado, u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (?, ?)"_s);
    const QDateTime agora = QDateTime::currentDateTime();
    std::size_t proximo = 0;
    for (int p = 0; p < pedidos; ++p, ++saida) {
        executar(pedido, {saida, agora, cliente, cargaBench.Carga});
        for (int n = 1; n <= VolumesPorPedido; ++n, ++volume) {
            // Goes round the lots: with 50 of them, the volume at index 50 gets the first lot
            // again. 2,100 volumes then take 42 units from each lot.
            const auto [codigoLote, codigoProduto] = lotes[proximo++ % lotes.size()];
            executar(vol, {volume, saida, n});
            executar(produto, {volume, codigoProduto});
            executar(lote, {volume, codigoLote});
            executar(escaneado, {cargaBench.Carga, volume});
            ++usados[codigoLote];
        }
    }
    // Adds as many units as the volumes will take, so that the dispatch does not have to draw on
    // stock that was there before.
    for (const auto& [codigoLote, quantidade] : usados) {
        QSqlQuery somar(banco);
        preparar(somar, u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + ? WHERE cdLote = ?"_s);
        executar(somar, {quantidade, codigoLote});
        // A lot not yet present in the expedition area gets a new row, holding just the units
        // counted for it.
        if (somar.numRowsAffected() == 0)
            executarSql(u"INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (:l, :q)"_s,
                        {codigoLote, quantidade});
    }
    banco.commit();
    cargaBench.Pedidos = pedidos;
    cargaBench.Volumes = pedidos * VolumesPorPedido;
}

// The load's volumes at a status, counted on both paths.
int64_t volumesDaCarga(int pStatus)
{
    // With 300 orders and no cancelled volume, both paths should count 2,100 here once their phase
    // has run.
    return TdmPrincipal::ExecuteScalar(
               u"SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE "
               u"s.cdCarga = :c AND v.cdVolumeStatus = :st"_s,
               0, {cargaBench.Carga, pStatus})
        .toLongLong();
}

// The statements of finishing the loading (volumes to 8, the load's snapshot, the scans gone,
// the load to 5) and of the dispatch (volumes to 9 with their boxes and reservations, the
// products out of the expedition area, the load to 6), prepared once on the same connection
// and run per order and per volume as the work is done.
class TCargaPura
{
public:
    // Prepares twenty-one statements that Fase and its helpers address by position. The comments
    // between the texts give the positions, so a new text in the middle means renumbering the
    // calls.
    TCargaPura() : FBanco(TdmPrincipal::Principal().Banco())
    {
        const TDialetoSql& d = TdmPrincipal::Principal().Dialeto();
        const QString agora = d.Agora();
        // Volume and weight of each volume of the load that is not at status 11. With box type 0
        // the product's own package counts; otherwise the box's volume, and its weight plus the
        // contents. A box weighing 200 with 3 units of 50 gives 350. The casts to BIGINT make the
        // products in 64 bits, where a plain integer could overflow.
        const QString medida =
            u"SELECT v.cdVolume, CASE WHEN v.cdCaixaTipo = 0 THEN MAX(CAST(p.Embalagem AS BIGINT) * "
            u"p.Volume) ELSE MAX(COALESCE(ct.Volume, 0)) END AS Volume, CASE WHEN v.cdCaixaTipo = 0 THEN "
            u"SUM(CAST(p.Embalagem AS BIGINT) * p.Peso) ELSE MAX(COALESCE(ct.Peso, 0)) + "
            u"SUM(CAST(vp.qtAtendida AS BIGINT) * p.Peso) END AS Peso FROM tbSaidaVolume v JOIN "
            u"tbSaidaVolumeProduto vp ON vp.cdVolume = v.cdVolume JOIN tbProduto p ON p.cdProduto = "
            u"vp.cdProduto LEFT JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo WHERE "
            u"v.cdVolumeStatus <> 11 AND v.cdSaida IN (SELECT s.cdSaida FROM tbSaida s WHERE s.cdCarga = "
            u"?) GROUP BY v.cdSaida, v.cdVolume, v.cdCaixaTipo"_s;
        // The snapshot contains the fragment above twice, once for the volume and once for the
        // weight, so the load's code is bound three times there. The load's status is bound twice
        // in its update, because the dispatch date is set only when that status is 6.
        const QStringList sql{
            // 0-2: the load held, its orders, an order's volumes.
            u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = ?"_s + d.ParaAtualizar(),
            u"SELECT cdSaida FROM tbSaida WHERE cdCarga = ? ORDER BY cdSaida"_s,
            u"SELECT cdVolume, cdVolumeStatus FROM tbSaidaVolume WHERE cdSaida = ? ORDER BY nrVolume"_s,
            // 3-8: a volume's status with its history row, the order's status, the audit row and
            // the volume's check rows.
            u"UPDATE tbSaidaVolume SET cdVolumeStatus = ? WHERE cdVolume = ? AND cdVolumeStatus <> ?"_s,
            u"UPDATE tbSaidaVolumeHistorico SET DataHora = COALESCE(NULL, "_s + agora +
                u") WHERE cdVolume = ? AND cdVolumeStatus = ? AND cdUsuario = 1"_s,
            u"SELECT s.cdSaidaTipo, s.cdSaidaStatus, COALESCE(MIN(v.cdVolumeStatus), 0), "
            u"COALESCE(MAX(v.cdVolumeStatus), 0) FROM tbSaida s LEFT JOIN tbSaidaVolume v ON v.cdSaida = "
            u"s.cdSaida WHERE s.cdSaida = ? GROUP BY s.cdSaidaTipo, s.cdSaidaStatus"_s,
            u"UPDATE tbSaida SET cdSaidaStatus = ? WHERE cdSaida = ? AND cdSaidaStatus <> ?"_s,
            u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao) VALUES (1, 30, "
            u"?, "_s +
                agora + u", ?)"_s,
            u"DELETE FROM tbSaidaVolumeConferencia WHERE cdVolume = ?"_s,
            // 9-11: the dispatch's box, its release, the volume's reservations.
            u"SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = ?"_s,
            u"UPDATE tbCaixa SET cdCaixaStatus = ? WHERE cdCaixa = (SELECT v.cdCaixa FROM tbSaidaVolume v "
            u"WHERE v.cdVolume = ?)"_s,
            u"DELETE FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = ?"_s,
            // 12-16: the order's lots out of the expedition area with their movement rows.
            u"SELECT vl.cdLote, SUM(vl.qtAtendida) FROM tbSaidaVolumeLote vl JOIN tbSaidaVolume v ON "
            u"v.cdVolume = vl.cdVolume WHERE v.cdSaida = ? AND v.cdVolumeStatus <> 11 GROUP BY vl.cdLote "
            u"HAVING SUM(vl.qtAtendida) > 0 ORDER BY vl.cdLote"_s,
            u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote - ? WHERE cdLote = ?"_s,
            u"SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = ?"_s,
            u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, "
            u"Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
            u"flgIntegracao) VALUES (1, ?, NULL, NULL, "_s +
                agora + u", 'Expedição', ?, ?, ?, 0, 3, 0)"_s,
            u"DELETE FROM tbEstoqueExpedicao WHERE cdLote = ? AND qtLote = 0"_s,
            // 17-20: the load's snapshot, its scans, its status and audit row.
            u"UPDATE tbCarga SET VolumeCaminhao = (SELECT k.Volume * k.Aproveitamento / 100 FROM "
            u"tbTransportadoraCaminhao k WHERE k.cdCaminhao = tbCarga.cdCaminhao), CapacidadeCaminhao = "
            u"(SELECT k.Capacidade FROM tbTransportadoraCaminhao k WHERE k.cdCaminhao = tbCarga.cdCaminhao), "
            u"VolumeCarga = (SELECT COALESCE(SUM(m.Volume), 0) FROM ("_s +
                medida + u") m), PesoCarga = (SELECT COALESCE(SUM(m.Peso), 0) FROM ("_s + medida +
                u") m) WHERE cdCarga = ?"_s,
            u"DELETE FROM tbCargaConferencia WHERE cdCarga = ?"_s,
            u"UPDATE tbCarga SET cdCargaStatus = ?, dtExpedicao = CASE WHEN CAST(? AS INTEGER) = 6 THEN "_s +
                agora + u" ELSE dtExpedicao END WHERE cdCarga = ?"_s,
            u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao) VALUES (1, 29, "
            u"?, "_s +
                agora + u", ?)"_s};
        for (const QString& texto : sql) {
            FComandos.push_back(std::make_unique<QSqlQuery>(FBanco));
            // The results are read once with next(), so the driver need not keep rows for moving
            // backwards.
            FComandos.back()->setForwardOnly(true);
            preparar(*FComandos.back(), texto);
        }
    }

    // The loading finished: every volume to 8, the snapshot, the scans gone, the load to 5.
    void Carregar() { Fase(8, u"Carregado"_s, 5, u"Carregamento da Carga finalizado"_s); }

    // The dispatch: every volume to 9 and the products out, the load to 6.
    void Despachar() { Fase(9, u"Em Trânsito"_s, 6, u"Carga em trânsito"_s); }

private:
    // Both phases share this path: load, orders, volumes, and at the end the load itself. The
    // dispatch adds the boxes, the reservations and the stock movements, and the loading adds the
    // snapshot. No transaction is opened here: medirFase holds one around the call.
    void Fase(int pStatusVolume, const QString& pNotaVolume, int pStatusCarga, const QString& pNotaCarga)
    {
        const int carga = cargaBench.Carga;
        // The volume's target status tells the phases apart: 9 is the dispatch, and 8, the other
        // value passed, the loading.
        const bool saida = pStatusVolume == 9;
        ler(0, {carga});
        // ler returns a finished list and closes its query, so the loop body can run other
        // statements, and the volume query can be run anew for each order.
        for (const QVariant& pedido : ler(1, {carga})) {
            // The last argument leaves out volumes at status 11, which keep their status and get
            // no audit row.
            for (const QVariant& volume : ler(2, {pedido}, true)) {
                if (saida) {
                    ler(9, {volume});
                    rodar(11, {volume});
                }
                // The status is bound twice, as the new value and as the guard that skips a volume
                // already there.
                rodar(3, {pStatusVolume, volume, pStatusVolume});
                rodar(4, {volume, pStatusVolume});
                if (saida)
                    rodar(10, {5, volume});
                // Worked out after each volume and not once per order, which is the row-by-row
                // work the bare path is meant to represent.
                statusDoPedido(pedido.toLongLong());
                rodar(7, {volume, pNotaVolume});
                rodar(8, {volume});
            }
            // Loading leaves the stock alone, so the rest of the loop belongs to the dispatch.
            if (!saida)
                continue;
            executar(*FComandos[12], {pedido});
            // The lots are copied out and the query closed before the stock is changed.
            std::vector<std::pair<int, int>> lotes;
            while (FComandos[12]->next())
                lotes.emplace_back(FComandos[12]->value(0).toInt(), FComandos[12]->value(1).toInt());
            FComandos[12]->finish();
            const QString destino = u"Saída n.: "_s + pedido.toString();
            for (const auto& [lote, quantidade] : lotes) {
                rodar(13, {quantidade, lote});
                // Read between the update and the delete, so the movement row records the quantity
                // that remains: a lot with 42 units that gives 1 is logged with 41. At 0 the row
                // still exists here and is deleted afterwards.
                const QList<QVariant> resto = ler(14, {lote});
                rodar(15, {lote, destino, quantidade, resto.isEmpty() ? 0 : resto.first().toInt()});
                rodar(16, {lote});
            }
        }
        // The snapshot of truck and load is taken when the loading finishes, and the dispatch
        // leaves it as it is.
        if (!saida)
            rodar(17, {carga, carga, carga});
        rodar(18, {carga});
        // Passing the status twice lets the same statement set the dispatch date at 6 and keep the
        // old one at 5.
        rodar(19, {pStatusCarga, pStatusCarga, carga});
        rodar(20, {carga, pNotaCarga});
    }

    // The order's status from its volumes' lowest status, written when it changed.
    void statusDoPedido(qint64 pPedido)
    {
        // The row holds the order's type, its status and the lowest and highest status of its
        // volumes; only the second and third are used.
        executar(*FComandos[5], {pPedido});
        int atual = 0;
        int menor = 0;
        if (FComandos[5]->next()) {
            atual = FComandos[5]->value(1).toInt();
            menor = FComandos[5]->value(2).toInt();
        }
        FComandos[5]->finish();
        // With volumes at 8, 7 and 7 the lowest is 7 and the order gets 4; with one still at 6 it
        // keeps what it has. The orders made by criarCarga already stand at 4, so the update's
        // guard then finds no row to change.
        const int novo = menor >= 7 ? 4 : atual;
        rodar(6, {novo, pPedido, novo});
    }

    void rodar(std::size_t i, const QVariantList& valores) { executar(*FComandos[i], valores); }

    // The first column of each row; with pSemCancelados, of the rows whose second is not 11.
    QList<QVariant> ler(std::size_t i, const QVariantList& valores, bool pSemCancelados = false)
    {
        // The query is run, read to its end and closed before returning, so the caller may run the
        // same statement again while it goes through the list. For the filter the query must have
        // the status as its second column, as statement 2 does.
        QSqlQuery& q = *FComandos[i];
        executar(q, valores);
        QList<QVariant> linhas;
        while (q.next())
            if (!pSemCancelados || q.value(1).toInt() != 11)
                linhas.append(q.value(0));
        q.finish();
        return linhas;
    }

    QSqlDatabase FBanco;
    std::vector<std::unique_ptr<QSqlQuery>> FComandos;
};

// Finishes the loading through the system.
void carregarSistema()
{
    // The load is fetched inside this function, so when medirFase times it, the time includes
    // reading the load.
    auto carga = TCarga::PegarCarga(cargaBench.Carga);
    THistorico historico;
    historico.setCodigoUsuario(1);
    carga->RegistrarConferencia(CodigoDe(StatusCarga::Carregada), historico);
}

void despacharSistema()
{
    // Expects the load already finished: medirFase runs carregarSistema first, in the same
    // transaction.
    auto carga = TCarga::PegarCarga(cargaBench.Carga);
    THistorico historico;
    historico.setCodigoUsuario(1);
    carga->RegistrarSaida(historico);
}

// One phase timed on each path; pAntes brings the load to the phase's start inside the same
// transaction, off the clock, and the rollback leaves the load as made. linhas counts the
// load's volumes at pStatusVolume after each path.
void medirFase(benchmark::State& estado, const std::function<void(TCargaPura&)>& pAntesPuro,
               const std::function<void()>& pAntesSistema, const std::function<void(TCargaPura&)>& pPuro,
               const std::function<void()>& pSistema, int pStatusVolume)
{
    // The statements are prepared before the loop and serve every iteration, so their preparation
    // is on neither clock.
    TCargaPura puro;
    TSaidaVolume::DefinirEspera([](int) {});
    const TConexao conexao = TdmPrincipal::Principal();
    double sistema = 0;
    double sql = 0;
    int64_t linhasSistema = 0;
    int64_t linhasPuro = 0;
    for (auto _ : estado) {
        {
            // Each path has its own transaction and its own rollback, so the second starts from
            // the same load as the first and not from its results.
            TTransacao transacao(conexao);
            // An empty function counts as false, which is how the loading case says that it needs
            // no preparation.
            if (pAntesSistema)
                pAntesSistema();
            const auto t0 = TRelogio::now();
            pSistema();
            const auto t1 = TRelogio::now();
            // Has to come before the rollback, which puts the volumes back to the status they had
            // at the start.
            linhasSistema = volumesDaCarga(pStatusVolume);
            transacao.Rollback();
            sistema += ms(t1 - t0);
            estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
        {
            TTransacao transacao(conexao);
            // The bare path prepares itself with bare statements and not through the system, so
            // its starting point is its own work.
            if (pAntesPuro)
                pAntesPuro(puro);
            const auto t2 = TRelogio::now();
            pPuro(puro);
            const auto t3 = TRelogio::now();
            linhasPuro = volumesDaCarga(pStatusVolume);
            transacao.Rollback();
            sql += ms(t3 - t2);
        }
    }
    TSaidaVolume::DefinirEspera({});
    const double n = double(estado.iterations());
    estado.counters["sistema_ms"] = sistema / n;
    estado.counters["sql_ms"] = sql / n;
    estado.counters["razao"] = sql > 0 ? sistema / sql : 0;
    estado.counters["pedidos"] = double(cargaBench.Pedidos);
    contarLinhas(estado, linhasSistema, linhasPuro);
}

void BM_RegistrarConferenciaCarregada(benchmark::State& estado)
{
    // The load as made is already the starting point of the loading, so both preparations are
    // empty.
    medirFase(
        estado, {}, {}, [](TCargaPura& p) { p.Carregar(); }, carregarSistema, 8);
}

void BM_RegistrarSaidaCarga(benchmark::State& estado)
{
    // The dispatch needs volumes at 8 and the load at 5, so each path first finishes the loading
    // off the clock.
    medirFase(
        estado, [](TCargaPura& p) { p.Carregar(); }, carregarSistema, [](TCargaPura& p) { p.Despachar(); },
        despacharSistema, 9);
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
    // Takes the database option out of the command line; what is collected in argumentos is handed
    // to Google Benchmark.
    const QString conexao = bancobench::TirarBanco(argc, argv, argumentos);
    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());
    // Outlives the connection and the runs, because the folder is deleted when this object goes
    // out of scope at the end of main.
    QTemporaryDir pasta;
    try {
        bancobench::ConectarPrograma(bancobench::LerConexao(conexao), pasta.path());
        // A lot with plenty of stock on a storage address, and another address.
        movido.De = TdmPrincipal::ExecuteScalar(u"SELECT cdEndereco FROM tbEstoqueProducao WHERE qtLote > 10 "
                                                u"ORDER BY cdEndereco, cdLote LIMIT 1"_s,
                                                0)
                        .toInt();
        // The same condition and order as the query for the address, so both values come from the
        // same stock row. With another order the lot might not be at that address.
        movido.Lote = TdmPrincipal::ExecuteScalar(u"SELECT cdLote FROM tbEstoqueProducao WHERE qtLote > 10 "
                                                  u"ORDER BY cdEndereco, cdLote LIMIT 1"_s,
                                                  0)
                          .toInt();
        // The highest address code, leaving out the one named 99999999, which valoresReposicao
        // looks up as the waiting area.
        movido.Para = TdmPrincipal::ExecuteScalar(u"SELECT MAX(CdEndereco) FROM TbEndereco WHERE "
                                                  u"NmEndereco <> '99999999'"_s,
                                                  0)
                          .toInt();
        // Equal addresses are refused too, since a move from an address to itself would change
        // nothing.
        if (movido.Lote == 0 || movido.Para == 0 || movido.Para == movido.De)
            throw Exception(u"O banco não tem estoque em endereço para movimentar."_s);
        // The test data is made before any case is registered, and each function reads the highest
        // codes left by the one before, so they must run one after the other.
        criarVolume();
        criarVolumeExtra();
        criarVolumeConferencia();
        criarCarga();
        // Read after the orders above are made, so those at status 3 count in the search; the
        // order of the extra volume at 5 and those of the load at 4 do not.
        diaReposicao = TdmPrincipal::ExecuteScalar(
                           u"SELECT MAX(dtSaida) FROM tbSaida WHERE cdSaidaStatus IN (1, 2, 3)"_s, {})
                           .toDateTime()
                           .date();
        // With no open order MAX gives NULL and the date is invalid; the replenishment cases would
        // have no day to work on.
        if (!diaReposicao.isValid())
            throw Exception(u"O banco não tem pedidos de saída abertos para a reposição."_s);
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }
    // Becomes part of each case's name, so that runs on the two databases can be told apart.
    const std::string sufixo =
        TdmPrincipal::Principal().Backend() == TBackend::SQLite ? "/sqlite" : "/postgres";
    // Each case reports manual time, because the loops also hold undo steps and the bare path,
    // which must not count as the system's time.
    benchmark::RegisterBenchmark(("Movimentacao/Salvar" + sufixo).c_str(), BM_SalvarMovimentacao)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Saida/RegistrarEmExpedicao20Linhas" + sufixo).c_str(),
                                 BM_RegistrarEmExpedicao)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Saida/CriarVolumeExtra100Lotes" + sufixo).c_str(), BM_CriarVolumeExtra)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Saida/RegistrarConferido100Lotes" + sufixo).c_str(), BM_RegistrarConferido)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Carga/RegistrarConferenciaCarregada" + sufixo).c_str(),
                                 BM_RegistrarConferenciaCarregada)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Carga/RegistrarSaida" + sufixo).c_str(), BM_RegistrarSaidaCarga)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The two replenishment cases are registered last, after those that work on volumes and loads.
    benchmark::RegisterBenchmark(("Reposicao/EnderecoColetaGerarDia" + sufixo).c_str(),
                                 BM_EnderecoColetaGerar)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Reposicao/InserirProdutosDiariaColetor" + sufixo).c_str(),
                                 BM_InserirProdutosColetor)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    int status = 0;
    // Exceptions thrown inside a case, such as a failed statement, arrive here: the message is
    // printed and the remaining cases do not run.
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        status = 1;
    }
    // A difference in rows is reported by the case itself, but the exit status has to be set here
    // for a calling script to notice it.
    if (linhasDiferentes) {
        erros << u"Casos com linhas diferentes no sistema e no SQL."_s << Qt::endl;
        status = 1;
    }
    benchmark::Shutdown();
    // Called while the QApplication object still exists, since that one is destroyed only when
    // main returns.
    DestruirDataModules();
    return status;
}
