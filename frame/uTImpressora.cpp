#include "frame/uTImpressora.h"

#include "frame/core/uFormat.h"
#include "frame/core/uPastas.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/uTEtiqueta.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <memory>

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
} // namespace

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
        const QByteArray bytes = TextoDosComandos(*linhas);
        QFile porta(caminho);
        // A device is never created: writing to a missing /dev/lp0 must fail, not make a file.
        QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Truncate;
        if (PortaDeDispositivo(FPorta))
            modo |= QIODevice::ExistingOnly;
        if (!porta.open(modo)) {
            motivo = porta.errorString();
        } else {
            if (porta.write(bytes) != bytes.size() || !porta.flush())
                motivo = porta.errorString();
            porta.close();
            if (motivo.isEmpty() && porta.error() != QFileDevice::NoError)
                motivo = porta.errorString();
        }
    }
    if (!motivo.isEmpty()) {
        LogError(Format(u"Porta \"%s\" (%s): %s"_s, {FPorta, caminho, motivo}));
        LogException(MensagemFalha());
    }
    // The printer takes its time with the label before the next one comes.
    QThread::msleep(500);
}
