// The program folder (where the data-link file, the settings file and the Log and
// Relatorio folders live). Tests point it at a temporary folder.
#pragma once

#include <QString>

// The program folder with a trailing '/'.
QString PastaDoPrograma();
void DefinirPastaDoPrograma(const QString& pasta);
