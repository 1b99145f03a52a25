// The print container of the outbound analysis per client: a drill-down group per client
// (expanded when vDrillDown is '1') holding a group per order, with the order's volumes.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpAnalisePorCliente : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpAnalisePorCliente(QWidget* parent = nullptr);
};
