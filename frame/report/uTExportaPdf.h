// Writes a built report as a PDF file (A4, the document's orientation).
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

#include <QByteArray>

class QIODevice;

class TExportaPdf
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
    static QByteArray EmMemoria(const TDocumentoRelatorio& documento);
    static void Escrever(const TDocumentoRelatorio& documento, QIODevice& destino);
};
