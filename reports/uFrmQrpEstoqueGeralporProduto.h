// The print container of the general stock by product: one light-grey line per product with
// its picking address and quantities per area, total and balance; under it the product's
// lots and places from a second dataset, CdsProdDetRel, linked by cdProduto.
#pragma once

#include "frame/uFrmRelBase.h"

class TfrmQrpEstoqueGeralporProduto : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TfrmQrpEstoqueGeralporProduto(QWidget* parent = nullptr);
    // The detail rows: CdProduto, Lote, LOCALIZACAO, Endereco, Tipo, Quantidade, QtReservada,
    // Saldo, DtFabricacao, DtVencimento, Entrada.
    TClientDataSet& CdsProdDetRel() { return *FCdsProdDetRel; }

private:
    TClientDataSet* FCdsProdDetRel;
};
