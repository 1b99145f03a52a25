// The one exception class of the system: a Portuguese message and a help-context
// number (some saves put the code of the field to refocus there). A database failure
// also carries the driver's native error code, so that callers can tell a kind of
// failure apart without reading the server's (possibly translated) message.
#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString mensagem, int helpContext = 0)
        : FMessage(std::move(mensagem)), FHelpContext(helpContext), FUtf8(FMessage.toUtf8())
    {
    }

    // A failure reported by the database: its message and its native error code
    // (SQLSTATE on PostgreSQL, the result code on SQLite).
    static Exception DoBanco(QString mensagem, QString codigoBanco)
    {
        Exception e(std::move(mensagem));
        e.FCodigoBanco = std::move(codigoBanco);
        return e;
    }

    const QString& Message() const { return FMessage; }
    int HelpContext() const { return FHelpContext; }
    // Empty for errors that did not come from the database.
    const QString& CodigoBanco() const { return FCodigoBanco; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    int FHelpContext;
    QByteArray FUtf8;
    QString FCodigoBanco;
};

// A silent stop: the action under way ends without a message (the toolbar and the windows'
// handlers swallow it), as when the user answered No to a window's own question.
class EAbort : public Exception
{
public:
    EAbort() : Exception(QString()) {}
};

[[noreturn]] inline void Abort()
{
    throw EAbort();
}
