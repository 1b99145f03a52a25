// "FrmRelEstoqueExportarERP": the stock as the ERP export view gives it, with its total and
// number of items, for a spreadsheet.
#pragma once

#include "reports/uFrmRelatorioEstoqueGrade.h"

class QLabel;

class TFrmRelEstoqueExportarERP : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TFrmRelEstoqueExportarERP(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    QLabel* lblEstoqueTotal;
    QLabel* lblItens;
};
