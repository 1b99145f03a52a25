// The process-wide text log: one file per day of start in the folder "Log" under the
// program folder, one line per call, written whole under a lock.
//
// A log that cannot be written (a full disk, a removed folder) never interrupts the work
// being logged. The failure is reported once, when it starts: on standard error, in
// FalhaDeGravacao() and to the notice the program registered (the main window shows it);
// it is reported again only after the log has been written once more. A line is written
// whole or not at all: one write of the whole line at the end of the file, and a write cut
// short (the disk filled up halfway) is cut off the file again. A line that failed is
// dropped, never written later, so no line appears twice. Should a cut line stay all the
// same (another program appended behind it), the next line starts on a line of its own.
#pragma once

#include "frame/core/uLog.h"

#include <QMutex>
#include <QString>
#include <QVariantList>

#include <functional>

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

    // Why the log could not be written the last time it failed; empty while it is written.
    QString FalhaDeGravacao() const;
    // Called once when the log starts failing, with the text of FalhaDeGravacao(), from
    // the thread that logged (outside the logger's lock). An empty function removes it.
    using TAvisoFalha = std::function<void(const QString&)>;
    static void DefinirAvisoDeFalha(TAvisoFalha aviso);

private:
    TLoggerSingleton();
    // Writes the bytes at the end of the file, whole or not at all; the reason when it could not.
    QString Gravar(const QByteArray& bytes);

    mutable QMutex FLock;
    TLogLevel FLogLevel = llInfo;
    QString FLogFilePath;
    QString FFalha;
    // Whether the file may end in a cut line (before the first write, after a failure).
    bool FConferirFim = true;
};
