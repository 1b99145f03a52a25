/*
 * Runs named work in child processes of the same executable and gathers what they report. The
 * parent passes the name and arguments in environment variables, and in the child
 * RodarTrabalhoDoAmbiente looks the name up in the table that RegistrarTrabalho fills. They then
 * talk through pipes: the child prints "pronto" and blocks on standard input until the parent
 * writes a line. Other lines on standard output are the result of a round, while standard error
 * carries failures and the answers that LerRespostas sorts. A TEstacoes starts its processes when
 * constructed, may run Rodada many times and finishes with Terminar.
 */
#include "support/uTrabalhadores.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uRegistro.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace wmstest {

namespace {
QHash<QString, TTrabalho>& trabalhos()
{
    // Created on first use, so registrations made by namespace-scope initialisers in other files
    // find it whatever the initialisation order.
    static QHash<QString, TTrabalho> tabela;
    return tabela;
}

const char* const VariavelTrabalho = "WMS_TESTE_TRABALHO";
const char* const VariavelArgumentos = "WMS_TESTE_ARGUMENTOS";
} // namespace

bool RegistrarTrabalho(const QString& nome, TTrabalho trabalho)
{
    // A second work registered under the same name replaces the first. The result is always true,
    // there only so that a variable's initialiser can make the call.
    trabalhos().insert(nome, std::move(trabalho));
    return true;
}

TPostoConectado::TPostoConectado(const QString& pastaDoPrograma)
    : FPrincipal(std::make_unique<TdmPrincipal>(pastaDoPrograma))
{
    // Checked before any module is created. A throw here skips the destructor, but FPrincipal is
    // already a complete member and is still released.
    if (!FPrincipal->Conectado())
        throw Exception(FPrincipal->ErroConexao());
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
        FModulos.push_back(criar());
}

TPostoConectado::~TPostoConectado()
{
    // Released from last to first, the reverse of their creation; clearing the vector would not
    // promise that order.
    while (!FModulos.empty())
        FModulos.pop_back();
}

void AguardarLargada()
{
    // std::endl flushes: standard output is a pipe here, and a "pronto" left in the buffer would
    // keep the parent waiting until its deadline.
    std::cout << "pronto" << std::endl;
    std::string linha;
    std::getline(std::cin, linha);
}

void SalvarDeNovoEmConflito(const std::function<void()>& salvar, int vezes)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            salvar();
            return;
        } catch (const Exception& e) {
            // vezes counts all the runs, the first included: with 10, the tenth refusal is
            // rethrown, and with 1 nothing is repeated. The next run starts at once, without a
            // pause.
            if (tentativa >= vezes || !TConexao::ConflitoDeBloqueio(e))
                throw;
        }
    }
}

QList<TResultadoTrabalhador> RodarTrabalhadores(const QString& nome, int n, const QStringList& argumentos,
                                                int limiteMs)
{
    TEstacoes estacoes(nome, n, argumentos, limiteMs);
    estacoes.Rodada();
    return estacoes.Terminar();
}

struct TEstacoes::TEstacao
{
    std::unique_ptr<QProcess> Processo;
    bool Pronta = false; // said "pronto" and waits for the start
    QStringList Linhas;  // read in the current round
    QString Falha;       // what went wrong with it, for its result
};

// Lines before the "pronto" are kept in the worker's current round; a worker killed for the
// time says so in them.
void TEstacoes::LerAtePronta(TEstacao& e, const QDeadlineTimer& prazo)
{
    QProcess& p = *e.Processo;
    for (;;) {
        // Buffered lines are taken before the process state is looked at, so output from a worker
        // that has already ended is not lost.
        while (p.canReadLine()) {
            // canReadLine guarantees the line end that chopped removes: "pronto\n" is compared as
            // "pronto".
            const QString linha = QString::fromUtf8(p.readLine()).chopped(1);
            if (linha == u"pronto"_s) {
                e.Pronta = true;
                return;
            }
            e.Linhas.append(linha);
        }
        if (p.state() == QProcess::NotRunning) {
            // What it wrote last, without an end of line.
            const QString resto = QString::fromUtf8(p.readAllStandardOutput());
            if (!resto.isEmpty())
                e.Linhas.append(resto);
            return;
        }
        if (prazo.hasExpired()) {
            p.kill();
            p.waitForFinished(5000);
            e.Falha = u"o trabalhador não terminou no tempo"_s;
            e.Linhas.append(u"falha\t"_s + e.Falha);
            return;
        }
        // Waits in slices of 1 to 1000 ms: with 5000 ms left it waits up to 1000 and looks again,
        // with 250 left up to 250. The lower bound also keeps out a negative value, which would
        // wait without limit.
        p.waitForReadyRead(static_cast<int>(qBound(qint64{1}, prazo.remainingTime(), qint64{1000})));
    }
}

TEstacoes::TEstacoes(const QString& nome, int n, const QStringList& argumentos, int limiteMs)
    : FLimiteMs(limiteMs)
{
    for (int i = 0; i < n; ++i) {
        auto e = std::make_unique<TEstacao>();
        e->Processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(VariavelTrabalho), nome);
        // The worker splits at the same separator, so no argument may contain it. With the
        // argument "a" and n = 2, the workers receive "a", "0" and "a", "1".
        ambiente.insert(QString::fromLatin1(VariavelArgumentos),
                        (argumentos + QStringList{QString::number(i)}).join(u'\x1f'));
        e->Processo->setProcessEnvironment(ambiente);
        e->Processo->start(QCoreApplication::applicationFilePath(), {});
        FEstacoes.push_back(std::move(e));
    }
}

