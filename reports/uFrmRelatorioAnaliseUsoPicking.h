// "Análise de Uso de Picking": the picking addresses whose product has not moved for a
// period, and the action that releases the ticked ones (rows without stock only) from their
// products, under the manager's authorisation.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QComboBox;
class QLabel;
class QPushButton;
class TDBGrid;

class TfrmRelatorioAnaliseUsoPicking : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAnaliseUsoPicking(QWidget* parent = nullptr);
    ~TfrmRelatorioAnaliseUsoPicking() override;

    void Pesquisar() override;
    void Exportar() override;
    // The rows through the report "Enderecamento" of the report project.
    void Imprimir() override;

    // Ticks or unticks the current row when it holds no stock.
    void AlternarMarca();
    // Releases the ticked rows' products from their picking addresses.
    void DesvincularPicking();

    const TClientDataSet& Pickings() const { return cdsPicking; }
    TClientDataSet& Pickings() { return cdsPicking; }

private:
    void EsvaziarLista();
    void AtualizarAtalhos();

    QComboBox* cbbPeriodo = nullptr;
    QComboBox* cbbSetor = nullptr;
    QLabel* lblTotal = nullptr;
    TDBGrid* dbgPicking = nullptr;
    QPushButton* btnDesvincular = nullptr;
    TClientDataSet cdsPicking;
};
