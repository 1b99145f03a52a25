// The product list of the Relatórios > Produto menu in two forms over the same search: the
// bar-code list ("Relatórios Produtos - Listar Ean´s", the products with their ten newest bar
// codes in columns) and the logistic data ("Relatórios Produtos - Dados Logísticos", the same
// rows without the bar codes). Filters: one product, the control type, the ticked sectors and
// the order (code or description); the rows print to the list's own container.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TDBGrid;
class TFiltroProduto;

class TFrmRelListarEan : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmRelListarEan(QWidget* parent = nullptr);
    ~TFrmRelListarEan() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    const TClientDataSet& Produtos() const { return cdsProdutos; }
    const TClientDataSet& Setores() const { return cdsSetor; }

protected:
    // pDadosLogisticos: the logistic-data form (no bar-code columns, its own container, the
    // row count shown before printing).
    TFrmRelListarEan(bool pDadosLogisticos, QWidget* parent);

private:
    void AtualizarAtalhos();
    void AtualizarTotal();

    bool FDadosLogisticos;
    TFiltroProduto* FFiltro = nullptr;
    QComboBox* cbbControle = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbDescricao = nullptr;
    TDBGrid* dbgSetor = nullptr;
    TDBGrid* dbgProdutos = nullptr;
    QLabel* lblTotReg = nullptr;
    TClientDataSet cdsSetor;
    TClientDataSet cdsProdutos;
};

class TFrmRelProdDadosLogisticos : public TFrmRelListarEan
{
    Q_OBJECT

public:
    explicit TFrmRelProdDadosLogisticos(QWidget* parent = nullptr);
};
