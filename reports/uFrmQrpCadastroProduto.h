// The print container of the product registry report (landscape): one zebra line per
// product with its picking address (masked with endMascaraPicking, read once), bar code,
// maker, control type, measures, "S"/"N" for liquids and the stock and shelf-life limits.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpCadastroProduto : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCadastroProduto(QWidget* parent = nullptr);
};
