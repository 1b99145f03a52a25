/*
 * Loads Qt's own Portuguese texts and installs them on the application, logging a warning and
 * carrying on in English when they are missing.
 */
#include "frame/uTraducoesQt.h"

#include "frame/core/uLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool InstalarTraducoesQt(QCoreApplication& app, const QString& pasta)
{
    const QString origem = pasta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : pasta;
    // Owned by app, because an installed translator must outlive this function; only the failure
    // path deletes it by hand.
    auto* traducao = new QTranslator(&app);
    // The locale's languages in order ("pt-BR", then "pt"): qtbase_pt_BR.qm, else qtbase_pt.qm.
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), u"qtbase"_s, u"_"_s, origem)) {
        delete traducao;
        LogWarn(u"Traduções do Qt (qtbase, pt_BR/pt) não encontradas em "_s + origem +
                u": as janelas padrão do Qt ficam em inglês."_s);
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    return true;
}
