// Runs a report of the external report project by name: the preview (pVisualizar), the
// printer, or a PDF file (GerarPDF, written to vNomeArq). The window hands over its data
// connections by name and the three project parameters.
#pragma once

#include "frame/report/uTFonteDados.h"

#include <QHash>
#include <QString>

class QWidget;

struct TParametrosProjeto
{
    QString Modulo;  // the application name
    QString Versao;  // the program version
    QString Usuario; // user code + " - " + user name
};

// Raises when the project file is missing or invalid, when it has no report of that name,
// or when a connection lacks a field the report prints. `arquivoProjeto` empty: located
// beside the program.
void ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, bool GerarPDF, const QString& vNomeArq,
                       const QHash<QString, const TFonteDados*>& conexoes,
                       const TParametrosProjeto& parametros, QWidget* pai = nullptr,
                       const QString& arquivoProjeto = {});
