/*
 * Writes the program's log lines to a dated text file, opening and closing it for each line.
 * Instalar routes the free log routines to RegistrarLog, which filters by level, formats the line
 * and hands it to Gravar under the logger's lock. A failure is remembered in FFalha, so that only
 * the first of a run is announced, and FConferirFim makes the next write check for a cut line. A
 * second lock guards the instance and the failure notice; RegistrarLog takes the two in turn,
 * never one inside the other.
 */
#include "frame/uLoggerSingleton.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Callers must hold travaDaInstancia while they touch this pointer.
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

// Kept outside the instance, so the registered notice survives Reiniciar.
TLoggerSingleton::TAvisoFalha& avisoFalha()
{
    static TLoggerSingleton::TAvisoFalha aviso;
    return aviso;
}

// Whether the file has text whose last line has no line end.
bool terminaEmLinhaCortada(const QString& arquivo)
{
    // Reads just the last byte. A file that is empty or cannot be opened counts as not cut, so no
    // extra line end is written for it.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0 || !f.seek(f.size() - 1))
        return false;
    char ultimo = 0;
    return f.getChar(&ultimo) && ultimo != '\n';
}
} // namespace

TLoggerSingleton::TLoggerSingleton()
{
    const QString pasta = PastaDoPrograma();
    const TIniFile ini(pasta + u"RuvoWMS.ini"_s);
    FLogLevel = NivelDoTexto(ini.ReadString(u"Log"_s, u"Level"_s, u"INFO"_s));

    QDir dir(pasta);
    // mkdir merely returns false when the folder is already there, so the result is not needed.
    dir.mkdir(u"Log"_s);
    dir.mkdir(u"Relatorio"_s);
    // The date is taken once, here: a program started on 05/03/2024 goes on writing to
    // Log20240305.txt after midnight.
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
    // References handed out earlier by ObterInstancia are dangling after this, so no other thread
    // may be logging meanwhile.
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
    // Gives for example "[05/03/2024 14:07:09.123 - 4321] [WARN] texto".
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
    // Needs no lock because the path is set in the constructor and not changed afterwards.
    return FLogFilePath;
}

QString TLoggerSingleton::FalhaDeGravacao() const
{
    QMutexLocker guarda(&FLock);
    return FFalha;
}

void TLoggerSingleton::DefinirAvisoDeFalha(TAvisoFalha aviso)
{
    QMutexLocker guarda(&travaDaInstancia());
    avisoFalha() = std::move(aviso);
}

QString TLoggerSingleton::Gravar(const QByteArray& bytes)
{
    // One unbuffered write of the whole line at the end of the file: nothing is held back to
    // be written later, so a line that failed never reaches the file afterwards.
    const QByteArray caminho = QFile::encodeName(FLogFilePath);
    // O_APPEND places each write at the current end of the file even when another program is
    // writing to it, and O_CREAT brings back a file deleted while the program runs, though not its
    // folder.
    const int fd = ::open(caminho.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return qt_error_string(errno);
    QByteArray saida;
    // The line end closes the leftover of an earlier cut line, so the new line does not run on
    // from it.
    if (FConferirFim && terminaEmLinhaCortada(FLogFilePath))
        saida = "\r\n";
    saida += bytes;
    ssize_t gravados = 0;
    do {
        // EINTR with a negative result means a signal came before any byte was written, so
        // repeating cannot duplicate text.
        gravados = ::write(fd, saida.constData(), static_cast<size_t>(saida.size()));
    } while (gravados < 0 && errno == EINTR);
    QString erro;
    if (gravados < 0) {
        erro = qt_error_string(errno);
    } else if (gravados < saida.size()) {
        // A short write (a full disk, a size limit): the part of the line written is cut off
        // again, unless another program appended after it (the file then keeps it, and the
        // next line starts on a line of its own).
        erro =
            u"gravação incompleta (%1 de %2 bytes); a linha foi descartada"_s.arg(gravados).arg(saida.size());
        // After the write the offset stands just behind our own bytes, and a file size equal to it
        // shows nobody appended since. With 1000 bytes in the file and 30 of 80 written, both are
        // 1030 and the file is cut back to 1000.
        const off_t fim = ::lseek(fd, 0, SEEK_CUR);
        struct stat estado = {};
        if (fim >= gravados && ::fstat(fd, &estado) == 0 && estado.st_size == fim)
            while (::ftruncate(fd, fim - gravados) < 0 && errno == EINTR) {
            }
    }
    // An error from close is kept only when the write itself reported none, so the first cause is
    // the one shown.
    if (::close(fd) < 0 && erro.isEmpty())
        erro = qt_error_string(errno);
    return erro;
}

void TLoggerSingleton::RegistrarLog(const QString& psTexto, TLogLevel ALevel)
{
    QString aviso;
    {
        QMutexLocker guarda(&FLock);
        if (ALevel < FLogLevel)
            return;
        const QString linha =
            FormatarLinha(QDateTime::currentDateTime(), static_cast<qint64>(::gettid()), ALevel, psTexto) +
            u"\r\n"_s;
        const QString erro = Gravar(linha.toUtf8());
        if (erro.isEmpty()) {
            // Clearing the text ends the run of failures, so the next failure is announced again.
            FFalha.clear();
            FConferirFim = false;
            return;
        }
        FConferirFim = true;
        // A text already present means this run of failures has been announced; the line is
        // dropped quietly.
        if (!FFalha.isEmpty())
            return;
        FFalha = u"Não foi possível gravar o log "_s + FLogFilePath + u": "_s + erro;
        aviso = FFalha;
    }
    QTextStream(stderr) << aviso << Qt::endl;
    TAvisoFalha chamar;
    {
        // The function is copied under the lock but called outside it: QMutex is not recursive,
        // and a notice that itself logs or replaces the notice would otherwise deadlock.
        QMutexLocker guarda(&travaDaInstancia());
        chamar = avisoFalha();
    }
    if (chamar)
        chamar(aviso);
}

void TLoggerSingleton::Instalar()
{
    // The instance is looked up for each line rather than captured, so the routing still works
    // after Reiniciar.
    DefinirDestinoLog(
        [](const QString& texto, TLogLevel nivel) { ObterInstancia().RegistrarLog(texto, nivel); });
}
