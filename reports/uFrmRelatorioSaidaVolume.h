// "Relatório de Saida - Volume": one outbound volume in full, its items, its history, its box
// and seals; the place where a volume is cancelled.
#pragma once

#include "frame/uFrmPadrao.h"

#include <QString>

class TfrmRelatorioSaidaVolume : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaVolume(QWidget* parent = nullptr);
    ~TfrmRelatorioSaidaVolume() override;

    // Loads and shows the volume of that text code ("123.4" for volume 4 of order 123, or the
    // volume's own code; a blank code does nothing); a failure raises.
    void PegarVolume(const QString& pCodigo);
    // PegarVolume with its failure shown in the window's error box.
    void MostrarVolume(const QString& pCodigo);
};
