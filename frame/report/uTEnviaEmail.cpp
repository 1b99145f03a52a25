/*
 * Sends a report by e-mail over a plain SMTP conversation, with settings kept in an ini file. The
 * message is built whole in memory as MIME text, then handed to a session that lives for one send.
 * Each step blocks until the server answers with the expected code; a timeout or any other code
 * raises an exception, which abandons the remaining steps and closes the socket as the session is
 * destroyed.
 */
#include "frame/report/uTEnviaEmail.h"

#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/core/uComputador.h"
#include "frame/core/uLog.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>
#include <QUuid>

using namespace Qt::StringLiterals;

QString TConfigEmail::Arquivo()
{
    return PastaDoPrograma() + u"Relatorio.ini"_s;
}

TConfigEmail TConfigEmail::Ler()
{
    // A missing port reads as 25 and a missing time limit as 60 seconds; section and key names
    // must match those in Gravar.
    const TIniFile ini(Arquivo());
    TConfigEmail c;
    c.Servidor = ini.ReadString(u"Email"_s, u"Servidor"_s);
    c.Porta = ini.ReadInteger(u"Email"_s, u"Porta"_s, 25);
    c.Usuario = ini.ReadString(u"Email"_s, u"Usuario"_s);
    c.Senha = ini.ReadString(u"Email"_s, u"Senha"_s);
    c.Remetente = ini.ReadString(u"Email"_s, u"Remetente"_s);
    c.TempoLimite = ini.ReadInteger(u"Email"_s, u"TempoLimite"_s, 60);
    return c;
}

void TConfigEmail::Gravar() const
{
    TIniFile ini(Arquivo());
    ini.WriteString(u"Email"_s, u"Servidor"_s, Servidor);
    ini.WriteInteger(u"Email"_s, u"Porta"_s, Porta);
    ini.WriteString(u"Email"_s, u"Usuario"_s, Usuario);
    ini.WriteString(u"Email"_s, u"Senha"_s, Senha);
    ini.WriteString(u"Email"_s, u"Remetente"_s, Remetente);
    ini.WriteInteger(u"Email"_s, u"TempoLimite"_s, TempoLimite);
}

namespace {

// One character above 126 encodes the whole text: "Olá" becomes =?UTF-8?B?T2zDoQ==?=, while plain
// ASCII passes unchanged.
QByteArray Cabecalho(const QString& texto)
{
    // Non-ASCII header text travels as an encoded word.
    bool ascii = true;
    for (QChar c : texto)
        if (c.unicode() > 126)
            ascii = false;
    return ascii ? texto.toUtf8() : QByteArray("=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=");
}

QByteArray EmLinhas(const QByteArray& base64)
{
    // MIME limits encoded lines to 76 characters: 100 characters give one line of 76 and one of
    // 24. Empty input gives no line at all.
    QByteArray r;
    for (qsizetype i = 0; i < base64.size(); i += 76)
        r += base64.mid(i, 76) + "\r\n";
    return r;
}

class TSessaoSmtp
{
public:
    // The limit is configured in seconds and the socket waits in milliseconds, so 60 becomes
    // 60000.
    explicit TSessaoSmtp(const TConfigEmail& c) : FConfig(c), FEspera(c.TempoLimite * 1000) {}

    void Conectar()
    {
        FSocket.connectToHost(FConfig.Servidor, quint16(FConfig.Porta));
        if (!FSocket.waitForConnected(FEspera))
            throw Exception(QString(u"Não foi possível conectar ao servidor de e-mail "_s % FConfig.Servidor %
                                    u':' % QString::number(FConfig.Porta) % u": "_s % FSocket.errorString()));
        // The server speaks first: its 220 greeting must be read before any command, or it would
        // be taken for the answer to EHLO.
        Esperar(220, u"conexão"_s);
    }

    // Sends a command and checks the answer's code.
    QByteArray Comando(const QByteArray& linha, int codigo, const QString& etapa)
    {
        FSocket.write(linha + "\r\n");
        return Esperar(codigo, etapa);
    }

    // Reads no answer, because the server stays silent during the message body until the closing
    // dot.
    void Enviar(const QByteArray& dados) { FSocket.write(dados); }

