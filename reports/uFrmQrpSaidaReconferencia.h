// The print container of the reconference analysis (landscape, two passes): one line per
// day with the day's checked and reconferred volumes, stored by the day's footer and shown
// by its header, and the percentages of reconference and errors.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpSaidaReconferencia : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpSaidaReconferencia(QWidget* parent = nullptr);
};
