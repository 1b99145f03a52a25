// "Pesquisar Tipo de Endereço": the address types by code or by a part of the description.
// After OK the caller reads CdEnderecoTipo of the chosen row.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TFrmEnderecoTipoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TFrmEnderecoTipoPesquisar(QWidget* parent = nullptr);

    // The chosen type's code (0 when there is no row).
    int CdEnderecoTipo() const;

protected:
    void PesquisarRegistros() override;
};
