// The print container of the box tracking: a drill-down group per box status ("Status:",
// "Quant:") expanded when vDrillDown is '1', collapsed otherwise; zebra lines of boxes.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpCaixaStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCaixaStatus(QWidget* parent = nullptr);
};
