// Sends a report by e-mail: a message with one attachment, through the SMTP server whose
// settings the user keeps in the report settings file ("Relatorio.ini" in the program
// folder, section [Email]: Servidor, Porta (25), Usuario, Senha, Remetente, TempoLimite
// in seconds (60)).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TConfigEmail
{
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;
    QString Remetente;
    int TempoLimite = 60;

    static QString Arquivo();
    static TConfigEmail Ler();
    void Gravar() const;
};

struct TMensagemEmail
{
    QStringList Para;
    QString Assunto;
    QString Corpo = QStringLiteral("Email enviado pelo Zafo WMS");
    QString NomeAnexo;
    QByteArray Anexo;
};

class TEnviaEmail
{
public:
    // Raises with the server's answer when the message is refused or the server is silent.
    static void Enviar(const TConfigEmail& config, const TMensagemEmail& mensagem);
    // The message as sent after DATA (MIME, attachment in base64), without the final dot.
    static QByteArray Montar(const TConfigEmail& config, const TMensagemEmail& mensagem);
};
