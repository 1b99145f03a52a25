#include "frame/uTImpressora.h"

#include "frame/core/uFormat.h"
#include "frame/core/uPastas.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/uTEtiqueta.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Windows port names and the Linux devices they stand for.
struct TPortaDispositivo
{
    const char16_t* Prefixo;
    const char16_t* Dispositivo;
};
constexpr TPortaDispositivo PortasDispositivo[] = {
    {u"LPT", u"/dev/lp"},
    {u"COM", u"/dev/ttyS"},
    {u"USB", u"/dev/usb/lp"},
};

// The device for a Windows port name, or an empty text when the name is not one.
QString Dispositivo(const QString& pPorta)
{
    QString nome = pPorta.trimmed().toUpper();
    if (nome.endsWith(u':'))
        nome.chop(1);
    if (nome == u"PRN"_s)
        return u"/dev/lp0"_s;
    static const QRegularExpression formato(u"^(LPT|COM|USB)0*([1-9][0-9]{0,2})$"_s);
    const QRegularExpressionMatch m = formato.match(nome);
    if (!m.hasMatch())
        return {};
    for (const TPortaDispositivo& p : PortasDispositivo) {
        if (m.captured(1) == QStringView(p.Prefixo))
            return QString::fromUtf16(p.Dispositivo) + QString::number(m.captured(2).toInt() - 1);
    }
    return {};
}

int& tempoLimitePorta()
{
    static int ms = 5000;
    return ms;
}

QString textoDoErro(int erro)
{
    return QString::fromLocal8Bit(std::strerror(erro));
}

// Writes the bytes to the port, replacing what a file of that name held, without ever
// blocking past the time limit: a FIFO nobody reads (a print server that is down) cannot
// even be opened for writing until someone reads it, and a busy device may not take the
// bytes. Returns the reason of the failure, or an empty text.
QString escreverNaPorta(const QString& caminho, bool dispositivo, const QByteArray& bytes)
{
    QElapsedTimer relogio;
    relogio.start();
    const int limite = tempoLimitePorta();
    const QByteArray nome = QFile::encodeName(caminho);
    // A device is never created: writing to a missing /dev/lp0 must fail, not make a file.
    const int modo = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_TRUNC | (dispositivo ? 0 : O_CREAT);
    int fd = -1;
    for (;;) {
        fd = ::open(nome.constData(), modo, 0666);
        if (fd >= 0)
            break;
        // ENXIO: a FIFO without a reader; tried again until the time limit.
        if (errno != ENXIO && errno != EINTR && errno != EAGAIN)
            return textoDoErro(errno);
        if (relogio.elapsed() >= limite)
            return u"a porta não foi aberta em %1 ms (ninguém a lê)"_s.arg(limite);
        QThread::msleep(10);
    }
    QString motivo;
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + enviados, static_cast<size_t>(bytes.size() - enviados));
        if (n > 0) {
            enviados += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            motivo = textoDoErro(errno);
            break;
        }
        const qint64 resta = limite - relogio.elapsed();
        pollfd espera{fd, POLLOUT, 0};
        if (resta <= 0 || ::poll(&espera, 1, static_cast<int>(resta)) == 0) {
            motivo = u"a porta não recebeu a etiqueta em %1 ms"_s.arg(limite);
            break;
        }
    }
    if (::close(fd) != 0 && motivo.isEmpty())
        motivo = textoDoErro(errno);
    return motivo;
}
} // namespace

void TImpressora::DefinirTempoLimitePorta(int pMilissegundos)
{
    tempoLimitePorta() = pMilissegundos > 0 ? pMilissegundos : 5000;
}

QString TImpressora::MensagemFalha()
{
    return u"Falha ao imprimir etiqueta!\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação"_s;
}

bool TImpressora::PortaDeDispositivo(const QString& pPorta)
{
    return !Dispositivo(pPorta).isEmpty();
}

QString TImpressora::NormalizarPorta(const QString& pPorta)
{
    return pPorta.contains(u'/') ? pPorta : pPorta.toUpper();
}

QString TImpressora::CaminhoDaPorta(const QString& pPorta)
{
    const QString dispositivo = Dispositivo(pPorta);
    if (!dispositivo.isEmpty())
        return dispositivo;
    if (pPorta.isEmpty() || QDir::isAbsolutePath(pPorta))
        return pPorta;
    return QDir::cleanPath(PastaDoPrograma() + pPorta);
}

QByteArray TImpressora::TextoDosComandos(const QStringList& pLinhas)
{
    QString texto;
    for (const QString& linha : pLinhas)
        texto += linha + u"\r\n"_s;
    texto += u"\r\n"_s;
    return TExportaCsv::ParaWindows1252(texto);
}

void TImpressora::Imprimir(const TEtiqueta& pEtiqueta)
{
    const std::unique_ptr<QStringList> linhas = pEtiqueta.Comandos(FModelo);
    const QString caminho = CaminhoDaPorta(FPorta);
    QString motivo;
    if (!linhas) {
        motivo = Format(u"a etiqueta %s não tem comandos para o modelo %d"_s,
                        {pEtiqueta.ClassName(), static_cast<int>(FModelo)});
    } else if (caminho.isEmpty()) {
        motivo = u"porta não informada"_s;
    } else {
        motivo = escreverNaPorta(caminho, PortaDeDispositivo(FPorta), TextoDosComandos(*linhas));
    }
    if (!motivo.isEmpty()) {
        LogError(Format(u"Porta \"%s\" (%s): %s"_s, {FPorta, caminho, motivo}));
        LogException(MensagemFalha());
    }
    // The printer takes its time with the label before the next one comes.
    QThread::msleep(500);
}
