// The print container of the stock-area windows: their lot grid in zebra lines, the expiry
// date coloured; the title names the stock area the caller prints.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQprEstoque : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQprEstoque(QWidget* parent = nullptr);
    // The title of the stock area printed ("Estoque Área de Espera" unless the caller names another).
    void DefinirArea(const QString& titulo);
};
