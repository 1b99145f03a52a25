// The picking productivity analysis: per day, product, station and address the accesses and
// units picked; the address shown in the picking mask.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioProdutividadeSeparacao : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeSeparacao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
