// The receipt check follow-up, three chained levels: per supplier (opened from the menu,
// searching as soon as it is shown), the receipts of a supplier and the lines of a receipt.
// A double click on a row opens the next level for it in a new window.
#pragma once

#include "reports/uFrmPadraoAcompanhamento.h"

class QLineEdit;

// Per supplier: complete when every receipt is finished; legend "Pendente", "Parcial",
// "Finalizado".
class TfrmRelatorioAcompanhamentoConferenciaEntrada : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaEntrada(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    void AbrirProximoNivel() override;
};

// The receipts of the supplier in the header: complete when finished.
class TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor(QWidget* parent = nullptr);

    // The supplier whose receipts the window lists.
    void DefinirFornecedor(int pCodigo, const QString& pNome);

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    void AbrirProximoNivel() override;

private:
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtFornecedor = nullptr;
};

// The lines of the receipt in the header: complete when every invoice unit is checked.
class TfrmRelatorioAcompanhamentoConferenciaEntradaPedido : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaEntradaPedido(QWidget* parent = nullptr);

    // Loads the receipt (TEntrada::PegarEntrada, whose refusals are raised) into the header:
    // its code, supplier, date, invoice number, type and status.
    void CarregarEntrada(const QString& pCodigo);

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;

private:
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtFornecedor = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtNotaFiscal = nullptr;
    QLineEdit* edtTipo = nullptr;
    QLineEdit* edtStatus = nullptr;
};
