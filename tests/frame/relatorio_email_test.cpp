// E-mail export: the report's PDF reaches an SMTP receiver started by the test, attached
// to a message with the system's body line; a silent or refusing server is reported.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTEnviaEmail.h"
#include "support/uRespostas.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>
#include <thread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A throw-away SMTP receiver on 127.0.0.1 serving one session in its own thread.
class TReceptorSmtp
{
public:
    // Returns only once the thread has passed its port back, so Porta() is usable at once.
    // respostaRcpt sets the reply to RCPT, which lets a test play a refusing server.
    explicit TReceptorSmtp(QByteArray respostaRcpt = "250 OK")
    {
        std::promise<quint16> porta;
        auto futuro = porta.get_future();
        FThread = std::thread([this, &porta, respostaRcpt] {
            QTcpServer servidor;
            // Port 0 lets the system choose a free port.
            servidor.listen(QHostAddress::LocalHost, 0);
            porta.set_value(servidor.serverPort());
            // The time limits here and below let the thread end by itself; without them, joining
            // it could wait forever for a client that never comes.
            if (!servidor.waitForNewConnection(20000))
                return;
            QTcpSocket* s = servidor.nextPendingConnection();
            auto responder = [s](const QByteArray& r) {
                s->write(r + "\r\n");
                s->waitForBytesWritten(5000);
            };
            responder("220 receptor de teste");
            bool emDados = false;
            while (s->state() == QAbstractSocket::ConnectedState) {
                if (!s->canReadLine() && !s->waitForReadyRead(20000))
                    break;
                // One read can bring several lines, so the complete ones are handled before
                // waiting again; a partial line stays buffered.
                while (s->canReadLine()) {
                    const QByteArray linha = s->readLine();
                    if (emDados) {
                        // A line with a single dot ends the message; until then lines are content,
                        // even when they look like commands.
                        if (linha == ".\r\n") {
                            emDados = false;
                            responder("250 mensagem aceita");
                        } else {
                            FDados += linha;
                        }
                        continue;
                    }
                    FComandos << QString::fromUtf8(linha).trimmed();
                    // The hyphen after 250 marks a reply line that has another after it.
                    if (linha.startsWith("EHLO"))
                        responder("250-localhost\r\n250 OK");
                    else if (linha.startsWith("RCPT"))
                        responder(respostaRcpt);
                    else if (linha.startsWith("DATA")) {
                        responder("354 envie");
                        emDados = true;
                    } else if (linha.startsWith("QUIT")) {
                        responder("221 tchau");
                        s->disconnectFromHost();
                        return;
                    } else
                        responder("250 OK");
                }
            }
        });
        FPorta = futuro.get();
    }
    ~TReceptorSmtp() { FThread.join(); }

    quint16 Porta() const { return FPorta; }
    // Read after the session (the destructor joins the thread).
    const QStringList& Comandos() const { return FComandos; }
    const QByteArray& Dados() const { return FDados; }
    // Waits for the session to end so the recorded data can be read. The empty thread put in its
    // place keeps the destructor's join valid, as joining the same thread twice throws.
    void Aguardar()
    {
        FThread.join();
        FThread = std::thread([] {});
    }

private:
    std::thread FThread;
    quint16 FPorta = 0;
    // Written by the receiver thread without a lock, as is FDados, so neither may be read before
    // that thread is joined.
    QStringList FComandos;
    QByteArray FDados;
};

} // namespace

TEST(RelatorioEmail, PdfAnexadoChegaAoServidor)
{
    TReceptorSmtp receptor;
    TConfigEmail config;
    config.Servidor = u"127.0.0.1"_s;
    config.Porta = receptor.Porta();
    config.Remetente = u"wms@zafo.com.br"_s;
    config.TempoLimite = 10;
    // The window takes its mail settings from storage, not from this object, so they are saved
    // first.
    config.Gravar();

    TFrmRelDemonstracao frm;
    frm.Preencher(2, 2);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    // Stands in for the mail dialog: it fills in the recipient and returns true to go ahead. The
    // attachment name checked here is the window title plus .Pdf.
    TDialogosRelatorio::DefinirEmail([](TMensagemEmail& m, TConfigEmail& c) {
        EXPECT_EQ(c.Remetente, u"wms@zafo.com.br"_s); // read back from the settings file
        EXPECT_EQ(m.NomeAnexo, u"Demonstração de Saídas.Pdf"_s);
        m.Para = {u"gerente@cliente.com.br"_s};
        return true;
    });
    TRespostas respostas;
    const bool enviado = janela.EnviarEmail();
    // Clears the hook, which is set through the class and would otherwise stay in place for later
    // tests.
    TDialogosRelatorio::DefinirEmail({});
    receptor.Aguardar();
    ASSERT_TRUE(enviado) << (respostas.Mensagens().isEmpty()
                                 ? std::string()
                                 : respostas.Mensagens().at(0).Texto.toStdString());
    EXPECT_TRUE(receptor.Comandos().contains(u"MAIL FROM:<wms@zafo.com.br>"_s));
    EXPECT_TRUE(receptor.Comandos().contains(u"RCPT TO:<gerente@cliente.com.br>"_s));
    const QByteArray& d = receptor.Dados();
    EXPECT_TRUE(d.contains("Content-Disposition: attachment; filename="));
    EXPECT_TRUE(d.contains("Content-Type: application/pdf"));

    // The body is the system's single line; the attachment is the report's PDF.
    const QList<QByteArray> partes = d.split('\n');
    QByteArray corpo, anexo;
    int parte = 0;
    bool conteudo = false;
    // parte counts boundary lines, and conteudo turns true at the blank line that ends a part's
    // headers. Part 1 is the body and part 2 the attachment; a further boundary raises parte to 3,
    // so what follows is ignored.
    for (const QByteArray& bruta : partes) {
        const QByteArray linha = bruta.trimmed();
        if (linha.startsWith("--zafo-")) {
            ++parte;
            conteudo = false;
            continue;
        }
        if (parte > 0 && !conteudo) {
            conteudo = linha.isEmpty();
            continue;
        }
        if (parte == 1)
            corpo += linha;
        else if (parte == 2)
            anexo += linha;
    }
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(corpo)), u"Email enviado pelo Zafo WMS"_s);
    const QByteArray pdf = QByteArray::fromBase64(anexo);
    // Checking both the opening and the closing marker shows that neither end of the PDF was cut
    // off.
    EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST(RelatorioEmail, DestinatarioRecusadoEServidorAusente)
{
    TMensagemEmail m;
    m.Para = {u"x@y"_s};
    m.Assunto = u"Teste"_s;
    {
        TReceptorSmtp receptor("550 caixa inexistente");
        TConfigEmail c;
        c.Servidor = u"127.0.0.1"_s;
        c.Porta = receptor.Porta();
        c.TempoLimite = 10;
        try {
            TEnviaEmail::Enviar(c, m);
            // Reached only if the refusal raised no exception.
            ADD_FAILURE();
        } catch (const Exception& e) {
            // The server's own reply has to appear in the message, so the reason for the refusal
            // isn't lost.
            EXPECT_TRUE(e.Message().contains(u"550 caixa inexistente"_s)) << e.what();
        }
    }
    // No server is set here, so sending must fail with the same exception type.
    TConfigEmail vazio;
    EXPECT_THROW(TEnviaEmail::Enviar(vazio, m), Exception);
}
