// The one exception class of the system: a Portuguese message and a help-context
// number (some saves put the code of the field to refocus there).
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

    const QString& Message() const { return FMessage; }
    int HelpContext() const { return FHelpContext; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    int FHelpContext;
    QByteArray FUtf8;
};
