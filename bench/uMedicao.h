// Measuring a case against its limit program in the same benchmark loop: the time of each
// and the peak resident memory each adds above the memory before it (Linux: VmHWM after
// returning free memory to the system and resetting the mark through /proc/self/clear_refs).
#pragma once

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <malloc.h>

namespace medicao {

inline qint64 CampoDoStatus(const char* nome)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(nome))
            return linha.mid(qsizetype(std::strlen(nome))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Peak resident memory of a piece of work above the memory before it, in MB.
class TPico
{
public:
    TPico()
    {
        // Free memory goes back to the system first, so that work reusing it shows too.
        malloc_trim(0);
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
        FAntes = CampoDoStatus("VmRSS:");
    }
    double MB() const { return double(CampoDoStatus("VmHWM:") - FAntes) / 1024.0; }

private:
    qint64 FAntes = 0;
};

inline double Ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Processor time of the calling thread in milliseconds (user and system): unlike the
// elapsed time, hardly moved by other programs sharing the machine.
inline double MsDeProcessador()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the case and its limit alternately (each returns the milliseconds of what it
// measures); the case's time is the benchmark's time (register it with UseManualTime).
// Counters: the limit's time (limite_ms), the ratio case/limit (razao), the same ratio of
// the processor time of this thread (razao_cpu: steadier on a busy machine, blind to other
// threads) and the peak memory of each (pico_MB, pico_limite_MB).
template <typename Caso, typename Limite> void Medir(benchmark::State& estado, Caso caso, Limite limite)
{
    double somaCaso = 0, somaLimite = 0, cpuCaso = 0, cpuLimite = 0, pico = 0, picoLimite = 0;
    for (auto _ : estado) {
        {
            TPico p;
            const double cpu = MsDeProcessador();
            somaLimite += limite();
            cpuLimite += MsDeProcessador() - cpu;
            picoLimite = std::max(picoLimite, p.MB());
        }
        {
            TPico p;
            const double cpu = MsDeProcessador();
            const double d = caso();
            cpuCaso += MsDeProcessador() - cpu;
            somaCaso += d;
            pico = std::max(pico, p.MB());
            estado.SetIterationTime(d / 1000.0);
        }
    }
    const double n = double(estado.iterations());
    estado.counters["limite_ms"] = somaLimite / n;
    estado.counters["razao"] = somaCaso / std::max(somaLimite, 1e-9);
    estado.counters["razao_cpu"] = cpuCaso / std::max(cpuLimite, 1e-9);
    estado.counters["pico_MB"] = pico;
    estado.counters["pico_limite_MB"] = picoLimite;
}

} // namespace medicao
