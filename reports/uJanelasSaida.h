// The one order window and the one volume window of the program: the menu items and the
// double clicks of the other windows open them here, so each exists at most once and is
// reused (brought forward and loaded again) while it stays open.
#pragma once

#include <QString>

class QWidget;
class TfrmRelatorioSaida;
class TfrmRelatorioSaidaVolume;

namespace JanelasSaida {
// Opens the one order window (creating it beside pOrigem, in its multiple-document area when
// it sits in one, or bringing it forward) and loads the order of that text code; errors are
// shown as the window shows them. A blank code only opens the window.
TfrmRelatorioSaida* AbrirSaida(QWidget* pOrigem, const QString& pCodigo);
// Same for the one volume window and a volume code ("123.4" for volume 4 of order 123, or the
// volume's own code).
TfrmRelatorioSaidaVolume* AbrirVolume(QWidget* pOrigem, const QString& pCodigo);
// The open windows (null when none is open).
TfrmRelatorioSaida* JanelaSaida();
TfrmRelatorioSaidaVolume* JanelaVolume();
} // namespace JanelasSaida
