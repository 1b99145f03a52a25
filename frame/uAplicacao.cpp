#include "frame/uAplicacao.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

QString TituloDaAplicacao()
{
    return u"Zafo WMS - Gestor"_s;
}

QString NomeDaAplicacao()
{
    return u"Gestor"_s;
}

void ConfigurarAplicacao(QApplication& app)
{
    QApplication::setApplicationName(NomeDaAplicacao());
    QApplication::setApplicationDisplayName(TituloDaAplicacao());
    QApplication::setOrganizationName(u"Zafo"_s);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QFile estilo(u":/frame/resources/estilo.qss"_s);
    if (estilo.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(estilo.readAll()));
}
