// The general stock windows (all areas side by side): "Relatório Estoque Geral por Lote" and
// "Relatório Estoque Geral por Produto" (products with, under them, the current product's stock
// per lot and address). Export and print are offered while the result holds rows.
#pragma once

#include "reports/uFrmRelatorioEstoqueGrade.h"

class QLabel;

// Per lot: qtTotal (the four areas) and qtSaldo (less reservations), coloured by expiry.
class TfrmRelatorioEstoqueGeralLote : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueGeralLote(QWidget* parent = nullptr);

    void Imprimir() override;

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    QLabel* lblLotes;
    QLabel* lblEstoqueTotal;
    QLabel* lblEstoqueReservado;
    QLabel* lblSaldoTotal;
};

class TfrmRelatorioEstoqueGeralProduto : public TfrmRelatorioEstoqueGrade
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueGeralProduto(QWidget* parent = nullptr);

    void Imprimir() override;
    TClientDataSet& Detalhe() { return *cdsDetalhe; }

protected:
    void PesquisarRegistros() override;
    void AtualizarTotais() override;

private:
    // The current product's stock per lot and address (closed when there is no product row).
    void CarregarDetalhe();

    QGroupBox* grpDetalhe;
    TDBGrid* dbgDetalhe;
    TClientDataSet* cdsDetalhe;
    QLabel* lblProdutos;
    QLabel* lblEstoqueTotal;
    QLabel* lblEstoqueReservado;
    QLabel* lblSaldoTotal;
};
