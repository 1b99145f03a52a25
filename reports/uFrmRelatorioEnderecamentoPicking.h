// "Relatório de Ocupação de Endereços de Picking": the picking addresses of one sector (or
// of all), all, empty or occupied, each with the product it belongs to, the stock it holds
// and the volume that stock takes; blocked addresses on red. The rows print through the
// report "Enderecamento" of the report project.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QComboBox;
class QLabel;
class TDBGrid;

class TfrmRelatorioEnderecamentoPicking : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEnderecamentoPicking(QWidget* parent = nullptr);
    ~TfrmRelatorioEnderecamentoPicking() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    const TClientDataSet& Enderecamento() const { return cdsEnderecamento; }

private:
    void AtualizarAtalhos();

    QComboBox* cbbSetor = nullptr;
    QComboBox* cbbStatus = nullptr;
    QLabel* lblTotal = nullptr;
    TDBGrid* dbgReservas = nullptr;
    TClientDataSet cdsEnderecamento;
};
