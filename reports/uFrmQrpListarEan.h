// The print container of the bar-code list (landscape): two text lines per product with
// the first six of its ten bar codes and its logistic data.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpListarEan : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpListarEan(QWidget* parent = nullptr);
};
