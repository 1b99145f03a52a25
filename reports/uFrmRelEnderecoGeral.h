// The print container of the general addressing report: one line per address with its
// product; the address shown through the row's own mask; an address whose Status is not 0
// printed red, texts navy on picking addresses and green on the others; the count of the
// printed rows in the page footer.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmRelEnderecoGeral : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmRelEnderecoGeral(QWidget* parent = nullptr);
};
