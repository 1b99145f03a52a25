// The application set-up that start-up does first: names, locale and visual style.
#pragma once

#include <QString>

class QApplication;

// "Zafo WMS - Gestor"
QString TituloDaAplicacao();
// "Gestor": the module name the audit rows record.
QString NomeDaAplicacao();

void ConfigurarAplicacao(QApplication& app);
