// The conference error analysis: errors per day, type, checking user, product and sector,
// with the types across under the years and column totals.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioErrosConferencia : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioErrosConferencia(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
