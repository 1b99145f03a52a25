// The print container of the near-expiry products: one line per lot and place, the
// expiry date coloured; the address masked with endMascaraPicking on address stock (kind 4).
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpProdutoVincendo : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpProdutoVincendo(QWidget* parent = nullptr);
};
