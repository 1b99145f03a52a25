// The print container of the products' logistic data (landscape): the rows of the bar-code
// list without the bar codes.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpProdDadosLogisticos : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpProdDadosLogisticos(QWidget* parent = nullptr);
};
