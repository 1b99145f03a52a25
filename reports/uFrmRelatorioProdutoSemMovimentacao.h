// "Relatório de Produtos Sem Movimentação": the products in stock that had no receipt and no
// order in a period (both days whole), of one picking sector or all.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDBGrid;

class TfrmRelatorioProdutoSemMovimentacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutoSemMovimentacao(QWidget* parent = nullptr);
    ~TfrmRelatorioProdutoSemMovimentacao() override;

    void Pesquisar() override;
    void Exportar() override;
    // The external report "ProdSemMovimentacao" in preview, over the rows as shown.
    void Imprimir() override;

    const TClientDataSet& Produtos() const { return cdsProdutos; }

private:
    void SairDaData(QLineEdit* pCampo);
    void Filtrar();

    QComboBox* cbbSetor = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QCheckBox* chkPicking = nullptr;
    TDBGrid* dbgProdutos = nullptr;
    TClientDataSet cdsProdutos;
    // A date being checked: the focus moves its warning makes check no other field.
    bool FConferindoData = false;
};
