// "Relatório Saída": one outbound order in full, its items and its volumes; the place where
// an order is cancelled or deleted, and the way into the volume window.
#pragma once

#include "frame/uFrmPadrao.h"

#include <QString>

class TfrmRelatorioSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaida(QWidget* parent = nullptr);
    ~TfrmRelatorioSaida() override;

    // Loads and shows the order of that text code (blanks and non-digits dropped; a blank
    // code does nothing); a failure raises.
    void PegarSaida(const QString& pCodigo);
    // PegarSaida with its failure shown in the window's error box.
    void MostrarSaida(const QString& pCodigo);
};
