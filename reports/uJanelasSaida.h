// The one order window and the one volume window of the program: the menu items and the
// double clicks of the other windows open them here, so each exists at most once and is
// reused (brought forward and loaded again) while it stays open. Also what both windows
// share: the item colours with their legend and the texts of a failed hand-back.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QWidget;
class TClientDataSet;
class TDBGrid;
class TfrmRelatorioSaida;
class TfrmRelatorioSaidaVolume;

namespace JanelasSaida {
// Opens the one order window as the menu opens a window (in pOrigem's multiple-document area,
// or brought forward there when open), loads the order of that text code and leaves the window
// at the front, active; errors are shown as the window shows them. A blank code only opens it.
TfrmRelatorioSaida* AbrirSaida(QWidget* pOrigem, const QString& pCodigo);
// Same for the one volume window and a volume code ("123.4" for volume 4 of order 123, or the
// volume's own code).
TfrmRelatorioSaidaVolume* AbrirVolume(QWidget* pOrigem, const QString& pCodigo);
// The open windows (null when none is open).
TfrmRelatorioSaida* JanelaSaida();
TfrmRelatorioSaidaVolume* JanelaVolume();

// The background of an item row: nothing attended red, part of it yellow, all of it green;
// more than requested keeps the default (invalid colour).
QColor CorDoItem(double pSolicitado, double pAtendido);
// The grey of an item whose volume does not fit the route's box.
QColor CorVolumeMaior();
// The legend of the item colours (with the grey one when asked) as a row of labels.
QLayout* LegendaItens(QWidget* pPai, bool pVolumeMaior);
// Title clicks on the grid sort by the clicked field, the masked address column (pCampo)
// by the raw address field (pCampoBruto).
void OrdenarPeloEndereco(TDBGrid* pGrade, TClientDataSet& pDados, const QString& pCampo,
                         const QString& pCampoBruto);
// Numbers as the labels show them: thousands separated, that many decimals.
QString Numero(double pValor, int pDecimais);

// A label with that object name, for the captions the windows fill.
QLabel* Rotulo(QWidget* pPai, const QString& pNome, const QString& pTexto);

// The question after a cancellation that was committed while its hand-back to the ERP failed.
QString TextoIntegracaoPendente(qint64 pSaida, const QString& pErro);
} // namespace JanelasSaida