    QByteArray Esperar(int codigo, const QString& etapa)
    {
        QByteArray resposta;
        for (;;) {
            // A line may arrive in pieces, so wait until it is whole. The time limit applies to
            // each wait, not to the entire answer.
            while (!FSocket.canReadLine()) {
                if (!FSocket.waitForReadyRead(FEspera))
                    throw Exception(QString(u"O servidor de e-mail não respondeu ("_s % etapa % u"): "_s %
                                            FSocket.errorString()));
            }
            const QByteArray linha = FSocket.readLine();
            resposta += linha;
            // "250-..." continues, "250 ..." ends the answer.
            if (linha.size() < 4 || linha.at(3) != '-')
                break;
        }
        // The code comes from the first line of the answer; text that is not a number converts to
        // 0 and so counts as a refusal.
        if (resposta.left(3).toInt() != codigo)
            throw Exception(QString(u"O servidor de e-mail recusou o envio ("_s % etapa % u"): "_s %
                                    QString::fromUtf8(resposta).trimmed()));
        return resposta;
    }

    void Encerrar()
    {
        // The answer to QUIT is not awaited: the server has already accepted the message, so
        // nothing here can undo the sending.
        FSocket.write("QUIT\r\n");
        FSocket.waitForBytesWritten(FEspera);
        FSocket.disconnectFromHost();
    }

private:
    // Held by reference, so the configuration must outlive the session.
    const TConfigEmail& FConfig;
    int FEspera;
    QTcpSocket FSocket;
};

} // namespace

QByteArray TEnviaEmail::Montar(const TConfigEmail& config, const TMensagemEmail& m)
{
    // The boundary holds hyphens, which this base64 alphabet lacks, so no encoded line can be
    // mistaken for it.
    const QByteArray fronteira = "zafo-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QByteArray d;
    d += "From: <" + config.Remetente.toUtf8() + ">\r\n";
    d += "To: " + m.Para.join(u", "_s).toUtf8() + "\r\n";
    d += "Subject: " + Cabecalho(m.Assunto) + "\r\n";
    // The C locale keeps day and month names in English, as mail headers require, whatever the
    // user's language.
    d += "Date: " +
         QLocale::c().toString(QDateTime::currentDateTime(), u"ddd, dd MMM yyyy hh:mm:ss t"_s).toUtf8() +
         "\r\n";
    d += "MIME-Version: 1.0\r\n";
    d += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
    d += "--" + fronteira + "\r\n";
    d += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    d += EmLinhas(m.Corpo.toUtf8().toBase64());
    // The name decides whether there is an attachment: content without a name is left out, and a
    // name without content gives an empty part.
    if (!m.NomeAnexo.isEmpty()) {
        d += "--" + fronteira + "\r\n";
        d += "Content-Type: application/pdf; name=\"" + Cabecalho(m.NomeAnexo) + "\"\r\n";
        d += "Content-Transfer-Encoding: base64\r\n";
        d += "Content-Disposition: attachment; filename=\"" + Cabecalho(m.NomeAnexo) + "\"\r\n\r\n";
        d += EmLinhas(m.Anexo.toBase64());
    }
    // The two trailing hyphens mark the end of the last part.
    d += "--" + fronteira + "--\r\n";
    return d;
}

void TEnviaEmail::Enviar(const TConfigEmail& config, const TMensagemEmail& m)
{
    if (config.Servidor.isEmpty())
        throw Exception(
            QString(u"Servidor de e-mail não configurado (arquivo "_s % TConfigEmail::Arquivo() % u")."_s));
    if (m.Para.isEmpty())
        throw Exception(u"Informe o destinatário do e-mail."_s);
    TSessaoSmtp s(config);
    s.Conectar();
    s.Comando("EHLO " + NomeDoComputador().toUtf8(), 250, u"EHLO"_s);
    // An empty user skips authentication. Otherwise the server prompts with 334 for the user and
    // again for the password, then confirms with 235.
    if (!config.Usuario.isEmpty()) {
        s.Comando("AUTH LOGIN", 334, u"AUTH"_s);
        s.Comando(config.Usuario.toUtf8().toBase64(), 334, u"AUTH"_s);
        s.Comando(config.Senha.toUtf8().toBase64(), 235, u"AUTH"_s);
    }
    s.Comando("MAIL FROM:<" + config.Remetente.toUtf8() + ">", 250, u"MAIL FROM"_s);
    // One refused recipient raises before DATA, so the message goes to nobody rather than to part
    // of the list.
    for (const QString& para : m.Para)
        s.Comando("RCPT TO:<" + para.trimmed().toUtf8() + ">", 250, u"RCPT TO"_s);
    s.Comando("DATA", 354, u"DATA"_s);
    // Every line is base64 or a header, so no line begins with a dot to be doubled.
    s.Enviar(Montar(config, m));
    // Montar ends with a line break and Comando adds another after the dot, which leaves the dot
    // alone on its line and so ends the message.
    s.Comando(".", 250, u"DATA"_s);
    s.Encerrar();
    LogInfo(QString(u"E-mail enviado para "_s % m.Para.join(u", "_s) % u": "_s % m.Assunto));
}