TEstacoes::~TEstacoes()
{
    for (auto& e : FEstacoes)
        if (e->Processo->state() != QProcess::NotRunning) {
            // Reached when a test leaves before calling Terminar, for instance on a failed
            // assertion.
            e->Processo->kill();
            e->Processo->waitForFinished(5000);
        }
}

QList<QStringList> TEstacoes::Rodada()
{
    // One deadline covers both getting ready and the round itself: with a limit of 120000 ms,
    // 20000 spent on starting leaves 100000 for the work.
    const QDeadlineTimer prazo(FLimiteMs);
    // Every worker ready (or gone) before any is released; what it wrote before is not the
    // round's.
    for (auto& e : FEstacoes) {
        if (!e->Pronta)
            LerAtePronta(*e, prazo);
        e->Linhas.clear();
    }
    // Written out at once: a QProcess only sends what it buffered when it is waited on.
    for (auto& e : FEstacoes)
        if (e->Pronta && e->Processo->state() == QProcess::Running)
            e->Processo->write("vai\n");
    for (auto& e : FEstacoes)
        if (e->Pronta && e->Processo->state() == QProcess::Running)
            e->Processo->waitForBytesWritten(5000);
    QList<QStringList> linhas;
    for (auto& e : FEstacoes) {
        const bool largou = e->Pronta;
        // Cleared before reading, so that only a new "pronto" marks the worker as ready for the
        // next round. A worker that was not released adds an empty list, which keeps position i of
        // the result for worker i.
        e->Pronta = false;
        if (largou)
            LerAtePronta(*e, prazo);
        linhas.append(e->Linhas);
        e->Linhas.clear();
    }
    return linhas;
}

QList<TResultadoTrabalhador> TEstacoes::Terminar()
{
    const QDeadlineTimer prazo(FLimiteMs);
    QList<TResultadoTrabalhador> resultados;
    for (auto& e : FEstacoes) {
        QProcess& p = *e->Processo;
        TResultadoTrabalhador r;
        r.Erro = e->Falha;
        // A worker still waiting for a start is told there is none: its standard input ends.
        if (p.state() == QProcess::Running)
            p.closeWriteChannel();
        // The deadline is shared by all the workers; once it has passed, each one still running
        // gets 1 ms before it is killed.
        if (p.state() != QProcess::NotRunning &&
            !p.waitForFinished(static_cast<int>(qMax<qint64>(prazo.remainingTime(), 1)))) {
            p.kill();
            p.waitForFinished(5000);
            r.Erro += u"o trabalhador não terminou no tempo"_s;
        } else if (p.exitStatus() == QProcess::NormalExit && e->Falha.isEmpty()) {
            // Codigo stays -1 for a worker that crashed, was killed here or had already failed in
            // a round.
            r.Codigo = p.exitCode();
        }
        r.Erro += QString::fromUtf8(p.readAllStandardError());
        resultados.append(r);
    }
    return resultados;
}

std::unique_ptr<QProcess> IniciarTrabalhador(const QString& nome, const QStringList& argumentos,
                                             const QString& pastaTemporaria)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(VariavelTrabalho), nome);
    ambiente.insert(QString::fromLatin1(VariavelArgumentos), argumentos.join(u'\x1f'));
    // On Unix, Qt takes the path for temporary files from TMPDIR.
    if (!pastaTemporaria.isEmpty())
        ambiente.insert(u"TMPDIR"_s, pastaTemporaria);
    p->setProcessEnvironment(ambiente);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

int RodarTrabalhoDoAmbiente()
{
    const QString nome = qEnvironmentVariable(VariavelTrabalho);
    if (nome.isEmpty())
        return -1;
    const TTrabalho trabalho = trabalhos().value(nome);
    // An unknown name yields an empty function, which tests as false.
    if (!trabalho) {
        std::cerr << "trabalho desconhecido: " << nome.toStdString() << std::endl;
        return 2;
    }
    try {
        // An empty variable splits into one empty string, so work started without arguments still
        // receives a list of one element.
        return trabalho(qEnvironmentVariable(VariavelArgumentos).split(u'\x1f'));
    } catch (const Exception& e) {
        std::cerr << e.Message().toStdString() << std::endl;
        return 1;
    }
}

TRespostas LerRespostas(const QList<TResultadoTrabalhador>& resultados)
{
    static const QString recusa = QStringLiteral("recusa\t");
    TRespostas respostas;
    for (qsizetype w = 0; w < resultados.size(); ++w) {
        const TResultadoTrabalhador& r = resultados.at(w);
        // A failed worker's output is still read below, so its answers count as well.
        // "feita\nrecusa\tsaldo\nx y" gives Feitas["feita"] = 1 and the refusal "saldo"; "x y" is
        // skipped for its space.
        if (r.Codigo != 0)
            respostas.Falhas << QStringLiteral("trabalhador %1: %2").arg(w).arg(r.Erro);
        QStringList deste;
        for (const QString& linha : r.Erro.split(u'\n')) {
            if (linha.startsWith(recusa)) {
                respostas.Recusas << linha.mid(recusa.size());
                deste << linha;
            } else if (!linha.isEmpty() && !linha.contains(u' ') && !linha.contains(u'\t')) {
                ++respostas.Feitas[linha];
                deste << linha;
            }
        }
        respostas.PorTrabalhador << deste;
    }
    return respostas;
}

} // namespace wmstest
