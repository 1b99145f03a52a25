#include "frame/uLoggerSingleton.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<TLoggerSingleton>& instancia()
{
    static std::unique_ptr<TLoggerSingleton> logger;
    return logger;
}

QMutex& travaDaInstancia()
{
    static QMutex m;
    return m;
}
} // namespace

TLoggerSingleton::TLoggerSingleton()
{
    const QString pasta = PastaDoPrograma();
    const TIniFile ini(pasta + u"RuvoWMS.ini"_s);
    FLogLevel = NivelDoTexto(ini.ReadString(u"Log"_s, u"Level"_s, u"INFO"_s));

    QDir dir(pasta);
    dir.mkdir(u"Log"_s);
    dir.mkdir(u"Relatorio"_s);
    FLogFilePath = pasta + u"Log/Log"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s;
    if (!QFile::exists(FLogFilePath)) {
        QFile f(FLogFilePath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.close();
    }
}

TLoggerSingleton& TLoggerSingleton::ObterInstancia()
{
    QMutexLocker guarda(&travaDaInstancia());
    if (!instancia())
        instancia().reset(new TLoggerSingleton());
    return *instancia();
}

void TLoggerSingleton::Reiniciar()
{
    QMutexLocker guarda(&travaDaInstancia());
    instancia().reset();
}

QString TLoggerSingleton::NomeDoNivel(TLogLevel ALevel)
{
    switch (ALevel) {
    case llDebug:
        return u"DEBUG"_s;
    case llInfo:
        return u"INFO"_s;
    case llWarn:
        return u"WARN"_s;
    case llError:
        return u"ERROR"_s;
    }
    return u"INFO"_s;
}

TLogLevel TLoggerSingleton::NivelDoTexto(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == u"DEBUG"_s)
        return llDebug;
    if (t == u"WARN"_s)
        return llWarn;
    if (t == u"ERROR"_s)
        return llError;
    return llInfo;
}

QString TLoggerSingleton::FormatarLinha(const QDateTime& quando, qint64 thread, TLogLevel nivel,
                                        const QString& texto)
{
    return u'[' + quando.toString(u"dd/MM/yyyy HH:mm:ss.zzz"_s) + u" - "_s + QString::number(thread) +
           u"] ["_s + NomeDoNivel(nivel) + u"] "_s + texto;
}

void TLoggerSingleton::SetLogLevel(TLogLevel ALevel)
{
    QMutexLocker guarda(&FLock);
    FLogLevel = ALevel;
}

TLogLevel TLoggerSingleton::LogLevel() const
{
    QMutexLocker guarda(&FLock);
    return FLogLevel;
}

QString TLoggerSingleton::LogFilePath() const
{
    return FLogFilePath;
}

void TLoggerSingleton::RegistrarLog(const QString& psTexto, TLogLevel ALevel)
{
    QMutexLocker guarda(&FLock);
    if (ALevel < FLogLevel)
        return;
    const QString linha =
        FormatarLinha(QDateTime::currentDateTime(), static_cast<qint64>(::gettid()), ALevel, psTexto) +
        u"\r\n"_s;
    // A log that cannot be written never interrupts the work that was being logged:
    // the failure is reported once on the terminal instead.
    QFile f(FLogFilePath);
    const QByteArray bytes = linha.toUtf8();
    const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(bytes) == bytes.size();
    f.close();
    if (!ok && !FFalhaRelatada) {
        FFalhaRelatada = true;
        QTextStream(stderr) << u"Não foi possível gravar o log "_s << FLogFilePath << u": "_s
                            << f.errorString() << Qt::endl;
    } else if (ok) {
        FFalhaRelatada = false;
    }
}

void TLoggerSingleton::Instalar()
{
    DefinirDestinoLog(
        [](const QString& texto, TLogLevel nivel) { ObterInstancia().RegistrarLog(texto, nivel); });
}
