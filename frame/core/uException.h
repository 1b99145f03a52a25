// The one exception class of the system: a Portuguese message and a help-context
// number (some saves put the code of the field to refocus there). A database failure
// also carries the driver's native error code, so that callers can tell a kind of
// failure apart without reading the server's (possibly translated) message.
//
// The message is never empty: an exception raised without a text (a fault of the code
// that raised it, or a driver that gave no reason) says so and names the place it was
// raised, so that a message box or a log line never comes out blank.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <source_location>

class Exception : public std::exception
{
public:
    explicit Exception(QString mensagem, int helpContext = 0,
                       std::source_location origem = std::source_location::current())
        : FMessage(std::move(mensagem)), FHelpContext(helpContext)
    {
        if (FMessage.trimmed().isEmpty())
            FMessage = TextoSemDescricao(origem);
        FUtf8 = FMessage.toUtf8();
    }

    // A failure reported by the database: its message and its native error code
    // (SQLSTATE on PostgreSQL, the result code on SQLite).
    static Exception DoBanco(QString mensagem, QString codigoBanco,
                             std::source_location origem = std::source_location::current())
    {
        if (mensagem.trimmed().isEmpty())
            mensagem =
                QStringLiteral("O banco de dados informou uma falha sem descrição") +
                (codigoBanco.isEmpty() ? QString() : QStringLiteral(" (código ") + codigoBanco + u')') + u'.';
        Exception e(std::move(mensagem), 0, origem);
        e.FCodigoBanco = std::move(codigoBanco);
        return e;
    }

    // "Erro sem descrição" and the source file and line where it was raised.
    static QString TextoSemDescricao(const std::source_location& origem)
    {
        QString arquivo = QString::fromUtf8(origem.file_name());
        arquivo = arquivo.mid(arquivo.lastIndexOf(u'/') + 1);
        return QStringLiteral("Erro sem descrição (") + arquivo + u':' + QString::number(origem.line()) +
               QStringLiteral(").");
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
