// The application set-up that start-up does first: names, locale, Qt's Portuguese texts and visual
// style.
#pragma once

#include <QString>

class QApplication;

// "Zafo WMS - Gestor"
QString TituloDaAplicacao();
// "Gestor": the module name the audit rows record.
QString NomeDaAplicacao();

void ConfigurarAplicacao(QApplication& app);

// Names the system's time zone once for the C library, which otherwise reads the zone file
// again at every local-time conversion (loading thousands of dates). Called by
// ConfigurarAplicacao; programs without it (tools, tests, benchmarks) call it themselves.
void FixarFusoHorario();
