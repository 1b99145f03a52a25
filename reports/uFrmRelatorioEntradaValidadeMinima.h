// "Relatório de Entradas Abaixo da Validade Mínima": the lots of finished receipts accepted
// under the minimum shelf life, one row per user who counted the lot.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QLabel;
class QLineEdit;
class TDBGrid;
class TGrupoFiltrosEntrada;

class TfrmRelatorioEntradaValidadeMinima : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEntradaValidadeMinima(QWidget* parent = nullptr);
    ~TfrmRelatorioEntradaValidadeMinima() override;

    void Pesquisar() override;
    void Exportar() override;

    const TClientDataSet& Entradas() const { return cdsEntradas; }

protected:
    void LimparVariaveis() override;

private:
    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    TGrupoFiltrosEntrada* FFiltros = nullptr;
    TDBGrid* dbgEntradas = nullptr;
    QLabel* lblTotalRegistros = nullptr;
    TClientDataSet cdsEntradas;
};
