// The print container of the general stock by lot: the quantities of each lot per area, their
// total and the balance after reservations; the expiry date coloured.
#pragma once

#include "frame/uFrmRelBase.h"

class TfrmQrpEstoqueGeralporLote : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TfrmQrpEstoqueGeralporLote(QWidget* parent = nullptr);
};
