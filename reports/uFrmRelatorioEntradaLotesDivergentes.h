// "Relatório de Divergência de Lotes na Entrada": the receipts whose invoice lots and
// received quantities differ, filtered by receipt, dates, invoice, type, supplier and
// product; a double click shows the receipt's products and lots in the drill window
// (TfrmRelatorioEntradaLotesDivergentesProdutos, one window reused while open).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QLabel;
class QLineEdit;
class TDBGrid;
class TGrupoFiltrosEntrada;
class TfrmRelatorioEntradaLotesDivergentesProdutos;

class TfrmRelatorioEntradaLotesDivergentes : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEntradaLotesDivergentes(QWidget* parent = nullptr);
    ~TfrmRelatorioEntradaLotesDivergentes() override;

    void Pesquisar() override;
    // The drill window on the current row's receipt (nothing on an empty grid).
    TfrmRelatorioEntradaLotesDivergentesProdutos* AbrirProdutos();

    const TClientDataSet& Entradas() const { return cdsEntradas; }

protected:
    void LimparVariaveis() override;

private:
    void AtualizarTotal();

    QLineEdit* edtDtEntrada = nullptr;
    QLineEdit* edtDtNotaFiscal = nullptr;
    TGrupoFiltrosEntrada* FFiltros = nullptr;
    TDBGrid* dbgEntradas = nullptr;
    QLabel* lblTotalRegistros = nullptr;
    TClientDataSet cdsEntradas;
};
