// The outbound shortage analysis: per order product requested above what was attended, the
// shortage by cause (not printed, automatic, conference, pending, cancelled) and in total.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioFaltasSaida : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioFaltasSaida(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
