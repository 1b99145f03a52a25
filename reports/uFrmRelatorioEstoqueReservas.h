// "Relatório Reservas de Estoque": the stock reservations by product, lot, stock kind, address
// range and sector, with their total; a click on a column title searches again in that order.
#pragma once

#include "reports/uFrmRelatorioEstoqueGrade.h"

class QComboBox;
class QLabel;

class TfrmRelatorioEstoqueReservas : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueReservas(QWidget* parent = nullptr);

    // Searches again ordered by that column of the grid ("Endereco": by nmEndereco).
    void Ordenar(const QString& pCampo);
    const QString& Ordem() const { return FOrdem; }

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    QComboBox* cbEstoque;
    QLineEdit* edtEnderecoInicial;
    QLineEdit* edtEnderecoFinal;
    QComboBox* cbSetor;
    QLabel* lblEstoqueReservado;
    QString FMascaraPallet;
    QString FMascaraPicking;
    QString FOrdem;
    double FTotal = 0;
};

// "Relatório Histórico de Reservas": kept for the menu, which never shows it; it holds no
// control and offers nothing.
class TfrmRelatorioHistoricoReservas : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioHistoricoReservas(QWidget* parent = nullptr);
};
