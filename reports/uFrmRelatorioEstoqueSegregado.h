// "Relatório Estoque Segregado": the segregated stock by product, lot, manufacturer and reason.
#pragma once

#include "reports/uFrmRelatorioEstoqueGrade.h"

class QComboBox;
class QLabel;

class TfrmRelatorioEstoqueSegregado : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueSegregado(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    QComboBox* cbFabricante;
    QComboBox* cbMotivo;
    QLabel* lblEstoqueTotal;
};
