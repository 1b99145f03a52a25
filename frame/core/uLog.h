// The log as the lower layers see it: four levels and the free routines that write one
// line. Where the line goes is installed by the program's logger (the text log of the
// day); until one is installed, warnings and errors go to standard error and the rest is
// dropped. Platform layers (data, report, grid) log through this unit only, so they never
// depend on the logger's file handling.
#pragma once

#include <QString>
#include <QVariantList>

enum TLogLevel
{
    llDebug = 0,
    llInfo = 1,
    llWarn = 2,
    llError = 3
};

// Receives every line with its level; the receiver decides what to keep.
using TDestinoLog = void (*)(const QString& texto, TLogLevel nivel);
// Installs the receiver (null: back to standard error).
void DefinirDestinoLog(TDestinoLog destino);

void LogDebug(const QString& texto);
void LogInfo(const QString& texto);
void LogWarn(const QString& texto);
void LogError(const QString& texto);
void LogFmt(const QString& formato, const QVariantList& argumentos);
// Writes the message at ERROR and raises it unchanged.
[[noreturn]] void LogException(const QString& Msg);
