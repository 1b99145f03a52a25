/*
 * Passes each message with its level to one process-wide receiver or, when none is installed, to
 * standard error from warnings up.
 */
#include "frame/core/uLog.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"

#include <QTextStream>

#include <atomic>

namespace {
std::atomic<TDestinoLog> destinoAtual{nullptr};

void registrar(const QString& texto, TLogLevel nivel)
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces the
    // receiver meanwhile.
    if (const TDestinoLog destino = destinoAtual.load()) {
        destino(texto, nivel);
        return;
    }
    if (nivel >= llWarn)
        QTextStream(stderr) << texto << Qt::endl;
}
} // namespace

void DefinirDestinoLog(TDestinoLog destino)
{
    destinoAtual.store(destino);
}

void LogDebug(const QString& texto)
{
    registrar(texto, llDebug);
}

void LogInfo(const QString& texto)
{
    registrar(texto, llInfo);
}

void LogWarn(const QString& texto)
{
    registrar(texto, llWarn);
}

void LogError(const QString& texto)
{
    registrar(texto, llError);
}

void LogFmt(const QString& formato, const QVariantList& argumentos)
{
    registrar(Format(formato, argumentos), llInfo);
}

void LogException(const QString& Msg)
{
    // Logged before the throw, so the message goes out even when a caller swallows the exception.
    registrar(Msg, llError);
    throw Exception(Msg);
}
