// "Relatório de Entradas Por Produto": the receipt lines of a product (or of every product)
// in a period, once per counted lot, with the product's totals or the row count.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QLabel;
class QLineEdit;
class TDBGrid;
class TFiltroProdutoLote;
class TLote;

class TfrmRelatorioEntradaPorProduto : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEntradaPorProduto(QWidget* parent = nullptr);
    ~TfrmRelatorioEntradaPorProduto() override;

    void Pesquisar() override;
    void Exportar() override;

    const TClientDataSet& Entradas() const { return cdsEntradas; }
    const TLote* Lote() const;

protected:
    void LimparVariaveis() override;

private:
    void FecharResultado();
    void AtualizarTotais();

    TFiltroProdutoLote* FFiltro = nullptr;
    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    TDBGrid* dbgEntradas = nullptr;
    QLabel* lblTotalEntradas = nullptr;
    QLabel* lblTotalNotaFiscal = nullptr;
    QLabel* lblTotalEntrada = nullptr;
    QLabel* lblTotalSegregado = nullptr;
    QLabel* lblTotalDevolvido = nullptr;
    TClientDataSet cdsEntradas;
    // Whether the rows shown were searched for one product (the totals) or not (the count).
    bool FComProduto = false;
};
