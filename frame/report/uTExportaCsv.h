// Writes a built report as a CSV file for spreadsheet programs: ";" between cells, lines
// ended by CR LF, text in Windows-1252 (the code page those programs expect here); cells
// that hold ";", quotes or line breaks are quoted.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

#include <QByteArray>

class TExportaCsv
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
    static QByteArray Conteudo(const TDocumentoRelatorio& documento);
    // Characters outside the code page become '?'.
    static QByteArray ParaWindows1252(const QString& texto);
};
