// The expedition productivity analysis: per expedition day, route and client the orders,
// volumes and units shipped, and the number of clients served (rows counted).
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioProdutividadeExpedicao : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeExpedicao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
