// Work that a test runs in other processes of its own program, as other workstations of the
// warehouse would: the program is started again with WMS_TESTE_TRABALHO naming the work,
// which then runs instead of the tests and ends the process with its result.
//
// A worker says when it is ready (AguardarLargada) and waits for the start, so that all of
// them begin their writes at the same moment; the test starts them, releases them together
// and collects their exit codes and what they wrote to standard error. Counts and times are
// bounded: a worker that does not end in time is killed and reported.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDeadlineTimer;
class QProcess;
class TdmPrincipal;

namespace wmstest {

// Returns the process's exit code; an Exception escaping it is written to standard error
// and ends the process with 1.
using TTrabalho = std::function<int(const QStringList& argumentos)>;

// Makes the work known by name (call it from a namespace-scope initialiser of a test file).
bool RegistrarTrabalho(const QString& nome, TTrabalho trabalho);

// In a worker: says it is ready and waits for the start.
void AguardarLargada();

// In a worker: runs a save, and runs it again when it was refused for a lock conflict or a
// database busy past its wait (TConexao::ConflitoDeBloqueio), as its user would save again;
// such a refusal keeps nothing. A machine loaded with many workers and other tests may keep
// one waiting past its time; the tests prove what is saved, not how fast. Any other failure,
// or the same refusal the last time, is raised.
void SalvarDeNovoEmConflito(const std::function<void()>& salvar, int vezes = 10);

// In a worker: the program's connection to the database of its folder and every data module,
// created in the program's order, as a running workstation holds them. Raises the
// connection's error when it cannot connect. The modules go before the connection.
class TPostoConectado
{
public:
    explicit TPostoConectado(const QString& pastaDoPrograma);
    ~TPostoConectado();
    TPostoConectado(const TPostoConectado&) = delete;
    TPostoConectado& operator=(const TPostoConectado&) = delete;

private:
    std::unique_ptr<TdmPrincipal> FPrincipal;
    std::vector<std::shared_ptr<void>> FModulos;
};

struct TResultadoTrabalhador
{
    int Codigo = -1; // exit code; -1 when it did not end normally
    QString Erro;    // what it wrote to standard error
};

// Starts n workers of the named work with these arguments plus each worker's index (0 to
// n - 1) as the last one, releases them together once all are ready and waits for them.
QList<TResultadoTrabalhador> RodarTrabalhadores(const QString& nome, int n, const QStringList& argumentos,
                                                int limiteMs = 120000);

// The answers workers wrote to standard error, one per line: "recusa<TAB>message" for a
// refusal, a single word for work done ("feita", "aceita" …); other lines are ignored.
struct TRespostas
{
    QHash<QString, int> Feitas;        // how many times each word was written
    QStringList Recusas;               // the refusals' messages, worker by worker
    QList<QStringList> PorTrabalhador; // each worker's answers as it wrote them
    QStringList Falhas;                // "worker i: what it wrote" for each that did not end with 0

    int Quantas(const QString& palavra) const { return Feitas.value(palavra); }
};
TRespostas LerRespostas(const QList<TResultadoTrabalhador>& resultados);

// Workers that run their work in rounds, one set of processes for many rounds: a worker calls
// AguardarLargada before each round, and the round ends when every worker is ready for the
// next one or has ended. What a worker writes to standard output during a round is that
// round's result.
class TEstacoes
{
public:
    // Starts n workers of the named work with these arguments plus each worker's index (0 to
    // n - 1) as the last one. limiteMs bounds each round, and the end.
    TEstacoes(const QString& nome, int n, const QStringList& argumentos, int limiteMs = 120000);
    ~TEstacoes();
    TEstacoes(const TEstacoes&) = delete;
    TEstacoes& operator=(const TEstacoes&) = delete;

    // Releases every worker together once all are ready and returns, for each, the lines it
    // wrote to standard output until it was ready again or ended. A worker that does not get
    // there in time is killed; its lines say so.
    QList<QStringList> Rodada();
    // Waits for every worker to end (killing those that do not in time): exit codes and what
    // each wrote to standard error.
    QList<TResultadoTrabalhador> Terminar();

private:
    struct TEstacao;
    // Reads the worker's lines until it says it is ready or ends; past the deadline it is
    // killed.
    static void LerAtePronta(TEstacao& e, const QDeadlineTimer& prazo);

    std::vector<std::unique_ptr<TEstacao>> FEstacoes;
    int FLimiteMs;
};

// Starts one worker of the named work with these arguments (no index is added) and returns
// its process, for a test that watches it and ends it itself (QProcess::kill sends SIGKILL).
// The worker does not wait for a start. pastaTemporaria, when given, holds the folders the
// worker creates for itself (its program folder and log), so that a worker that is killed
// leaves nothing behind outside the test's own folder.
std::unique_ptr<QProcess> IniciarTrabalhador(const QString& nome, const QStringList& argumentos,
                                             const QString& pastaTemporaria = {});

// For the test program's entry: runs the work that WMS_TESTE_TRABALHO names and returns
// its exit code, or -1 when this process is not a worker.
int RodarTrabalhoDoAmbiente();

} // namespace wmstest
