// The print container of the load status report: a light-grey drill-down group per load
// (its truck, driver, route, volumes and weight; the weight red above the truck's
// capacity) with the load's orders under it, volumes in m³ and weights in kg.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpCargasStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCargasStatus(QWidget* parent = nullptr);
};
