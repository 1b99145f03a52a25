// Qt's own texts in Portuguese: the standard dialogs ("Look in", "File name"), the standard
// buttons ("Save", "Cancel") and the edit boxes' context menus.
#pragma once

#include <QString>

class QCoreApplication;

// Installs on app Qt's translation catalogue "qtbase" for Brazilian Portuguese, or for
// Portuguese when that one is missing, read from pasta (Qt's translations folder when empty).
// Returns false, installing nothing, when neither is found there (the texts stay in English).
bool InstalarTraducoesQt(QCoreApplication& app, const QString& pasta = QString());
