// The picking error analysis: errors per day, type, product, sector and station, with the
// types across under the years and column totals.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioErrosSeparacao : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioErrosSeparacao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
