// Base of every business object: logging routines that put the object's class name
// in square brackets before each message, and log-and-raise in one step.
#pragma once

#include <QString>
#include <QVariantList>

class Exception;
class TLoggerSingleton;

class TPadrao
{
public:
    TPadrao();
    virtual ~TPadrao();
    TPadrao(const TPadrao&) = default;
    TPadrao& operator=(const TPadrao&) = default;

    // The run-time class name, e.g. "TSaida".
    QString ClassName() const;

protected:
    // "[" + class name + "] "
    QString Prefixo() const;

    [[noreturn]] void LogException(const QString& msg) const;
    [[noreturn]] void LogExceptionFmt(const QString& msg, const QVariantList& argumentos) const;
    // Logs the message behind the class name like LogException, but raises it as it is:
    // for messages that must reach the user exactly as written.
    [[noreturn]] void LogExceptionSemPrefixo(const QString& msg) const;
    // For a handler: a lost connection is logged and raised again as it is (callers tell it
    // by its code); any other failure is logged and raised behind the class name.
    [[noreturn]] void LogExceptionExcetoQueda(const Exception& e) const;
    void LogFmt(const QString& msg, const QVariantList& argumentos = {}) const;
    void LogWarnFmt(const QString& msg, const QVariantList& argumentos = {}) const;
    void LogError(const QString& msg) const;
    void LogDebugFmt(const QString& msg, const QVariantList& argumentos = {}) const;

private:
    // The logger is looked up at each call, so a business object never holds a stale one.
    static TLoggerSingleton& vLogger();
};
