// The process-wide text log: one file per day of start in the folder "Log" under the
// program folder, one line per call, written whole under a lock.
#pragma once

#include "frame/core/uLog.h"

#include <QMutex>
#include <QString>
#include <QVariantList>

class TLoggerSingleton
{
public:
    // The one logger; created on the first call.
    static TLoggerSingleton& ObterInstancia();
    // Makes this logger the receiver of the free log routines (the logger itself is
    // created at the first line).
    static void Instalar();

    void RegistrarLog(const QString& psTexto, TLogLevel ALevel);
    void SetLogLevel(TLogLevel ALevel);
    TLogLevel LogLevel() const;
    QString LogFilePath() const;

    static QString NomeDoNivel(TLogLevel ALevel);
    // "DEBUG", "INFO", "WARN", "ERROR" after trimming and upper-casing; anything else is INFO.
    static TLogLevel NivelDoTexto(const QString& texto);
    // The line as written, without its line end.
    static QString FormatarLinha(const QDateTime& quando, qint64 thread, TLogLevel nivel,
                                 const QString& texto);

    // Forgets the instance so that the next call creates it anew (tests only).
    static void Reiniciar();

private:
    TLoggerSingleton();

    mutable QMutex FLock;
    TLogLevel FLogLevel = llInfo;
    QString FLogFilePath;
    bool FFalhaRelatada = false;
};
