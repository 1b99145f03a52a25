// What the Export and Print actions of the report windows share: the check that the list
// holds rows, the export that does nothing without them, and the refusal with a message.
#pragma once

#include <QString>

class TClientDataSet;

// Whether the data are open and hold at least one row.
bool TemDados(const TClientDataSet& pDados);
// Exports the data to a spreadsheet when they hold rows (TemDados); with nothing to export
// nothing happens. Whether the export ran.
bool ExportarSeHouver(TClientDataSet& pDados);
// Raises pMensagem (an Exception the window shows) when the data hold no rows.
void ExigirDados(const TClientDataSet& pDados, const QString& pMensagem);
