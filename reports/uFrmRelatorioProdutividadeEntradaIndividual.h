// "Relatório de Produtividade da Entrada - Individual": the units each user checked per
// receipt and product in the receipts finished in the period, by year, month, day and user;
// receipt, invoice, type, supplier and product offered as further dimensions.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioProdutividadeEntradaIndividual : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeEntradaIndividual(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
