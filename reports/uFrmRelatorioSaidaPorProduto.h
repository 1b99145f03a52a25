// "Relatório de Saídas Por Produto": the outbound orders of a period that asked for one
// product (optionally one lot), with the lot lines of their volumes, the totals of the
// product and the way into the volume window (a double click on a row with a volume).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

class QLabel;
class QLineEdit;
class TDBGrid;
class TFiltroProdutoLote;

class TfrmRelatorioSaidaPorProduto : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaPorProduto(QWidget* parent = nullptr);
    ~TfrmRelatorioSaidaPorProduto() override;

    void Pesquisar() override;
    void Exportar() override;

    // The volume window on the current row's volume; a row without volume does nothing.
    void AbrirVolume();

    const TClientDataSet& Saidas() const { return cdsSaidas; }
    // The background of a row that is not selected (record numbers from 1).
    static QColor CorDaLinha(int pRecNo);

protected:
    void LimparVariaveis() override;

private:
    void FecharResultado();
    void AtualizarTotais();

    TFiltroProdutoLote* FFiltro = nullptr;
    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    TDBGrid* dbgSaidas = nullptr;
    QLabel* lblTotalSaidas = nullptr;
    QLabel* lblTotalVolumes = nullptr;
    QLabel* lblTotalSolicitado = nullptr;
    QLabel* lblTotalAtendido = nullptr;
    TClientDataSet cdsSaidas;
};
