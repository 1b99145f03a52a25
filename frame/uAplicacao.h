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
// The application's style sheet (frame/resources/estilo.qss), which ConfigurarAplicacao sets:
// window and bar colours, and the fields white while editable, grey while read-only or disabled.
QString EstiloDaAplicacao();

// Names the system's time zone once for the C library, which otherwise reads the zone file
// again at every local-time conversion (loading thousands of dates). Called by
// ConfigurarAplicacao; programs without it (tools, tests, benchmarks) call it themselves.
void FixarFusoHorario();
