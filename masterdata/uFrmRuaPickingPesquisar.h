// "FrmRuaPickingPesquisar": the picking streets by code or by a part of the name. After OK
// the caller reads CdEnderecoRua of the chosen row.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TFrmRuaPickingPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TFrmRuaPickingPesquisar(QWidget* parent = nullptr);

    // The chosen street's code (-1 when there is no row: street 0 exists).
    int CdEnderecoRua() const;

protected:
    void PesquisarRegistros() override;
};
