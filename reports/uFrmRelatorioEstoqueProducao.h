// "Relatório Estoque de Produção": the address stock by product, lot, address range and
// sector, each address shown with its type's mask, the balance after reservations, and the
// rows coloured by expiry.
#pragma once

#include "reports/uFrmRelatorioEstoqueGrade.h"

class QComboBox;
class QLabel;

class TfrmRelatorioEstoqueProducao : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueProducao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    QLineEdit* edtEnderecoInicial;
    QLineEdit* edtEnderecoFinal;
    QComboBox* cbSetor;
    QLabel* lblEstoqueTotal;
    QLabel* lblEstoqueReservado;
    QLabel* lblSaldoTotal;
    QString FMascaraPallet;
    QString FMascaraPicking;
};
