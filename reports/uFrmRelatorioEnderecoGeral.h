// "Relatórios - Endereçamento Geral": every address of the ticked sectors and the typed range
// with its product, capacity, type and sector, by status (free, blocked) and type (picking,
// pallet); blocked addresses on red, picking texts navy and pallet texts green. The rows
// print through the container "Endereçamento do CD".
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFaixaEndereco.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDBGrid;

class TfrmRelatorioEnderecoGeral : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEnderecoGeral(QWidget* parent = nullptr);
    ~TfrmRelatorioEnderecoGeral() override;

    void Imprimir() override;
    void Exportar() override;

    // Lists the addresses of the current filter (the filter image and label do this).
    void Filtrar();

    const TClientDataSet& Enderecos() const { return cdsEndereco; }
    const TClientDataSet& Setores() const { return cdsSetor; }

private:
    void SairDaFaixa(QLineEdit* pCampo);

    TDBGrid* dbgSetor = nullptr;
    TDBGrid* dbgEndereco = nullptr;
    QLineEdit* edtEnderecoInicial = nullptr;
    QLineEdit* edtEnderecoFinal = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbOcupados = nullptr;
    QRadioButton* rbDisponivel = nullptr;
    QCheckBox* chkAtivo = nullptr;
    QCheckBox* chkBloqueado = nullptr;
    QCheckBox* chkPicking = nullptr;
    QCheckBox* chkPallet = nullptr;
    QToolButton* imgFiltrar = nullptr;
    QLabel* lblFiltrar = nullptr;
    QLabel* lblTotal = nullptr;
    TClientDataSet cdsSetor;
    TClientDataSet cdsEndereco;
    bool FFiltrando = false;
    // Last: the edits' leave handlers end first.
    TSaidasDeCampo FSaidas;
};
