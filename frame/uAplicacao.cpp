#include "frame/uAplicacao.h"

#include "frame/uLoggerSingleton.h"
#include "frame/uTraducoesQt.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <ctime>

using namespace Qt::StringLiterals;

QString TituloDaAplicacao()
{
    return u"Zafo WMS - Gestor"_s;
}

QString NomeDaAplicacao()
{
    return u"Gestor"_s;
}

void FixarFusoHorario()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFile::exists(u"/etc/localtime"_s))
        return;
    qputenv("TZ", ":/etc/localtime");
    ::tzset();
}

void ConfigurarAplicacao(QApplication& app)
{
    FixarFusoHorario();
    TLoggerSingleton::Instalar();
    QApplication::setApplicationName(NomeDaAplicacao());
    // No display name: the desktop would append it to the title of every window and message
    // box (" — Zafo WMS - Gestor"), cutting the caption the program gives it. The program's
    // title is TituloDaAplicacao(), which the main window and the messages take themselves.
    QApplication::setOrganizationName(u"Zafo"_s);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstalarTraducoesQt(app);
    app.setStyleSheet(EstiloDaAplicacao());
}

QString EstiloDaAplicacao()
{
    QFile estilo(u":/frame/resources/estilo.qss"_s);
    if (!estilo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(estilo.readAll());
}
