// The outbound conference productivity analysis: per day and checking user the units, the
// time worked (hh:mm:ss), the units per hour of each cell against the target and acceptable
// parameters (traffic light) and each cell's share of its column's units.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioProdutividadeConferenciaSaida : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeConferenciaSaida(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
