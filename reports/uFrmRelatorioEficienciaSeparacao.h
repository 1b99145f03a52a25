// The picking efficiency analysis: per order and sector the requested and attended quantities
// and the efficiency of each cell (truncated to two decimals) against 100 % and the
// minimum parameter (traffic light).
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioEficienciaSeparacao : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEficienciaSeparacao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
