// "Relatório de Produtividade da Entrada - Geral": the receipts finished in the period, one
// row each, summed by year, month and day of their check; code, invoice, type and supplier
// offered as further dimensions.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class TfrmRelatorioProdutividadeEntradaGeral : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutividadeEntradaGeral(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
};
